#pragma once

#include "base/KeyedTable.h"

#include <string_view>

// The correction, in percent, for each step of the gap between a pitcher's and a batter's
// statistic, step 0 at the low end of the gap. Any number of lines.
class CorrectionStatVSTBL : public ListTable<CorrectionStatVSTBL, float> {
public:
    // The file's name ends in a small s, unlike the class.
    static constexpr std::string_view fileName = "CorrectionStatVs";
    static constexpr std::string_view description = "CorrectionStatVSTBL({0})";

    // 0, and the miss logged, outside the loaded steps.
    static float GetData(int step);

    float ReadRow(const TableRow& row) const { return row.Float(0); }

protected:
    CorrectionStatVSTBL() = default;
};
