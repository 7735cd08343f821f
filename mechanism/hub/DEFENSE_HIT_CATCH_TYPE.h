#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// The catch the defence planned for a batted ball; a fumbled form is 100 above its plain form.
VESK_ENUM(DEFENSE_HIT_CATCH_TYPE, int, (None, 0), (Fly_Easy, 1), (Fly_Tough, 2), (Fly_Dynamic, 3),
          (Fly_Linedrive, 4), (Ground_Easy, 5), (Ground_Tough, 6), (Ground_Dynamic, 7), (Ground_Linedrive, 8),
          (Catch_Fumble, 100), (Fly_Easy_Fumble, 101), (Fly_Tough_Fumble, 102), (Fly_Dynamic_Fumble, 103),
          (Fly_Linedrive_Fumble, 104), (Ground_Easy_Fumble, 105), (Ground_Tough_Fumble, 106),
          (Ground_Dynamic_Fumble, 107), (Ground_Linedrive_Fumble, 108))

VESK_ENUM(CATCHER_SIGN_TYPE, int, (None, 0), (Sign_Normal, 1), (Sign_Normal_2, 2), (Sign_Normal_3, 3),
          (Sign_Runner_2B_1, 11), (Sign_Runner_2B_2, 12), (Sign_Runner_2B_3, 13), (Sign_Runner_2B_4, 14),
          (Sign_Low, 21), (Sign_Wide, 22))

}  // namespace Vesk::Mechanism
