/*
 * Plays the purchase and development of team buffs through the screens, with a local server
 * answering each request. A press sends a request, its answer updates the managers, and the checks
 * then compare the managers, the open boxes and the player's money. Some answers make a box queue
 * a second request, which the case has to answer separately before the final state is reached. The
 * last case instead has the server create a sample state and logs in again to load it.
 */
#include "tests/devserver/LobbyFlowFixture.h"
#include "tests/ui/teambuff/TeamBuffUIFixture.h"

#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/bindings/TeamBuffPackets.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/teambuff/TeamBuffBoxUI.h"
#include "ui/teambuff/TeamBuffCardKindUI.h"
#include "ui/teambuff/TeamBuffDeckSelectUI.h"
#include "ui/teambuff/TeamBuffDevelopBoxUI.h"
#include "ui/teambuff/TeamBuffGroupUI.h"
#include "ui/teambuff/TeamBuffItemUI.h"
#include "ui/teambuff/TeamBuffProgressBoxUI.h"
#include "ui/teambuff/TeamBuffSelectGroupUI.h"
#include "ui/teambuff/TeamBuffTreeUI.h"
#include "ui/teambuff/TeamDeckSelectBoxUI.h"
#include "ui/teambuff/TeamDeckSelectItemUI.h"

#include <memory>
#include <string>
#include <vector>

namespace TeamBuffFlowTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using TeamBuff::BuffState;

constexpr int BuffClub = 1;
constexpr int Pitcher1 = 111101;

// The deck selection and the team-buff box bound as the app binds them, against the local
// server over loopback: each press goes out as the real request and the answer comes back
// through the answer dispatch, which reaches the boxes' registrations.
class TeamBuffFlowTest : public DevServerTest::LobbyFlowFixture<UITest::TeamBuffUIFixture> {
protected:
    // The dispatch's message lies over the boxes for its time.
    static constexpr double MessageTime = 2.5;

    TeamBuffFlowTest() : LobbyFlowFixture("id-teambuff", "teambuff-flow", Club::Created) {}
    // There is no WHERE clause, so every club in this test's database gets the same gold and cash,
    // enough for the purchases made below.
    void SeedClub(DevServer::Store& db) override { db.Prepare("UPDATE clubs SET gold = 100000, cash = 1000").Run(); }
};

TEST_F(TeamBuffFlowTest, BuyADeckDevelopALevelAtOnceAndSeeItComplete) {
    TeamDeckSelectBoxUI* decks = TeamBuffPackets::OpenDeckSelect();
    ASSERT_NE(decks, nullptr);
    TeamDeckSelectItemUI* row = decks->lstItem.at(0).get();
    // Checks that the first row is the expected club and is open for purchase before its button is
    // pressed, so a changed order of rows fails here and not in some later step.
    ASSERT_EQ(row->teamGroupTID(), BuffClub);
    ASSERT_EQ(row->deckInfo->state, TeamBuff::DeckState::Open);
    PressAndAnswer(row->transform()->Find("CostGroup/button_Cost")->gameObject(), MessageTime);
    EXPECT_TRUE(TeamBuffManager::Inst().GetActiveTeamDeck(BuffClub));
    EXPECT_TRUE(Shown(row->achieveGroup.get()));
    EXPECT_EQ(Read(row->label_AchievePer.get()), "0%");

    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(row, "TeamBG"));
    auto* box = MainUI::GetUI<TeamBuffBoxUI>(UI::TeamBuffBoxUI);
    // The null check comes first, so a box that was never created fails the assertion and does not
    // crash the test.
    ASSERT_TRUE(box && box->isActive());
    ASSERT_EQ(box->teamID, BuffClub);

    // The pitchers' panel, its first level, and its purchase at once with cash.
    TeamBuffGroupUI* pitchers = box->uiTree->lstCardKind.at(0)->uiGroups.at(0).get();
    ASSERT_EQ(pitchers->groupID(), 1);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(pitchers->gameObject()));
    TeamBuffSelectGroupUI* panel = box->uiTree->uiSelectGroup.get();
    ASSERT_EQ(panel->lstItem.size(), 5u);
    ASSERT_TRUE(Engine::UIAutomation::Press(panel->lstItem[0]->gameObject()));
    auto* develop = MainUI::GetUI<TeamBuffDevelopBoxUI>(UI::TeamBuffDevelopBoxUI);
    ASSERT_TRUE(develop && develop->isActive());
    // The balance is noted before the press and compared with the price from the table afterwards,
    // so the case holds for whatever price the table has.
    const int cash = UserInfo::cash();
    PressAndAnswer(develop->transform()->Find("Frame/ButtonGroup/btn_Complete")->gameObject(), MessageTime);
    EXPECT_FALSE(develop->isActive());
    EXPECT_EQ(UserInfo::cash(), cash - TeamBuffTBL::GetData(Pitcher1)->completeCostValue);

    // The server reported no time left: the box asked for the level at once.
    AnswerQueued(PROTOCOL_TYPE::R_TEAM_BUFF_UPDATE, MessageTime);
    // The level is looked up in the manager and then in the box's own list: the answer has to
    // reach both, or the screen would go on showing the old state.
    EXPECT_EQ(TeamBuffManager::Inst().GetTeamBuffBase(Pitcher1)->state(), BuffState::Complete);
    EXPECT_EQ(box->infoList->GetInfo(Pitcher1)->state(), BuffState::Complete);
    // Completing the first level makes the following one available: 111102 is now Possible without
    // any request of its own.
    EXPECT_EQ(box->infoList->GetInfo(111102)->state(), BuffState::Possible);
    EXPECT_EQ(box->uiTree->lstCardKind.at(0)->uiGroups.at(0)->state, TeamBuff::GroupState::Active);
}

TEST_F(TeamBuffFlowTest, DevelopFinishAtOnceFromTheProgressBoxAndTakeIt) {
    TeamDeckSelectBoxUI* decks = TeamBuffPackets::OpenDeckSelect();
    ASSERT_NE(decks, nullptr);
    PressAndAnswer(decks->lstItem.at(0)->transform()->Find("CostGroup/button_Cost")->gameObject(), MessageTime);
    TeamBuffBoxUI* box = TeamBuffPackets::OpenTeamBuff(BuffClub);
    ASSERT_NE(box, nullptr);
    const int gold = UserInfo::gameMoney();
    TeamBuff::TeamBuffInfo* level = box->infoList->GetInfo(Pitcher1);
    // The develop box is opened by a direct call with the list and the level, which skips the
    // presses through the tree.
    box->OnOpenDevelopBoxUI(box->infoList->GetSearchList(TeamBuff::MakeTermsInfo(BuffClub, 1, 1, 1)), level);
    auto* develop = MainUI::GetUI<TeamBuffDevelopBoxUI>(UI::TeamBuffDevelopBoxUI);
    PressAndAnswer(develop->transform()->Find("Frame/ButtonGroup/btn_Develop")->gameObject(), MessageTime);
    EXPECT_EQ(UserInfo::gameMoney(), gold - TeamBuffTBL::GetData(Pitcher1)->upgradeCostValue);
    // Unlike a purchase finished at once, a started development still has time to run, so the
    // answer must not queue a request to take the level.
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
    // The level is fetched again after the answer instead of relying on the pointer obtained
    // before it, so the checks read what the list holds now.
    level = box->infoList->GetInfo(Pitcher1);
    ASSERT_EQ(level->state(), BuffState::Progress);
    EXPECT_FALSE(level->isExpire());

    box->OnOpenProgressBoxUI(level);
    auto* progress = MainUI::GetUI<TeamBuffProgressBoxUI>(UI::TeamBuffProgressBoxUI);
    ASSERT_TRUE(progress && progress->isActive());
    PressAndAnswer(progress->transform()->Find("Frame/btn_Complete")->gameObject(), MessageTime);
    EXPECT_FALSE(progress->isActive());
    // Finishing early takes two exchanges: the first ends the waiting time and closes the progress
    // box, the second takes the level and makes it Complete.
    AnswerQueued(PROTOCOL_TYPE::R_TEAM_BUFF_UPDATE, MessageTime);
    EXPECT_EQ(box->infoList->GetInfo(Pitcher1)->state(), BuffState::Complete);
}

}  // namespace

namespace {

// The developer command that gives an account the sample team-buff state, read back through
// the next login's bulk loads and shown by the deck selection and the team-buff box.
class TeamBuffSampleTest : public TeamBuffFlowTest {};

TEST_F(TeamBuffSampleTest, TheSampleStateLoadsWithTwoClubsAFinishedAndARunningDevelopment) {
    // The developer right is granted on the server before the command is sent from the session
    // that is already logged in.
    server_->SetDeveloper("id-teambuff", true);
    std::string reply;
    Net::PacketRead answer = GameSession::Reader(session_->ExchangeLast([] { return GProtocol::OnSend_R_CHEAT("/teambuff"); }));
    ASSERT_TRUE(GProtocol::OnRecv_A_CHEAT(answer, reply).isOK());
    EXPECT_EQ(reply, "teambuff sample");

    // The command changes the state on the server. The managers receive it through the loads of a
    // new login, so this has to come before they are read.
    LogIn();
    TeamBuffManager& manager = TeamBuffManager::Inst();
    // The parentheses keep the comma between the two numbers from being taken as a separator of
    // the macro's arguments.
    EXPECT_EQ(manager.lstActiveDeckID, (std::vector<int>{1, 2}));
    ASSERT_NE(manager.GetTeamBuffBase(111103), nullptr);
    // A development whose time is over but which has not been taken is still in Progress, with an
    // expired timer. State and timer must therefore be read together to tell it from 121102, whose
    // timer is still running.
    EXPECT_EQ(manager.GetTeamBuffBase(111103)->state(), BuffState::Progress);
    EXPECT_TRUE(manager.GetTeamBuffBase(111103)->timer().isExpire());
    ASSERT_NE(manager.GetTeamBuffBase(121102), nullptr);
    EXPECT_FALSE(manager.GetTeamBuffBase(121102)->timer().isExpire());
    EXPECT_EQ(manager.GetTeamBuffBase(121101)->state(), BuffState::Complete);
    ASSERT_NE(ItemManager::Inst().GetItemBase(301), nullptr);
    EXPECT_EQ(ItemManager::Inst().GetItemBase(301)->itemCount, 5);

    // The strip marks club 1 finished and club 2 developing.
    TeamBuffBoxUI* box = TeamBuffPackets::OpenTeamBuff(BuffClub);
    ASSERT_NE(box, nullptr);
    TeamBuffDeckSelectUI* strip = box->uiDeckSelect.get();
    // The strip also lists the club without a bought deck: the active decks are 1 and 2, and the
    // third entry appears as locked.
    ASSERT_EQ(strip->lstItem.size(), 3u);
    EXPECT_TRUE(Shown(strip->GetItem(1)->finishGroup.get()));
    EXPECT_TRUE(Shown(strip->GetItem(2)->progressGroup.get()));
    EXPECT_TRUE(Shown(strip->GetItem(3)->lockGroup.get()));
}

}  // namespace

}  // namespace TeamBuffFlowTestLocal
