/*
 * Translates a run direction into the base behind or ahead of the runner and picks his return
 * motion during a hold by the time he has.
 */
#include "mechanism/offense/RunnerUtiliy.h"

#include "tables/motion/RReachMotionData.h"
#include "tables/motion/RunnerReachMotionTBL.h"

namespace Vesk::Mechanism {

// Running on and returning differ here: RunTo3B gives second base, the one he left, while Return3B
// gives third.
MBaseType RunnerUtiliy::GetCurrentBaseByDirection(RunDirection direction) {
    switch (direction) {
        case RunDirection::RunTo2B:
        case RunDirection::Return1B:
        case RunDirection::OnBase1B: return MBaseType::Base1;
        case RunDirection::RunTo3B:
        case RunDirection::Return2B:
        case RunDirection::OnBase2B: return MBaseType::Base2;
        case RunDirection::RunToH:
        case RunDirection::Return3B:
        case RunDirection::OnBase3B: return MBaseType::Base3;
        default: return MBaseType::None;
    }
}

MBaseType RunnerUtiliy::GetTargetBaseByDirection(RunDirection direction) {
    switch (direction) {
        case RunDirection::Return1B:
        case RunDirection::OnBase1B: return MBaseType::Base1;
        case RunDirection::RunTo2B:
        case RunDirection::Return2B:
        case RunDirection::OnBase2B: return MBaseType::Base2;
        case RunDirection::RunTo3B:
        case RunDirection::Return3B:
        case RunDirection::OnBase3B: return MBaseType::Base3;
        case RunDirection::RunToH: return MBaseType::BaseH;
        default: return MBaseType::None;
    }
}

// The limits are tried in order, so the turning value must be the smaller one or standing is never
// chosen. With limits of 0.6 and 1.0, a return of 0.5 s turns, 0.8 s stands and 1.0 s slides. An
// over-lead slides whatever the time.
int RunnerUtiliy::CalcHoldReturnType(bool overLeading, float returnTime) {
    if (overLeading) return static_cast<int>(RReachMotion::HoldSlidingReturn);
    if (returnTime < RunnerReachMotionTBL::GetMotionActValue(RReachMotion::HoldTurningReturn)) {
        return static_cast<int>(RReachMotion::HoldTurningReturn);
    }
    if (returnTime < RunnerReachMotionTBL::GetMotionActValue(RReachMotion::HoldStandReturn)) {
        return static_cast<int>(RReachMotion::HoldStandReturn);
    }
    return static_cast<int>(RReachMotion::HoldSlidingReturn);
}

}  // namespace Vesk::Mechanism
