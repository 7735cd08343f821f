/*
 * Works out where the match camera looks and moves while the ball is in play, and passes the
 * results to the shared GameCamera. Setup primes a shot once, then UpdateTrace refreshes the look
 * point from the ball, the defence or a player. The classes keep nothing between steps, so
 * whatever must last lives in GameCamera's movement, fov, near and position-look helpers. Missing
 * managers give neutral values instead of stopping the shot.
 */
#include "match/camera/ACamera.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "mechanism/ball/BallType.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "match/camera/CameraLinks.h"
#include "match/camera/GameCamera.h"
#include "match/camera/HitCameraMovementTBL.h"
#include "match/camera/SmoothFov.h"
#include "match/camera/SmoothMove.h"
#include "match/camera/SmoothNear.h"
#include "match/camera/SmoothPositionLook.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/IBallManager.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>

namespace Match {

namespace {

using Engine::Vector3;
using HC = HitCameraMovementDataType;
namespace M = Vesk::Mechanism;

GameCamera& Cam() { return GameCamera::Inst(); }
float C(HC type) { return HitCameraMovementTBL::GetData(type); }

int CurrentBallType() {
    const M::IBallManager* ball = M::Instance::BALL_MANAGER();
    return ball ? ball->ballType() : -1;
}

// The origin stands both for no defence manager and for no recorded impact.
Vector3 FirstImpact() {
    const M::IDefenseManager* defense = M::Instance::DEFENSE_MANAGER();
    if (!defense) return Vector3::zero;
    const auto impact = defense->FirstBallImpact();
    return impact ? impact->pos : Vector3::zero;
}

M::HitResult MatchHitResult() {
    const M::InfoContainer* info = M::Instance::INFO_CONTAINER();
    return info ? info->hitResult : M::HitResult::None;
}

// A zero distance range would divide by zero; it gives the near end instead.
float DistanceFactor(float d) {
    // With ends of 20 and 120 a distance of 70 gives 0.5. The result is not clamped here: 10 gives
    // -0.1 and 170 gives 1.5.
    const float lo = C(HC::Distance_Lerp_Min);
    const float hi = C(HC::Distance_Lerp_Max);
    return hi == lo ? 0.0f : (d - lo) / (hi - lo);
}

// Raises only the height, so a ball on the ground does not pull the look point down with it.
Vector3 AtLeast(Vector3 p, float y) { return {p.x, std::max(p.y, y), p.z}; }

}  // namespace

void TraceTargetCamera::Setup(Engine::GameObject* target) { Cam().SetSmoothLookAt(target); }

void TraceHitCamera::Setup(Engine::GameObject*) {
    Vector3 t;
    float f = 0.0f;
    // Fills both arguments: t is the point to end up looking at, and f is the time that the
    // durations below are scaled from.
    M::Utility::CalcHitBallCam(t, f);
    const float s = DistanceFactor(t.magnitude());
    const float mx = Engine::Mathf::Lerp(C(HC::Cam_Move_X_Min_Dist), C(HC::Cam_Move_X_Max_Dist), s);
    const float my = Engine::Mathf::Lerp(C(HC::Cam_Move_Y_Min_Dist), C(HC::Cam_Move_Y_Max_Dist), s);
    const float mz = Engine::Mathf::Lerp(C(HC::Cam_Move_Z_Min_Dist), C(HC::Cam_Move_Z_Max_Dist), s);
    const float moveDelay = C(HC::Cam_Move_Time_Delay);
    // The sideways move takes the opposite sign to the ball's x: with mx 4, a ball at x 10 gives
    // -4 and one at x -10 gives 4. The duration has a floor: f 3 at rate 0.5 is 1.5, raised to 2
    // if the minimum is 2.
    Cam().camMove()->Set({t.x > 0.0f ? -mx : mx, my, mz}, moveDelay,
                         std::max(f * C(HC::Cam_Move_Time_Rate), C(HC::Cam_Move_Time_Min)));
    Cam().camSmoothNear()->Set(5.0f, 7.0f, moveDelay, 0.5f);
    Cam().camSmoothFov()->Set(-1.0f, Engine::Mathf::Lerp(C(HC::Cam_Fov_Min_Dist), C(HC::Cam_Fov_Max_Dist), s),
                              C(HC::Cam_Fov_Time_Delay),
                              std::max(f * C(HC::Cam_Fov_Time_Rate), C(HC::Cam_Fov_Time_Min)));
    // The look is put on the start point first, so the eased look begins where the camera already
    // points.
    const Vector3 start{0.0f, 1.0f, 3.0f};
    Cam().SetLookAt(start);
    Cam().camPosLook()->Set(start, t, C(HC::Cam_Follow_Time_Delay),
                            std::max(f * C(HC::Cam_Follow_Time_Rate), C(HC::Cam_Follow_Time_Min)));
}

void TraceHitCamera::UpdateTrace() {
    const M::HitResult hit = MatchHitResult();
    const bool batted = CurrentBallType() == static_cast<int>(BallType::HitBall);
    Vector3 point;
    // Tested before the ball's state, so for these two results the look rests on the first landing
    // point even while the ball moves on.
    if (hit == M::HitResult::GroundDouble || hit == M::HitResult::Homerun) {
        point = FirstImpact();
    } else if (batted) {
        point = M::Utility::GetPosForCam();
    } else {
        point = Cam().TargetPos();
    }
    // A batted ball only moves the goal of the running ease, and its height is kept above the
    // floor: 0.3 becomes 0.9, 12 stays 12. Otherwise the look is set at once and its height is
    // always 0.9.
    if (batted) {
        Cam().camPosLook()->target = AtLeast(point, defaultTargetY);
    } else {
        Cam().SetLookAt({point.x, defaultTargetY, point.z});
    }
}

void HomerunCamera::Setup(Engine::GameObject* target) { Cam().SetTarget(target); }

void HomerunCamera::UpdateTrace() { Cam().SetLookAt(Cam().TargetPos()); }

void BatterLinkCamera::Setup(Engine::GameObject* target) { Cam().SetSmoothLookAt(target); }

void BatterLinkCamera::UpdateTrace() {
    M::Actor* batter = M::Instance::GetActor(M::E_PLAYER_POSITION::ePP_BATTER);
    // Without a batter's neck to aim by, the camera keeps its last move.
    if (!batter || !batter->model || !batter->model->neck()) return;
    const Vector3 n = batter->model->neck()->position();
    // Runs from the look target to the neck, so adding it puts the camera beyond the batter, with
    // him between it and the target. Neck at (0, 1.6, 0) and target at (3, 1.6, 4) give u (-0.6,
    // 0, -0.8) and a camera at (-3, 1.5, -4).
    const Vector3 u = (n - Cam().TargetPos()).normalized();
    Cam().camMove()->Set({n.x + 5.0f * u.x, 1.5f, n.z + 5.0f * u.z}, 0.0f, 0.1f);
}

void WildPitchCamera::Setup(Engine::GameObject*) {
    Vector3 p;
    float unused = 0.0f;
    M::Utility::CalcWildPitchCam(p, unused);
    Cam().camPosLook()->Set({0.0f, 2.0f, 3.0f}, p, 0.0f, 1.0f);
    Cam().SetSmoothLookAt(nullptr);
}

void WildPitchCamera::UpdateTrace() {
    Vector3 p = Cam().TargetPos();
    const M::IDefenseManager* defense = M::Instance::DEFENSE_MANAGER();
    // The ball is followed only while a catch plan exists and the play is not done; before and
    // after that the look stays on the camera's target.
    if (defense && defense->LoseBallCatchPlan() && !Cam().links().LoseBallPlayDone()) p = M::Utility::GetPosForCam();
    Cam().SetLookAt({p.x, 2.0f, p.z});
}

void StealDefenseCamera::Setup(Engine::GameObject* target) {
    if (!target) return;
    const Vector3 p = target->transform()->position();
    Cam().SetLookAt({p.x, defaultTargetY, p.z});
}

void StealDefenseCamera::UpdateTrace() {
    const Vector3 p = Cam().TargetPos();
    Cam().SetLookAt({p.x, defaultTargetY, p.z});
}

void NotOutCamera::Setup(Engine::GameObject*) {
    Cam().camPosLook()->Set({0.0f, 1.0f, 1.0f}, {0.0f, 2.0f, 10.0f}, 0.0f, 2.0f);
    Cam().camMove()->Set({0.0f, 15.0f, -15.0f}, 0.5f, 2.0f);
    Cam().camSmoothFov()->Set(-1.0f, 25.0f, 0.5f, 2.0f);
}

void NotOutCamera::UpdateTrace() {
    Vector3 point;
    // The sources are tried in order: the loose ball, then the holder's foot step, then the plain
    // ball position.
    if (CurrentBallType() == static_cast<int>(BallType::LoseBall)) {
        point = M::Utility::GetPosForCam();
    } else if (const auto holder = Cam().links().BallHolderFootStep()) {
        point = *holder;
    } else {
        point = Cam().links().BallPosition();
    }
    point = AtLeast(point, defaultTargetY);
    SmoothPositionLook* look = Cam().camPosLook();
    // The goal is renewed even during the ease, so it ends on the current point; once it has
    // stopped, the look is set directly.
    look->target = point;
    if (!look->isRunning()) Cam().SetLookAt(point);
}

}  // namespace Match
