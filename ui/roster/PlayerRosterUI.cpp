/*
 * Draws the body of the roster hub and turns clicks on it into callbacks for its owner.
 * PlayerRosterUI::Apply() takes the hub's RosterSetInfo, fills the header and hands the same
 * pointer to PlayerRosterLineupUI, which matches roster entries to slot widgets and then adds the
 * marks of a change mode. Both widgets keep that pointer, so a tab click writes the chosen side
 * into the shared state and redraws just the tabs and the lineup. Card and open-slot clicks climb
 * from slot widget to lineup to body through std::function members. Init() wires these links, so
 * it has to run before clicks can get through.
 */
#include "ui/roster/PlayerRosterUI.h"

#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "club/roster/Roster.h"
#include "club/roster/RosterRuleUtility.h"
#include "club/teambuff/TeamRating.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/roster/PlayerRosterCardUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitStringUI.h"

VESK_TYPE(PlayerRosterLineupUI::PitcherLineupUI, "PlayerRosterLineupUI.PitcherLineupUI", void) {
    f.Field("goRoot", &PlayerRosterLineupUI::PitcherLineupUI::goRoot);
    // Both lineups keep their widgets in the cards member inherited from LineupUI. Only the key
    // differs: uiPitcher here, uiBatter for the batters.
    f.Field("uiPitcher", &PlayerRosterLineupUI::PitcherLineupUI::cards);
}

VESK_TYPE(PlayerRosterLineupUI::BatterLineupUI, "PlayerRosterLineupUI.BatterLineupUI", void) {
    f.Field("goRoot", &PlayerRosterLineupUI::BatterLineupUI::goRoot);
    f.Field("uiBatter", &PlayerRosterLineupUI::BatterLineupUI::cards);
    f.Field("stringUI", &PlayerRosterLineupUI::BatterLineupUI::stringUI);
    f.Field("startingGroup", &PlayerRosterLineupUI::BatterLineupUI::startingGroup);
    f.Field("sprite_Starting", &PlayerRosterLineupUI::BatterLineupUI::sprite_Starting);
    f.Field("subGroup", &PlayerRosterLineupUI::BatterLineupUI::subGroup);
    f.Field("sprite_Sub", &PlayerRosterLineupUI::BatterLineupUI::sprite_Sub);
}

VESK_COMPONENT(PlayerRosterLineupUI, "PlayerRosterLineupUI", UIBase) {
    f.Field("uiPitcherLineup", &PlayerRosterLineupUI::uiPitcherLineup);
    f.Field("uiBatterLineup", &PlayerRosterLineupUI::uiBatterLineup);
    f.Field("changeGroup", &PlayerRosterLineupUI::changeGroup);
}

VESK_TYPE(PlayerRosterUI::SelectRosterUI, "PlayerRosterUI.SelectRosterUI", void) {
    f.Field("stringUI", &PlayerRosterUI::SelectRosterUI::stringUI);
    f.Field("sprite_Roster", &PlayerRosterUI::SelectRosterUI::sprite_Roster);
    f.Field("sprite_Pitcher", &PlayerRosterUI::SelectRosterUI::sprite_Pitcher);
    f.Field("label_Pitcher", &PlayerRosterUI::SelectRosterUI::label_Pitcher);
    f.Field("sprite_Batter", &PlayerRosterUI::SelectRosterUI::sprite_Batter);
    f.Field("label_Batter", &PlayerRosterUI::SelectRosterUI::label_Batter);
    f.Field("label_RatingRoster", &PlayerRosterUI::SelectRosterUI::label_RatingRoster);
    f.Field("label_RatingPitcher", &PlayerRosterUI::SelectRosterUI::label_RatingPitcher);
    f.Field("label_RatingBatter", &PlayerRosterUI::SelectRosterUI::label_RatingBatter);
}

VESK_COMPONENT(PlayerRosterUI, "PlayerRosterUI", UIBase) {
    f.Field("uiSelect", &PlayerRosterUI::uiSelect);
    f.Field("uiLineup", &PlayerRosterUI::uiLineup);
}

namespace {

using LineupType = RosterSetInfo::LineupType;
using ChangeType = RosterSetInfo::ChangeType;

constexpr int PitcherTab = 1101002;
constexpr int BatterTab = 1101003;
constexpr int StartingTab = 1101004;
constexpr int SubTab = 1101005;
constexpr int RosterFirstRosterNo = 1;
// The order matters: an entry's place is its roster number minus RosterFirstRosterNo.
constexpr const char* RosterSprites[] = {"PM_BTN_POSTER_A", "PM_BTN_POSTER_B", "PM_BTN_POSTER_C"};

// The bool exists only so that its initialiser runs the registrations during static
// initialisation. Each handler is registered under a string, so renaming a method in C++ does not
// change the name it is found by.
[[maybe_unused]] const bool rosterMethods = [] {
    Engine::Methods<PlayerRosterUI>::Register("OnClickPitcher", &PlayerRosterUI::OnClickPitcher);
    Engine::Methods<PlayerRosterUI>::Register("OnClickBatter", &PlayerRosterUI::OnClickBatter);
    Engine::Methods<PlayerRosterUI>::Register("OnClickRoster", &PlayerRosterUI::OnClickRoster);
    Engine::Methods<PlayerRosterLineupUI>::Register("OnClickStartingBatter", &PlayerRosterLineupUI::OnClickStartingBatter);
    Engine::Methods<PlayerRosterLineupUI>::Register("OnClickSubBatter", &PlayerRosterLineupUI::OnClickSubBatter);
    Engine::Methods<PlayerRosterLineupUI>::Register("OnClickChangeCancel", &PlayerRosterLineupUI::OnClickChangeCancel);
    return true;
}();

// A missing card counts as TID 0, so the marking loops can compare IDs without testing the source
// for null first.
int TIDOf(const PlayerBase* card) { return card ? card->playerTID() : 0; }

bool IsBench(const PlayerBase& card) { return card.lineupPosition() == static_cast<int>(PlayerPosition::BENCH); }

}  // namespace

// --- lineups ---

void PlayerRosterLineupUI::LineupUI::Init(const CardAction& onCard, const OpenAction& onOpen) {
    for (const auto& card : cards) {
        if (!card) continue;
        // The callbacks are in place before the widget's own Init() runs. They are assigned, not
        // added, so a second Init() replaces them and a click is still reported once.
        card->onClickCard = onCard;
        card->onClickOpen = onOpen;
        card->Init();
    }
}

void PlayerRosterLineupUI::LineupUI::SetActive(bool value) { UIUtil::SetActive(goRoot.get(), value); }

void PlayerRosterLineupUI::LineupUI::Apply(const std::vector<const Roster::PlayerLineupInfo*>& entries) {
    // The search runs from widget to entry, so the order of the entries matters only when two
    // share a slot type. A widget without a matching entry is not touched here and keeps what it
    // showed before.
    for (const auto& card : cards) {
        if (!card) continue;
        for (const Roster::PlayerLineupInfo* entry : entries) {
            // A fielding slot without a position names no slot type: it never matches, and the
            // table would log the miss of each such empty slot.
            if (!entry || (entry->position == PlayerPosition::None && entry->index <= static_cast<int>(PlayerLineupIndexType::DH))) {
                continue;
            }
            const PlayerLineupIndexType type = PlayerDefineLineupPositionTBL::GetLineupType(entry->position, entry->index);
            // Max stands for "no slot" on both sides: it is also the default of slotPosition.
            // Without the first test, an entry that resolves to Max would land in a widget whose
            // slot was never set.
            if (type == PlayerLineupIndexType::Max || type != card->slotPosition) continue;
            card->Apply(entry);
            break;
        }
    }
}

void PlayerRosterLineupUI::LineupUI::SetSelectPlayer(const PlayerBase* source) {
    const int sourceTID = TIDOf(source);
    for (const auto& card : cards) {
        // Every widget gets a call, with false for the ones that do not match, so a mark left on
        // an earlier source is withdrawn when the source changes.
        if (card) card->SetSelect(card->playerTID() == sourceTID, Card::SelectType::Select);
    }
}

void PlayerRosterLineupUI::LineupUI::SetEnablePosition(const PlayerBase* source) {
    const int sourceTID = TIDOf(source);
    for (const auto& card : cards) {
        // The source's own widget is skipped so that the Select mark from SetSelectPlayer() is not
        // overwritten with an Enable one. SetEnableLineup() skips it for the same reason.
        if (!card || card->playerTID() == sourceTID) continue;
        // An empty slot or a missing source counts as not valid, and the short-circuit keeps both
        // nulls away from the rule check.
        const bool valid = source && card->player && Manage::RosterRuleUtility::IsEnableSwapPosition(source, card->player.get());
        card->SetSelect(valid, Card::SelectType::Enable);
    }
}

void PlayerRosterLineupUI::LineupUI::SetEnableLineup(const PlayerBase* source) {
    const int sourceTID = TIDOf(source);
    for (const auto& card : cards) {
        if (!card || card->playerTID() == sourceTID) continue;
        // Unlike SetEnablePosition(), this asks nothing about the source's position: any filled
        // slot is valid unless its player is on the bench.
        const bool valid = card->player && !IsBench(*card->player);
        card->SetSelect(valid, Card::SelectType::Enable);
    }
}

void PlayerRosterLineupUI::BatterLineupUI::SetActiveUI(bool isSub) {
    UIUtil::SetActive(startingGroup.get(), !isSub);
    UIUtil::SetActive(subGroup.get(), isSub);
    // State 0 is the look of the chosen tab and state 1 that of the other. With isSub true,
    // sprite_Starting gets 1 and sprite_Sub gets 0. SelectRosterUI::SetTab() uses the same
    // numbers.
    if (sprite_Starting) sprite_Starting->UpdateState(isSub ? 1 : 0, false);
    if (sprite_Sub) sprite_Sub->UpdateState(isSub ? 0 : 1, false);
}

void PlayerRosterLineupUI::Init() {
    // The callbacks capture a Ref and test it at each call instead of relying on a bare this,
    // since the slot widgets store their own copies of them.
    const Engine::Ref<PlayerRosterLineupUI> self(this);
    const CardAction onCard = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->OnClickCard(card);
    };
    const OpenAction onOpen = [self](int slot) {
        if (self) self->OnClickOpenCard(slot);
    };
    uiPitcherLineup.Init(onCard, onOpen);
    uiBatterLineup.Init(onCard, onOpen);
    Unit::UnitStringUI::Set(uiBatterLineup.stringUI.get(), 0, StartingTab);
    Unit::UnitStringUI::Set(uiBatterLineup.stringUI.get(), 1, SubTab);
}

void PlayerRosterLineupUI::Apply(RosterSetInfo* value) {
    setInfo = value;
    // The cards must be filled before they are marked: SetChange() compares the players the
    // widgets hold, which SetPlayer() has just set. In the other order the marks would be worked
    // out from the previous lineup.
    SetPlayer(value);
    SetChange(value);
}

void PlayerRosterLineupUI::SetPlayer(const RosterSetInfo* value) {
    if (!value) return;
    // A lineup type other than these two leaves both roots as they are.
    if (value->lineupType == LineupType::Batter) SetBatter();
    else if (value->lineupType == LineupType::Pitcher) SetPitcher();
}

void PlayerRosterLineupUI::SetPitcher() {
    // This reads the stored setInfo and not a parameter, because the tab handlers of
    // PlayerRosterUI call it directly. It does nothing until Apply() has supplied a state with a
    // roster.
    if (!setInfo || !setInfo->roster) return;
    uiPitcherLineup.SetActive(true);
    uiBatterLineup.SetActive(false);
    uiPitcherLineup.Apply(setInfo->roster->GetLineupPitcherInfos());
}

void PlayerRosterLineupUI::SetBatter() {
    if (!setInfo || !setInfo->roster) return;
    uiBatterLineup.SetActive(true);
    uiPitcherLineup.SetActive(false);
    // Each call goes back to the starting group, so a refresh through Apply() while the
    // substitutes are open also returns to the starters.
    uiBatterLineup.SetActiveUI(false);
    uiBatterLineup.Apply(setInfo->roster->GetLineupBatterInfos());
}

void PlayerRosterLineupUI::SetChange(const RosterSetInfo* value) {
    if (!value) return;
    // The change group is shown for every mode but None. With None, the method ends here and sets
    // no marks.
    UIUtil::SetActive(changeGroup.get(), value->changeType != ChangeType::None);
    if (value->changeType == ChangeType::LineupIndex) SetChangeLineup(*value);
    else if (value->changeType == ChangeType::Position) SetChangePosition(*value);
}

// Picks the lineup that belongs to the current side. Null means neither side is set, so callers
// have to test the result.
PlayerRosterLineupUI::LineupUI* PlayerRosterLineupUI::Shown(const RosterSetInfo& value) {
    if (value.lineupType == LineupType::Batter) return &uiBatterLineup;
    if (value.lineupType == LineupType::Pitcher) return &uiPitcherLineup;
    return nullptr;
}

void PlayerRosterLineupUI::SetChangePosition(const RosterSetInfo& value) {
    LineupUI* lineup = Shown(value);
    if (!lineup) return;
    // The source is marked first, then the possible targets. The second pass leaves the source's
    // widget alone, so the two marks do not collide.
    lineup->SetSelectPlayer(value.srcPlayer().get());
    lineup->SetEnablePosition(value.srcPlayer().get());
}

void PlayerRosterLineupUI::SetChangeLineup(const RosterSetInfo& value) {
    // A change by lineup index applies to batters only; on the pitcher side no marks are set.
    if (value.lineupType != LineupType::Batter) return;
    uiBatterLineup.SetSelectPlayer(value.srcPlayer().get());
    uiBatterLineup.SetEnableLineup(value.srcPlayer().get());
}

// Switches groups and tab looks only. The cards keep what the last SetBatter() gave them, and the
// shared state does not record which group is open.
void PlayerRosterLineupUI::OnClickStartingBatter() { uiBatterLineup.SetActiveUI(false); }

void PlayerRosterLineupUI::OnClickSubBatter() { uiBatterLineup.SetActiveUI(true); }

void PlayerRosterLineupUI::OnClickCard(const std::shared_ptr<PlayerBase>& card) {
    // Calling an empty std::function throws std::bad_function_call, so each forwarding handler
    // here tests its callback first. Without an owner listening, the click is dropped.
    if (onClickCard) onClickCard(card);
}

void PlayerRosterLineupUI::OnClickOpenCard(int slotPosition) {
    if (onclickOpenCard) onclickOpenCard(slotPosition);
}

void PlayerRosterLineupUI::OnClickChangeCancel() {
    // Cancelling is only reported. The change mode in setInfo stays as it is until the owner
    // alters it and applies the state again.
    if (onClickChangeCancel) onClickChangeCancel();
}

// --- header and body ---

std::string PlayerRosterUI::GetRosterSpriteName(int rosterNo) {
    // Roster 3 gives index 2, the last entry. Roster 0 gives -1 and roster 4 gives 3; both fail
    // the range test, so the array is not read outside its bounds.
    const int index = rosterNo - RosterFirstRosterNo;
    return index >= 0 && index < static_cast<int>(std::size(RosterSprites)) ? RosterSprites[index] : "";
}

void PlayerRosterUI::SelectRosterUI::Init() {
    Unit::UnitStringUI::Set(stringUI.get(), 0, PitcherTab);
    Unit::UnitStringUI::Set(stringUI.get(), 1, BatterTab);
}

void PlayerRosterUI::SelectRosterUI::SetTab(LineupType side) {
    // Each side is compared on its own, so a type that is neither Pitcher nor Batter gives both
    // tabs state 1 and neither looks chosen.
    const int pitcherState = side == LineupType::Pitcher ? 0 : 1;
    const int batterState = side == LineupType::Batter ? 0 : 1;
    if (sprite_Pitcher) sprite_Pitcher->UpdateState(pitcherState, false);
    if (label_Pitcher) label_Pitcher->UpdateState(pitcherState, false);
    if (sprite_Batter) sprite_Batter->UpdateState(batterState, false);
    if (label_Batter) label_Batter->UpdateState(batterState, false);
}

void PlayerRosterUI::SelectRosterUI::Apply(const RosterSetInfo& value) {
    const int rosterNo = value.rosterNo();
    UIUtil::SetSpritePatchImage(sprite_Roster.get(), SpriteAtlasType::PlayerManage, GetRosterSpriteName(rosterNo), false);
    SetTab(value.lineupType);
    using Rating = Manage::Rating::TeamRating;
    const Roster* roster = value.roster.get();
    // The three ratings are worked out from the roster on every Apply() and not stored, so a
    // changed roster needs a new Apply() before the header shows it.
    UIUtil::SetText(label_RatingRoster.get(), Manage::Utility::GetMoneyText(Rating::GetRatingByRoster(roster)));
    UIUtil::SetText(label_RatingPitcher.get(), Manage::Utility::GetMoneyText(Rating::GetRatingByRosterPitchers(roster)));
    UIUtil::SetText(label_RatingBatter.get(), Manage::Utility::GetMoneyText(Rating::GetRatingByRosterBatters(roster)));
}

void PlayerRosterUI::Init() {
    uiSelect.Init();
    // Without a lineup widget the header still works; only the links below are left out.
    if (!uiLineup) return;
    uiLineup->Init();
    const Engine::Ref<PlayerRosterUI> self(this);
    uiLineup->onClickCard = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->OnClickCard(card);
    };
    uiLineup->onclickOpenCard = [self](int slot) {
        if (self) self->OnClickOpenCard(slot);
    };
    uiLineup->onClickChangeCancel = [self] {
        if (self) self->OnClickChangeCancel();
    };
}

void PlayerRosterUI::Apply(RosterSetInfo* value) {
    setInfo = value;
    if (!value) return;
    uiSelect.Apply(*value);
    if (uiLineup) uiLineup->Apply(value);
}

void PlayerRosterUI::OnClickPitcher() {
    if (!setInfo) return;
    // The side is written to the shared state first, so that a later Apply() opens the same tab.
    // Emblem and ratings do not depend on the side, which is why a full Apply() is not needed
    // here.
    setInfo->SetLineupType(LineupType::Pitcher);
    uiSelect.SetTab(LineupType::Pitcher);
    if (uiLineup) uiLineup->SetPitcher();
}

void PlayerRosterUI::OnClickBatter() {
    if (!setInfo) return;
    setInfo->SetLineupType(LineupType::Batter);
    uiSelect.SetTab(LineupType::Batter);
    if (uiLineup) uiLineup->SetBatter();
}

void PlayerRosterUI::OnClickRoster() {
    if (onClickRoster) onClickRoster();
}

void PlayerRosterUI::OnClickCard(const std::shared_ptr<PlayerBase>& card) {
    if (onClickCard) onClickCard(card);
}

void PlayerRosterUI::OnClickOpenCard(int slotPosition) {
    if (onClickOpenCard) onClickOpenCard(slotPosition);
}

void PlayerRosterUI::OnClickChangeCancel() {
    if (onClickChangeCancel) onClickChangeCancel();
}
