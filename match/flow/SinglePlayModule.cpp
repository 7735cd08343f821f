/*
 * Moves a single-player match from one game state to the next. Handlers that end by time go
 * through TimeUp(), which compares the state timer with the state's play time and stops the timer,
 * and then ask for the following state through Enter(), which hands over to the game manager. Runs
 * and outs of the play come from the mechanism through RunnerCount(), and which side bats or
 * fields is looked up anew in each handler. The watched-match module at the end reuses these
 * handlers and replaces the start, the speed rows and the wait before a pitch.
 */
#include "match/flow/SinglePlayModule.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/acts/Pitching.h"
#include "match/camera/GameCamera.h"
#include "match/flow/SingleViewModule.h"
#include "match/hub/GameManager.h"
#include "match/hub/IPrePitchActs.h"
#include "match/record/GameKeeper.h"
#include "match/record/GameRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"

namespace Match {

using S = GameStateType;

bool SinglePlayModule::Initialize(GameManager* gm) {
    BasePlayModule::Initialize(gm);
    if (!gameMgr) return true;
    for (Team* team : {gameMgr->awayTeam(), gameMgr->homeTeam()}) {
        if (team) team->controlType = team->isMyTeam() ? ControlType::Player : ControlType::AI;
    }
    // Only a match that has no state yet is started here, so a module initialized in the middle of
    // a match leaves the running state alone.
    if (gameMgr->GetGameState() == S::None) Enter(S::StartWait);
    if (GameCamera* camera = gameMgr->gameCamera()) {
        camera->SetLock(false);
        camera->ActiveCamera(CameraType::SingleAIPlayCamera, false, nullptr);
    }
    ReportPlayType(PlayType::Play);
    return true;
}

void SinglePlayModule::Destroy() { BasePlayModule::Destroy(); }

// Picks the row from the state and from who plays: Throw with manual true gives
// ManualPlay_Throw_Speed, while TurnEnd, which has no case of its own, falls to the defense row.
GameSpeedType SinglePlayModule::SpeedType(GameStateType state, bool manual) {
    switch (state) {
        case S::Ready2Hit:
        case S::ThrowWait: return manual ? GameSpeedType::ManualPlay_Speed : GameSpeedType::AutoPlay_Speed;
        case S::Throw: return manual ? GameSpeedType::ManualPlay_Throw_Speed : GameSpeedType::AutoPlay_Throw_Speed;
        default: return manual ? GameSpeedType::ManualPlay_Defense_Speed : GameSpeedType::AutoPlay_Defense_Speed;
    }
}

float SinglePlayModule::CalcTimeScale(GameStateType state) { return GameSpeedTBL::GetData(SpeedType(state, true)); }

void SinglePlayModule::Enter(GameStateType state, bool force) {
    if (gameMgr) gameMgr->SetGameState(state, force);
}

// Compares strictly unless orEqual is set: with a limit of 2.0 and the timer at exactly 2.0, the
// plain call returns false and the orEqual call true. The timer is stopped only on true, so call
// it once per update and act on the result.
bool SinglePlayModule::TimeUp(GameStateType state, bool orEqual) {
    const float t = playTimer().Time();
    const float limit = GetPlayTime(state);
    if (!(orEqual ? t >= limit : t > limit)) return false;
    playTimer().Active(false);
    return true;
}

// The int carries a RunnerCountType value. Without play functions the count is 0, which the
// handlers take as a play without runs.
int SinglePlayModule::RunnerCount(int type) {
    const Vesk::Mechanism::IPlayFunctions* f = Vesk::Mechanism::Instance::PLAY_FUNCTIONS();
    return f ? f->GetRunnerCount(static_cast<Vesk::Mechanism::RunnerCountType>(type)) : 0;
}

void SinglePlayModule::ReportPlayType(PlayType type) const {
    const GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (info && info->playStyle == PlayStyle::All && gameMgr->gameKeeper()) GameKeeper::OnSend_INGAME_PLAYTYPE(type);
}

Team* SinglePlayModule::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
Team* SinglePlayModule::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }

void SinglePlayModule::OnEnterWait() {
    BasePlayModule::OnEnterWait();
    Enter(S::StadiumIntro);
}

void SinglePlayModule::OnEnterThrow() {
    BasePlayModule::OnEnterThrow();
    if (GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr) info->SetAttackThrowEnd(true);
}

// The score takes all runs of the play, but the batter is credited with them only when at most one
// runner is dead. One run with two dead runners adds 1 to the score and no run batted in.
void SinglePlayModule::OnEnterScore() {
    BasePlayModule::OnEnterScore();
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info) return;
    const int runs = RunnerCount(static_cast<int>(Vesk::Mechanism::RunnerCountType::score));
    info->AddScore(runs, InningType::Max);
    if (RunnerCount(static_cast<int>(Vesk::Mechanism::RunnerCountType::dead)) <= 1) {
        Team* attack = attackTeam();
        GameRecorder::OnRunsBattedIn(attack ? attack->curBatter() : nullptr, runs);
    }
}

void SinglePlayModule::OnEnterChangeInningEnd() {
    if (gameMgr && gameMgr->gameKeeper()) GameKeeper::OnSend_INGAME_INNING_CHANGE();
}

void SinglePlayModule::OnUpdateTeamIntro() {
    if (TimeUp(S::TeamIntro)) Enter(S::PitcherAdmission);
}

void SinglePlayModule::OnUpdateBatterAdmission() {
    if (!TimeUp(S::BatterAdmission)) return;
    // The computer's manager makes his changes as each batter comes up, which is also the start
    // of every half inning: a change moves the match to the change of players instead.
    GameAct* act = gameMgr ? gameMgr->gameAct() : nullptr;
    if (act && act->change() && act->change()->CheckChangeAIPlayer()) return;
    Enter(S::PlayerCompare);
}

// Moves on by itself only when the computer bats and the user does not field. If the user's side
// bats or fields, the state stays until something else changes it.
void SinglePlayModule::OnUpdateReady2Hit() {
    BasePlayModule::OnUpdateReady2Hit();
    const Team* attack = attackTeam();
    const Team* defense = defenseTeam();
    if (!attack || !defense || attack->controlType != ControlType::AI) return;
    const bool userFields = defense->controlType == ControlType::Player && defense->isMyTeam();
    if (!userFields) Enter(S::ThrowWait);
}

void SinglePlayModule::OnUpdateThrowRelease() {
    const Team* defense = defenseTeam();
    if (defense && (defense->controlType == ControlType::AI || !defense->isMyTeam())) Enter(S::ThrowWait, true);
}

void SinglePlayModule::OnUpdateThrowWait() {
    IPrePitchActs* acts = prePitchActs_;
    if (acts) {
        // Steal, over-lead and pick-off are started before OnHoldActive() is asked below, so a
        // pick-off begun in this update already sends the match to Hold instead of ThrowStart.
        acts->OnStealRunner();
        acts->OnOverLeadRunner();
        acts->OnHoldBase();
    } else if (!reportedNoActs_) {
        reportedNoActs_ = true;
        Engine::Debug::LogError("[Match] the play module has no pre-pitch acts: no steal, over-lead or pick-off");
    }
    if (acts && acts->OnHoldActive()) Enter(S::Hold, true);
    else Enter(S::ThrowStart);
}

void SinglePlayModule::OnUpdateThrowEnd() {
    const GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info) return;
    // While a steal is on with fewer than three outs, the handler neither tests the timer nor
    // leaves the state. A third out lifts that hold, and the timer decides again.
    if (info->isSteal() && info->outCount() < 3) return;
    if (!TimeUp(S::ThrowEnd, true)) return;
    Enter(RunnerCount(static_cast<int>(Vesk::Mechanism::RunnerCountType::score)) > 0 ? S::Score : S::TurnEnd);
}

void SinglePlayModule::OnUpdateTurnEnd() {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info || !TimeUp(S::TurnEnd)) return;
    // Read once, before the event goes out, so that the offense and the choice of the next state
    // below work from the same answer.
    const bool gameEnd = info->IsGameEnd();
    if (Vesk::Mechanism::EventManager* em = Vesk::Mechanism::Instance::EVENT_MANAGER())
        em->OnEvent_Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE::TurnEnd, gameEnd ? 1 : 0);
    const bool nextBatter = info->IsNextBatter();
    if (nextBatter) {
        if (Team* attack = attackTeam()) {
            // Done before any inning change is entered, while attackTeam() still names the side
            // that just batted. That side's order has then moved on when it next comes to bat.
            attack->OnNextBatter();
            attack->IncBattingOrder();
        }
    }
    // The order of the tests is the priority. With three outs and a next batter due, the match
    // goes to ChangeInning, not BatterAdmission; with two outs and the same batter still up, it
    // returns to Ready2Hit.
    if (gameEnd) Enter(S::GameEnd);
    else if (info->outCount() > 2) Enter(S::ChangeInning);
    else if (nextBatter) Enter(S::BatterAdmission);
    else Enter(S::Ready2Hit);
}

void SinglePlayModule::OnUpdateControl() {
    // The timer is held at zero until the turn may end, so the play time of Control counts from
    // the moment the play has settled, not from the start of the state.
    if (!IsEnabledTurnEnd()) {
        playTimer().Time(0.0f);
        return;
    }
    if (!TimeUp(S::Control)) return;
    Enter(RunnerCount(static_cast<int>(Vesk::Mechanism::RunnerCountType::score)) > 0 ? S::Score : S::TurnEnd);
}

void SinglePlayModule::OnUpdateHomeRun() {
    // Goes to Score without counting runners, unlike the ends of ThrowEnd and Control.
    if (TimeUp(S::HomeRun)) Enter(S::Score);
}

void SinglePlayModule::OnUpdateScore() {
    if (TimeUp(S::Score)) Enter(S::TurnEnd);
}

void SinglePlayModule::OnUpdateChangeInningEnd() {
    // Not a timed state: it lasts as long as GameKeeper reports the inning change as paused, and
    // the timer is stopped by hand because TimeUp() is not used.
    if (GameKeeper::IsPauseInningChange()) return;
    playTimer().Active(false);
    Enter(S::BatterAdmission);
}

bool SingleViewModule::Initialize(GameManager* gm) {
    SinglePlayModule::Initialize(gm);
    if (!gameMgr) return true;
    for (Team* team : {gameMgr->awayTeam(), gameMgr->homeTeam()}) {
        // Has to follow the base call, which gives the user's own team to the player. With both
        // sides on AI, the inherited OnUpdateThrowRelease() goes on without waiting for input.
        if (team) team->controlType = ControlType::AI;
    }
    // Replaces the queued StartWait: a watched match opens on the stadium intro.
    if (gameMgr->GetGameState() == S::None) Enter(S::StadiumIntro);
    if (GameCamera* camera = gameMgr->gameCamera()) camera->SetLock(false);
    ReportPlayType(PlayType::View);
    return true;
}

float SingleViewModule::CalcTimeScale(GameStateType state) { return GameSpeedTBL::GetData(SpeedType(state, false)); }

void SingleViewModule::OnEnterReady2Hit() {
    SinglePlayModule::OnEnterReady2Hit();
    GameCamera* camera = gameMgr ? gameMgr->gameCamera() : nullptr;
    if (camera && camera->curViewCamera() != CameraType::Max) camera->ActiveCamera(camera->curViewCamera(), false, nullptr);
}

// Leaves out the inherited wait for the user: the pitch info is issued and ThrowWait is requested
// in the same update.
void SingleViewModule::OnUpdateReady2Hit() {
    GameAct* act = gameMgr ? gameMgr->gameAct() : nullptr;
    if (act && act->pitching()) act->pitching()->OnPitchInfo();
    Enter(S::ThrowWait);
}

}  // namespace Match
