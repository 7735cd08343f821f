#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Sprites packed under one name. Lookups hand out copies named "<name>(Clone)", as the
// original does, so a caller may rename or drop its copy without touching the atlas.
class SpriteAtlas : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::SpriteAtlas;

    SpriteAtlas(std::string assetName, std::vector<std::shared_ptr<Sprite>> sprites);

    // Null when no sprite has that exact name, with a warning naming it unless it is empty.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    std::vector<std::shared_ptr<Sprite>> GetSprites(std::string_view spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // True when the sprite is one of the atlas's own (not a copy).
    bool CanBindTo(const Sprite* sprite) const;
    // The atlas's tag, by which late-bound atlases are requested: its name.
    const std::string& tag() const { return name; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<SpriteAtlas>(); }

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
