#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(RunnerMotionConstType, int,
          (RunnerTurningTime, 0), (CeremonyExtraTime), (HoldStandingDistance), (HoldSlidingCalibDist),
          (HoldTurnCalibDist), (HoldStandCalibDist), (SecondLeadNormalDist), (SecondLeadNormalTime),
          (SecondLeadFakeDist), (SecondLeadFakeTime), (SecondLeadSlowDist), (SecondLeadSlowTime),
          (HomeInPointingTime), (RunnerTagUpDist), (Max))

// Timing and distance constants of the runners' motions, slot n from the third cell of line n.
// The values outlive Destroy; the next load overwrites them.
class RunnerMotionConstTBL : public Singleton<RunnerMotionConstTBL>, public ITable {
public:
    static constexpr int Count = static_cast<int>(RunnerMotionConstType::Max);

    std::string ToString() const override;  // "RunnerMotionConstTBL(14)": the slots
    bool Initialize() override;             // false when the file is missing
    void Destroy() override {}

    // True whenever the file opened; surplus lines are logged and skipped.
    bool LoadData(std::string_view path, std::string_view file);
    // False for an index outside the slots.
    bool AddData(int index, float value);

    // 0, with the miss logged, outside the slots.
    static float GetData(RunnerMotionConstType type);

protected:
    RunnerMotionConstTBL() = default;

private:
    std::array<float, Count> data{};
};
