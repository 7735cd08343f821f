/*
 * Flies cameras along curves built from control points placed in a scene. BSpline turns the point
 * positions into a Spline; the movers add up frame time, ask the curve for the position at the
 * elapsed fraction of fMoveTime and write it to a transform. A BSpline without a curve answers
 * with the origin, so it has to be initialized before a mover uses it. The registrations at the
 * end list the stored fields; running state such as fAnimTime and bActive is not among them.
 */
#include "match/camera/BSpline.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Camera.h"
#include "mechanism/ball/Spline.h"

namespace Match {

// BSpline::Initialize reads the transform and not this cached value, so the curve does not depend
// on which component starts first.
void BSplineControlPoint::Start() { cachedPosition = transform()->position(); }

// Defined here and not in the header because unique_ptr needs the complete Spline type to destroy
// it, and the header only declares that type.
BSpline::BSpline() = default;
BSpline::~BSpline() = default;

// A copy builds its own curve when it starts.
BSpline::BSpline(const BSpline& other)
    : Engine::MonoBehaviour(other),
      m_controlPoints(other.m_controlPoints),
      gizmoColor(other.gizmoColor),
      fSplineTime(other.fSplineTime) {}

bool BSpline::Initialize() {
    if (m_controlPoints.empty()) {
        Engine::Debug::LogWarning("BSpline, No Control Point...");
        return false;
    }
    if (m_controlPoints.size() < 4) {
        Engine::Debug::LogWarning("BSpline, Control Point Length <= 3");
        return false;
    }
    std::vector<Engine::Vector3> points;
    for (const auto& point : m_controlPoints) {
        // A destroyed point would leave a hole in the curve.
        if (!point) {
            Engine::Debug::LogWarning("BSpline, Spline Initialize Fail!!");
            return false;
        }
        points.push_back(point->transform()->position());
    }
    // A rebuild carries over the rotation settings of the curve it replaces; the first build
    // starts with no rotation.
    const Engine::Quaternion rotation = m_Spline ? m_Spline->GetRotation() : Engine::Quaternion::identity;
    const bool applyRotation = m_Spline ? m_Spline->GetApplyRotate() : false;
    // Built aside and moved in only on success, so a failed rebuild leaves the earlier curve in
    // use.
    auto curve = std::make_unique<Spline>();
    if (!curve->Initialize(static_cast<int>(points.size()), points)) {
        Engine::Debug::LogWarning("BSpline, Spline Initialize Fail!!");
        return false;
    }
    curve->SetRotation(rotation);
    curve->SetApplyRotate(applyRotation);
    m_Spline = std::move(curve);
    return true;
}

Engine::Vector3 BSpline::FindPosition(float fDelta) const {
    return m_Spline ? m_Spline->FindPosition(fDelta) : Engine::Vector3::zero;
}

// Without a curve the setting is dropped, not remembered, so it has to follow a successful
// Initialize. The same holds for SetRotation.
void BSpline::SetApplyRotation(bool bApply) {
    if (m_Spline) m_Spline->SetApplyRotate(bApply);
}

void BSpline::SetRotation(Engine::Quaternion rot) {
    if (m_Spline) m_Spline->SetRotation(rot);
}

// The rotation settings go with the curve, so a later Initialize starts from the defaults.
void BSpline::Clean() { m_Spline.reset(); }

void BSplineMover::Start() {
    if (!bAnimOnActive) return;
    bActive = true;
    bComplete = false;
}

// Starts again from the beginning of the curve, even in mid-flight.
void BSplineMover::SetActive() {
    bActive = true;
    fAnimTime = 0.0f;
}

void BSplineMover::LookAtTarget() {
    if (!m_RenderCamera || !m_CameraTarget) return;
    Engine::Vector3 p = m_CameraTarget->transform()->position();
    // A target at (2, 1.8, 5) is then looked at as (2, 0, 5).
    if (m_bGroundMode) p.y = 0.0f;
    m_RenderCamera->transform()->LookAt(p);
}

void BSplineMover::Update() {
    if (!bActive) return;
    // Losing the target ends the flight and counts as complete, and the mover rests until it is
    // activated again.
    if (!m_CameraTarget) {
        bActive = false;
        bComplete = true;
        return;
    }
    fAnimTime += Engine::Time::deltaTime();
    // With fMoveTime 4, one second in asks for 0.25 of the curve. A move time of 0 fails this test
    // at once, so the division below never sees it.
    if (fAnimTime < fMoveTime) {
        if (m_RenderCamera && m_MoveSpline) {
            m_RenderCamera->transform()->SetPosition(m_MoveSpline->FindPosition(fAnimTime / fMoveTime));
        }
        LookAtTarget();
        return;
    }
    // The overshoot is dropped and the camera is not moved on this frame; the next one starts near
    // the beginning of the curve.
    if (bLoop) {
        fAnimTime = 0.0f;
        return;
    }
    // bActive stays true, so the camera holds its last position but keeps turning after the target
    // every frame.
    bComplete = true;
    LookAtTarget();
}

void BSplineTargetMover::Start() {
    if (bAnimOnActive) bActive = true;
}

void BSplineTargetMover::Update() {
    if (!bActive) return;
    fAnimTime += Engine::Time::deltaTime();
    if (fAnimTime < fMoveTime) {
        const float u = fAnimTime / fMoveTime;
        // The look point moves before the camera, so LookAt aims at this frame's point and not the
        // last one's. Each BSpline object is itself carried along its own curve.
        if (camTarget) camTarget->transform()->SetPosition(camTarget->FindPosition(u));
        if (moveCamera) {
            moveCamera->transform()->SetPosition(moveCamera->FindPosition(u));
            if (camTarget) moveCamera->transform()->LookAt(camTarget->transform());
        }
        return;
    }
    // Without a loop the time just keeps growing and both objects stay where they were last put.
    if (bLoop) fAnimTime = 0.0f;
}

}  // namespace Match

VESK_COMPONENT(Match::BSplineControlPoint, "Match.BSplineControlPoint", Engine::MonoBehaviour) {
    f.Field("gizmoColor", &Match::BSplineControlPoint::gizmoColor);
}
VESK_COMPONENT(Match::BSpline, "Match.BSpline", Engine::MonoBehaviour) {
    f.Field("m_controlPoints", &Match::BSpline::m_controlPoints);
    f.Field("gizmoColor", &Match::BSpline::gizmoColor);
    f.Field("fSplineTime", &Match::BSpline::fSplineTime);
}
VESK_COMPONENT(Match::BSplineMover, "Match.BSplineMover", Engine::MonoBehaviour) {
    f.Field("m_CameraTarget", &Match::BSplineMover::m_CameraTarget);
    f.Field("m_MoveSpline", &Match::BSplineMover::m_MoveSpline);
    f.Field("m_RenderCamera", &Match::BSplineMover::m_RenderCamera);
    f.Field("fMoveTime", &Match::BSplineMover::fMoveTime);
    f.Field("bLoop", &Match::BSplineMover::bLoop);
    f.Field("bAnimOnActive", &Match::BSplineMover::bAnimOnActive);
    f.Field("m_bGroundMode", &Match::BSplineMover::m_bGroundMode);
}
VESK_COMPONENT(Match::BSplineTargetMover, "Match.BSplineTargetMover", Engine::MonoBehaviour) {
    f.Field("camTarget", &Match::BSplineTargetMover::camTarget);
    f.Field("moveCamera", &Match::BSplineTargetMover::moveCamera);
    f.Field("fMoveTime", &Match::BSplineTargetMover::fMoveTime);
    f.Field("bLoop", &Match::BSplineTargetMover::bLoop);
    f.Field("bAnimOnActive", &Match::BSplineTargetMover::bAnimOnActive);
}
