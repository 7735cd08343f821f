// The formation's handling of a batted ball: relay man and second base by side, tough covers,
// the dash, the hustles, the outfield converge, the backups and the pitcher's reaction.
#include "mechanism/formation/FieldFormationEvents.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallBounceItem.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/formation/DFieldFormationFunction.h"
#include "mechanism/formation/FormationEventHelpers.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/InfoContainer.h"

#include <limits>
#include <memory>

namespace Vesk::Mechanism {

using namespace FormationEvent;
using Engine::Vector3;
using Event = FIELD_FORMATION_EVENT;
using F = DFieldFormationFunction;
using Type = HITBALL_CATCH_TYPE;

namespace {

// Without an info container these readers fall back to neutral values: no catch type, zero angles,
// not a foul. Type None is in neither ball group below, so it asks for no tough cover.
Type CatchType() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->hitBallCatchType : Type::None;
}
// A zero value fails the `> 0` tests, so a ball straight up the middle is handled like one on the
// shortstop's side.
float LR() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->LRValue : 0.0f;
}
float LH() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->LHValue : 0.0f;
}
bool IsFoul() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->isFoul;
}

// Wild pitches, home runs and None belong neither to this group nor to the outfield one; code that
// treats them specially has to name them.
bool IsInfieldBall(Type t) {
    return t == Type::EasyInfieldFly || t == Type::HardInfieldFly || t == Type::InfieldLineDrive ||
           t == Type::EasyInfieldGround || t == Type::HardInfieldGround || t == Type::InfieldGroundHit;
}
bool IsOutfieldBall(Type t) {
    return t == Type::EasyOutfieldFly_Short || t == Type::EasyOutfieldFly_Long || t == Type::HardOutfieldFly ||
           t == Type::OutfieldHit_Short || t == Type::OutfieldHit_Long;
}
bool RunnerInScoringPosition() { return HasRunner(Role::ePP_RUNNER_2B) || HasRunner(Role::ePP_RUNNER_3B); }

}  // namespace

// Starts from a cleared set, so nothing carries over from the previous ball. An outfield ball or a
// home run leaves the set empty.
void FieldFormationEvents::SetupToughCoverNeedBase(DFieldFormationManager& m) {
    m.ClearNeedToughBaseCover();
    const Type type = CatchType();
    const bool r1 = HasRunner(Role::ePP_RUNNER_1B);
    const bool r2 = HasRunner(Role::ePP_RUNNER_2B);
    const bool r3 = HasRunner(Role::ePP_RUNNER_3B);
    if (IsInfieldBall(type)) {
        // The batter himself runs to first, so it is needed with empty bases too; each runner then
        // adds the base ahead of him. With runners on first and second the set is first, second
        // and third, but not home.
        m.SetNeedToughBaseCover(MBaseType::Base1);
        if (r1) m.SetNeedToughBaseCover(MBaseType::Base2);
        if (r2) m.SetNeedToughBaseCover(MBaseType::Base3);
        if (r3) m.SetNeedToughBaseCover(MBaseType::BaseH);
    } else if (type == Type::WildPitch) {
        if (r1) m.SetNeedToughBaseCover(MBaseType::Base2);
        if (r2) m.SetNeedToughBaseCover(MBaseType::Base3);
        // On a wild pitch a runner on any base brings home into the set. A lone runner on first
        // therefore asks for second and home, a lone runner on third for home only.
        if (r1 || r2 || r3) m.SetNeedToughBaseCover(MBaseType::BaseH);
    }
}

// Decides who owns which base before behaviours are handed out. The pitcher-reaction event leaves
// the owners alone: it drops the old record, and CheckPitcherHustleAtion makes a new one for a
// later rewind.
bool FieldFormationEvents::HitOwnership(DFieldFormationManager& m, Event event) {
    if (event == Event::Batter_Hit_Pitcher_Reaction) {
        m.PitcherRecordedAction.reset();
        CheckPitcherHustleAtion(m, false);
        return true;
    }
    if (IsFoul()) {
        // A foul goes back through the manager as its own event, and the false return tells the
        // caller to stop. The owners below are not reassigned for it.
        m.OnEvent(static_cast<int>(Event::Hit_Foul));
        return false;
    }
    DPlayer* second = Fielder(m, Role::ePP_2B);
    DPlayer* short_ = Fielder(m, Role::ePP_SS);
    // The middle infielder on the ball's side goes out as the relay man.
    DPlayer* relay = LR() > 0.0f ? second : short_;
    DPlayer* cover = LR() > 0.0f ? short_ : second;
    m.SetBaseOwner(MBaseType::Relay, relay);
    m.SetBaseOwner(MBaseType::Base2, cover);
    m.SetSecondaryBaseOwner(MBaseType::Base2, relay);
    SetupToughCoverNeedBase(m);
    if (!RunnerInScoringPosition() && m.NeedToughBaseCover(MBaseType::Base1) &&
        HitCatchPlayer(m) != Role::ePP_1B) {
        m.SetBaseOwner(MBaseType::BaseH, Fielder(m, Role::ePP_P));
        m.SetSecondaryBaseOwner(MBaseType::BaseH, Fielder(m, Role::ePP_C));
    }
    if (event == Event::Batter_Hit_Rewind) CheckPitcherHustleAtion(m, true);
    return true;
}

// The order matters: base covers are given first because InfieldReaction passes over an owner who
// already has a job. Reversed, a man needed at a base could be sent looking or hustling first.
void FieldFormationEvents::OnBatterHit(DFieldFormationManager& m) {
    const Role fielder = HitCatchPlayer(m);
    const float now = Now(m);
    for (MBaseType base : CoverOrder) {
        // The fielder of the ball is passed as the busy man, so his base falls to its secondary
        // owner. A null result leaves the base uncovered.
        DPlayer* owner = ResolveOwner(m, base, fielder);
        if (owner && m.NeedToughBaseCover(base)) Add(m, owner, Kind::Cover_To_Base, Utility::GetBasePos(base), now);
    }
    InfieldReaction(m);
    OutfieldConverge(m);

    const bool infieldFielder = Utility::IsInFielder(fielder);
    const bool cover1B = m.NeedToughBaseCover(MBaseType::Base1);
    const Vector3 backup = Utility::GetBaseBackupPos(MBaseType::Base1);
    // With a runner on second or third the catcher is not sent away; the right fielder backs up
    // first instead, and only when an infielder plays the ball. This follows OutfieldConverge, so
    // it comes after the dash the right fielder was just given. Otherwise the catcher goes, one
    // second later.
    if (RunnerInScoringPosition()) {
        if (infieldFielder && cover1B) Add(m, Fielder(m, Role::ePP_RF), Kind::Base_BackUp_1B, backup, now);
    } else if (cover1B && fielder != Role::ePP_C) {
        Add(m, Fielder(m, Role::ePP_C), Kind::Base_BackUp_1B, backup, now + 1.0f);
    }
}

// Every free owner gets a look or a hustle, and on an infielder's ball the nearest one on the
// ball's side may dash toward it as well. The dash is settled after the loop because the distances
// of all candidates have to be compared first.
void FieldFormationEvents::InfieldReaction(DFieldFormationManager& m) {
    const Role fielder = HitCatchPlayer(m);
    const bool infieldFielder = Utility::IsInFielder(fielder);
    const IDHitCatchManager* hit = HitCatch(m);
    const Vector3 catchPos = hit ? hit->CatchPosition() : Vector3::zero;
    const bool right = LR() > 0.0f;
    DPlayer* dash = nullptr;
    float dashDistance = std::numeric_limits<float>::max();
    for (MBaseType base : {MBaseType::Relay, MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2, MBaseType::Base1}) {
        DPlayer* v = m.GetBaseOwner(base, false);
        if (!v || Is(v, Role::ePP_C) || Is(v, Role::ePP_P)) continue;
        const Kind kind = CurrentKind(m, v);
        // Only an owner who is idle or on his way back to his position may be given a reaction;
        // one already covering a base keeps that job.
        if (kind != Kind::None && kind != Kind::Move_To_Defense_Position && kind != Kind::To_Defense_Position_1B) continue;
        // The fielder of the ball has his catch; only the others react and may dash.
        if (Is(v, fielder)) continue;
        CheckHustleAction(m, *v);
        if (infieldFielder) {
            const Role role = v->DefenseRole();
            // For an LR of 20 the shortstop and third baseman are on the far side: they keep the
            // reaction just given and cannot dash. The skip also passes over the first-base step
            // at the end of the loop.
            const bool farSide = right ? (role == Role::ePP_SS || role == Role::ePP_3B)
                                       : (role == Role::ePP_1B || role == Role::ePP_2B);
            if (farSide) continue;
            if (base != MBaseType::BaseH) {
                const float d = GroundDistance(v->FootStepPos(), catchPos);
                // The strict comparison keeps the earlier base in the list on a tie, so the relay
                // man wins over an equally near owner. Home's owner never competes.
                if (d < dashDistance) {
                    dashDistance = d;
                    dash = v;
                }
            }
        }
        // First's owner goes to his bag if he was only told to look; a hustle is left alone. His
        // kind is then Cover_To_Base, so if he was also the nearest man, the check after the loop
        // drops the dash.
        if (base == MBaseType::Base1 && CurrentKind(m, v) == Kind::Look_Hit_Ball) {
            Add(m, v, Kind::Cover_To_Base, Utility::GetBasePos(MBaseType::Base1), Now(m));
        }
    }
    if (dash) {
        const Kind kind = CurrentKind(m, dash);
        if (kind == Kind::None || kind == Kind::Look_Hit_Ball) Dash(m, *dash);
    }
}

// Sends him toward the catch point, as far as he can run before the catch, and reserves the stop
// along with the dash.
void FieldFormationEvents::Dash(DFieldFormationManager& m, DPlayer& u) {
    const IDHitCatchManager* hit = HitCatch(m);
    if (!hit) return;
    const float T = hit->MoveEndTime();
    const Vector3 foot = Ground(u.FootStepPos());
    const Vector3 catchPos = Ground(hit->CatchPosition());
    const Vector3 dir = GroundDirection(foot, catchPos);
    const Vector3 far = foot + dir * (u.Safe_Speed_By_Time(T) * T);
    const float d = GroundDistance(foot, catchPos);
    Vector3 target = far;
    float stop = T;
    // Say he can cover 18 in the time. At a distance of 20 the test 20 < 23 holds, so he runs 15
    // and stops 5 short, with the stop time worked out for 15. At a distance of 40 he runs the
    // full 18 and stops at the catch time.
    if (d < GroundDistance(foot, far) + 5.0f) {
        // He stops short of the fielder of the ball, or at the ball when it is that close.
        const float L = d < 5.0f ? d : d - 5.0f;
        target = foot + dir * L;
        stop = L / u.Safe_Speed_By_Dist(L);
    }
    const float now = Now(m);
    Add(m, &u, Kind::Dash_To_Ball, target, now);
    m.ReserveFormationBehaviour(&u, Kind::Stop_Dash_To_Ball, target, stop);
}

// The outfielders not playing the ball run to their supporting spots, each with a stop reserved
// for later. Without a catch manager or a ball nothing is given.
void FieldFormationEvents::OutfieldConverge(DFieldFormationManager& m) {
    const IDHitCatchManager* hit = HitCatch(m);
    const BallPhysics* ball = m.defense().Ball();
    if (!hit || !ball) return;
    const Role fielder = HitCatchPlayer(m);
    const Type type = CatchType();
    const float now = Now(m);
    for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
        DPlayer* p = Fielder(m, role);
        if (!p || role == fielder) continue;
        Add(m, p, Kind::Dash_To_Ball, F::CalcOutfielderHustlePos(*p, *ball, *hit), now);
        if (type != Type::HomeRun && type != Type::None) {
            // The behaviour just added is read back for its end time, so this has to follow Add.
            // While the catch is not yet set up, no stop is reserved.
            const DFieldFormationBehaviour* b = m.GetFormationBehaviour(p);
            if (hit->SetupDone && b) {
                m.ReserveFormationBehaviour(p, Kind::Stop_Dash_To_Ball, hit->CatchPosition(), b->endTime);
            }
        } else {
            // With a home run or no known type there is no catch to time the stop by, so he pulls
            // up two seconds from now.
            m.ReserveFormationBehaviour(p, Kind::Stop_Dash_To_Ball, p->FootStepPos(), now + 2.0f);
        }
    }
}

void FieldFormationEvents::OnHitFoul(DFieldFormationManager& m) {
    const Role fielder = HitCatchPlayer(m);
    for (int role = 3; role <= 9; ++role) {
        DPlayer* p = Fielder(m, role);
        if (p && !Is(p, fielder)) Add(m, p, Kind::Look_Hit_Ball, p->FootStepPos(), Now(m));
    }
}

// Second round, once the ball's course is known. It upgrades men who are merely looking and leaves
// those who already have a real task.
void FieldFormationEvents::OnHitBallExpectDone(DFieldFormationManager& m) {
    const float now = Now(m);
    const Type type = CatchType();
    DPlayer* pitcher = Fielder(m, Role::ePP_P);
    // The pitcher gets a look only when he has no behaviour at all, so his reaction from
    // CheckPitcherHustleAtion is not overwritten.
    if (pitcher && !Is(pitcher, HitCatchPlayer(m)) && !m.GetFormationBehaviour(pitcher)) {
        Add(m, pitcher, Kind::Look_Hit_Ball, pitcher->FootStepPos(), now);
    }
    DPlayer* relay = m.GetBaseOwner(MBaseType::Relay, false);
    const bool relayLooks = relay && CurrentKind(m, relay) == Kind::Look_Hit_Ball;
    if (IsOutfieldBall(type) && relayLooks) {
        Add(m, relay, Kind::Move_To_Relay, relay->FootStepPos(), now);
    } else if (type == Type::HomeRun && relayLooks) {
        const BallPhysics* ball = m.defense().Ball();
        const float over = ball ? ball->GetOverFenseTime() : -1.0f;
        // Without a ball the time is -1, so the relay man keeps looking; the same goes for a ball
        // that gives no positive time over the fence.
        if (over > 0.0f) {
            const Vector3 at = F::CalcRelayPos(*relay, DDefine::Default_Base_Cover_Delay, over, ball->GetPosition(over));
            Add(m, relay, Kind::Move_To_Relay, at, now);
        }
    }
    if (!IsOutfieldBall(type)) return;
    for (MBaseType base : CoverOrder) {
        DPlayer* owner = m.GetBaseOwner(base, false);
        if (owner && CurrentKind(m, owner) == Kind::Look_Hit_Ball) {
            Add(m, owner, Kind::Jog_Near_Base, Utility::GetBaseNearPos(base), now);
        }
    }
    if (RunnerInScoringPosition()) {
        Add(m, pitcher, Kind::Base_BackUp_HB, Utility::GetBaseBackupPos(MBaseType::BaseH), now);
    }
}

void FieldFormationEvents::OnHitBallCatch(DFieldFormationManager& m) {
    const float now = Now(m);
    // An easy infield fly that is caught takes the hurry out of the covers, so those men jog to a
    // spot near their base.
    if (CatchType() == Type::EasyInfieldFly) {
        for (MBaseType base : CoverOrder) {
            DPlayer* owner = m.GetBaseOwner(base, false);
            if (owner && CurrentKind(m, owner) == Kind::Cover_To_Base) {
                Add(m, owner, Kind::Jog_Near_Base, Utility::GetBaseNearPos(base), now);
            }
        }
    }
    const IDHitCatchManager* hit = HitCatch(m);
    const DHitCatchInfo* plan = hit ? hit->GetCatchInfo() : nullptr;
    // When the plan is an outfielder's failed dive, the other outfielders must keep running for
    // the ball, so no stop is given.
    if (plan && plan->IsOutFielderDivingFail) return;
    for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
        DPlayer* p = Fielder(m, role);
        // Only a man still dashing is stopped; a right fielder sent to back up first keeps
        // running.
        if (p && CurrentKind(m, p) == Kind::Dash_To_Ball) Add(m, p, Kind::Stop_Dash_To_Ball, p->FootStepPos(), now);
    }
}

// Picks one of four reactions. The running hustles are given the time of the ball, while the look
// and the immediate motion are given the current time.
void FieldFormationEvents::CheckHustleAction(DFieldFormationManager& m, DPlayer& v) {
    const float now = Now(m);
    const auto hustle = F::CalcInfielderHustle(v);
    if (!hustle) {
        Add(m, &v, Kind::Look_Hit_Ball, v.FootStepPos(), now);
    } else if (hustle->TexasFlyHustle) {
        Add(m, &v, Kind::Hustle_To_Texas_Fly_Ball, hustle->hustlePos, hustle->ballTime);
    } else if (now > std::max(hustle->ballTime - DDefine::Hustle_Motion_Time, 0.0f)) {
        // Too late to run first: the cut-off motion starts at once.
        Add(m, &v, Kind::Hustle_To_Ball_Action, hustle->hustlePlayerPos, now);
    } else {
        Add(m, &v, Kind::Hustle_To_Ball, hustle->hustlePlayerPos, hustle->ballTime);
    }
}

// A pitcher who plays the ball or covers a base has no separate reaction. Otherwise a live call
// chooses one and records it, and a rewind call repeats that record instead of choosing anew.
void FieldFormationEvents::CheckPitcherHustleAtion(DFieldFormationManager& m, bool isRewind) {
    DPlayer* pitcher = Fielder(m, Role::ePP_P);
    if (!pitcher || Is(pitcher, HitCatchPlayer(m)) || CurrentKind(m, pitcher) == Kind::Cover_To_Base) return;
    const IDHitCatchManager* hit = HitCatch(m);
    const BallPhysics* ball = m.defense().Ball();
    const bool planned = hit && hit->SetupDone;
    // Before the catch is planned he looks to where the ball will be at 1.5 seconds, or to the
    // origin when there is no ball.
    Vector3 target = planned ? hit->CatchPosition() : (ball ? ball->GetPosition(1.5f) : Vector3::zero);
    int parameter = 0;
    if (planned && F::HasFirstFlight()) {
        const BallBounceItem* first = ball->GetBallBounceItem(0);
        const float impact = Ground(ball->GetImpactPosition(0)).magnitude();
        // A high fly: the pitcher turns and points.
        if (first->GetMaxY() > DDefine::Pitcher_Fly_Look_Reaction_Min_Height &&
            impact > DDefine::Pitcher_Fly_Look_Reaction_Min_Dist && impact < DDefine::Pitcher_Fly_Look_Reaction_Max_Dist) {
            parameter = 1;
        }
    }
    const float now = Now(m);
    // A fair ball well to the right and low sends him toward first: LR 35 with LH 10 qualifies, LR
    // 30 exactly does not. The return comes before the recording, so a rewind reaches this choice
    // through the same test, not through the record.
    if (!IsFoul() && LR() > 30.0f && LH() < 20.0f) {
        Add(m, pitcher, Kind::Pitcher_1B_Cover_Try, Utility::GetBaseNearPos(MBaseType::Base1), now);
        return;
    }
    if (!isRewind) {
        if (const auto liner = F::CalcPitcherLinedriveHustle(*pitcher)) {
            Add(m, pitcher, Kind::Hustle_LineDrive_Pitcher, liner->hustlePos, now);
        } else {
            m.AddFormationBehaviour(pitcher, Kind::Look_Hit_Ball_Pitcher, target, now, parameter);
        }
        const DFieldFormationBehaviour* made = m.GetFormationBehaviour(pitcher);
        // Stores a copy of its own, so the record outlives the behaviour when that one is
        // replaced.
        if (made) m.PitcherRecordedAction = std::make_unique<DFieldFormationBehaviour>(*made);
        return;
    }
    if (const DFieldFormationBehaviour* recorded = m.PitcherRecordedAction.get()) {
        const DFieldFormationBehaviour again = *recorded;
        // The recorded start time is passed on, not the current one, so the replay keeps its
        // original timing.
        m.AddFormationBehaviour(pitcher, again.actionType, again.endPos, again.startTime, again.parameter());
    } else {
        m.AddFormationBehaviour(pitcher, Kind::Look_Hit_Ball_Pitcher, target, now, parameter);
    }
}

}  // namespace Vesk::Mechanism
