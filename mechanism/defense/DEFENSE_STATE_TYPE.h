#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// A fielder's duty in the current play; the expected-time records use the same values.
VESK_ENUM(DEFENSE_STATE_TYPE, int, (None, 0), (PitcherHold, 1), (CatcherCatch, 2), (HitCatch, 3), (LoseBallCatch, 4),
          (HustleTry, 5), (Throw, 6), (ThrowToRelay, 7), (BaseCover, 8), (ThrowCatch, 9), (RunToBase, 10), (Tag, 11),
          (HitBallWatchDelay, 12), (JustWatch, 13), (Backup, 14), (Pitcher1BCoverGiveup, 15), (HaveBall, 16),
          (Juggle, 17), (NotOutBlock, 18))

}  // namespace Vesk::Mechanism
