#pragma once

#include "base/EnumNames.h"

namespace Match {

// The enumerations of the live match state. HitResult and TurnResult share names and values
// with the situation board's copies, so a cast carries them across.
VESK_ENUM(BallCountRule, int, (Normal, 0), (FullCount, 1), (Max, 2))
VESK_ENUM(PlayStyle, int, (All, 0), (Attack, 1), (Defense, 2), (Max, 3))
VESK_ENUM(BaseType, int, (None, 0), (Base_1, 1), (Base_2, 2), (Base_3, 3), (Base_H, 4), (Max, 5))
VESK_ENUM(HitResult, int, (None, 0), (Strike, 1), (Ball, 2), (HitByPitch, 3), (Balls, 4), (StrikeOut, 5),
          (FlyOut, 6), (BuntOut, 7), (SacrificeFly, 8), (SacrificeBunt, 9), (GroundBall, 10), (GroundDouble, 11),
          (Homerun, 12), (Foul, 13), (NotOut, 14))
VESK_ENUM(TurnResult, int, (Strike, 0), (StrikeOut, 1), (Out, 2), (Safe, 3), (Foul, 4), (Ball, 5),
          (BaseOnBalls, 6), (HitByPitch, 7), (GroundRuleDouble, 8), (IntentionalWalk, 9), (SoloHomerun, 10),
          (TwoRunHomerun, 11), (ThreeRunHomerun, 12), (Grandslam, 13), (NicePlay, 14), (Max, 15))
VESK_ENUM(SwingTiming, int, (VeryFast, 0), (Fast, 1), (Normal, 2), (Slow, 3), (VerySlow, 4))
VESK_ENUM(BuntType, int, (Left, 0), (Right, 1))
VESK_ENUM(MatchStatus, int, (Init, 0), (Buff, 1), (Ready, 2), (Start, 3), (Load, 4), (LoadComplete, 5),
          (Intro, 6), (IntroComplete, 7), (BatterAdmission, 8), (BatterAdmissionComplete, 9),
          (Prepare2Throw, 10), (Prepare2ThrowComplete, 11), (Throw, 12), (ThrowEnd, 13), (TurnEnd, 14),
          (TurnEndComplete, 15), (Swing, 16), (InPlay, 17), (InPlayEnd, 18), (Score, 19), (ScoreComplete, 20),
          (Pause, 21), (ChangePlayerComplete, 22), (ChangeInning, 23), (ChangeInningComplete, 24), (Wait, 25),
          (End, 26), (Exit, 27), (Max, 28))
VESK_ENUM(ControlType, int, (Player, 0), (AI, 1), (Server, 2), (Max, 3))
VESK_ENUM(MatchPlayerStatus, int, (Disconnect, 0), (Init, 1), (Ready, 2), (Loading, 3), (Wait, 4), (Play, 5),
          (View, 6), (Max, 7))

}  // namespace Match
