#pragma once

#include "base/EnumNames.h"
#include "base/SlotTable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

namespace Vesk::Zorb3 {

// The percentages of the at-bat simulator, in pairs: each _MIN is the value at the low end of
// the statistic-gap range (APM_DEFAULT_VALUE_MIN .. _MAX), each _MAX the one at the high end.
VESK_ENUM(AISimulationDataType, int,
          (APM_DEFAULT_VALUE_MIN, 0), (APM_DEFAULT_VALUE_MAX), (APM_OUT_PER_MIN), (APM_OUT_PER_MAX),
          (APM_OUT_K_PER_MIN), (APM_OUT_K_PER_MAX), (APM_OUT_I_PER_MIN), (APM_OUT_I_PER_MAX),
          (APM_OUT_InD_PER_MIN), (APM_OUT_InD_PER_MAX), (APM_OUT_I_RUN_TRY_PER_MIN), (APM_OUT_I_RUN_TRY_PER_MAX),
          (APM_OUT_I_RUN_SUC_PER_MIN), (APM_OUT_I_RUN_SUC_PER_MAX), (APM_OUT_O_RUN_TRY_PER_MIN),
          (APM_OUT_O_RUN_TRY_PER_MAX), (APM_OUT_O_RUN_SUC_PER_MIN), (APM_OUT_O_RUN_SUC_PER_MAX),
          (APM_OUT_O_HOME_TRY_PER_MIN), (APM_OUT_O_HOME_TRY_PER_MAX), (APM_OUT_O_HOME_SUC_PER_MIN),
          (APM_OUT_O_HOME_SUC_PER_MAX), (APM_BB_PER_MIN), (APM_BB_PER_MAX), (APM_HB_PER_MIN), (APM_HB_PER_MAX),
          (APM_HIT_HR_PER_MIN), (APM_HIT_HR_PER_MAX), (APM_HIT_2B_PER_MIN), (APM_HIT_2B_PER_MAX),
          (APM_HIT_3B_PER_MIN), (APM_HIT_3B_PER_MAX), (APM_HIT_PLUSBASE_TRY_PER_MIN),
          (APM_HIT_PLUSBASE_TRY_PER_MAX), (APM_HIT_PLUSBASE_SUC_PER_MIN), (APM_HIT_PLUSBASE_SUC_PER_MAX),
          (APM_STEAL_1BR_TRY_PER_MIN), (APM_STEAL_1BR_TRY_PER_MAX), (APM_STEAL_1BR_SUC_PER_MIN),
          (APM_STEAL_1BR_SUC_PER_MAX), (APM_STEAL_2BR_TRY_PER_MIN), (APM_STEAL_2BR_TRY_PER_MAX),
          (APM_STEAL_2BR_SUC_PER_MIN), (APM_STEAL_2BR_SUC_PER_MAX), (APM_STEAL_3BR_TRY_PER_MIN),
          (APM_STEAL_3BR_TRY_PER_MAX), (APM_STEAL_3BR_SUC_PER_MIN), (APM_STEAL_3BR_SUC_PER_MAX),
          (APM_ERROR_COUNT_MIN), (APM_ERROR_COUNT_MAX), (APM_PITCHING_STAMINA_MINUS_MIN),
          (APM_PITCHING_STAMINA_MINUS_MAX), (APM_PITCHING_COUNT_MIN), (APM_PITCHING_COUNT_MAX), (_MAX))

// "AutoPlayManager": one line of the simulator's 54 percentages, cell k at index k. The values
// outlive Destroy; the next load overwrites them.
class AISimulationDataTBL
    : public SlotTable<AISimulationDataTBL, AISimulationDataType, float,
                       static_cast<std::size_t>(AISimulationDataType::_MAX)> {
public:
    static constexpr int Count = static_cast<int>(AISimulationDataType::_MAX);
    static constexpr std::string_view fileName = "AutoPlayManager";  // no version line
    static constexpr std::string_view description = "AISimulationDataTBL({0})";
    // 0, logged, outside the array.
    static constexpr std::string_view missFormat = "[TBL] {0} : type({1}) find failed!";

    using SlotTable::GetData;
    static float GetData(int type) { return GetData(static_cast<AISimulationDataType>(type)); }

    static float ReadCell(const TableRow& row, std::size_t col) { return row.Float(col); }

protected:
    AISimulationDataTBL() = default;
};

}  // namespace Vesk::Zorb3
