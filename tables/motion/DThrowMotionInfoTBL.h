#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <string>
#include <string_view>

namespace Vesk::Mechanism {

// How a thrower turns to the target.
VESK_ENUM(THROW_ROTATE_TYPE, int,
          (None, 0), (TO_TARGET, 1), (TO_TARGET_90DEGREE, 2), (TO_TARGET_MINUS90DEGREE, 3), (TO_TARGET_180DEGREE, 4),
          (TO_TARGET_45DEGREE, 5), (TO_TARGET_MINUS45DEGREE, 6))

}  // namespace Vesk::Mechanism

struct DThrowMotionInfo {
    int ParameterValue = 0;  // the key; the animation parameter and the packets carry it
    std::string MotionName;  // a label only: motions play by number
    float MotionTime = 0.0f;  // start of the motion to the release
    float DelayTime = 0.0f;  // the release until the thrower may act again
    float BeforeDelay = 0.0f;  // start of the throw until the motion starts
    int RotateType = 0;  // a THROW_ROTATE_TYPE
    float RotateStartDelay = 0.0f;
    float RotateTime = 0.0f;  // negative: the motion time less 0.2 s
    bool IsAttachBall = false;  // the ball stays in the glove or the throwing hand during the motion
    bool IsGloveThrow = false;  // thrown straight from the glove
};

// The throw motions by number. Times are seconds.
class DThrowMotionInfoTBL : public KeyedTable<DThrowMotionInfoTBL, int, DThrowMotionInfo> {
public:
    static constexpr std::string_view fileName = "DThrowMotionInfo";
    static constexpr std::string_view description = "DThrowMotionInfoTBL({0})";

    // Null, silently: the caller chooses the fallback.
    static const DThrowMotionInfo* GetData(int parameterValue) { return Find(parameterValue); }

    // A repeated number fails the load.
    DThrowMotionInfo ReadRow(const TableRow& row) const;
    static int KeyOf(const DThrowMotionInfo& data) { return data.ParameterValue; }

protected:
    DThrowMotionInfoTBL() = default;
};
