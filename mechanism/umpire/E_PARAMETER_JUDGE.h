#pragma once

#include "base/EnumNames.h"

// The umpire animator's parameters, named by these member names.
VESK_ENUM(E_PARAMETER_JUDGE, int, (none, 0), (tSO, 1), (tStrike, 2), (tBall, 3), (tFoul, 4), (tHit, 5),
          (tOut_Normal, 6), (tOut_Dynamic, 7), (tSafe_Normal, 8), (tSafe_Dynamic, 9), (tMove, 10),
          (bMoveComplete, 11), (tFly_Out, 12), (tLeft_Turn_1B3B, 13), (tRight_Turn_1B3B, 14), (tLeft_Turn_HB, 15),
          (tRight_Turn_HB, 16), (tHB_Turn, 17), (tHB_WildPitch_Left, 18), (tHB_WildPitch_Right, 19),
          (tFoul_Common, 20), (tFoul_1B, 21), (tFoul_3B, 22), (tFair_1B, 23), (tFair_3B, 24), (t2B_Turn_Ready, 25),
          (fTurn_Angle, 26), (tTurn_Angle, 27), (tThrow_2B_Inside, 28), (tThrow, 29), (tReady, 30),
          (tReady_Stand, 31), (tWalk, 32), (tInningEnd, 33), (iInningEndRand, 34), (bThrow, 35), (bLeft, 36))
