/*
 * Feeds a small hand-written upgrade tree to the TeamUpgradeManager singleton and checks what
 * server reports do to it: node states, totals per effect type, ratings and the reduced time and
 * price. Reports enter through SetNodeData, which also completes the predecessors of the reported
 * node. The second fixture goes one step further and lets TeamUpgradeApply carry the totals of
 * completed nodes into rosters, inventories and time reductions. The managers are singletons
 * shared by the tests, so tables are loaded first, the tree is built from them, and effects are
 * measured as differences from a snapshot.
 */
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeApply.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "engine/log/Debug.h"
#include "net/requests/GServer.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tests/club/teambuff/TeamClubFixture.h"

#include <gtest/gtest.h>

namespace TeamUpgradeManagerTestLocal {

using TeamUpgrade::State;

namespace {

// Writes one table row. The text does not follow the parameter order: price comes well before
// time, and prev and rating close the row. A prev of 0 marks a node without predecessor, such as
// 11.
std::string Node(int id, int type, int op, int value, int prev, int rating, int time = 1800, int price = 20) {
    return std::to_string(id) + "," + std::to_string(type) + "," + std::to_string(op) + "," + std::to_string(value) +
           ",1041001,1042001,Upgrade_Icon,1," + std::to_string(price) + ",0,2000," + std::to_string(time) + "," +
           std::to_string(prev) + "," + std::to_string(rating) + "\n";
}

}  // namespace

// 11 -> 12 -> 13: card inventory +5, +10, +20 (ratings 1, 2, 4); one node of each other effect
// type; 31 of a type outside the tree's types; 41 and 42 naming each other as predecessor;
// 51 for the reductions.
class TeamUpgradeTest : public TeamClubFixture {
protected:
    void SetUp() override {
        TeamClubFixture::SetUp();
        // Node 51 overrides the default time and price with 3601 and 10, so that a cut of 25
        // percent lands between whole numbers for both and shows the rounding.
        LoadTeamTables({{"TeamUpgrade", Node(11, 10, 220001, 5, 0, 1) + Node(12, 10, 220001, 10, 11, 2) + Node(13, 10, 220001, 20, 12, 4) +
                                             Node(21, 7, 220001, 1, 0, 0) + Node(22, 8, 220001, 2, 0, 0) + Node(23, 15, 220001, 1, 0, 0) +
                                             Node(24, 14, 220003, 25, 0, 0) + Node(25, 16, 220003, 10, 0, 0) +
                                             Node(26, 17, 220001, 5, 0, 0) + Node(27, 9, 220001, 1, 0, 0) +
                                             Node(31, 25, 220001, 3, 0, 0) + Node(41, 1, 220002, 1, 42, 0) + Node(42, 1, 220002, 1, 41, 0) +
                                             Node(51, 2, 220002, 1, 0, 0, 3601, 10)}});
        // The nodes come from the rows loaded above, so this has to follow LoadTeamTables.
        Mgr().Initialize();
    }

    static TeamUpgradeManager& Mgr() { return TeamUpgradeManager::Inst(); }
    // Dereferences the lookup without a check, so pass only ids from SetUp; FindtData gives null
    // for others.
    static State StateOf(int id) { return Mgr().FindtData(id)->state; }
};

// Uses no fixture and loads no rows. Destroy drops whatever tree an earlier test left in the
// singleton.
TEST(TeamUpgradeEmpty, EmptyTreeAllowsDevelopmentAndRatesZero) {
    TeamUpgradeManager::Inst().Destroy();
    TeamUpgradeManager::Inst().Initialize();
    EXPECT_TRUE(TeamUpgradeManager::Inst().GetDicData().empty());
    EXPECT_TRUE(TeamUpgradeManager::Inst().IsPossibleDevelop());
    EXPECT_EQ(TeamUpgradeManager::Inst().GetRating(), 0);
}

TEST_F(TeamUpgradeTest, ServerReportsSetTheNodeState) {
    struct Case {
        int state;
        int seconds;
        State expected;
    };
    // A state above 0 means Complete whatever the seconds say. At 0 or below the seconds decide:
    // 60 left is Developing, 0 or -5 is DevelopComplete, so {-1, 60} reads the same as {0, 60}.
    const Case cases[] = {{0, 60, State::Developing}, {0, 0, State::DevelopComplete}, {0, -5, State::DevelopComplete},
                          {-1, 60, State::Developing}, {1, 60, State::Complete}, {3, 0, State::Complete}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state * 1000 + c.seconds);
        // Each case gets a new tree, so its result cannot lean on the state the previous case left
        // behind.
        Mgr().Destroy();
        Mgr().Initialize();
        Mgr().SetNodeData(21, c.state, c.seconds);
        EXPECT_EQ(StateOf(21), c.expected);
    }
    // The last case left node 21 Complete; a later report may take it back to Developing. Passing
    // time alone then expires the timer but does not change the state.
    Mgr().SetNodeData(21, 0, 60);
    AdvanceSeconds(61);
    EXPECT_EQ(StateOf(21), State::Developing);  // the tree screen writes the ended state
    EXPECT_TRUE(Mgr().FindtData(21)->time.isExpire());
}

TEST_F(TeamUpgradeTest, CompletingANodeCompletesItsChainAndCountsEachValueOnce) {
    Mgr().SetNodeData(11, 1, 0);
    EXPECT_EQ(Mgr().GetTypeTotalValue(TeamUpgradeType::PlayerInvenSlotCount), 5);
    // Node 12 is never reported; it is completed as the predecessor of 13. The total is 5 + 10 +
    // 20 = 35: counting 11 again would give 40, and counting the repeated 13 again would give 55.
    // Ratings add up the same way, 1 + 2 + 4 = 7.
    Mgr().SetNodeData(13, 1, 0);
    Mgr().SetNodeData(13, 1, 0);  // a repeated report
    EXPECT_EQ((std::vector<State>{StateOf(11), StateOf(12), StateOf(13)}), (std::vector<State>(3, State::Complete)));
    EXPECT_EQ(Mgr().GetTypeTotalValue(TeamUpgradeType::PlayerInvenSlotCount), 35);
    EXPECT_EQ(Mgr().GetRating(), 7);

    std::vector<int> ids;
    for (const TeamUpgradeRuneBase* node : Mgr().GetList(TeamUpgradeType::PlayerInvenSlotCount)) ids.push_back(node->tID);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(Mgr().GetOperatorTypeToRuneBase(TeamUpgradeType::PlayerInvenSlotCount)->tID, 11);
    EXPECT_EQ(Mgr().GetOperatorTypeToRuneBase(TeamUpgradeType::SeasonPlayerTime), nullptr);
}

TEST_F(TeamUpgradeTest, DevelopingNodeBelowAReportIsCompletedToo) {
    // A predecessor must be finished before 12 can be in development, so 11 becomes Complete and
    // adds its 5, while the 10 of node 12 waits.
    Mgr().SetNodeData(12, 0, 300);
    EXPECT_EQ((std::vector<State>{StateOf(11), StateOf(12)}), (std::vector<State>{State::Complete, State::Developing}));
    EXPECT_EQ(Mgr().GetTypeTotalValue(TeamUpgradeType::PlayerInvenSlotCount), 5);
    // PrevNode completes the node it is given as well as those before it, and returns 0 at the end
    // of the chain. The total moves from 5 to 15, so 11 is not counted a second time.
    EXPECT_EQ(Mgr().PrevNode(12), 0);
    EXPECT_EQ(Mgr().GetTypeTotalValue(TeamUpgradeType::PlayerInvenSlotCount), 15);
}

// The state is still stored for such a node; only the counting is refused. Asking for the total of
// type 25 gives 0 instead of reading past the array of typeCount entries.
TEST_F(TeamUpgradeTest, TypesOutsideTheTreeAreLoggedAndNeverCounted) {
    Engine::LogCapture logs;
    Mgr().SetNodeData(31, 1, 0);
    EXPECT_EQ(StateOf(31), State::Complete);
    EXPECT_EQ(logs.Messages(Engine::LogType::Error), (std::vector<std::string>{"[TeamUpgrade] node(31) type(25) is out of range"}));
    EXPECT_EQ(Mgr().GetTotalUpgrade(), (std::array<int, TeamUpgradeManager::typeCount>{}));
    EXPECT_EQ(Mgr().GetTypeTotalValue(static_cast<TeamUpgradeType>(25)), 0);
}

TEST_F(TeamUpgradeTest, CyclicPredecessorsEnd) {
    // Each node is worth 1, so a total of 2 shows that the walk 41, 42, 41 stopped at the node
    // already completed.
    Mgr().SetNodeData(41, 1, 0);
    EXPECT_EQ((std::vector<State>{StateOf(41), StateOf(42)}), (std::vector<State>(2, State::Complete)));
    EXPECT_EQ(Mgr().GetTypeTotalValue(TeamUpgradeType::SeasonAutoPlayCount), 2);
}

TEST_F(TeamUpgradeTest, OnlyADevelopingNodeBlocksAnotherStart) {
    EXPECT_TRUE(Mgr().IsPossibleDevelop());
    // Zero seconds left gives DevelopComplete, which does not occupy the development place even
    // though the node is not yet Complete.
    Mgr().SetNodeData(22, 0, 0);
    EXPECT_TRUE(Mgr().IsPossibleDevelop());
    Mgr().SetNodeData(23, 0, 100);
    EXPECT_FALSE(Mgr().IsPossibleDevelop());
    Mgr().SetNodeData(23, 1, 0);
    EXPECT_TRUE(Mgr().IsPossibleDevelop());
}

TEST_F(TeamUpgradeTest, UnknownIdsAreIgnoredAndGetRuneBaseLogs) {
    Engine::LogCapture logs;
    Mgr().SetNodeData(999, 1, 0);
    EXPECT_EQ(Mgr().PrevNode(999), 0);
    EXPECT_EQ(Mgr().FindtData(999), nullptr);
    EXPECT_TRUE(logs.Messages(Engine::LogType::Error).empty());
    EXPECT_EQ(Mgr().GetRuneBase(999), nullptr);
    // The 14 equals the number of rows in SetUp; keep the two in step. The three calls before
    // GetRuneBase handle the same unknown id silently.
    EXPECT_EQ(logs.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[Data] dicData(14) : TeamUpgradeRuneBase ID (999) is not exists!"}));
    Manage::TeamUpgradeApply::ApplyTeamUpgrade(999);  // null node: nothing
}

TEST_F(TeamUpgradeTest, ReducedTimeRoundsDownAndPriceRoundsUp) {
    const TeamUpgradeRuneBase* node = Mgr().FindtData(51);
    struct Case {
        float percent;
        int time;
        int price;
    };
    // With 25 percent off, 3601 * 0.75 = 2700.75 becomes 2700 and 10 * 0.75 = 7.5 becomes 8. A
    // negative percentage counts as no reduction, and one above 100 stops at 0 rather than going
    // negative.
    const Case cases[] = {{0.0f, 3601, 10}, {-10.0f, 3601, 10}, {25.0f, 2700, 8}, {150.0f, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // The node reads this field of the manager at the time of the call, so no report or apply
        // is needed here.
        Mgr().timeReducePer = c.percent;
        EXPECT_EQ((std::vector<int>{node->upgradeRemainTime(), node->completeCostValue()}), (std::vector<int>{c.time, c.price}));
    }
}

TEST_F(TeamUpgradeTest, OperatorTextsByOperator) {
    // 220002 and 220003 share one text; operators without a text give an empty string.
    const std::pair<int, std::string> cases[] = {
        {220001, "1020005"}, {220002, "1020018"}, {220003, "1020018"}, {220004, ""}, {0, ""}};
    for (const auto& [op, text] : cases) {
        SCOPED_TRACE(op);
        EXPECT_EQ(TeamUpgradeManager::ConvertOperatorString(op, 3), text);
    }
}

TEST_F(TeamUpgradeTest, RosterCountTotalWaitsForCompletion) {
    Mgr().SetNodeData(27, 0, 100);
    EXPECT_EQ(Mgr().GetTypeTotalValue(TeamUpgradeType::RosterCount), 0);
    Mgr().SetNodeData(27, 1, 0);
    EXPECT_EQ(Mgr().GetTypeTotalValue(TeamUpgradeType::RosterCount), 1);
}

class TeamUpgradeEffects : public TeamUpgradeTest {
protected:
    // Snapshot of the values the effects can change. Comparing whole snapshots also catches an
    // effect that touches something it should leave alone.
    struct Counts {
        int openBatters, openPitchers, openBuffSlots, cardInven, stuffInven;
        float buffReduce, upgradeReduce;
        bool operator==(const Counts&) const = default;
    };

    void SetUp() override {
        TeamUpgradeTest::SetUp();
        for (int number : {0, 1}) UserTeamManager::Inst().BuildRoster(number);
        CardManager::Inst().SetPlayerInvenMaxCount(100);
        StuffManager::Inst().SetStuffInvenMaxCount(40);
        // Nodes 12 and 13 stay unfinished, so the card inventory gains only the 5 of node 11. Node
        // 22 brings the two pitcher slots, 24 the 25 percent and 25 the 10 percent expected below.
        for (int id : {11, 21, 22, 23, 24, 25, 26}) Mgr().SetNodeData(id, 1, 0);
    }

    // Both bounds are inclusive, and each index in the range must have a lineup entry because the
    // result is dereferenced.
    static int OpenSlots(const Roster& roster, int first, int last) {
        int open = 0;
        for (int i = first; i <= last; ++i) open += roster.GetLineupInfoByIndex(i)->isOpen ? 1 : 0;
        return open;
    }
    // Lineup indices 0 to 13 are counted as batters and 14 to 25 as pitchers. The values must
    // stand in the field order of Counts; the last four do not depend on rosterNo.
    static Counts Now(int rosterNo) {
        const auto roster = UserTeamManager::Inst().FindRoster(rosterNo);
        return {OpenSlots(*roster, 0, 13), OpenSlots(*roster, 14, 25), roster->teamBuffs.GetOpenCount(),
                CardManager::Inst().maxPlayerInvenCount, StuffManager::Inst().maxStuffInvenCount,
                TeamBuffManager::Inst().timeReducePer, Mgr().timeReducePer};
    }
};

TEST_F(TeamUpgradeEffects, RosterEffectsWaitForTheLoginOthersApplyAtOnce) {
    // The login expects four bulk loads; the upgrade nodes come with the third.
    Net::GServer::OnDefault(4);
    Net::GServer::OnAddLoadDataCount(1);
    Net::GServer::OnAddLoadDataCount(1);
    Net::GServer::OnAddLoadDataCount(1);
    const Counts before = Now(0);
    Manage::TeamUpgradeApply::ApplyTeamUpgradeAll();
    // The three roster fields are left as they were: with three of four loads done the login is
    // not confirmed, so a changed slot count fails the comparison.
    Counts expected = before;
    expected.cardInven += 5;
    expected.stuffInven += 5;
    expected.buffReduce += 25.0f;
    expected.upgradeReduce += 10.0f;
    EXPECT_EQ(Now(0), expected);

    // The fourth load confirms the login: an upgrade taken from then on opens roster slots.
    Net::GServer::OnAddLoadDataCount(1);
    ASSERT_TRUE(Net::GServer::isLogin());
    // Taken from roster 1 but used for both rosters below, which relies on the two being built
    // alike.
    const Counts loggedBefore = Now(1);
    Manage::TeamUpgradeApply::ApplyTeamUpgradeAll();
    for (int number : {0, 1}) {
        SCOPED_TRACE(number);
        const Counts now = Now(number);
        EXPECT_EQ((std::vector<int>{now.openBatters, now.openPitchers, now.openBuffSlots}),
                  (std::vector<int>{loggedBefore.openBatters + 1, loggedBefore.openPitchers + 2, loggedBefore.openBuffSlots + 1}));
    }

    // The next login starts logged out again.
    Net::GServer::OnDefault(4);
    const Counts relogged = Now(0);
    // This overload takes an effect type, while an int argument is taken as a node id.
    Manage::TeamUpgradeApply::ApplyTeamUpgrade(TeamUpgradeType::SubBatterSlotCount);
    EXPECT_EQ(Now(0).openBatters, relogged.openBatters);
}

TEST_F(TeamUpgradeEffects, InventoryNodeMustBeComplete) {
    const int before = CardManager::Inst().maxPlayerInvenCount;
    // Node 11 was already complete, so this report changes only node 12, whose 10 must not reach
    // the inventory while it is in development.
    Mgr().SetNodeData(12, 0, 100);
    Manage::TeamUpgradeApply::ApplyTeamUpgrade(12);
    EXPECT_EQ(CardManager::Inst().maxPlayerInvenCount, before);
    Manage::TeamUpgradeApply::ApplyTeamUpgrade(11);
    EXPECT_EQ(CardManager::Inst().maxPlayerInvenCount, before + 5);
    Manage::TeamUpgradeApply::ApplyTeamUpgrade(TeamUpgradeType::RosterCount);  // no client effect, no completed node
    EXPECT_EQ(Now(0).cardInven, before + 5);
}

}  // namespace TeamUpgradeManagerTestLocal
