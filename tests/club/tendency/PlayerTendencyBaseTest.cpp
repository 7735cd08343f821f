/*
 * Exercises PlayerTendencyBase on tree 11 of the fixture's default tables: setting points on a
 * node, completing the nodes before it, and keeping the totals per kind, the used points and the
 * rating in line. The kind list and a node without a table row are also tested on their own.
 */
#include "club/tendency/PlayerTendencyBase.h"

#include "tests/club/card/CardTableFixture.h"
#include "tests/club/tendency/TendencyReadout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace PlayerTendencyBaseTestLocal {

using TendencyTest::Kinds;
using TendencyTest::Nodes;

class PlayerTendencyBaseTest : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables();
    }
    // Constructed before SetUp loads the tables, so rows of tree 11 can be looked up only once the
    // nodes are set.
    PlayerTendencyBase tree{11};
};

TEST_F(PlayerTendencyBaseTest, PointsAreCappedAtMaxCount) {
    tree.SetNodeBase(1, 5);
    EXPECT_EQ(Nodes(tree), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_TRUE(tree.GetNodeBase(1)->isComplete());
    EXPECT_EQ(Kinds(tree), (std::vector<std::pair<int, int>>{{1, 5}}));
    // Points are replaced, not added, so 2 of 3 reopens the node and its kind leaves the map.
    tree.SetNodeBase(1, 2);
    EXPECT_TRUE(tree.GetNodeBase(1)->isDevelop());
    EXPECT_EQ(tree.GetNodeBase(1)->developPoint(), 1);
    EXPECT_TRUE(Kinds(tree).empty());
    EXPECT_EQ(tree.GetRating(), 10);  // a node in development counts its full rating
}

TEST_F(PlayerTendencyBaseTest, SettingANodeCompletesItsPath) {
    tree.SetTendencyPoint(10);
    tree.SetNodeBase(7, 1);
    // The new node comes first, then its prerequisites at their maximum: 1 + 2 + 1 = 4 points
    // used. Node 7 is still in development, so it is missing from the complete list.
    EXPECT_EQ(Nodes(tree), (std::vector<std::pair<int, int>>{{7, 1}, {6, 2}, {5, 1}}));
    EXPECT_EQ(Kinds(tree), (std::vector<std::pair<int, int>>{{2, 7}}));
    EXPECT_EQ(tree.usedPoint(), 4);
    EXPECT_EQ(tree.remainPoint(), 6);
    EXPECT_TRUE(tree.IsEnoughPoint(6));
    EXPECT_FALSE(tree.IsEnoughPoint(7));
    std::vector<int> complete;
    for (const auto* node : tree.GetCompleteNodeList()) complete.push_back(node->nodeNo());
    EXPECT_EQ(complete, (std::vector<int>{6, 5}));
}

TEST_F(PlayerTendencyBaseTest, UnknownNodeChangesNothing) {
    EXPECT_EQ(tree.AddNodeBase(99), nullptr);
    tree.SetNodeBase(99, 3);
    EXPECT_TRUE(tree.lstNodes.empty());
    EXPECT_FALSE(tree.ResetNode(99));
}

TEST_F(PlayerTendencyBaseTest, ResetEmptiesTheTreeAndKeepsTheTotal) {
    tree.SetTendencyPoint(8);
    tree.SetNodeBase(2, 2);
    tree.SetNodeBase(3, 1);
    tree.ResetTendency();
    EXPECT_TRUE(tree.lstNodes.empty());
    EXPECT_EQ(tree.dicKindNodes.size(), 0u);
    EXPECT_EQ(tree.usedPoint(), 0);
    EXPECT_EQ(tree.remainPoint(), 8);
    EXPECT_EQ(tree.GetRating(), 0);
}

TEST_F(PlayerTendencyBaseTest, KindListRefusesForeignAndRepeatedNodes) {
    tree.SetNodeBase(5, 1);
    tree.SetNodeBase(3, 1);
    PlayerTendencyKindNodeBaseList list(11, 2);
    list.AddNodeBase(tree.GetNodeBase(5));
    // Counting node 5 twice would give 6 instead of 3.
    list.AddNodeBase(tree.GetNodeBase(5));
    list.AddNodeBase(tree.GetNodeBase(3));  // kind 83
    list.AddNodeBase(nullptr);
    EXPECT_EQ(list.lstNodes.size(), 1u);
    EXPECT_EQ(list.totalValue(), 3);
    EXPECT_EQ(list.GetNodeBase(5), tree.GetNodeBase(5));
    EXPECT_EQ(PlayerTendencyKindNodeBaseList(11, 2).totalValue(), 0);
}

TEST(PlayerTendencyNodeBase, WithoutARowAnswersDefaults) {
    PlayerTendencyNodeBase node(nullptr);
    EXPECT_FALSE(node.isValid());
    EXPECT_EQ(node.nodeNo(), 0);
    EXPECT_EQ(node.nodeLevel(), 1);
    EXPECT_EQ(node.iconName(), "-");
    EXPECT_EQ(node.prevNodes(), nullptr);
    // A maximum of 0 must not make the node count as complete.
    EXPECT_EQ(node.maxPoint(), 0);
    EXPECT_EQ(node.GetRating(), 0);
    EXPECT_FALSE(node.isComplete());
}

}  // namespace PlayerTendencyBaseTestLocal
