#pragma once

#include "base/EnumNames.h"

// The UI sprite atlases; a member's name is the atlas asset's name in the folder "SpriteAtlas".
VESK_ENUM(SpriteAtlasType, int,
          (AccountIcon, 0), (Common_New, 1), (Event, 2), (InGameCommon, 3), (InGameControl, 4),
          (InGameTextImage, 5), (InGameUI, 6), (League, 7), (Main, 8), (Platform, 9), (TeamCreate, 10),
          (TeamUpgrade, 11), (TeamUpgradeIcon, 12), (TeamBuff, 13), (PlayerManage, 14), (PlayerSkill, 15),
          (PlayerCard, 16), (PlayerCardCommon, 17), (PlayerCardLegend, 18), (PlayerCardMVP, 19),
          (PlayerCardNormal, 20), (PlayerCardStar, 21), (PlayerTendency, 22), (PlayerTendencyIcon, 23),
          (PlayerExp, 24), (Shop, 25), (Item, 26), (Nation, 27), (Tutorial, 28), (CampaignIcon, 29),
          (WaitingUI, 30))
