/*
 * Puts a sprite on one image, given either directly or as a name in an atlas, and forwards the
 * native size choice to UIUtil.
 */
#include "ui/units/UnitIconUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(Unit::UnitIconUI, "Unit.UnitIconUI", UIBase) { f.Field("imgIcon", &Unit::UnitIconUI::imgIcon); }

namespace Unit {

void UnitIconUI::Apply(const std::shared_ptr<Engine::Sprite>& sprite, bool nativeSize) {
    UIUtil::SetImage(imgIcon.get(), sprite, nativeSize);
}

void UnitIconUI::Apply(const std::shared_ptr<Engine::SpriteAtlas>& atlas, std::string_view spriteName, bool nativeSize) {
    // The atlas is not consulted when no image is assigned.
    if (imgIcon) UIUtil::SetSpriteImage(imgIcon.get(), atlas, spriteName, nativeSize);
}

}  // namespace Unit
