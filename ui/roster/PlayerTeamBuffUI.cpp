/*
 * Shows team buffs as list items, as the slots of a roster panel and in a card's tool tip. Data
 * comes in through Apply as plain pointers to table rows or roster slots, which the items and
 * slots keep but do not own. Clicks travel the other way: a slot hands its stored pointer to the
 * callback that the panel's Init installed, and the panel passes it on to its own onClickBuff.
 * Init therefore has to run before a slot click can reach the panel.
 */
#include "ui/roster/PlayerTeamBuffUI.h"

#include "club/card/PlayerBase.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/units/UnitBuffUI.h"
#include "ui/units/UnitStringUI.h"

VESK_COMPONENT(PlayerTeamBuffItemUI, "PlayerTeamBuffItemUI", UIBase) {
    f.Field("uiBuff", &PlayerTeamBuffItemUI::uiBuff);
    f.Field("selectGroup", &PlayerTeamBuffItemUI::selectGroup);
    f.Field("label_Equip", &PlayerTeamBuffItemUI::label_Equip);
}

VESK_COMPONENT(PlayerTeamBuffSlotItemUI, "PlayerTeamBuffSlotItemUI", UIBase) {
    f.Field("lockGroup", &PlayerTeamBuffSlotItemUI::lockGroup);
    f.Field("openGroup", &PlayerTeamBuffSlotItemUI::openGroup);
    f.Field("buffGroup", &PlayerTeamBuffSlotItemUI::buffGroup);
    f.Field("uiBuff", &PlayerTeamBuffSlotItemUI::uiBuff);
}

VESK_COMPONENT(PlayerTeamBuffUI, "PlayerTeamBuffUI", UIBase) {
    f.Field("stringUI", &PlayerTeamBuffUI::stringUI);
    f.Field("items", &PlayerTeamBuffUI::items);
}

VESK_COMPONENT(PlayerBuffToolTipUI, "PlayerBuffToolTipUI", UIBase) {
    f.Field("buffItems", &PlayerBuffToolTipUI::buffItems);
    f.Field("label_title", &PlayerBuffToolTipUI::label_title);
}

namespace {

constexpr int EquipString = 1101023;
constexpr int PanelTitle = 1101091;  // not 1101001, the "x{0}" of an item count
constexpr int ToolTipTitle = 1010036;

// Runs during static initialisation and binds handler names to methods; the bool exists just to
// give the lambda something to initialise.
[[maybe_unused]] const bool teamBuffMethods = [] {
    Engine::Methods<PlayerTeamBuffItemUI>::Register("OnClickBuff", &PlayerTeamBuffItemUI::OnClickBuff);
    Engine::Methods<PlayerTeamBuffSlotItemUI>::Register("OnClickBuff", &PlayerTeamBuffSlotItemUI::OnClickBuff);
    Engine::Methods<PlayerTeamBuffSlotItemUI>::Register("OnClickToolTip", &PlayerTeamBuffSlotItemUI::OnClickToolTip);
    return true;
}();

}  // namespace

// A null row empties the item: buffTID() and groupType() then return 0 and SetActiveGroup is
// skipped. The selection look is cleared on each call, so a selection has to be set again
// afterwards.
void PlayerTeamBuffItemUI::Apply(const TeamBuffData* row, bool isEquip) {
    data = row;
    if (uiBuff) uiBuff->Apply(row);
    UIUtil::SetActive(selectGroup.get(), false);
    UIUtil::SetText(label_Equip.get(), EquipString);
    UIUtil::SetActive(label_Equip.get(), isEquip);
    if (uiBuff && row) uiBuff->SetActiveGroup(!isEquip);
}

void PlayerTeamBuffItemUI::SetSelect(bool value) { UIUtil::SetActive(selectGroup.get(), value); }

void PlayerTeamBuffItemUI::OnClickBuff() {
    if (onClickBuff) onClickBuff(data);
}

int PlayerTeamBuffItemUI::buffTID() const { return data ? data->buffTID : 0; }

int PlayerTeamBuffItemUI::groupType() const { return data ? static_cast<int>(data->groupType()) : 0; }

// Shows exactly one of the three groups: lockGroup for a null or closed slot, openGroup for an
// open slot whose isEquip() is false, buffGroup for an open slot that holds a buff.
void PlayerTeamBuffSlotItemUI::Apply(const Roster::TeamBuffSlotInfo* slot) {
    info = slot;
    const bool open = slot && slot->isOpen;
    const bool holds = open && slot->isEquip();
    UIUtil::SetActive(lockGroup.get(), !open);
    UIUtil::SetActive(openGroup.get(), open && !holds);
    UIUtil::SetActive(buffGroup.get(), holds);
    if (holds) {
        if (const TeamBuffData* row = TeamBuffTBL::GetData(slot->teamBuffTID); row && uiBuff) uiBuff->Apply(row);
    }
}

void PlayerTeamBuffSlotItemUI::OnClickBuff() {
    // An open slot without a buff still reports its click; the receiver gets the slot itself and
    // can tell the two cases apart.
    if (!info || !info->isOpen) return;
    if (onClickBuff) onClickBuff(info);
}

void PlayerTeamBuffSlotItemUI::OnClickToolTip() {
    if (!info || !info->isOpen) return;
    const TeamBuffData* row = TeamBuffTBL::GetData(info->teamBuffTID);
    if (!row) return;
    ToolTipUI::Active(gameObject(), row->descTID, ToolTipUI::AlignType::UpRight, true, false, 1);
}

void PlayerTeamBuffUI::Init() {
    Unit::UnitStringUI::Set(stringUI.get(), 0, PanelTitle);
    const Engine::Ref<PlayerTeamBuffUI> self(this);
    for (const auto& item : items) {
        if (!item) continue;
        // The Ref is tested at click time, so a click does nothing once it no longer points to a
        // panel.
        item->onClickBuff = [self](const Roster::TeamBuffSlotInfo* slot) {
            if (self) self->OnClickBuff(slot);
        };
    }
}

void PlayerTeamBuffUI::Apply(const Roster* roster) {
    // The position in items is the slot index, so a missing widget is skipped without shifting
    // later ones. A null roster hands each slot null, which shows it as locked.
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        items[i]->Apply(roster ? roster->teamBuffs.GetTeamBuffByIndex(static_cast<int>(i)) : nullptr);
    }
}

void PlayerTeamBuffUI::OnClickBuff(const Roster::TeamBuffSlotInfo* slot) {
    if (onClickBuff) onClickBuff(slot);
}

void PlayerBuffToolTipUI::Apply(const PlayerBase* card) {
    // All items are hidden first, or a card with fewer buffs than the previous one would leave old
    // items on show.
    for (const auto& item : buffItems) UIUtil::SetActive(item.get(), false);
    UIUtil::SetText(label_title.get(), ToolTipTitle);
    if (!card) return;
    // Counts items used, not buffs read, so a buff without a table row leaves no gap: if the
    // second of three has none, the third takes item 1.
    size_t next = 0;
    for (const int buffTID : card->teamBuff.lstTeamBuff) {
        const TeamBuffData* row = TeamBuffTBL::GetData(buffTID);
        // The items are the tool tip's own: a card with more buffs than items shows the first ones.
        if (!row || next >= buffItems.size()) continue;
        if (PlayerTeamBuffItemUI* item = buffItems[next++].get()) {
            item->SetActive(true);
            item->Apply(row, false);
        }
    }
    // The width follows the card's buff count and the height is kept: a count of 3 gives 120 * 3 +
    // 20 = 380.
    if (card->teamBuff.count() > 0) {
        if (Engine::RectTransform* rect = rectTransform()) {
            rect->SetSizeDelta({itemWidth * static_cast<float>(card->teamBuff.count()) + margin, rect->sizeDelta().y});
        }
    }
}
