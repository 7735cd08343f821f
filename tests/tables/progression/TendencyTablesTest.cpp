/*
 * Checks the tendency node trees, the tendency definitions and the reset price. Node rows are
 * grouped into trees by their first cell, and each node keeps the links to its predecessors that
 * pass validation. The tests load short texts through the shared fixture and look at the parsed
 * rows, at which of two repeated rows wins, and at which misses are logged and which stay silent.
 * The reset table differs from the others in that its value survives Destroy.
 */
#include "tables/progression/TendencyDefineTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tables/progression/TendencyResetTBL.h"

#include "tests/tables/progression/ProgressionTableFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace TendencyTablesTestLocal {

namespace {

using TendencyTablesTest = ProgressionTableFixture;
using PlayerTendency::NodeLineDirectType;

// A node row of tree 10 with the three predecessor pairs given as "node,dir,node,dir,node,dir".
std::string NodeRow(int nodeNo, std::string_view links, int rating = 1) {
    // Besides the links, the cells checked later are level 2, name 5001, description 5002, range
    // type 1 with text 5003, kind 11, value type 1, effect 3 and maximum count 5. The rating, the
    // colour 1 and the kind text 5004 follow the links.
    return "10," + std::to_string(nodeNo) + ",x,2,5001,5002,1,5003,11,1,3,5,icon_a," + std::string(links) + "," +
           std::to_string(rating) + ",1,5004\n";
}

// Flattens the links to plain pairs in stored order, so that a whole list can be compared in one
// expectation.
std::vector<std::pair<NodeLineDirectType, int>> Links(const PlayerTendencyNodeData& node) {
    std::vector<std::pair<NodeLineDirectType, int>> links;
    for (const PlayerTendency::PrevNodeData& link : node.prevNodes.lstPrevNode) links.emplace_back(link.dirType, link.prevNodeNo);
    return links;
}

TEST_F(TendencyTablesTest, OnlyValidPredecessorPairsBecomeLinks) {
    struct Case {
        std::string_view links;
        std::vector<std::pair<NodeLineDirectType, int>> kept;
    };
    // A pair is kept when its node is above 0 and its direction is from 0 to 5. In the second case
    // 3,6 fails on the direction and 0,2 on the node, which leaves 3,2. Direction 0 becomes
    // Line_01, 2 becomes Line_05 and 5 becomes Line_11.
    const Case cases[] = {
        {"0,6,0,6,0,6", {}},
        {"3,6,0,2,3,2", {{NodeLineDirectType::Line_05, 3}}},
        {"1,0,2,5,4,9", {{NodeLineDirectType::Line_01, 1}, {NodeLineDirectType::Line_11, 2}}},
        {"-1,1,7,3,8,4", {{NodeLineDirectType::Line_07, 7}, {NodeLineDirectType::Line_09, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.links);
        // Every case reuses node 1 of tree 10, and a repeated node keeps its first row, so the
        // previous case's row has to go before the next load.
        TendencyListTBL::Inst().Destroy();
        ASSERT_TRUE(Load(TendencyListTBL::Inst(), "TendencyList", NodeRow(1, c.links)));
        const PlayerTendencyNodeData* node = TendencyListTBL::GetData(10, 1);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(Links(*node), c.kept);
        EXPECT_EQ(node->prevNodeCount(), static_cast<int>(c.kept.size()));
    }
}

TEST_F(TendencyTablesTest, NodesLoadTheirColumnsAndAnOverlapKeepsTheFirst) {
    Engine::LogCapture log;
    ASSERT_TRUE(Load(TendencyListTBL::Inst(), "TendencyList",
                     NodeRow(1, "0,6,0,6,0,6", 4) + NodeRow(2, "1,2,0,6,0,6", 7) + NodeRow(1, "2,2,0,6,0,6", 9) +
                         "11,1,,1,1,1,2,1,51,2,5,3,,0,6,0,6,0,6,2,2,1\n"));
    // The number in brackets counts trees, not nodes. Only tree 10 existed when the repeated node
    // was met, hence 1; after the row of tree 11 it is 2.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] TendencyListTBL(1) : tendencyID(10, nodeNo 1 ) is Overlap datas!"});
    EXPECT_EQ(TendencyListTBL::Inst().ToString(), "TendencyListTBL(2)");

    const PlayerTendencyDataList& tree = *TendencyListTBL::GetDataList(10);
    EXPECT_EQ(tree.Count(), 2u);
    // The tree's rating is the sum over its kept nodes, 4 + 7. The refused row's 9 is not added.
    EXPECT_EQ(tree.GetRating(), 11);
    // The index operator goes by position, so 2 is past the two nodes even though a node numbered
    // 2 exists. GetData below takes the node number instead.
    EXPECT_EQ(tree[2], nullptr);
    const PlayerTendencyNodeData& first = *tree.GetData(1);
    EXPECT_EQ(first.rating, 4);
    EXPECT_EQ((std::vector<int>{first.nodeLevel, first.nodeNameID, first.nodeDescID, first.rangeDesc, first.kindType,
                                first.effectValue, first.maxCount, first.nodeColorID, first.kindDesc}),
              (std::vector<int>{2, 5001, 5002, 5003, 11, 3, 5, 1, 5004}));
    EXPECT_EQ(first.rangeType, PlayerTendency::RangeType::All);
    EXPECT_EQ(first.valueType, PlayerTendency::ValueType::Absolute);
    EXPECT_EQ(first.iconName, "icon_a");

    const PlayerTendencyNodeData& second = *tree.GetData(2);
    EXPECT_NE(second.prevNodes.Get(NodeLineDirectType::Line_05), nullptr);
    EXPECT_EQ(second.prevNodes.Get(NodeLineDirectType::Line_01), nullptr);
    EXPECT_EQ(first.prevNodes.Get(NodeLineDirectType::Line_05), nullptr);

    const PlayerTendencyNodeData& other = *TendencyListTBL::GetData(11, 1);
    EXPECT_EQ(other.valueType, PlayerTendency::ValueType::Percent);
    EXPECT_EQ(other.rangeType, PlayerTendency::RangeType::Season);

    log.Clear();
    // A missing node in a known tree gives null without a message, while a missing tree is logged.
    // The log is cleared first because it still holds the overlap error.
    EXPECT_EQ(TendencyListTBL::GetData(10, 9), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(TendencyListTBL::GetData(12, 1), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] TendencyListTBL(2) : tendencyID(12) is not exists!"});
}

TEST_F(TendencyTablesTest, APrevNodeListKeepsValidLinksInOrder) {
    PlayerTendency::PrevNodeDataList list;
    list.Add(NodeLineDirectType::Line_03, 4);
    list.Add(PlayerTendency::PrevNodeData());
    list.Add(NodeLineDirectType::Line_03, 5);
    list.Add(NodeLineDirectType::Line_07, 0);
    // The default-built link and the one to node 0 are refused. Both Line_03 links stay, and Get
    // returns the one added first.
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Get(NodeLineDirectType::Line_03)->prevNodeNo, 4);
    list.Clear();
    EXPECT_EQ(list.Get(NodeLineDirectType::Line_03), nullptr);
}

TEST_F(TendencyTablesTest, DefinitionsAnswerTheFirstRowAndLogAMiss) {
    // Both rows have the key 10 and both are stored, as the count of 2 in the message below shows.
    // Lookups return the first.
    ASSERT_TRUE(Load(TendencyDefineTBL::Inst(), "TendencyDefine", "10,파워 히터,Tendency_Power\n10,Other,B\n"));
    EXPECT_EQ(TendencyDefineTBL::GetData(10)->tendencyName, "파워 히터");
    EXPECT_EQ(TendencyDefineTBL::GetData(10)->tendencyPrefab, "Tendency_Power");
    Engine::LogCapture log;
    EXPECT_EQ(TendencyDefineTBL::GetData(3), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] TendencyDefineTBL(2) : tendencyID(3) is not exists!"});
}

TEST_F(TendencyTablesTest, TheResetPriceIsTheFirstLineAndOutlivesDestroy) {
    // Only the first line is used: cost type 1, price 300 and two of item 5001. The second line
    // changes nothing, and the count stays 1.
    ASSERT_TRUE(Load(TendencyResetTBL::Inst(), "TendencyReset", "1,300,5001,2\n0,9,9,9\n"));
    const PlayerTendencyResetData& reset = TendencyResetTBL::GetData();
    EXPECT_EQ(reset.costType, MoneyType::Cash);
    EXPECT_EQ(reset.costValue, 300);
    EXPECT_EQ(reset.itemUnit, ItemUnit(5001, 2));
    TendencyResetTBL::Inst().Destroy();
    EXPECT_EQ(TendencyResetTBL::GetData().costValue, 300);
    EXPECT_EQ(TendencyResetTBL::Inst().ToString(), "TendencyResetTBL(1)");
    // A new load replaces the price that outlived Destroy. Its item cells 0,0 load without an
    // error but give an item unit that is not valid.
    ASSERT_TRUE(Load(TendencyResetTBL::Inst(), "TendencyReset", "0,50,0,0\n"));
    EXPECT_EQ(TendencyResetTBL::GetData().costValue, 50);
    EXPECT_FALSE(TendencyResetTBL::GetData().itemUnit.isValid());
}

}  // namespace

}  // namespace TendencyTablesTestLocal
