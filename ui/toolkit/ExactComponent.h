#pragma once

#include "engine/object/GameObject.h"

#include <typeinfo>

namespace Vesk::UI {

// The first component of exactly type T on the object. The engine's outline and the themed
// shadows derive from its shadow, so a plain lookup of the shadow could hand out an outline.
template <class T>
T* FindExactComponent(const Engine::GameObject* go) {
    if (!go) return nullptr;
    for (T* c : go->GetComponents<T>()) {
        if (typeid(*c) == typeid(T)) return c;
    }
    return nullptr;
}

}  // namespace Vesk::UI
