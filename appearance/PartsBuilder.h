#pragma once

#include "appearance/PartsTree.h"

#include <functional>
#include <memory>

namespace Engine {
class GameObject;
}

// Makes every part of every duty once, hidden under the player's model root, and assembles the
// tree. Holds no state but the part maker, which the resource builder fills by default.
class PlayerParts::Builder {
public:
    // Makes one part item bound to the target's bones; null when it cannot be made.
    using PartsItemMaker = std::function<Engine::GameObject*(Engine::GameObject* target, int tid,
                                                             const PartsSource& src)>;

    static std::unique_ptr<IParts> Build(Engine::GameObject* target, const PartsSource& src);
    static std::unique_ptr<IParts> Build(Engine::GameObject* target, int playerTID, int playerCardTID,
                                         int teamPartsTID);

    static std::unique_ptr<PartsBase> BuildBaseParts(Engine::GameObject* target, const PartsSource& src,
                                                     partsType type);
    static std::unique_ptr<PartsBase> BuildHandParts(Engine::GameObject* target, const PartsSource& src,
                                                     partsType type);
    static std::unique_ptr<PartsBase> BuildPantsParts(Engine::GameObject* target, const PartsSource& src,
                                                      partsType type);
    static std::unique_ptr<PartsBase> BuildHelmetParts(Engine::GameObject* target, const PartsSource& src,
                                                       partsType type);
    static Engine::GameObject* BuildPartsObject(Engine::GameObject* target, const PartsSource& src, int tid);

    // Replaces the part maker (a viewer or a test without the resource caches); an empty one
    // restores the resource builder. Returns the previous maker.
    static PartsItemMaker SetPartsItemMaker(PartsItemMaker maker);
};
