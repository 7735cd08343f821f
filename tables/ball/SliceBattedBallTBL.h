#pragma once

#include "base/EnumNames.h"
#include "base/SlotTable.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The values that shape a batted ball's slice, in their column order.
VESK_ENUM(SliceBattedBallData, int,
          (SLICE_BALL_BASE_ANGLE, 0), (BATTING_LH_ANGLE_MAX), (BATTING_LH_ANGLE_BASE), (BATTING_LH_ANGLE_MIN),
          (BATTING_LH_ANGLE_MAX_RATIO), (BATTING_LH_ANGLE_BASE_RATIO), (BATTING_LH_ANGLE_MIN_RATIO),
          (BATTING_PULL_ANGLE), (BATTING_LR_ANGLE_BASE), (BATTING_PUSH_ANGLE), (BATTING_PULL_ANGLE_RATIO),
          (BATTING_LR_ANGLE_BASE_RATIO), (BATTING_PUSH_ANGLE_RATIO), (BATTING_SPEED_MAX), (BATTING_SPEED_BASE),
          (BATTING_SPEED_MIN), (BATTING_SPEED_MAX_RATIO), (BATTING_SPEED_BASE_RATIO), (BATTING_SPEED_MIN_RATIO),
          (BATTING_ANGLE_POINT1_MAX_SPEED), (BATTING_ANGLE_POINT1_MIN_SPEED), (BATTING_ANGLE_POINT1_RATIO),
          (BATTING_ANGLE_POINT2_MAX_SPEED), (BATTING_ANGLE_POINT2_MIN_SPEED), (BATTING_ANGLE_POINT2_RATIO),
          (BATTING_ANGLE_POINT3_MAX_SPEED), (BATTING_ANGLE_POINT3_MIN_SPEED), (BATTING_ANGLE_POINT3_RATIO),
          (Max, 28))

// "SliceBattedBall": the first line holds the 28 values in member order; later lines are ignored.
// A cell past the 28th, or one that is no number, is logged and dropped.
class SliceBattedBallTBL : public SlotTable<SliceBattedBallTBL, SliceBattedBallData, float,
                                            static_cast<std::size_t>(SliceBattedBallData::Max)> {
public:
    static constexpr int Count = static_cast<int>(SliceBattedBallData::Max);
    static constexpr std::string_view fileName = "SliceBattedBall";
    static constexpr std::string_view description = "SliceBattedBallTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : type({1}) find failed!";

    static std::optional<float> ReadCell(const TableRow& row, std::size_t col);

protected:
    SliceBattedBallTBL() = default;
};
