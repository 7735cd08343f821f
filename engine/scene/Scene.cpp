/*
 * Answers each query by looking the handle up again through SceneManager::Data, so a Scene kept
 * after an unload gives defaults, such as build index -1, instead of touching freed data.
 */
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

bool Scene::IsValid() const { return SceneManager::Data(handle_) != nullptr; }

std::string Scene::name() const {
    const SceneData* d = SceneManager::Data(handle_);
    return d ? d->name : std::string();
}

int Scene::buildIndex() const {
    const SceneData* d = SceneManager::Data(handle_);
    return d ? d->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const SceneData* d = SceneManager::Data(handle_);
    return d && d->isLoaded;
}

int Scene::rootCount() const {
    const SceneData* d = SceneManager::Data(handle_);
    return d ? static_cast<int>(d->roots.size()) : 0;
}

// The scene keeps ownership. The list is a snapshot, so it does not follow later changes, and a
// pointer in it dangles once its object is destroyed.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (const SceneData* d = SceneManager::Data(handle_)) {
        for (const auto& root : d->roots) out.push_back(root.get());
    }
    return out;
}

}  // namespace Engine
