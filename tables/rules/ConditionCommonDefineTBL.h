#pragma once

#include "base/EnumNames.h"
#include "base/SlotTable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// The slots of the condition settings; Max is their count.
VESK_ENUM(ConditionCommonDefineData, int, (NeedUp, 0), (Max, 1))

// The condition state at or below which a player's day condition needs raising. No
// registration group names it, so in a running client every slot keeps its 0.
class ConditionCommonDefineTBL
    : public SlotTable<ConditionCommonDefineTBL, ConditionCommonDefineData, int,
                       static_cast<size_t>(ConditionCommonDefineData::Max)> {
public:
    static constexpr std::string_view fileName = "ConditionCommonDefine";
    static constexpr std::string_view description = "ConditionCommonDefineTBL({0})";  // the slot count
    static constexpr std::string_view missFormat = "[TBL] {0} : rule({1}) find failed!";
    // A cell past the slots is logged without being read.
    static constexpr bool readSurplus = false;

    static int ReadCell(const TableRow& row, size_t col) { return row.Int(col); }

protected:
    ConditionCommonDefineTBL() = default;
};
