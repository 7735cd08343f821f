#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

VESK_ENUM(DEFENSE_EVENT_TYPE, int, (None, 0), (Setup, 1), (Clear, 2), (Reset, 3), (SetFormation, 4),
          (Catcher_Camera_Parts_Set, 5), (PitcherThrowWait, 6), (HoldBase, 7), (Ready2Hit, 8),
          (PitcherThrowMotionStart, 9), (PitcherThrowBall, 10), (PitcherHoldMotionStart, 11), (PitcherThrowEnd, 12),
          (RunnerSteal, 13), (Pitching_Catcher_Catch_Ready, 14), (Pitching_Catcher_Return, 15), (StrikeOut, 16),
          (WildPitch, 17), (Hit, 18), (Hit_Defense_Setup, 19), (HitRewind, 20), (RunnerRun, 21),
          (RunnerArrive, 22), (HomeRun, 23), (DefenseBase, 24), (Update, 25), (FixedUpdate, 26),
          (Hit_Pitcher_Reaction, 27), (NotOut_Blocked, 28), (NotOut_WildPitch, 29))

VESK_ENUM(OFFENSE_EVENT_TYPE, int, (None, 0), (Reset, 1), (EnterPitchAndSteal, 2), (CalcRunnerLead, 3),
          (PitcherThrowMotionStart, 4), (EnterThrow, 5), (RunnerWait, 6), (Pitching_End, 7), (BatterWait, 8),
          (PressBunt, 9), (ReleaseBunt, 10), (BatterHitCancel, 11), (WildPitch, 12), (BaseOnBalls, 13),
          (HitByPitch, 14), (ThrowEnd, 15), (BatterHit, 16), (Hit, 17), (HitRewind, 18),
          (ChangeBatter2Runner, 19), (OnBaseOut, 20), (OnBaseSafe, 21), (HomeRun, 22), (GroundDouble, 23),
          (Update, 24), (FixedUpdate, 25), (ClearRunner, 26), (DeactiveRunner, 27), (TurnEnd, 28),
          (ChangeInning, 29), (StrikeOut, 30), (OnFlyOut, 31), (NotOut, 32))

VESK_ENUM(JUDGE_EVENT_TYPE, int, (Setup, 0), (Reset, 1), (PitcherThrowWait, 2), (WildPitch, 3), (Hit, 4),
          (HitRewind, 5), (HoldBase, 6), (Steal, 7), (HomeRun, 8), (FixedUpdate, 9), (BaseJudgement, 10),
          (TurnResult, 11), (InningEnd, 12), (DeActive, 13))

// Dispatches the numbered DEFENSE, OFFENSE and JUDGEMENT events of the match flow to the
// defence, the offence, the runner and batter functions and the umpires, synchronously. A
// number without a handler, or a handler whose manager is missing, does nothing. Owned by the hub.
class EventManager {
public:
    void OnEvent_Defense(DEFENSE_EVENT_TYPE eventType, int param);
    void OnEvent_Offense(OFFENSE_EVENT_TYPE eventType, int param);
    void OnEvent_Judgement(JUDGE_EVENT_TYPE eventType, MBaseType param, bool isOut);
    // The runner's target base, when the role has a runner heading for base 1..4.
    void OnEvent_Judgement(JUDGE_EVENT_TYPE eventType, E_PLAYER_POSITION runnerPos, bool isOut);
    void OnSetup_ControlType(bool dControl, bool dAi, bool dAuto, bool oControl, bool oAi, bool oAuto);
    void SetEventParamterVector(Engine::Vector3 param) { parameterVector = param; }
    void OnAttachBall2Hand();
    void OnAttachBall2Glove();

    Engine::Vector3 parameterVector;

private:
    void OnDefenseHitRewind();
    void OnOffenseHit();
};

}  // namespace Vesk::Mechanism
