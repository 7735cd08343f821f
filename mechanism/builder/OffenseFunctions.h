#pragma once

#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/offense/IRunnerAIFunc.h"


namespace Vesk::Mechanism {

// The offence's decision functions as the hub, its events and the runners call them: the runner
// decisions and rules of RunnerAIFunc, the batter steps of AIFunc, and the match's score, which
// the match hands in through the hub's links. The hub builds and owns one for each match.
class OffenseFunctions : public IRunnerAIFunc, public IPlayFunctions {
public:
    // IRunnerAIFunc.
    void OnHitRunnerState(bool bFoul) override;
    void OnLoseBallRunnerState() override;
    void OnNotOutRunnerState() override;
    void OnExpectRunnerState() override;
    void OnCatchRunnerState(bool bSuccessCatch) override;
    bool IsStealStopState(RunnerAI& runner, bool bCheck) override;
    bool IsEnableAIRunCheck() override;
    bool CheckNextBase(RunnerAI& runner) override;
    bool IsEnableRunDefault(RunnerAI& runner) override;
    bool IsOverrunCancel(RunnerAI& runner, MBaseType nextBase) override;
    float CalcExpectedRunTime(const RunnerAI& runner, Engine::Vector3 startPos, Engine::Vector3 endPos, bool isNextBase,
                              bool basereach) override;
    bool CheckVaildBaseReach(bool isForce, bool isOut) override;
    bool IsValidBaseReach(RunnerAI& runner) override;
    bool IsDoublePlay() override;
    void Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION role, bool bOut) override;
    void Verify_CompleteRunner() override;

    // IPlayFunctions.
    void OnEnterPitchAndSteal() override;
    void SetAILeadPosition(int base) override;
    void OnPitcherThrowMotionStart(bool bHold) override;
    void FakeStealAction() override;
    void OnBaseOnBalls() override;
    void OnHitByPitch() override;
    void OnThrowEnd() override;
    void OnHitHomerun() override;
    void SwitchBatterToRunnerParts() override;
    void OnHomerun() override;
    void OnGroundDouble() override;
    void OnTurnEnd() override;
    void ReactiveCapAndHelmet() override;
    void OnDugOutMove(bool batter) override;
    bool CheckInningChange() const override;
    int GetRunnerCount(RunnerCountType type) const override;
    bool IsRunnerTurnEnd() const override;
    void SetBatterHitStep(batter_hitstep step, bool rewind) override;
    void SetBatterOnWildPitch() override;
    void SetBatterOnHomeSteal() override;
    void SetBatterNotOut() override;
    HITBALL_CATCH_TYPE Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type) const override;
    int HomeScore() const override;
    // The match's score from the hub's links; an error and 0 when the match handed in none.
    int AwayScore() const override;
};

}  // namespace Vesk::Mechanism
