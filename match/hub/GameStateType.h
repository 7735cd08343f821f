/*
 * Numbers the states of the match flow, which the manager switches between and the module screens
 * are told about.
 */
#pragma once

#include "base/EnumNames.h"

namespace Match {

// Values are contiguous from 0, so Max, 34, counts the entries before it, None included. NotOut,
// 33, follows GameExit, so a test for GameEnd or above also matches it.
VESK_ENUM(GameStateType, int, (None, 0), (StartWait, 1), (Wait, 2), (StadiumIntro, 3), (TeamIntro, 4),
          (PitcherAdmission, 5), (BatterAdmission, 6), (PlayerCompare, 7), (Ready2Hit, 8), (ThrowRelease, 9),
          (ThrowWait, 10), (ThrowStart, 11), (Throw, 12), (Hit, 13), (ThrowEnd, 14), (ThrowWildPitch, 15),
          (Hold, 16), (Control, 17), (ControlEnd, 18), (TurnEnd, 19), (HomeRun, 20), (Score, 21),
          (ChangeInning, 22), (ChangeInningEnd, 23), (ChangePlayer, 24), (Pause, 25), (WinningDefense, 26),
          (GoodBye_Hit, 27), (GoodBye_HomeRun, 28), (GoodBye_BaseRunning, 29), (Draw, 30), (GameEnd, 31),
          (GameExit, 32), (NotOut, 33), (Max, 34))

}  // namespace Match
