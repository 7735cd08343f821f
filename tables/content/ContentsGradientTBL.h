/*
 * Keeps gradients as pairs of colour ids under their own id. ReadRow builds a row, KeyOf names its
 * key, and the colours themselves have to be looked up in "ContentsColor".
 */
#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

// A gradient look from two colour ids of "ContentsColor".
struct ContentsGradientData {
    int TID = 0;
    int colorTID_Top = 0;
    int colorTID_Bottom = 0;
};

// "ContentsGradient" by id, in file order.
class ContentsGradientTBL : public KeyedTable<ContentsGradientTBL, int, ContentsGradientData> {
public:
    static constexpr std::string_view fileName = "ContentsGradient";
    static constexpr std::string_view description = "ContentsGradientTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : ContentsGradientData({1}) is not exists!";

    // Hands out the table's own map by reference, not a copy, so callers see its current rows.
    static const OrderedMap<int, ContentsGradientData>& GetDicData() { return Inst().rows_; }

    ContentsGradientData ReadRow(const TableRow& row) const;
    static int KeyOf(const ContentsGradientData& data) { return data.TID; }

protected:
    ContentsGradientTBL() = default;
};
