#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

class RunnerAI;

// The runner decisions, run checks and scoring rules of the offence's static decision class
// that the offence manager and the runner state machine call, reached through the hub
// (Instance::RUNNER_FUNCTIONS), which builds them for each match.
class IRunnerAIFunc {
public:
    virtual ~IRunnerAIFunc() = default;

    // Decisions on a batted ball, a loose ball and a dropped third strike.
    virtual void OnHitRunnerState(bool bFoul) = 0;
    virtual void OnLoseBallRunnerState() = 0;
    virtual void OnNotOutRunnerState() = 0;
    virtual void OnExpectRunnerState() = 0;
    virtual void OnCatchRunnerState(bool bSuccessCatch) = 0;

    // Run checks.
    virtual bool IsStealStopState(RunnerAI& runner, bool bCheck) = 0;
    virtual bool IsEnableAIRunCheck() = 0;
    virtual bool CheckNextBase(RunnerAI& runner) = 0;
    virtual bool IsEnableRunDefault(RunnerAI& runner) = 0;
    virtual bool IsOverrunCancel(RunnerAI& runner, MBaseType nextBase) = 0;
    // Seconds; -1 without a runner.
    virtual float CalcExpectedRunTime(const RunnerAI& runner, Engine::Vector3 startPos, Engine::Vector3 endPos,
                                      bool isNextBase, bool basereach) = 0;

    // Reach and scoring rules.
    virtual bool CheckVaildBaseReach(bool isForce, bool isOut) = 0;
    virtual bool IsValidBaseReach(RunnerAI& runner) = 0;
    virtual bool IsDoublePlay() = 0;
    virtual void Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION role, bool bOut) = 0;
    virtual void Verify_CompleteRunner() = 0;

    // The run speed (m/s) and the half-way point of a runner; the defaults are the plain rules
    // (default speed plus normal run bonus; the fly-ball check distance plus his half-way bonus
    // from the start base toward his target).
    virtual float CalcRunnerSpeed(const RunnerAI& runner);
    virtual Engine::Vector3 CalcHalfwayPosition(const RunnerAI& runner);
    // Through the hub's functions; outside a match an error and the plain rules; 0 and zero
    // without a runner.
    static float RunnerSpeed(const RunnerAI* runner);
    static Engine::Vector3 HalfwayPosition(const RunnerAI* runner);
};

}  // namespace Vesk::Mechanism
