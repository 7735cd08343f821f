#pragma once

#include "base/EnumNames.h"

namespace UnitEnum {

// One statistic named by a number, as screens, skill conditions and tables name it: 101..122 for
// batting figures, 201..229 for pitching figures. The range marks are no statistic.
VESK_ENUM(PlayerRecord, int,
          (None, 0), (B_MinRange, 100), (B_Game, 101), (B_Bat, 102), (B_SacrificeHit, 103), (B_Hit1, 104),
          (B_Hit2, 105), (B_Hit3, 106), (B_Homerun, 107), (B_RBI, 108), (B_Runs, 109), (B_StrikeOut, 110),
          (B_Balls, 111), (B_BallD, 112), (B_StealTry, 113), (B_StealSuccess, 114), (B_SB, 115), (B_AB, 116),
          (B_HIT, 117), (B_AVG, 118), (B_OBP, 119), (B_SLG, 120), (B_OPS, 121), (B_Error, 122), (B_MaxRange, 123),
          (P_MinRange, 200), (P_Game, 201), (P_Outs, 202), (P_Win, 203), (P_Lose, 204), (P_Save, 205),
          (P_OpponentBat, 206), (P_SacrificeHit, 207), (P_PHit, 208), (P_PHomerun, 209), (P_PRuns, 210),
          (P_PStrikeOut, 211), (P_Balls, 212), (P_BallD, 213), (P_QS, 214), (P_CG, 215), (P_SHO, 216),
          (P_Inning, 217), (P_BSD, 218), (P_ERA, 219), (P_OBA, 220), (P_WHIP, 221), (P_Hold, 222),
          (P_WinRate, 223), (P_Kp9, 224), (P_BBp9, 225), (P_BBpK, 226), (P_Error, 227), (P_WIN_LOSE, 228),
          (P_SAVE_HOLD, 229), (P_MaxRange, 230))

}  // namespace UnitEnum
