/*
 * Keeps one process-wide table of sprite atlases by tag, together with the events that ask for an
 * atlas and announce one.
 */
#include "engine/ui/SpriteAtlasManager.h"

#include <map>

namespace Engine {

namespace {

struct AtlasState {
    Event<const std::string&, const SpriteAtlasManager::AtlasCallback&> requested;
    Event<const std::shared_ptr<SpriteAtlas>&> registered;
    // The transparent comparator lets Find look up a string_view without building a string.
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
};

AtlasState& Atlases() {
    static AtlasState state;
    return state;
}

}  // namespace

Event<const std::string&, const SpriteAtlasManager::AtlasCallback&>& SpriteAtlasManager::atlasRequested() {
    return Atlases().requested;
}

Event<const std::shared_ptr<SpriteAtlas>&>& SpriteAtlasManager::atlasRegistered() { return Atlases().registered; }

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::RequestAtlas(std::string_view tag) {
    if (auto found = Find(tag)) return found;
    const std::string name(tag);
    const AtlasCallback callback = [](std::shared_ptr<SpriteAtlas> atlas) { Register(std::move(atlas)); };
    Atlases().requested.Invoke(name, callback);
    // Looks again because a listener may have answered during Invoke; one that answers later
    // leaves this null.
    return Find(tag);
}

// Ignores null and replaces an atlas of the same tag. It stores before announcing, so listeners
// can already find it.
void SpriteAtlasManager::Register(std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas) return;
    Atlases().atlases[atlas->tag()] = atlas;
    Atlases().registered.Invoke(atlas);
}

// A destroyed atlas counts as absent, so RequestAtlas asks for it again.
std::shared_ptr<SpriteAtlas> SpriteAtlasManager::Find(std::string_view tag) {
    auto it = Atlases().atlases.find(tag);
    return it == Atlases().atlases.end() || it->second->isDestroyed() ? nullptr : it->second;
}

void SpriteAtlasManager::Clear() { Atlases().atlases.clear(); }

}  // namespace Engine
