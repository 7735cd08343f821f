/*
 * Fills one equipment tool tip in two modes that share its labels and buttons: Apply shows the
 * piece in a card's slot, ApplyInven a piece from the inventory. Both first set the slot state,
 * which OnClickUnEquip reads later to choose between the unequip and the resolve callback. Both
 * pass the set through StuffSetUI::Apply and end by rebuilding the layout, once all texts are in.
 * Init has to run before ApplyInven, which puts the right button back at the position recorded
 * there.
 */
#include "ui/stuff/StuffToolTipUI.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/stuff/IPlayerStuff.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffSetUnit.h"
#include "club/stuff/StuffUtility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffSetItemTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/framework/UIUtil.h"

#include <algorithm>

// The component below has a field of this type, setUI, so the struct gets a field list of its own.
VESK_TYPE(StuffToolTipUI::StuffSetUI, "StuffToolTipUI.StuffSetUI", void) {
    f.Field("goSetGroup", &StuffToolTipUI::StuffSetUI::goSetGroup);
    f.Field("label_SetName", &StuffToolTipUI::StuffSetUI::label_SetName);
    f.Field("label_SetStatTitle", &StuffToolTipUI::StuffSetUI::label_SetStatTitle);
    f.Field("label_SetStatValue", &StuffToolTipUI::StuffSetUI::label_SetStatValue);
    f.Field("label_Members", &StuffToolTipUI::StuffSetUI::label_Members);
}

VESK_COMPONENT(StuffToolTipUI, "StuffToolTipUI", UIBaseTooltip) {
    f.Field("label_Name", &StuffToolTipUI::label_Name);
    f.Field("label_AddStat", &StuffToolTipUI::label_AddStat);
    f.Field("btn_Left", &StuffToolTipUI::btn_Left);
    f.Field("btn_Right", &StuffToolTipUI::btn_Right);
    f.Field("goLayout", &StuffToolTipUI::goLayout);
    f.Field("goWorn", &StuffToolTipUI::goWorn);
    f.Field("label_PlayerName", &StuffToolTipUI::label_PlayerName);
    f.Field("label_Player", &StuffToolTipUI::label_Player);
    f.Field("setUI", &StuffToolTipUI::setUI);
}

namespace {

constexpr int ToolTipChangeString = 1050318;
constexpr int UnEquipString = 1050314;
constexpr int SetProgressString = 1050313;
constexpr int NoSetString = 1050319;
constexpr int SetStatString = 1050120;
constexpr int SetStatTitleString = 1050636;
constexpr int NoSetStatTitleString = 1050638;
constexpr int InvenLeftString = 1050626;
constexpr int InvenRightString = 1050627;
constexpr int InvenStatColor = 14;
constexpr int ForcedColor = 98;
constexpr int WornColor = 12;
constexpr int MissingColor = 96;

// The flag exists only for the side effect of its initialiser, which registers the click handlers
// under these strings. Renaming a method does not change its string, so whatever looks a handler
// up by name depends on the string staying as it is.
[[maybe_unused]] const bool toolTipMethods = [] {
    Engine::Methods<StuffToolTipUI>::Register("OnChangeEquip", &StuffToolTipUI::OnChangeEquip);
    Engine::Methods<StuffToolTipUI>::Register("OnClickUnEquip", &StuffToolTipUI::OnClickUnEquip);
    return true;
}();

}  // namespace

// A record whose setData is null counts as no set, just like a null record. The record is only
// read during the call and no pointer to it is kept, so a caller may pass a local one.
void StuffToolTipUI::StuffSetUI::Apply(const StuffSetUnit* setRecord, bool forced) {
    const bool hasSet = setRecord && setRecord->setData;
    if (hasSet) {
        // Hide all labels first: a set with fewer members than the one shown before would
        // otherwise leave old names standing at the end.
        for (const auto& label : label_Members) UIUtil::SetActive(label.get(), false);
        std::vector<const StuffData*> members;
        // Sorting works on a copy of the pointers, so the record's own list keeps its order. Being
        // stable, the sort leaves members that compare equal in the order of that list.
        if (setRecord->lstStuffDatas) members = *setRecord->lstStuffDatas;
        std::stable_sort(members.begin(), members.end(), StuffData::CompareBySlotIndex);
        // Members beyond the labels are dropped: with 6 members and 5 labels, the first 5 by slot
        // index are shown and the loop stays inside both vectors.
        const size_t shown = std::min(members.size(), label_Members.size());
        for (size_t i = 0; i < shown; ++i) {
            Engine::Text* label = label_Members[i].get();
            UIUtil::SetActive(label, true);
            UIUtil::SetText(label, Manage::Utility::GetString(members[i]->nameStr));
            // Forced is tested first, so the record is not asked for its pieces then. Otherwise a
            // member gets WornColor if the record has its stuffID and MissingColor if not.
            const int color = forced ? ForcedColor : setRecord->IsExist(members[i]->stuffID) ? WornColor : MissingColor;
            UIUtil::SetColor(label, color);
        }
    }
    UIUtil::SetActive(goSetGroup.get(), hasSet);
    UIUtil::SetActive(label_SetName.get(), hasSet);
    UIUtil::SetActive(label_SetStatValue.get(), hasSet);
    // The title label is not switched off above, so it carries the text for a missing set.
    if (!hasSet) {
        UIUtil::SetText(label_SetName.get(), NoSetString);
        UIUtil::SetText(label_SetStatTitle.get(), NoSetStatTitleString);
        return;
    }
    const std::string setName = Manage::Utility::GetString(setRecord->setData->nameStr);
    if (forced) {
        UIUtil::SetText(label_SetName.get(), setName);
    } else {
        // Only the progress form passes numbers: the set's name, the record's Count() and the
        // count from the set's row, in that order.
        UIUtil::SetText(label_SetName.get(), SetProgressString, setName, setRecord->Count(), setRecord->setData->count);
    }
    const AddStatData& bonus = setRecord->setData->addStat;
    UIUtil::SetText(label_SetStatValue.get(), SetStatString, Manage::Utility::GetPlayerStatName(bonus.statType),
                    bonus.statValue);
    UIUtil::SetText(label_SetStatTitle.get(), SetStatTitleString);
}

void StuffToolTipUI::Init() {
    UIUtil::SetButtonName(btn_Left.get(), ToolTipChangeString);
    UIUtil::SetButtonName(btn_Right.get(), UnEquipString);
    // Taken before ApplyInven can move the button; read later, it might already be the moved
    // position.
    if (btn_Right) rightButtonPosition_ = btn_Right->transform()->localPosition();
}

// A null record still clears the slot state, so a later click cannot report the previous piece's
// uID. The labels keep their former texts in that case.
void StuffToolTipUI::Apply(const IPlayerStuff* slotRecord, const StuffSetUnit* setRecord) {
    hasSlot_ = slotRecord != nullptr;
    slotUID_ = slotRecord ? slotRecord->uID() : 0;
    if (!slotRecord) return;
    setUI.Apply(setRecord, false);
    const std::vector<AddStatData>* stats = slotRecord->lstAddStat();
    UIUtil::SetText(label_AddStat.get(), stats ? Manage::StuffUtility::GetStuffAddStat(*stats) : std::string());
    const StuffData* row = slotRecord->stuffData();
    UIUtil::SetText(label_Name.get(), row ? Manage::Utility::GetString(row->nameStr) : std::string());
    RebuildLayout();
}

// The slot state is cleared before the null check, so that even with an empty entry the right
// button no longer unequips a piece from an earlier Apply.
void StuffToolTipUI::ApplyInven(const std::shared_ptr<StuffBase>& entry) {
    hasSlot_ = false;
    slotUID_ = 0;
    if (!entry) return;
    const IPlayerStuff& piece = *entry;
    // Only a set ID with a row in the table gets a set record; any other ID shows the panel's text
    // for no set.
    if (StuffSetItemTBL::GetData(piece.setID())) {
        const StuffSetUnit set(piece.setID());
        setUI.Apply(&set, true);
    } else {
        setUI.Apply(nullptr, true);
    }
    UIUtil::SetButtonName(btn_Left.get(), InvenLeftString);
    UIUtil::SetButtonName(btn_Right.get(), InvenRightString);
    const bool worn = entry->isEquip();
    // A worn piece shows both buttons, the right one at its recorded place. For an unworn piece
    // the left button is hidden and the right one moves to the local origin.
    if (btn_Right) btn_Right->transform()->SetLocalPosition(worn ? rightButtonPosition_ : Engine::Vector3::zero);
    UIUtil::SetActive(btn_Left.get(), worn);
    UIUtil::SetActive(goWorn.get(), worn);
    if (worn) SetPlayerData(entry->playerID);
    const std::vector<AddStatData>* stats = piece.lstAddStat();
    UIUtil::SetText(label_AddStat.get(), stats ? Manage::StuffUtility::GetStuffAddStat(*stats) : std::string());
    UIUtil::SetColor(label_AddStat.get(), InvenStatColor);
    const StuffData* row = piece.stuffData();
    // A piece without a design row has no name to show.
    UIUtil::SetText(label_Name.get(), row ? Manage::Utility::GetString(row->nameStr) : std::string("-"));
    RebuildLayout();
}

// An ID of 0 or less is not looked up. Without a card both labels keep what they had.
void StuffToolTipUI::SetPlayerData(int playerID) {
    const std::shared_ptr<PlayerBase> card = playerID > 0 ? CardManager::Inst().FindCard(playerID) : nullptr;
    if (!card) return;
    const TeamGroupData* club = TeamGroupTBL::GetData(card->teamGroupTID());
    // The year is cut to its last two digits, so 1998 gives 98 followed by an apostrophe. A club
    // without a row leaves its part empty, but the blanks around it stay.
    const std::string line = Card::Utility::GetCardGradeName(static_cast<int>(card->cardKind())) + " " +
                             (club ? Manage::Utility::GetString(club->teamNameShortNo) : std::string()) + " " +
                             Text::Format("{0}' ", card->year() % 100) + card->fullName();
    UIUtil::SetText(label_PlayerName.get(), line);
    UIUtil::SetText(label_Player.get(), InvenLeftString);
}

// Recomputes the layout at once, so the tool tip has the size of its new texts without waiting for
// the regular layout pass. A layout object whose transform is not a RectTransform is skipped.
void StuffToolTipUI::RebuildLayout() {
    if (!goLayout) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(goLayout->transform())) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void StuffToolTipUI::OnChangeEquip() {
    if (onChangeEquip) onChangeEquip();
}

// One button serves both modes. The unequip callback needs hasSlot_, which ApplyInven clears, so
// an inventory piece goes on to onClickResolve even when both callbacks are set.
void StuffToolTipUI::OnClickUnEquip() {
    if (onClickUnEquip && hasSlot_) {
        onClickUnEquip(slotUID_);
    } else if (onClickResolve) {
        onClickResolve();
    }
}
