#pragma once

#include "base/EnumNames.h"
#include "base/GroupedTable.h"
#include "base/TableRow.h"
#include "tables/card/IRating.h"
#include "tables/progression/PrevNodeDataList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace PlayerTendency {

// Where a node's effect applies.
VESK_ENUM(RangeType, int, (All, 1), (Season, 2), (Versus, 3))
// How a node's effectValue counts.
VESK_ENUM(ValueType, int, (None, 0), (Absolute, 1), (Percent, 2))

}  // namespace PlayerTendency

// One node of a tendency tree. Subsystems 3 and 15 give each kindType its effect.
struct PlayerTendencyNodeData : IRating {
    int tendencyID = 0;
    int nodeNo = 0;
    int nodeLevel = 0;
    int nodeNameID = 0;
    int nodeDescID = 0;
    PlayerTendency::RangeType rangeType = PlayerTendency::RangeType::All;
    int rangeDesc = 0;
    int kindType = 0;
    PlayerTendency::ValueType valueType = PlayerTendency::ValueType::None;
    int effectValue = 0;
    int maxCount = 0;  // tendency points that complete the node
    std::string iconName;
    PlayerTendency::PrevNodeDataList prevNodes;
    int rating = 0;
    int nodeColorID = 0;  // 1 the normal panel, 2 the special one
    int kindDesc = 0;

    int GetRating() const override { return rating; }
    int prevNodeCount() const { return static_cast<int>(prevNodes.Count()); }
};

// The nodes of one tree in file order.
struct PlayerTendencyDataList {
    int tendencyID = 0;
    std::vector<PlayerTendencyNodeData> lstData;

    // Null at or beyond Count.
    const PlayerTendencyNodeData* operator[](std::size_t index) const {
        return index < lstData.size() ? &lstData[index] : nullptr;
    }
    std::size_t Count() const { return lstData.size(); }
    // The first node with the number, or null.
    const PlayerTendencyNodeData* GetData(int nodeNo) const;
    int GetRating() const;
};

// "TendencyList": the nodes of every tree; a node number repeated within a tree is dropped.
class TendencyListTBL : public GroupedTable<TendencyListTBL, int, PlayerTendencyDataList> {
public:
    static constexpr std::string_view fileName = "TendencyList";
    static constexpr std::string_view description = "TendencyListTBL({0})";  // the trees held
    static constexpr std::string_view missFormat = "[TBL] {0} : tendencyID({1}) is not exists!";

    static PlayerTendencyNodeData ReadRow(const TableRow& row);
    static int KeyOf(const PlayerTendencyNodeData& node) { return node.tendencyID; }
    static void Join(PlayerTendencyDataList& list, PlayerTendencyNodeData&& node);

    // Null, and the miss logged.
    static const PlayerTendencyDataList* GetDataList(int tendencyID) { return GroupedTable::GetData(tendencyID); }
    static const PlayerTendencyNodeData* GetData(int tendencyID, int nodeNo);

    const RowMap& dicData() const { return rows_; }

protected:
    TendencyListTBL() = default;
};
