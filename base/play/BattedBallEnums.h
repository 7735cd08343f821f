#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// The zone of the strike zone a swing aims at, the kind of swing, and the class of the batted
// ball's catch: the situation board holds them and the versus swing carries them.
VESK_ENUM(strikezoneArea, int, (none, 0), (top_left, 1), (top_center, 2), (top_right, 3), (mid_left, 4),
          (mid_center, 5), (mid_right, 6), (bottom_left, 7), (bottom_center, 8), (bottom_right, 9),
          (out_top_left, 10), (out_top_right, 11), (out_bottom_left, 12), (out_bottom_right, 13), (total, 14),
          (Middle, 3), (Bottom, 6))

VESK_ENUM(batter_swing, int, (none, -1), (hit_normal, 0), (hit_power, 1), (hit_homerun_1, 2), (hit_homerun_2, 3),
          (miss, 4), (miss_out, 5), (foul, 6), (bunt_swing, 100), (bunt_foul, 101), (bunt_miss, 102),
          (bunt_out, 103), (total, 104))

VESK_ENUM(HITBALL_CATCH_TYPE, int, (None, 0), (EasyInfieldFly, 1), (HardInfieldFly, 2), (InfieldLineDrive, 3),
          (EasyOutfieldFly_Short, 4), (EasyOutfieldFly_Long, 5), (HardOutfieldFly, 6), (BatterFlyOut, 6),
          (EasyInfieldGround, 7), (HardInfieldGround, 8), (InfieldGroundHit, 9), (OutfieldHit_Short, 10),
          (OutfieldHit_Long, 11), (HomeRun, 12), (WildPitch, 13))

}  // namespace Vesk::Mechanism
