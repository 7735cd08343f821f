#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/PlayEnums.h"
#include "tables/ai/AISituationTBL.h"

#include <functional>
#include <optional>

namespace Vesk::Mechanism {

class OffenseManager;
class RunnerAI;

// The kinds of run check a runner makes.
VESK_ENUM(EnableRunCheck, int, (not_reach_base_default, 0), (on_reach_base, 1), (on_groundball, 2),
          (on_wildPitch, 3), (on_flyball, 4), (on_throw, 5))

// Which of first, second and third base hold a slot runner: the situation tables' numbering.
using ::BaseRunnerState;

// The answer of the close-play check at home plate.
VESK_ENUM(HOME_BASE_TAG_TYPE, int, (None, 0), (Home_Base_Tag_Short_1, 1), (Home_Base_Tag_Short_2, 2),
          (Home_Base_Tag_Short_3, 3), (Home_Base_Tag_Long_1, 4), (Home_Base_Tag_Long_2, 5),
          (Home_Base_Tag_Long_3, 6))

// The offence's decision functions: what every runner does at contact and when the one deferred
// decision fires, the run checks that compare a runner's expected time with the defence's, steals,
// leads and pick-off holds, base awards, whether a reach and a run count, and the runner queries
// of the defence, the umpires and the match. Static only; it reads the hub's offence manager,
// situation board and defence. Orders that move runners act only on the client that controls the
// offence (the offence manager refuses them elsewhere).
class RunnerAIFunc {
public:
    // What a run check computed: the base it is about, the player's time bonus and his time.
    struct RunCheck {
        MBaseType targetBase = MBaseType::None;
        float statAttribute = 0.0f;
        float runTime = 0.0f;
        float runTimeToNextBase = 0.0f;  // only the default check fills it
    };

    // ---- decisions on a batted ball ----
    static void OnHitRunnerState(bool bFoul);
    static void OnLoseBallRunnerState();
    static void OnNotOutRunnerState();
    static void OnExpectRunnerState();
    static void OnCatchRunnerState(bool bSuccess);

    static bool CheckState_Not_HitState(HITBALL_CATCH_TYPE defType, bool isFoul);
    static void CheckState_Common();
    static void CheckState_Foul(HITBALL_CATCH_TYPE defType);
    static void CheckState_NonHit();
    static void OnBallDead();
    static void HitState_InFieldFoulFly(HITBALL_CATCH_TYPE defType);
    static void HitState_InFieldFly(HITBALL_CATCH_TYPE defType);
    static void HitState_InFieldLineDrive(HITBALL_CATCH_TYPE defType);
    static void HitState_GroundBall(HITBALL_CATCH_TYPE defType);
    static void HitState_Hit(HITBALL_CATCH_TYPE defType);
    static void HitState_WildPitch();
    static void HitState_OutField(HITBALL_CATCH_TYPE defType);
    static void CheckState_Tagup(HITBALL_CATCH_TYPE defType);
    static void OnTagUpMove(HITBALL_CATCH_TYPE type);
    static void Expect_FlyBall();
    static void Expect_Hit();
    static void Expect_Homerun();
    static void CatchState_Common(bool bSuccessCatch);
    static void CatchState_InFieldFly(bool bSuccess);
    static void CatchState_GroundBall(bool bSuccess);
    static void CatchState_OutFieldFly(bool bSuccess);
    static void CatchState_Hit(bool bSuccess);
    static void CheckState_CatchFailed_RunnerValid();
    static void CheckState_CatchFailed_Batter_Process();

    static void SetAllRunnerRun();
    static void SetAllRunnerReturnRun(bool forceRun, bool forceAdvance);
    static void SetAllRunnerAdvance(bool forceRun);

    // ---- run checks ----
    static bool IsEnableUseAI(bool isHitBallState = false, bool isHalfWayState = false);
    static bool IsEnableAIRunCheck();
    static bool IsEnableRunAI(EnableRunCheck type, RunnerAI* runner, bool isNextRunner, bool isHitBall);
    static bool IsEnableRunDefault(RunnerAI* runner);
    static bool IsEnableRunOnReach(RunnerAI* runner);
    static bool IsEnableRunGroundBall(RunnerAI* runner, bool isHitTime);
    static bool IsEnableRunWildPitch(RunnerAI* runner);
    static bool IsEnableRunFlyBall(RunnerAI* runner, bool nextRunner, bool isHitTime);
    static bool IsEnableRunThrow(RunnerAI* runner);
    static std::optional<RunCheck> Verify_not_reach_base_default(RunnerAI& runner);
    static std::optional<RunCheck> Verify_on_groundball(RunnerAI& runner, bool isHitTime);
    static std::optional<RunCheck> Verify_On_WildPitch(RunnerAI& runner);
    static std::optional<RunCheck> Verify_on_flyball(RunnerAI& runner, bool nextRunner, bool isHitTime);
    static std::optional<RunCheck> Verify_on_throw(RunnerAI& runner);

    static bool IsEnableOverrun_HitBallType();
    static bool IsOverrunCancel(RunnerAI* runner, MBaseType nextBase);
    static bool IsEnableRun2TargetBase(int index, MBaseType targetBase, bool bAdvance, bool bOverrunCheck = false);
    static bool IsEnableRun2TargetBase(E_PLAYER_POSITION position, MBaseType targetBase, bool bAdvance,
                                       bool bOverrunCheck = false);
    static bool CheckNextBase(RunnerAI* runner);
    static bool TagDefensingCheck(MBaseType runnerBase);
    static bool IsEnableRunCheckDistance(RunnerAI* runner, bool isAdvance);
    static bool IsTagUpScene(RunnerAI* runner, bool isFoul, bool nextRunnerCheck, HITBALL_CATCH_TYPE defType);
    static bool IsStealStopState(RunnerAI* runner, bool isReturnBase);
    static bool CheckFrontRunnerSteal(RunnerAI* runner);
    static bool IsStealScene();
    static bool IsReverseReturnOnHold(RunnerAI* runner, bool isSteal);

    // ---- times and positions (seconds, metres, metres per second) ----
    static float CalcExpectedRunTime(const RunnerAI* runner, Engine::Vector3 startPos, Engine::Vector3 endPos,
                                     bool isNextBase, bool basereach);
    static float CalcRunnerSpeed(const RunnerAI* runner, bool bRun = false, int expectedIndex = 0);
    static float GetAccelMoveDist(const RunnerAI* runner);
    static float GetAccelFirstSpeed(const RunnerAI* runner);
    static Engine::Vector3 CalcHalfwayPosition(const RunnerAI* runner);
    static float CalcHoldReturnRunSpeed(const RunnerAI* runner, Engine::Vector3 startPos, Engine::Vector3 endPos);
    // The defence's time to the base after targetBase, for a tag play.
    static float GetNextBaseDefenseExpectTime(int targetBase);

    // ---- orders: manual runs, leads, steals, holds ----
    // True when a runner was given an order.
    static bool IsEnableRunManual(MBaseType targetBase, bool isAdvance);
    static bool Verify_Advance(MBaseType targetBase);
    static bool Verify_Return(MBaseType targetBase);
    static void SetAILeadPosition(int nBase);
    static void OnPitcherThrowMotionStart(bool bHold);
    static void SetStealState(E_PLAYER_POSITION position, bool isSteal, float delayTime);
    static void FakeStealAction();
    static void OnThrowEnd();
    static void SetRunnerLeadReturn();
    static void OnHold_RunnerSet();
    static void OnHold_RunnerRun();
    static void OnHold(MBaseType targetBase);
    static void OnHold_Error();

    // ---- reach and scoring ----
    static bool IsValidBaseReach(RunnerAI* runner);
    static bool IsValidBaseReach_HitResult(RunnerAI* runner, bool isBallDead);
    static bool CheckVaildBaseReach(bool isForce, bool isOut);
    static bool IsValidScore(MBaseType runnerBase, bool runnerOut);
    static bool IsValidScore(E_PLAYER_POSITION pos);
    static void Verify_CompleteRunner();
    static void Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION position, bool isForce);
    static bool IsDoublePlay();

    // ---- awards, pitch, turn and inning ----
    static void OnBaseOnBalls();
    static void OnHitByPitch();
    static void OnGroundDouble();
    static void OnHomerun();
    static void OnHitHomerun();
    static void OnEnterPitchAndSteal();
    static void OnTurnEnd();
    static bool CheckInningChange();
    static void OnDugOutMove(bool batter);
    static void SwitchBatterToRunnerParts();
    static void ReactiveCapAndHelmet();

    // ---- queries ----
    static int GetRunnerCount(RunnerCountType type);
    static BaseRunnerState GetBaseRunnerState();
    static bool IsEmptyRunner();
    static MBaseType GetFrontRunnerTargetBase();
    static RunnerAI* GetBaseAheadRunner(MBaseType TargetBase, bool bJudge);
    // Seconds; -1 without a runner heading there.
    static float GetRunnerRemainTime(MBaseType TargetBase);
    static bool IsRunnerOut(E_PLAYER_POSITION pos);
    static bool IsRunnerTurnEnd();
    static bool IsNoRunner_NoBlock();
    // -2 for no position, -1 outside the runner roles.
    static int ConvertPositionToRunnerIndex(E_PLAYER_POSITION ePosition);

    // ---- throws ----
    static void SetRunnerMotionOnThrow(MBaseType TargetBase);
    static HOME_BASE_TAG_TYPE IsBangBangPlayAtHomeTag(MBaseType Base, bool throwWide, float remainThrowTime,
                                                      RunnerAI*& runnerToH);

    // ---- fielder timing ----
    static float GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType);
    static float GetRunStartRotateDuration(int runType);

private:
    static OffenseManager* Offense();
    static InfoContainer* Info();
    static RunnerAI* Slot(int index);
    static RunnerAI* At(E_PLAYER_POSITION role);
    static RunnerAI* At(int role);
    static bool IsControl();
    static int LiveOuts();
    static int StoredOuts();
    static HitResult Result();
    static HITBALL_CATCH_TYPE CatchType();
    static float CatchRemainTime();
    static float BallDistanceTime(float distance);
    static bool BallImpacted();
    static float DefenseTime(MBaseType base, bool force);
    static float TimeToBase(const RunnerAI& runner, MBaseType base, bool isNextBase = false);
    static void SetJudgeWait(bool wait);
    static void ReportReach(const RunnerAI& runner);
    static void InfieldAirPlay(HITBALL_CATCH_TYPE defType, bool lineDrive);
    static void ReturnOrHalfWayReturn(RunnerAI& runner);
};

}  // namespace Vesk::Mechanism
