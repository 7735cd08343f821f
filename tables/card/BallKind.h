#pragma once

#include "base/EnumNames.h"

// The kind of a pitch, as the pitch definition table gives it.
VESK_ENUM(BallKind, int,
          (None, 0), (_4FB, 1), (_2FB, 2), (_CCH, 3), (_CHU, 4), (_CRV, 5), (_CUT, 6), (_FRK, 7), (_K_CRV, 8),
          (_KNU, 9), (_SCR, 10), (_S_CRV, 11), (_SLD, 12), (_SLV, 13), (_SNK, 14), (_SPL, 15))
