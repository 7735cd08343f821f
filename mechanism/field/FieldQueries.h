#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/hub/MBaseType.h"

#include <functional>
#include <optional>

namespace Vesk::Mechanism {

// What the field calculations and the batter and catcher decisions read of the runners, the
// defence's catch and throw managers and its clock. The running, fielding and throwing
// components bind these when they exist; an unbound query gives the neutral answer (no runner,
// nothing set up), so the calculations fall back to their plain paths.
struct FieldQueries {
    // A runner as the calculations see him: his foot-step position and his run state.
    struct RunnerView {
        bool hasModel = false;
        bool onBase = false;  // standing on a base
        Engine::Vector3 footPos;
        int runDirection = 0;  // RunDirection: RunTo1B 1, RunTo2B 2, RunTo3B 3, RunToH 4, higher returning or on base
        bool onBatterBox = false;
        bool isLeftHand = false;
        int hitStep = 0;       // the batter's current nHitStep parameter
        float curTime = 0.0f;  // the runner's own clock
    };
    // The batted ball's planned catch (the defence's batted-ball catch manager).
    struct HitCatch {
        int catchType = 0;  // DEFENSE_HIT_CATCH_TYPE
        E_PLAYER_POSITION catcher = E_PLAYER_POSITION::ePP_NONE;
        Engine::Vector3 catchPos;
    };

    // The runner heading for the base (not for judgement).
    std::function<std::optional<RunnerView>(MBaseType)> baseAheadRunner;
    // The runner of a role (batter 10, runners 11..13).
    std::function<std::optional<RunnerView>(E_PLAYER_POSITION)> runner;
    // Throw-catch manager: set up and not yet played, with the catcher's left not-out block throw.
    std::function<bool()> isCatcherNotoutBlockThrow_L;
    // Throw-catch manager: set up, a pick-off hold, and the receiver missed it.
    std::function<bool()> isHoldCatchMiss;
    // Nothing while the batted-ball catch manager has no catch set up.
    std::function<std::optional<HitCatch>()> hitCatch;
    // The catching fielder's time to reach a ground point at his dynamic-zone speed.
    std::function<float(E_PLAYER_POSITION, Engine::Vector3)> catchReachTimeDynamic;
    // The catcher's Catcher_Block_Probability (0..1) from his fielding component.
    std::function<std::optional<float>()> catcherBlockProbability;
    // No runner the catcher must block for.
    std::function<bool()> isNoRunner_NoBlock;
    // The offence controls this client.
    std::function<bool()> isOffenseMyClientControl;
    // The defence's tag wait time.
    std::function<float()> tagWaitTime;
    // Named delayed calls on the defence clock (DInvokeManager.Invoke).
    std::function<void(const char* name, float delay)> invoke;

    static FieldQueries& Get();
    // Back to all unbound.
    static void Reset();
};

}  // namespace Vesk::Mechanism
