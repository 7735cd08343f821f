#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class GameObject;
}

// The host object of a developer log tool; it does nothing by itself.
class DevLogManager : public Engine::MonoBehaviour {
public:
    // Makes "[DevLogTool]" under the parent once.
    static void Active(Engine::GameObject* parent);
    void Initialize();

    static inline Engine::Ref<DevLogManager> logTool;
};
