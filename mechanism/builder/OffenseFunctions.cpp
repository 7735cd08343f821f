/*
 * Lets code that holds one of the two offence interfaces reach functions that are called without
 * an object. Apart from the two scores, a method here passes its arguments straight on to
 * RunnerAIFunc or AIFunc and hands back the result, so a rule is changed there and not in this
 * class. The class adds no fields, and state that a call changes lies behind those functions. The
 * scores take another path: they are fetched through callbacks in Instance::LINKS(), with Score
 * standing between to cover a missing one.
 */
#include "mechanism/builder/OffenseFunctions.h"

#include "engine/log/Debug.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerAIFunc.h"

#include <string>

namespace Vesk::Mechanism {

namespace {

// Calling an empty std::function throws std::bad_function_call, so the callback is tested first. A
// missing one is logged under the name in slot and counts as 0. The caller cannot tell that 0 from
// a real score of nil; the log entry is what shows the difference, and it is repeated on each
// call.
int Score(const std::function<int()>& source, const char* slot) {
    if (!source) {
        Engine::Debug::LogError(std::string("OffenseFunctions : the match handed in no ") + slot +
                                " (Instance::MatchLinks)");
        return 0;
    }
    return source();
}

}  // namespace

// ---- IRunnerAIFunc -----------------------------------------------------------------------------

void OffenseFunctions::OnHitRunnerState(bool bFoul) { RunnerAIFunc::OnHitRunnerState(bFoul); }
void OffenseFunctions::OnLoseBallRunnerState() { RunnerAIFunc::OnLoseBallRunnerState(); }
void OffenseFunctions::OnNotOutRunnerState() { RunnerAIFunc::OnNotOutRunnerState(); }
void OffenseFunctions::OnExpectRunnerState() { RunnerAIFunc::OnExpectRunnerState(); }
void OffenseFunctions::OnCatchRunnerState(bool bSuccessCatch) { RunnerAIFunc::OnCatchRunnerState(bSuccessCatch); }
// The interface takes the runner by reference and RunnerAIFunc by pointer. Taking the address here
// means the pointer passed on is not null; the other runner calls in this group do the same.
bool OffenseFunctions::IsStealStopState(RunnerAI& runner, bool bCheck) { return RunnerAIFunc::IsStealStopState(&runner, bCheck); }
bool OffenseFunctions::IsEnableAIRunCheck() { return RunnerAIFunc::IsEnableAIRunCheck(); }
bool OffenseFunctions::CheckNextBase(RunnerAI& runner) { return RunnerAIFunc::CheckNextBase(&runner); }
bool OffenseFunctions::IsEnableRunDefault(RunnerAI& runner) { return RunnerAIFunc::IsEnableRunDefault(&runner); }
bool OffenseFunctions::IsOverrunCancel(RunnerAI& runner, MBaseType nextBase) {
    return RunnerAIFunc::IsOverrunCancel(&runner, nextBase);
}
// The last two parameters are both bool, so swapping them would still compile. Keep their order
// the same in the interface, here and in the call below.
float OffenseFunctions::CalcExpectedRunTime(const RunnerAI& runner, Engine::Vector3 startPos, Engine::Vector3 endPos,
                                            bool isNextBase, bool basereach) {
    return RunnerAIFunc::CalcExpectedRunTime(&runner, startPos, endPos, isNextBase, basereach);
}
bool OffenseFunctions::CheckVaildBaseReach(bool isForce, bool isOut) { return RunnerAIFunc::CheckVaildBaseReach(isForce, isOut); }
bool OffenseFunctions::IsValidBaseReach(RunnerAI& runner) { return RunnerAIFunc::IsValidBaseReach(&runner); }
bool OffenseFunctions::IsDoublePlay() { return RunnerAIFunc::IsDoublePlay(); }
void OffenseFunctions::Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION role, bool bOut) {
    RunnerAIFunc::Verify_NotScore_OnRunnerOut(role, bOut);
}
void OffenseFunctions::Verify_CompleteRunner() { RunnerAIFunc::Verify_CompleteRunner(); }

// ---- IPlayFunctions ----------------------------------------------------------------------------

void OffenseFunctions::OnEnterPitchAndSteal() { RunnerAIFunc::OnEnterPitchAndSteal(); }
void OffenseFunctions::SetAILeadPosition(int base) { RunnerAIFunc::SetAILeadPosition(base); }
void OffenseFunctions::OnPitcherThrowMotionStart(bool bHold) { RunnerAIFunc::OnPitcherThrowMotionStart(bHold); }
void OffenseFunctions::FakeStealAction() { RunnerAIFunc::FakeStealAction(); }
void OffenseFunctions::OnBaseOnBalls() { RunnerAIFunc::OnBaseOnBalls(); }
void OffenseFunctions::OnHitByPitch() { RunnerAIFunc::OnHitByPitch(); }
void OffenseFunctions::OnThrowEnd() { RunnerAIFunc::OnThrowEnd(); }
void OffenseFunctions::OnHitHomerun() { RunnerAIFunc::OnHitHomerun(); }
void OffenseFunctions::SwitchBatterToRunnerParts() { RunnerAIFunc::SwitchBatterToRunnerParts(); }
void OffenseFunctions::OnHomerun() { RunnerAIFunc::OnHomerun(); }
void OffenseFunctions::OnGroundDouble() { RunnerAIFunc::OnGroundDouble(); }
void OffenseFunctions::OnTurnEnd() { RunnerAIFunc::OnTurnEnd(); }
void OffenseFunctions::ReactiveCapAndHelmet() { RunnerAIFunc::ReactiveCapAndHelmet(); }
void OffenseFunctions::OnDugOutMove(bool batter) { RunnerAIFunc::OnDugOutMove(batter); }
bool OffenseFunctions::CheckInningChange() const { return RunnerAIFunc::CheckInningChange(); }
int OffenseFunctions::GetRunnerCount(RunnerCountType type) const { return RunnerAIFunc::GetRunnerCount(type); }
bool OffenseFunctions::IsRunnerTurnEnd() const { return RunnerAIFunc::IsRunnerTurnEnd(); }
// From here down to Hit_Catch_Type_First_Decision the target is AIFunc, no longer RunnerAIFunc.
void OffenseFunctions::SetBatterHitStep(batter_hitstep step, bool rewind) { AIFunc::SetBatterHitStep(step, rewind); }
void OffenseFunctions::SetBatterOnWildPitch() { AIFunc::SetBatterOnWildPitch(); }
void OffenseFunctions::SetBatterOnHomeSteal() { AIFunc::SetBatterOnHomeSteal(); }
void OffenseFunctions::SetBatterNotOut() { AIFunc::SetBatterNotOut(); }
HITBALL_CATCH_TYPE OffenseFunctions::Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type) const {
    return AIFunc::Hit_Catch_Type_First_Decision(type);
}
// The callback is looked up and run on each call and nothing is cached here, so a callback
// replaced in the links takes effect at the next call.
int OffenseFunctions::HomeScore() const { return Score(Instance::LINKS().homeScore, "homeScore"); }
int OffenseFunctions::AwayScore() const { return Score(Instance::LINKS().awayScore, "awayScore"); }

}  // namespace Vesk::Mechanism
