#pragma once

#include "base/KeyedTable.h"
#include "base/TableRow.h"
#include "tables/progression/AddStatData.h"

#include <string>
#include <string_view>
#include <vector>

// The bonus of an equipment set, granted once a card wears `count` of its pieces.
struct StuffSetData {
    int setID = 0;
    int nameStr = 0;
    int count = 0;
    AddStatData addStat;
};

// "StuffSetItem" in file order.
class StuffSetItemTBL : public ListTable<StuffSetItemTBL, StuffSetData> {
public:
    static constexpr std::string_view fileName = "StuffSetItem";
    static constexpr std::string_view description = "StuffSetItemTBL({0})";

    static StuffSetData ReadRow(const TableRow& row);

    // The first row of the set; null without a log.
    static const StuffSetData* GetData(int setID);
    // A new list of every row of the set, in file order.
    static std::vector<const StuffSetData*> GetListData(int setID);

protected:
    StuffSetItemTBL() = default;
};
