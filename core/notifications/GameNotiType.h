#pragma once

#include "base/EnumNames.h"

// Kinds of badge notice. Kinds below Max are plain: their notices act as one switch whatever
// their values. Kinds from Max up are keyed by value (such as an emblem id).
VESK_ENUM(GameNotiType, int,
          (Quest_New, 0),
          (Quset_Complete, 1),
          (Season_End, 2),
          (Shop_End, 3),
          (Lineup_New, 4),
          (Account_New, 5),
          (Max, 6),
          (EmblemIcon, 7))

inline bool IsPlainNotiType(GameNotiType kind) { return static_cast<int>(kind) < static_cast<int>(GameNotiType::Max); }
