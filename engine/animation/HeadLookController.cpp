/*
 * Rebuilds the look from the current pose on every call, so no smoothing carries over between
 * frames.
 */
#include "engine/animation/HeadLookController.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

VESK_COMPONENT(HeadLookController, "Engine.HeadLookController", Behaviour) {
    f.Field("target", &HeadLookController::target);
    f.Field("weight", &HeadLookController::weight);
    f.Field("head", &HeadLookController::head);
}

void HeadLookController::LateUpdate() {
    const Transform* from = head ? head.get() : transform();
    const Quaternion rest = from->rotation();
    const Vector3 toward = target - from->position();
    // A zero vector gives no direction to look along; the squared limit 1e-10 means closer than
    // 0.00001 units, where the rest facing is kept.
    if (toward.sqrMagnitude() < 1e-10f) {
        lookRotation_ = rest;
        return;
    }
    lookRotation_ = Quaternion::Slerp(rest, Quaternion::LookRotation(toward), Mathf::Clamp01(weight));
}

}  // namespace Engine
