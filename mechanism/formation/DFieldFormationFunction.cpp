#include "mechanism/formation/DFieldFormationFunction.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DDefine.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/formation/DFieldFormationBehaviour.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>
#include <limits>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;

Vector3 Ground(Vector3 v) { return {v.x, 0.0f, v.z}; }
float GroundDistance(Vector3 a, Vector3 b) { return Vector3::Distance(Ground(a), Ground(b)); }
bool HasRunner(Role role) { return Instance::GetRunner(role) != nullptr; }

}  // namespace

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
    const float reach = DDefine::Base_Cover_Speed_Slow * t;
    const float d = GroundDistance(foot, best);
    if (d <= reach) return Ground(best);
    return Ground(foot) + (Ground(best) - Ground(foot)).normalized() * reach;
}

float DFieldFormationFunction::GetSecondPlayStartTime(const DFieldFormationBehaviour* b) {
    if (b) {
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
    const FormationQueries& q = FormationQueries::Get();
    const IDThrowManager* throwM = dm->THROW_MANAGER();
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
    if (loose && loose->CatchPlayer() == role && (loose->IsPending() || loose->OnJuggle())) return false;
    const IDTagManager* tag = dm->TAG_MANAGER();
    if (tag && tag->IsPending() && q.tagPlayer && q.tagPlayer() == role) return false;
    return true;
}

DefenseManager* DFieldFormationFunction::Defense() {
    return dynamic_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
}

BallPhysics* DFieldFormationFunction::Ball() {
    const DefenseManager* dm = Defense();
    return dm ? dm->Ball() : nullptr;
}

bool DFieldFormationFunction::BallInFlight() {
    const BallPhysics* ball = Ball();
    return ball && ball->IsActive;
}

bool DFieldFormationFunction::HasFirstFlight() {
    const BallPhysics* ball = Ball();
    const BallBounceItem* first = ball ? ball->GetBallBounceItem(0) : nullptr;
    return first && first->IsUse;
}

}  // namespace Vesk::Mechanism
