#pragma once

#include "base/EnumNames.h"

// The match moments that may start a chain of commentary files.
VESK_ENUM(CommentarySituation, int, (None, 0), (Openning, 1), (InningChange, 2), (Closing, 3), (BatterAdmission, 4),
          (BatterChange, 5), (PitcherChange, 6), (Pitching, 7), (Ball, 8), (Strike, 9), (SwingOut, 10),
          (BaseOnBalls, 11), (HitByPitch, 12), (WildPitch, 13), (Hold, 14), (FoulBall, 15), (Bunt, 16),
          (InField, 17), (OutField, 18), (BallCatchByDefender, 19), (Hit, 20), (Homerun, 21), (Error, 22),
          (Hustle, 23), (DefenderThrow, 24), (DefenderThrowResult, 25), (DoublePlay, 26), (SwingStrike, 27),
          (StrikeOut, 28), (Foul, 29), (FoulFlyOut, 30), (HoldJudge, 31), (Steal, 32), (StealSuccess, 33),
          (StealFail, 34), (GainPoint, 35), (LostPoint, 36), (Max, 37))

// The condition that guards one commentary file.
VESK_ENUM(CommentatorFuncType, int, (Random, 0), (MatchType, 1), (PreInningScored, 2), (OverTime, 3),
          (GameResult, 4), (OutCount, 5), (Runner, 6), (BatterAdmission, 7), (ThreeBA_OrMore, 8),
          (HomerunBefore, 9), (RunnerExist, 10), (FirstBall, 11), (BallCount, 12), (BallJudge, 13),
          (HoldBase, 14), (FoulDirection, 15), (BuntDirection, 16), (InFieldHitDirection, 17),
          (OutFieldHitDirection, 18), (DefenderCatch, 19), (Hit, 20), (Homerun, 21), (FoulCall, 22), (Error, 23),
          (HustlePlay, 24), (DefenderThrow, 25), (DefenderThrowResult, 26), (HoldJudge, 27), (Steal, 28),
          (StealSuccess, 29), (StealFail, 30), (Max, 31))
