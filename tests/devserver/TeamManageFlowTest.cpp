/*
 * Walks through the team-management hub and the boxes it opens, with a local server answering:
 * renaming the club, buying a uniform, finishing an upgrade and opening a third roster. A case
 * opens the hub, presses an entry to get its box, then presses a button whose request is answered
 * by the server. Results are checked in the client's managers and on screen, and for the name and
 * the rosters also in the server's database. The cases depend on the state of the sample account,
 * which the first one checks.
 */
#include "tests/devserver/LobbyFlowFixture.h"
#include "tests/ui/team/TeamManageUIFixture.h"

#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/UniformInfo.h"
#include "club/uniform/UniformSetInfo.h"
#include "core/bindings/RosterPackets.h"
#include "core/bindings/TeamManagePackets.h"
#include "devserver/LocalServer.h"
#include "devserver/SampleClubExtras.h"
#include "devserver/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/roster/RosterChangeBoxUI.h"
#include "ui/team/TeamManagementBoxUI.h"
#include "ui/team/TeamNameChangeBoxUI.h"
#include "ui/team/TeamUniformBoxUI.h"
#include "ui/team/TeamUniformBuyBoxUI.h"
#include "ui/team/TeamUniformIconItemUI.h"
#include "ui/upgrade/TeamUpgradeBoxUI.h"
#include "ui/upgrade/TeamUpgradeDevelopBoxUI.h"
#include "ui/upgrade/TeamUpgradeGroupUI.h"
#include "ui/upgrade/TeamUpgradeItemUI.h"
#include "ui/upgrade/TeamUpgradeNodeUI.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TeamManageFlowTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;

// The hub bound as the lobby's top bar binds it, against the local server over loopback with
// the sample account: each press goes out as the real request and the server's answer comes
// back through the answer dispatch, which reaches the boxes' registrations.
class TeamManageFlowTest : public DevServerTest::LobbyFlowFixture<UITest::TeamManageUIFixture> {
protected:
    // The dispatch's message lies over the boxes for its time.
    static constexpr double MessageTime = 2.5;

    TeamManageFlowTest() : LobbyFlowFixture("id-teammanage", "teammanage-flow") {}

    // Finds a node by its path below a screen. A null screen or an unknown path records a failure
    // naming the path and gives null, and the test itself goes on.
    static Engine::GameObject* At(const Engine::Component* screen, std::string_view path) {
        Engine::Transform* node = screen ? screen->transform()->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << path;
        return node ? node->gameObject() : nullptr;
    }
    // Opens the hub as the top bar does and presses one of its entries: the box the entry opens,
    // active and a frame on, or null after a failure. The hub is kept for the case to read.
    template <class Box>
    Box* OpenFromHub(std::string_view entry, UI boxId) {
        // The member is set before any check, so after a failure it holds whatever this call
        // returned and not a hub from an earlier one.
        hub = TeamManagePackets::OpenTeamManagement();
        // ASSERT cannot be used in a function that returns a value, so each failure is recorded by
        // hand and null is returned. The caller has to stop on null, as the cases do with
        // ASSERT_NE.
        if (!hub) {
            ADD_FAILURE() << "no team-management hub";
            return nullptr;
        }
        Engine::Application::RunFrame();
        if (!Press(hub, entry)) {
            ADD_FAILURE() << "hub entry " << entry << " not pressed";
            return nullptr;
        }
        // The entry may leave the box missing or present but inactive; both count as not opened. A
        // frame is run only once the box is known to be active.
        auto* box = MainUI::GetUI<Box>(boxId);
        if (!box || !box->isActive()) {
            ADD_FAILURE() << "hub entry " << entry << " opened no box";
            return nullptr;
        }
        Engine::Application::RunFrame();
        return box;
    }
    // A missing row is entered as -1 instead of being skipped. The positions stay aligned, so a
    // gap shows up in the comparison with the expected list.
    static std::vector<int> RowStates(const RosterChangeBoxUI* box) {
        std::vector<int> states;
        for (const auto& row : box->lstRoster) states.push_back(row ? row->state : -1);
        return states;
    }

    TeamManagementBoxUI* hub = nullptr;
};

TEST_F(TeamManageFlowTest, TheSampleAccountHoldsARunningUpgradeAndARunningAndAnExpiredUniform) {
    TeamUpgradeRuneBase* done = TeamUpgradeManager::Inst().GetRuneBase(101);
    TeamUpgradeRuneBase* running = TeamUpgradeManager::Inst().GetRuneBase(102);
    ASSERT_TRUE(done && running);
    EXPECT_EQ(done->state, TeamUpgrade::State::Complete);
    EXPECT_EQ(running->state, TeamUpgrade::State::Developing);
    const auto worn = TeamUniformManager::Inst().GetUniform(13);
    const auto over = TeamUniformManager::Inst().GetUniform(21);
    ASSERT_TRUE(worn && over);
    EXPECT_FALSE(worn->isUnlimited);
    EXPECT_FALSE(worn->expireTimer.isExpire());
    // Six days are 518,400 seconds. A lower bound is used because the time left keeps falling
    // while the test runs, so an exact value could not be relied on.
    EXPECT_GT(worn->expireTimer.totalSeconds(), 6 * 86400.0);
    EXPECT_FALSE(over->isUnlimited);
    EXPECT_TRUE(over->expireTimer.isExpire());
}

TEST_F(TeamManageFlowTest, TheHubChangesTheClubName) {
    const int changes = UserInfo::nameChangeCount();
    auto* box = OpenFromHub<TeamNameChangeBoxUI>("Frame/Card/btn_NameChange", UI::TeamNameChangeBoxUI);
    ASSERT_NE(box, nullptr);
    // The blanks around the name are deliberate: the client and the stored row must both end up
    // with the bare name, while the blank between the two words stays.
    ASSERT_TRUE(Engine::UIAutomation::Type(box->inputField->gameObject(), "  Seoul Owls "));
    PressAndAnswer(At(box, "Frame/btn_Change"), MessageTime);
    EXPECT_EQ(UserInfo::accountName(), "Seoul Owls");
    EXPECT_EQ(UserInfo::nameChangeCount(), changes + 1);
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(Read(hub->label_AccountName.get()), "Seoul Owls");

    // The name is read from the server's own database file, so the check does not rest on what the
    // client believes it has sent.
    DevServer::Store db(DatabasePath());
    DevServer::Statement stored = db.Prepare("SELECT team_name FROM clubs");
    ASSERT_TRUE(stored.Step());
    EXPECT_EQ(stored.Text(0), "Seoul Owls");
}

TEST_F(TeamManageFlowTest, TheHubBuysAUniform) {
    constexpr int Uniform = 22;  // not owned; 7 days for 4,000 gold
    // The client starts from 0 gold while the server holds 5,000. The 1,000 expected at the end is
    // the server's 5,000 less the price of 4,000, so it has to come from the answer; subtracting
    // the price on the client alone would not give it.
    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 0);
    Sql("UPDATE clubs SET gold = 5000");
    auto* box = OpenFromHub<TeamUniformBoxUI>("Frame/Menu/btn_TeamUniform", UI::TeamUniformBoxUI);
    ASSERT_NE(box, nullptr);
    TeamUniformIconItemUI* icon = nullptr;
    // The icon is searched for by its uniform number, so the case does not depend on the order of
    // the list. Entries without an icon or without uniform data are passed over.
    for (const auto& item : box->uiUniformList->lstUniformIcons)
        if (item && item->selUniInfo && item->selUniInfo->tID() == Uniform) icon = item.get();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Engine::UIAutomation::Press(icon->gameObject()));
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(box, "Frame/button_BuyUniform"));
    auto* buy = MainUI::GetUI<TeamUniformBuyBoxUI>(UI::TeamUniformBuyBoxUI);
    ASSERT_TRUE(buy && buy->isActive());
    PressAndAnswer(At(buy, "Frame/button_BuyOK"), MessageTime);

    const auto owned = TeamUniformManager::Inst().GetUniform(Uniform);
    ASSERT_NE(owned, nullptr);
    EXPECT_FALSE(owned->expireTimer.isExpire());
    EXPECT_EQ(UserInfo::gameMoney(), 1000);
    EXPECT_FALSE(buy->isActive());
    // Once the uniform is owned, the same box has to switch from buying to prolonging: the prolong
    // button appears, the buy button stops responding and a remaining time is shown.
    EXPECT_TRUE(Shown(box->button_Prolong.get()));
    EXPECT_FALSE(box->button_BuyUniform->interactable());
    EXPECT_FALSE(Read(box->uiSelectedInfo->label_RemainTime.get()).empty());
}

TEST_F(TeamManageFlowTest, TheHubOpensTheUpgradeTreeAndTheRunningUpgradeIsFinishedWithCash) {
    // Server and client are given the same cash, so the client's balance matches what the server
    // will charge against.
    Sql("UPDATE clubs SET cash = 1000");
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 1000);
    auto* tree = OpenFromHub<TeamUpgradeBoxUI>("Frame/Menu/btn_TeamUpgrade", UI::TeamUpgradeBoxUI);
    ASSERT_NE(tree, nullptr);
    TeamUpgradeNodeUI* running = tree->groupUI->FindItem(102)->nodeUI.get();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(Shown(running->go_Developing.get()));
    ASSERT_TRUE(Engine::UIAutomation::Press(running->gameObject()));
    auto* develop = MainUI::GetUI<TeamUpgradeDevelopBoxUI>(UI::TeamUpgradeDevelopBoxUI);
    ASSERT_TRUE(develop && develop->isActive());

    // Finished with cash: the answer leads straight on to taking the result.
    PressAndAnswer(At(develop, "Frame/DevelopGroup/btn_Immediate"), MessageTime);
    EXPECT_FALSE(develop->isActive());
    AnswerQueued(PROTOCOL_TYPE::R_TEAM_UPGRADE_UPDATE, MessageTime);
    EXPECT_EQ(TeamUpgradeManager::Inst().GetRuneBase(102)->state, TeamUpgrade::State::Complete);
    // Only a drop below 1,000 is required, which shows that cash was taken without tying the case
    // to a particular price.
    EXPECT_LT(UserInfo::cash(), 1000);
}

// The sample's next roster upgrade, taken from the upgrade tree, opens the third roster: the roster
// change box shows it locked before and as a copy row after, and the copy makes the roster.
TEST_F(TeamManageFlowTest, TakingTheNextRosterUpgradeOpensTheThirdRosterToACopy) {
    RosterChangeBoxUI* change = RosterPackets::OpenChangeBox();
    ASSERT_NE(change, nullptr);
    Engine::Application::RunFrame();
    // This fixes the starting point: two rosters in use and the third locked. The later change to
    // a copy row can then be credited to the upgrade.
    EXPECT_EQ(RowStates(change), (std::vector<int>{RosterChangeUI::Active, RosterChangeUI::Active, RosterChangeUI::Locked}));
    change->Close();

    auto* tree = OpenFromHub<TeamUpgradeBoxUI>("Frame/Menu/btn_TeamUpgrade", UI::TeamUpgradeBoxUI);
    ASSERT_NE(tree, nullptr);
    TeamUpgradeItemUI* item = tree->groupUI->FindItem(DevServer::SampleClubExtras::NextRosterRune);
    ASSERT_TRUE(item && item->nodeUI);
    // Its time has run out: a tap takes it.
    const Net::Frame taken = PressAndAnswer(item->nodeUI->gameObject(), MessageTime);
    // The type of the returned frame shows that the tap asked for the finished upgrade itself and
    // not for something else, such as a new development.
    EXPECT_EQ(taken.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_TEAM_UPGRADE_UPDATE));
    EXPECT_TRUE(TeamUpgradeManager::Inst().GetRuneBase(DevServer::SampleClubExtras::NextRosterRune)->isComplete());
    // The query selects the state column, so the number compared is the stored state and not a
    // count of rows.
    EXPECT_EQ(ServerCount("SELECT state FROM team_upgrades WHERE rune_id = " + std::to_string(DevServer::SampleClubExtras::NextRosterRune)), 1);
    // The tree and the hub are closed before the roster box is opened again, so the presses that
    // follow are not made beneath them.
    tree->OnClose();
    TeamManagementBoxUI::Close();

    change = RosterPackets::OpenChangeBox();
    ASSERT_NE(change, nullptr);
    Engine::Application::RunFrame();
    ASSERT_EQ(RowStates(change), (std::vector<int>{RosterChangeUI::Active, RosterChangeUI::Active, RosterChangeUI::Copy}));
    RosterChangeUI* third = change->lstRoster[2].get();
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(At(third, "Copy/Source1")));
    // The client counts rosters from 0 and the database from 1, so the selected roster 1 is
    // roster_no 2 in the queries below.
    EXPECT_EQ(third->selectedRoster, 1);
    const Net::Frame copied = PressAndAnswer(At(third, "Copy/CopyButton"), MessageTime);
    EXPECT_EQ(copied.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_ROSTER_COPY));
    EXPECT_EQ(UserTeamManager::Inst().rosterCount(), 3);
    // The box opened before the copy must show the new roster by itself; it is not reopened
    // between the answer and this check.
    EXPECT_EQ(RowStates(change), (std::vector<int>{RosterChangeUI::Active, RosterChangeUI::Active, RosterChangeUI::Active}));
    // Stored as a copy of roster 2, slot for slot.
    EXPECT_EQ(ServerCount("SELECT COUNT(*) FROM club_rosters"), 3);
    // The join pairs the slots of rosters 3 and 2 by user and index and keeps those with the same
    // card and position. A missing or different slot lowers the count: if roster 2 had 25 slots
    // and one card differed, the result would be 24 against 25.
    EXPECT_EQ(ServerCount("SELECT COUNT(*) FROM lineups a JOIN lineups b ON a.user_key = b.user_key AND a.idx = b.idx "
                          "WHERE a.roster_no = 3 AND b.roster_no = 2 AND a.card_id = b.card_id AND a.position = b.position"),
              ServerCount("SELECT COUNT(*) FROM lineups WHERE roster_no = 2"));
}

}  // namespace

}  // namespace TeamManageFlowTestLocal
