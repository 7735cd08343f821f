#pragma once

#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class SpriteAtlas;
}

// An image that shows one sprite of its atlas by name.
class UISpriteAtlas : public Engine::Image {
public:
    const std::shared_ptr<Engine::SpriteAtlas>& spriteAtlas() const { return spriteAtlas_; }
    void SetSpriteAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas);
    const std::string& spriteName() const { return spriteName_; }
    // Shows the atlas's sprite of that name (none when the atlas has no such sprite).
    void SetSpriteName(std::string_view name);

private:
    std::shared_ptr<Engine::SpriteAtlas> spriteAtlas_;
    std::string spriteName_;
};
