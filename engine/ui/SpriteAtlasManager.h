#pragma once

#include "engine/asset/SpriteAtlas.h"
#include "engine/object/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Late-bound sprite atlases: code asks for an atlas by tag; the game answers an
// atlasRequested event by loading it and handing it to the callback, which registers it
// (and raises atlasRegistered). Registered atlases are found by tag afterwards.
class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    static Event<const std::string&, const AtlasCallback&>& atlasRequested();
    static Event<const std::shared_ptr<SpriteAtlas>&>& atlasRegistered();

    // The registered atlas of that tag, else asks for it; null until someone answers.
    static std::shared_ptr<SpriteAtlas> RequestAtlas(std::string_view tag);
    static void Register(std::shared_ptr<SpriteAtlas> atlas);
    static std::shared_ptr<SpriteAtlas> Find(std::string_view tag);
    static void Clear();
};

}  // namespace Engine
