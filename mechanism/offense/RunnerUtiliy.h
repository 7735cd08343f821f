#pragma once

#include "mechanism/hub/MBaseType.h"
#include "mechanism/offense/RunDirection.h"

namespace Vesk::Mechanism {

// Base-running helpers shared by the runner state machine and the offence manager.
class RunnerUtiliy {
public:
    // The base a run direction implies the runner last reached: 1, 2, 3 for running on from or
    // standing at/returning to first, second, third; None otherwise.
    static MBaseType GetCurrentBaseByDirection(RunDirection direction);
    // The base a run direction heads for: 2, 3, 4 for running to second, third, home; 1, 2, 3
    // for returning to or standing on them; None otherwise.
    static MBaseType GetTargetBaseByDirection(RunDirection direction);
    // The hold return motion (27 stand, 28 turning, 29 sliding) for a return taking t seconds.
    static int CalcHoldReturnType(bool overLeading, float returnTime);
};

}  // namespace Vesk::Mechanism
