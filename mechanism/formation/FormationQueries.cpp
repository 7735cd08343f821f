#include "mechanism/formation/FormationQueries.h"

#include "mechanism/defense/DHitCatchInfo.h"
#include "mechanism/defense/DLoseBallCatchManager.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/DefensePlays.h"
#include "mechanism/formation/DFieldFormationFunction.h"

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

template <class Facts, class Manager>
const Facts* FactsOf(const Manager* m) {
    return dynamic_cast<const Facts*>(m);
}

std::optional<FormationQueries::Throw> BoundThrow() {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    const IDThrowManager* t = dm ? dm->THROW_MANAGER() : nullptr;
    if (!t || !t->SetupDone) return std::nullopt;
    FormationQueries::Throw out;
    out.thrower = t->ThrowPlayer();
    out.toJuggle = t->IsJuggleThrow();
    out.targetBase = t->ThrowTargetBase();
    out.isHold = t->IsHoldThrow();
    out.delayEndTime = t->FollowThroughEndTime();
    if (const auto* facts = FactsOf<IDThrowFacts>(t)) out.targetPos = facts->TargetPos();
    return out;
}

std::optional<FormationQueries::ThrowCatch> BoundThrowCatch() {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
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

Role BoundRunPlayer() {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    const IDRunToBaseManager* run = dm ? dm->RUN_TO_BASE_MANAGER() : nullptr;
    return run ? run->RunPlayer() : Role::ePP_NONE;
}

MBaseType BoundRunBase() {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    const IDRunToBaseManager* run = dm ? dm->RUN_TO_BASE_MANAGER() : nullptr;
    return run ? run->RunBase() : MBaseType::None;
}

Role BoundTagPlayer() {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    const IDTagManager* tag = dm ? dm->TAG_MANAGER() : nullptr;
    return tag ? tag->TagPlayer() : Role::ePP_NONE;
}

std::optional<float> BoundMotionTime() {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    const IDHitCatchManager* hit = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
    const DHitCatchInfo* info = hit ? hit->GetCatchInfo() : nullptr;
    if (!info || !info->MotionInfo) return std::nullopt;
    return info->MotionInfo->MotionTime;
}

void BoundCatchMiss(DPlayer& p, float time, Engine::Vector3 at) {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    auto* loose = dm ? dynamic_cast<DLoseBallCatchManager*>(dm->LOSE_BALL_CATCH_MANAGER()) : nullptr;
    if (loose) loose->Setup_CatchMiss_Action(&p, time, at);
}

void BoundExpectSimple(DPlayer& p) {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    if (IDTimeExpectManager* t = dm ? dm->TIME_EXPECT_MANAGER() : nullptr) t->ExpectTime_Simple(&p, MBaseType::None);
}

void BoundLoseBallAction() {
    const DefenseManager* dm = DFieldFormationFunction::Defense();
    if (auto* plays = dm ? dynamic_cast<DefensePlays*>(dm->PLAYS()) : nullptr) plays->OnLoseBallCatch_Action();
}

}  // namespace

FormationQueries& FormationQueries::Get() {
    static FormationQueries queries;
    return queries;
}

void FormationQueries::Reset() { Get() = FormationQueries{}; }

void FormationQueries::BindDefense() {
    FormationQueries& q = Get();
    q.throwInfo = BoundThrow;
    q.throwCatch = BoundThrowCatch;
    q.runToBasePlayer = BoundRunPlayer;
    q.runToBaseBase = BoundRunBase;
    q.tagPlayer = BoundTagPlayer;
    q.hitCatchMotionTime = BoundMotionTime;
    q.setupCatchMissAction = BoundCatchMiss;
    q.expectTimeSimple = BoundExpectSimple;
    q.onLoseBallCatchAction = BoundLoseBallAction;
}

}  // namespace Vesk::Mechanism
