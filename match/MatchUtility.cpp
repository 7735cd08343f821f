/*
 * Answers two needs of the match code: where the strike zone lies, and what a moving ball touches
 * between two points. The zone is read afresh on each call from the shared info container, with a
 * default-built one standing in when there is none. The collision test asks the physics engine and
 * hands the result back through its reference parameters.
 */
#include "match/MatchUtility.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "mechanism/ball/Attribute.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

namespace Match {

using Engine::Vector3;

Vector3 MatchUtility::strikeZoneCenter() {
    if (const auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER()) return board->strikeZoneCenter;
    return Vesk::Mechanism::InfoContainer().strikeZoneCenter;
}

Engine::Rect MatchUtility::strikeZoneSize() {
    if (const auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER()) return board->strikeZoneSize;
    return Vesk::Mechanism::InfoContainer().strikeZoneSize;
}

bool MatchUtility::IsBallCollideToObject(int layerMask, Vector3 start, Vector3 end, Vector3& contactPoint,
                                         Engine::GameObject*& hitObject, Attribute*& attribute, Vector3& normal,
                                         bool sphere) {
    // Cleared before the query, so both early returns leave the caller with zero vectors and null
    // pointers, not values from an earlier call.
    contactPoint = Vector3::zero;
    normal = Vector3::zero;
    hitObject = nullptr;
    attribute = nullptr;
    const Vector3 direction = end - start;
    const float length = direction.magnitude();
    Engine::RaycastHit hit;
    const bool found =
        sphere ? Engine::Physics::SphereCast(start, BallPhysicsUtil::cfBallDiameter * 0.5f, direction, hit, length,
                                             layerMask)
               : Engine::Physics::Raycast(start, direction, hit, length, layerMask);
    if (!found) return false;
    Engine::Collider* collider = hit.collider.get();
    if (!collider) return false;
    contactPoint = hit.point;
    normal = hit.normal;
    hitObject = collider->gameObject();
    // The result is true even when the collider has no game object or the object has no Attribute,
    // so callers must test both pointers before use.
    attribute = hitObject ? hitObject->GetComponent<Attribute>() : nullptr;
    return true;
}

}  // namespace Match
