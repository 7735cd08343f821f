#pragma once

#include "base/KeyedTable.h"
#include "tables/parts/PartsType.h"

#include <string>
#include <string_view>

// A part by type and resource tag, for an item-based loading path that no flow starts.
struct PartsItemData {
    int TID = 0;
    std::string name;
    partsType type = partsType::total;
    int racevalue = 0;
    std::string resource;  // the tag that finds the item's resource paths
};

// "PartsItem": rows in file order.
class PartsItemTBL : public KeyedTable<PartsItemTBL, int, PartsItemData> {
public:
    static constexpr std::string_view fileName = "PartsItem";
    static constexpr std::string_view description = "PartsItemTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : partsitem({1}) is not exists!";

    static const RowMap& GetDicData() { return rows(); }

    PartsItemData ReadRow(const TableRow& row) const;
    static int KeyOf(const PartsItemData& data) { return data.TID; }

protected:
    PartsItemTBL() = default;
};
