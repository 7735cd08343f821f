/*
 * Gives names to the numbers that the skill tables store for actions, situations, comparisons,
 * targets and effect kinds. The ReadRow methods of the skill tables cast cells straight to these
 * types, so changing a member's number changes the meaning of existing data. SituationType numbers
 * only its first member and the rest count up from 1, which makes eSituation_ScoreCount 5; a
 * member inserted in the middle would shift all that follow, so new ones belong at the end.
 */
#pragma once

#include "base/EnumNames.h"

// The enumerations of the skill tables; every column holds the member's number.
namespace Skill {

// Read from cell 6 of a SkillList row, with actionValue beside it in cell 7; a cell of 3 gives
// BallCount. None is 0 here but -1 in EffectKindType, so a zero cell means no action in one column
// and a real effect in the other.
VESK_ENUM(ActionType, int, (None, 0), (Ball, 1), (Strike, 2), (BallCount, 3), (InBat, 4), (Inning, 5), (Match, 6))

VESK_ENUM(SituationType, int,
          (eSituation_Inning, 1), (eSituation_IsWinMyTeam), (eSituation_IsDrawMyTeam), (eSituation_IsLoseMyTeam),
          (eSituation_ScoreCount), (eSituation_GetPointMyTeam), (eSituation_GetPointOtherTeam),
          (eSituation_WhenAttack), (eSituation_WhenDefense), (eSituation_Runner), (eSituation_Base),
          (eSituation_PositionNumber), (eSituation_IsInfielder), (eSituation_IsOutfielder), (eSituation_OutCount),
          (eSituation_StrikeCount), (eSituation_BallCount), (eSituation_StrikeOutToBatter),
          (eSituation_StrikeOutToPitcher), (eSituation_FourBallToBatter), (eSituation_FourBallToPitcher),
          (eSituation_HitToBatter), (eSituation_HitToPitcher), (eSituation_TwoBaseHitToBatter),
          (eSituation_ThreeBaseHitToBatter), (eSituation_HomerunToBaatter), (eSituation_HomerunToPitcher),
          (eSituation_OutCountToBatter), (eSituation_IsLeftPitcher), (eSituation_IsRightPitcher),
          (eSituation_IsLeftBatter), (eSituation_IsRightBatter), (eSituation_BatterCount),
          (eSituation_TeamOfMyTeam), (eSituation_TeamOfOtherTeam), (eSituation_StartBatterCount),
          (eSituation_InningStartPH), (eSituation_IsPennantRace), (eSituation_IsPostSeason),
          (eSituation_PlayerYearBatter), (eSituation_PlayerYearPitcher), (eSituation_BatterPACount),
          (eSituation_PitcherPACount), (eSituation_InningTopStart), (eSituation_InningBottomStart),
          (eSituation_IsCurrBatter), (eSituation_IsCurrPitcher), (eSituation_MyStrikeOutToBatter),
          (eSituation_MyStrikeOutToPithcer), (eSituation_MyFourBallToBatter), (eSituation_MyFourBallToPithcer),
          (eSituation_MyHitToBatter), (eSituation_MyHitToPithcer), (eSituation_MyTwoBaseHitToBatter),
          (eSituation_MyThreeBaseHitToBatter), (eSituation_MyHomerunToBatter), (eSituation_MyHomerunToPitcher),
          (eSituation_MyOutCountToBatter), (eSituation_MyIsLeftPitcher), (eSituation_MyIsRightPitcher),
          (eSituation_MyIsLeftBatter), (eSituation_MyIsRightBatter))

VESK_ENUM(SituationSymbolType, int, (None, 0), (Equal, 1), (Over, 2), (Under, 3), (UnEqual, 4))

VESK_ENUM(TargetType, int,
          (None, 0), (Batter, 1), (Pitcher, 2), (Player, 3), (MyTeamBatters, 4), (MyTeamPitehrs, 5),
          (OtherTeamBatters, 6), (OtherTeamPitchers, 7))

// No physical statistic here, so P_Mental is 8.
VESK_ENUM(EffectKindType, int,
          (None, -1), (B_Contact, 0), (B_Power, 1), (B_Running, 2), (B_Defense, 3), (B_Throw, 4), (P_Control, 5),
          (P_Stuff, 6), (P_Movement, 7), (P_Mental, 8))

}  // namespace Skill
