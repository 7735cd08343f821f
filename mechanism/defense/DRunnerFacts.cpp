/*
 * Turns the offence's live runner objects into plain value snapshots and, from those, into running
 * times to a base. The hub-backed queries find the right runner, and FactOf copies its state at
 * that moment, so a caller holds no pointer into the offence. The time functions in the base class
 * build on BaseAheadRunner, so another implementation of that query gets them unchanged.
 */
#include "mechanism/defense/DRunnerFacts.h"

#include "engine/log/Debug.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/RunnerAI.h"

#include <limits>

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

DRunnerFact FactOf(const RunnerAI& r) {
    DRunnerFact f;
    f.role = r.playerRole();
    f.isOut = r.isOut();
    f.isScore = r.isScore();
    f.isBaseReach = r.isBaseReach();
    f.isForce = r.isForce();
    f.isBaseCatchOutState = r.isBaseCatchOutState();
    f.runState = r.runState();
    f.foot = r.GetFootStepPos();
    f.speed = IRunnerAIFunc::RunnerSpeed(&r);
    return f;
}

// The hub builds the offence manager before any fielder asks; without it every answer would be
// "no runner", and the fielders would throw as if the bases were empty.
const IOffenseManager* Offense() {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    if (!offense) Engine::Debug::LogError("[DEF] runner facts: the hub has no offence manager");
    return offense;
}

}  // namespace

std::optional<DRunnerFact> HubRunnerFacts::BaseAheadRunner(MBaseType base) const {
    const IOffenseManager* offense = Offense();
    if (!offense) return std::nullopt;
    const RunnerAI* r = nullptr;
    switch (base) {
        case MBaseType::Base1:
        case MBaseType::Base2:
        case MBaseType::Base3: r = offense->GetRunnerAI(offense->GetRunnerAheadToBase(base)); break;
        case MBaseType::BaseH: r = offense->GetRunnerByCurrentTargetBase(MBaseType::BaseH, false); break;
        default: return std::nullopt;
    }
    // The batter counts as first base's runner only when the normal lookup found nobody, and only
    // while in the box or running to first. During a steal, hold or wild pitch the batter is not
    // heading for first, so the answer stays empty.
    if (!r && base == MBaseType::Base1) {
        const InfoContainer* info = Instance::INFO_CONTAINER();
        const RunnerAI* batter = offense->GetRunnerAI(Role::ePP_BATTER);
        const bool stealLike = info && info->StealOrHoldOrWildPitch;
        if (batter && !stealLike && !batter->isOut() &&
            (batter->runState() == RunDirection::RunTo1B || batter->runState() == RunDirection::OnBatterBox)) {
            r = batter;
        }
    }
    return r ? std::optional<DRunnerFact>(FactOf(*r)) : std::nullopt;
}

std::optional<DRunnerFact> HubRunnerFacts::Batter() const {
    const IOffenseManager* offense = Offense();
    const RunnerAI* batter = offense ? offense->GetRunnerAI(Role::ePP_BATTER) : nullptr;
    return batter ? std::optional<DRunnerFact>(FactOf(*batter)) : std::nullopt;
}

// Two results need telling apart: -1 means no runner is heading for the base, while the largest
// float means there is one who will not arrive.
float IDRunnerFacts::RemainTime(MBaseType base) const {
    const std::optional<DRunnerFact> r = BaseAheadRunner(base);
    return r ? RemainTime(*r, base) : -1.0f;
}

float IDRunnerFacts::RemainTime(const DRunnerFact& runner, MBaseType base) {
    // A runner without speed never arrives; dividing would give inf or NaN.
    if (!(runner.speed > 0.0f)) return std::numeric_limits<float>::max();
    // Height is left out, so only distance along the ground counts: a runner 3 m off in x and 4 m
    // in z is 5 m away, which at 8 m/s gives 0.625 s.
    const Engine::Vector3 b = Utility::GetBasePos(base);
    const Engine::Vector3 d{b.x - runner.foot.x, 0.0f, b.z - runner.foot.z};
    return d.magnitude() / runner.speed;
}

}  // namespace Vesk::Mechanism
