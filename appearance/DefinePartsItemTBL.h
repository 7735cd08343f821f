#pragma once

#include "base/KeyedTable.h"
#include "tables/parts/PartsType.h"

#include <string>
#include <string_view>

struct DefinePartsItemData {
    int TID = 0;
    std::string name;
    partsType type = partsType::total;
    int race = 0;
    std::string resource;
};

// "DefinePatsItem": a short definition per part item. No registration group names it, so it
// stays empty and every look-up misses.
class DefinePartsItemTBL : public KeyedTable<DefinePartsItemTBL, int, DefinePartsItemData> {
public:
    static constexpr std::string_view fileName = "DefinePatsItem";
    static constexpr std::string_view description = "DefinePatsItemTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : TID({1}) is not exists!";

    // Null on a miss, without a log.
    static const DefinePartsItemData* GetData(int tid) { return Find(tid); }
    static const RowMap& GetDicData() { return rows(); }

    DefinePartsItemData ReadRow(const TableRow& row) const;
    static int KeyOf(const DefinePartsItemData& data) { return data.TID; }

protected:
    DefinePartsItemTBL() = default;
};
