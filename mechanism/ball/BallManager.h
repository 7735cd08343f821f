#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "mechanism/ball/BallType.h"
#include "mechanism/ball/ObjectReportType.h"
#include "mechanism/hub/IBallManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Animation;
class GameObject;
class Transform;
}  // namespace Engine

class BallPhysics;
class Spline;
struct BallData;

namespace Vesk::Mechanism {

// The match's one ball: its scene object "BaseBall" with shadow, landing marker, trail and
// animation, the physics that flies it and the pitch path it follows. The mechanism hub owns
// the manager; the scene owns the objects, held here by weak handles.
class BallManager : public IBallManager {
public:
    // What the editor drawing of the pitch path would show: a polyline and the control points.
    struct PathDrawing {
        Engine::Color color = Engine::Color::red;
        std::vector<Engine::Vector3> line;
        std::vector<Engine::Vector3> spheres;
        float sphereRadius = 0.05f;
    };
    // Where a caught ball sends the match camera; the match that owns a camera sets it when it
    // binds the mechanism (a match without a camera has none).
    using CameraTargetSink = std::function<void(Engine::GameObject*)>;
    void SetCameraTargetSink(CameraTargetSink sink) { cameraTarget_ = std::move(sink); }

    BallManager();
    ~BallManager() override;
    BallManager* AsBallManager() override { return this; }
    // The hub's ball manager as this class; null when there is none or it is another kind.
    static BallManager* Current();

    // Binds "BaseBall" and its parts; without it the manager stays unbound and does nothing.
    void Initialize() override;
    int ballType() const override { return static_cast<int>(ballType_); }
    // 0 and false before the ball is bound.
    float BallDistanceTime(float distance) const override;
    bool BallImpacted() const override;
    BallType GetBallType() const { return ballType_; }

    void SetReportCallBack(BallReportCallBack callback);
    // Re-parents (to `parent` at its origin, else back to the start parent keeping the world
    // position), resets scale and rotation, then shows the parts of the type at its scale.
    void SetBallType(BallType type, Engine::GameObject* parent = nullptr);

    void MakeHitBall(Engine::Vector3 startPos, float LHValue, float LRValue, float hitForce, bool slice,
                     float sliceAngle, float slicePoint);
    void MakeThrowBall(Engine::Vector3 startPos, Engine::Vector3 direction, float lhDegree, float force,
                       bool airResist);
    void MakeDirectionalThrowBall(Engine::Vector3 startPos, Engine::Vector3 direction, float lhDegree, float force);
    void CatchTheBall(Engine::GameObject* holder, Engine::Transform* catchPlayer);
    void OnHit(Engine::Vector3 position);
    void OnLoseBall(Engine::Vector3 position);

    // Fits the pitch path from the release point to the target; null while unbound or without
    // a record. The plain form makes the ball a pitched ball; the sample form builds on a
    // stand-in and leaves the ball alone; the tool form builds at distance 0.
    Spline* BuildSplinePoint(const BallData* data, float ratio, Engine::Vector3 release, Engine::Vector3 target,
                             bool ai);
    Spline* BuildSplinePoint_Sample(const BallData* data, float ratio, Engine::Vector3 release, Engine::Vector3 target);
    Spline* BuildSplinePoint_Tool(const BallData* data, float ratio, Engine::Vector3 release, Engine::Vector3 target,
                                  bool tool);
    Spline* BuildSplinePoint(Engine::GameObject* ball, float distance, const BallData* data, float ratio,
                             Engine::Vector3 release, Engine::Vector3 target);
    // Places a pitched ball at elapsed / flight time along its path until it arrives.
    void UpdateBallLocation(float elapsed, float flightTime);

    void FixedUpdate(float deltaTime);
    void Update();
    void Reset();
    void ResetPhysics();
    void DestroyBall() { SetBallType(BallType::None); }
    Engine::Vector3 GetBallPos() const;
    void SetThrowDistance(float distance);
    void SetDestroyTime(float time) { DestroyTime = time; }
    PathDrawing OnDrawGizmos() const;

    Engine::GameObject* ballObject() const { return ballObject_.get(); }
    Engine::GameObject* ballShadow() const { return ballShadow_.get(); }
    Engine::GameObject* ballIndicator() const { return ballIndicator_.get(); }
    Engine::GameObject* ballTrail() const { return ballTrail_.get(); }
    Engine::Animation* ballAnimation() const { return ballAnimation_.get(); }
    Engine::GameObject* ballParent() const { return ballParent_.get(); }
    BallPhysics* ballPhysics() const { return ballPhysics_.get(); }
    Spline* splineBall() const { return splineBall_.get(); }
    Engine::Vector2 splineZeroPos() const { return splineZeroPos_; }
    float pitchRatio() const { return pitchRatio_; }
    float pitchTiming() const { return pitchTiming_; }
    float throwDistance() const { return throwDistance_; }
    Engine::Transform* catchPlayerTransfrom() const { return catchPlayerTransfrom_.get(); }

    float DestroyTime = -1.0f;
    int curTrail = 0;

private:
    // Flies the launch the caller set up, raising the angle a degree per failed try. Past 90
    // degrees it gives up: the ball rests where it is and the play ends on the next step.
    void Launch(float force, bool converted, bool thrown);
    void Throw(BallType type, Engine::Vector3 startPos, Engine::Vector3 direction, float lhDegree, float force,
               bool airResist);
    void ClearTrail() const;
    void Show(const Engine::Ref<Engine::GameObject>& part, bool on) const;

    CameraTargetSink cameraTarget_;
    Engine::Ref<Engine::GameObject> ballObject_;
    Engine::Ref<Engine::GameObject> ballShadow_;
    Engine::Ref<Engine::Animation> ballAnimation_;
    Engine::Ref<BallPhysics> ballPhysics_;
    BallType ballType_ = BallType::None;
    Engine::Ref<Engine::GameObject> ballIndicator_;
    Engine::Ref<Engine::GameObject> ballTrail_;
    std::unique_ptr<Spline> splineBall_;
    Engine::Vector2 splineZeroPos_;
    float pitchRatio_ = 0.0f;
    float pitchTiming_ = 0.0f;
    float throwDistance_ = 0.0f;
    Engine::Ref<Engine::GameObject> ballParent_;
    Engine::Ref<Engine::Transform> catchPlayerTransfrom_;
    bool restEndPending_ = false;
};

}  // namespace Vesk::Mechanism
