/*
 * Turns taps on the roster hub into requests and redraws the hub when the answers arrive. Widget
 * taps rise through the panel's callbacks to the box, whose handlers check the rules and then show
 * a toast, open a further box or send through a link. Apply, run on opening and after each of
 * redrawAnswers, looks the selected roster up again and hands setInfo to the panel. A swap takes
 * two card taps, and setInfo carries the change type and the source card from the first to the
 * second. Init has to run first, as it creates setInfo and wires the panel.
 */
#include "ui/roster/PlayerManagementBoxUI.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "base/Format.h"
#include "club/collection/CardManager.h"
#include "club/roster/LineupOptimizer.h"
#include "club/roster/LineupSlotUtility.h"
#include "club/roster/RosterRuleUtility.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "club/uniform/TeamUniformManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/roster/PlayerChangeBoxUI.h"
#include "ui/roster/PlayerInfoBoxUI.h"
#include "ui/roster/PlayerRosterUI.h"
#include "ui/roster/PlayerTeamBuffBoxUI.h"
#include "ui/roster/PlayerTeamBuffUI.h"
#include "ui/roster/PlayerUniformBoxUI.h"
#include "ui/units/UnitStringUI.h"

#include <string_view>

// The registered name and the member are given separately, so renaming a member in the class does
// not change the name string it is registered under.
VESK_TYPE(PlayerManagementUI::PlayerUniformUI, "PlayerManagementUI.PlayerUniformUI", void) {
    f.Field("stringUI", &PlayerManagementUI::PlayerUniformUI::stringUI);
    f.Field("texture_Uniform", &PlayerManagementUI::PlayerUniformUI::texture_Uniform);
}

VESK_TYPE(PlayerManagementUI::MenuUI, "PlayerManagementUI.MenuUI", void) { f.Field("stringUI", &PlayerManagementUI::MenuUI::stringUI); }

VESK_COMPONENT(PlayerManagementUI, "PlayerManagementUI", UIBase) {
    f.Field("uiRoster", &PlayerManagementUI::uiRoster);
    f.Field("uiTeamBuff", &PlayerManagementUI::uiTeamBuff);
    f.Field("uiUniform", &PlayerManagementUI::uiUniform);
    f.Field("uiMenu", &PlayerManagementUI::uiMenu);
}

VESK_COMPONENT(PlayerManagementBoxUI, "PlayerManagementBoxUI", UIBase) {
    f.Field("uiPlayerManagement", &PlayerManagementBoxUI::uiPlayerManagement);
}

namespace {

using MenuIconType = PlayerManageMent::MenuIconType;

constexpr int NoSwapString = 1101041;
constexpr int CancelString = 1101040;
// Its own text: 1101011 is the "in a match" of a user's connection state.
constexpr int ManagementNoBuffString = 1101075;
constexpr int BuffSlotString = 1101062;
constexpr int FewUniformsString = 1101021;
constexpr int UniformCaption = 1101025;
// Entry i becomes label i of uiMenu, in the order of MenuIconType. The loop in
// PlayerManagementUI::Init counts to four, so the array and the loop have to change together.
constexpr int MenuCaptions[] = {1101029, 1101030, 1101031, 1101032};
constexpr int NoCandidateString = 1101046;
constexpr int NoLineupChangeString = 1101057;
constexpr int AutoLineupString = 1101074;
// Same text id as the first menu caption, so the confirm box is titled like the menu entry that
// opened it.
constexpr int AutoLineupTitle = 1101029;
// Slot indexes from here up take pitchers, lower ones batters: a tap on open slot 13 lists
// batters, one on slot 14 lists pitchers.
constexpr int FirstPitcherSlot = 14;

// Runs during static initialization for its side effect, tying handler names to member functions.
// The bool is there to make the lambda run; its value carries nothing.
[[maybe_unused]] const bool hubMethods = [] {
    Engine::Methods<PlayerManagementUI>::Register("OnClickUniform", &PlayerManagementUI::OnClickUniform);
    Engine::Methods<PlayerManagementUI>::Register("OnClickMenu", &PlayerManagementUI::OnClickMenu);
    Engine::Methods<PlayerManagementBoxUI>::Register("Close", &PlayerManagementBoxUI::Close);
    return true;
}();

// Runs the link, or logs which one the opener left unset.
template <class F, class... Args>
void Send(const F& link, const char* name, Args... args) {
    // Calling an empty std::function throws std::bad_function_call, so an unset link ends here
    // with a log entry that names it.
    if (!link) {
        Engine::Debug::LogError(std::string("[PlayerManagementBoxUI] ") + name + " is not set; nothing is sent");
        return;
    }
    link(args...);
}

}  // namespace

// ---- panel ---------------------------------------------------------------------------------

void PlayerManagementUI::Init() {
    UIBase::Init();
    // The lambdas hold a Ref and test it on each call, so that a tap coming after the panel is
    // gone can be ignored.
    const Engine::Ref<PlayerManagementUI> self(this);
    if (uiRoster) {
        uiRoster->Init();
        // onClickRoster is looked up when the tap comes, not when this is wired. That lets the box
        // fill in the panel's actions after this Init has run, which is the order
        // PlayerManagementBoxUI::Init uses. The callbacks below work the same way.
        uiRoster->onClickRoster = [self] {
            if (self && self->onClickRoster) self->onClickRoster();
        };
        uiRoster->onClickCard = [self](const std::shared_ptr<PlayerBase>& card) {
            if (self && self->onClickCard) self->onClickCard(card);
        };
        uiRoster->onClickOpenCard = [self](int index) {
            if (self && self->onClickOpenCard) self->onClickOpenCard(index);
        };
        uiRoster->onClickChangeCancel = [self] {
            if (self && self->onClickChangeCancel) self->onClickChangeCancel();
        };
    }
    if (uiTeamBuff) {
        uiTeamBuff->Init();
        uiTeamBuff->onClickBuff = [self](const Roster::TeamBuffSlotInfo* slot) {
            if (self && self->onClickBuff) self->onClickBuff(slot);
        };
    }
    Unit::UnitStringUI::Set(uiUniform.stringUI.get(), 0, UniformCaption);
    for (int i = 0; i < 4; ++i) Unit::UnitStringUI::Set(uiMenu.stringUI.get(), i, MenuCaptions[i]);
}

void PlayerManagementUI::Apply(RosterSetInfo* setInfo) {
    if (!setInfo) return;
    if (uiRoster) uiRoster->Apply(setInfo);
    const Roster* roster = setInfo->roster.get();
    // Called even when setInfo has no roster, so the team-buff widget has to cope with a null one.
    if (uiTeamBuff) uiTeamBuff->Apply(roster);
    // Without a roster or its uniform data the picture is left as it was, not cleared.
    if (roster && roster->uniData) UIUtil::SetRawImage(uiUniform.texture_Uniform.get(), UIUtil::UniformTextureFolder, roster->uniData->icon);
}

void PlayerManagementUI::OnClickUniform() {
    if (onClickUniform) onClickUniform();
}

// The type arrives as a plain int and the cast checks no range. A value that is no menu entry,
// such as 4 (Max), ends in the default branch of the box's switch and does nothing.
void PlayerManagementUI::OnClickMenu(int type) {
    if (onClickMenu) onClickMenu(static_cast<MenuIconType>(type));
}

// ---- box -----------------------------------------------------------------------------------

PlayerManagementBoxUI* PlayerManagementBoxUI::Get() { return MainUI::GetUI<PlayerManagementBoxUI>(UI::PlayerManagementBoxUI); }

// Returns null, after a log entry, when the screen could not be opened, so callers must test the
// result. The links go in before the first draw, so the hub's taps have somewhere to go once it
// shows the roster.
PlayerManagementBoxUI* PlayerManagementBoxUI::Open(const Links& links) {
    auto* box = MainUI::ActiveUI<PlayerManagementBoxUI>(eUIRootType::Camera, UI::PlayerManagementBoxUI,
                                                        UIResc("PlayerManagement", "PlayerManagementBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[PlayerManagementBoxUI] the hub PlayerManagement/PlayerManagementBoxUI could not be opened");
        return nullptr;
    }
    box->SetLinks(links);
    box->Apply();
    return box;
}

void PlayerManagementBoxUI::Init() {
    UIBase::Init();
    if (uiPlayerManagement) {
        uiPlayerManagement->Init();
        const Engine::Ref<PlayerManagementBoxUI> self(this);
        PlayerManagementUI& panel = *uiPlayerManagement;
        // The panel's Init has wired the child widgets to the panel; these assignments wire the
        // panel to the box and complete the path of a tap.
        panel.onClickRoster = [self] {
            if (self) self->OnClickRoster();
        };
        panel.onClickCard = [self](const std::shared_ptr<PlayerBase>& card) {
            if (self) self->OnClickCard(card);
        };
        panel.onClickOpenCard = [self](int index) {
            if (self) self->OnClickOpenCard(index);
        };
        panel.onClickChangeCancel = [self] {
            if (self) self->OnClickChangeCancel();
        };
        panel.onClickBuff = [self](const Roster::TeamBuffSlotInfo* slot) {
            if (self) self->OnClickBuff(slot);
        };
        panel.onClickUniform = [self] {
            if (self) self->OnClickUniform();
        };
        panel.onClickMenu = [self](MenuIconType type) {
            if (self) self->OnClickMenu(type);
        };
    }
    // The side shown survives closing and reopening.
    setInfo = std::make_unique<RosterSetInfo>();
    // Pitchers are the side shown first. This belongs here and not in Reset, which runs for each
    // answer and would turn the user back to this side after every edit.
    setInfo->SetLineupType(RosterSetInfo::LineupType::Pitcher);
}

void PlayerManagementBoxUI::Clear() {
    // The answers are cleared only if SetLinks found them linked. Dropping the flag afterwards
    // makes a second Clear skip this step.
    if (registered_) links.answers.Clear();
    registered_ = false;
    UIBase::Clear();
}

bool PlayerManagementBoxUI::Shuts() {
    // Hides the hub without touching links or setInfo here, so the answers are not unregistered by
    // this call; that is left to Clear and SetLinks.
    SetActive(false);
    return true;
}

void PlayerManagementBoxUI::SetLinks(const Links& value) {
    // Has to come before the assignment: the answers object lives inside links, and once it is
    // overwritten the earlier registrations can no longer be cleared through it.
    if (registered_) links.answers.Clear();
    links = value;
    const Engine::Ref<PlayerManagementBoxUI> self(this);
    for (const Net::PROTOCOL_TYPE answer : redrawAnswers) {
        // One handler per entry of redrawAnswers, each with its own copy of the answer, since
        // OnAnswer needs to know which one came in.
        links.answers.On(answer, [self, answer] {
            if (self) self->OnAnswer(answer);
        });
    }
    // Remembers whether the registrations took hold, which decides if there is anything to clear
    // later.
    registered_ = links.answers.linked();
}

// First settles the child box that the answer concerns, then redraws the hub. An equipped buff
// closes its box, while a removed one only refreshes it, so the user can go on choosing there.
// Answers without a case, such as A_ROSTER_CHANGE, go straight to the redraw.
void PlayerManagementBoxUI::OnAnswer(Net::PROTOCOL_TYPE answer) {
    switch (answer) {
        case Net::PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_EQUIP: PlayerTeamBuffBoxUI::OnClose(); break;
        case Net::PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_UNEQUIP: PlayerTeamBuffBoxUI::OnRefresh(); break;
        case Net::PROTOCOL_TYPE::A_UNIFORM_EQUIP: PlayerUniformBoxUI::OnClose(); break;
        case Net::PROTOCOL_TYPE::A_LINEUP_CHANGE_PLAYER:
            // Both boxes can be up at once, because OnClickChangePlayer opens the change box
            // without closing the info box.
            PlayerInfoBoxUI::OnClose();
            PlayerChangeBoxUI::OnClose();
            break;
        default: break;
    }
    Apply();
}

void PlayerManagementBoxUI::Apply() {
    Reset();
    Refresh();
}

// Points setInfo at the selected roster and drops the card selection. If no roster has the
// selected number, the earlier one stays in setInfo, but ResetCardInfo still runs; cancelling a
// change relies on that.
void PlayerManagementBoxUI::Reset() {
    if (!setInfo) return;
    if (const auto roster = UserTeamManager::Inst().FindRoster(UserInfo::selectRosterNo())) {
        setInfo->SetRoster(roster);
        // Must follow SetRoster, so that the buffs are worked out for the roster just set.
        setInfo->ApplyTeamBuff();
    }
    setInfo->ResetCardInfo();
}

// Draws setInfo as it stands, with no Reset, so a change in progress stays visible. Before Init
// the pointer is null and the panel's Apply returns at once.
void PlayerManagementBoxUI::Refresh() {
    if (uiPlayerManagement) uiPlayerManagement->Apply(setInfo.get());
}

void PlayerManagementBoxUI::OnClickRoster() {
    if (!links.openRosterChange) {
        Engine::Debug::LogError("[PlayerManagementBoxUI] openRosterChange is not set; the roster change box does not open");
        return;
    }
    // The choice is made outside this class. A_ROSTER_CHANGE is among redrawAnswers, so when that
    // answer arrives the hub draws whichever roster UserInfo then names.
    links.openRosterChange();
}

// What a tap means depends on the change type. With None it opens the info box; with Position or
// LineupIndex it is the second tap of a swap and names the destination. With another type, such as
// Player, it is ignored.
void PlayerManagementBoxUI::OnClickCard(const std::shared_ptr<PlayerBase>& card) {
    if (!card || !setInfo) return;
    using Change = RosterSetInfo::ChangeType;
    // Compares playerNO, while the swap requests send playerTID. A different card with the
    // source's number is therefore ignored just like the source itself. With no source set this is
    // false and the tap goes on.
    const auto sameReal = [&] { return setInfo->srcPlayer() && setInfo->srcPlayer()->playerNO() == card->playerNO(); };
    switch (setInfo->changeType) {
        case Change::None: {
            PlayerInfoBoxUI* info = PlayerInfoBoxUI::Open(setInfo->roster, card);
            if (!info) return;
            const Engine::Ref<PlayerManagementBoxUI> self(this);
            info->onClickDetail = [self](const std::shared_ptr<PlayerBase>& c) {
                if (self) self->OnClickPlayerDetail(c);
            };
            info->onClickChangePosition = [self](const std::shared_ptr<PlayerBase>& c) {
                if (self) self->OnClickChangePosition(c);
            };
            info->onClickChangeLineup = [self](const std::shared_ptr<PlayerBase>& c) {
                if (self) self->OnClickChangeLineup(c);
            };
            info->onClickChangePlayer = [self](const std::shared_ptr<PlayerBase>& c) {
                if (self) self->OnClickChangePlayer(c);
            };
            return;
        }
        case Change::Position:
            if (sameReal()) return;
            // Comes before the sending, because the request reads the destination back from
            // setInfo. Nothing is reset after it; that happens in Apply when the answer arrives.
            setInfo->SetDestInfo(card, RosterSetInfo::SelectCardType::Lineup);
            // Both requests take roster, source card and destination card in the same order;
            // isSwapPlayer decides only which of them goes out.
            if (setInfo->isSwapPlayer())
                Send(links.sendSwapPlayer, "sendSwapPlayer", setInfo->rosterNo(), setInfo->srcPlayerTID(), setInfo->destPlayerTID());
            else
                Send(links.sendSwapPosition, "sendSwapPosition", setInfo->rosterNo(), setInfo->srcPlayerTID(), setInfo->destPlayerTID());
            return;
        case Change::LineupIndex:
            if (sameReal()) return;
            setInfo->SetDestInfo(card, RosterSetInfo::SelectCardType::Lineup);
            // A change of order is told in slot indexes, not card ids as in the swaps above.
            Send(links.sendSwapLineIndex, "sendSwapLineIndex", setInfo->rosterNo(), setInfo->srcLineupIndex(), setInfo->destLineupIndex());
            return;
        default: return;
    }
}

// Works on clones, so previewing buffs does not alter the cards in source. Null cards, cards that
// fail fits and failed clones are left out, so the result may be shorter than source or empty.
// Without a roster the copies come back with no buffs.
std::vector<std::shared_ptr<PlayerBase>> PlayerManagementBoxUI::MakeCandidates(
    const std::vector<std::shared_ptr<PlayerBase>>& source, const std::function<bool(const PlayerBase&)>& fits) const {
    std::vector<std::shared_ptr<PlayerBase>> copies;
    const Roster* roster = setInfo ? setInfo->roster.get() : nullptr;
    for (const auto& card : source) {
        if (!card || !fits(*card)) continue;
        std::shared_ptr<PlayerBase> copy = card->Clone();
        if (!copy) continue;
        // Clears what the clone brought along, so that only this roster's buffs count.
        copy->teamBuff.Reset();
        // The buffs the copy would have in this roster, slot by slot.
        if (roster) {
            for (const auto& slot : roster->teamBuffs.teamBuffs) {
                // An id of 0 or less marks a slot with nothing to apply. With slot ids 12, 0 and
                // 15 the middle one is passed over, and the copy gets 12 and 15 as far as the
                // preview accepts it for each.
                if (slot.teamBuffTID <= 0) continue;
                if (TeamBuff::Utility::PreviewTeamBuff(slot.teamBuffTID, roster->rosterNo, copy))
                    TeamBuff::Utility::ApplyTeamBuff(slot.teamBuffTID, copy.get());
            }
        }
        copies.push_back(copy);
    }
    return copies;
}

void PlayerManagementBoxUI::OnClickOpenCard(int lineupIndex) {
    if (!setInfo || !setInfo->roster) return;
    const Roster* roster = setInfo->roster.get();
    // Asked before any list is built, so a slot that cannot be filled gives a toast instead of a
    // box.
    if (!Manage::RosterRuleUtility::IsEnableChangePositionByNonRoster(lineupIndex, roster)) {
        ToastUI::Active(NoCandidateString);
        return;
    }
    const bool pitcherSlot = lineupIndex >= FirstPitcherSlot;
    const auto source = pitcherSlot ? Manage::RosterRuleUtility::GetNonRosterChangePitchers(roster->rosterNo)
                                    : Manage::RosterRuleUtility::GetNonRosterChangeBatters(roster->rosterNo);
    // The filter checks only the side, pitcher or batter; OnClickChangePlayer is stricter and
    // checks the position. The list has to be the member and not a local, because the box stays up
    // after this function returns.
    candidates_ = MakeCandidates(source, [pitcherSlot](const PlayerBase& card) { return card.isPitcher() == pitcherSlot; });
    // An open slot has no card to replace, hence the null; the choice comes back through
    // onClickRegist with the slot index.
    PlayerChangeBoxUI* box = PlayerChangeBoxUI::Open(lineupIndex, nullptr, &candidates_);
    if (!box) return;
    const Engine::Ref<PlayerManagementBoxUI> self(this);
    box->onClickRegist = [self](int index, const std::shared_ptr<PlayerBase>& chosen) {
        if (self) self->OnActionOpenPlayer(index, chosen);
    };
}

void PlayerManagementBoxUI::OnActionOpenPlayer(int lineupIndex, const std::shared_ptr<PlayerBase>& chosen) {
    if (!setInfo || !chosen) return;
    // An empty slot has no card to take a position from, so it is derived from the slot index.
    // OnActionChangePlayer uses the source card's position instead.
    const PlayerPosition position = Manage::LineupSlotUtility::GetPlayerPosition(lineupIndex);
    // A slot without a position of its own would go out as a byte that names no position.
    if (position == PlayerPosition::Max || position == PlayerPosition::None) {
        Engine::Debug::LogError(Text::Format("[PlayerManagementBoxUI] slot {0} has no position; nothing is sent", lineupIndex));
        return;
    }
    Send(links.sendChangePlayer, "sendChangePlayer", chosen->playerTID(), setInfo->rosterNo(), lineupIndex, static_cast<int>(position));
}

void PlayerManagementBoxUI::OnClickChangeCancel() {
    ToastUI::Active(CancelString);
    // A cancel sends nothing, so no answer would bring the redraw. Reset goes first because
    // Refresh draws what setInfo holds.
    Reset();
    Refresh();
}

void PlayerManagementBoxUI::OnClickPlayerDetail(const std::shared_ptr<PlayerBase>& card) {
    // The info box closes before the link is tested, so it goes away even when no detail box can
    // open.
    PlayerInfoBoxUI::OnClose();
    if (!links.openPlayerDetail) {
        Engine::Debug::LogError("[PlayerManagementBoxUI] openPlayerDetail is not set; the detail box does not open");
        return;
    }
    links.openPlayerDetail(card);
}

void PlayerManagementBoxUI::OnClickChangePosition(const std::shared_ptr<PlayerBase>& card) {
    if (!card || !setInfo) return;
    // On refusal the info box stays open and setInfo is untouched, so the user can pick another
    // action there.
    if (!Manage::RosterRuleUtility::IsEnableSwapPositionByRoster(card.get(), setInfo->roster.get())) {
        ToastUI::Active(NoSwapString);
        return;
    }
    setInfo->SetChangeType(RosterSetInfo::ChangeType::Position);
    setInfo->SetSrcInfo(card, RosterSetInfo::SelectCardType::Lineup);
    PlayerInfoBoxUI::OnClose();
    // Refresh and not Apply: Apply would run Reset first and lose the change just begun. The next
    // card tap then names the destination.
    Refresh();
}

void PlayerManagementBoxUI::OnClickChangeLineup(const std::shared_ptr<PlayerBase>& card) {
    if (!card || !setInfo) return;
    // Unlike a position change, this asks no roster rule first; the next card tap supplies the
    // other slot.
    setInfo->SetChangeType(RosterSetInfo::ChangeType::LineupIndex);
    setInfo->SetSrcInfo(card, RosterSetInfo::SelectCardType::Lineup);
    PlayerInfoBoxUI::OnClose();
    Refresh();
}

void PlayerManagementBoxUI::OnClickChangePlayer(const std::shared_ptr<PlayerBase>& card) {
    if (!card || !setInfo || !setInfo->roster) return;
    const Roster* roster = setInfo->roster.get();
    const int position = card->lineupPosition();
    // Bench and DH are treated as open to any batter, so one available batter is enough. For other
    // positions the rule check for this card and its position decides.
    const bool anyBatter = position == static_cast<int>(PlayerPosition::BENCH) || position == static_cast<int>(PlayerPosition::DH);
    const bool possible = anyBatter ? !Manage::RosterRuleUtility::GetNonRosterChangeBatters(card.get(), roster).empty()
                                    : Manage::RosterRuleUtility::IsEnableChangePositionByNonRoster(card.get(), roster);
    if (!possible) {
        ToastUI::Active(NoCandidateString);
        return;
    }
    const auto source = card->isPitcher() ? Manage::RosterRuleUtility::GetNonRosterChangePitchers(card.get(), roster)
                                          : Manage::RosterRuleUtility::GetNonRosterChangeBatters(card.get(), roster);
    // Narrows the pitchers or batters to those allowed at the position of the replaced card.
    candidates_ = MakeCandidates(source, [position](const PlayerBase& c) { return Manage::RosterRuleUtility::IsEnablePosition(position, &c); });
    // While the type is Player, OnClickCard ignores taps on the lineup. The source set next gives
    // OnActionChangePlayer its slot and position.
    setInfo->SetChangeType(RosterSetInfo::ChangeType::Player);
    setInfo->SetSrcInfo(card, RosterSetInfo::SelectCardType::Lineup);
    PlayerChangeBoxUI* box = PlayerChangeBoxUI::Open(card->lineupIndex(), card, &candidates_);
    if (!box) return;
    const Engine::Ref<PlayerManagementBoxUI> self(this);
    box->onClickChange = [self](const std::shared_ptr<PlayerBase>& chosen) {
        if (self) self->OnActionChangePlayer(chosen);
    };
    box->onClickCancel = [self] {
        // Beginning this change did not redraw the hub, so dropping it needs no Refresh either.
        if (self) self->Reset();
    };
}

void PlayerManagementBoxUI::OnActionChangePlayer(const std::shared_ptr<PlayerBase>& chosen) {
    if (!setInfo || !chosen) return;
    setInfo->SetDestInfo(chosen, chosen->IsIncludeToRoster() ? RosterSetInfo::SelectCardType::Lineup : RosterSetInfo::SelectCardType::Inven);
    // The chosen card takes over the slot and position of the source, so both are read from the
    // source and not from the chosen card.
    Send(links.sendChangePlayer, "sendChangePlayer", chosen->playerTID(), setInfo->rosterNo(), setInfo->srcLineupIndex(),
         setInfo->srcPosition());
}

void PlayerManagementBoxUI::ActionAutoLineup() {
    if (!setInfo || !setInfo->roster) return;
    const auto cards = CardManager::Inst().GetPlayers().cards;
    if (cards.empty()) return;
    const Roster& roster = *setInfo->roster;
    const auto result = LineupOptimizer::AllOptimize(cards, roster.lineupPlayers);
    // Tells whether the roster already matches the proposal: each valid entry must find the same
    // card in its slot at the same position. If the entry puts card 5001 in slot 3 at position 4
    // and that card stands there at position 5, the answer is false and a request goes out.
    // Invalid entries are skipped, and an empty result counts as matched.
    const auto satisfied = [&] {
        for (const LineupOptimizerData& entry : *result) {
            if (!entry.isValid()) continue;
            const auto held = roster.GetLineupPlayerByIndex(entry.index);
            if (!held || held->playerTID() != entry.playerTID() || held->lineupPosition() != static_cast<int>(entry.position)) return false;
        }
        return true;
    };
    // The null test must stay on the left, because satisfied dereferences result.
    if (!result || satisfied()) {
        ToastUI::Active(NoLineupChangeString);
        return;
    }
    std::vector<std::array<int, 3>> entries;
    for (const LineupOptimizerData& entry : *result) entries.push_back({entry.index, entry.playerTID(), static_cast<int>(entry.position)});
    Send(links.sendOptimize, "sendOptimize", setInfo->rosterNo(), entries);
}

void PlayerManagementBoxUI::OnClickBuff(const Roster::TeamBuffSlotInfo* slot) {
    if (!slot || !setInfo) return;
    // The box opens only if at least one buff is in the Complete state; otherwise there is nothing
    // to equip.
    if (TeamBuffManager::Inst().GetTeamBuffBaseList(TeamBuff::BuffState::Complete).empty()) {
        ToastUI::Active(ManagementNoBuffString);
        return;
    }
    // The tap delivers a const slot, so the roster's own modifiable one is looked up by its index.
    auto* editable = setInfo->roster ? setInfo->roster->teamBuffs.GetTeamBuffByIndex(slot->index) : nullptr;
    PlayerTeamBuffBoxUI* box = PlayerTeamBuffBoxUI::Open(editable, setInfo->roster);
    if (!box) return;
    const Engine::Ref<PlayerManagementBoxUI> self(this);
    box->onClickEquip = [self](int slotIndex, int buffTID) {
        if (self) self->OnClickBuffEquip(slotIndex, buffTID);
    };
    box->onClickRelease = [self](int slotIndex) {
        if (self) self->OnClickBuffRelease(slotIndex);
    };
}

void PlayerManagementBoxUI::OnClickBuffEquip(int slotIndex, int buffTID) {
    if (!setInfo) return;
    // If the rule refuses this buff for the slot, the toast appears and the buff box stays open
    // for another choice.
    if (!TeamBuff::Utility::IsEnableEquipList(setInfo->roster.get(), buffTID, slotIndex)) {
        ToastUI::Active(BuffSlotString);
        return;
    }
    // Buff, roster and slot are all ints, so the compiler would not notice a wrong order. The
    // release request below takes the roster first.
    Send(links.sendBuffEquip, "sendBuffEquip", buffTID, setInfo->rosterNo(), slotIndex);
}

void PlayerManagementBoxUI::OnClickBuffRelease(int slotIndex) {
    if (!setInfo) return;
    Send(links.sendBuffUnequip, "sendBuffUnequip", setInfo->rosterNo(), slotIndex);
}

void PlayerManagementBoxUI::OnClickUniform() {
    if (!setInfo) return;
    // A choice needs two uniforms: with one the toast appears, with two the box opens.
    if (TeamUniformManager::Inst().lstData.size() < 2) {
        ToastUI::Active(FewUniformsString);
        return;
    }
    const Engine::Ref<PlayerManagementBoxUI> self(this);
    PlayerUniformBoxUI::Open(setInfo->roster, [self](int uniformID) {
        // setInfo is tested and the roster number read when the uniform is picked, not when the
        // box was opened.
        if (self && self->setInfo) Send(self->links.sendUniformEquip, "sendUniformEquip", uniformID, self->setInfo->rosterNo());
    });
}

void PlayerManagementBoxUI::OnClickMenu(MenuIconType type) {
    switch (type) {
        case MenuIconType::Lineup: {
            const Engine::Ref<PlayerManagementBoxUI> self(this);
            MessageBoxUI::Open(
                MsgType::OkCancel,
                [self](MsgID result) {
                    // The hub may be gone by the time the message box is answered, so the Ref is
                    // tested again. Any result other than Ok changes nothing.
                    if (result == MsgID::Ok && self) self->ActionAutoLineup();
                },
                AutoLineupString, AutoLineupTitle, 1001001, 1001002);
            break;
        }
        case MenuIconType::Combine: MessageUI::Active("선수 합성 개발중", MessageUI::Type::Check, 2.0f); break;
        case MenuIconType::Equip:
            // Equip and Inven hand over to screens reached through the links and need no setInfo.
            if (LinkSet(static_cast<bool>(links.openEquipManager), "PlayerManagementBoxUI", "openEquipManager")) links.openEquipManager();
            break;
        case MenuIconType::Inven:
            if (LinkSet(static_cast<bool>(links.openCardInven), "PlayerManagementBoxUI", "openCardInven")) links.openCardInven();
            break;
        default: break;
    }
}
