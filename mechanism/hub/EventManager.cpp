/*
 * Turns numbered play events into calls on the defence, offence and judge managers. Each OnEvent
 * method fetches the managers from Instance when it is called, picks the action by event type and
 * reads the integer parameter in the way that event defines, as a base, a role, a flag or a count.
 * Pointers are tested before use, so an event that arrives without its manager skips that step
 * instead of failing. Little is kept here; the play state lives in the managers and in
 * InfoContainer. Within a case the order of calls counts, for example flushing additional objects
 * before the defence is set up or reset.
 */
#include "mechanism/hub/EventManager.h"

#include "mechanism/hub/AdditionalObjectManager.h"
#include "mechanism/hub/IBallManager.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IJudgeManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/PlayQueries.h"

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

void FlushAdditionalObjects() {
    if (auto* objects = Instance::ADDITIONAL_OBJECT_MANAGER()) objects->Flush();
}

// Control wins over ai: a controlled side is Player, or AI when auto is on. With control false and
// ai true the result is AI whatever auto says, and with both false it is None.
MControlType ControlTypeOf(bool control, bool ai, bool autoPlay) {
    // Auto counts only for a side the client controls.
    if (control) return autoPlay ? MControlType::AI : MControlType::Player;
    return ai ? MControlType::AI : MControlType::None;
}

// Translates the event codes 1 to 5; other numbers give None. Callers check the range first, so
// None is not passed on as a base.
MBaseType BaseOfParam(int param) {
    switch (param) {
        case 1: return MBaseType::Base1;
        case 2: return MBaseType::Base2;
        case 3: return MBaseType::Base3;
        case 4: return MBaseType::BaseH;
        case 5: return MBaseType::Relay;
        default: return MBaseType::None;
    }
}

}  // namespace

// The first three flags describe the defence and the last three the offence. All are bool, so
// swapped arguments would compile unnoticed.
void EventManager::OnSetup_ControlType(bool dControl, bool dAi, bool dAuto, bool oControl, bool oAi, bool oAuto) {
    InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return;
    info->SetDefenseControlType(ControlTypeOf(dControl, dAi, dAuto));
    info->SetOffenseControlType(ControlTypeOf(oControl, oAi, oAuto));
}

// Names no player, unlike PitcherThrowEnd, which attaches the ball to the catcher explicitly.
void EventManager::OnAttachBall2Hand() {
    if (auto* d = Instance::DEFENSE_MANAGER()) d->AttachBall(Role::ePP_NONE, BallAttachType::Hand);
}

void EventManager::OnAttachBall2Glove() {
    if (auto* d = Instance::DEFENSE_MANAGER()) d->AttachBall(Role::ePP_NONE, BallAttachType::Glove);
}

// Reached by two routes: the HitRewind event, and directly from Hit_Defense_Setup when the play
// has no rewind.
void EventManager::OnDefenseHitRewind() {
    if (auto* d = Instance::DEFENSE_MANAGER()) d->OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
}

void EventManager::OnEvent_Defense(DEFENSE_EVENT_TYPE eventType, int param) {
    using E = DEFENSE_EVENT_TYPE;
    IDefenseManager* d = Instance::DEFENSE_MANAGER();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    switch (eventType) {
        case E::Setup:
            // The judge is initialised and leftover objects are flushed before the fielders are
            // set up. Neither step depends on the defence manager being present.
            if (auto* j = Instance::JUDGE_MANAGER()) j->Initialize();
            FlushAdditionalObjects();
            if (d) d->SetupDefensePlayer();
            break;
        case E::Clear:
            FlushAdditionalObjects();
            Instance::HideFielders();
            break;
        case E::Reset:
            FlushAdditionalObjects();
            Instance::ResetFielders();
            if (d) d->Reset();
            break;
        case E::SetFormation:
            if (d && info) d->SetFormationShift(info->formationID, false);
            break;
        case E::Catcher_Camera_Parts_Set:
            // Here 1 means on and every other number means off.
            Instance::SetCatcherCameraParts(param == 1);
            break;
        case E::PitcherThrowWait:
            if (d) d->OnEnterThrowWait(false);
            break;
        case E::HoldBase:
            if (!d) break;
            // The hold itself happens for any param; a throw follows just for bases 1 to 3. So 2
            // holds and throws to second, while 0 or 4 only holds.
            d->OnHold_Event();
            if (param >= 1 && param <= 3) d->OnHold_Throw(BaseOfParam(param));
            break;
        case E::Ready2Hit:
            if (d) d->OnEnterThrowWait(true);
            break;
        case E::PitcherThrowMotionStart:
            // The integer param is unused here. The data comes from parameterVector, which has to
            // be filled before this event is raised.
            if (d) d->OnEnterThrowStart(parameterVector);
            break;
        case E::PitcherThrowEnd:
            // The catcher receives the ball only while it is still a pitched ball. If its type has
            // changed by the time the throw ends, it is left where it is.
            if (auto* ball = Instance::BALL_MANAGER(); d && ball && ball->ballType() == IBallManager::PitchBall) {
                d->AttachBall(Role::ePP_C, BallAttachType::Glove);
            }
            break;
        case E::RunnerSteal:
            if (d) d->OnSteal();
            break;
        case E::Pitching_Catcher_Catch_Ready:
            if (d) d->OnCatcherCatchSetup();
            break;
        case E::Pitching_Catcher_Return:
            if (d) d->OnCatcherReturnBall(param);
            break;
        case E::StrikeOut:
            if (d) d->OnStrikeOut();
            break;
        case E::WildPitch:
            if (d) d->OnWildPitch();
            break;
        case E::Hit:
            if (d) d->OnHit();
            break;
        case E::Hit_Defense_Setup:
            if (d) d->OnHitDefenseSetup();
            // Without a rewind to wait for, the rewind step runs inside this event.
            if (PlayQueries::IsNoRewind()) OnDefenseHitRewind();
            break;
        case E::HitRewind:
            OnDefenseHitRewind();
            break;
        case E::RunnerRun:
            if (d) d->OnRunnerRun(param);
            break;
        case E::RunnerArrive:
            if (d) d->OnRunnerArrive(param);
            break;
        case E::HomeRun:
            if (d) d->OnHomeRun();
            break;
        case E::DefenseBase:
            // Accepts 1 to 5, so home and the relay are allowed here, unlike the throw in
            // HoldBase. Numbers outside the range are ignored.
            if (d && param >= 1 && param <= 5) d->OnBaseButton(BaseOfParam(param));
            break;
        case E::Update:
            // The flag tells the two update events apart: false for Update, true for FixedUpdate.
            if (d) d->DUpdate(false);
            break;
        case E::FixedUpdate:
            if (d) d->DUpdate(true);
            break;
        case E::Hit_Pitcher_Reaction:
            if (!d) break;
            d->OnFieldFormationEvent(IDefenseManager::Formation_Batter_Hit_Pitcher_Reaction);
            // With two outs a bunt out is the third and ends the inning, so the formation gets the
            // inning end event after the reaction. With outCount at 1 the test fails and just the
            // reaction is sent.
            if (info && info->outCount > 1 && info->hitResult == HitResult::BuntOut) {
                d->OnFieldFormationEvent(IDefenseManager::Formation_Inning_End);
            }
            break;
        case E::NotOut_Blocked:
            if (d) d->OnNotOut_Blocked();
            break;
        case E::NotOut_WildPitch:
            if (d) d->OnNotOut_WildPitch();
            break;
        default:
            break;
    }
}

// Works in a fixed order: settle the catch type, set the runners' state, handle a home run, then
// record the runners. The record comes last so that it follows the state changes made by the
// earlier steps.
void EventManager::OnOffenseHit() {
    InfoContainer* info = Instance::INFO_CONTAINER();
    IPlayFunctions* f = Instance::PLAY_FUNCTIONS();
    IOffenseManager* o = Instance::OFFENSE_MANAGER();
    if (info) {
        const HITBALL_CATCH_TYPE t = info->hitBallCatchType;
        // Keeps the current type and adds the first decision derived from it. Without the play
        // functions that decision is None.
        info->SetHitBallCatchType(t, f ? f->Hit_Catch_Type_First_Decision(t) : HITBALL_CATCH_TYPE::None);
        Instance::SetParameterBool(Role::ePP_P, "bHit", info->isHit);
        Instance::SetParameterBool(Role::ePP_C, "bHit", info->isHit);
    }
    // If there is no container, the hit is treated as not foul.
    if (o) o->OnHitRunnerState(info && info->isFoul);
    if (f && info && info->hitResult == HitResult::Homerun) f->OnHitHomerun();
    if (o) o->RunnerRecord();
}

void EventManager::OnEvent_Offense(OFFENSE_EVENT_TYPE eventType, int param) {
    using E = OFFENSE_EVENT_TYPE;
    IOffenseManager* o = Instance::OFFENSE_MANAGER();
    IPlayFunctions* f = Instance::PLAY_FUNCTIONS();
    InfoContainer* info = Instance::INFO_CONTAINER();
    // Reads param as a player role and returns null if there is no offence manager. A non-null
    // runner therefore proves that o is valid, which is why the cases using it call o without
    // another test.
    const auto runnerOf = [&](int role) { return o ? o->GetRunner(static_cast<Role>(role)) : nullptr; };
    switch (eventType) {
        case E::Reset:
            // Any non-zero param counts as true here, while ClearRunner tests for exactly 1. A
            // param of 2 is true for this event and false for that one.
            if (o) o->Reset(param != 0);
            break;
        case E::EnterPitchAndSteal:
            if (f) f->OnEnterPitchAndSteal();
            // For this event param is the batter's place in the order, and it is stored even when
            // the play functions are absent.
            if (info) info->SetLastBatterOrder(param);
            break;
        case E::CalcRunnerLead:
            if (!f) break;
            for (int base = 1; base <= 3; ++base) f->SetAILeadPosition(base);
            break;
        case E::PitcherThrowMotionStart:
            if (f) f->OnPitcherThrowMotionStart(param == 1);
            break;
        case E::EnterThrow:
            if (!f) break;
            f->SetBatterHitStep(batter_hitstep::ready, false);
            f->FakeStealAction();
            break;
        case E::BatterWait:
            if (f) f->SetBatterHitStep(batter_hitstep::wait, false);
            break;
        case E::PressBunt:
            if (o) o->OnBunt(true);
            break;
        case E::ReleaseBunt:
            if (o) o->OnBunt(false);
            break;
        case E::BatterHitCancel:
            // The cancel is ignored during a steal, after a wild pitch, or when the container is
            // absent, so the batter's step stays as it was.
            if (f && info && !info->IsStealState() && info->hitBallCatchType != HITBALL_CATCH_TYPE::WildPitch) {
                f->SetBatterHitStep(batter_hitstep::cancel, false);
            }
            break;
        case E::WildPitch:
            if (o) o->OnWildPitchRunnerState();
            if (f) f->SetBatterOnWildPitch();
            break;
        case E::BaseOnBalls:
            if (f) f->OnBaseOnBalls();
            break;
        case E::HitByPitch:
            if (f) f->OnHitByPitch();
            break;
        case E::ThrowEnd:
            if (!f) break;
            // The batter is set for the steal before OnThrowEnd runs. A wild pitch skips this
            // step, but the throw still ends.
            if (info && info->hitBallCatchType != HITBALL_CATCH_TYPE::WildPitch && info->IsStealState()) {
                f->SetBatterOnHomeSteal();
            }
            f->OnThrowEnd();
            break;
        case E::BatterHit:
            if (f) f->SetBatterHitStep(batter_hitstep::hit, false);
            break;
        case E::Hit:
            OnOffenseHit();
            break;
        case E::HitRewind:
            if (o) o->OnRewind();
            break;
        case E::ChangeBatter2Runner:
            if (f) f->SwitchBatterToRunnerParts();
            break;
        case E::OnBaseOut:
            // A fly out uses the same call with true as its second argument; see OnFlyOut.
            if (IRunnerAI* r = runnerOf(param)) o->OnOut(*r, false);
            break;
        case E::OnBaseSafe:
            if (IRunnerAI* r = runnerOf(param)) o->OnSafe(*r);
            break;
        case E::HomeRun:
            if (f) f->OnHomerun();
            break;
        case E::GroundDouble:
            if (f) f->OnGroundDouble();
            break;
        case E::Update:
            if (o) o->OUpdate(false);
            break;
        case E::FixedUpdate:
            if (o) o->OUpdate(true);
            break;
        case E::ClearRunner:
            if (o) o->ClearRunner(param == 1);
            break;
        case E::DeactiveRunner:
            if (o) o->DeactiveRunner();
            break;
        case E::TurnEnd:
            // A param of 1 suppresses the turn end; any other value, including 0, runs it.
            if (f && param != 1) f->OnTurnEnd();
            break;
        case E::ChangeInning:
            if (!f) break;
            f->ReactiveCapAndHelmet();
            f->OnDugOutMove(true);
            break;
        case E::OnFlyOut:
            if (IRunnerAI* r = runnerOf(param)) o->OnOut(*r, true);
            break;
        case E::NotOut:
            if (o) o->OnNotOutRunnerState();
            if (f) f->SetBatterNotOut();
            break;
        default:
            break;
    }
}

// Base form of the event. Most cases ignore param and isOut; HoldBase and Steal read the base, and
// BaseJudgement reads both.
void EventManager::OnEvent_Judgement(JUDGE_EVENT_TYPE eventType, MBaseType param, bool isOut) {
    using E = JUDGE_EVENT_TYPE;
    IJudgeManager* j = Instance::JUDGE_MANAGER();
    if (!j) return;
    switch (eventType) {
        case E::Setup: j->SetupPosition(); break;
        case E::Reset:
            // Positions are set again after the reset, so Reset ends with the same placement step
            // as Setup.
            j->Reset();
            j->SetupPosition();
            break;
        case E::PitcherThrowWait: j->OnEnterThrowEnd(); break;
        case E::WildPitch: j->OnWildPitch(); break;
        case E::Hit: j->OnHit(); break;
        case E::HitRewind: j->OnHit_Rewind(); break;
        case E::HoldBase: j->OnHold(param); break;
        case E::Steal: j->OnSteal(param); break;
        case E::HomeRun:
        case E::TurnResult: j->OnTurnResult(); break;
        case E::FixedUpdate: j->FiexedUpdate(); break;
        case E::BaseJudgement: j->OnBaseJudgement(param, isOut); break;
        case E::InningEnd: j->OnInningEnd(); break;
        case E::DeActive: j->SetAllActvie(false); break;
        default: break;
    }
}

// Runner form: looks up the runner at this position and passes on the base he is heading for. With
// no such runner the event is dropped, whatever its type, including those that need no base.
void EventManager::OnEvent_Judgement(JUDGE_EVENT_TYPE eventType, E_PLAYER_POSITION runnerPos, bool isOut) {
    IOffenseManager* o = Instance::OFFENSE_MANAGER();
    IRunnerAI* runner = o ? o->GetRunner(runnerPos) : nullptr;
    if (!runner) return;
    const int target = static_cast<int>(runner->targetBase());
    // Only targets numbered 1 to 4 go on, so a runner without a base as target triggers no
    // judgement.
    if (target < 1 || target > 4) return;
    // The MBaseType argument selects the base overload, so this call does not recurse.
    OnEvent_Judgement(eventType, runner->targetBase(), isOut);
}

}  // namespace Vesk::Mechanism
