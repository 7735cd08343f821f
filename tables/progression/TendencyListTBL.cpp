/*
 * Turns rows of the tendency table into node records, gathers them by tendency and answers lookups
 * by node number. ReadRow builds a node from fixed cell positions, and Join files it under its
 * tree unless that tree already holds the number. Lookups find the tree first and then scan its
 * nodes in stored order.
 */
#include "tables/progression/TendencyListTBL.h"

#include "tables/TableUtil.h"

#include <numeric>

const PlayerTendencyNodeData* PlayerTendencyDataList::GetData(int nodeNo) const {
    return FirstRow(std::span<const PlayerTendencyNodeData>(lstData),
                    [nodeNo](const PlayerTendencyNodeData& node) { return node.nodeNo == nodeNo; });
}

// Starts from 0 and adds each node's own rating, so ratings of 3, 5 and 2 give 10 and an empty
// tree gives 0.
int PlayerTendencyDataList::GetRating() const {
    return std::accumulate(lstData.begin(), lstData.end(), 0,
                           [](int sum, const PlayerTendencyNodeData& node) { return sum + node.GetRating(); });
}

// Null has two causes: an unknown tree, which GetDataList logs, or an unknown node in a known
// tree, which this function does not log.
const PlayerTendencyNodeData* TendencyListTBL::GetData(int tendencyID, int nodeNo) {
    const PlayerTendencyDataList* list = GetDataList(tendencyID);
    return list ? list->GetData(nodeNo) : nullptr;
}

namespace {

// A direction cell outside the six lines reads as no line, so the link is dropped.
PlayerTendency::NodeLineDirectType Direction(int cell) {
    using PlayerTendency::NodeLineDirectType;
    const auto dir = static_cast<NodeLineDirectType>(cell);
    return EnumIsDefined(dir) ? dir : NodeLineDirectType::Max;
}

}  // namespace

PlayerTendencyNodeData TendencyListTBL::ReadRow(const TableRow& row) {
    PlayerTendencyNodeData node;
    node.tendencyID = row.Int(0);
    node.nodeNo = row.Int(1);
    // Cell 2 is not read, so the positions from here on run one ahead of the fields.
    node.nodeLevel = row.Int(3);
    node.nodeNameID = row.Int(4);
    node.nodeDescID = row.Int(5);
    node.rangeType = static_cast<PlayerTendency::RangeType>(row.Int(6));
    node.rangeDesc = row.Int(7);
    node.kindType = row.Int(8);
    node.valueType = static_cast<PlayerTendency::ValueType>(row.Int(9));
    node.effectValue = row.Int(10);
    node.maxCount = row.Int(11);
    node.iconName = row.Text(12);
    // Cells 13 to 18 hold three pairs, node number before direction: 13 with 14, 15 with 16, 17
    // with 18. Add takes them the other way round, direction first.
    for (size_t col = 13; col <= 17; col += 2) node.prevNodes.Add(Direction(row.Int(col + 1)), row.Int(col));
    node.rating = row.Int(19);
    node.nodeColorID = row.Int(20);
    node.kindDesc = row.Int(21);
    return node;
}

void TendencyListTBL::Join(PlayerTendencyDataList& list, PlayerTendencyNodeData&& node) {
    list.tendencyID = node.tendencyID;
    // Only rows joined earlier are searched, so the first row with a number wins.
    if (list.GetData(node.nodeNo)) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : tendencyID({1}, nodeNo {2} ) is Overlap datas!",
                                             Inst().ToString(), node.tendencyID, node.nodeNo));
        return;
    }
    // The move comes last because the check and the log above still read the node. Growing the
    // vector can invalidate node pointers handed out earlier.
    list.lstData.push_back(std::move(node));
}
