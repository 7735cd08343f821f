/*
 * Estimates how the fielder with the ball could make a play at each base and at the relay point,
 * and when it would be complete. ExpectTime_Simple fills one record per target; ExpectTime_PerBase
 * picks a tag, run, toss, throw or relayed throw and lets the matching method set the times.
 * StartTime and ActionStartTime are points on the defence clock, while ReachTime is a duration
 * counted from StartTime. The relay record is computed before the bases, because a throw that is
 * too long falls back on it.
 */
#include "mechanism/throwing/DTimeExpectManager.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "mechanism/throwing/DTimeExpectFunc.h"

#include <algorithm>
#include <limits>

namespace Vesk::Mechanism {

namespace {

using TimeExpect::InfielderActor;
using TimeExpect::InfielderByPosition;
using TimeExpect::Largest;

using S = DEFENSE_STATE_TYPE;
using Role = E_PLAYER_POSITION;
// The order matters twice. Relay comes first because outfield throws to the bases may copy its
// record, and first base comes last because ExpectTime_Simple adds a delay there to a start time
// the whole loop shares.
constexpr MBaseType ComputeOrder[] = {MBaseType::Relay, MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2,
                                      MBaseType::Base1};

bool Flag(Option::Flag f) { return Utility::OptionFlag(f); }

const IDThrowCatchFacts* CaughtFacts(const DefenseManager& dm) {
    return dynamic_cast<const IDThrowCatchFacts*>(dm.THROW_CATCH_MANAGER());
}

}  // namespace

// Judges by the fielding position, while InfielderActor asks the player object itself. Both return
// false for a null player, and the callers choose between them on purpose of the check at hand, so
// they are not interchangeable.
bool TimeExpect::InfielderByPosition(const DPlayer* p) { return p && Utility::IsInFielder(p->DefenseRole()); }
bool TimeExpect::InfielderActor(const DPlayer* p) { return p && p->isInfielder(); }

DTimeExpectManager::DTimeExpectManager(DefenseManager& cm)
    : dManager(cm), StartTime(Largest), tightTargetMargin(DDefine::Defense_Tight_Margin) {
    // Only entries 1 to 5 get a record. Entry 0 stays empty, so Record returns null for it, and
    // Reset must not touch it.
    for (int b = 1; b <= 5; ++b) TimeExpectPerBase[static_cast<size_t>(b)].emplace();
}

void DTimeExpectManager::Reset() {
    for (int b = 1; b <= 5; ++b) TimeExpectPerBase[static_cast<size_t>(b)]->Init();
    SetupDouble_ = false;
    SetupDoubleThrower_ = nullptr;
    BestDefense = MBaseType::None;
    StartTime = Largest;
    tightTargetMargin = DDefine::Defense_Tight_Margin;
}

DBaseDefenseTimeInfo* DTimeExpectManager::Record(MBaseType base) {
    const int b = BaseNumber(base);
    if (b < 0 || b >= 6) return nullptr;
    auto& slot = TimeExpectPerBase[static_cast<size_t>(b)];
    return slot ? &*slot : nullptr;
}

const DBaseDefenseTimeInfo* DTimeExpectManager::Record(MBaseType base) const {
    // Shares the lookup of the non-const version; the const return type keeps callers from
    // changing the record.
    return const_cast<DTimeExpectManager*>(this)->Record(base);
}

DBaseDefenseTimeInfo* DTimeExpectManager::GetExpectDefense(MBaseType base) { return Record(base); }
const DBaseDefenseTimeInfo* DTimeExpectManager::GetExpectDefense(MBaseType base) const { return Record(base); }

float DTimeExpectManager::GetExpectTime(MBaseType Base) const {
    // Entry 0 holds no record: no time rather than an undefined one.
    const DBaseDefenseTimeInfo* r = Record(Base);
    // StartTime is a point in time and ReachTime a duration, so 10.4 and 2.1 give an arrival at
    // 12.5.
    return r ? r->StartTime + r->ReachTime : Largest;
}

float DTimeExpectManager::GetExpectTimeFromNow(int base, bool bRunnerForce) const {
    return GetExpectTimeFromNow(static_cast<MBaseType>(base), bRunnerForce);
}

float DTimeExpectManager::GetExpectTimeFromNow(MBaseType Base, bool bRunnerForce) const {
    if (BaseNumber(Base) < 0 || BaseNumber(Base) >= 6) return Largest;
    const DBaseDefenseTimeInfo* r = Record(Base);
    // A number outside the table gives Largest, but the empty entry 0 gives -1, so callers that
    // look for the smallest time have to leave entry 0 out.
    if (!r) return -1.0f;
    // A base where nothing is possible must not look like a defence that is already there.
    if (r->Type == S::None) return Largest;
    if (r->Type == S::ThrowToRelay) return r->GetRelayExpectTimeFromNow(dManager.CurTime(), bRunnerForce);
    float from = dManager.CurTime();
    if (const IDHitCatchManager* hit = dManager.HIT_CATCH_MANAGER(); hit && hit->IsPending() && hit->IsFly()) {
        // While a fly ball is still to be caught, the time is counted from the catch instead of
        // from now.
        from = hit->CatchTime();
    }
    return r->GetReachTimeFromNow(from, bRunnerForce);
}

void DTimeExpectManager::ExpectTime_Simple(IDefensePlayer* p, MBaseType tagBase) {
    ExpectTime_Simple(dynamic_cast<DPlayer*>(p), tagBase);
}

void DTimeExpectManager::ExpectTime_Simple(DPlayer* p, MBaseType tagBase) {
    if (!p) return;
    float start = 0.0f;
    float startNoDelay = 0.0f;
    DTimeExpectFunc::CalcPlayerDefenseStartTime(*p, dManager.CurTime(), SetupDouble_, start, startNoDelay);
    const Engine::Vector3 S0 = DTimeExpectFunc::CalcPlayerDefenseStartPos(*p);
    const IDLoseBallCatchManager* loose = dManager.LOSE_BALL_CATCH_MANAGER();
    for (MBaseType target : ComputeOrder) {
        // A player who is not an infielder gets 0.25 s more for first base unless a loose-ball
        // catch is set up: a start of 10.0 becomes 10.25. startNoDelay is raised to the same
        // value, so cancelling the catch delay cannot win this time back.
        if (target == MBaseType::Base1 && !InfielderActor(p) && !(loose && loose->SetupDone)) {
            start += 0.25f;
            startNoDelay = start;
        }
        DBaseDefenseTimeInfo& record = *Record(target);
        // The record is cleared even for tagBase, which then stays empty instead of keeping
        // figures from an earlier call.
        record.Init();
        if (target != tagBase) ExpectTime_PerBase(record, *p, target, start, startNoDelay, S0, false);
    }
}

// Chooses the play for one target. The loop runs a second time only when a relay target turns into
// second base, and that cannot happen twice.
void DTimeExpectManager::ExpectTime_PerBase(DBaseDefenseTimeInfo& record, DPlayer& p, MBaseType baseType, float T,
                                            float Tnd, Engine::Vector3 S0, bool FromRelay) {
    MBaseType base = baseType;
    for (;;) {
        record.Init();
        const IDFieldFormationManager* formation = dManager.FIELD_FORMATION_MANAGER();
        DPlayer* owner = formation ? formation->GetBaseOwner(base, false) : nullptr;
        if (!owner) return;
        const std::optional<DRunnerFact> ahead = Instance::RUNNER_FACTS().BaseAheadRunner(base);
        // A tag is needed when an active runner ahead is not forced; a pitcher's hold throw needs
        // one in any case.
        const bool tagRunner = ahead && !ahead->isForce && ahead->Active();

        record.Player = &p;
        record.Hold = p.State == S::PitcherHold;
        record.CatcherStealThrow = p.State == S::CatcherCatch;
        record.CatcherNotoutBlockThrow = p.State == S::NotOutBlock;
        const IDHitCatchManager* hit = dManager.HIT_CATCH_MANAGER();
        record.PlayerOnRunningCatch = hit && hit->IsOnRunningCatch();
        record.RunCatchMoveVector = hit ? hit->GetMoveVector() : Engine::Vector3::zero;
        record.PlayerOnDivingCatch = hit && hit->IsOnDivingCatch();
        record.tagNeed = tagRunner || record.Hold;

        const bool isOwner = owner == &p;
        // The base owner may finish the record on the spot. When the call returns false he is
        // treated like the others, but isOwner then sends him to the base on foot.
        if (isOwner && ExpectTime_BaseOwner(record, base, T)) return;

        const Engine::Vector3 TargetPos = DTimeExpectFunc::GetDefenseTargetPos(owner, base);
        record.Player = &p;
        record.Base = base;
        record.StartTime = T;
        const float selfRun = DTimeExpectFunc::HorizontalDistance(S0, TargetPos) / DDefine::Base_Cover_Speed_Best;
        const float now = dManager.CurTime();
        const Engine::Vector3 ownerFoot = owner->GetFootStepPos();
        const float ownerReady = DTimeExpectFunc::GetBaseCoverTime(base, now, ownerFoot, TargetPos);
        const float ownerReadyWide =
            DTimeExpectFunc::GetBaseCoverTime(base, now, ownerFoot, Utility::GetBaseThrowWidePos(base));
        const float Dist = Engine::Vector3::Distance(S0, TargetPos);

        if (base == MBaseType::Relay && !InfielderActor(&p) && Dist < DDefine::Toss_Distance) {
            // Too near the relay man: the relay record describes a play at second instead.
            base = MBaseType::Base2;
            // This record is the relay record itself, so FromRelay keeps the second pass from
            // using it as its own relay.
            FromRelay = true;
            continue;
        }
        // The player runs when he is too near to throw, when he gets there before the owner, or
        // when he is the owner. Starting at 10.0 with a run of 1.5, he beats an owner who is ready
        // at 12.0.
        const bool run = Dist < DDefine::Min_Throw_Dist || T + selfRun < ownerReady || isOwner;
        if (!run) {
            record.Target = owner;
            if (Dist < DDefine::Toss_Distance && !Flag(Option::Flag::Disable_Toss)) {
                // A toss starts from the time without the catch delay, whereas a full throw
                // receives both times and decides later.
                Setup_ExpectTime_Toss(record, S0, TargetPos, Tnd, Dist, ownerReady);
                return;
            }
            bool ok = Setup_ExpectTime_Throw(record, S0, TargetPos, T, Tnd, ownerReady, ownerReadyWide);
            // Tried only after the direct throw has failed. If the relay fails too, control drops
            // to the run below, so a player with an owner to throw to still gets a play.
            if (!ok && !FromRelay) ok = Setup_ExpectTime_Throw_ToRelay(record, Record(MBaseType::Relay), record.Base, TargetPos);
            if (ok) return;
        }
        Setup_ExpectTime_RuntoBase(record, T + selfRun);
        return;
    }
}

bool DTimeExpectManager::ExpectTime_BaseOwner(DBaseDefenseTimeInfo& record, MBaseType baseType, float T) {
    DPlayer* p = record.Player;
    if (!p) return false;
    switch (p->State) {
        // He is already on his way to his base: the record is finished here without a new action
        // being entered.
        case S::RunToBase: return true;
        case S::CatcherCatch:
        case S::HaveBall: {
            const Engine::Vector3 B = Utility::GetBasePos(baseType);
            const float d = DTimeExpectFunc::HorizontalDistance(p->GetFootStepPos(), B);
            record.Base = baseType;
            record.StartTime = record.ActionStartTime = T;
            // A tag away from the base means walking there first, so the time is distance over
            // walking speed. Close enough, or with no tag needed, only the tag's ready time
            // counts.
            if (record.tagNeed && d > DDefine::Default_Tag_Dist) {
                record.Target = p;
                record.ReachTime = d / DDefine::Base_Cover_Speed_Walk;
                record.RunForTag = true;
                record.Type = S::RunToBase;
            } else {
                record.ReachTime = DDefine::Default_Tag_Ready_Time;
                record.Type = S::Tag;
            }
            return true;
        }
        case S::ThrowCatch: {
            const IDThrowCatchFacts* caught = CaughtFacts(dManager);
            if (!caught || !IsRealBase(caught->TargetBase()) || !caught->IsOnBaseCatch()) return false;
            record.Base = baseType;
            if (caught->IsHold()) {
                record.HoldThrowCatch = true;
                // The start time of a thrown-ball catch includes Throw_Catch_Delay; a hold throw
                // takes it off again, so the tag can begin at the catch.
                T -= DDefine::Throw_Catch_Delay;
            }
            if (caught->BangBangPlayAtHomeType() != 0) record.HomeTagBangBangPlay = true;
            record.StartTime = record.ActionStartTime = T;
            record.ReachTime = DDefine::Default_Tag_Ready_Time;
            record.Type = S::Tag;
            return true;
        }
        default: return false;
    }
}

// Rolls for a bad or bouncing throw. D is a reference: an off-target outfield throw replaces the
// receiver's ready time with the later use of the wide position, Dw.
void DTimeExpectManager::ApplyThrowErrorRolls(DBaseDefenseTimeInfo& record, Engine::Vector3 S0, Engine::Vector3 P,
                                              float& D, float Dw) const {
    if (Flag(Option::Flag::Disable_ThrowError)) return;
    const DPlayer* p = record.Player;
    auto bounceRoll = [&record] {
        // The roll passes when the drawn number lies below the probability, so a probability of 30
        // accepts 0 to 29.
        record.ThrowBound = DDefine::OneBound_Probability > static_cast<float>(Engine::Random::Range(0, 100));
    };
    if (InfielderActor(p)) {
        if (DPlayerFunc::IsThrowError(p)) {
            record.ThrowError = true;
            record.CancelDelay = false;
        }
        if (!record.Hold && !record.ThrowError) bounceRoll();
        return;
    }
    // Outfielders are rolled only on long throws to a real base; a throw to the relay man keeps
    // its aim and does not bounce.
    if (Engine::Vector3::Distance(S0, P) > DDefine::Outfielder_Throw_NotPerfect_Dist && IsRealBase(record.Base)) {
        if (DPlayerFunc::IsOutfielderThrow_OffTarget(p)) {
            record.ThrowError = true;
            D = Dw;
        } else {
            bounceRoll();
        }
    }
}

void DTimeExpectManager::ApplyEasyThrows(DBaseDefenseTimeInfo& record, float a, Engine::Vector3 S0, Engine::Vector3 P,
                                         float& motion, float& arrival) const {
    if (record.Base != MBaseType::Base1 || !record.Player) return;
    const DPlayer& p = *record.Player;
    const Role role = p.DefenseRole();
    const float now = dManager.CurTime();
    // motion and arrival change only when the check succeeds, so a failed attempt leaves the
    // normal throw's figures in place.
    auto tryEasy = [&](float motionTime, bool& flag) {
        float easyTime = 0.0f;
        float easyTotal = 0.0f;
        if (!DTimeExpectFunc::EasyThrowCheck(p, record.Base, now, a, motionTime, S0, P, easyTime, easyTotal)) return;
        motion = motionTime;
        arrival = now + easyTotal;
        flag = true;
    };
    if (role == Role::ePP_P) tryEasy(DDefine::Easy_To_1B_P_MotionTime, record.easyTo1B_P);
    // After a running catch only the pitcher's easy throw, tried above, is possible. The common
    // one is a last resort when neither special kind applied.
    if (record.PlayerOnRunningCatch) return;
    if (role == Role::ePP_3B || role == Role::ePP_SS) tryEasy(DDefine::Easy_To_1B_3B_SS_MotionTime, record.easyTo1B_SS_3B);
    if (!record.easyTo1B_P && !record.easyTo1B_SS_3B) tryEasy(DDefine::Easy_To_1B_Common_MotionTime, record.easyTo1B_Common);
}

bool DTimeExpectManager::Setup_ExpectTime_Throw(DBaseDefenseTimeInfo& record, Engine::Vector3 S0, Engine::Vector3 P,
                                                float T, float Tnd, float D, float Dw) {
    DPlayer* p = record.Player;
    if (!p) return false;
    // The angle has to be known before the special throws are checked, since it is passed to each
    // of those checks.
    DThrowFunc::Calc_ThrowAngle(*p, record.RunCatchMoveVector, P, record.throwLRAngle);
    const float dist = Engine::Vector3::Distance(S0, P);
    // Beyond this distance a fielder outside the infield does not throw straight to a base;
    // returning false lets the caller try the relay.
    if (!InfielderByPosition(p) && IsRealBase(record.Base) && dist > DDefine::Throw_Tough_Max_Dist) return false;
    float flight = 0.0f;
    if (!DThrowFunc::CalcThrowTime(p, S0, P, record.Base, flight, false)) return false;

    if (!Flag(Option::Flag::Disable_SpecialThrow)) {
        if (const IDThrowMotionChecks* checks = IDThrowMotionChecks::Get()) {
            const float angle = record.throwLRAngle;
            if (record.PlayerOnRunningCatch &&
                (checks->RunningThrowPossible(*p, S0, P, angle) || checks->OF_DelayCancelThrowPossible(*p, S0, P, angle))) {
                record.CancelDelay = true;
            }
            if (record.PlayerOnDivingCatch && checks->DivingThrowPossible(*p, S0, P, angle)) record.CancelDelay = true;
        }
    }
    ApplyThrowErrorRolls(record, S0, P, D, Dw);

    float a = T;
    // Cancelling the delay can only bring the start forward. With T 11.0, Tnd 10.0 and a minimum
    // delay of 0.3, the throw starts at 10.3.
    if (record.CancelDelay) a = std::min(DDefine::Minimum_Catch_Delay + Tnd, T);
    float motion = InfielderActor(p) ? DDefine::General_Throw_Time_Infield : DDefine::General_Throw_Time;
    float arrival = a + motion + flight;
    ApplyEasyThrows(record, a, S0, P, motion, arrival);

    if (arrival < D) {
        // The ball would beat the receiver to the base.
        const float slack = D - a - motion;
        float lateArrival = 0.0f;
        if (slack > 1.0f) {
            record.CancelDelay = false;
            record.ThrowTargetRunCatch = true;
            // The flight is kept to 2 s at most by waiting. With D 15, a 10 and motion 1 the slack
            // is 4, so the start moves to 12, the release to 13 and the arrival stays at 15.
            if (slack > 2.0f) a = D - (motion + 2.0f);
            lateArrival = D;
        } else {
            if (dist < DDefine::Toss_Distance_Max_BasePlayerLate) {
                Setup_ExpectTime_Toss(record, S0, P, T, dist, D);
                return true;
            }
            record.CancelDelay = false;
            record.ThrowTargetRunCatch = false;
            // The start is put off until the ball lands one catch motion after the receiver is
            // ready. With D 12, catch motion 0.3, motion 1.0 and flight 0.8, it becomes 10.5 and
            // the arrival 12.3.
            a = D + DDefine::Throw_Catch_Motion_Time - (motion + flight);
            lateArrival = D + DDefine::Throw_Catch_Motion_Time;
        }
        record.FrontDelay = a - T;
        if (Flag(Option::Flag::Disable_RunCatch)) {
            record.ThrowTargetRunCatch = false;
            // Worked out afresh from D, because the branch above may already have moved the start
            // for a running catch.
            a = D + DDefine::Throw_Catch_Motion_Time - (motion + flight);
            record.FrontDelay = a - T;
            arrival = D + DDefine::Throw_Catch_Motion_Time;
        } else if (record.Hold) {
            a = D - (motion + flight);
            record.FrontDelay = a - T;
            record.ThrowTargetRunCatch = true;
            arrival = D;
        } else {
            // A throw timed to its late receiver drops the rolled error and bounce; the two
            // branches above keep them.
            record.ThrowError = false;
            record.ThrowBound = false;
            arrival = lateArrival;
        }
    }
    record.StartTime = a;
    record.ActionStartTime = a + motion;
    // Taken from the final start, so StartTime plus ReachTime gives the arrival whichever branch
    // set it.
    record.ReachTime = arrival - a;
    record.Type = S::Throw;
    // Runs last because it judges the finished record. A juggle changes only the base and keeps
    // the times.
    if (Utility::IsJuggleSituation(record) && DPlayerFunc::IsJuggle(p)) record.Base = MBaseType::Juggle;
    return true;
}

void DTimeExpectManager::Setup_ExpectTime_Toss(DBaseDefenseTimeInfo& record, Engine::Vector3 S0, Engine::Vector3 P,
                                               float T, float Dist, float D) {
    // The toss time grows in a straight line with distance between the two limits: halfway between
    // them gives the mean of the shortest and longest toss time. The clamp holds shorter and
    // longer distances at the ends.
    const float f = std::clamp((Dist - DDefine::Min_Throw_Dist) / (DDefine::Toss_Distance - DDefine::Min_Throw_Dist),
                               0.0f, 1.0f);
    const float tossTime = DDefine::Toss_ThrowTime_Min + (DDefine::Toss_ThrowTime_Max - DDefine::Toss_ThrowTime_Min) * f;
    if (record.Player) DThrowFunc::Calc_ThrowAngle(*record.Player, record.RunCatchMoveVector, P, record.throwLRAngle);
    record.StartTime = T;
    record.ActionStartTime = T + DDefine::Toss_Motion_Time;
    const float arrival = T + DDefine::Toss_Motion_Time + tossTime;
    if (arrival > D + DDefine::Throw_Catch_Motion_Time) {
        record.ReachTime = arrival - T;
    } else {
        // Otherwise the toss lasts until the receiver is ready and he takes it on the run. With T
        // 10.0, an unadjusted arrival of 10.8 and D 11.5, ReachTime is 1.5.
        record.ReachTime = D - T;
        record.ThrowTargetRunCatch = true;
    }
    record.Type = S::Throw;
    record.Toss = true;
    record.CancelDelay = true;
    if (record.PlayerOnDivingCatch) {
        const IDThrowMotionChecks* checks = IDThrowMotionChecks::Get();
        // After a diving catch the delay is cancelled only if a diving toss is confirmed; with no
        // checks to ask, the delay stays.
        if (!checks || !record.Player || !checks->DivingTossPossible(*record.Player, S0, P, record.throwLRAngle)) {
            record.CancelDelay = false;
        }
    }
}

bool DTimeExpectManager::Setup_ExpectTime_Throw_ToRelay(DBaseDefenseTimeInfo& record,
                                                        const DBaseDefenseTimeInfo* relay, MBaseType tagetBase,
                                                        Engine::Vector3 P) {
    if (!relay || InfielderByPosition(record.Player) || !relay->Target || record.Base == MBaseType::Relay) return false;
    // Only a ball thrown to the relay man can be relayed; a relay record where the holder carries
    // the ball himself would make him his own relay man.
    if (relay->Type != S::Throw) return false;
    // Base now names the relay point, but tagetBase was passed by value and still holds the real
    // destination for the second throw.
    record.Base = MBaseType::Relay;
    record.Type = S::ThrowToRelay;
    record.StartTime = relay->StartTime;
    record.ActionStartTime = relay->ActionStartTime;
    record.FrontDelay = relay->FrontDelay;
    record.Target = relay->Target;
    record.ReachTime = relay->ReachTime;
    float relayFlight = 0.0f;
    const DPlayer* relayMan = relay->Target;
    if (DThrowFunc::CalcThrowTime(relayMan, relayMan->GetFootStepPos(), P, tagetBase, relayFlight, false)) {
        // The whole chain as a point in time: a start at 10.0, 2.0 to the relay man, 1.5 onward, a
        // throw motion of 1.0 and a catch delay of 0.3 would give 14.8.
        record.RelayExpectTime = DDefine::General_Throw_Time_Infield + (record.StartTime + record.ReachTime + relayFlight) +
                                 DDefine::Minimum_Catch_Delay;
    } else {
        // The relay man cannot reach the base either, so the relayed play remains in the record
        // but its expected time can never win.
        record.RelayExpectTime = Largest;
    }
    return true;
}

void DTimeExpectManager::Setup_ExpectTime_RuntoBase(DBaseDefenseTimeInfo& record, float SelfRunTime) {
    record.Target = record.Player;
    record.ActionStartTime = record.StartTime;
    // SelfRunTime is the arrival on the clock, not a duration: 12.5 with a start of 10.0 gives
    // 2.5. StartTime therefore has to be set before this call.
    record.ReachTime = SelfRunTime - record.StartTime;
    if (record.tagNeed) record.RunForTag = true;
    record.Type = S::RunToBase;
}

}  // namespace Vesk::Mechanism
