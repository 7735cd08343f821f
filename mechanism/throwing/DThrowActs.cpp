/*
 * Turns a chosen throw or catch record into timed animation, turn and move acts on the fielders.
 * ThrowAct serves the thrower and ThrowCatchAct the receiver, handing a catch on the run to
 * RunCatchActs; RoundingReadyAct only queues a turn and a stance. The record's MotionInfo must be
 * chosen beforehand, since its row supplies the durations and the turn type, though a missing row
 * falls back to defaults. Times are points on the defence clock, mostly counted back from the
 * moment of the throw or catch.
 */
#include "mechanism/throwing/DThrowActs.h"

#include "mechanism/actors/Actor.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DActFunc.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/throwing/DRunTagActs.h"
#include "mechanism/throwing/DThrowCatchInfo.h"
#include "mechanism/throwing/DThrowInfo.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"
#include "tables/motion/DThrowMotionInfoTBL.h"

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;

}  // namespace

float DThrowActs::Now() const { return dManager ? dManager->CurTime() : 0.0f; }

// Type 3 gives -90 degrees for a right-hander and 90 for a left-hander. Types 1 and 4 give 0
// because ThrowAct aims those turns straight at the target or straight away from it.
float DThrowActs::PlainTurnAngle(int rotateType, bool leftHanded) {
    float angle = 0.0f;
    switch (rotateType) {
        case 2: angle = 90.0f; break;
        case 3: angle = -90.0f; break;
        case 5: angle = 45.0f; break;
        case 6: angle = -45.0f; break;
        default: return 0.0f;
    }
    return leftHanded ? -angle : angle;
}

void DThrowActs::ThrowAct(const DThrowInfo* Info) const {
    if (!Info || !Info->Player) return;
    DPlayer& p = *Info->Player;
    DActFunc::RemoveCatchEndBehaviour(&p);
    p.Reset(false);
    p.EndMotionTime = Info->DelayEndTime;
    p.State = DEFENSE_STATE_TYPE::Throw;

    const DThrowMotionInfo* m = Info->MotionInfo;
    const int v = m ? m->ParameterValue : 0;
    const int rotateType = m ? m->RotateType : 0;
    const float startDelay = m ? m->RotateStartDelay : 0.0f;
    // A negative RotateTime means the turn lasts nearly the whole motion: with a MotionTime of 1.0
    // it takes 0.8 seconds.
    const float duration = !m ? 0.0f : m->RotateTime < 0.0f ? m->MotionTime - 0.2f : m->RotateTime;

    AniParamFunc::ClearTriggers(p.GetActor());
    // Clearing comes before any act of this throw is added, so it cannot take away the ones queued
    // below.
    p.ClearNotStartAct(D_ACT_TYPE::Animation, Info->Time);
    p.ClearNotStartAct(D_ACT_TYPE::Rotation, Info->Time);
    p.ClearNotStartAct(D_ACT_TYPE::Move, Info->Time);
    p.RemoveStandAndTurn();
    p.SetParameter("ThrowType", v);

    const Vector3 foot = p.GetFootStepPos();
    if (Info->WaitTime > 0.0f && !Info->IsHold) {
        // The waiting stance fills the gap before the throw: with Time 5.0 and WaitTime 0.5 both
        // the stance and the turn to the target start at 4.5. A hold throw skips it.
        const float waitStart = Info->Time - Info->WaitTime;
        p.AddActAnimation(waitStart, "WaitForThrow");
        p.AddActRotation(waitStart, DDefine::Fast_Rotation_Time, foot, Info->TargetPos, true);
    }
    // An overdue motion would never start from the queue.
    if (Info->Time < Now()) {
        p.SetTrigger("Throw");
    } else {
        p.AddActAnimation(Info->Time, "Throw");
    }
    const float turnStart = Info->Time + startDelay;
    switch (rotateType) {
        case 1: p.AddActRotation(turnStart, duration, foot, Info->TargetPos, true); break;
        // The point opposite the target, seen from the feet: with the feet at 3 and the target at
        // 10 on one axis it is 6 - 10 = -4, also 7 away. Turning to it puts the thrower's back to
        // the target.
        case 4: p.AddActRotation(turnStart, duration, foot, foot * 2.0f - Info->TargetPos, true); break;
        case 2:
        case 3:
        case 5:
        case 6:
            // Without a model only this turn is left out; the throw animation is already queued or
            // triggered.
            if (p.model()) {
                const Vector3 dir = CalculateUtility::RotateVectorToAngle(Info->TargetPos - foot,
                                                                          PlainTurnAngle(rotateType, p.isLeftHand()));
                p.AddActRotation(turnStart, duration, foot, foot + dir, false);
            }
            break;
        default: break;
    }
}

void DThrowActs::RoundingReadyAct(float fTime, DPlayer* p, DPlayer* target) const {
    if (!p) return;
    // The stance waits for the length of the turn even when there is no target to turn to.
    p->AddActAnimation(fTime + DDefine::Fast_Rotation_Time, "RoundingReady");
    if (target) {
        p->AddActRotation(fTime, DDefine::Fast_Rotation_Time, p->GetFootStepPos(), target->GetFootStepPos(), false);
    }
}

void DThrowActs::ThrowCatchAct(DThrowCatchInfo* info, Vector3 catchPos) const {
    if (!info || !info->Player || !info->ThrowPlayer) return;
    DPlayer& R = *info->Player;
    const DPlayer& T = *info->ThrowPlayer;
    const DThrowCatchMotionInfo* row = info->MotionInfo;
    Vector3 origin = R.GetFootStepPos();
    R.State = DEFENSE_STATE_TYPE::ThrowCatch;
    float duration = DDefine::CatchReactionTime;
    if (row) {
        duration = row->MotionTime;
        R.StateParameter = row->ParameterValue;
        R.CatchDelayEndTime = info->ActionTime + row->DelayTime;
        R.EndMotionTime = info->ActionTime + row->EndMotionTime;
    }
    R.RemoveStandAndTurn();
    // Counts back from the catch so that the motion ends its catching part on time: an ActionTime
    // of 6.0 and a duration of 0.8 start it at 5.2.
    const float animStart = info->ActionTime - duration;
    // Must be stored before RunCatchActs is called, which reads the start time back from the
    // record.
    info->CatchAnimationStartTime = animStart;
    R.ClearNotStartAct(D_ACT_TYPE::Animation, animStart);
    R.StopHeadLookAt();
    if (info->IsThrowWide && !info->IsCatchMiss) {
        if (dManager) {
            DRunTagActs(*dManager).RunActFunction(R, catchPos, Now(), info->ActionTime, animStart,
                                                  T.GetFootStepPos());
        }
        // The receiver of a wide throw will be at the catch position by then, so his turn to the
        // thrower is measured from there and not from where he stands now.
        origin = catchPos;
    }
    R.ClearNotStartAct(D_ACT_TYPE::Animation, animStart);
    const int motion = row ? row->ParameterValue : 0;
    if (!info->IsRunCatch) {
        R.AddActRotation(animStart, duration, origin, T.GetFootStepPos(), true);
    } else {
        RunCatchActs(*info, R, T, motion, duration);
    }
    if (row && row->End_RotationToMound) {
        // CatchDelayEndTime was set from this same row above, which is why the turn to the mound
        // needs the row.
        R.AddActRotation(R.CatchDelayEndTime, 1.0f, R.GetFootStepPos(), Vector3{0.0f, 0.0f, DDefine::Mound_Dist},
                         false, true);
    }
    R.AddActAnimation(animStart, "ThrowCatch", "ThrowCatchType", motion);
}

// Chooses by motion id where the run ends and which way the receiver faces there. Each case
// settles runEnd, and the one move act is added after the switch.
void DThrowActs::RunCatchActs(const DThrowCatchInfo& info, DPlayer& R, const DPlayer& T, int motion,
                              float duration) const {
    const Vector3 foot = R.GetFootStepPos();
    const Vector3 B = Utility::GetBasePos(info.TargetBase);
    const Vector3 throwerFoot = T.GetFootStepPos();
    const bool left = R.isLeftHand();
    const float animStart = info.CatchAnimationStartTime;
    Vector3 runEnd = B;
    // The minus sign shortens the line from the feet to the base instead of extending it, so the
    // run stops before the base.
    auto back = [&](float by) { return Utility::ExtendVector(foot, B, -by); };
    switch (motion) {
        case 102: {
            const Vector3 P = back(0.7f);
            R.AddActRotation(animStart, duration, P, throwerFoot);
            // Only the end of the run is shifted by 0.2, with the sign set by the throwing hand;
            // the turn is still measured from P.
            runEnd = CalculateUtility::CalcAdjustXZPosition(P, P, left ? 0.2f : -0.2f, 0.0f);
            break;
        }
        case 103:
        case 104: {
            const Vector3 P = back(motion == 103 ? 0.3f : 0.7f);
            // The two motions turn opposite ways: a right-hander gets -90 degrees in 103 and 90 in
            // 104, and a left-hander the reverse.
            const bool plus = motion == 103 ? left : !left;
            const Vector3 turned = CalculateUtility::RotateVectorToAngle(P - throwerFoot, plus ? 90.0f : -90.0f);
            R.AddActRotation(animStart, duration, P, P + turned);
            runEnd = P;
            break;
        }
        case 101:
        case 105: {
            const Vector3 P = back(0.7f);
            // The thrower's position mirrored through P, so the receiver ends up facing away from
            // him.
            R.AddActRotation(animStart, duration, P, P * 2.0f - throwerFoot);
            runEnd = P;
            break;
        }
        // Other motions run all the way to the base, and the turn starts 0.2 seconds before the
        // animation.
        default: R.AddActRotation(animStart - 0.2f, duration, B, throwerFoot, false); break;
    }
    // He sets off at once and arrives exactly at the catch time, so his speed follows from the
    // time left.
    R.AddActMove(Now(), info.ActionTime, foot, runEnd, false);
}

}  // namespace Vesk::Mechanism
