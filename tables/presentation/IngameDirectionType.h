#pragma once

#include "base/EnumNames.h"

// The kinds of in-game cut-scene.
VESK_ENUM(IngameDirectionType, int, (None, 0), (Default, 1), (Wait_01, 2), (Wait_02, 3), (Wait_03, 4), (Start, 5),
          (Lineup_Att_L, 6), (Lineup_Att_R, 7), (Lineup_Def, 8), (PitcherAdmission_L, 9), (PitcherAdmission_R, 10),
          (BatterAdmission_L, 11), (BatterAdmission_R, 12), (PitcherAdmissionEquip_L, 13),
          (PitcherAdmissionEquip_R, 14), (BatterAdmissionEquip_L, 15), (BatterAdmissionEquip_R, 16),
          (IntentionalWalk_L, 17), (IntentionalWalk_R, 18), (Homerun_L, 19), (Homerun_R, 20),
          (HomerunTrace_L_01, 21), (HomerunTrace_L_02, 22), (HomerunTrace_L_03, 23), (HomerunTrace_R_01, 24),
          (HomerunTrace_R_02, 25), (HomerunTrace_R_03, 26), (HitByPitch_L, 27), (HitByPitch_R, 28), (Balls_L, 29),
          (Balls_R, 30), (ThrowEnd_Steal3B_Att, 31), (ThrowEnd_Steal3B_Def, 32), (ThrowEnd_Steal2B_Att, 33),
          (ThrowEnd_Steal2B_Def, 34), (Looking_StrikeOut_L, 35), (Looking_StrikeOut_R, 36), (StrikeOut_L, 37),
          (StrikeOut_R, 38), (StrikeOut_Change_L, 39), (StrikeOut_Change_R, 40), (StrikeOut_Pitcher_L, 41),
          (StrikeOut_Pitcher_R, 42), (Hold_1B, 43), (Hold_2B_Att, 44), (Hold_2B_Def, 45), (Hold_3B, 46),
          (ChangeInning, 47), (ChangePitcher_L, 48), (ChangePitcher_R, 49), (ChangeCatcher, 50),
          (ChangeDefender, 51), (ChangeBatter_L, 52), (ChangeBatter_R, 53), (ChangeRunner, 54),
          (ChangePitcherEquip_L, 55), (ChangePitcherEquip_R, 56), (ChangeBatterEquip_L, 57),
          (ChangeBatterEquip_R, 58), (GameEnd, 59), (HomeRun_base1, 60), (HomeRun_base2, 61), (HomeRun_base3, 62),
          (HomeRun_Score1, 63), (HomeRun_Score2, 64), (HomeRun_Score3, 65), (HomeRun_Score4, 66),
          (BehindCatch, 67), (BatterLink_L, 68), (BatterLink_R, 69), (Contend_base1, 70), (Contend_home, 71),
          (AirView, 72), (Draw_L_Pitcher, 73), (Draw_R_Pitcher, 74), (Defense_Win_P_C_Ceremony_L, 75),
          (Defense_Win_P_C_Ceremony_R, 76), (Defense_Win_Infield_Ceremony, 77), (Defense_Win_HighFive, 78),
          (Defense_Win_Greeting, 79), (Goodbye_Hit_Team_Run, 80), (Goodbye_Hit_Team_Ceremony, 81),
          (Goodbye_Homerun_Runner, 82), (Goodbye_Homerun_Base2, 83), (Goodbye_Homerun_Team_Runner, 84),
          (Goodbye_Homerun_Team_Ceremony, 85), (Goodbye_BaseRunning_Ceremony, 86), (Max, 87))

VESK_ENUM(DirectionPlayerPartsType, int, (Default, 0), (GameEnd, 1))
VESK_ENUM(DirectionSetPositionType, int, (Default, 0), (Base1, 1), (Base2, 2), (Base3, 3), (BaseH, 4), (Mound, 5))
