#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>

// An entry with a name, a description and an icon (not the bundle patch list).
struct PatchListData {
    int TID = 0;
    int nameTID = 0;
    int descTID = 0;
    std::string resIcon;
};

// "PatchList" by entry id, in file order.
class PatchListTBL : public KeyedTable<PatchListTBL, int, PatchListData> {
public:
    static constexpr std::string_view fileName = "PatchList";
    static constexpr std::string_view description = "PatchListTBL";  // no count
    static constexpr std::string_view missFormat = "[TBL] {0} : TID({1}) is not exists!";

    static const RowMap& GetDicData() { return rows(); }

    PatchListData ReadRow(const TableRow& row) const;
    static int KeyOf(const PatchListData& data) { return data.TID; }

protected:
    PatchListTBL() = default;
};
