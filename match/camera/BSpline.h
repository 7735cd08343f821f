#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

class Spline;

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Match {

// A placed point of a camera curve; its position is taken when it starts.
class BSplineControlPoint : public Engine::MonoBehaviour {
public:
    void Start() override;
    Engine::Vector3 GetPosition() const { return cachedPosition; }
    void SetSplineColor(Engine::Color color) { gizmoColor = color; }

    Engine::Vector3 cachedPosition;
    Engine::Color gizmoColor = Engine::Color::red;
};

// A camera curve through placed control points (at least four). Placed by scene authors.
class BSpline : public Engine::MonoBehaviour {
public:
    BSpline();
    BSpline(const BSpline& other);
    ~BSpline() override;

    void Start() override { Initialize(); }
    // False, with a warning, without four points or when the curve cannot be made.
    bool Initialize();
    // Zero without a curve.
    Engine::Vector3 FindPosition(float fDelta) const;
    void SetApplyRotation(bool bApply);
    void SetRotation(Engine::Quaternion rot);
    void Clean();
    void SetSplineColor(Engine::Color color) { gizmoColor = color; }
    bool hasCurve() const { return m_Spline != nullptr; }

    std::vector<Engine::Ref<BSplineControlPoint>> m_controlPoints;
    Engine::Color gizmoColor = Engine::Color::red;
    float fSplineTime = 0.0f;  // kept for the scene files

private:
    std::unique_ptr<Spline> m_Spline;
};

// Flies a camera along a curve over fMoveTime seconds, looking at a target (at its ground point
// in ground mode); loops or holds at the end.
class BSplineMover : public Engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;
    void SetActive();
    void SetGroundMode(bool bGround) { m_bGroundMode = bGround; }

    Engine::Ref<Engine::GameObject> m_CameraTarget;
    Engine::Ref<BSpline> m_MoveSpline;
    Engine::Ref<Engine::Camera> m_RenderCamera;
    float fMoveTime = 0.0f;
    bool bLoop = false;
    bool bAnimOnActive = true;
    float fAnimTime = 0.0f;
    bool bActive = false;
    bool bComplete = false;
    bool m_bGroundMode = false;

private:
    void LookAtTarget();
};

// Moves a look point and a camera along two curves together, the camera looking at the point.
class BSplineTargetMover : public Engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;
    void SetActive() { bActive = true; }

    Engine::Ref<BSpline> camTarget;
    Engine::Ref<BSpline> moveCamera;
    float fMoveTime = 0.0f;
    bool bLoop = false;
    bool bAnimOnActive = true;
    float fAnimTime = 0.0f;
    bool bActive = false;
};

}  // namespace Match
