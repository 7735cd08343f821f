#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Match {

// The layout the after-frame camera followers share: a target transform with an offset and a
// turning rate.
class SmoothFollower : public Engine::MonoBehaviour {
public:
    void Awake() override { _myTransform = transform(); }

    void SetTarget(Engine::GameObject* go) { target = go ? go->transform() : nullptr; }
    void SetOffset(Engine::Vector3 offsetPos) { offset = offsetPos; }
    void SetDamping(float value) { damping = value; }

    int camNo = 0;  // the camera row's number, for inspection only
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset;
    bool smooth = true;
    float damping = 3.0f;  // per second

protected:
    Engine::Ref<Engine::Transform> _myTransform;
};

// Turns its object toward a moving target: each frame the rotation closes (frame time x damping)
// of the angle, or snaps without `smooth`. Holds still while the match is paused.
class SmoothLookAt : public SmoothFollower {
public:
    void LateUpdate() override;
};

// Narrows the field of view of the camera on its object as it gets farther from the target
// horizontally: 50 degrees at the target down to 10 from 50 m on. Placed by scene authors.
class SmoothZoomIn : public SmoothFollower {
public:
    void LateUpdate() override;
};

}  // namespace Match
