/*
 * Registers the scene layers' names with the engine and turns a layer into its ray-cast mask.
 * Masks are found by name, so registration has to come first for layers 10 to 16. Results are kept
 * until the registry's version changes.
 */
#include "mechanism/hub/GameObjectLayer.h"

#include "engine/physics/LayerMask.h"

#include <array>
#include <cstdint>

namespace Vesk::Mechanism {

void RegisterGameObjectLayers() {
    for (GameObjectLayer layer : EnumValues<GameObjectLayer>()) {
        Engine::LayerMask::SetLayerName(static_cast<int>(layer), EnumName(layer));
    }
}

namespace {

int LookUpMask(GameObjectLayer layer) {
    const int index = Engine::LayerMask::NameToLayer(EnumName(layer));
    // Shifted as unsigned, since bit 31 does not fit a signed int.
    return static_cast<int>(1u << (static_cast<unsigned>(index) & 31u));
}

// The masks of values 0..31, looked up again whenever a layer name changes: casts ask for
// them every fixed step.
struct MaskCache {
    std::array<int, Engine::LayerMask::Count> masks{};
    std::uint32_t version = 0;
    bool filled = false;
};

}  // namespace

int GameObjectLayerMask(GameObjectLayer layer) {
    const int value = static_cast<int>(layer);
    // Values outside the table are looked up on each call.
    if (value < 0 || value >= Engine::LayerMask::Count) return LookUpMask(layer);
    static MaskCache cache;
    const std::uint32_t version = Engine::LayerMask::NamesVersion();
    // The filled flag forces the first fill even when the registry's version is still 0.
    if (!cache.filled || cache.version != version) {
        for (int i = 0; i < Engine::LayerMask::Count; ++i) {
            cache.masks[static_cast<size_t>(i)] = LookUpMask(static_cast<GameObjectLayer>(i));
        }
        cache.version = version;
        cache.filled = true;
    }
    return cache.masks[static_cast<size_t>(value)];
}

}  // namespace Vesk::Mechanism
