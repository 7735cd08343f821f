/*
 * Binds each hook of FormationQueries to a defence and finds the set belonging to the running
 * match. Defense() wraps the Bound functions in lambdas that hold only the defence's address; each
 * call then looks up the sub-manager it needs and copies out the values of that moment. Reads
 * without a source give an empty result, and calls without a target do nothing. Current() walks
 * from the hub to the formation manager that holds the hooks.
 */
#include "mechanism/formation/FormationQueries.h"

#include "engine/log/Debug.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/catching/DLoseBallCatchManager.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/IDefensePlays.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

// Casts across from a manager interface to a separate facts interface that the same object may
// also implement. The result is null when it does not, or when `m` is null.
template <class Facts, class Manager>
const Facts* FactsOf(const Manager* m) {
    return dynamic_cast<const Facts*>(m);
}

std::optional<FormationQueries::Throw> BoundThrow(const DefenseManager* dm) {
    const IDThrowManager* t = dm ? dm->THROW_MANAGER() : nullptr;
    // Only SetupDone is tested, not whether the throw is still pending. A caller that needs an
    // unfinished throw asks IsPending() as well, as FormationEvent::InUnfinishedPlay does.
    if (!t || !t->SetupDone) return std::nullopt;
    FormationQueries::Throw out;
    out.thrower = t->ThrowPlayer();
    out.toJuggle = t->IsJuggleThrow();
    out.targetBase = t->ThrowTargetBase();
    out.isHold = t->IsHoldThrow();
    out.delayEndTime = t->FollowThroughEndTime();
    // The target point is not read from IDThrowManager but from the facts interface. Without it
    // `targetPos` keeps its default while the other fields are filled, so a returned Throw does
    // not prove that the point was read.
    if (const auto* facts = FactsOf<IDThrowFacts>(t)) out.targetPos = facts->TargetPos();
    return out;
}

// Follows the same SetupDone rule as BoundThrow. The two records are tested separately, so one can
// be present while the other is nullopt.
std::optional<FormationQueries::ThrowCatch> BoundThrowCatch(const DefenseManager* dm) {
    const IDThrowCatchManager* tc = dm ? dm->THROW_CATCH_MANAGER() : nullptr;
    if (!tc || !tc->SetupDone) return std::nullopt;
    FormationQueries::ThrowCatch out;
    out.thrower = tc->Thrower();
    out.receiver = tc->Receiver();
    out.base = tc->CatchBase();
    out.isTagNeed = tc->IsTagNeedCatch();
    out.dir = tc->CatchDir();
    out.isRunCatch = tc->IsRunCatchNow();
    out.isThrowWide = tc->IsThrowWideCatch();
    out.isRounding = tc->IsRoundingCatch();
    out.catchAnimationStartTime = tc->CatchAnimationStart();
    return out;
}

// Passes on the manager's runner without testing set-up or pending state; that test is left to the
// caller.
Role BoundRunPlayer(const DefenseManager* dm) {
    const IDRunToBaseManager* run = dm ? dm->RUN_TO_BASE_MANAGER() : nullptr;
    return run ? run->RunPlayer() : Role::ePP_NONE;
}

MBaseType BoundRunBase(const DefenseManager* dm) {
    const IDRunToBaseManager* run = dm ? dm->RUN_TO_BASE_MANAGER() : nullptr;
    return run ? run->RunBase() : MBaseType::None;
}

Role BoundTagPlayer(const DefenseManager* dm) {
    const IDTagManager* tag = dm ? dm->TAG_MANAGER() : nullptr;
    return tag ? tag->TagPlayer() : Role::ePP_NONE;
}

std::optional<float> BoundMotionTime(const DefenseManager* dm) {
    const IDHitCatchManager* hit = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
    const DHitCatchInfo* info = hit ? hit->GetCatchInfo() : nullptr;
    // Both the catch info and its motion can be absent. Returning nullopt keeps "no motion
    // planned" distinct from a motion time of 0.
    if (!info || !info->MotionInfo) return std::nullopt;
    return info->MotionInfo->MotionTime;
}

void BoundCatchMiss(const DefenseManager* dm, DPlayer& p, float time, Engine::Vector3 at) {
    // The set-up is called on the concrete DLoseBallCatchManager, so with any other implementation
    // of the interface the miss is dropped silently.
    auto* loose = dm ? dynamic_cast<DLoseBallCatchManager*>(dm->LOSE_BALL_CATCH_MANAGER()) : nullptr;
    if (loose) loose->Setup_CatchMiss_Action(&p, time, at);
}

void BoundExpectSimple(const DefenseManager* dm, DPlayer& p) {
    if (IDTimeExpectManager* t = dm ? dm->TIME_EXPECT_MANAGER() : nullptr) t->ExpectTime_Simple(&p, MBaseType::None);
}

void BoundLoseBallAction(const DefenseManager* dm) {
    if (IDefensePlays* plays = dm ? dm->PLAYS() : nullptr) plays->OnLoseBallCatch_Action();
}

}  // namespace

// The lambdas copy the pointer `dm`, so the defence must outlive the returned queries and every
// copy of them. Binding calls nothing on the defence, and sub-managers are looked up at each call,
// so a manager installed or replaced later is picked up.
FormationQueries FormationQueries::Defense(const DefenseManager& defense) {
    const DefenseManager* dm = &defense;
    FormationQueries q;
    q.throwInfo = [dm] { return BoundThrow(dm); };
    q.throwCatch = [dm] { return BoundThrowCatch(dm); };
    q.runToBasePlayer = [dm] { return BoundRunPlayer(dm); };
    q.runToBaseBase = [dm] { return BoundRunBase(dm); };
    q.tagPlayer = [dm] { return BoundTagPlayer(dm); };
    q.hitCatchMotionTime = [dm] { return BoundMotionTime(dm); };
    q.setupCatchMissAction = [dm](DPlayer& p, float time, Engine::Vector3 at) { BoundCatchMiss(dm, p, time, at); };
    q.expectTimeSimple = [dm](DPlayer& p) { BoundExpectSimple(dm, p); };
    q.onLoseBallCatchAction = [dm] { BoundLoseBallAction(dm); };
    return q;
}

const FormationQueries& FormationQueries::Current() {
    // Static, so the reference returned on failure stays valid. Its hooks are all empty, which is
    // why callers test a hook before calling it.
    static const FormationQueries none;
    const IDefenseManager* defense = Instance::DEFENSE_MANAGER();
    const auto* dm = defense ? dynamic_cast<const DefenseManager*>(defense) : nullptr;
    const auto* formation = dm ? dynamic_cast<const DFieldFormationManager*>(dm->FIELD_FORMATION_MANAGER()) : nullptr;
    // Reached when any link is missing or of another type: the hub's defence, its DefenseManager
    // type or its formation manager. The error is logged on every such call, not just the first.
    if (!formation) {
        Engine::Debug::LogError("FormationQueries : no field formation manager holds the formation's queries");
        return none;
    }
    return formation->queries();
}

}  // namespace Vesk::Mechanism
