/*
 * Gives each camera glide its starting values and the one property it writes. Set hands the range,
 * delay and duration to the base's Start, which resets the clock; the base's FixedUpdate then
 * calls Apply with an eased k until the duration has run. A new Set replaces a running glide, and
 * a zero duration leaves it idle without applying the target.
 */
#include "match/camera/SmoothFov.h"
#include "match/camera/SmoothMove.h"
#include "match/camera/SmoothNear.h"
#include "match/camera/SmoothPositionLook.h"
#include "match/camera/SmoothRotate.h"

#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Match {

void SmoothFov::Set(float fOrig, float fTarget, float fDelay, float fDuration) {
    // The camera is looked up in Awake, so a Set before that, or on an object without a camera, is
    // dropped.
    if (!_myCamera) return;
    // With fOrig -1, a present view of 40 and a target of 20, the glide runs from 40 to 20; an
    // fOrig of 0 is used as given.
    Start(fOrig < 0.0f ? _myCamera->fieldOfView() : fOrig, fTarget, fDelay, fDuration);
}

void SmoothFov::Apply(float k) { _myCamera->SetFieldOfView(Engine::Mathf::Lerp(orig, target, k)); }

void SmoothNear::Set(float fOrig, float fTarget, float fDelay, float fDuration) {
    if (!_myCamera) return;
    // Unlike SmoothFov, a negative fOrig has no special meaning here and is passed on as it
    // stands.
    Start(fOrig, fTarget, fDelay, fDuration);
}

void SmoothNear::Apply(float k) { _myCamera->SetNearClipPlane(Engine::Mathf::Lerp(orig, target, k)); }

void SmoothMove::Set(Engine::Vector3 vTarget, float fDelay, float fDuration) {
    // The start is the position at this call, not at the end of the delay, so moves made by others
    // during the delay are overwritten by the first applied step.
    Start(transform()->position(), vTarget, fDelay, fDuration);
}

void SmoothMove::Apply(float k) { transform()->SetPosition(Engine::Vector3::Lerp(orig, target, k)); }

void SmoothPositionLook::Set(Engine::Vector3 vOrig, Engine::Vector3 vTarget, float fDelay, float fDuration) {
    if (!transform()) return;
    Start(vOrig, vTarget, fDelay, fDuration);
}

// Only the looked-at point is eased; the rotation follows from the object's present position at
// each step, so the object may move meanwhile.
void SmoothPositionLook::Apply(float k) { transform()->LookAt(Engine::Vector3::Lerp(orig, target, k)); }

void SmoothRotate::Set(Engine::Quaternion qOrig, Engine::Quaternion qTarget, float fDelay, float fDuration) {
    if (!transform()) return;
    Start(qOrig, qTarget, fDelay, fDuration);
}

void SmoothRotate::Apply(float k) { transform()->SetRotation(Engine::Quaternion::Lerp(orig, target, k)); }

}  // namespace Match

VESK_COMPONENT(Match::SmoothFov, "Match.SmoothFov", Engine::MonoBehaviour) {}
VESK_COMPONENT(Match::SmoothNear, "Match.SmoothNear", Engine::MonoBehaviour) {}
VESK_COMPONENT(Match::SmoothMove, "Match.SmoothMove", Engine::MonoBehaviour) {}
VESK_COMPONENT(Match::SmoothPositionLook, "Match.SmoothPositionLook", Engine::MonoBehaviour) {}
VESK_COMPONENT(Match::SmoothRotate, "Match.SmoothRotate", Engine::MonoBehaviour) {}
