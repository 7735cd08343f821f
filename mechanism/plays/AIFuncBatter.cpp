/*
 * Plays the batter's hit steps and box-leaving motions, and queues the offence's follow-ups on the
 * defence clock. SetBatterHitStep plays the motion of a step, works out its length from
 * BatterConstTBL and hands offense_OnHit and offense_OnRun to DInvokeManager; UpdateBatterHitStep
 * feeds it with the step the animator holds. The timing getters are look-ups by swing type,
 * handedness and, for a normal swing, the strike zone kept on the info container. The remaining
 * functions pick the batter's reaction to a home steal, a wild pitch or a not-out call. The play's
 * state is read from the shared Instance objects at each call.
 */
#include "mechanism/hub/AIFunc.h"

#include "engine/log/Debug.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/AnimatorParameters.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/batter/BatterMotion.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "tables/rules/BatterConstTBL.h"

#include <optional>
#include <string>

namespace Vesk::Mechanism {

namespace {

// BatterMotion keeps nothing but its runner, so a driver made for the call is the batter's own.
std::optional<BatterMotion> Batter() {
    IRunnerAI* runner = Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
    if (!runner) return std::nullopt;
    return BatterMotion(*runner);
}

// A runner without an actor counts as right-handed.
bool IsLeft(const BatterMotion& motion) {
    const Actor* a = motion.runner().GetActor();
    return a && a->isLeftHand;
}

// The offence's calls of the batter's hit steps, run on the defence clock by name.
void OffenseOnHit() {
    if (IOffenseManager* offense = Instance::OFFENSE_MANAGER()) {
        offense->OnHit();
    } else {
        Engine::Debug::LogError("AIFunc offense_OnHit : no offence manager");
    }
}

void OffenseOnRun() {
    if (IOffenseManager* offense = Instance::OFFENSE_MANAGER()) {
        offense->OnRun();
    } else {
        Engine::Debug::LogError("AIFunc offense_OnRun : no offence manager");
    }
}

// The name picks the function as well as the key: whatever is not "offense_OnHit" runs
// OffenseOnRun, so a further step needs its own branch here.
void Invoke(const char* name, float delay) {
    const std::string key = name;
    DInvokeManager::Invoke(key, key == "offense_OnHit" ? InvokeFunc(&OffenseOnHit) : InvokeFunc(&OffenseOnRun), delay);
}

float Const(BatterConst c) { return BatterConstTBL::GetData(c); }

}  // namespace

// Without a batter both outputs are still written, so the caller gets no swing and the middle zone
// instead of stale values.
void AIFunc::GetSwingMotion(bool isBunt, Engine::Vector2 hitPos, batter_swing& swingType, int& zoneType) {
    const auto batter = Batter();
    if (!batter) {
        swingType = batter_swing::none;
        zoneType = static_cast<int>(strikezoneArea::mid_center);
        return;
    }
    batter->GetHitSwingMotion(isBunt, hitPos, swingType, zoneType);
}

void AIFunc::SetBatterHitStep(batter_hitstep hitstep, bool rewind) {
    // Without a batter the handedness, and so every timing, is undefined: nothing is scheduled.
    const auto batter = Batter();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!batter || !info) return;
    batter->OnBatterHitStepMotion(hitstep);
    const bool left = IsLeft(*batter);
    float target = 0.0f;
    bool homeRun = false;
    if (hitstep == batter_hitstep::swing) {
        // In the swing step the run waits for the swing alone. The home-run test is made in this
        // step and not in the hit step, where homeRun stays false.
        target = GetSwingTime(info->swingType, left);
        homeRun = info->swingType == batter_swing::hit_homerun_1 || info->swingType == batter_swing::hit_homerun_2;
    } else if (hitstep == batter_hitstep::hit) {
        Invoke("offense_OnHit", Const(BatterConst::HitEventDelayTime));
        // The hit step's run delay is the hit motion plus the swing time. For a swing type without
        // a time of its own, the swing part is 0 and the hit motion time alone remains.
        target = GetHitStepTime(batter_hitstep::hit, info->swingType, info->isBuntReady, left) +
                 GetHitStepTime(batter_hitstep::swing, info->swingType, info->isBuntReady, left);
    }
    // Fouls and misses queue no run. When IsNoRewind() is false, the caller must pass rewind as
    // true to get the run queued.
    if (info->isHit && !info->isFoul && !homeRun && (Utility::IsNoRewind() || rewind)) {
        Invoke("offense_OnRun", target);
    }
}

void AIFunc::UpdateBatterHitStep() {
    const auto batter = Batter();
    if (!batter) return;
    const int step = AniParamFunc::GetInt(batter->runner().GetActor(), EnumName(atk_batter::nHitStep));
    // -1: no animator to read the step from.
    if (step < 0) return;
    // Passing false means that a step read back from the animator queues a run just when
    // IsNoRewind() holds.
    SetBatterHitStep(static_cast<batter_hitstep>(step), false);
}

float AIFunc::GetHitStepTime(batter_hitstep step, batter_swing swingType, bool bBunt, bool isLeft) {
    switch (step) {
        case batter_hitstep::swing:
            return GetSwingTime(swingType, isLeft);
        case batter_hitstep::hit:
            return Const(bBunt ? BatterConst::BuntHitMotionTime : BatterConst::HitMotionTime);
        case batter_hitstep::ready:
            return Const(BatterConst::HitReadyTime);
        default:
            return 0.0f;
    }
}

// Both ends are included, so start equal to end gives that one step's time; an end before the
// start gives 0.
float AIFunc::GetHitStepSectionTime(batter_hitstep start, batter_hitstep end, batter_swing swingType, bool bBunt,
                                    bool isLeft) {
    float sum = 0.0f;
    for (int s = static_cast<int>(start); s <= static_cast<int>(end); ++s) {
        sum += GetHitStepTime(static_cast<batter_hitstep>(s), swingType, bBunt, isLeft);
    }
    return sum;
}

float AIFunc::GetSwingTime(batter_swing swingType, bool isLeft) {
    switch (swingType) {
        case batter_swing::bunt_swing:
            return Const(BatterConst::BuntSwingTime);
        case batter_swing::hit_power:
            return Const(BatterConst::PowerSwingTime);
        case batter_swing::hit_normal: {
            const InfoContainer* info = Instance::INFO_CONTAINER();
            const int zone = info ? static_cast<int>(info->strikezoneType) : 0;
            if (zone < 1 || zone > 9) return 0.0f;
            // Zones 1 to 9 are used directly as table keys for a right-hander and shifted by 9 for
            // a left-hander: zone 5 reads entry 5 or entry 14. The order of BatterConst must
            // therefore keep these 18 entries together.
            return Const(static_cast<BatterConst>(zone + (isLeft ? 9 : 0)));
        }
        default:
            return 0.0f;
    }
}

void AIFunc::SetBatterNotOut() {
    if (const auto batter = Batter()) batter->OnBatterNotOutMotion();
    // The run is queued even when there is no batter to play the motion.
    Invoke("offense_OnRun", 1.5f);
}

void AIFunc::SetBatterOnHomeSteal() {
    const auto batter = Batter();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!batter || !info || info->outCount > 2) return;
    const bool strikeOut = info->hitResult == HitResult::StrikeOut;
    // A strikeout with two outs already counted plays no clearing motion; with none or one the
    // batter still has to leave the box.
    if (strikeOut && info->outCount == 2) return;
    const Batter_ClearBox swing = strikeOut ? Batter_ClearBox::Clear_SwingOut : Batter_ClearBox::Clear_Swing;
    // The strikeout variant needs a missed swing as well: a strikeout without one clears with the
    // normal motion.
    batter->SetClearBatterBoxMotion(info->isMissSwing ? swing : Batter_ClearBox::Clear_Normal);
}

void AIFunc::SetBatterOnWildPitch() {
    const auto batter = Batter();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!batter || !info) return;
    Batter_ClearBox kind = Batter_ClearBox::Clear_Normal;
    // A missed swing takes precedence over the runner on third; the signs to him are considered
    // only without one.
    if (info->isMissSwing) {
        kind = Batter_ClearBox::Clear_Swing;
    } else if (IRunnerAI* third = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B)) {
        const RunnerAI* r = third->AsRunnerAI();
        // A runner that is not a RunnerAI reads as state 0 and so gets the stop sign.
        const int run = r ? static_cast<int>(r->runState()) : 0;
        // RunTo2B 2 .. RunToH 4 are on their way; below is standing, above returning or on a base.
        kind = run >= 2 && run <= 4 ? Batter_ClearBox::Clear_RunSign : Batter_ClearBox::Clear_StopSign;
    }
    batter->SetClearBatterBoxMotion(kind);
}

void AIFunc::SetBatterSafeSign_WildPitch() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info || info->hitResult == HitResult::HitByPitch || info->hitResult == HitResult::Balls) return;
    const auto batter = Batter();
    if (!batter) return;
    const DefenseManager* dm = DefenseManager::Current();
    if (!dm) {
        Engine::Debug::LogError("AIFunc.SetBatterSafeSign_WildPitch : no defence manager");
        return;
    }
    // The arrival trigger is set only if the sign lasts longer than the tag wait; equal times
    // leave it unset.
    if (Const(BatterConst::SafeSignTime) > dm->GetTagWaitTime()) {
        AniParamFunc::SetTrigger(batter->runner().GetActor(), atk_common::tRunnerArrive);
    }
}

}  // namespace Vesk::Mechanism
