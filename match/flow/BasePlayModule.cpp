/*
 * Drives a match through its play states and fills in the ones leading up to a pitch. OnEnter,
 * OnUpdate and OnExit look up the state's handlers in one table and call them on the concrete
 * module, with shared entry steps first and the play timer gating updates. Timed states compare
 * that timer with GetPlayTime and ask the manager for the next state: StadiumIntro, TeamIntro,
 * PitcherAdmission and BatterAdmission follow in that order, and PlayerCompare leads to Ready2Hit.
 * Teams, players, sound and camera are looked up through the running match on each use, and the
 * handlers check for null because these may be absent.
 */
#include "match/flow/BasePlayModule.h"

#include "base/FPSDisplay.h"
#include "base/Format.h"
#include "base/settings/GameSetting.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "match/acts/Batting.h"
#include "match/acts/GameAct.h"
#include "match/acts/GameForceSystem.h"
#include "match/acts/Pitching.h"
#include "match/camera/GameCamera.h"
#include "match/flow/ActState.h"
#include "match/flow/GameJumper.h"
#include "match/flow/PlayCues.h"
#include "match/flow/PlayEvents.h"
#include "match/hub/DirectionTimes.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/hub/PlayFlowLinks.h"
#include "match/record/GameRecorder.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"
#include "tables/rules/IngameCommonTBL.h"

namespace Match {

namespace {

using PlayCues::Direct;
using PlayCues::IsLeft;
using PlayCues::Say;
using PlayCues::Sound;
using PlayCues::StopSound;

using S = GameStateType;
using D = IngameDirectionType;
using DE = Vesk::Mechanism::DEFENSE_EVENT_TYPE;
using OE = Vesk::Mechanism::OFFENSE_EVENT_TYPE;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

}  // namespace

// The triple-speed setting is read at each state entry, so switching it in the middle of a state
// shows only from the next entry. It also bypasses CalcTimeScale. The test is written as "greater
// than zero", so a NaN from a module's calculation falls to the error path as well and becomes 1.
float BasePlayModule::EntryTimeScale(GameStateType state) {
    const float scale = GameSetting::GetSetting_Bool(SettingType::Ingame_Speed_3X) ? 3.0f : CalcTimeScale(state);
    if (scale > 0.0f) return scale;
    Engine::Debug::LogError(Text::Format("[GameState] time scale {0} refused at {1}", scale, EnumName(state)));
    return 1.0f;
}

// Must run before the state's enter handler: handlers start their own cut-scenes, and clearing
// afterwards would remove the one just started.
void BasePlayModule::EnterCommon(GameStateType state) {
    const float scale = EntryTimeScale(state);
    Engine::Time::SetTimeScale(scale);
    // Keeps the game's own copy of the scale equal to the engine's; change both together.
    GameGlobal::timeScale = scale;
    playTimer_.Active(true);
    // A cut-scene started by the play carries on into its control and its score.
    if (state != S::Control && state != S::Score) {
        if (IGameDirection* direction = gameDirection()) direction->Clear();
    }
    if (gameMgr && gameMgr->gameJumper()) gameMgr->gameJumper()->SetSkipDelayTime();
}

// The pointers name base-class members, but calling a pointer to a virtual function still picks
// the override, so a concrete module needs no table of its own. StartWait and Wait share one set.
// A state without a case gets three null handlers, which the callers skip, so a new state needs
// its line here or its handlers never run.
BasePlayModule::Handlers BasePlayModule::HandlersOf(GameStateType state) {
    using B = BasePlayModule;
    switch (state) {
        case S::StartWait:
        case S::Wait: return {&B::OnEnterWait, &B::OnUpdateWait, &B::OnExitWait};
        case S::StadiumIntro: return {&B::OnEnterStadiumInfo, &B::OnUpdateStadiumInfo, &B::OnExitStadiumInfo};
        case S::TeamIntro: return {&B::OnEnterTeamIntro, &B::OnUpdateTeamIntro, &B::OnExitTeamIntro};
        case S::PitcherAdmission:
            return {&B::OnEnterPitcherAdmission, &B::OnUpdatePitcherAdmission, &B::OnExitPitcherAdmission};
        case S::BatterAdmission:
            return {&B::OnEnterBatterAdmission, &B::OnUpdateBatterAdmission, &B::OnExitBatterAdmission};
        case S::PlayerCompare: return {&B::OnEnterPlayerCompare, &B::OnUpdatePlayerCompare, &B::OnExitPlayerCompare};
        case S::Ready2Hit: return {&B::OnEnterReady2Hit, &B::OnUpdateReady2Hit, &B::OnExitReady2Hit};
        case S::ThrowRelease: return {&B::OnEnterThrowRelease, &B::OnUpdateThrowRelease, &B::OnExitThrowRelease};
        case S::ThrowWait: return {&B::OnEnterThrowWait, &B::OnUpdateThrowWait, &B::OnExitThrowWait};
        case S::ThrowStart: return {&B::OnEnterThrowStart, &B::OnUpdateThrowStart, &B::OnExitThrowStart};
        case S::Throw: return {&B::OnEnterThrow, &B::OnUpdateThrow, &B::OnExitThrow};
        case S::Hit: return {&B::OnEnterHit, &B::OnUpdateHit, &B::OnExitHit};
        case S::ThrowEnd: return {&B::OnEnterThrowEnd, &B::OnUpdateThrowEnd, &B::OnExitThrowEnd};
        case S::ThrowWildPitch:
            return {&B::OnEnterThrowWildPitch, &B::OnUpdateThrowWildPitch, &B::OnExitThrowWildPitch};
        case S::Hold: return {&B::OnEnterHold, &B::OnUpdateHold, &B::OnExitHold};
        case S::Control: return {&B::OnEnterControl, &B::OnUpdateControl, &B::OnExitControl};
        case S::TurnEnd: return {&B::OnEnterTurnEnd, &B::OnUpdateTurnEnd, &B::OnExitTurnEnd};
        case S::HomeRun: return {&B::OnEnterHomeRun, &B::OnUpdateHomeRun, &B::OnExitHomeRun};
        case S::Score: return {&B::OnEnterScore, &B::OnUpdateScore, &B::OnExitScore};
        case S::ChangeInning: return {&B::OnEnterChangeInning, &B::OnUpdateChangeInning, &B::OnExitChangeInning};
        case S::ChangeInningEnd:
            return {&B::OnEnterChangeInningEnd, &B::OnUpdateChangeInningEnd, &B::OnExitChangeInningEnd};
        case S::ChangePlayer: return {&B::OnEnterChangePlayer, &B::OnUpdateChangePlayer, &B::OnExitChangePlayer};
        case S::Pause: return {&B::OnEnterPause, &B::OnUpdatePause, &B::OnExitPause};
        case S::GameEnd: return {&B::OnEnterGameEnd, &B::OnUpdateGameEnd, &B::OnExitGameEnd};
        case S::GameExit: return {&B::OnEnterGameExit, &B::OnUpdateGameExit, &B::OnExitGameExit};
        case S::NotOut: return {&B::OnEnterNotOut, &B::OnUpdateNotOut, &B::OnExitNotOut};
        default: return {};
    }
}

void BasePlayModule::OnEnter(GameStateType state) {
    EnterCommon(state);
    if (const Handler h = HandlersOf(state).enter) (this->*h)();
}

// A stopped timer freezes the state: neither the time nor the update handler advances until the
// next entry starts the timer again. A handler can therefore stop the timer to make sure it acts
// only once.
void BasePlayModule::OnUpdate(GameStateType state) {
    if (!playTimer_.Active()) return;
    playTimer_.AddDeltaTime();
    if (const Handler h = HandlersOf(state).update) (this->*h)();
}

// Does not look at the timer, so a state that stopped its own timer still gets its exit steps.
void BasePlayModule::OnExit(GameStateType state) {
    if (const Handler h = HandlersOf(state).exit) (this->*h)();
}

// Being virtual, this lets a module change a state's length without touching the update handler
// that waits for it. States not listed, such as StartWait or Ready2Hit, give 0 and so count as
// passed once the timer is above zero.
float BasePlayModule::GetPlayTime(GameStateType state) const {
    using DI = IngameDirectionInfo;
    // The lambda captures nothing, so it compiles only while gameMgr is a static or global name
    // rather than a plain member. Without a manager the time is 0 and the cut-scene states pass
    // almost at once.
    auto PlayTime = [](DI row) { return gameMgr ? gameMgr->directionTimes().GetPlayTime(row) : 0.0f; };
    switch (state) {
        case S::Wait: return 10.0f;
        case S::StadiumIntro: return PlayTime(DI::Direction_StadiumInfo_Time);
        case S::TeamIntro: return PlayTime(DI::Direction_TeamInfo_Time);
        case S::PitcherAdmission: return PlayTime(DI::Direction_PitcherAdmission_Time);
        case S::BatterAdmission: return PlayTime(DI::Direction_BatterAdmission_Time);
        case S::PlayerCompare: return IngameCommonTBL::GetData(IngameCommonData::VsUser_PlayerInfoTime);
        case S::ThrowWait: return 2.0f;
        case S::Hit: return 0.7f;
        case S::ThrowEnd: {
            const GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
            // A strikeout that leaves the inning running holds for 2 seconds; with the out count
            // at 3 it takes 1 second, the same as any other pitch end.
            if (info && info->hitResult() == HitResult::StrikeOut) return info->outCount() < 3 ? 2.0f : 1.0f;
            return 1.0f;
        }
        case S::Hold: return 3.0f;
        case S::Control: return IngameCommonTBL::GetData(IngameCommonData::PlayTimeOver);
        case S::TurnEnd: return 1.0f;
        case S::HomeRun: return PlayTime(DI::Direction_Homerun_Time);
        case S::Score: return PlayTime(DI::Direction_Score_Time);
        case S::ChangeInning: return PlayTime(DI::Direction_ChangeInning_Time);
        case S::ChangePlayer: return PlayTime(DI::Direction_ChangePlayer_Time);
        case S::Pause: return PlayTime(DI::Direction_Pause_Time);
        case S::GameEnd: return PlayTime(DI::Direction_GameEnd_Time);
        case S::GameExit: return PlayTime(DI::Direction_GameExit_Time);
        default: return 0.0f;
    }
}

float BasePlayModule::TableTimeScale(GameStateType state, bool manual) {
    return GameSpeedTBL::GetData(GameSpeedTBL::SpeedTypeFor(state, manual));
}

void BasePlayModule::SetGameState(GameStateType state, bool force) const {
    if (gameMgr) gameMgr->SetGameState(state, force);
}

// The comparison is strict: with a play time of 2.0, a timer at exactly 2.0 has not passed yet,
// and the first update beyond it has. The timer grows only in OnUpdate, before the handler runs,
// so the handler sees the current step included.
bool BasePlayModule::PlayTimePassed(GameStateType state) { return GetPlayTime(state) < playTimer_.Time(); }

// These getters keep nothing: each call asks the manager again and gives null while there is none,
// so callers test the result on every use.
GameInfo* BasePlayModule::gameInfo() const { return gameMgr ? gameMgr->gameInfo() : nullptr; }
GameAct* BasePlayModule::gameAct() const { return gameMgr ? gameMgr->gameAct() : nullptr; }
IGameSound* BasePlayModule::gameSound() const { return gameMgr ? gameMgr->gameSound() : nullptr; }
GameCamera* BasePlayModule::gameCamera() const { return gameMgr ? gameMgr->gameCamera() : nullptr; }
IGameDirection* BasePlayModule::gameDirection() const { return gameMgr ? gameMgr->gameDirection() : nullptr; }
GameInterface* BasePlayModule::gameInterface() const { return gameMgr ? gameMgr->gameInterface() : nullptr; }
Team* BasePlayModule::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
Team* BasePlayModule::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
IPlayerManager* BasePlayModule::playerMgr() const { return gameMgr ? gameMgr->playerMgr() : nullptr; }

// Comes from the mechanism layer rather than the match manager, so it does not depend on gameMgr
// being set.
Vesk::Mechanism::BallManager* BasePlayModule::ballMgr() const {
    return Vesk::Mechanism::BallManager::Current();
}

// Pitcher and batter are found through the side now defending or attacking, so they follow the
// teams when the sides swap. Don't hold the pointer across such a change.
Player* BasePlayModule::pitcher() const {
    const Team* defense = defenseTeam();
    return defense ? defense->pitcher() : nullptr;
}

Player* BasePlayModule::batter() const {
    const Team* attack = attackTeam();
    return attack ? attack->curBatter() : nullptr;
}

// Points into the result held by the data manager; the caller doesn't own it and must not delete
// it.
GameResult* BasePlayModule::gameResult() const {
    DataManager* data = Instance::dataMgr();
    return data ? &data->gameResult() : nullptr;
}

// The states before the pitch.

void BasePlayModule::OnEnterWait() { Direct(gameDirection(), D::Wait_01); }

// The pitcher and the fielders are created before the Setup event goes out and before the manager
// resets and refreshes status and records, so those steps find the players in place.
void BasePlayModule::OnEnterStadiumInfo() {
    Sound(gameSound(), EffectSoundType::InGameStart);
    GameRecorder::OnGameStart();
    if (IPlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateDefender();
    }
    PlayEvents::Defense(DE::Setup, -1);
    if (gameMgr) {
        gameMgr->OnReset();
        gameMgr->RefreshPlayerStatus();
        gameMgr->RefreshPlayerRecord();
    }
    Direct(gameDirection(), D::Start);
    Say(gameSound(), CommentarySituation::Openning);
}

void BasePlayModule::OnUpdateStadiumInfo() {
    if (PlayTimePassed(S::StadiumIntro)) SetGameState(S::TeamIntro);
}

void BasePlayModule::OnEnterTeamIntro() { Direct(gameDirection(), D::Lineup_Def); }

void BasePlayModule::OnUpdateTeamIntro() {
    if (PlayTimePassed(S::TeamIntro)) SetGameState(S::PitcherAdmission);
}

void BasePlayModule::OnEnterPitcherAdmission() {
    if (gameMgr) gameMgr->OnReset();
    Direct(gameDirection(), IsLeft(pitcher()) ? D::PitcherAdmission_L : D::PitcherAdmission_R);
    if (GameCamera* camera = gameCamera()) camera->SetDefaultPitcherCamera();
}

void BasePlayModule::OnUpdatePitcherAdmission() {
    if (!PlayTimePassed(S::PitcherAdmission)) return;
    // Stops further updates of this state, so BatterAdmission is requested once even if the switch
    // does not take effect at once. The next entry starts the timer again.
    playTimer_.Active(false);
    SetGameState(S::BatterAdmission);
}

// The tie-break runner is placed on leaving, after the reset done on entering this state.
void BasePlayModule::OnExitPitcherAdmission() {
    const GameInfo* info = gameInfo();
    if (info && info->isTieBreaking) ActState::SetTieBreakingRunner();
}

bool BasePlayModule::batterFirstBall() const {
    const GameInfo* info = gameInfo();
    return info && info->batterFirstBall;
}

// Starts a new at-bat: the first-ball flag is raised, the last batter's pitching data and hold
// count are cleared, and the batter is created before the at-bat is recorded. The base update for
// this state is empty, so leaving it is up to an overriding module or an outside call.
void BasePlayModule::OnEnterBatterAdmission() {
    GameInfo* info = gameInfo();
    if (info) {
        info->batterFirstBall = true;
        info->ClearPitchingData();
    }
    if (IPlayerManager* players = playerMgr()) players->CreateBatter();
    GameRecorder::OnEnterAtBat(batter(), pitcher());
    if (gameMgr) {
        gameMgr->OnReset();
        gameMgr->RefreshPlayerRecord();
    }
    if (info) info->ResetHoldCount();
    Direct(gameDirection(), IsLeft(batter()) ? D::BatterAdmission_L : D::BatterAdmission_R);
    IGameSound* sound = gameSound();
    if (sound) sound->StopCheer(0.0f);
    ActState::PlayCheer();
    // The previous at-bat may have ended on a full count with its crowd loop still playing, so
    // that loop is stopped before the normal one starts.
    StopSound(sound, EffectSoundType::CrowdIdleFullcount, 0.0f);
    Sound(sound, EffectSoundType::CrowdIdle);
    Say(sound, CommentarySituation::BatterAdmission);
    PlayFlowLinks::Current().ResetShift();
    if (const Player* p = pitcher()) FPSDisplay::pitcherOverall = p->gameOverall();
    if (const Player* b = batter()) FPSDisplay::batterOverall = b->gameOverall();
    if (DataManager* data = Instance::dataMgr(); data && gameMgr) data->UpdateInGameMission(gameMgr, false);
}

// The opening sound started in StadiumIntro plays across the introductions and ends here. The call
// repeats for each later batter too.
void BasePlayModule::OnExitBatterAdmission() { StopSound(gameSound(), EffectSoundType::InGameStart, 0.5f); }

// When PlayerCompare leads to Ready2Hit this runs twice for the same pitch, so anything added here
// must bear repeating. The batter is created only if his actor is not active, which keeps the
// second pass from making him again.
void BasePlayModule::PreparePitch() {
    if (!Vesk::Mechanism::Instance::IsActorActive(Role::ePP_BATTER)) {
        if (IPlayerManager* players = playerMgr()) players->CreateBatter();
    }
    if (gameMgr) {
        gameMgr->OnReset();
        gameMgr->RefreshPlayerRecord();
    }
    ActState::PlayCheer();
    const GameInfo* info = gameInfo();
    IGameSound* sound = gameSound();
    // With 2 strikes and 3 balls the full-count crowd replaces the idle one; at 2 strikes and 2
    // balls it is the other way round. One loop is stopped whenever the other starts, so the two
    // don't overlap. Missing game information counts as no full count.
    const bool fullCount = info && info->strikeCount() == 2 && info->ballCount() == 3;
    StopSound(sound, fullCount ? EffectSoundType::CrowdIdle : EffectSoundType::CrowdIdleFullcount, 0.0f);
    Sound(sound, fullCount ? EffectSoundType::CrowdIdleFullcount : EffectSoundType::CrowdIdle);
    GameCamera* camera = gameCamera();
    const Team* attack = attackTeam();
    // Only the camera choice is left out here; the reset, cheer and crowd steps above are already
    // done.
    if (!camera || !attack) return;
    // The user's side decides the view: batting shows the batter's camera, otherwise the
    // pitcher's, which also depends on whether this is the at-bat's first ball.
    if (attack->isMyTeam()) camera->ActiveBatterCamera(IsLeft(batter()));
    else camera->ActivePitcherCamera(IsLeft(pitcher()), batterFirstBall(), static_cast<int>(S::Ready2Hit));
}

void BasePlayModule::OnEnterPlayerCompare() {
    PreparePitch();
    const Team* attack = attackTeam();
    PlayEvents::Offense(OE::EnterPitchAndSteal, attack ? attack->curBattingOrder() : 0);
}

void BasePlayModule::OnUpdatePlayerCompare() {
    if (PlayTimePassed(S::PlayerCompare)) SetGameState(S::Ready2Hit);
}

// Sets up one pitch: the runners take their leads, then AI teams decide on steals and holds, then
// the pitch zone, the batting prediction and the catcher's lead are renewed, and last the defense
// is told that the pitch is ready.
void BasePlayModule::OnEnterReady2Hit() {
    PreparePitch();
    // Cleared only after PreparePitch, which passes the flag to the pitcher's camera. The first
    // Ready2Hit of an at-bat thus still gets the first-ball view, and the following ones don't.
    if (GameInfo* info = gameInfo()) info->batterFirstBall = false;
    PlayFlowLinks& links = PlayFlowLinks::Current();
    links.OnLeadRunner();
    Team* attack = attackTeam();
    Team* defense = defenseTeam();
    PlayEvents::Offense(OE::EnterPitchAndSteal, attack ? attack->curBattingOrder() : 0);
    const GameForceSystem* force = gameMgr ? gameMgr->gameForce() : nullptr;
    // While the force system is active, the AI makes no steal or hold decision of its own.
    // Otherwise the two sides are checked separately, so with two AI teams both decide.
    if (!(force && force->isActive)) {
        if (attack && attack->isAI()) links.CheckStealBaseByAI();
        if (defense && defense->isAI()) links.CheckHoldBaseByAI();
    }
    if (defense) defense->RefreshPitchAnalysisZone();
    if (GameAct* act = gameAct()) {
        if (act->batting()) {
            act->batting()->ResetPrediction();
            act->batting()->CalcPredictionSize();
        }
        if (act->pitching()) act->pitching()->CatcherLead();
    }
    if (GameInfo* info = gameInfo()) info->pitchAndStealTime = 5.0f;
    PlayEvents::Defense(DE::Ready2Hit, -1);
}

// Counts down the 5 seconds set on entry. Nothing stops it at zero, so the value turns negative if
// the state lasts longer, and a reader should test for zero or less rather than for equality.
void BasePlayModule::OnUpdateReady2Hit() {
    if (GameInfo* info = gameInfo()) info->pitchAndStealTime -= Engine::Time::fixedDeltaTime();
}

}  // namespace Match
