#include "mechanism/hub/GameObjectLayer.h"

#include "engine/physics/LayerMask.h"

namespace Vesk::Mechanism {

void RegisterGameObjectLayers() {
    for (GameObjectLayer layer : EnumValues<GameObjectLayer>()) {
        Engine::LayerMask::SetLayerName(static_cast<int>(layer), EnumName(layer));
    }
}

int GameObjectLayerMask(GameObjectLayer layer) {
    const int index = Engine::LayerMask::NameToLayer(EnumName(layer));
    return static_cast<int>(1u << (static_cast<unsigned>(index) & 31u));
}

}  // namespace Vesk::Mechanism
