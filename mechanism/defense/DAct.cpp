/*
 * Plays a fielder's timed acts against the defence clock: moves, turns, head aiming, walks and
 * animator signals. A set-up call arms an act with its times, and repeated Update calls then start
 * it, drive it and finish it, writing through the fielder's callbacks or transform. The flags
 * start_ and End record how far an act has come, and DAct::Spent reads them to decide which acts
 * the fielder's step may skip, so changing when either flips also changes which acts still get
 * updates. Empty callbacks and missing transforms are tested before use.
 */
#include "mechanism/defense/DAct.h"

#include "engine/animation/HeadLookController.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"

#include <cmath>
#include <limits>

namespace Vesk::Mechanism {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

Quaternion Facing(Vector3 dir) { return Quaternion::LookRotation(Ground(dir)); }

// Rebuilt from the forward vector alone, so a roll about that axis is not carried into the start
// of a turn.
Quaternion CurrentFacing(const Engine::Transform& t) { return Quaternion::LookRotation(t.forward()); }

}  // namespace

bool DActAnimation::Update(float fTime, bool /*LogTrigger*/) {
    if (start_ || !(fTime > StartTime)) return false;
    // The parameters go in before the trigger, so the animator already holds their values when the
    // trigger fires.
    if (SetParameter) {
        for (const auto& [name, value] : Parameter) SetParameter(name, value);
    }
    if (SetTrigger) SetTrigger(Trigger);
    start_ = true;
    return true;
}

void DActMove::Setup(bool bAtStartTimePos, bool bAccel, float StartTime, float EndTime, Vector3 startPos,
                     Vector3 endPos, float fFullSpeedReachDist) {
    m_AtStartTimePos = bAtStartTimePos;
    m_Accel = bAccel;
    m_StartTime = StartTime;
    m_EndTime = EndTime;
    m_StartPos = startPos;
    m_EndPos = endPos;
    m_FullSpeedReachDist = fFullSpeedReachDist;
    End = false;
}

bool DActMove::Update(float fTime) {
    if (!SetPos || End || !(fTime > m_StartTime)) return false;
    // The first step after the start only arms the move, zero-length moves included.
    if (!start_) {
        start_ = true;
        return true;
    }
    // Steps rarely land exactly on the end time, so the first one at or past it puts the fielder
    // on the end point itself. A move with no length in time ends here too, one step after arming.
    if (fTime >= m_EndTime || !(m_StartTime < m_EndTime)) {
        SetEnd();
        return false;
    }
    // The start point is read on the first step that really moves, not at Setup, so the move
    // continues from wherever the fielder has got to by then. Clearing the flag keeps later steps
    // from shifting the start again.
    if (m_AtStartTimePos) {
        if (GetPos) m_StartPos = GetPos();
        m_AtStartTimePos = false;
    }
    SetPos(PositionAt(fTime - m_StartTime));
    return false;
}

Vector3 DActMove::PositionAt(float t) const {
    const float D = m_EndTime - m_StartTime;
    if (!(D > 0.0f)) return m_EndPos;
    const Vector3 delta = m_EndPos - m_StartPos;
    if (!m_Accel) return m_StartPos + delta * (t / D);
    const float L = delta.magnitude();
    const Vector3 dir = L > 0.0f ? delta / L : Vector3::zero;
    float k = 0.0f;
    if (D < 1.0f) {
        // Under one second the distance covered is L * (t / D) squared: half the time gives a
        // quarter of the way.
        k = 0.5f * (2.0f * L / D) * (t / D);
    } else {
        // Longer moves gain speed during the first second and then run at v. That first second
        // covers 0.5 * v, hence the 0.5 taken off D. With L = 10 and D = 3, v is 4: 2 m after 1 s,
        // 6 m after 2 s, 10 m after 3 s.
        const float v = L / (D - 0.5f);
        if (t < 1.0f) {
            k = 0.5f * (1.0f + (v - 1.0f) * t);
        } else {
            k = ((t - 1.0f) * v + 0.5f * v) / t;
        }
    }
    return m_StartPos + dir * (t * k);
}

void DActMove::SetEnd() {
    if (!SetPos || End) return;
    SetPos(m_EndPos);
    End = true;
}

void DActMove::ReCalcCurTime(float CurTime) {
    // Both times shift together, so the duration is unchanged: 12 to 14 with CurTime 10 becomes 2
    // to 4.
    m_StartTime -= CurTime;
    m_EndTime -= CurTime;
}

void DActRotation::SetTarget(Engine::Transform* transform) { targetTransform = transform; }

void DActRotation::ReserveRotate(Vector3 orig, Vector3 end, float fTime, float fStart, bool bThrow, bool bThrowLeft,
                                 bool bForceOrigPos) {
    // Only points are stored here. The direction is worked out when the turn begins, since the
    // fielder may have moved by then.
    vOrig = Ground(orig);
    reserveTarget_ = Ground(end);
    vEnd = reserveTarget_;
    StartTime = fStart;
    fTargetTime = fStart + fTime;
    ReserveThrow = bThrow;
    ReserveThrowLeft = bThrowLeft;
    ReserveForceOrigPos = bForceOrigPos;
    Reserve = true;
}

void DActRotation::Update(float time) {
    // A spent turn keeps the clock of its last live step, as the fielder's step no longer
    // visits it; only a started turn reads it.
    if (Spent()) return;
    CurTime = time;
    // A start time of zero or less means no waiting: the turn begins on the next step.
    if (StartTime > 0.0f && time < StartTime) return;
    if (Reserve) {
        const Vector3 origin = ReserveForceOrigPos ? vOrig : (GetPos ? Ground(GetPos()) : vOrig);
        vEnd = reserveTarget_ - origin;
        const float duration = fTargetTime - StartTime;
        // Cleared before the turn is set: if SetRotate refuses it for a negative duration or a
        // missing transform, the act counts as spent instead of trying again on each step.
        Reserve = false;
        if (ReserveThrow) {
            SetRotateThrow(vEnd, duration, StartTime, ReserveThrowLeft);
        } else {
            SetRotate(vEnd, duration, StartTime);
        }
    }
    if (!start_) return;
    Engine::Transform* t = targetTransform.get();
    if (!t) return;
    const float span = fTargetTime - StartTime;
    // Progress counts from the planned start, not from the first step, so a late first step begins
    // part of the way through and the turn still ends on time.
    const float u = span > 0.0f ? (CurTime - StartTime) / span : 1.0f;
    if (!bExistMid) {
        t->SetRotation(Quaternion::Lerp(qStart, qEnd, std::min(u, 1.0f)));
    } else if (u > 0.5f) {
        // Each half of the time covers one leg: u = 0.25 is midway from qStart to qMid, u = 0.75
        // midway from qMid to qEnd.
        t->SetRotation(Quaternion::Lerp(qMid, qEnd, std::min((u - 0.5f) * 2.0f, 1.0f)));
    } else {
        t->SetRotation(Quaternion::Lerp(qStart, qMid, 2.0f * u));
    }
    if (CurTime > fTargetTime) {
        t->SetRotation(qEnd);
        // With no reservation pending, this makes the act spent, so CurTime stays at this step's
        // time.
        start_ = false;
    }
}

void DActRotation::SetRotate(Vector3 endDir, float duration, float start) {
    bExistMid = false;
    SetRotate(Facing(endDir), duration, start);
}

void DActRotation::SetRotate(Quaternion endRot, float duration, float start) {
    Engine::Transform* t = targetTransform.get();
    if (duration < 0.0f || !t) return;
    Begin(CurrentFacing(*t), endRot, duration, start);
    mustSetStartQuaternion_ = true;
}

// Leaves bExistMid as it is, because SetRotateThrow sets it just before calling this overload;
// clearing it here would lose the mid orientation.
void DActRotation::SetRotate(Quaternion startRot, Quaternion endRot, float duration, float start) {
    if (duration < 0.0f || !targetTransform) return;
    Begin(startRot, endRot, duration, start);
}

void DActRotation::SetRotate(Vector3 startDir, Vector3 endDir, float duration, float start) {
    bExistMid = false;
    SetRotate(Facing(startDir), Facing(endDir), duration, start);
}

void DActRotation::SetRotateThrow(Vector3 endDir, float duration, float start, bool LeftHand) {
    Engine::Transform* t = targetTransform.get();
    if (!t) return;
    const Quaternion end = Facing(endDir);
    const Quaternion from = CurrentFacing(*t);
    const float a = CalculateUtility::GetAngleXZ(t->forward(), Ground(endDir));
    bExistMid = false;
    if (!std::isnan(a) && a != 0.0f) {
        // Up to 120 degrees either way the side follows the sign of the angle; between 120 and 180
        // the throwing hand decides. At -90 both hands get side 1, but at -150 a right-hander gets
        // 0 and a left-hander 1. A zero or NaN angle never gets here and turns directly.
        int side = 0;
        if (!LeftHand) {
            side = ((a >= 0.0f && a <= 180.0f) || (a > -180.0f && a < -120.0f)) ? 0 : 1;
        } else {
            side = ((a >= -180.0f && a <= 0.0f) || (a > 120.0f && a < 180.0f)) ? 1 : 0;
        }
        qMid = Facing(CalculateUtility::CalcMidRotPosition(from, end, side == 1));
        bExistMid = true;
    }
    SetRotate(from, end, duration, start);
}

void DActRotation::Begin(Quaternion startRot, Quaternion endRot, float duration, float start) {
    qStart = startRot;
    qEnd = endRot;
    StartTime = start;
    fTargetTime = start + duration;
    start_ = true;
    if (Engine::Transform* t = targetTransform.get()) t->SetRotation(qStart);
}

void DActRotation::ReCalcCurTime(float curTime) {
    StartTime -= curTime;
    fTargetTime -= curTime;
}

void DActRotation::ReCalcRotate() {
    // A reserved turn that has not begun is left alone, as it works out its direction when it
    // starts.
    if (!start_ || End || !targetTransform || !(CurTime < fTargetTime)) return;
    const Vector3 origin = GetPos ? Ground(GetPos()) : vOrig;
    const Vector3 dir = reserveTarget_ - origin;
    // The new turn starts from the present facing and keeps the old end time: a turn from 2.0 to
    // 3.0 redone at 2.4 gets 0.6 s.
    const float remaining = fTargetTime - CurTime;
    if (bExistMid) {
        SetRotateThrow(dir, remaining, CurTime, ReserveThrowLeft);
    } else {
        SetRotate(dir, remaining, CurTime);
    }
}

void DActRotationToBall::Setup(Engine::Transform* transform, float fStart, float fDuration) {
    targetTransform = transform;
    fStartTime = fStart;
    fTargetTime = fStart + fDuration;
}

void DActRotationToBall::OnStart(Quaternion endRot) {
    qEnd = endRot;
    if (Engine::Transform* t = targetTransform.get()) {
        qStart = CurrentFacing(*t);
        t->SetRotation(qStart);
    }
    start_ = true;
}

void DActRotationToBall::Update(float CurTime, Vector3 ballPos) {
    Engine::Transform* t = targetTransform.get();
    if (!t) return;
    if (!start_) {
        // The turn can begin only on a step inside its time window. The ball's position is used on
        // that one step, and later steps blend toward the stored qEnd.
        if (fStartTime > 0.0f && CurTime >= fStartTime && CurTime <= fTargetTime) {
            OnStart(Facing(Ground(ballPos) - Ground(t->position())));
        }
        return;
    }
    const float span = fTargetTime - fStartTime;
    const float u = span > 0.0f ? (CurTime - fStartTime) / span : 1.0f;
    t->SetRotation(Quaternion::Lerp(qStart, qEnd, std::min(u, 1.0f)));
    if (CurTime > fTargetTime) {
        t->SetRotation(qEnd);
        // A start time that is not positive both blocks a restart and lets Spent report the act as
        // finished.
        fStartTime = -1.0f;
        start_ = false;
    }
}

void DActStandTurn::Setup(float fTime, Engine::Transform* transform) {
    start_ = false;
    End = false;
    StartTime = fTime;
    targetTransform = transform;
    // The lowest possible time makes the first check due at once.
    RecheckTime = -std::numeric_limits<float>::max();
}

bool DActStandTurn::Update(float fTime, Vector3 target, bool bLeftHand) {
    if (End || !(fTime > StartTime)) return false;
    start_ = true;
    return CalcStandTurn(fTime, target, bLeftHand);
}

bool DActStandTurn::CalcStandTurn(float fTime, Vector3 target, bool bLeftHand) {
    // DActStandTurn::ReadsTarget repeats this test and those in Update, so they must change
    // together.
    if (fTime < RecheckTime) return false;
    RecheckTime = fTime + DDefine::Stand_Turn_Recheck_Time;
    Engine::Transform* t = targetTransform.get();
    if (!t) return false;
    float angle = 0.0f;
    DPlayerFunc::CalcDirection(t->forward(), bLeftHand, Ground(target) - Ground(t->position()), angle);
    // A small or undefined angle asks for no turn, and the next check waits for the recheck time
    // set above.
    if (std::isnan(angle) || std::fabs(angle) < DDefine::Stand_Turn_Minimum_Angle) return false;
    if (SetTrigger) SetTrigger("Turn");
    if (SetParameter) SetParameter("TurnAngle", angle);
    // Replaces the recheck time set above once a turn has been triggered, so the wait before
    // another one has its own length.
    RecheckTime = fTime + DDefine::Stand_Turn_Restart_Time;
    return true;
}

void DActWalkAround::Setup(float fTime, Engine::Transform* transform, Vector3 target, bool FromFootPos,
                           float FromFootPosDist) {
    start_ = false;
    End = false;
    StartTime = fTime;
    targetTransform = transform;
    TargetPos = target;
    fromFootPos = FromFootPos;
    fromFootPosDist = FromFootPosDist;
    RecheckTime = -std::numeric_limits<float>::max();
}

bool DActWalkAround::Update(float fTime) {
    if (End || !(fTime > StartTime)) return false;
    if (!start_) {
        start_ = true;
        if (SetParameter) SetParameter("InputMagnitude", 1.0f);
        if (SetTrigger) SetTrigger("WalkSeq");
        if (fromFootPos) {
            if (Engine::Transform* t = targetTransform.get()) {
                const Vector3 here = Ground(t->position());
                // The given target becomes a point to walk away from: standing at x = 3 with the
                // target at x = 0 and a distance of 2, the new target is x = 5.
                const Vector3 away = (here - Ground(TargetPos)).normalized();
                TargetPos = here + away * fromFootPosDist;
            }
        }
        RotateTargetPos = TargetPos;
        fAngle = 0.0f;
    }
    return CalcWalkAround(fTime);
}

bool DActWalkAround::CalcWalkAround(float fTime) {
    Engine::Transform* t = targetTransform.get();
    if (!t) return false;
    if (SetParameter) {
        SetParameter("InputMagnitude", 1.0f);
        SetParameter("InputDirection", fAngle);
    }
    // Tested before the recheck timer, so arrival is noticed on any step and not only when a
    // recheck is due.
    if (Vector3::Distance(Ground(t->position()), Ground(TargetPos)) < 0.5f) {
        End = true;
        if (SetParameterBool) SetParameterBool("IsCatchStop", false);
        if (SetParameter) SetParameter("InputMagnitude", 0.0f);
        return true;
    }
    if (fTime < RecheckTime) return false;
    shouldRotate = true;
    RecheckTime = fTime + DDefine::Stand_Turn_Recheck_Time;
    return true;
}

void DActHeadLook::Setup(Engine::HeadLookController* lookComponent, float start, float end, float weight) {
    LookComponent = lookComponent;
    StartTime = start;
    EndTime = end;
    Weight = weight;
    CurWeight = 0.0f;
    start_ = false;
    End = false;
}

void DActHeadLook::Update(float fTime, Vector3 target) {
    if (End) return;
    if (!start_) {
        if (!(fTime > StartTime)) return;
        CurWeight = 0.0f;
        start_ = true;
    }
    // An act first updated after its end time starts and ends in the same step without aiming the
    // head.
    if (fTime > EndTime) {
        SetEnd();
        return;
    }
    CurWeight = Weight;
    if (Engine::HeadLookController* look = LookComponent.get()) {
        look->weight = CurWeight;
        look->target = CalcTargetPos(target);
        look->SetEnabled(true);
    }
}

void DActHeadLook::SetEnd() {
    End = true;
    if (Engine::HeadLookController* look = LookComponent.get()) look->SetEnabled(false);
}

void DActCatchWalk::Setup(float fTime, float endTime, Engine::Transform* transform, Vector3 target) {
    start_ = false;
    End = false;
    StartTime = fTime;
    EndTime = endTime;
    targetTransform = transform;
    TargetPos = target;
    fAngle = 0.0f;
    RecheckTime = -std::numeric_limits<float>::max();
    shouldRotate = false;
}

bool DActCatchWalk::Update(float fTime, Vector3 /*lookPos*/, bool /*bLeftHand*/) {
    if (End || !(fTime > StartTime)) return false;
    if (!start_) {
        start_ = true;
        if (SetParameter) SetParameter("InputMagnitude", 1.0f);
        if (SetTrigger) SetTrigger("WalkSeq");
    }
    beforeTime = fTime;
    if (Engine::Transform* t = targetTransform.get()) beforePos = Ground(t->position());
    return CalcWalkAround(fTime);
}

bool DActCatchWalk::CalcWalkAround(float fTime) {
    Engine::Transform* t = targetTransform.get();
    if (!t) return false;
    const Vector3 here = Ground(t->position());
    // Home plate is the origin of the field, so the vector to it is the negated position.
    const Vector3 toHome = Vector3::zero - here;
    float angle = 0.0f;
    DPlayerFunc::CalcDirection(toHome, false, Ground(TargetPos) - here, angle);
    // Brings the angle into the range of half a turn either way before its sign is flipped: 270
    // becomes -90 and is sent as 90.
    angle = Engine::Mathf::DeltaAngle(0.0f, angle);
    if (!std::isnan(angle) && SetParameter) SetParameter("InputDirection", -angle);
    if (SetParameter) SetParameter("InputMagnitude", 1.0f);
    if (Vector3::Distance(here, Ground(TargetPos)) < 0.5f) {
        End = true;
        if (SetParameterBool) SetParameterBool("IsCatchStop", true);
        if (SetParameter) SetParameter("InputMagnitude", 0.0f);
        return true;
    }
    if (fTime < RecheckTime) return false;
    RecheckTime = fTime + DDefine::Stand_Turn_Recheck_Time;
    // The turn asked for is toward home plate, not toward the catch point he walks to.
    RotateTargetPos = Vector3::zero;
    shouldRotate = true;
    return true;
}

bool DActParameter::Update(float fTime, bool /*LogTrigger*/) {
    if (start_) return false;
    if (fTime > StartTime) {
        if (SetParameter) SetParameter(Parameter, ParameterValue);
        start_ = true;
        return true;
    }
    if (Lerp) {
        // A blend that starts at or after its target time has no span to blend over: the final
        // value is set instead of dividing by zero.
        const float span = StartTime - LerpTime;
        const float v = span > 0.0f
                            ? BeforeLerpValue + (ParameterValue - BeforeLerpValue) * (fTime - LerpTime) / span
                            : ParameterValue;
        // Time and value advance together, so each step blends over what is left and the whole
        // stays a straight line. From 0 at 1 s to 1 at 3 s, the step at 2 s gives 0.5 and the one
        // at 2.5 s gives 0.5 + 0.5 * 0.5 / 1 = 0.75.
        LerpTime = fTime;
        BeforeLerpValue = v;
        if (SetParameter) SetParameter(Parameter, v);
    }
    return false;
}

}  // namespace Vesk::Mechanism
