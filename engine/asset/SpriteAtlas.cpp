/*
 * Looks up the atlas's sprites by name and hands out copies made by Instantiate, while the atlas
 * keeps its own objects.
 */
#include "engine/asset/SpriteAtlas.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <string>

namespace Engine {

SpriteAtlas::SpriteAtlas(std::string assetName, std::vector<std::shared_ptr<Sprite>> sprites)
    : Asset(Kind, std::move(assetName)), sprites_(std::move(sprites)) {
    // The look-ups below dereference each entry without a check, so nulls must go here.
    std::erase(sprites_, nullptr);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& s : sprites_) {
        // Names may repeat: this returns only the first match, where GetSprites(spriteName) copies
        // them all.
        if (s->name == spriteName) return Instantiate(s);
    }
    // An empty name asks for no sprite; any other miss is a name the atlas's content lacks.
    if (!spriteName.empty()) {
        Debug::LogWarning("[SpriteAtlas] " + name + " : sprite '" + std::string(spriteName) + "' not found");
    }
    return nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& s : sprites_) out.push_back(Instantiate(s));
    return out;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites(std::string_view spriteName) const {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& s : sprites_) {
        if (s->name == spriteName) out.push_back(Instantiate(s));
    }
    return out;
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
    // Compares addresses, not names, so a copy from GetSprite does not count. Null gives false, as
    // no null is stored.
    return std::any_of(sprites_.begin(), sprites_.end(), [&](const auto& s) { return s.get() == sprite; });
}

}  // namespace Engine
