#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>
#include <vector>

// A word or fragment that a typed name must not contain.
struct CommonSlangData {
    int TID = 0;
    std::string value;
};

// "CommonSlang" in file order; ids may repeat.
class CommonSlangTBL : public ListTable<CommonSlangTBL, CommonSlangData> {
public:
    static constexpr std::string_view fileName = "CommonSlang";
    static constexpr std::string_view description = "CommonSlangTBL({0})";

    // True when the text holds any row's value (ordinal, letter case counts); an empty value
    // is in every text.
    static bool IsContain(std::string_view text);
    static const std::vector<CommonSlangData>& lst() { return rows(); }

    CommonSlangData ReadRow(const TableRow& row) const;

protected:
    CommonSlangTBL() = default;
};
