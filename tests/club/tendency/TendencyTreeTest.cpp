/*
 * Follows tendency points from a tree to their effects on a card: completed nodes are summed by
 * kind, and the sums set statistics or unlock stuff slots. The first tests drive
 * PlayerTendencyBase directly, later ones go through PlayerBase, and the last ones apply server
 * answers, which find the card by its id in CardManager. Because of that lookup, SetUp registers
 * the card there, after the tables and managers it depends on are ready. Clearing a tree also has
 * to undo statistics, slots, worn stuff and the payment balance. A final test walks the sample
 * tables for broken or circular links.
 */
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "club/stuff/StuffManager.h"
#include "club/stuff/StuffUnit.h"
#include "club/tendency/PlayerTendencyAnswer.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/tendency/TendencyUtility.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tests/club/card/CardTableFixture.h"
#include "tests/club/tendency/TendencyReadout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TendencyTreeTestLocal {

namespace {

// tree, node, kind, effect, maxCount, up to three (prev node, direction) links, rating.
std::string Row(int tree, int node, int kind, int effect, int max, std::vector<std::pair<int, int>> links = {},
                int rating = 1) {
    // The fixed numbers between the parameters fill columns these tests do not vary.
    std::string text = std::to_string(tree) + "," + std::to_string(node) + ",0,1,0,0,1,0," + std::to_string(kind) +
                       ",1," + std::to_string(effect) + "," + std::to_string(max) + ",icon";
    // A row needs exactly three links. Missing ones are filled with {0, 6}, and a fourth would be
    // cut off.
    links.resize(3, {0, 6});
    for (const auto& [prev, dir] : links) text += "," + std::to_string(prev) + "," + std::to_string(dir);
    return text + "," + std::to_string(rating) + ",1,0\n";
}

// Tree 11 (card 1001's): 1 and 2 roots; 3 needs 1; 4 needs 3 and 2; 5 needs 4 and 3, so 3 and 1
// are reached by two routes. Kinds: 2 (B_Running) twice, 51, 85, and 4 with no effect value.
// Tree 12 holds a cycle 1 -> 2 -> 3 -> 1 from bad downloaded data.
std::string Trees() {
    return Row(11, 1, 2, 3, 2, {}, 10) + Row(11, 2, 2, 4, 1, {}, 20) + Row(11, 3, 51, 1, 3, {{1, 0}}, 30) +
           Row(11, 4, 85, 2, 1, {{3, 0}, {2, 1}}, 40) + Row(11, 5, 1, 6, 5, {{4, 0}, {3, 2}}, 50) +
           Row(11, 6, 4, 0, 1) + Row(12, 1, 1, 1, 1, {{2, 0}}) + Row(12, 2, 1, 1, 1, {{3, 0}}) +
           Row(12, 3, 1, 1, 1, {{1, 0}});
}

using TendencyTest::Kinds;
using TendencyTest::Nodes;

std::vector<int> Stats(const StatUnit* unit) { return {unit->stats.begin(), unit->stats.end()}; }

// One flag per stuff slot in slot order, where true means locked.
std::vector<bool> Locks(const PlayerBase& card) {
    std::vector<bool> out;
    for (const auto& slot : card.stuffment()->lstStuffSlots) out.push_back(slot.isLock);
    return out;
}

}  // namespace

class TendencyTree : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables({{"TendencyList", Trees()}, {"Item", "60001,4,14,24,0,1,3,500,Item_60001,bg,0,0,0,0,0\n"}});
        // The item rows must be read before ItemManager starts, since the clear test later looks
        // up item 60001.
        ASSERT_TRUE(ItemTBL::Inst().Initialize());
        ItemManager::Initialize();
        StuffManager::Destroy();
        CardManager::Inst().Initialize(100);
        card = std::make_shared<PlayerBase>(1001);
        // Answers and the id form of ResetTendency search the cards held here; a card that is not
        // added would be treated as unknown.
        CardManager::Inst().lstCards.AddCard(card);
        UserInfo::Initialize();
    }
    void TearDown() override {
        UserInfo::Destroy();
        CardManager::Inst().Destroy();
        StuffManager::Destroy();
        ItemManager::Destroy();
        ItemTBL::Inst().Destroy();
        CardTableFixture::TearDown();
    }

    std::shared_ptr<PlayerBase> card;
};

TEST_F(TendencyTree, NodeReachedByTwoRoutesIsCompletedOnce) {
    PlayerTendencyBase tree(11);
    tree.SetTendencyPoint(20);
    tree.SetNodeBase(5, 2);
    // The walk goes deep first: 5, 4, 3, 1, then 2 as the second link of 4. Only node 5 keeps the
    // points asked for; the others go to their maximum, giving 2 + 1 + 3 + 2 + 1 = 9. Reaching 3
    // and 1 again through the second link of 5 adds nothing.
    EXPECT_EQ(Nodes(tree), (std::vector<std::pair<int, int>>{{5, 2}, {4, 1}, {3, 3}, {1, 2}, {2, 1}}));
    EXPECT_EQ(tree.usedPoint(), 9);
    EXPECT_EQ(tree.remainPoint(), 11);
    // 5 is still in development: not in the map, but its rating counts.
    EXPECT_EQ(Kinds(tree), (std::vector<std::pair<int, int>>{{85, 2}, {51, 1}, {2, 7}}));
    // 50 + 40 + 30 + 10 + 20, with node 5 at its full 50 although it has 2 of 5 points.
    EXPECT_EQ(tree.GetRating(), 150);
}

TEST_F(TendencyTree, CyclicTreeEnds) {
    PlayerTendencyBase tree(12);
    // Node 1 takes its own point first, then the walk completes 2 and 3 and ends when 3 points
    // back to 1.
    tree.SetNodeBase(1, 1);
    EXPECT_EQ(Nodes(tree), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}}));
    tree.SetNodeBase(1, 0);  // the walk back to 1 does not complete it again
    EXPECT_EQ(Nodes(tree), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 1}}));
}

TEST_F(TendencyTree, PointsAreClampedAboveOnly) {
    PlayerTendencyBase tree(11);
    tree.SetNodeBase(1, 9);
    EXPECT_EQ(tree.GetNodeBase(1)->currPoint(), 2);
    // A negative count is stored as given, and the node is then neither in development nor
    // complete.
    tree.SetNodeBase(1, -1);  // no lower bound
    EXPECT_EQ(tree.GetNodeBase(1)->currPoint(), -1);
    EXPECT_FALSE(tree.GetNodeBase(1)->isDevelop());
    EXPECT_FALSE(tree.GetNodeBase(1)->isComplete());
}

TEST_F(TendencyTree, KindTotalsAreSetOnTheCardNotAdded) {
    card->SetTendencyNodeBase(1, 2);
    card->SetTendencyNodeBase(2, 1);
    EXPECT_EQ(Stats(card->tendencyStatus()), (std::vector<int>{0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
    // Setting a node applies the kind totals again. Adding instead of setting would turn the 7
    // into 14.
    card->SetTendencyNodeBase(2, 1);  // applied again: still 7
    EXPECT_EQ(Stats(card->tendencyStatus()), (std::vector<int>{0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
    // Kind 51 comes after kind 2 in the map (node 3 is listed later), so it decides B_Running.
    card->SetTendencyNodeBase(3, 3);
    // The effect value 1 of node 3 is written to all ten statistics, so it replaces the 7 as well.
    EXPECT_EQ(Stats(card->tendencyStatus()), std::vector<int>(10, 1));
    EXPECT_EQ(Locks(*card), std::vector<bool>(5, true));
    card->SetTendencyNodeBase(4, 1);
    EXPECT_EQ(Locks(*card), (std::vector<bool>{true, true, false, true, true}));
}

TEST_F(TendencyTree, ZeroEffectValueIsRefusedWithItsLog) {
    Engine::LogCapture capture;
    // Node 6 completes, but its effect value of 0 is refused: one error is logged and the
    // statistics stay at 0.
    card->SetTendencyNodeBase(6, 1);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[AddStat]"));
    EXPECT_EQ(Stats(card->tendencyStatus()), std::vector<int>(10, 0));
}

TEST_F(TendencyTree, ResetClearsTreeStatisticsAndSlots) {
    card->SetExp(400);
    // Read after the experience is set and before points are spent, so the later comparison proves
    // that every point came back.
    const int total = card->tendencyBase()->totalPoint;
    // Completing node 4 unlocks the slot at index 2. It has to come before the equip, which needs
    // an open slot.
    card->SetTendencyNodeBase(4, 1);
    auto unit = std::make_shared<StuffUnit>(7, 3101, std::nullopt);
    ASSERT_TRUE(card->OnEquipStuff(unit));
    Manage::TendencyUtility::ResetTendency(card.get());
    EXPECT_TRUE(card->tendencyBase()->lstNodes.empty());
    EXPECT_EQ(card->tendencyBase()->dicKindNodes.size(), 0u);
    EXPECT_EQ(card->tendencyBase()->remainPoint(), total);
    EXPECT_EQ(card->tendencyBase()->GetRating(), 0);
    EXPECT_EQ(Stats(card->tendencyStatus()), std::vector<int>(10, 0));
    EXPECT_EQ(Locks(*card), std::vector<bool>(5, true));
    EXPECT_FALSE(card->stuffment()->IsEquip());
    // Null selects the pointer overload and the number below the card id overload; both must
    // return without effect.
    Manage::TendencyUtility::ResetTendency(nullptr);
    Manage::TendencyUtility::ResetTendency(4242);  // unknown card: nothing
}

TEST(TendencyUtility, IsTendecyStatTypeTable) {
    // The cases sit on the edges of three ranges that count as statistics: 1 to 5, 11 to 15 and 51
    // to 56. Their direct neighbours must be refused.
    const std::vector<std::pair<int, bool>> cases{{1, true},   {5, true},   {11, true}, {15, true}, {51, true},
                                                  {56, true},  {0, false},  {6, false}, {10, false}, {16, false},
                                                  {50, false}, {57, false}, {81, false}};
    for (const auto& [kind, expected] : cases) EXPECT_EQ(Manage::TendencyUtility::IsTendecyStatType(kind), expected) << kind;
    EXPECT_FALSE(Manage::TendencyUtility::IsTendecyStatType(static_cast<const IPlayerTendencyNode*>(nullptr)));
    PlayerTendencyNodeBase rowless(nullptr);
    EXPECT_FALSE(Manage::TendencyUtility::IsTendecyStatType(&rowless));
}

TEST_F(TendencyTree, NodesCompareByKind) {
    PlayerTendencyBase tree(11);
    tree.SetNodeBase(3, 3);  // kind 51, completes 1 (kind 2)
    const auto& three = *tree.GetNodeBase(3);
    const auto& one = *tree.GetNodeBase(1);
    // Compares the kinds 51 and 2, not the node numbers, and gives 1, -1 or 0.
    EXPECT_EQ(Manage::TendencyUtility::CompareByTendencyKind(three, one), 1);
    EXPECT_EQ(Manage::TendencyUtility::CompareByTendencyKind(one, three), -1);
    EXPECT_EQ(Manage::TendencyUtility::CompareByTendencyKind(one, one), 0);
    EXPECT_TRUE(Manage::TendencyUtility::IsTendecyStatType(&three));
}

TEST_F(TendencyTree, AnswersApplyThroughTheCard) {
    using namespace PlayerTendencyAnswer;
    // A new node starts with one point although the last value is 0.
    ApplyNew({1001, 1, 0});
    EXPECT_EQ(Nodes(*card->tendencyBase()), (std::vector<std::pair<int, int>>{{1, 1}}));
    // The count in this answer replaces the points; adding would have taken node 1 from 1 to 2.
    ApplyLevelUp({1001, 1, 1, 0});
    EXPECT_EQ(Nodes(*card->tendencyBase()), (std::vector<std::pair<int, int>>{{1, 1}}));
    // Node 4 gets its point and the path is completed. Node 1 rises to 2 but keeps its place at
    // the front, while 3 and 2 are appended behind 4.
    ApplyLineNew({1001, 4, 1, 0});
    EXPECT_EQ(Nodes(*card->tendencyBase()), (std::vector<std::pair<int, int>>{{1, 2}, {4, 1}, {3, 3}, {2, 1}}));
    EXPECT_EQ(Locks(*card), (std::vector<bool>{true, true, false, true, true}));
    ApplyNew({999, 2, 0});  // unknown card: ignored
    // Entries are applied one by one: those with an unknown card or node are skipped, and node 6
    // is listed even with 0 points.
    ApplyLoad({{1001, 6, 0}, {999, 1, 1}, {1001, 99, 3}});
    EXPECT_EQ(Nodes(*card->tendencyBase()), (std::vector<std::pair<int, int>>{{1, 2}, {4, 1}, {3, 3}, {2, 1}, {6, 0}}));
}

TEST_F(TendencyTree, ClearByMoneyAndByItem) {
    using namespace PlayerTendencyAnswer;
    // An inventory entry marked as worn by the card: every clear takes the mark off.
    const std::shared_ptr<StuffBase> piece = StuffManager::Inst().AddStuff(1, 3101, std::nullopt);
    piece->playerID = 1001;
    card->SetTendencyNodeBase(4, 1);
    {
        Engine::LogCapture capture;
        // The values are card, item used, items left, gold left and cash left. An item id of 0
        // means money paid, so the two balances are overwritten with the amounts in the answer.
        ApplyClear({1001, 0, 0, 1500, 30});
        EXPECT_EQ(capture.Messages(Engine::LogType::Error),
                  (std::vector<std::string>{"PlayerID : 1001, UseItemID : 0, RemainCount : 0, RemainGold : 1500, RemainCash : 30"}));
    }
    EXPECT_EQ(UserInfo::GetMoney(MoneyType::Gold), 1500);
    EXPECT_EQ(UserInfo::GetMoney(MoneyType::Cash), 30);
    EXPECT_TRUE(card->tendencyBase()->lstNodes.empty());
    EXPECT_EQ(Locks(*card), std::vector<bool>(5, true));
    EXPECT_EQ(piece->playerID, 0);
    EXPECT_EQ(ItemManager::Inst().count(), 0);

    card->SetTendencyNodeBase(1, 2);
    piece->playerID = 1001;
    // With an item id the count left is stored, here 4, even though no such item was held before.
    // The 9 and 9 are ignored.
    ApplyClear({1001, 60001, 4, 9, 9});
    const std::shared_ptr<ItemBase> item = ItemManager::Inst().GetItemBase(60001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemCount, 4);
    EXPECT_EQ(UserInfo::GetMoney(MoneyType::Gold), 1500);  // money untouched when an item paid
    EXPECT_EQ(Stats(card->tendencyStatus()), std::vector<int>(10, 0));
    EXPECT_EQ(piece->playerID, 0);
    ApplyClear({4242, 0, 0, 1, 1});  // unknown card: only the log line
    EXPECT_EQ(UserInfo::GetMoney(MoneyType::Gold), 1500);
}

// The sample trees: every link names a node of its tree and no node is its own prerequisite.
TEST_F(TendencyTree, SampleTreesAreAcyclic) {
    CardManager::Inst().Destroy();
    card.reset();  // its rows go with the reload
    LoadSampleTables();
    ASSERT_GE(TendencyListTBL::Inst().dicData().size(), 2u);
    for (const auto& [id, list] : TendencyListTBL::Inst().dicData()) {
        for (const PlayerTendencyNodeData& row : list.lstData) {
            SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(row.nodeNo));
            // Walk every route from the node; a route back to it is a cycle.
            std::vector<int> stack{row.nodeNo};
            int steps = 0;
            // No visited list is kept, so a cycle that does not pass through the start node would
            // run forever. The step limit ends it, and steps then equals 10000 and fails the check
            // after the loop.
            while (!stack.empty() && ++steps < 10000) {
                const PlayerTendencyNodeData* node = list.GetData(stack.back());
                stack.pop_back();
                // Null means that a link names a node missing from this tree.
                ASSERT_NE(node, nullptr);
                // Holds only real links: a 0 from an unused pair would be looked up as a node and
                // fail the check above.
                for (const auto& link : node->prevNodes.lstPrevNode) {
                    ASSERT_NE(link.prevNodeNo, row.nodeNo);
                    stack.push_back(link.prevNodeNo);
                }
            }
            EXPECT_LT(steps, 10000);
        }
    }
}

}  // namespace TendencyTreeTestLocal
