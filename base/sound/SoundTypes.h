#pragma once

#include "base/EnumNames.h"

// The keys of the app's own sounds: the UI effects and the lobby music tracks.
VESK_ENUM(UIEffectSound, int, (GameStart, 101), (MenuSelect, 102), (Ok, 103), (Cancel, 104), (Enchant_Success, 105),
          (Enchant_Fail, 106), (Get_Player, 107), (Get_Player2, 108), (Roulette_Start, 109), (Celebrate, 110),
          (Get_Random, 111), (Next, 151), (Suceess, 152), (Failure, 153), (Max, 154))

VESK_ENUM(BGMSoundType, int, (Main_1, 1), (Main_2, 2), (Main_3, 3), (Max, 4))
