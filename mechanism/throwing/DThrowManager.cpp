/*
 * Fills the single current throw record, Info, from one of several sources and computes the ball's
 * launch values. Setup and Setup_Rounding work the throw out from the players, while
 * Setup_By_Network checks and copies received values, and a juggle writes over the record already
 * there. A setup that succeeds ends with SetupDone set and with times that build on each other:
 * motion start, release, end of the follow-through. CalcDetail reads the target and flags from the
 * record, so these must be stored before it runs.
 */
#include "mechanism/throwing/DThrowManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/EventDefenderThrow.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "tables/motion/DThrowMotionInfoTBL.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;

// The motion's times, or the general ones without a motion.
struct MotionTimes {
    float motion = DDefine::General_Throw_Time;
    float delay = DDefine::General_Throw_Delay_Time;
    float before = 0.0f;
};

// A motion supplies all three times together; without one there is no lead-in before the motion.
MotionTimes TimesOf(const DThrowMotionInfo* m) {
    return m ? MotionTimes{m->MotionTime, m->DelayTime, m->BeforeDelay} : MotionTimes{};
}

// Short throws are held at the minimum time, so the flight does not shrink to nothing when the two
// players stand close together.
float RoundingFlight(const DPlayer& from, const DPlayer& to) {
    const float d = Vector3::Distance(from.GetFootStepPos(), to.GetFootStepPos());
    return std::max(DDefine::Rounding_Speed_Min_Time, d / DDefine::Rounding_Speed_Devider);
}

bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace

// play_ is declared last in the class, so dManager and Info already exist when it receives this
// manager.
DThrowManager::DThrowManager(DefenseManager& owner) : dManager(owner), play_(owner, *this) { Reset(); }

void DThrowManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    Info.Init();
}

// A player still in the record does not count once SetupDone has been cleared.
E_PLAYER_POSITION DThrowManager::ThrowPlayer() const {
    return SetupDone && Info.Player ? Info.Player->DefenseRole() : E_PLAYER_POSITION::ePP_NONE;
}

bool DThrowManager::IsAttachBall() const { return !Info.MotionInfo || Info.MotionInfo->IsAttachBall; }
bool DThrowManager::IsGloveThrow() const { return !Info.MotionInfo || Info.MotionInfo->IsGloveThrow; }

// The record is cleared before the null check, so a play without thrower or receiver leaves no
// current throw. The order below matters: target, kinds and direction go in first because the
// speed, the launch values and the motion choice are derived from them.
void DThrowManager::Setup(DBaseDefenseTimeInfo& defenseInfo, bool bOnBaseCatch) {
    Reset();
    DPlayer* thrower = defenseInfo.Player;
    DPlayer* receiver = defenseInfo.Target;
    if (!thrower || !receiver) return;
    const Vector3 foot = thrower->GetFootStepPos();
    Vector3 target = receiver->GetFootStepPos();
    Info.IsOnBaseCatch = bOnBaseCatch;
    // A catch on the base aims at the base itself, not at where the receiver stands now.
    if (bOnBaseCatch && IsRealBase(defenseInfo.Base)) target = Utility::GetBasePos(defenseInfo.Base);
    Info.TargetBase = defenseInfo.Base;
    Info.Player = thrower;
    Info.TargetPlayer = receiver;
    Info.TargetPos = target;
    Info.IsToss = defenseInfo.Toss;
    Info.IsHold = defenseInfo.Hold;
    Info.IsCatcherStealThrow = defenseInfo.CatcherStealThrow;
    if (defenseInfo.CatcherNotoutBlockThrow) {
        // One roll sets exactly one of the two sides: with a threshold of 50, a roll of 51 gives
        // right and a roll of 50 gives left.
        const bool right = DDefine::NotOutThrowLeft_Percent < static_cast<float>(Engine::Random::Range(0, 100));
        Info.IsCatcherNotoutBlockThrow_R = right;
        Info.IsCatcherNotoutBlockThrow_L = !right;
    }
    Info.IsCancelDelay = defenseInfo.CancelDelay;
    Info.IsAfterRunningCatch = defenseInfo.PlayerOnRunningCatch;
    Info.IsAfterDivingCatch = defenseInfo.PlayerOnDivingCatch;
    Info.IsEasyTo1B_SS_3B = defenseInfo.easyTo1B_SS_3B;
    Info.IsEasyTo1B_P = defenseInfo.easyTo1B_P;
    Info.IsEasyTo1B_Common = defenseInfo.easyTo1B_Common;

    // After a running catch the direction is judged against the run, since the thrower is still
    // moving that way.
    const Vector3 facing = defenseInfo.PlayerOnRunningCatch ? defenseInfo.RunCatchMoveVector : thrower->forwadVector();
    Info.Dir = DPlayerFunc::CalcDirection_WideForeHand(facing, thrower->isLeftHand(), target - foot);
    Info.LRAngle = defenseInfo.throwLRAngle;
    // Both overrides must come before CalcSpeed and SelectMotion, which use Dir. The relay test
    // stands last, so a relay throw with a front delay ends up as Front.
    if (defenseInfo.FrontDelay > 0.0f) Info.Dir = DEFENSE_DIRECTION::ForeHand;
    if (defenseInfo.Base == MBaseType::Relay) Info.Dir = DEFENSE_DIRECTION::Front;

    // The budget is the reach time less what passes before the action starts: ReachTime 2.0,
    // StartTime 10.0 and ActionStartTime 10.5 leave 1.5. The longer of budget and straight flight
    // is used, so a straight flight of 1.0 is stretched to 1.5 and one of 1.8 stays 1.8.
    const float budget = defenseInfo.ReachTime - (defenseInfo.ActionStartTime - defenseInfo.StartTime);
    const float speed = DThrowFunc::CalcSpeed(*thrower, Info.Dir);
    // A thrower without speed would give an endless flight; the budget stands then.
    const float straight = speed > 0.0f ? Vector3::Distance(foot, target) / speed : budget;
    Info.RealReachTime = std::max(budget, straight);
    CalcDetail(Info.RealReachTime, foot, -1.0f, -1.0f);

    // A front delay marks the thrower as waiting, which lets distance rather than chance decide on
    // the double step.
    Info.MotionInfo = DThrowFunc::SelectMotion(&Info, defenseInfo.FrontDelay > 0.0f);
    const MotionTimes times = TimesOf(Info.MotionInfo);
    // With StartTime 10.0, a lead-in of 0.2 and a motion time of 0.5, the motion starts at 10.2
    // and the release is at 10.7. The front delay is only stored in WaitTime, not added to these
    // times.
    Info.Time = times.before + defenseInfo.StartTime;
    Info.WaitTime = defenseInfo.FrontDelay;
    Info.BallStartTime = Info.Time + times.motion;
    // A pick-off's follow-through lasts longer: the pitcher stays on the mound.
    Info.DelayEndTime = Info.BallStartTime + times.delay + (Info.IsHold ? 1.0f : 0.0f);
    Info.IsThrowWide = defenseInfo.ThrowError;
    Info.IsThrowBound = defenseInfo.ThrowBound;
    SetupDone = true;
}

// Refreshes Info.TargetPos before computing, so a repeated call follows a relay receiver who has
// moved, or a base throw that has since been marked wide. For other throws the stored target
// stands.
void DThrowManager::CalcDetail(float ballFlyTime, Vector3 startPos, float fTargetY, float catchDist) {
    if (Info.TargetBase == MBaseType::Relay && Info.TargetPlayer) Info.TargetPos = Info.TargetPlayer->GetFootStepPos();
    if (Info.IsOnBaseCatch && IsRealBase(Info.TargetBase)) {
        Info.TargetPos = Info.IsThrowWide ? Utility::GetBaseThrowWidePos(Info.TargetBase)
                                          : Utility::GetBasePos(Info.TargetBase);
    }
    const Vector3 start = Ground(startPos);
    const Vector3 target = Ground(Info.TargetPos);
    const float vx = DThrowFunc::CalcThrowBall_fXSpeed(ballFlyTime, start, target, true);
    const float vy = DThrowFunc::CalcThrowBall_fYSpeed(Info, ballFlyTime, start, target, fTargetY, catchDist);
    Info.vDir = (target - start).normalized();
    Info.Speed = DThrowFunc::CalcThrowBallSpeed(vx, vy);
    // atan2 also copes with a vx of zero, where a plain division would not; equal vx and vy give
    // 45 degrees.
    Info.LHAngle = std::atan2(vy, vx) * RadToDeg;
}

// Takes its end point as an argument and leaves Info.TargetPos alone. The rise is measured from
// the raw startPos.y, not from the grounded start: with t = 1 and equal heights vy is 2.4525.
void DThrowManager::CalcDetailEvenSpeed(float reachTime, Vector3 startPos, Vector3 endPos, float height) {
    const Vector3 start = Ground(startPos);
    // A flight of no time has no speed; the ball is dropped where it is.
    const float t = reachTime > 0.0f ? reachTime : 0.0f;
    const float vx = t > 0.0f ? Vector3::Distance(start, endPos) / t : 0.0f;
    const float vy = t > 0.0f ? (2.4525f * t * t + (height - startPos.y)) / t : 0.0f;
    Info.vDir = (endPos - start).normalized();
    Info.LHAngle = std::atan2(vy, vx) * RadToDeg;
    Info.Speed = DThrowFunc::CalcThrowBallSpeed(vx, vy);
}

// There is no Reset here, so a field not assigned below, such as Dir or Speed, keeps its value
// from the previous throw. The times come from the juggle constants and not from the fallback
// motion. The receiver may be null, in which case the target is the zero vector.
void DThrowManager::Setup_Juggle(DPlayer* player, DPlayer* targetPlayer, float startTime) {
    Info.Player = player;
    Info.TargetBase = MBaseType::Juggle;
    Info.Time = startTime;
    Info.BallStartTime = Info.Time + DDefine::JuggleDelay;
    Info.DelayEndTime = Info.BallStartTime + DDefine::LoseBallDelay;
    Info.TargetPlayer = targetPlayer;
    Info.TargetPos = targetPlayer ? targetPlayer->GetFootStepPos() : Vector3::zero;
    Info.WaitTime = 0.0f;
    Info.IsToss = Info.IsHold = Info.IsCatcherStealThrow = Info.IsCancelDelay = false;
    Info.IsAfterRunningCatch = Info.IsAfterDivingCatch = Info.IsThrowWide = Info.IsThrowBound = false;
    Info.IsRounding = false;
    Info.MotionInfo = DThrowMotionInfoTBL::GetData(DThrowFunc::FallbackMotionRow);
    SetupDone = true;
    PlayDone = false;
}

// Settles direction and motion, then hands over to Setup_Rounding_Network for the rest. That
// method does not reset the record, which is why the Dir stored here survives.
void DThrowManager::Setup_Rounding(DPlayer* player, DPlayer* targetPlayer, float startTime, bool alreadyRounding) {
    Reset();
    if (!player || !targetPlayer) return;
    const Vector3 foot = player->GetFootStepPos();
    Info.TargetPos = targetPlayer->GetFootStepPos();
    Info.Dir = DPlayerFunc::CalcDirection_WideForeHand(player->forwadVector(), player->isLeftHand(),
                                                       Info.TargetPos - foot);
    const bool infielder = player->isInfielder();
    ROUNDING_TYPE type = player->RoundingType();
    // An infielder cannot use the running outfielder's motions, so the type becomes Normal. It is
    // also written back to the player, so that later readers of RoundingType see the type that was
    // used.
    if (infielder && type == ROUNDING_TYPE::Outfielder_Running) {
        type = ROUNDING_TYPE::Normal;
        player->SetRoundingType(type);
    }
    const int motion = DThrowFunc::SelectRoundingThrowMotion(type, Info.Dir, infielder, alreadyRounding);
    Setup_Rounding_Network(player, targetPlayer, motion, startTime);
}

void DThrowManager::Setup_Rounding_Network(DPlayer* player, DPlayer* targetPlayer, int roundingMotion,
                                           float startTime) {
    if (!player || !targetPlayer) return;
    Info.Player = player;
    Info.TargetPlayer = targetPlayer;
    Info.TargetPos = targetPlayer->GetFootStepPos();
    Info.IsToss = Info.IsHold = Info.IsCatcherStealThrow = Info.IsCancelDelay = false;
    Info.IsAfterRunningCatch = Info.IsAfterDivingCatch = false;
    Info.MotionInfo = DThrowMotionInfoTBL::GetData(roundingMotion);
    // An unknown motion id leaves MotionInfo null here, and the general times take over.
    const MotionTimes times = TimesOf(Info.MotionInfo);
    Info.Time = startTime;
    Info.WaitTime = 0.0f;
    Info.BallStartTime = Info.Time + times.motion;
    Info.DelayEndTime = Info.BallStartTime + times.delay;
    Info.RealReachTime = RoundingFlight(*player, *targetPlayer);
    Info.IsThrowWide = Info.IsThrowBound = false;
    Info.IsRounding = true;
    SetupDone = true;
    // Unlike the other setups, a rounding throw is marked as played at once.
    PlayDone = true;
}

// The reset comes before the checks, so a dropped record also removes the previous throw. Angle
// and speed are taken as received; CalcDetail is not called.
void DThrowManager::Setup_By_Network(const EventDefenderThrow& e) {
    Reset();
    const int base = static_cast<int>(e.targetBase);
    const Vector3 p = e.targetPosition;
    // These checks must precede the player lookup and the copying: a NaN or infinite time would
    // otherwise spread into every sum made from it. Bases 0 and 8 are both accepted.
    if (!DThrowFunc::IsFielderRole(e.throwPlayerRole) || !DThrowFunc::IsFielderRole(e.throwTargetRole) || base < 0 || base > 8 ||
        !Finite({p.x, p.y, p.z, e.fThrowStartTime, e.fBallStartTime, e.fBallReachTime, e.WaitTime, e.fThrowAngle,
                 e.fThrowSpeed})) {
        Engine::Debug::LogError(Text::Format("[DEFENSE] received throw dropped: roles {0}->{1}, base {2}",
                                             static_cast<int>(e.throwPlayerRole), static_cast<int>(e.throwTargetRole),
                                             base));
        return;
    }
    // A role with no DPlayer behind it gives null from the cast, and the throw is dropped without
    // a log entry.
    auto* thrower = dynamic_cast<DPlayer*>(dManager.GetDPlayer(e.throwPlayerRole));
    auto* receiver = dynamic_cast<DPlayer*>(dManager.GetDPlayer(e.throwTargetRole));
    if (!thrower || !receiver) return;
    Info.IsOnBaseCatch = e.bOnBaseCatch;
    Info.Player = thrower;
    Info.TargetPlayer = receiver;
    Info.TargetPos = e.targetPosition;
    Info.TargetBase = e.targetBase;
    Info.Time = e.fThrowStartTime;
    Info.BallStartTime = e.fBallStartTime;
    Info.RealReachTime = e.fBallReachTime;
    Info.WaitTime = e.WaitTime;
    Info.LHAngle = e.fThrowAngle;
    Info.Speed = e.fThrowSpeed;
    Info.IsThrowWide = e.bThrowWide;
    Info.IsThrowBound = e.bThrowBound;
    // The hold flag is not among the bits ParseFlag reads, so it is taken from the thrower's state
    // on this side.
    Info.IsHold = thrower->State == DEFENSE_STATE_TYPE::PitcherHold;
    Info.MotionInfo = DThrowMotionInfoTBL::GetData(e.motionParameter);
    Info.IsRounding = false;
    // ParseFlag only sets flags, so it relies on the Reset above to have cleared the old ones.
    Info.ParseFlag(e.catchMotionParameter);
    if (!Info.MotionInfo) Info.MotionInfo = DThrowMotionInfoTBL::GetData(DThrowFunc::FallbackMotionRow);
    // The end time is derived from the motion, so the fallback must be in place first: a release
    // at 12.0 and a delay of 0.5 give 12.5.
    Info.DelayEndTime = Info.BallStartTime + TimesOf(Info.MotionInfo).delay;
    SetupDone = true;
}

}  // namespace Vesk::Mechanism
