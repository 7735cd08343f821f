#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <string>
#include <string_view>

namespace Vesk::Mechanism {

// How a fielder moves to a batted ball when the catch case forces no move of its own.
VESK_ENUM(HIT_CATCH_MOVE_TYPE, int,
          (None, 0), (AT_BALL_REACH_TIME, 1), (GROUND_ARRIVE_AND_WAIT, 2), (NO_MOVE, 3), (FLY_ARRIVE_AND_WAIT, 4),
          (FLY_ARRIVE_AND_WAIT_TYPE2, 5), (AT_BALL_REACH_TIME_2STEP, 6), (FENCE_PLAY_MOVE, 7), (LINEDRIVE_MOVE, 8),
          (LINEDRIVE_NO_MOVE, 9), (NO_MOTION_MOVE, 100), (LOSE_BALL_CHASE, 101), (FENCE_PLAY_ARRIVE_AND_WAIT, 102),
          (CATCHER_FOUL_FLY_ARRIVE_AND_WAIT, 103))

// How a fielder turns while he catches.
VESK_ENUM(HIT_CATCH_ROTATE_TYPE, int,
          (None, 0), (TO_ZERO, 1), (TO_ZERO_DURING_CATCH_MOTION, 2), (TO_TARGET_90DEGREE, 3),
          (TO_TARGET_MINUS90DEGREE, 4), (TO_ZERO_DURING_CATCH_MOTION_TO_DELAY_MOTION, 5), (TO_ZERO_90DEGREE, 10),
          (TO_ZERO_MINUS90DEGREE, 11))

}  // namespace Vesk::Mechanism

// One catch or fielding motion, by number. Times are seconds, shifts metres. The enumerated
// cells stay numbers (MoveType is a HIT_CATCH_MOVE_TYPE, RotateType a HIT_CATCH_ROTATE_TYPE).
struct DHitCatchMotionInfo {
    int ParameterValue = 0;  // the key; the animation parameter and the packets carry it
    std::string MotionName;  // a label only: motions play by number
    float MotionTime = 0.0f;           // start of the motion to the catch
    float DelayTime = 0.0f;            // the catch to the end of the catch delay
    float CommonEndMotionTime = 0.0f;  // the catch to the end of the motion
    int HasEndMotion = 0;
    int MoveType = 0;
    int RunMotion = 0;  // 1 a running catch, 2 a diving catch
    int RotateType = 0;
    int CatchEndType = 0;  // the animation's "CatchEndType" when the catch ends
    float ActStartPosAdjustX = 0.0f;  // mirrored for a left-handed fielder
    float ActStartPosAdjustZ = 0.0f;
    float CatchPosAdjustX = 0.0f;
    float CatchPosAdjustZ = 0.0f;
    float ActStartAdjustDist = 0.0f;  // along the fielder's path
    int DelayRotateType = 0;          // 1 turns during the catch delay
    float SecondMoveTime = 0.0f;
    bool IsHandCatch = false;
    bool IsDivingCatch = false;
};

// The catch and fielding motions by number, in file order. The condition tables and the
// fielding's fixed motions point into it.
class DHitCatchMotionInfoTBL : public KeyedTable<DHitCatchMotionInfoTBL, int, DHitCatchMotionInfo> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotionInfo";
    static constexpr std::string_view description = "DHitCatchMotionInfoTBL({0})";

    // Null, silently: the caller chooses the fallback.
    static const DHitCatchMotionInfo* GetData(int parameterValue) { return Find(parameterValue); }

    // A repeated number fails the load.
    DHitCatchMotionInfo ReadRow(const TableRow& row) const;
    static int KeyOf(const DHitCatchMotionInfo& data) { return data.ParameterValue; }

protected:
    DHitCatchMotionInfoTBL() = default;
};
