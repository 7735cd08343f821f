#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace Engine {

class Collider;
class Transform;

// What a ray or sphere cast hit: the contact point and surface normal in world space, the
// distance travelled along the cast, and the collider with its transform.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Transform> transform;
};

}  // namespace Engine
