/*
 * Picks the sprite name for a money type and sets it on the image from the Common_New atlas; a
 * null image is left alone.
 */
#include "ui/upgrade/TeamUpgradeMoneyIcon.h"

#include "base/SpriteAtlasType.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"

void TeamUpgradeMoneyIcon(Engine::Image* image, MoneyType type) {
    if (!image) return;
    const char* name = type == MoneyType::Gold ? "C_CASH_001" : type == MoneyType::Cash ? "C_CASH_002" : "";
    UIUtil::SetSpriteImage(image, Manage::Utility::GetSpriteAtlas(SpriteAtlasType::Common_New), name, false);
}
