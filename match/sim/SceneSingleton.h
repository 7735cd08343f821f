#pragma once

#include "base/Format.h"
#include "engine/log/Exception.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <mutex>
#include <typeinfo>

namespace Vesk::Zorb3 {

// The one component of type T in the scene: the first live one found, or one made on an
// object named after T's full type name. The scene owns it; a destroyed one is looked up again.
template <class T>
class SceneSingleton {
public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(lock_);
        if (T* held = instance_.get()) return held;
        const std::vector<T*> found = Engine::Object::FindObjectsOfType<T>();
        if (!found.empty()) {
            instance_ = found.front();
            if (found.size() > 1) {
                throw Engine::Exception(
                    Text::Format("There is more than one {0} in the scene.", Engine::TypeNameOf(typeid(T))));
            }
            return instance_.get();
        }
        const std::string name = Engine::TypeNameOf(typeid(T));
        Engine::GameObject* go = Engine::GameObject::Find(name);
        if (!go) go = Engine::GameObject::Create(name);
        instance_ = go->AddComponent<T>();
        return instance_.get();
    }

private:
    static inline Engine::Ref<T> instance_;
    static inline std::mutex lock_;
};

}  // namespace Vesk::Zorb3
