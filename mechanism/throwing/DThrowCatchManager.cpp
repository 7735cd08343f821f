/*
 * Prepares the reception of a throw and passes its catch motion and timing to the receiver. A
 * local throw, a rounding throw and a network message each have their own setup, but all follow
 * one path: Reset, fill Info, SelectMotion, SetupMotion, then SetupDone. SelectMotion reads Info
 * together with the throw manager's current throw, and SetupMotion reads the chosen row, so this
 * order matters. A setup that returns early leaves the cleared record with SetupDone false.
 */
#include "mechanism/throwing/DThrowCatchManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/EventDefenderThrow.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "mechanism/throwing/DThrowCatchFunc.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "mechanism/throwing/DThrowManager.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using D = DEFENSE_DIRECTION;

// The row held after a Reset, and the fallback for a network reception that finds no motion.
constexpr int DefaultRow = 1;

// Enum values and floats from a message can hold anything, so they are checked before a role picks
// a fielder or a time reaches a comparison. A single NaN or infinity among the nine floats rejects
// the whole message.
bool ValidMessage(const EventDefenderThrow& e) {
    const int base = static_cast<int>(e.targetBase);
    const Vector3 p = e.targetPosition;
    const std::initializer_list<float> values{p.x, p.y, p.z, e.fThrowStartTime, e.fBallStartTime, e.fBallReachTime,
                                              e.WaitTime, e.fThrowAngle, e.fThrowSpeed};
    return DThrowFunc::IsFielderRole(e.throwPlayerRole) && DThrowFunc::IsFielderRole(e.throwTargetRole) && base >= 0 && base <= 8 &&
           std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace

DThrowCatchManager::DThrowCatchManager(DefenseManager& owner) : dManager(owner) { Reset(); }

void DThrowCatchManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    Info.Init();
    // Has to follow Init, which sets the motion pointer to null.
    Info.MotionInfo = DThrowCatchMotionInfoTBL::GetData(DefaultRow);
}

E_PLAYER_POSITION DThrowCatchManager::Receiver() const {
    return Info.Player ? Info.Player->DefenseRole() : E_PLAYER_POSITION::ePP_NONE;
}

E_PLAYER_POSITION DThrowCatchManager::Thrower() const {
    return Info.ThrowPlayer ? Info.ThrowPlayer->DefenseRole() : E_PLAYER_POSITION::ePP_NONE;
}

// Points at the throw manager's live record, not a copy, so the result follows later changes to
// that throw. Null when the manager is not a DThrowManager.
const DThrowInfo* DThrowCatchManager::CurrentThrow() const {
    const auto* t = dynamic_cast<const DThrowManager*>(dManager.THROW_MANAGER());
    return t ? &t->Info : nullptr;
}

std::optional<int> DThrowCatchManager::CatchMotionParameter() const {
    // Reset already puts row 1 in the record, so the pointer alone does not show that a reception
    // exists; SetupDone does.
    if (!SetupDone || !Info.MotionInfo) return std::nullopt;
    return Info.MotionInfo->ParameterValue;
}

// Replaces the row from Reset even when the choice is null, so callers must allow for a missing
// row.
void DThrowCatchManager::SelectMotion() { Info.MotionInfo = DThrowCatchFunc::SelectMotion(&Info, CurrentThrow()); }

void DThrowCatchManager::SetupMotion() {
    DPlayer* receiver = Info.Player;
    const DThrowCatchMotionInfo* row = Info.MotionInfo;
    int motion = 0;
    if (row) {
        motion = row->ParameterValue;
        Info.AttachType = row->AttachToHand ? BallAttachType::Hand : BallAttachType::Glove;
        if (receiver) {
            receiver->IsThrowCatchState = true;
            receiver->StateParameter = row->ParameterValue;
            receiver->CatchDelayEndTime = Info.ActionTime + row->DelayTime;
            receiver->EndMotionTime = Info.ActionTime + row->EndMotionTime;
            receiver->ThrowCatchToThrowMotionEndTime = Info.ActionTime + DDefine::Throw_Catch_Delay;
        }
    }
    // Set even without a row, as 0, so that the parameter of an earlier catch does not linger.
    if (receiver) receiver->SetParameter("ThrowCatchType", motion);
}

void DThrowCatchManager::Setup(const DBaseDefenseTimeInfo& record, float curTime, bool onBaseCatch, bool throwWide,
                               bool toEndMotion, bool tossCatch, HOME_BASE_TAG_TYPE bangBang,
                               E_PLAYER_POSITION bangBangRunner) {
    Reset();
    // Info.Player and Info.ThrowPlayer come from these two pointers and are dereferenced below
    // without another check.
    if (!record.Player || !record.Target) return;
    Info.SetupInfo(record, curTime, onBaseCatch, throwWide, tossCatch, bangBang, bangBangRunner);
    DPlayer& receiver = *Info.Player;
    const bool left = receiver.isLeftHand();
    const auto runner = Instance::RUNNER_FACTS().BaseAheadRunner(Info.TargetBase);
    const Vector3 B = Utility::GetBasePos(Info.TargetBase);
    const Vector3 R = receiver.GetFootStepPos();
    const Vector3 T = Info.ThrowPlayer->GetFootStepPos();
    bool timeRunner = runner.has_value();
    float angle = 0.0f;
    // A running catch is tested first, so it takes this branch even when it is also on base with a
    // tag needed. Only this branch fills DetailDir; the others leave it at None.
    if (Info.IsRunCatch) {
        Info.Dir = DPlayerFunc::CalcDirection(left, R, B, T - B);
        Info.DetailDir = DPlayerFunc::CalcDirection_ThrowCatchWide(left, angle, R, B, T - B);
        Info.ThrowCatchAngle = angle;
    } else if (Info.IsOnBaseCatch && Info.IsTagNeed) {
        // For a tag the side follows the runner's foot as seen from the receiver. With no runner
        // it falls back to the receiver's hand, and the angle stays 0.
        if (runner) {
            Info.Dir = DPlayerFunc::CalcDirection_Tag(runner->foot - R, left, T - R, angle);
            Info.ThrowCatchAngle = angle;
        } else {
            Info.Dir = left ? D::BackHand : D::ForeHand;
            timeRunner = false;
        }
    } else {
        Info.Dir = DPlayerFunc::CalcDirection(R - B, left, T - B, angle);
        Info.ThrowCatchAngle = angle;
    }
    if (timeRunner) {
        const float d = Vector3::Distance(runner->foot, Utility::GetBaseNearPos(Info.TargetBase));
        // A runner who cannot move never arrives.
        const float run = runner->speed > 0.0f ? d / runner->speed : std::numeric_limits<float>::max();
        // Positive when the ball gets there first: a runner 6 away at speed 8 needs 0.75, a ball
        // due in 0.5 leaves 0.25. With no runner the field keeps its default, the largest float.
        Info.TimeDiffWithRunner = run - (Info.ReachTime - curTime);
    }
    receiver.SetParameterBool("ThrowCatchToEndMotion", toEndMotion);
    // The whole record goes into the choice, so side, angle and runner timing must be set by now.
    SelectMotion();
    SetupMotion();
    SetupDone = true;
}

void DThrowCatchManager::Setup_Rounding(DPlayer* receiver, DPlayer* thrower, float throwStartTime) {
    Reset();
    Info.Player = receiver;
    Info.ThrowPlayer = thrower;
    if (receiver && thrower) {
        Info.Dist = DThrowCatchFunc::Clac_Throw_Distance(receiver->GetFootStepPos(), thrower->GetFootStepPos());
    }
    // A short throw is held to the minimum time. Without a receiver or thrower Dist is still 0,
    // and the minimum applies as well.
    const float t = std::max(DDefine::Rounding_Speed_Min_Time, Info.Dist / DDefine::Rounding_Speed_Devider);
    Info.ActionTime = Info.ReachTime = throwStartTime + t;
    // Must be set before SelectMotion, which gives a rounding throw its fixed row.
    Info.IsRounding = true;
    SelectMotion();
    SetupMotion();
    SetupDone = true;
    PlayDone = true;
}

void DThrowCatchManager::Setup_By_Network(const EventDefenderThrow& message) {
    // Runs before the check, so a dropped message also clears the previous reception.
    Reset();
    if (!ValidMessage(message)) {
        Engine::Debug::LogError(Text::Format("[DEFENSE] received throw catch dropped: roles {0}->{1}, base {2}",
                                             static_cast<int>(message.throwPlayerRole),
                                             static_cast<int>(message.throwTargetRole),
                                             static_cast<int>(message.targetBase)));
        return;
    }
    auto* thrower = dynamic_cast<DPlayer*>(dManager.GetDPlayer(message.throwPlayerRole));
    auto* receiver = dynamic_cast<DPlayer*>(dManager.GetDPlayer(message.throwTargetRole));
    if (!thrower || !receiver) return;
    Info.SetupInfo_By_Network(message, thrower, receiver);
    // Side, tag need, toss and close play come from this word; unlike Setup, nothing here computes
    // them from positions.
    Info.ParseFlag(message.catchMotionParameter);
    SelectMotion();
    // Only this path falls back to row 1; after the other two setups the row may stay null.
    if (!Info.MotionInfo) Info.MotionInfo = DThrowCatchMotionInfoTBL::GetData(DefaultRow);
    SetupMotion();
    SetupDone = true;
}

}  // namespace Vesk::Mechanism
