#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {

class Transform;

// Turns a head toward a point: each LateUpdate, while enabled, the head's facing is blended
// from the body's toward the target by the weight. Nothing is drawn, so the result is kept
// for the game and tests to read; a disabled component leaves the last look in place.
class HeadLookController : public Behaviour {
public:
    Vector3 target;
    float weight = 1.0f;
    // The head bone; the object itself when unset.
    Ref<Transform> head;

    // The facing of the last look, and its direction.
    Quaternion lookRotation() const { return lookRotation_; }
    Vector3 lookDirection() const { return lookRotation_ * Vector3::forward; }

    void LateUpdate() override;

private:
    Quaternion lookRotation_ = Quaternion::identity;
};

}  // namespace Engine
