/*
 * Looks up the current defence afresh at each call and hands out its parts as reads that may be
 * empty, so callers test each result instead of keeping a pointer.
 */
#include "mechanism/umpire/JudgeDefenseView.h"

#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

DefenseManager* JudgeDefenseView::Defense() { return DefenseManager::Current(); }

const IDHitCatchManager* JudgeDefenseView::HitCatch() {
    const DefenseManager* dm = Defense();
    return dm ? dm->HIT_CATCH_MANAGER() : nullptr;
}

std::optional<Engine::Vector3> JudgeDefenseView::FlyingCatch() {
    const IDHitCatchManager* hc = HitCatch();
    // Once the catch has been played its point is no longer given, even for a ball hit as a fly.
    if (!hc || !hc->IsFly() || hc->PlayDone) return std::nullopt;
    return hc->CatchPosition();
}

const IDLoseBallCatchManager* JudgeDefenseView::LoseBallCatch() {
    const DefenseManager* dm = Defense();
    return dm ? dm->LOSE_BALL_CATCH_MANAGER() : nullptr;
}

const IJudgeThrowView* JudgeDefenseView::Throw() {
    const DefenseManager* dm = Defense();
    // The cast gives null both for a missing throw manager and for one that does not implement the
    // umpires' view.
    return dm ? dynamic_cast<const IJudgeThrowView*>(dm->THROW_MANAGER()) : nullptr;
}

const IJudgeThrowCatchView* JudgeDefenseView::ThrowCatch() {
    const DefenseManager* dm = Defense();
    return dm ? dynamic_cast<const IJudgeThrowCatchView*>(dm->THROW_CATCH_MANAGER()) : nullptr;
}

}  // namespace Vesk::Mechanism
