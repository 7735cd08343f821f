#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>
#include <utility>

// An outline look: a colour id of "ContentsColor" and its offset in UI pixels.
struct ContentsOutLineData {
    int TID = 0;
    int colorTID = 0;
    std::pair<int, int> distance;  // x, y
};

// "ContentsOutLine" by id, in file order.
class ContentsOutLineTBL : public KeyedTable<ContentsOutLineTBL, int, ContentsOutLineData> {
public:
    static constexpr std::string_view fileName = "ContentsOutLine";
    static constexpr std::string_view description = "ContentsOutLineTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : ContentsOutLineData({1}) is not exists!";

    static const OrderedMap<int, ContentsOutLineData>& GetDicData() { return Inst().rows_; }

    ContentsOutLineData ReadRow(const TableRow& row) const;
    static int KeyOf(const ContentsOutLineData& data) { return data.TID; }

protected:
    ContentsOutLineTBL() = default;
};
