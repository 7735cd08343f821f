/*
 * Supplies the basic figures for planning a defensive play: where a fielder starts from, when he
 * can act, how long covering a base takes and whether an unhurried throw to first still beats the
 * batter. Start place and start time both follow the player's State, so a fielder who is still to
 * catch the ball is reckoned from the place and time of that catch. The functions keep no state;
 * they read the current defence manager and the hub, and fall back on the player's foot position
 * and the current time when the manager they need is absent.
 */
#include "mechanism/throwing/DTimeExpectFunc.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/throwing/DThrowFunc.h"

#include <algorithm>
#include <limits>

namespace Vesk::Mechanism {

namespace {
using S = DEFENSE_STATE_TYPE;

// Casts a manager interface across to a facts interface. The result is null when the manager is
// absent or does not implement those facts.
template <class Facts, class Manager>
const Facts* FactsOf(const Manager* m) {
    return dynamic_cast<const Facts*>(m);
}
}  // namespace

DefenseManager* DTimeExpectFunc::Manager() { return DefenseManager::Current(); }

float DTimeExpectFunc::HorizontalDistance(Engine::Vector3 a, Engine::Vector3 b) {
    // Height is ignored: from (0, 0, 0) to (3, 5, 4) the distance is 5.
    const Engine::Vector3 d{b.x - a.x, 0.0f, b.z - a.z};
    return d.magnitude();
}

Engine::Vector3 DTimeExpectFunc::GetDefenseTargetPos(const IDefensePlayer* baseOwner, MBaseType baseType) {
    if (baseType == MBaseType::Relay && baseOwner) return baseOwner->GetFootStepPos();
    return Utility::GetBasePos(baseType);
}

float DTimeExpectFunc::GetBaseCoverTime(MBaseType baseType, float curTime, Engine::Vector3 playerPos,
                                        Engine::Vector3 targetPos) {
    // Values above 4 are no base to run to, so the player counts as ready at once, without running
    // time or delay.
    if (static_cast<int>(baseType) > 4) return curTime;
    return curTime + HorizontalDistance(playerPos, targetPos) / DDefine::Base_Cover_Speed_Best +
           DDefine::Default_Base_Cover_Delay;
}

Engine::Vector3 DTimeExpectFunc::CalcPlayerDefenseStartPos(const DPlayer& p) {
    const DefenseManager* dm = Manager();
    if (dm) {
        switch (p.State) {
            case S::ThrowCatch:
                if (const auto* t = FactsOf<IDThrowFacts>(dm->THROW_MANAGER())) return t->TargetPos();
                break;
            case S::LoseBallCatch:
                if (const IDLoseBallCatchManager* l = dm->LOSE_BALL_CATCH_MANAGER()) return l->CatchPosition();
                break;
            case S::HitCatch:
                // The catch position holds only until the catch time; after that the player has
                // the ball and his own foot position is used.
                if (const IDHitCatchManager* h = dm->HIT_CATCH_MANAGER(); h && dm->CurTime() < h->CatchTime()) {
                    return h->CatchPosition();
                }
                break;
            default: break;
        }
    }
    return p.GetFootStepPos();
}

// Gives two start times: start includes the delay after a catch, startRemoveDelay leaves it out
// for throws that can cancel it. For a loose ball caught at 10.0, the first is 10.0 plus
// Minimum_Catch_Delay and the second 10.0.
void DTimeExpectFunc::CalcPlayerDefenseStartTime(const DPlayer& p, float curTime, bool /*setupDouble*/,
                                                 float& start, float& startRemoveDelay) {
    start = curTime;
    startRemoveDelay = curTime;
    const DefenseManager* dm = Manager();
    const IDHitCatchManager* hit = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
    const IDLoseBallCatchManager* loose = dm ? dm->LOSE_BALL_CATCH_MANAGER() : nullptr;
    const auto* caught = dm ? FactsOf<IDThrowCatchFacts>(dm->THROW_CATCH_MANAGER()) : nullptr;
    switch (p.State) {
        case S::PitcherHold: start = curTime; break;
        case S::CatcherCatch:
        case S::HitCatch:
        case S::RunToBase:
        case S::HaveBall: start = std::max(curTime, p.CatchDelayEndTime); break;
        case S::LoseBallCatch:
            if (loose) start = loose->CatchTime() + DDefine::Minimum_Catch_Delay;
            break;
        case S::ThrowCatch:
            if (caught) start = caught->ReachTime() + DDefine::Throw_Catch_Delay;
            break;
        default: break;
    }
    // Has to follow the first switch, because some cases copy the start computed there. RunToBase
    // has no case here and keeps curTime.
    switch (p.State) {
        case S::PitcherHold:
        case S::CatcherCatch:
        case S::HaveBall: startRemoveDelay = start; break;
        case S::HitCatch:
            if (hit) startRemoveDelay = hit->CatchTime();
            break;
        case S::LoseBallCatch:
            if (loose) startRemoveDelay = loose->CatchTime();
            break;
        case S::ThrowCatch:
            if (caught) startRemoveDelay = caught->ReachTime();
            break;
        default: break;
    }
    // A catch that already lies in the past would give a start before now, so both times are
    // raised to curTime.
    start = std::max(start, curTime);
    startRemoveDelay = std::max(startRemoveDelay, curTime);
}

bool DTimeExpectFunc::EasyThrowCheck(const DPlayer& p, MBaseType Base, float CurTime, float ThrowStartTime,
                                     float motionTime, Engine::Vector3 S, Engine::Vector3 P, float& easyThrowTime,
                                     float& easyThrowTotalTime) {
    const IPlayFunctions* play = Instance::PLAY_FUNCTIONS();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool loneBatter = play && play->GetRunnerCount(RunnerCountType::alive_include_batter) == 1;
    // The easy throw is considered only when the batter is the sole living runner or there are two
    // outs; otherwise an unhurried throw could let another runner gain.
    if (!loneBatter && !(info && info->outCount >= 2)) return false;
    const std::optional<DRunnerFact> batter = Instance::RUNNER_FACTS().Batter();
    if (!batter || batter->isOut || batter->isScore || batter->isBaseReach) return false;
    if (batter->runState != RunDirection::OnBatterBox && batter->runState != RunDirection::RunTo1B) return false;
    const float runDist = HorizontalDistance(batter->foot, Utility::GetBasePos(MBaseType::Base1));
    // The time outputs may be written even when the function returns false, so a caller should use
    // them only after true.
    if (!DThrowFunc::CalcThrowTime(&p, S, P, Base, easyThrowTime, true)) return false;
    // Counted from CurTime: a start at 10.4, a motion of 1.0 and a flight of 1.2 give 2.6 when it
    // is now 10.0.
    easyThrowTotalTime = ThrowStartTime + motionTime + easyThrowTime - CurTime;
    // A batter who cannot run never arrives.
    const float runTime = batter->speed > 0.0f ? runDist / batter->speed : std::numeric_limits<float>::max();
    // Both margins must hold: the batter is still far enough from first, and he arrives later than
    // the ball by more than the time margin.
    return runDist > DDefine::Easy_To_1B_Min_Dist_Margin &&
           runTime > easyThrowTotalTime + DDefine::Easy_To_1B_Min_Time_Margin;
}

}  // namespace Vesk::Mechanism
