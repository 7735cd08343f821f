#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>
#include <string_view>

namespace Engine {
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace Unit {

// One icon image, as the item templates carry it.
class UnitIconUI : public UIBase {
public:
    void Apply(const std::shared_ptr<Engine::Sprite>& sprite, bool nativeSize);
    void Apply(const std::shared_ptr<Engine::SpriteAtlas>& atlas, std::string_view spriteName, bool nativeSize);

    Engine::Ref<Engine::Image> imgIcon;
};

}  // namespace Unit
