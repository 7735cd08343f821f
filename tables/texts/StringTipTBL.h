#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>
#include <vector>

struct StringTipData {
    int guideNum = 0;
    std::string szString;
};

// The loading tips in file order ("StringTip": guide number, tip). Tips are kept as written.
// Refilled at every login.
class StringTipTBL : public ListTable<StringTipTBL, StringTipData> {
public:
    static constexpr std::string_view fileName = "StringTip";
    static constexpr std::string_view description = "StringTipTBL({0})";

    // A tip drawn uniformly from the engine's random stream; null when there are none.
    const StringTipData* TryGetRandom() const;
    // The drawn tip's text; with no tips the miss is logged and the text is empty.
    static std::string_view GetRandomTip();
    const std::vector<StringTipData>& tips() const { return lstData; }

    StringTipData ReadRow(const TableRow& row) const { return {.guideNum = row.Int(0), .szString = row.Text(1)}; }

protected:
    StringTipTBL() = default;
};
