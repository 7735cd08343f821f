#pragma once

#include "base/EnumNames.h"

// The kinds of part a player model is assembled from. Values are design: the tables store them
// as integers and the builder groups them by hundreds (common, offense, batter, runner, defense,
// catcher).
VESK_ENUM(partsType, int, (face, 0), (hair, 1), (beard, 2), (goggle, 3), (neck, 4), (neckless, 5), (jersey, 6),
          (pants, 7), (arm_L, 8), (arm_R, 9), (hand_L, 10), (hand_R, 11), (spike, 12), (socks, 13), (helmet, 100),
          (bat_L, 101), (bat_R, 102), (arm_band_L, 103), (arm_band_R, 104), (elbow_guard_L, 105), (elbow_guard_R, 106),
          (foot_guard_L, 107), (foot_guard_R, 108), (glove_batter_L, 109), (glove_batter_R, 110), (glove_runner_L, 200),
          (glove_runner_R, 201), (cap, 300), (glove_pitcher_L, 301), (glove_pitcher_R, 302), (glove_1stbase_L, 303),
          (glove_1stbase_R, 304), (glove_infield_L, 305), (glove_infield_R, 306), (glove_outfield_L, 307),
          (glove_outfield_R, 308), (catcher_helmet, 400), (catcher_chest_guard, 401), (catcher_foot_guard, 402),
          (catcher_glove_L, 403), (catcher_glove_R, 404), (total, 405))

// Index of the per-body uniform columns.
VESK_ENUM(bodyType, int, (normal, 0), (fat, 1), (buff, 2), (total, 3))

VESK_ENUM(helmetVar, int, (left, 0), (right, 1), (total, 2))
VESK_ENUM(pantsVar, int, (off, 0), (left, 1), (right, 2), (total, 3))

// Styles of a player parts row, stored in the file as their values.
VESK_ENUM(armType, int, (undershirt_long, 0), (none, 1), (undershirt_short, 2), (undershirt_long_L, 10),
          (undershirt_long_R, 11), (undershirt_long_L_short_R, 20), (undershirt_long_R_short_L, 21), (total, 22))
VESK_ENUM(pantsType, int, (normal, 0), (over_socks, 1), (old_style, 2), (total, 3))
VESK_ENUM(helmetType, int, (normal, 0), (both, 1), (faceGuard, 2), (total, 3))
VESK_ENUM(capType, int, (normal, 0), (snapback, 1), (total, 2))
