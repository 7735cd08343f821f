#pragma once

#include "base/EnumNames.h"
#include "mechanism/defense/DPlayerFunc.h"

namespace Vesk::Mechanism {

class DPlayer;

// Motion ids of a hustle catch.
VESK_ENUM(HUSTLE_CATCH_PARAMETER, int, (FRONT_CENTER, 102), (FRONT_LOW, 112), (FOREHAND_LOW, 90001),
          (FOREHAND_CENTER, 90002), (FOREHAND_JUMP, 90003), (FOREHAND_DIVING, 90004), (BACKHAND_LOW, 90005),
          (BACKHAND_CENTER, 90006), (BACKHAND_JUMP, 90007), (BACKHAND_DIVING, 90008),
          (TEXAS_FLY_HUSTLE_FOREHAND, 90009), (TEXAS_FLY_HUSTLE_BACKHAND, 90010), (FRONT_JUMP, 90101),
          (OUTFIELDER_DIVING_HUSTLE_FRONT, 90011), (OUTFIELDER_DIVING_HUSTLE_FOREHAND, 90012),
          (OUTFIELDER_DIVING_HUSTLE_BACKHAND, 90013))

// Motion ids of a line-drive catch.
VESK_ENUM(LINEDRIVE_CATCH_PARAMETER, int, (FOREHAND_HIGH, 3000), (FOREHAND_CENTER, 3001), (FOREHAND_LOW, 3002),
          (BACKHAND_HIGH, 3003), (BACKHAND_CENTER, 3004), (BACKHAND_LOW, 3005))

// Functions the act builders share. Ball heights in centimetres, distances in metres.
class DActFunc {
public:
    static HUSTLE_CATCH_PARAMETER GetHustleCatchParameter(float ballHeight, float ballDist, DEFENSE_DIRECTION dir);
    // `runtype` 4 is a backhand run.
    static HUSTLE_CATCH_PARAMETER GetHustleCatchParameter_TexasFly(int runtype);
    static LINEDRIVE_CATCH_PARAMETER GetLineDriveCatchParameter(float ballHeight, float playerXPos, float ballXPos,
                                                                bool isLeftHand);
    // Drops the fielder's pending catch-end behaviour, turns, "CatchEnd"/"StopWalk"/"Turn" triggers
    // and stand-and-turn before a new sequence; nothing without a fielder or the defence.
    static void RemoveCatchEndBehaviour(DPlayer* p);
};

}  // namespace Vesk::Mechanism
