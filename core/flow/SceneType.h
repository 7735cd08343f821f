#pragma once

#include "base/EnumNames.h"

// The client's scenes. A member's name is the name of the engine scene loaded for it.
VESK_ENUM(SceneType, int,
          (None, 0),
          (LogoScene, 1),
          (LoginScene, 2),
          (TeamCreateScene, 3),
          (LobbyScene, 4),
          (SeasonScene, 5),
          (CampaignScene, 6),
          (TeamManageScene, 7),
          (UserInfoScene, 8),
          (BasicModeScene, 9),
          (RankingBattleScene, 10),
          (GamePlayScene, 11),
          (ShopScene, 12),
          (AchievementScene, 13),
          (LoadScene, 14),
          (BreakScene, -1));
