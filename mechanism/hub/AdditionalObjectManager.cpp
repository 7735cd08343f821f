#include "mechanism/hub/AdditionalObjectManager.h"

#include "engine/object/GameObject.h"

namespace Vesk::Mechanism {

void AdditionalObjectManager::AddToList(Engine::GameObject* obj) { additionalObjectList.emplace_back(obj); }

void AdditionalObjectManager::Flush() {
    // Taken first: a destroy call may reach back into this manager.
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    objects.swap(additionalObjectList);
    for (const auto& ref : objects) {
        Engine::GameObject* go = ref.get();
        if (!go) continue;
        go->SetActive(false);
        Engine::Object::Destroy(go);
    }
}

}  // namespace Vesk::Mechanism
