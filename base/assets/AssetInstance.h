#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/Prefab.h"

#include <memory>
#include <type_traits>

// A new copy of a loaded asset as a T, for the loaders that hand out instances: null when there
// is no asset or it is of another kind. The copy is the caller's to change.
template <class T>
    requires std::is_base_of_v<Engine::Asset, T>
std::shared_ptr<T> MakeInstance(const std::shared_ptr<Engine::Asset>& asset) {
    auto typed = std::dynamic_pointer_cast<T>(asset);
    return typed ? Engine::Instantiate(typed) : nullptr;
}

// The instance of an object template is a new game object in the scene.
template <class T>
    requires std::is_same_v<T, Engine::GameObject>
Engine::GameObject* MakeInstance(const std::shared_ptr<Engine::Asset>& asset) {
    auto prefab = std::dynamic_pointer_cast<Engine::PrefabAsset>(asset);
    return prefab ? Engine::Prefab::Instantiate(*prefab) : nullptr;
}
