#pragma once

#include "engine/object/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Vesk::Mechanism {

// The temporary scene objects of a play (a knocked-off helmet or cap), destroyed together at
// each reset point. The manager owns a listed object until it flushes it.
class AdditionalObjectManager {
public:
    AdditionalObjectManager() = default;
    AdditionalObjectManager(const AdditionalObjectManager&) = delete;
    AdditionalObjectManager& operator=(const AdditionalObjectManager&) = delete;
    ~AdditionalObjectManager() { Flush(); }

    void AddToList(Engine::GameObject* obj);
    // Deactivates and destroys each object in list order; ones already gone are skipped.
    void Flush();
    bool Flushed() const { return additionalObjectList.empty(); }

private:
    std::vector<Engine::Ref<Engine::GameObject>> additionalObjectList;
};

}  // namespace Vesk::Mechanism
