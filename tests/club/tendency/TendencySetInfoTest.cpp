/*
 * Tests the selection model behind a tendency tree: SetInfo lists the nodes of a tree for one
 * card, and choosing a node works out the path of unfinished prerequisites and the points it
 * costs. The card holds the developed points, and the node entries read them from there, so a
 * change made on the card after SetPlayer shows up in the next selection. Two trees cover a shared
 * prerequisite, a link to a node that does not exist, and a cycle.
 */
#include "club/card/PlayerBase.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/tendency/PlayerTendencySetInfo.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TendencySetInfoTestLocal {

namespace {

// tree 11: 1 (max 2); 2 (max 3, needs 1); 3 (max 1, needs 2); 4 (max 2, needs 2 and 3, so 2 is
// reached twice); 5 (max 1, needs 9, which the tree lacks). Tree 12: 1 <-> 2, a cycle.
std::string Trees() {
    // The number before the icon name is the maximum, and after it come three pairs of
    // prerequisite and direction; 0,6 fills an unused pair.
    return "11,1,0,1,0,0,1,0,1,1,1,2,i1,0,6,0,6,0,6,1,1,0\n"
           "11,2,0,2,0,0,1,0,2,1,1,3,i2,1,0,0,6,0,6,1,1,0\n"
           "11,3,0,3,0,0,1,0,3,1,1,1,i3,2,0,0,6,0,6,1,1,0\n"
           "11,4,0,4,0,0,1,0,4,1,1,2,i4,2,0,3,1,0,6,1,1,0\n"
           "11,5,0,2,0,0,1,0,5,1,1,1,i5,9,0,0,6,0,6,1,1,0\n"
           "12,1,0,1,0,0,1,0,1,1,1,1,i1,2,0,0,6,0,6,1,1,0\n"
           "12,2,0,1,0,0,1,0,1,1,1,1,i2,1,0,0,6,0,6,1,1,0\n";
}

// Keeps the order of the walk, with the selected node first.
std::vector<int> Path(const PlayerTendency::SetInfo& info) {
    std::vector<int> out;
    for (const IPlayerTendencyNode* node : info.lstPreviews) out.push_back(node->nodeNo());
    return out;
}

}  // namespace

class TendencySetInfo : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables({{"TendencyList", Trees()}});
        // The card is created after LoadTables because it belongs to tree 11 of the rows loaded
        // there.
        card = std::make_shared<PlayerBase>(1001);
        card->SetTendencyNodeBase(1, 2);  // node 1 complete
        info.SetPlayer(card);
    }

    std::shared_ptr<PlayerBase> card;
    PlayerTendency::SetInfo info;
};

TEST_F(TendencySetInfo, ListsEveryNodeOfTheTreeInTableOrder) {
    std::vector<int> numbers;
    for (const auto& node : info.lstNodes) numbers.push_back(node->nodeNo());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(info.tendencyID, 11);
    EXPECT_EQ(info.GetNode(11, 3), info.GetNodeInfo(3));
    // The tree id has to match the loaded tree, even though node 3 exists in it.
    EXPECT_EQ(info.GetNode(12, 3), nullptr);
    EXPECT_EQ(info.GetNodeInfo(9), nullptr);
}

TEST_F(TendencySetInfo, PreviewPathAndItsCost) {
    // The worked example: 3 needs 2 needs 1 (complete).
    EXPECT_TRUE(info.SetNode(info.GetNodeInfo(3)));
    EXPECT_EQ(info.selNodeNo(), 3);
    EXPECT_EQ(Path(info), (std::vector<int>{3, 2}));
    EXPECT_TRUE(info.isPreview());
    // Node 3 lacks 1 point and node 2 lacks 3, which makes 4; the completed node 1 ends the path
    // and costs nothing.
    EXPECT_EQ(info.developPoint(), 4);
    EXPECT_TRUE(info.IsPreviewNode(info.GetNodeInfo(2)));
    EXPECT_FALSE(info.IsPreviewNode(info.GetNodeInfo(1)));
    EXPECT_FALSE(info.IsPreviewNode(nullptr));

    EXPECT_TRUE(info.SetNode(info.GetNodeInfo(2)));  // moves the selection
    EXPECT_EQ(Path(info), (std::vector<int>{2}));
    // A path holding only the selected node is not a preview; at least one unfinished prerequisite
    // is needed.
    EXPECT_FALSE(info.isPreview());
    EXPECT_FALSE(info.IsPreviewNode(info.GetNodeInfo(2)));  // not previewing
    EXPECT_EQ(info.developPoint(), 3);

    // SetNode returns whether a node is selected afterwards, so choosing the same node twice gives
    // false.
    EXPECT_FALSE(info.SetNode(info.GetNodeInfo(2)));  // again: unselects
    EXPECT_EQ(info.selNode, nullptr);
    EXPECT_TRUE(info.lstPreviews.empty());
    EXPECT_EQ(info.developPoint(), 0);
}

TEST_F(TendencySetInfo, NodeReachedTwiceIsListedOnce) {
    info.SetNode(info.GetNodeInfo(4));
    // Node 2 is a prerequisite of both 4 and 3. Listing it twice would raise the cost from 6 to 9.
    EXPECT_EQ(Path(info), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(info.developPoint(), 2 + 3 + 1);
}

TEST_F(TendencySetInfo, CostCountsMissingPointsOfANodeInDevelopment) {
    // Changed on the card after SetPlayer, without telling info. The cost of node 2 falls from 3
    // to the 2 points still missing.
    card->SetTendencyNodeBase(2, 1);  // in development, 2 missing
    info.SetNode(info.GetNodeInfo(3));
    EXPECT_EQ(Path(info), (std::vector<int>{3, 2}));
    EXPECT_EQ(info.developPoint(), 1 + 2);
    EXPECT_TRUE(info.GetNodeInfo(2)->isDevelop());
    EXPECT_EQ(info.GetNodeInfo(2)->currPoint(), 1);
}

TEST_F(TendencySetInfo, CompleteSelectionGivesAnEmptyPath) {
    info.SetNode(info.GetNodeInfo(1));
    EXPECT_TRUE(info.lstPreviews.empty());
    EXPECT_FALSE(info.isPreview());
    EXPECT_EQ(info.developPoint(), 0);
}

TEST_F(TendencySetInfo, BlindNodes) {
    EXPECT_TRUE(info.IsBliendNode(info.GetNodeInfo(3)));   // 2 not complete
    EXPECT_FALSE(info.IsBliendNode(info.GetNodeInfo(2)));  // 1 complete
    EXPECT_FALSE(info.IsBliendNode(info.GetNodeInfo(1)));  // no links
    // A prerequisite that cannot be found does not blind the node; only a listed and unfinished
    // one does.
    EXPECT_FALSE(info.IsBliendNode(info.GetNodeInfo(5)));  // its prerequisite is outside the list
    EXPECT_FALSE(info.IsBliendNode(nullptr));
}

TEST_F(TendencySetInfo, CyclicTreeEnds) {
    auto other = std::make_shared<PlayerBase>(1001);
    info.SetPlayer(other);
    // Replaces the card's own tree 11 by tree 12. The walk goes from 1 to 2 and must stop when 2
    // leads back to 1.
    info.ApplyNodeInfos(12);
    info.SetNode(info.GetNodeInfo(1));
    EXPECT_EQ(Path(info), (std::vector<int>{1, 2}));
}

TEST_F(TendencySetInfo, NullCardKeepsTheListAndMissingTreeLogs) {
    info.SetNode(info.GetNodeInfo(3));
    // Removing the card drops the selection but keeps the five nodes, whereas a tree id without
    // rows empties the list.
    info.SetPlayer(nullptr);
    EXPECT_EQ(info.selNode, nullptr);
    EXPECT_EQ(info.lstNodes.size(), 5u);
    EXPECT_EQ(info.tendencyBase(), nullptr);
    info.SetPlayer(card);
    Engine::LogCapture capture;
    info.ApplyNodeInfos(77);
    EXPECT_TRUE(info.lstNodes.empty());
    EXPECT_TRUE(capture.Contains("tendencyID(77) is not exists!"));
}

TEST_F(TendencySetInfo, NodeInfoReadsTheCardAndTheRow) {
    PlayerTendency::NodeInfo untouched(card, 11, 2);
    EXPECT_TRUE(untouched.isValid());
    EXPECT_EQ(untouched.nodeBase(), nullptr);
    EXPECT_EQ(untouched.developPoint(), 3);
    EXPECT_EQ(untouched.iconName(), "i2");
    untouched.SetCount(2);  // not developed: nothing
    EXPECT_EQ(card->tendencyBase()->GetNodeBase(2), nullptr);
    PlayerTendency::NodeInfo done(card, 11, 1);
    EXPECT_TRUE(done.isComplete());
    // Resetting sets the points to 0 but leaves the node on the card, so SetComplete can raise it
    // to its maximum of 2 again. SetCount above had no such node to work on.
    done.ResetCount();
    EXPECT_EQ(card->tendencyBase()->GetNodeBase(1)->currPoint(), 0);
    done.SetComplete();
    EXPECT_EQ(card->tendencyBase()->GetNodeBase(1)->currPoint(), 2);

    PlayerTendency::NodeInfo empty(nullptr, nullptr);
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.nodeLevel(), 1);
    EXPECT_EQ(empty.iconName(), "-");
    EXPECT_EQ(empty.developPoint(), 0);
    EXPECT_EQ(empty.prevNodes(), nullptr);
    EXPECT_FALSE(empty.isComplete());
}

}  // namespace TendencySetInfoTestLocal
