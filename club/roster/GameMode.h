#pragma once

#include "base/EnumNames.h"

namespace Match {

// What kind of match a set-up describes, and which play module runs it. The editor mode lies
// after Max on purpose: it is not one of the modes a server sends.
VESK_ENUM(GameMode, int, (Campaign, 0), (Season, 1), (Max, 2), (Editor, 3))
VESK_ENUM(GameSubMode, int, (None, 0), (Single, 1), (Net, 2))
// Play: the user plays; View: the user watches.
VESK_ENUM(PlayType, int, (Play, 0), (View, 1))
VESK_ENUM(PlayModuleType, int, (None, 0), (SinglePlay, 1), (SingleView, 2), (NetPlay, 3), (NetView, 4),
          (CampaignSingleView, 5), (Max, 6))

}  // namespace Match
