/*
 * Drives the player management hub through its change modes, refusals, menu, card replacement and
 * automatic lineup, and checks the requests it would send. SetUp() builds roster 1 with known
 * cards in known slots, and Open() gives the hub callbacks that write into the fixture's vectors
 * and counters. A swap runs from a press on a card, through the info box, to a mode kept in
 * hub->setInfo, and ends with a press on a target. The request alone does not end the mode: the
 * test has to play the answer through server, or apply the result to the roster itself.
 */
#include "tests/ui/roster/RosterUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "base/play/PlayerPosition.h"
#include "club/account/UserInfo.h"
#include "club/roster/LineupSlotUtility.h"
#include "club/roster/RosterRuleUtility.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "engine/log/Debug.h"
#include "ui/cards/PlayerCard.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/roster/PlayerChangeBoxUI.h"
#include "ui/roster/PlayerInfoBoxUI.h"
#include "ui/roster/PlayerManagementBoxUI.h"
#include "ui/roster/PlayerRosterCardUI.h"
#include "ui/roster/PlayerRosterUI.h"
#include "ui/toolkit/UIButton.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace RosterHubTestLocal {

namespace {

using RosterTest::CardPtr;
using Change = RosterSetInfo::ChangeType;

// The index is the slot number, so slot 0 holds C and slot 8 holds DH. Reordering the list changes
// which card stands where.
constexpr PlayerPosition Fielders[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                       PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                       PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};

// Roster 1 selected: nine starters in slots 0 to 8, two bench batters in 9 and 10, five
// starting and two relief pitchers in 14 to 20.
class RosterHubTest : public RosterTest::RosterUIFixture {
protected:
    // Card i of batters goes to slot i and card i of pitchers to slot 14 + i; the tests look cards
    // up by that rule. A failed ASSERT here ends SetUp(), and the test body is then not run.
    void SetUp() override {
        RosterUIFixture::SetUp();
        UserInfo::Clear();
        UserInfo::Initialize();
        TeamUniformManager::Inst().Initialize();
        roster = UserTeamManager::Inst().BuildRoster(1);
        for (int i = 0; i < 11; ++i) {
            // The filter asks only for a non-pitcher, so a card need not suit the position it is
            // given. The swap test therefore searches for a source that the rule allows.
            CardPtr card = FindCard([](const PlayerBase& c) { return !c.isPitcher(); }, i);
            ASSERT_NE(card, nullptr) << i;
            roster->ApplyLineup(i, i < 9 ? Fielders[i] : PlayerPosition::BENCH, card, true);
            // The card is entered in the card list as well as on the roster, because the automatic
            // lineup test finds cards there by their ID.
            CardManager::Inst().lstCards.AddCard(card);
            batters.push_back(card);
        }
        for (int i = 0; i < 7; ++i) {
            CardPtr card = FindCard([](const PlayerBase& c) { return c.isPitcher(); }, i);
            ASSERT_NE(card, nullptr) << i;
            // The first five are starters and the other two relievers: i = 4 gives slot 18 as SP,
            // i = 5 gives slot 19 as RP.
            roster->ApplyLineup(14 + i, i < 5 ? PlayerPosition::SP : PlayerPosition::RP, card, true);
            CardManager::Inst().lstCards.AddCard(card);
            pitchers.push_back(card);
        }
        UserInfo::SetSelectRosetNo(1);
    }
    // Takes down what SetUp() started, in reverse order and with the base fixture last.
    void TearDown() override {
        TeamUniformManager::Inst().Destroy();
        UserInfo::Destroy();
        RosterUIFixture::TearDown();
    }
    // Can be called again within a test: the links are built afresh, but they write into the same
    // vectors and counters.
    PlayerManagementBoxUI* Open() {
        PlayerManagementBoxUI::Links links;
        // Makes a callback that stores its three numbers under the given name, so a test can tell
        // from sends which request was made.
        const auto record = [this](const char* name) {
            return [this, name](int a, int b, int c) { return sends.emplace_back(name, a, b, c), true; };
        };
        links.sendSwapPlayer = record("7308");
        links.sendSwapPosition = record("7310");
        links.sendSwapLineIndex = record("7306");
        links.sendBuffEquip = record("7114");
        // This request has two numbers; the 0 fills the third place so that it fits the same
        // tuple.
        links.sendBuffUnequip = [this](int a, int b) { return sends.emplace_back("7116", a, b, 0), true; };
        links.sendUniformEquip = [this](int a, int b) { return sends.emplace_back("7122", a, b, 0), true; };
        links.sendChangePlayer = [this](int card, int roster, int slot, int position) {
            changes.push_back({card, roster, slot, position});
            return true;
        };
        links.sendOptimize = [this](int roster, const std::vector<std::array<int, 3>>& entries) {
            optimized.emplace_back(roster, entries);
            return true;
        };
        // Registers the hub's answer handlers with server, which lets a test deliver an answer by
        // its number with server->Answer().
        links.answers = UITest::Bound(server, UI::PlayerManagementBoxUI);
        links.openRosterChange = [this] { ++rosterChanges; };
        links.openCardInven = [this] { ++inventories; };
        PlayerManagementBoxUI* hub = PlayerManagementBoxUI::Open(links);
        EXPECT_NE(hub, nullptr);
        if (hub) Engine::Application::RunFrame();
        return hub;
    }
    // Pitcher slots are split off first, so the 9 then divides batters alone: slot 4 is under
    // Batters/Starting, slot 9 under Batters/Sub and slot 16 under Pitchers.
    static std::string PathOf(int slot) {
        const std::string name = EnumName(static_cast<PlayerLineupIndexType>(slot));
        if (slot >= 14) return "Roster/Lineup/Pitchers/" + name;
        return std::string("Roster/Lineup/Batters/") + (slot < 9 ? "Starting/" : "Sub/") + name;
    }
    // The info box's action on the card in the slot, as its button would run it.
    void StartChange(PlayerManagementBoxUI* hub, int slot, bool lineup) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(PressAt(hub->gameObject(), PathOf(slot)));
        auto* info = MainUI::GetUI<PlayerInfoBoxUI>(UI::PlayerInfoBoxUI);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->isActive());
        // The flag picks the mode: true changes the batting order, false the position.
        if (lineup)
            info->OnClickChangeLineup();
        else
            info->OnClickChangePosition();
        EXPECT_FALSE(info->isActive());
    }

    std::shared_ptr<Roster> roster;
    std::vector<CardPtr> batters;
    std::vector<CardPtr> pitchers;
    // Request name, roster number, then the two things swapped: slots for the batting order, card
    // IDs for the other swaps.
    std::vector<std::tuple<std::string, int, int, int>> sends;
    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
    // Card ID, roster number, slot and position, in the order the request passes them.
    std::vector<std::array<int, 4>> changes;
    // Roster number with its entries of slot, card ID and position.
    std::vector<std::pair<int, std::vector<std::array<int, 3>>>> optimized;
    int rosterChanges = 0;
    int inventories = 0;
};

TEST_F(RosterHubTest, PositionAndOrderSwapsSendTheirRequestsAndTheSourceAgainSendsNothing) {
    // Sources and targets are taken from slot ranges: the first source the swap rule allows and
    // the first target the lineup view offers.
    struct Case { const char* what; int from, to; int destFrom, destTo; bool lineup; const char* sent; };
    const Case cases[] = {
        {"two starting batters", 0, 8, 0, 8, false, "7310"},
        {"a starter and a bench batter", 0, 8, 9, 10, false, "7308"},
        {"two pitchers", 14, 20, 14, 20, false, "7308"},
        {"the batting order", 0, 8, 0, 8, true, "7306"},
    };
    PlayerManagementBoxUI* hub = Open();
    ASSERT_NE(hub, nullptr);
    // Opening the hub has to register one handler for each entry in redrawAnswers.
    EXPECT_EQ(server->Of(UI::PlayerManagementBoxUI).size(), std::size(PlayerManagementBoxUI::redrawAnswers));
    const auto cardAt = [&](int slot) { return slot >= 14 ? pitchers[slot - 14] : batters[slot]; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied per case, so that the size of 1 checked below counts this case alone.
        sends.clear();
        ASSERT_TRUE(PressAt(hub->gameObject(), c.from >= 14 ? "Roster/Header/PitcherTab" : "Roster/Header/BatterTab"));
        int source = -1;
        // Stops at the first slot that fits. A batting order change has no position rule to meet,
        // so there the first slot of the range is taken.
        for (int slot = c.from; slot <= c.to && source < 0; ++slot)
            if (c.lineup || Manage::RosterRuleUtility::IsEnableSwapPositionByRoster(cardAt(slot).get(), roster.get())) source = slot;
        ASSERT_GE(source, 0);
        StartChange(hub, source, c.lineup);
        EXPECT_EQ(hub->setInfo->changeType, c.lineup ? Change::LineupIndex : Change::Position);
        // The source itself is no target.
        hub->OnClickCard(cardAt(source));
        EXPECT_TRUE(sends.empty());
        // The bench stands on the substitutes page.
        if (c.destFrom >= 9 && c.destFrom <= 13) {
            ASSERT_TRUE(PressAt(hub->gameObject(), "Roster/Lineup/Batters/SubTab"));
        }
        // Gives the hub a frame to show the mode before the buttons are read as targets.
        Engine::Application::RunFrame();
        int dest = -1;
        for (int slot = c.destFrom; slot <= c.destTo && dest < 0; ++slot) {
            // The target range may include the source, which cannot be swapped with itself.
            if (slot == source) continue;
            auto* node = hub->gameObject()->transform()->Find(PathOf(slot));
            auto* widget = node ? node->gameObject()->GetComponent<PlayerRosterCardUI>() : nullptr;
            // A target is a slot whose card button can be pressed in this mode. A slot with no
            // node, widget or card is passed over and not treated as a failure.
            if (widget && widget->uiCard && widget->uiCard->button_Card && widget->uiCard->button_Card->interactable()) dest = slot;
        }
        ASSERT_GE(dest, 0);
        ASSERT_TRUE(PressAt(hub->gameObject(), PathOf(dest)));
        ASSERT_EQ(sends.size(), 1u);
        // The batting order request names slots, the other two name cards. From slot 0 to slot 1
        // the order request is {"7306", 1, 0, 1}, while a position swap carries the two playerTID
        // values in those places.
        const auto expected = c.lineup ? std::make_tuple(std::string(c.sent), 1, source, dest)
                                       : std::make_tuple(std::string(c.sent), 1, cardAt(source)->playerTID(), cardAt(dest)->playerTID());
        EXPECT_EQ(sends[0], expected);
        // The answer redraws the hub and ends the mode.
        EXPECT_EQ(server->Answer(static_cast<Net::PROTOCOL_TYPE>(std::stoi(c.sent) + 1)), 1);
        EXPECT_EQ(hub->setInfo->changeType, Change::None);
    }
}

TEST_F(RosterHubTest, RefusalsAreToastsAndTheCancelResets) {
    PlayerManagementBoxUI* hub = Open();
    ASSERT_NE(hub, nullptr);
    struct Case { const char* what; std::function<void()> act; const char* toast; };
    // The lambdas refer to the local hub and the fixture's roster, and read their state when the
    // loop calls them, not when the table is built.
    const Case cases[] = {
        {"a buff slot with no complete buff", [&] { hub->OnClickBuff(roster->teamBuffs.GetTeamBuffByIndex(0)); }, "1101075"},
        {"the uniform with one owned", [&] { hub->OnClickUniform(); }, "1101021"},
        {"a cancelled change", [&] { hub->OnClickChangeCancel(); }, "1101040"},
    };
    // Added before the loop starts, so the uniform case finds one owned uniform when its click
    // runs.
    TeamUniformManager::Inst().lstData.push_back(std::make_shared<TeamUniformBase>(11));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the toast of the case before, so it does not stay up into this one.
        if (ToastUI::main) ToastUI::main->SetActive(false);
        c.act();
        EXPECT_EQ(ToastText(), Manage::Utility::GetString(std::stoi(c.toast)));
    }
    EXPECT_TRUE(sends.empty());
    // A refusal must also leave no mode behind, or the next card press would count as choosing a
    // target.
    EXPECT_EQ(hub->setInfo->changeType, Change::None);
}

TEST_F(RosterHubTest, TheSideShownSurvivesReopeningAndTheMenuAndRosterButtonOpenTheirBoxes) {
    PlayerManagementBoxUI* hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->setInfo->lineupType, RosterSetInfo::LineupType::Pitcher);
    ASSERT_TRUE(PressAt(hub->gameObject(), "Roster/Header/BatterTab"));
    ASSERT_TRUE(PressAt(hub->gameObject(), "Close"));
    EXPECT_FALSE(hub->isActive());
    // Opening again returns the same hub, and the batter side chosen before the close has to
    // outlast the fresh links.
    EXPECT_EQ(Open(), hub);
    EXPECT_EQ(hub->setInfo->lineupType, RosterSetInfo::LineupType::Batter);

    // The menu item and the roster button end in callbacks that only count, so no second box
    // covers the hub here.
    ASSERT_TRUE(PressAt(hub->gameObject(), "Menu/Item3"));
    EXPECT_EQ(inventories, 1);
    hub->OnClickRoster();
    EXPECT_EQ(rosterChanges, 1);
    EXPECT_EQ(Read(hub->gameObject()->transform()->Find("Menu/Item0/Label")->gameObject()), Manage::Utility::GetString(1101029));
}

TEST_F(RosterHubTest, ReplacingACardListsOnlyAllowedCopiesAndSendsTheChoice) {
    // Cards outside the roster: other sample rows, and a second card of a rostered real player.
    AddCards(60);
    PlayerManagementBoxUI* hub = Open();
    ASSERT_NE(hub, nullptr);
    // Slot 4, which SetUp() filled as SS; the same 4 is expected as the slot in the request.
    const CardPtr replaced = batters[4];
    hub->OnClickChangePlayer(replaced);
    auto* box = MainUI::GetUI<PlayerChangeBoxUI>(UI::PlayerChangeBoxUI);
    ASSERT_TRUE(box && box->isActive()) << ToastText();
    EXPECT_EQ(hub->setInfo->changeType, Change::Player);
    // Two filters work together: the rule utility supplies batters who may come in for this card,
    // and the lambda keeps those who can play its current position.
    const auto& candidates = hub->MakeCandidates(
        Manage::RosterRuleUtility::GetNonRosterChangeBatters(replaced.get(), roster.get()),
        [&](const PlayerBase& c) { return Manage::RosterRuleUtility::IsEnablePosition(replaced->lineupPosition(), &c); });
    ASSERT_FALSE(candidates.empty());
    for (const CardPtr& copy : candidates) {
        EXPECT_FALSE(copy->isPitcher());
        EXPECT_TRUE(Manage::RosterRuleUtility::IsEnablePosition(replaced->lineupPosition(), copy.get()));
        for (const CardPtr& held : batters) {
            // The replaced card is left out of the comparison: another copy of the same player may
            // take his place, since he is then on the roster once. A copy of a different rostered
            // player would put him there twice.
            if (held != replaced) {
                EXPECT_NE(copy->playerNO(), held->playerNO());
            }
        }
    }
    // Calling an empty std::function throws, so its presence is asserted first.
    ASSERT_TRUE(box->onClickChange);
    box->onClickChange(candidates.front());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::array<int, 4>{candidates.front()->playerTID(), 1, 4, replaced->lineupPosition()}));
}

TEST_F(RosterHubTest, FillingASlotSendsItsPositionAndASlotWithoutOneSendsNothing) {
    PlayerManagementBoxUI* hub = Open();
    ASSERT_NE(hub, nullptr);
    // SetUp() asked for batters 0 to 10 with the same filter; 40 is well clear of those, which
    // gives a card from outside the roster.
    const CardPtr card = FindCard([](const PlayerBase& c) { return !c.isPitcher(); }, 40);
    ASSERT_NE(card, nullptr);
    struct Case { int slot; bool sent; };
    // Slot 11 is an empty batter slot and 21 an empty pitcher slot. The other two lie just outside
    // the slots 0 to 25 on either side.
    const Case cases[] = {{11, true}, {21, true}, {-1, false}, {26, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        changes.clear();
        // Made anew per case, so an error logged by an earlier slot cannot satisfy this one.
        Engine::LogCapture log;
        hub->OnActionOpenPlayer(c.slot, card);
        EXPECT_EQ(changes.size(), c.sent ? 1u : 0u);
        // Element 3 is the position, which has to be the one the utility assigns to the slot and
        // not the card's own.
        if (c.sent)
            EXPECT_EQ(changes[0][3], static_cast<int>(Manage::LineupSlotUtility::GetPlayerPosition(c.slot)));
        else
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, "has no position"));
    }
}

TEST_F(RosterHubTest, TheAutomaticLineupAsksFirstAndSendsNothingWhenTheRosterMatches) {
    AddCards(40);
    PlayerManagementBoxUI* hub = Open();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(PressAt(hub->gameObject(), "Menu/Item0"));
    ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->isActive());
    EXPECT_EQ(MessageBoxUI::main->txtMessage->text(), Manage::Utility::GetString(1101074));
    // The question alone must send nothing; the request follows from OnOk().
    EXPECT_TRUE(optimized.empty());
    MessageBoxUI::main->OnOk();
    ASSERT_EQ(optimized.size(), 1u);
    EXPECT_EQ(optimized[0].first, 1);
    // One entry per slot, 0 to 25, empty slots included. That is why the loop below skips an entry
    // whose card is not found.
    EXPECT_EQ(optimized[0].second.size(), 26u);

    // The server's answer puts the proposal on the roster; asking again changes nothing.
    for (const auto& [index, cardID, position] : optimized[0].second) {
        const CardPtr card = CardManager::Inst().FindCard(cardID);
        if (card) roster->ApplyLineup(index, static_cast<PlayerPosition>(position), card);
    }
    if (ToastUI::main) ToastUI::main->SetActive(false);
    // Called directly, which goes past the question. The roster now equals the proposal, so the
    // count stays at 1 and a toast says why.
    hub->ActionAutoLineup();
    EXPECT_EQ(optimized.size(), 1u);
    EXPECT_EQ(ToastText(), Manage::Utility::GetString(1101057));
}

}  // namespace

}  // namespace RosterHubTestLocal
