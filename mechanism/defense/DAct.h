#pragma once

#include "base/EnumNames.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "mechanism/actors/AnimatorParameters.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class HeadLookController;
class Transform;
}  // namespace Engine

namespace Vesk::Mechanism {

VESK_ENUM(D_ACT_TYPE, int, (None, 0), (Animation, 1), (Move, 2), (Rotation, 3), (RotationToBall, 4),
          (StandTurn, 5), (WalkAround, 6), (HeadLook, 7), (CatchWalk, 8), (Parameter, 9))

// Acts reach their fielder's animator through the actors' delegates (AnimatorParameters.h) and
// read his position through this one.
using GetPositionDelegate = std::function<Engine::Vector3()>;

// One timed record of a fielder's act list. The fielder owns its acts and dispatches on `type`;
// an act reaches the fielder only through its callbacks and transform. Times are defence-clock
// seconds, positions metres, angles degrees.
class DAct {
public:
    virtual ~DAct() = default;

    bool Start() const { return start_; }
    void SetStart(bool value) { start_ = value; }
    // Nothing left to do: the fielder's step would leave it as it is at every later time, until
    // a Setup arms it again. The fielder's step skips such acts; it is the one that arms them.
    bool Spent() const;

    bool End = false;
    D_ACT_TYPE type = D_ACT_TYPE::None;

protected:
    bool start_ = false;
};

// Sets its int parameters and fires its trigger once the clock passes its start time.
class DActAnimation : public DAct {
public:
    DActAnimation() { type = D_ACT_TYPE::Animation; }
    // True on the step it fires.
    bool Update(float fTime, bool LogTrigger);

    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegate SetParameter;
    float StartTime = 0.0f;
    std::string Trigger;
    std::vector<std::pair<std::string, int>> Parameter;
    bool IgnoreExistRotation = false;
    bool followAnimationMove = false;
    bool followAnimationRotatioin = false;
};

// A straight move from a start to an end point, linear or accelerating.
class DActMove : public DAct {
public:
    DActMove() { type = D_ACT_TYPE::Move; }
    void Setup(bool bAtStartTimePos, bool bAccel, float StartTime, float EndTime, Engine::Vector3 startPos,
               Engine::Vector3 endPos, float fFullSpeedReachDist);
    // True on the step it begins.
    bool Update(float fTime);
    void ForceEnd() { End = true; }
    void SetEnd();
    void ReCalcCurTime(float CurTime);
    // Where the move puts the fielder `t` seconds after its start, for t in 0..duration.
    Engine::Vector3 PositionAt(float t) const;

    GetPositionDelegate GetPos;
    SetPositionDelegate SetPos;
    float m_StartTime = 0.0f;
    float m_EndTime = 0.0f;
    Engine::Vector3 m_StartPos;
    Engine::Vector3 m_EndPos;
    bool m_AtStartTimePos = false;
    bool m_Accel = false;
    float m_FullSpeedReachDist = 0.0f;
};

// A turn of the fielder's transform, optionally through a mid orientation on the throwing side.
class DActRotation : public DAct {
public:
    DActRotation() { type = D_ACT_TYPE::Rotation; }
    void Update(float time);
    void SetTarget(Engine::Transform* transform);
    void ReserveRotate(Engine::Vector3 orig, Engine::Vector3 end, float fTime, float fStart, bool bThrow,
                       bool bThrowLeft, bool bForceOrigPos);
    void SetRotate(Engine::Vector3 endDir, float duration, float start);
    void SetRotate(Engine::Quaternion endRot, float duration, float start);
    void SetRotate(Engine::Quaternion startRot, Engine::Quaternion endRot, float duration, float start);
    void SetRotate(Engine::Vector3 startDir, Engine::Vector3 endDir, float duration, float start);
    void SetRotateThrow(Engine::Vector3 endDir, float duration, float start, bool LeftHand);
    void ReCalcCurTime(float curTime);
    // Restarts a running turn over its remaining time toward the first target point, seen from
    // where the fielder stands now.
    void ReCalcRotate();
    bool MustSetStartQuaternion() const { return mustSetStartQuaternion_; }

    GetPositionDelegate GetPos;
    bool Reserve = false;
    bool ReserveThrow = false;
    bool ReserveThrowLeft = false;
    bool ReserveForceOrigPos = false;
    Engine::Vector3 vOrig;
    Engine::Vector3 vEnd;
    float CurTime = 0.0f;
    Engine::Ref<Engine::Transform> targetTransform;
    float fTargetTime = 0.0f;
    Engine::Quaternion qStart;
    Engine::Quaternion qEnd;
    bool bExistMid = false;
    Engine::Quaternion qMid;
    float StartTime = 0.0f;

private:
    void Begin(Engine::Quaternion startRot, Engine::Quaternion endRot, float duration, float start);
    Engine::Vector3 reserveTarget_;
    bool mustSetStartQuaternion_ = false;
};

// A turn toward the ball, whose target is fixed when the turn starts.
class DActRotationToBall : public DAct {
public:
    DActRotationToBall() { type = D_ACT_TYPE::RotationToBall; }
    void Setup(Engine::Transform* transform, float fStart, float fDuration);
    void OnStart(Engine::Quaternion endRot);
    void Update(float CurTime, Engine::Vector3 ballPos);

    Engine::Ref<Engine::Transform> targetTransform;
    float fTargetTime = 0.0f;
    Engine::Quaternion qStart;
    Engine::Quaternion qEnd;
    bool bExistMid = false;
    Engine::Quaternion qMid;
    float fStartTime = 0.0f;
};

// Standing still, asks for a turn animation when the target drifts far off the facing.
class DActStandTurn : public DAct {
public:
    DActStandTurn() { type = D_ACT_TYPE::StandTurn; }
    void Setup(float fTime, Engine::Transform* transform);
    // True when a turn was triggered.
    bool Update(float fTime, Engine::Vector3 target, bool bLeftHand);
    bool CalcStandTurn(float fTime, Engine::Vector3 target, bool bLeftHand);
    // Whether an Update at this time looks at its target: once started, only when a recheck is due.
    bool ReadsTarget(float fTime) const { return !End && fTime > StartTime && !(fTime < RecheckTime); }

    Engine::Ref<Engine::Transform> targetTransform;
    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegateFloat SetParameter;
    float StartTime = 0.0f;
    float RecheckTime = 0.0f;
};

// A walk around a point; nothing queues this kind, its rules are kept for the animations.
class DActWalkAround : public DAct {
public:
    DActWalkAround() { type = D_ACT_TYPE::WalkAround; }
    void Setup(float fTime, Engine::Transform* transform, Engine::Vector3 target, bool FromFootPos,
               float FromFootPosDist);
    bool Update(float fTime);
    bool CalcWalkAround(float fTime);

    Engine::Ref<Engine::Transform> targetTransform;
    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegateFloat SetParameter;
    AnimationParameterDelegateBool SetParameterBool;
    float StartTime = 0.0f;
    float RecheckTime = 0.0f;
    Engine::Vector3 TargetPos;
    Engine::Vector3 RotateTargetPos;
    float fAngle = 0.0f;
    bool shouldRotate = false;
    bool fromFootPos = false;
    float fromFootPosDist = 0.0f;
};

// Aims the model's head at the ball between two times.
class DActHeadLook : public DAct {
public:
    DActHeadLook() { type = D_ACT_TYPE::HeadLook; }
    void Setup(Engine::HeadLookController* lookComponent, float start, float end, float weight);
    void Update(float fTime, Engine::Vector3 target);
    void SetEnd();
    static Engine::Vector3 CalcTargetPos(Engine::Vector3 pos) { return pos; }

    bool bOldVersion = false;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    float Weight = 0.0f;
    float CurWeight = 0.0f;
    Engine::Ref<Engine::HeadLookController> LookComponent;
    GetPositionDelegate GetPlayerPos;
};

// Walks the last steps to a catch point while facing home plate.
class DActCatchWalk : public DAct {
public:
    DActCatchWalk() { type = D_ACT_TYPE::CatchWalk; }
    void Setup(float fTime, float endTime, Engine::Transform* transform, Engine::Vector3 target);
    // True when the walk changed: it stopped at the target or asks for a turn. It faces home
    // plate, so it reads neither the look position nor the hand.
    bool Update(float fTime, Engine::Vector3 lookPos, bool bLeftHand);
    bool CalcWalkAround(float fTime);

    Engine::Ref<Engine::Transform> targetTransform;
    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegateFloat SetParameter;
    AnimationParameterDelegateBool SetParameterBool;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    float RecheckTime = 0.0f;
    Engine::Vector3 TargetPos;
    Engine::Vector3 RotateTargetPos;
    float fAngle = 0.0f;
    bool shouldRotate = false;
    float beforeTime = 0.0f;
    Engine::Vector3 beforePos;
};

// Sets a float parameter at its start time, optionally blending toward it before.
class DActParameter : public DAct {
public:
    DActParameter() { type = D_ACT_TYPE::Parameter; }
    bool Update(float fTime, bool LogTrigger);

    AnimationParameterDelegateFloat SetParameter;
    float StartTime = 0.0f;
    std::string Parameter;
    float ParameterValue = 0.0f;
    bool Lerp = false;
    float LerpTime = 0.0f;
    float BeforeLerpValue = 0.0f;
};

inline bool DAct::Spent() const {
    if (End) return true;
    switch (type) {
        case D_ACT_TYPE::Animation:
        case D_ACT_TYPE::Parameter: return start_;
        case D_ACT_TYPE::Rotation: {
            const auto& r = static_cast<const DActRotation&>(*this);
            return !r.Reserve && !start_;
        }
        // Finished or never given a start: only a new Setup starts it.
        case D_ACT_TYPE::RotationToBall:
            return !start_ && !(static_cast<const DActRotationToBall&>(*this).fStartTime > 0.0f);
        case D_ACT_TYPE::Move:
        case D_ACT_TYPE::StandTurn:
        case D_ACT_TYPE::HeadLook:
        case D_ACT_TYPE::CatchWalk: return false;
        // The fielder's step plays no other kind.
        default: return true;
    }
}

}  // namespace Vesk::Mechanism
