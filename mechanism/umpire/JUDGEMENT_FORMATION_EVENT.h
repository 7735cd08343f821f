#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// What the umpire manager asks of the umpire formation.
VESK_ENUM(JUDGEMENT_FORMATION_EVENT, int, (None, 0), (Ready_Stand, 1), (Ready, 2), (Additional_Ready, 3),
          (Ready_End, 4), (Additional_Ready_End, 5), (Rewind, 6), (StealTo2B, 7), (StealTo3B, 8), (StealToH, 9),
          (WildPitch, 10), (Hold1B, 11), (Hold2B, 12), (Hold3B, 13), (Hit, 14), (Fair_1B, 15), (Fair_3B, 16),
          (HitInfield, 17), (HitOutField, 18), (Homerun, 19), (Foul, 20), (Inside_Foul_1B, 21),
          (Inside_Foul_3B, 22), (Outside_Foul_1B, 23), (Outside_Foul_3B, 24), (Fly_Out, 25), (Strike, 26),
          (Ball, 27), (SO, 28), (BaseOnBall, 29), (HitByPitch, 30), (IBB, 31), (InningEnd, 32), (Out, 33),
          (Safe, 34), (Rotate_To_1Base, 35), (Rotate_To_2Base, 36), (Rotate_To_3Base, 37), (Rotate_To_HBase, 38))

// The kind of one umpire's behaviour record.
VESK_ENUM(JUDGEMENT_FORMATION_BEHAVIOUR_TYPE, int, (NONE, 0), (Ready_Stand, 1), (Ready, 2), (Additional_Ready, 3),
          (Ready_End, 4), (Rewind, 5), (Hold1B, 6), (Hold2B, 7), (Hold3B, 8), (Strike, 9), (Ball, 10),
          (StrikeOut, 11), (BaseOnBall, 12), (IBB, 13), (HitByPitch, 14), (StealTo2B, 15), (StealTo3B, 16),
          (StealToHB, 17), (WildPitch, 18), (InningEnd, 19), (HomeRun, 20), (Fair_1B, 21), (Fair_3B, 22),
          (Foul, 23), (Inside_Foul_1B, 24), (Inside_Foul_3B, 25), (Outside_Foul_1B, 26), (Outside_Foul_3B, 27),
          (Infield_Hit_P, 28), (Infield_Hit_C, 29), (Infield_Hit_1B, 30), (Infield_Hit_2B, 31),
          (Infield_Hit_3B, 32), (Infield_Hit_SS, 33), (Outfield_Hit_LF, 34), (Outfield_Hit_CF, 35),
          (Outfield_Hit_RF, 36), (Out, 37), (Safe, 38), (Fly_Out, 39), (Rotate_To_1Base, 40),
          (Rotate_To_2Base, 41), (Rotate_To_3Base, 42), (Rotate_To_HBase, 43))

}  // namespace Vesk::Mechanism
