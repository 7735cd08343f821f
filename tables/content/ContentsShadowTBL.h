#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>
#include <utility>

// A shadow look: a colour id of "ContentsColor" and its offset in UI pixels.
struct ContentsShadowData {
    int TID = 0;
    int colorTID = 0;
    std::pair<int, int> distance;  // x, y
};

// "ContentsShadow" by id, in file order.
class ContentsShadowTBL : public KeyedTable<ContentsShadowTBL, int, ContentsShadowData> {
public:
    static constexpr std::string_view fileName = "ContentsShadow";
    static constexpr std::string_view description = "ContentsShadowTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : ContentsShadowData({1}) is not exists!";

    static const OrderedMap<int, ContentsShadowData>& GetDicData() { return Inst().rows_; }

    ContentsShadowData ReadRow(const TableRow& row) const;
    static int KeyOf(const ContentsShadowData& data) { return data.TID; }

protected:
    ContentsShadowTBL() = default;
};
