/*
 * Turns or zooms the object toward a target on the after-frame step. Both followers work from the
 * target and the own transform cached by the base's Awake, and do nothing while either is missing.
 * The look-at eases from the present rotation each frame and keeps no progress of its own, so the
 * target can change at any time.
 */
#include "match/camera/SmoothFollower.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Camera.h"
#include "match/camera/CameraLinks.h"

namespace Match {

void SmoothLookAt::LateUpdate() {
    // Most frames have no target (between the plays the look-at camera follows): those return
    // before asking the match whether it is paused.
    if (!target || !_myTransform || CameraPaused()) return;
    // The offset is added in world axes; it does not turn with the target.
    const Engine::Vector3 p = target->position() + offset;
    if (!smooth) {
        _myTransform->LookAt(p);
        return;
    }
    const Engine::Vector3 look = p - _myTransform->position();
    if (look == Engine::Vector3::zero) return;  // no direction to turn to
    const Engine::Quaternion wanted = Engine::Quaternion::LookRotation(look);
    // At a frame time of 0.02 s and the default damping of 3, the share is 0.06 of the angle left,
    // so the turn slows as it closes in.
    _myTransform->SetRotation(
        Engine::Quaternion::Slerp(_myTransform->rotation(), wanted, Engine::Time::deltaTime() * damping));
}

void SmoothZoomIn::LateUpdate() {
    if (!target || !_myTransform) return;
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera) return;
    const Engine::Vector3 a = _myTransform->position();
    const Engine::Vector3 b = target->position();
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    // Height is left out: a target straight above or below counts as distance 0 and gets the full
    // 50 degrees.
    const float d = std::sqrt(dx * dx + dz * dz);
    // At 25 m the share is 25 / 50 = 0.5, which gives 30 degrees.
    camera->SetFieldOfView(Engine::Mathf::Lerp(50.0f, 10.0f, d / 50.0f));
}

}  // namespace Match

// The target is not among the registered fields, so it has to be set at run time, for example
// through SetTarget.
VESK_COMPONENT(Match::SmoothLookAt, "Match.SmoothLookAt", Engine::MonoBehaviour) {
    f.Field("camNo", &Match::SmoothLookAt::camNo);
    f.Field("offset", &Match::SmoothLookAt::offset);
    f.Field("smooth", &Match::SmoothLookAt::smooth);
    f.Field("damping", &Match::SmoothLookAt::damping);
}
VESK_COMPONENT(Match::SmoothZoomIn, "Match.SmoothZoomIn", Engine::MonoBehaviour) {
    f.Field("target", &Match::SmoothZoomIn::target);
}
