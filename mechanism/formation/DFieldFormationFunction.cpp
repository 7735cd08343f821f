/*
 * Answers the formation's questions of time and place: how long a run takes, where a relay man
 * stands, whether a fielder is still busy, and whether and where he can hustle for a ball that
 * another fielder is due to catch. The functions keep no state; they look up the current defence,
 * its ball and its managers on each call. Any of these may be null, and the answer is then a
 * neutral one such as zero, home base or no hustle.
 */
#include "mechanism/formation/DFieldFormationFunction.h"

#include "engine/physics/Physics.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallBounceItem.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/formation/DFieldFormationBehaviour.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>
#include <limits>

namespace Vesk::Mechanism {

namespace {

using BoardReads::HasRunner;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;

constexpr float Largest = std::numeric_limits<float>::max();

const IDHitCatchManager* HitCatchOf(const DefenseManager* dm) { return dm ? dm->HIT_CATCH_MANAGER() : nullptr; }

// The fielder of the catch plan; ePP_NONE without a record.
Role PlanFielder(const IDHitCatchManager* hit) {
    return hit && hit->HasRecord() ? hit->CatchPlayer() : Role::ePP_NONE;
}

float PlanMotionTime(const IDHitCatchManager& hit) {
    const DHitCatchInfo* info = hit.GetCatchInfo();
    return info && info->MotionInfo ? info->MotionInfo->MotionTime : 0.0f;
}

// Zero without the info container, so the steep-ball tests in the hustle calculation then fail.
float LaunchAngle(bool vertical) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return 0.0f;
    return vertical ? info->LHValue : info->LRValue;
}

}  // namespace

// The result is a time, not a speed: 12 units at a speed of 6 give 2. The speed is looked up for
// the whole distance, so times of partial runs need not add up.
float DFieldFormationFunction::Calc_SafeZoneSpeed(Vector3 start, Vector3 end, const DPlayer& p) {
    const float d = Vector3::Distance(start, end);
    return d / p.Safe_Speed_By_Dist(d);
}

float DFieldFormationFunction::Calc_DynamicZoneSpeed(Vector3 start, Vector3 end, const DPlayer& p) {
    const float d = Vector3::Distance(start, end);
    return d / p.Dynamic_Speed_By_Dist(d);
}

float DFieldFormationFunction::Calc_SpeedBaseCover(Vector3 start, Vector3 end) {
    return GroundDistance(start, end) / DDefine::Base_Cover_Speed_Best;
}

float DFieldFormationFunction::Calc_WalkBaseCover(Vector3 start, Vector3 end) {
    return Vector3::Distance(start, end) / DDefine::Base_Cover_Speed_Walk;
}

float DFieldFormationFunction::Calc_Walk(Vector3 start, Vector3 end) {
    return Vector3::Distance(start, end) / DDefine::WalkSpeed;
}

MBaseType DFieldFormationFunction::GetRelayTarget() {
    const DefenseManager* dm = Defense();
    const IDHitCatchManager* hit = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
    if (!hit || !hit->SetupDone || !hit->HasRecord()) return MBaseType::BaseH;
    if (hit->IsFly()) {
        if (HasRunner(Role::ePP_RUNNER_3B)) return MBaseType::BaseH;
        return HasRunner(Role::ePP_RUNNER_2B) ? MBaseType::Base3 : MBaseType::Base2;
    }
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const HITBALL_CATCH_TYPE type = info ? info->hitBallCatchType : HITBALL_CATCH_TYPE::None;
    // On a short hit a runner on second sends the throw home and one on first sends it to third,
    // one base further than on a fly.
    if (type == HITBALL_CATCH_TYPE::OutfieldHit_Short) {
        if (HasRunner(Role::ePP_RUNNER_2B)) return MBaseType::BaseH;
        return HasRunner(Role::ePP_RUNNER_1B) ? MBaseType::Base3 : MBaseType::Base2;
    }
    return type == HITBALL_CATCH_TYPE::OutfieldHit_Long ? MBaseType::BaseH : MBaseType::Base2;
}

Vector3 DFieldFormationFunction::BestRelayPos(MBaseType relayTarget, Vector3 catchPos) {
    Vector3 aim = Utility::GetBasePos(relayTarget);
    // A throw to third is cut a third of the way toward home.
    if (relayTarget == MBaseType::Base3) {
        aim = (Utility::GetBasePos(MBaseType::Base3) * 2.0f + Utility::GetBasePos(MBaseType::BaseH)) / 3.0f;
    }
    const Vector3 c = Ground(catchPos);
    aim = Ground(aim);
    // With 100 units between them, the relay stands 40 from the catch; with 60, 20 from the aim;
    // with 30, halfway at 15. The two shorter rules agree at 40 units.
    const float d = Vector3::Distance(c, aim);
    if (d > 80.0f) return c + (aim - c).normalized() * 40.0f;
    if (d > 40.0f) return aim + (c - aim).normalized() * 20.0f;
    return aim + (c - aim).normalized() * (d / 2.0f);
}

Vector3 DFieldFormationFunction::CalcRelayPos(const DPlayer& p, float start, float catchTime, Vector3 catchPos) {
    const Vector3 foot = p.FootStepPos();
    // Without a catch record the catch time is the largest float; the subtraction stays finite.
    const float t = std::max(catchTime - start + 1.5f, 0.0f);
    if (t < 1.0f) return foot;
    const Vector3 best = BestRelayPos(GetRelayTarget(), catchPos);
    // A start of 1 and a catch at 4 leave 4.5 to run. Without a catch record the reach is huge or
    // infinite, so the distance test passes and the best spot is returned.
    const float reach = DDefine::Base_Cover_Speed_Slow * t;
    const float d = GroundDistance(foot, best);
    if (d <= reach) return Ground(best);
    return Ground(foot) + (Ground(best) - Ground(foot)).normalized() * reach;
}

float DFieldFormationFunction::GetSecondPlayStartTime(const DFieldFormationBehaviour* b) {
    if (b) {
        // After a hustle the next play waits until 1 past its end; for other kinds, or no
        // behaviour, it can start at the present defence time.
        switch (b->actionType) {
            case FIELD_FORMATION_BEHAVIOUR::Hustle_To_Ball:
            case FIELD_FORMATION_BEHAVIOUR::Hustle_To_Ball_Action:
            case FIELD_FORMATION_BEHAVIOUR::Hustle_To_Texas_Fly_Ball:
                return b->endTime + 1.0f;
            default:
                break;
        }
    }
    const DefenseManager* dm = Defense();
    return dm ? dm->CurTime() : 0.0f;
}

bool DFieldFormationFunction::IsEndMotionPlay(const DPlayer& p) {
    const Role role = p.DefenseRole();
    const DefenseManager* dm = Defense();
    if (!dm) return true;
    const FormationQueries& q = FormationQueries::Current();
    const IDThrowManager* throwM = dm->THROW_MANAGER();
    // This asks for SetupDone rather than IsPending, so a thrower stays busy after his throw is
    // played, except in the juggle case. An unbound query skips its check, which then cannot hold
    // the fielder back.
    if (throwM && throwM->SetupDone && q.throwInfo) {
        const auto t = q.throwInfo();
        // A finished throw to the juggle target leaves the thrower free.
        if (t && t->thrower == role && !(t->toJuggle && throwM->PlayDone)) return false;
    }
    const IDThrowCatchManager* throwCatch = dm->THROW_CATCH_MANAGER();
    if (throwCatch && throwCatch->IsPending() && throwCatch->Receiver() == role) return false;
    const IDRunToBaseManager* run = dm->RUN_TO_BASE_MANAGER();
    if (run && run->IsPending() && q.runToBasePlayer && q.runToBasePlayer() == role) return false;
    const IDLoseBallCatchManager* loose = dm->LOSE_BALL_CATCH_MANAGER();
    // A juggled ball keeps him busy even when the catch is no longer pending.
    if (loose && loose->CatchPlayer() == role && (loose->IsPending() || loose->OnJuggle())) return false;
    const IDTagManager* tag = dm->TAG_MANAGER();
    if (tag && tag->IsPending() && q.tagPlayer && q.tagPlayer() == role) return false;
    return true;
}

// Tries three routes in order and returns the first that fits: the fielder's own best hustle time,
// the nearest point of the ball's path, and a run under a high ball by the relay owner. A route
// that fails its tests falls through to the next.
std::optional<DFieldFormationFunction::InfielderHustle> DFieldFormationFunction::CalcInfielderHustle(const DPlayer& p) {
    const DefenseManager* dm = Defense();
    const IDHitCatchManager* hit = HitCatchOf(dm);
    const BallPhysics* ball = Ball();
    const Role catcher = PlanFielder(hit);
    // The planned catcher himself never hustles. A non-null hit also means dm is non-null, which
    // the formation lookup further down relies on.
    if (!ball || p.NoHustleFlag() || !hit || !hit->SetupDone || catcher == Role::ePP_NONE ||
        catcher == p.DefenseRole()) {
        return std::nullopt;
    }
    const Vector3 foot = Ground(p.FootStepPos());
    const float timeLeft = std::min(hit->CatchTime() - PlanMotionTime(*hit), hit->MoveEndTime());
    const float h = p.GetBestHustleTime();
    if (h < Largest && timeLeft > h) {
        const Vector3 point = Ground(ball->GetPosition(h));
        if (point.magnitude() <= DDefine::Infielder_Catch_Max_Dist) {
            const Vector3 v = point - foot;
            const float d = v.magnitude();
            // The quickest effort that still does not overrun the point.
            float r = p.Dynamic_Speed_By_Dist(d) * h;
            // For 10 units in a time of 2, speeds of 6, 5.5 and 4.5 reach 12, 11 and 9, so the
            // last is taken and he stops 1 short.
            if (r > d) r = p.Tough_Speed_By_Dist(d) * h;
            if (r > d) r = p.Safe_Speed_By_Dist(d) * h;
            InfielderHustle out;
            out.ballTime = h;
            out.hustlePos = point;
            out.hustlePlayerPos = foot + v.normalized() * r;
            out.TexasFlyHustle = HasFirstFlight() && h <= ball->GetImpactTime(0) && LaunchAngle(true) > 45.0f;
            return out;
        }
    }
    // The first baseman has only the route above; the two below are closed to him.
    if (p.DefenseRole() == Role::ePP_1B) return std::nullopt;

    Vector3 near;
    float tn = 0.0f;
    if (CalculateUtility::GetNearestPosition(*ball, foot, near, tn) && near.y <= DDefine::Hustle_Ball_Height_Max) {
        const float d = GroundDistance(foot, near);
        float t = d / p.Tough_Speed_By_Dist(d);
        if (p.OnDelay()) t += DDefine::Pitcher_Delay;
        // He must arrive after the ball passes its nearest point, but less than 1 behind it, and
        // before time runs out: with the ball at 1.2 and 2.5 left, 1.8 passes, while 1.0 and 2.3
        // fail.
        if (timeLeft > t && t > tn && t < tn + 1.0f) {
            InfielderHustle out;
            out.ballTime = t;
            out.hustlePos = Ground(near);
            out.hustlePlayerPos = foot + GroundDirection(foot, near) * (p.Dynamic_Speed_By_Dist(d) * t);
            return out;
        }
    }

    // A blooper over the infield that only the relay man can run under.
    const IDFieldFormationManager* formation = dm->FIELD_FORMATION_MANAGER();
    if (Utility::IsInFielder(catcher) || !formation || formation->GetBaseOwner(MBaseType::Relay, false) != &p ||
        !HasFirstFlight()) {
        return std::nullopt;
    }
    const Vector3 q = Ground(ball->GetImpactPosition(0));
    const float ti = ball->GetImpactTime(0);
    // The ball must land between 40 and 80 units out, his run must leave less than 5 units to the
    // landing, and it must end nearer the origin than the planned catch. The point returned is
    // where his run ends, not where the ball lands.
    if (q.magnitude() > 40.0f && q.magnitude() < 80.0f && LaunchAngle(true) > 50.0f) {
        const Vector3 reach = foot + GroundDirection(foot, q) * (p.Tough_Speed_By_Time(ti) * ti);
        if (GroundDistance(foot, q) < GroundDistance(foot, reach) + 5.0f &&
            reach.magnitude() < Ground(hit->CatchPosition()).magnitude()) {
            InfielderHustle out;
            out.hustlePos = reach;
            out.ballTime = ti;
            out.TexasFlyHustle = true;
            return out;
        }
    }
    return std::nullopt;
}

Vector3 DFieldFormationFunction::CalcOutfielderHustlePos(const DPlayer& p, const BallPhysics& ball,
                                                         const IDHitCatchManager& hitCatch) {
    const Vector3 foot = Ground(p.FootStepPos());
    Vector3 point;
    if (!hitCatch.SetupDone) {
        point = Ground(ball.GetImpactPosition(0));
    } else {
        const Vector3 catchPos = Ground(hitCatch.CatchPosition());
        if (Utility::IsInFielder(PlanFielder(&hitCatch))) {
            // An infielder's catch is backed up 10 units beyond it as seen from the origin, then 5
            // toward this fielder; any other catch only 2 beyond.
            point = Utility::ExtendVector(Vector3::zero, catchPos, 10.0f);
            point = point + GroundDirection(point, foot) * 5.0f;
        } else {
            point = Utility::ExtendVector(Vector3::zero, catchPos, 2.0f);
        }
        const float d = GroundDistance(foot, catchPos);
        // Farther than 10 units from the catch, this replaces the point chosen above: from 35 away
        // he runs 25 and stops 10 short.
        if (d > 10.0f) point = foot + GroundDirection(foot, catchPos) * (d - 10.0f);
    }
    // Only points more than 90 units out are tested for a wall. The ray runs 1 past the point, so
    // a wall just behind it counts, and he stops 1 before the hit: a wall 20 away gives a run of
    // 19.
    if (point.magnitude() > 90.0f) {
        const Vector3 from{foot.x, 0.2f, foot.z};
        const Vector3 dir = GroundDirection(foot, point);
        Engine::RaycastHit wall;
        if (Engine::Physics::Raycast(from, dir, wall, GroundDistance(foot, point) + 1.0f,
                                     GameObjectLayerMask(GameObjectLayer::VisCollision))) {
            point = Ground(wall.point) - dir;
        }
    }
    return point;
}

std::optional<DFieldFormationFunction::LineDriveHustle> DFieldFormationFunction::CalcPitcherLinedriveHustle(
    const DPlayer& p) {
    const IDHitCatchManager* hit = HitCatchOf(Defense());
    const BallPhysics* ball = Ball();
    const Role catcher = PlanFielder(hit);
    if (!ball || !hit || !hit->SetupDone || catcher == Role::ePP_NONE || catcher == p.DefenseRole()) {
        return std::nullopt;
    }
    const Vector3 foot = Ground(p.FootStepPos());
    Vector3 near;
    float tn = 0.0f;
    if (!CalculateUtility::GetNearestPosition(*ball, foot, near, tn)) return std::nullopt;
    // The high-catch height is in centimetres.
    if (GroundDistance(near, foot) > DDefine::LineDrive_Hustle_Distance_Max ||
        near.y >= DDefine::Height_High_Catch_Height / 100.0f || tn < DDefine::LineDriveMinTime ||
        tn > DDefine::LineDriveMaxTime) {
        return std::nullopt;
    }
    return LineDriveHustle{near, tn};
}

DefenseManager* DFieldFormationFunction::Defense() {
    return DefenseManager::Current();
}

BallPhysics* DFieldFormationFunction::Ball() {
    const DefenseManager* dm = Defense();
    return dm ? dm->Ball() : nullptr;
}

bool DFieldFormationFunction::BallInFlight() {
    const BallPhysics* ball = Ball();
    return ball && ball->IsActive;
}

// True also guarantees that Ball() and bounce item 0 exist, so callers here read them without a
// null test; it does not ask whether the ball is active.
bool DFieldFormationFunction::HasFirstFlight() {
    const BallPhysics* ball = Ball();
    const BallBounceItem* first = ball ? ball->GetBallBounceItem(0) : nullptr;
    return first && first->IsUse;
}

}  // namespace Vesk::Mechanism
