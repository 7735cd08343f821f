/*
 * Shows one equipment slot of a player and leads the user from it to a tool tip or to the choice
 * box. Apply takes the slot record and redraws everything from it. Selecting a slot that holds a
 * piece opens a tool tip with actions to remove or change it, while selecting an empty one goes
 * straight to the change path. Neither action alters the slot here: the chosen entry or id is
 * passed to the owner's callbacks.
 */
#include "ui/stuff/StuffSlotItemUI.h"

#include "club/enchant/PlayerDetailChangeStuffInfo.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffUtility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/progression/StuffListTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/stuff/StuffBoxUI.h"
#include "ui/stuff/StuffToolTipUI.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <array>

VESK_COMPONENT(StuffSlotItemUI, "StuffSlotItemUI", UIBase) {
    f.Field("slot", &StuffSlotItemUI::slot);
    f.Field("isLeft", &StuffSlotItemUI::isLeft);
    f.Field("goLeft", &StuffSlotItemUI::goLeft);
    f.Field("goRight", &StuffSlotItemUI::goRight);
    f.Field("img_Lock", &StuffSlotItemUI::img_Lock);
    f.Field("img_Select", &StuffSlotItemUI::img_Select);
    f.Field("texture_Default", &StuffSlotItemUI::texture_Default);
    f.Field("texture_Item", &StuffSlotItemUI::texture_Item);
    f.Field("sprite_Frame", &StuffSlotItemUI::sprite_Frame);
    f.Field("label_DefaultName", &StuffSlotItemUI::label_DefaultName);
    f.Field("label_ItemName", &StuffSlotItemUI::label_ItemName);
    f.Field("label_AddStat", &StuffSlotItemUI::label_AddStat);
    f.Field("goTooltipRoot", &StuffSlotItemUI::goTooltipRoot);
}

namespace {

constexpr int LockedString = 1050320;
constexpr int NothingFitsString = 1050304;
constexpr std::string_view IconPath = "Texture/StuffIcon";
constexpr std::string_view EmptyFrame = "C_BOX_ITEM";

struct SlotDefaults {
    StuffSlotItemUI::SlotDefault pitcher;
    StuffSlotItemUI::SlotDefault batter;
};
// The position in the table is the slot number, 0 to 4, and each line holds the pitcher's look
// before the batter's. Slots 2 and 4 use the same name for both roles but different pictures.
const std::array<SlotDefaults, 5> slotDefaults = {{
    {{1050113, "Glove_P"}, {1050117, "Bat_B"}},
    {{1050116, "Necklace_P"}, {1050119, "Glove_B"}},
    {{1050112, "Sunglass_P"}, {1050112, "Sunglass_B"}},
    {{1050114, "Rosin_P"}, {1050118, "Guard_B"}},
    {{1050115, "Spike_P"}, {1050115, "Spike_B"}},
}};

[[maybe_unused]] const bool slotMethods = [] {
    Engine::Methods<StuffSlotItemUI>::Register("OnClickItem", &StuffSlotItemUI::OnClickItem);
    return true;
}();

}  // namespace

StuffSlotItemUI::SlotDefault StuffSlotItemUI::GetSlotDefault(int slot, bool pitcher) {
    // Slot 1 for a batter gives name 1050119 and picture "Glove_B". Slot 5 or -1 gives an empty
    // default, so callers need no range check of their own.
    if (slot < 0 || slot >= static_cast<int>(slotDefaults.size())) return {};
    const SlotDefaults& row = slotDefaults[static_cast<size_t>(slot)];
    return pitcher ? row.pitcher : row.batter;
}

const StuffData* StuffSlotItemUI::stuffData() const { return slotUnit_ ? slotUnit_->stuffData() : nullptr; }

void StuffSlotItemUI::Apply(int playerID, bool pitcher, const PlayerBase::SlotUnit* slotRecord) {
    // A null record leaves the slot as it was drawn before.
    if (!slotRecord) return;
    playerTID = playerID;
    isPitcher = pitcher;
    // The role and the record have to be set before the drawing steps below, which read them from
    // the members. The record is not copied, and later taps read it again, so it must live as long
    // as the slot can be used.
    slotUnit_ = slotRecord;
    SetAddStat();
    SetUIActive();
    SetTexture();
    const StuffData* row = stuffData();
    // A worn piece without a design row reads "-": its grade and name are unknown.
    std::string itemName;
    if (isEquip()) itemName = row ? Manage::StuffUtility::GetStuffGradeByName(row->grade, row->nameStr) : "-";
    UIUtil::SetText(label_ItemName.get(), itemName);
    UIUtil::SetText(label_DefaultName.get(), Manage::Utility::GetString(GetSlotDefault(slot, isPitcher).nameID));
    // Each redraw drops the selection mark; SetSelected has to put it back if the slot is still
    // chosen.
    UIUtil::SetActive(img_Select.get(), false);
    // The frame depends on the design row alone, so a worn piece without one gets the empty frame
    // too.
    UIUtil::SetSpritePatchImage(sprite_Frame.get(), SpriteAtlasType::Item, row ? std::string_view(row->iconBG) : EmptyFrame,
                                false);
}

void StuffSlotItemUI::SetAddStat() {
    const StuffData* row = stuffData();
    const std::vector<AddStatData>* stats = slotUnit_ ? slotUnit_->lstAddStat() : nullptr;
    // Without a design row the line is hidden; a piece that has a row but no stats keeps the line
    // visible and empty.
    if (!row) {
        UIUtil::SetActive(label_AddStat.get(), false);
        return;
    }
    std::string text;
    if (stats) {
        // Several stats each end their line, the last included; a single stat has no break.
        const bool breakEach = stats->size() > 1;
        for (const AddStatData& stat : *stats) {
            text += Manage::Utility::GetStringFormat(Manage::StuffUtility::StatLineString, Manage::Utility::GetPlayerStatName(stat.statType),
                                                     stat.statValue);
            if (breakEach) text += "\n";
        }
    }
    UIUtil::SetText(label_AddStat.get(), text);
    UIUtil::SetActive(label_AddStat.get(), true);
}

void StuffSlotItemUI::SetUIActive() {
    const bool worn = isEquip();
    // At most one of the two side marks shows, and an empty slot shows neither.
    UIUtil::SetActive(goLeft.get(), worn && isLeft);
    UIUtil::SetActive(goRight.get(), worn && !isLeft);
    UIUtil::SetActive(img_Lock.get(), slotUnit_ && slotUnit_->isLock);
    UIUtil::SetActive(label_DefaultName.get(), !worn);
    UIUtil::SetActive(label_ItemName.get(), worn);
}

void StuffSlotItemUI::SetTexture() {
    const bool worn = isEquip();
    const bool locked = slotUnit_ && slotUnit_->isLock;
    // The default picture belongs to a slot that is both unlocked and empty. A worn piece with a
    // design row shows its own picture, locked or not. A locked empty slot and a worn piece
    // without a row show neither.
    const bool showDefault = !locked && !worn;
    UIUtil::SetActive(texture_Default.get(), showDefault);
    if (showDefault) {
        const SlotDefault look = GetSlotDefault(slot, isPitcher);
        if (!look.picture.empty()) UIUtil::SetRawImage(texture_Default.get(), IconPath, look.picture);
    }
    const StuffData* row = stuffData();
    UIUtil::SetActive(texture_Item.get(), worn && row);
    if (worn && row) UIUtil::SetRawImage(texture_Item.get(), IconPath, row->icon);
}

void StuffSlotItemUI::OnClickItem() {
    if (onClickItem) onClickItem(slot);
}

void StuffSlotItemUI::SetSelected(bool value) {
    UIUtil::SetActive(img_Select.get(), value);
    // Selecting also opens the tool tip or the change path; deselecting only removes the mark and
    // leaves an open tool tip alone.
    if (value) ToolTipActive();
}

void StuffSlotItemUI::ToolTipActive() {
    // An id of 0 or below counts as an empty slot, which has nothing to describe, so the user goes
    // directly to choosing a piece.
    if (!slotUnit_ || slotUnit_->uID() <= 0) {
        ChangeEquip();
        return;
    }
    CloseToolTip();
    // Slot 2 is the only one whose tool tip uses DownCenter.
    const auto align = slot == 2 ? ToolTipUI::AlignType::DownCenter : ToolTipUI::AlignType::UpCenter;
    ToolTipUI* bubble = ToolTipUI::Active(goTooltipRoot ? goTooltipRoot.get() : gameObject(),
                                          UIResc("PlayerDetailUI/StuffToolTipUI"), align, false, true, 1);
    // This refers to the content inside the bubble, not to the bubble itself, which is why
    // CloseToolTip has to look up the parent.
    uiToolTip = bubble ? bubble->gameObject()->GetComponentInChildren<StuffToolTipUI>(true) : nullptr;
    if (!uiToolTip) return;
    const Engine::Ref<StuffSlotItemUI> self(this);
    uiToolTip->onClickUnEquip = [self](int uID) {
        if (self) self->OnClickUnEquip(uID);
    };
    uiToolTip->onChangeEquip = [self] {
        if (self) self->ChangeEquip();
    };
    if (isValid()) {
        uiToolTip->Apply(slotUnit_, Manage::StuffUtility::GetStuffSetUnitList(playerTID, slotUnit_->setID()));
    } else {
        uiToolTip->Apply(nullptr, nullptr);  // no design row: an empty tool tip
    }
}

void StuffSlotItemUI::CloseToolTip() {
    if (!uiToolTip) return;
    ToolTipUI* bubble = uiToolTip->GetComponentInParent<ToolTipUI>(true);
    // The bubble goes back to the shared pool only while it is still active; one that has already
    // closed is left alone. The reference is dropped in either case, so a second call does
    // nothing.
    if (bubble && bubble->isActive() && ToolTipUI::tooltipPool) ToolTipUI::tooltipPool->Delete(bubble->gameObject());
    uiToolTip = nullptr;
}

void StuffSlotItemUI::ChangeEquip() {
    // Reached from the tool tip's change action as well as from an empty slot, so an open tool tip
    // is closed before a toast or the choice box appears.
    CloseToolTip();
    if (!slotUnit_) return;
    // The lock is tested before the candidates, so a locked slot gives its own message even when
    // nothing would fit.
    if (slotUnit_->isLock) {
        ToastUI::Active(LockedString, 2.0f);
        return;
    }
    // The choice box opens only when there is at least one candidate for this role and slot.
    if (Manage::StuffUtility::GetUnEquipList(isPitcher, slot).empty()) {
        ToastUI::Active(NothingFitsString, 2.0f);
        return;
    }
    auto info = std::make_shared<PlayerDetail::ChangeStuffInfo>();
    info->SetSlot(slot);
    info->SetTargetStuff(*slotUnit_);
    info->SetIsPitcher(isPitcher);
    StuffBoxUI* box = StuffBoxUI::Open(info);
    if (!box) return;
    const Engine::Ref<StuffSlotItemUI> self(this);
    // The box keeps these callbacks after this method returns, so they hold a Ref to the slot and
    // test it before use.
    box->onClickEquip = [self](const std::shared_ptr<StuffBase>& entry) {
        if (self) self->OnClickEquip(entry);
    };
    box->onClickUnEquip = [self](int uID) {
        if (self) self->OnClickUnEquip(uID);
    };
}

void StuffSlotItemUI::OnClickEquip(const std::shared_ptr<StuffBase>& entry) {
    if (onClickEquip) onClickEquip(entry);
}

void StuffSlotItemUI::OnClickUnEquip(int uID) {
    // Both the tool tip and the choice box lead here. The tool tip is closed before the owner is
    // told, so it does not go on describing a piece that is about to be removed.
    CloseToolTip();
    if (onClickUnEquip) onClickUnEquip(uID);
}
