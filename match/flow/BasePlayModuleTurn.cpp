// The states that close a play and the match: Control, TurnEnd, HomeRun, Score, the inning
// change, the substitution cut-scene, the pause, the game end and exit, and NotOut.
#include "match/flow/BasePlayModule.h"

#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/camera/GameCamera.h"
#include "match/data/ChangeInfo.h"
#include "match/flow/ActState.h"
#include "match/flow/GameInterface.h"
#include "match/flow/PlayCues.h"
#include "match/flow/PlayEvents.h"
#include "match/flow/PlayRecording.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/hub/PlayFlowLinks.h"
#include "match/record/GameKeeper.h"
#include "match/record/GameRecorder.h"
#include "match/record/GameResult.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"

namespace Match {

namespace {

using PlayCues::Direct;
using PlayCues::IsLeft;
using PlayCues::Runners;
using PlayCues::Say;
using PlayCues::Sound;
using PlayCues::StopSound;

using S = GameStateType;
using D = IngameDirectionType;
using E = EffectSoundType;
using C = CommentarySituation;
using DE = Vesk::Mechanism::DEFENSE_EVENT_TYPE;
using OE = Vesk::Mechanism::OFFENSE_EVENT_TYPE;
using JE = Vesk::Mechanism::JUDGE_EVENT_TYPE;
using MB = Vesk::Mechanism::MBaseType;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

// The argument counts the runners without the batter, so 2 on base make a three-run homer. The
// default stands for full bases.
TurnResult HomerunResult(int runnersOnBase) {
    switch (runnersOnBase) {
        case 0: return TurnResult::SoloHomerun;
        case 1: return TurnResult::TwoRunHomerun;
        case 2: return TurnResult::ThreeRunHomerun;
        default: return TurnResult::Grandslam;
    }
}

}  // namespace

// Answers whether the play may close, but also has a side effect: during a steal it moves the
// camera to the defence. Callers should expect that from what looks like a plain query.
bool BasePlayModule::IsEnabledTurnEnd() {
    const GameInfo* info = gameInfo();
    Vesk::Mechanism::BallManager* ball = ballMgr();
    GameCamera* camera = gameCamera();
    // Clearing the flag makes the switch happen once per steal; otherwise each later call would
    // activate the camera again.
    if (info && info->isSteal() && enableStealCam_ && camera && camera->curCamTime() > stealTime) {
        enableStealCam_ = false;
        camera->ActiveCamera(CameraType::Steal_Defense, false, ball ? ball->ballObject() : nullptr);
    }
    // A cut-scene that waits for its turn, or plays it, would be dropped or cut by the turn's end.
    if (const IGameDirection* direction = gameDirection(); direction && direction->holdsPlay()) return false;
    const HitResult result = info ? info->hitResult() : HitResult::None;
    // A home run never ends by this route. A ground double ends once the ball's physics reports an
    // impact, and without a ball or physics the answer stays no.
    if (result == HitResult::Homerun) return false;
    if (result == HitResult::GroundDouble) {
        const BallPhysics* physics = ball ? ball->ballPhysics() : nullptr;
        return physics && physics->IsImpacted;
    }
    return Vesk::Mechanism::Utility::IsEnableTurnEnd(false);
}

void BasePlayModule::OnRecording() {
    if (!gameMgr) return;
    // Takes the state of the play from the manager and hands it to the recorder in one step, so
    // the timing of this call decides what is recorded.
    PlayRecording::OnRecording(PlayRecording::Gather(*gameMgr), IPlayRecordSink::Recorder());
}

// Closes the books on one turn. Recording and the mission update come before ProcessTurnEnd, so
// they see the play as it stood; the pitch statistics come after it and still need the result,
// which is reset only in OnExitTurnEnd.
void BasePlayModule::OnEnterTurnEnd() {
    OnRecording();
    if (DataManager* data = Instance::dataMgr(); data && gameMgr) data->UpdateInGameMission(gameMgr, false);
    GameInfo* info = gameInfo();
    if (!info) return;
    info->ProcessTurnEnd();
    const Vesk::Mechanism::BallManager* ball = ballMgr();
    // Where the pitch crossed the plate plane; without a ball both statistics below receive (0,
    // 0).
    const Engine::Vector2 zone = ball ? ball->splineZeroPos() : Engine::Vector2{};
    if (Team* defense = defenseTeam()) {
        const Player* p = defense->pitcher();
        const PlayerAttribute* attribute = p ? p->playerAttribute() : nullptr;
        // The pitch is counted by type, and the type is looked up through the pitcher's own
        // attributes. Without them the pitch is not counted.
        if (attribute) defense->IncPitchAnalysisData(zone.x, zone.y, attribute->GetPitchTypeByID(info->pitchTID()));
    }
    ActState::AddPlayPattern();
    if (info->hitResult() != HitResult::None) info->AddPitchingData(zone.x, zone.y);
}

// Resets what the turn left behind. This has to wait for the exit, because the entry handler still
// reads the hit result.
void BasePlayModule::OnExitTurnEnd() {
    if (GameAct* act = gameAct()) act->Reset();
    if (GameInfo* info = gameInfo()) info->ResetResult();
    if (GameRecorder* recorder = gameMgr ? gameMgr->gameRecorder() : nullptr) recorder->ChangeScore();
    GameKeeper::OnSend_INGAME_TURNEND();
    if (Player* p = pitcher(); p && p->playerAttribute()) p->playerAttribute()->RefreshAttributes();
}

void BasePlayModule::OnEnterHomeRun() {
    const Team* attack = attackTeam();
    // The runners are counted before the batter is turned into a runner below; later he could be
    // counted twice. With one runner on base the result is TwoRunHomerun.
    const TurnResult result = HomerunResult(Runners(Vesk::Mechanism::RunnerCountType::normal));
    if (GameInterface* gi = gameInterface()) gi->OnTurnResult(result, batter());
    IGameSound* sound = gameSound();
    Sound(sound, E::CallHomeRun);
    const bool homeBats = attack && attack->fieldType() == FieldType::Home;
    Sound(sound, homeBats ? E::CrowdCheerHomerun_Home : E::CrowdCheerHomerun_Away);
    // The batter becomes a runner before the home run events go out, so that he is among the
    // runners when they are handled.
    PlayEvents::Offense(OE::ChangeBatter2Runner, -1);
    PlayEvents::Offense(OE::HomeRun, -1);
    PlayEvents::Defense(DE::HomeRun, -1);
    PlayEvents::Judge(JE::HomeRun, MB::None, false);
    Direct(gameDirection(), D::HomeRun_base1);
}

void BasePlayModule::OnEnterScore() {
    IGameSound* sound = gameSound();
    Sound(sound, E::Score);
    const GameInfo* info = gameInfo();
    const HitResult result = info ? info->hitResult() : HitResult::None;
    // These two results get the score sound but no line about the point.
    if (result == HitResult::Homerun || result == HitResult::GroundDouble) return;
    const Team* defense = defenseTeam();
    // The line is chosen from the user's view: a run against the user's fielding team is a lost
    // point, any other a gained one.
    Say(sound, defense && defense->isMyTeam() ? C::LostPoint : C::GainPoint);
}

void BasePlayModule::OnEnterChangeInning() {
    IGameSound* sound = gameSound();
    Sound(sound, E::InGameInning);
    Direct(gameDirection(), D::ChangeInning);
    Say(sound, C::InningChange);
    PlayEvents::Offense(OE::ChangeInning, -1);
    PlayEvents::Judge(JE::InningEnd, MB::None, false);
    if (GameInfo* info = gameInfo()) info->ClearPitchingData();
}

void BasePlayModule::OnUpdateChangeInning() {
    if (!PlayTimePassed(S::ChangeInning)) return;
    playTimer_.Active(false);
    SetGameState(S::ChangeInningEnd);
}

// Moves the game into the next half inning. Old positions and runners are cleared first, then the
// new actors are created, and only then is the defence set up.
void BasePlayModule::OnExitChangeInning() {
    StopSound(gameSound(), E::InGameInning, 1.0f);
    GameInfo* info = gameInfo();
    if (info) info->ChangeInning();
    // Info must change first, since the manager is given the inning type read from it. In the
    // other order it would receive the half that has just ended.
    if (gameMgr && info) gameMgr->ChangeInning(info->inningType(), false, false);
    // The computer's relief rules read this inning's hits, walks and runs off the pitcher on the
    // mound; the stint record is one for both sides, so a half inning starts it afresh.
    GameRecorder::InningPitcherRecord()->Reset();
    if (Vesk::Mechanism::BallManager* ball = ballMgr()) ball->Reset();
    PlayEvents::Defense(DE::Reset, -1);
    PlayEvents::Offense(OE::Reset, 0);
    PlayEvents::Judge(JE::Reset, MB::None, false);
    PlayEvents::Defense(DE::Clear, -1);
    PlayEvents::Offense(OE::ClearRunner, -1);
    // The old actors are switched off before the new pitcher and fielders are created, so the two
    // sets do not stand on the field together.
    Vesk::Mechanism::Instance::SetAllActorActive(false, false);
    if (IPlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateDefender();
    }
    PlayEvents::Defense(DE::Setup, -1);
}

void BasePlayModule::OnExitChangeInningEnd() {
    const GameInfo* info = gameInfo();
    // The tie-break runner is placed here, after OnExitChangeInning has cleared the runners;
    // placed earlier he would be removed again.
    if (info && info->isTieBreaking) ActState::SetTieBreakingRunner();
}

// Rebuilds the actors for the new line-up, opens the at-bat record and then shows one
// substitution. The record is opened before the change is looked up, so it happens even if there
// is nothing to show.
void BasePlayModule::OnEnterChangePlayer() {
    IGameSound* sound = gameSound();
    Sound(sound, E::InGamePlayerChange);
    if (Vesk::Mechanism::BallManager* ball = ballMgr()) ball->Reset();
    if (sound) sound->StopCheer(1.0f);
    Vesk::Mechanism::Instance::SetActorActive(Role::ePP_BATTER, false);
    Vesk::Mechanism::Instance::SetAllActorActive(false, true);
    if (IPlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateBatter();
        players->CreateDefender();
    }
    PlayEvents::Defense(DE::Setup, -1);
    if (gameMgr) gameMgr->OnReset();
    // Comes after the actors are created, so the at-bat is opened with the batter and pitcher now
    // in play.
    GameRecorder::OnEnterAtBat(batter(), pitcher());

    GameAct* act = gameAct();
    GameAct::Change* change = act ? act->change() : nullptr;
    if (!change) return;
    const Team* defense = defenseTeam();
    IGameDirection* direction = gameDirection();
    // One substitution is shown per entry: the user's fielding side sees its own change first.
    const bool defenseFirst = change->offenseTeamChangeList.empty() || (defense && defense->isMyTeam());
    // The list is tested again because a fielding user may have no change of his own; the batting
    // side's change is then shown instead.
    if (defenseFirst && !change->defenseTeamChangeList.empty()) {
        const Player* in = change->defenseTeamChangeList.front()->inPlayer.get();
        // An entry without an incoming player gets the role ePP_NONE and so ends in the general
        // defender scene.
        const Role position = in ? in->actorPosition() : Role::ePP_NONE;
        change->SetChangePlayerRole(false, position);
        if (position == Role::ePP_P) {
            GameCamera* camera = gameCamera();
            if (camera && defense && defense->isMyTeam()) camera->SetDefaultPitcherCamera();
            Direct(direction, IsLeft(in) ? D::ChangePitcher_L : D::ChangePitcher_R);
            Say(sound, C::PitcherChange);
        } else if (position == Role::ePP_C) {
            Direct(direction, D::ChangeCatcher);
        } else {
            Direct(direction, D::ChangeDefender, false, position);
        }
        return;
    }
    if (change->offenseTeamChangeList.empty()) return;
    const ChangeInfo& entry = *change->offenseTeamChangeList.front();
    const Player* in = entry.inPlayer.get();
    // The outgoing player is recorded before the incoming one. Only this batting branch records
    // the two situations here.
    GameRecorder::OnSituation(GameSituationType::CHANGE_OUT, entry.outPlayer.get(), 0);
    GameRecorder::OnSituation(GameSituationType::CHANGE_IN, in, 0);
    const Role position = in ? in->actorPosition() : Role::ePP_NONE;
    change->SetChangePlayerRole(true, position);
    if (position == Role::ePP_BATTER) {
        Direct(direction, IsLeft(in) ? D::ChangeBatter_L : D::ChangeBatter_R);
        Say(sound, C::BatterChange);
        // The defensive shift is reset for a new batter only; a new runner leaves it as it is.
        PlayFlowLinks::Current().ResetShift();
    } else {
        Direct(direction, D::ChangeRunner, false, position);
    }
}

void BasePlayModule::OnUpdateChangePlayer() {
    if (PlayTimePassed(S::ChangePlayer)) SetGameState(S::PlayerCompare);
}

void BasePlayModule::OnExitChangePlayer() {
    StopSound(gameSound(), E::InGamePlayerChange, 0.0f);
    // The lists are read on entry to choose the scene, so they are cleared only on the way out.
    if (GameAct* act = gameAct(); act && act->change()) act->change()->Clear();
}

void BasePlayModule::OnEnterPause() {
    GameAct* act = gameAct();
    // A change that is already under way is left alone; clearing it on a pause would lose it.
    if (act && act->change() && !act->change()->manager.isStart()) {
        ChangeManager& manager = act->change()->manager;
        manager.Clear();
        const Team* attack = attackTeam();
        // Start keeps the change prepared only when it is allowed now.
        manager.Start(attack && attack->isMyTeam());
    }
    if (gameMgr) gameMgr->RefreshPlayerStatus();
}

// Closes the record first, then gathers the result from the manager, then sends the end of the
// game, so the result is ready before the message goes out.
void BasePlayModule::OnEnterGameEnd() {
    GameRecorder::OnGameEnd();
    if (GameResult* result = gameResult()) result->GatherBy(gameMgr);
    GameKeeper::OnSend_INGAME_GAMEEND();
    const GameInfo* info = gameInfo();
    const Team* home = gameMgr ? gameMgr->homeTeam() : nullptr;
    bool userWins = false;
    if (info) {
        // If the home team is missing or not the user's, the user's score is taken from the away
        // side.
        const bool userIsHome = home && home->isMyTeam();
        const int mine = userIsHome ? info->homeScore() : info->awayScore();
        const int theirs = userIsHome ? info->awayScore() : info->homeScore();
        // Only a higher score counts as a win: 3 to 3 plays the same sound as a loss, and so does
        // a missing info.
        userWins = mine > theirs;
    }
    IGameSound* sound = gameSound();
    Sound(sound, userWins ? E::InGameWin : E::InGameLose);
    Direct(gameDirection(), D::GameEnd);
    Say(sound, C::Closing);
    PlayEvents::Judge(JE::Reset, MB::None, false);
}

void BasePlayModule::OnUpdateGameEnd() {
    if (PlayTimePassed(S::GameEnd)) SetGameState(S::GameExit);
}

void BasePlayModule::OnEnterGameExit() {
    if (GameInterface* gi = gameInterface())
        gi->OnGameEnd(Instance::MatchInfo::gameMode(), Instance::MatchInfo::gameSubMode(), GetModuleType());
}

// The batter is not out and may run, so after clearing the pitch and announcing the play this
// state hands over to Control at once.
void BasePlayModule::OnEnterNotOut() {
    Vesk::Mechanism::BallManager* ball = ballMgr();
    if (ball && ball->GetBallType() == BallType::PitchBall) ball->DestroyBall();
    const GameInfo* info = gameInfo();
    // OnUpdateThrow has had the wild pitch checked before coming here, so the flag is settled.
    // Without info the blocked variant is sent.
    PlayEvents::Defense(info && info->isWildPitch() ? DE::NotOut_WildPitch : DE::NotOut_Blocked, -1);
    ActState::OnDirectionNotOut();
    PlayEvents::Offense(OE::NotOut, -1);
    SetGameState(S::Control);
}

}  // namespace Match
