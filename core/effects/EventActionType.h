#pragma once

#include "base/EnumNames.h"

// The kinds of queued result effect; also their order in the queue.
VESK_ENUM(EventActionType, int,
          (None, 0),
          (SkillUp, 1),
          (PlayerEnchant, 2),
          (StuffMaking, 3),
          (ChapterOpen, 4))
