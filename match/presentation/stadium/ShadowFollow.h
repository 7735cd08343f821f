#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Transform;
}

// Keeps a flat shadow object on the ground under a target.
class ShadowFollow : public Engine::MonoBehaviour {
public:
    void Update() override;

    bool On = true;
    Engine::Ref<Engine::Transform> TargetTransform;
};
