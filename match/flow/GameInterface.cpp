/*
 * Applies match commands to the game info, the acts, the mechanism and the camera, and passes
 * notices to handlers registered under string keys. The parts are fetched through the game manager
 * at call time, and a command that lacks a part it needs ends quietly. Swings and bunts pass one
 * gate, set the error chances, may run the batting act and then share one finishing step. In a
 * network game a substitution is only sent to the protocol, while offline it is carried out here
 * between a pause and a resume. Initialize empties the handler registry, so handlers have to be
 * attached after it.
 */
#include "match/flow/GameInterface.h"

#include "base/settings/GameSetting.h"
#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "match/acts/Batting.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/acts/Hold.h"
#include "match/acts/OverLead.h"
#include "match/acts/Pitching.h"
#include "match/acts/Shift.h"
#include "match/camera/GameCamera.h"
#include "match/flow/ActState.h"
#include "match/flow/GameModule.h"
#include "match/hub/GameManager.h"
#include "match/hub/GameSoundTypes.h"
#include "match/hub/IMatchProtocol.h"
#include "match/hub/MatchParts.h"
#include "match/hub/MatchUtility.h"
#include "match/record/GameKeeper.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "tables/GameGlobal.h"

#include <any>

namespace Match {

Engine::EventToken GameInterface::UIDelegaters::Attach(const std::string& key,
                                                       std::function<void(const Args&)> handler) {
    if (!dicDelegates) return {};
    // The key's list is created on first use. Removing a handler by its token leaves the key in
    // the map, so IsContain stays true until Remove or Clear drops the key itself.
    return (*dicDelegates)[key].Add(std::move(handler));
}

void GameInterface::UIDelegaters::Remove(const std::string& key) {
    // Drops the whole key with the handlers of every owner, not just the caller's. To detach a
    // single free handler, use its token instead.
    if (dicDelegates) dicDelegates->erase(key);
}

void GameInterface::UIDelegaters::Execute(const std::string& key, const Args& args) {
    if (!dicDelegates) return;
    auto it = dicDelegates->find(key);
    // A key without handlers is a normal case: the notice is dropped, not queued, so a screen
    // attached later does not receive it.
    if (it == dicDelegates->end()) return;
    // A handler may detach keys while it runs: invoke a copy of the key's list.
    dgOnInterface handlers = it->second;
    handlers.Invoke(args);
}

void GameInterface::UIDelegaters::Clear() {
    if (dicDelegates) dicDelegates->clear();
}

void GameInterface::OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType moduleType) {
    // Handlers read these arguments by position and by exact type, since std::any does not
    // convert: an enum stored here cannot be read back as an int.
    ExeDelegate("OnGameEnd", Args{mode, subMode, moduleType});
}

void GameInterface::OnGameExit() { ExeDelegate("OnGameExit", Args{}); }

void GameInterface::OnGamePause() { ExeDelegate("OnGamePause", Args{}); }

void GameInterface::OnPause(bool pause) {
    // Network games are excluded because their pauses go out as protocol messages from the
    // OnChangePlayer family. Without game info nothing is paused at all, so the flag, the sound
    // and the mechanism do not drift apart.
    if (!gameMgr || gameMgr->isNetworkGame() || !gameMgr->gameInfo()) return;
    gameMgr->gameInfo()->pause = pause;
    if (pause) {
        if (IGameSound* sound = gameMgr->gameSound()) sound->Pause(true);
        Vesk::Mechanism::Instance::Pause();
        return;
    }
    // Never resume into a stopped clock: no scale seen yet means real time.
    const float scale = GameGlobal::timeScale > 0.0f ? GameGlobal::timeScale : 1.0f;
    // The pausing branch does not write the time scale itself, but resuming does. A GameGlobal
    // scale of 2 is applied as 2, while 0 or a negative one is applied as 1.
    Engine::Time::SetTimeScale(scale);
    if (IGameSound* sound = gameMgr->gameSound()) sound->Pause(false);
    Vesk::Mechanism::Instance::UnPause();
}

namespace {

namespace Mech = Vesk::Mechanism;

// The hub hands out a more general type, so the cast gives null both when no ball manager is set
// and when it is of another class. Callers test the result or rely on SwingAllowed having done so.
Mech::BallManager* HubBall() { return dynamic_cast<Mech::BallManager*>(Mech::Instance::BALL_MANAGER()); }

void RaiseOffense(Mech::OFFENSE_EVENT_TYPE type) {
    if (Mech::EventManager* em = Mech::Instance::EVENT_MANAGER()) em->OnEvent_Offense(type, -1);
}

}  // namespace

// Callers must have passed SwingAllowed first: gameMgr and its game info are used here without a
// check. OnSwing_V2 and OnBunt run the batting act before this, so the hit state read below is the
// one that act leaves behind.
void GameInterface::FinishSwing(bool isBunt) {
    GameInfo* info = gameMgr->gameInfo();
    GameAct::Batting* batting = gameMgr->gameAct() ? gameMgr->gameAct()->batting() : nullptr;
    if (batting) batting->OnSwingMotion(isBunt);
    if (info->isHit()) {
        // These steps belong to contact only. A miss leaves the attack throw open and does not
        // touch the ball's physics.
        info->SetAttackThrowEnd(true);
        if (batting) batting->OnPreDefense();
        // The ball flies when the swing reaches contact: the match relaunches it then.
        if (Mech::BallManager* ball = HubBall()) ball->ResetPhysics();
    } else if (!isBunt && !info->isHitByPitch()) {
        // The miss sound is for a full swing that met nothing; a missed bunt and a batter hit by
        // the pitch stay silent.
        if (IGameSound* sound = gameMgr->gameSound()) sound->PlaySound(static_cast<int>(EffectSoundType::HitMiss1));
    }
    if (gameMgr->isNetworkGame()) {
        if (IMatchProtocol* protocol = gameMgr->matchProtocol()) protocol->OnSend_N_MATCH_SWING();
    }
    // Despite its name, this event is raised for misses and bunts too, so a listener has to check
    // the game info for contact.
    RaiseOffense(Mech::OFFENSE_EVENT_TYPE::BatterHit);
}

namespace {

// A live pitch the batter may still offer at.
bool SwingAllowed(const GameInfo* info, bool force) {
    const Mech::BallManager* ball = HubBall();
    if (!info || !ball || ball->GetBallType() != BallType::PitchBall) return false;
    if (info->hitResult() == HitResult::Balls) return false;
    // Force lifts only the test for an earlier swing at this pitch. The tests above still hold, so
    // a forced swing is refused when the ball is no longer a pitch or the result is already Balls.
    return force || !info->isSwing();
}

}  // namespace

void GameInterface::Initialize() {
    // Clearing comes before the early return, so handlers attached earlier are lost even when
    // there is no batting act to receive the commands.
    delegaters.Clear();
    GameAct* act = gameMgr ? gameMgr->gameAct() : nullptr;
    if (!act || !act->batting()) return;
    // Reached through the manager, so a command outliving this interface does nothing.
    GameManager* mgr = gameMgr;
    // The lambda captures the manager and not this object, and looks the interface up on each
    // swing. The manager is known to be non-null here because the act came from it, but it has to
    // outlive the batting act's commands.
    act->batting()->commands.OnSwing_V2 = [mgr](SwingzoneArea area, bool force) {
        if (GameInterface* gi = mgr->gameInterface()) gi->OnSwing_V2(area, force);
    };
    act->batting()->commands.OnBunt = [mgr](bool force) {
        if (GameInterface* gi = mgr->gameInterface()) gi->OnBunt(force);
    };
}

void GameInterface::OnSwing_V2(SwingzoneArea swingArea, bool force) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!SwingAllowed(info, force)) return;
    // Error chances are set here, ahead of the batting act, and not inside FinishSwing, so a new
    // swing path has to make this call itself.
    ActState::SetErrorChance();
    if (GameAct* act = gameMgr->gameAct(); act && act->batting()) act->batting()->OnSwing(swingArea, HubBall());
    FinishSwing(false);
}

void GameInterface::OnBunt(bool force) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!SwingAllowed(info, force)) return;
    ActState::SetErrorChance();
    Mech::BallManager* ball = HubBall();
    // The ball can be used without a check because SwingAllowed has already refused a null one.
    // The bunt takes its timing from the ball, where OnSwing_V2 takes a swing zone from the
    // caller.
    if (GameAct* act = gameMgr->gameAct(); act && act->batting()) act->batting()->OnBunt(ball->pitchTiming(), ball);
    FinishSwing(true);
}

void GameInterface::OnSwing(Engine::Vector2 indicatorPoint, bool force) {
    if (!gameMgr || gameMgr->GetGameState() != GameStateType::Throw) return;
    // The indicator is stored before the swing is tested, so it moves even when the call below
    // then refuses the swing.
    if (GameAct* act = gameMgr->gameAct(); act && act->batting())
        act->batting()->SetHitIndicatorPos(indicatorPoint.x, indicatorPoint.y);
    OnSwing(force);
}

// Unlike OnSwing_V2, this does not ask the batting act to work out contact. FinishSwing acts on
// whatever hit state the game info already holds.
void GameInterface::OnSwing(bool force) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!SwingAllowed(info, force)) return;
    ActState::SetErrorChance();
    FinishSwing(false);
}

void GameInterface::OnSwing_AI_V2() {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    const Mech::BallManager* ball = HubBall();
    // This tests the ball and the result as SwingAllowed does, but ignores an earlier swing. It
    // only sets error chances: no motion, message or event follows from here.
    if (info && ball && ball->GetBallType() == BallType::PitchBall && info->hitResult() != HitResult::Balls)
        ActState::SetErrorChance();
}

void GameInterface::OnAutoContact() {
    if (!gameMgr) return;
    // Writes the opposite of the manager's present auto-tracking flag to the settings. The flag
    // itself is not assigned here.
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoTracking, !gameMgr->isAutoTracking);
}

void GameInterface::OnPitch(Engine::Vector2 indicatorPoint, PitchType pitchType, PitchRelease releaseType,
                                    float /*releaseRatio*/, float speedRatio, bool toReleaseState) {
    if (!gameMgr) return;
    GameAct* act = gameMgr->gameAct();
    const Team* defense = gameMgr->defenseTeam();
    const Player* thrower = defense ? defense->pitcher() : nullptr;
    if (act && act->pitching()) {
        // Falls back to pitch id 0 when there is no pitcher or he has no attributes; the pitch is
        // still selected and the state still changes.
        const int tid = thrower && thrower->playerAttribute() ? thrower->playerAttribute()->GetPitchTID(pitchType) : 0;
        act->pitching()->SelectPitch(tid, indicatorPoint, speedRatio, releaseType);
        act->pitching()->OnPitchInfo();
    }
    // The state changes last, so code that runs on entering it finds the pitch already selected.
    // With toReleaseState the match goes straight to ThrowRelease instead of ThrowWait.
    gameMgr->SetGameState(toReleaseState ? GameStateType::ThrowRelease : GameStateType::ThrowWait, true);
}

void GameInterface::OnIBBThrow() {
    if (!gameMgr) return;
    GameInfo* info = gameMgr->gameInfo();
    GameAct* act = gameMgr->gameAct();
    const Team* defense = gameMgr->defenseTeam();
    const Team* attack = gameMgr->attackTeam();
    // Checked before anything is changed, so a missing part cannot leave the count raised with no
    // pitch to go with it.
    if (!info || !act || !act->pitching()) return;
    const Player* thrower = defense ? defense->pitcher() : nullptr;
    const Player* hitter = attack ? attack->curBatter() : nullptr;
    const int tid = thrower && thrower->playerAttribute() ? thrower->playerAttribute()->GetFirstPitchTID() : 0;
    const bool left = hitter && hitter->isLeftHand;
    // The aim point depends on the batter's side: x is -1.63 for a left-hander and 1.47 for a
    // right-hander. With no batter the right-hander's point is used.
    const Engine::Vector2 point = left ? Engine::Vector2{-1.63f, 1.37f} : Engine::Vector2{1.47f, 1.32f};
    while (info->ballCount() < 4) info->IncBallCount();
    // By now the loop above has filled the count to four: from a count of 1 it adds three balls,
    // and from 4 it adds none.
    act->pitching()->SelectPitch(tid, point, 1.0f, PitchRelease::Normal);
    act->pitching()->OnPitchInfoAtIBB();
    // Setting Balls before the throw also closes the gate in SwingAllowed, so the batter cannot
    // swing at this pitch, not even with force.
    info->SetHitResult(HitResult::Balls);
    if (gameMgr->isNetworkGame()) {
        if (IMatchProtocol* protocol = gameMgr->matchProtocol()) protocol->OnSend_N_MATCH_BALL_COUNT(0);
    }
    gameMgr->SetGameState(GameStateType::ThrowWait, true);
}

void GameInterface::OnSwitchDefenseFormation(int formTID) {
    GameAct* act = gameMgr ? gameMgr->gameAct() : nullptr;
    if (!act || !act->shift()) return;
    // OnDefenseFormation takes no argument, so the chosen formation has to be stored in the act
    // before the call.
    act->shift()->shiftFormTID = formTID;
    act->shift()->OnDefenseFormation();
    if (gameMgr->isNetworkGame()) {
        if (IMatchProtocol* protocol = gameMgr->matchProtocol()) protocol->OnSend_N_MATCH_SWITCH_DEFFORM();
    } else {
        // Only an offline match refreshes the screens at once. A network game sends its message
        // and raises no notice from here.
        ExeDelegate("OnRefreshFormShift", Args{});
    }
}

void GameInterface::OnAdjustOption() {
    // Screens are told in any state, and even without a manager. The catcher's lead is redone only
    // in Ready2Hit.
    ExeDelegate("OnAdjustOption", Args{});
    if (!gameMgr || gameMgr->GetGameState() != GameStateType::Ready2Hit) return;
    if (GameAct* act = gameMgr->gameAct(); act && act->pitching()) act->pitching()->CatcherLead();
}

void GameInterface::OnOverLead(Vesk::Mechanism::E_PLAYER_POSITION runner) {
    if (GameAct* act = gameMgr ? gameMgr->gameAct() : nullptr; act && act->overLead())
        act->overLead()->SetOverLeadRunner(runner, true);
}

bool GameInterface::RunOrdersAllowed() const {
    // While the mechanism does not yet see the turn as able to end, runners may be ordered freely.
    // The tests below matter only after that point.
    if (!Mech::Utility::IsEnableTurnEnd(true)) return true;
    const auto* defense = dynamic_cast<const Mech::DefenseManager*>(Mech::Instance::DEFENSE_MANAGER());
    if (!defense) return false;
    const Mech::E_PLAYER_POSITION holder = defense->BallHavePlayer();
    // A held ball decides alone: orders stay open while an outfielder has it and close once any
    // other player does.
    if (holder != Mech::E_PLAYER_POSITION::ePP_NONE) return Mech::Utility::IsOutFielder(holder);
    const auto* hitCatch = defense->HIT_CATCH_MANAGER();
    const auto* throwCatch = defense->THROW_CATCH_MANAGER();
    const auto* throwing = defense->THROW_MANAGER();
    // A throw counts as in flight when the hit ball has been fielded and the catch of the throw is
    // set up but not yet made. A loose ball with no such throw therefore refuses orders.
    const bool throwInFlight = hitCatch && hitCatch->SetupDone && hitCatch->PlayDone && throwCatch &&
                               throwCatch->SetupDone && !throwCatch->PlayDone && throwing && throwing->SetupDone;
    // Reading the throw manager is sound only because throwInFlight already includes its null
    // check. A throw from an outfielder still lets runners go; one from an infielder does not.
    return throwInFlight && !Mech::Utility::IsInFielder(throwing->ThrowPlayer());
}

void GameInterface::OnRun(BaseType base, bool isAdvance) {
    if (!gameMgr || gameMgr->GetGameState() == GameStateType::TurnEnd || !RunOrdersAllowed()) return;
    const GameInfo* info = gameMgr->gameInfo();
    // After a ground-rule double or a home run, manual orders are refused.
    if (!info || info->hitResult() == HitResult::GroundDouble || info->hitResult() == HitResult::Homerun) return;
    // The base crosses over by its number, so both enums must number the bases alike. Nothing is
    // read back: this call is how the order is handed to the runner logic.
    Mech::RunnerAIFunc::IsEnableRunManual(static_cast<Mech::MBaseType>(static_cast<int>(base)), isAdvance);
}

void GameInterface::OnRunAll(bool isAdvance) {
    const BaseType advancing[] = {BaseType::Base_H, BaseType::Base_3, BaseType::Base_2, BaseType::Base_1};
    const BaseType returning[] = {BaseType::Base_1, BaseType::Base_2, BaseType::Base_3, BaseType::Base_H};
    // OnRun repeats its checks for each base, so if one order changes the fielding or the state,
    // the bases after it can still be refused.
    for (BaseType base : isAdvance ? advancing : returning) OnRun(base, isAdvance);
}

void GameInterface::OnChangePlayer() {
    if (!gameMgr) return;
    GameInfo* info = gameMgr->gameInfo();
    if (gameMgr->isNetworkGame()) {
        // Only the flag is set on this side. OnPause would ignore a network game, so sound and
        // mechanism are not stopped here, and the state does not change either.
        if (info) info->pause = true;
        const Team* away = gameMgr->awayTeam();
        if (IMatchProtocol* protocol = gameMgr->matchProtocol())
            protocol->OnSend_N_MATCH_PAUSE(true, away && away->isMyTeam(), 1);
        if (IGameSound* sound = gameMgr->gameSound()) sound->PlaySound(static_cast<int>(EffectSoundType::CallTime));
        return;
    }
    // Marks the pause as this user's own; OnChangePlayerComplete and OnChangePlayerCancel clear it
    // again.
    if (info) info->isMyPause = true;
    OnPause(true);
    gameMgr->SetGameState(GameStateType::Pause, true);
}

void GameInterface::OnChangePlayerComplete(const std::vector<ChangeData>& changes) {
    if (!gameMgr) return;
    const Team* away = gameMgr->awayTeam();
    const Team* home = gameMgr->homeTeam();
    if (gameMgr->isNetworkGame()) {
        // In a network game the list is only sent. Neither the line-up nor the state is changed by
        // this call.
        if (IMatchProtocol* protocol = gameMgr->matchProtocol())
            protocol->OnSend_N_MATCH_PLAYER_CHANGE(away && away->isMyTeam(), changes);
        return;
    }
    // The keeper reports the change to a server that follows the match; the match makes it here
    // either way.
    if (gameMgr->gameKeeper())
        GameKeeper::OnSend_INGAME_PLAYER_CHANGE(home && home->isMyTeam() ? FieldType::Home : FieldType::Away, changes);
    // Runner cards are collected before ChangePlayer runs, as the substitution may replace the
    // very players on base. The value stays empty when no runner is found, which tells bases empty
    // apart from a set of ids.
    std::optional<GameAct::Change::RunnerIDs> runnerIDs;
    if (const IPlayerManager* players = gameMgr->playerMgr()) {
        GameAct::Change::RunnerIDs ids{};
        const Mech::E_PLAYER_POSITION roles[] = {Mech::E_PLAYER_POSITION::ePP_RUNNER_1B, Mech::E_PLAYER_POSITION::ePP_RUNNER_2B,
                                                 Mech::E_PLAYER_POSITION::ePP_RUNNER_3B};
        bool any = false;
        for (size_t i = 0; i < 3; ++i) {
            if (const Player* runner = players->GetPlayer(roles[i])) {
                // The slot is the base less one: with runners on first and third, slots 0 and 2
                // are filled and slot 1 keeps its initial value.
                ids[i] = runner->cardTID();
                any = true;
            }
        }
        if (any) runnerIDs = ids;
    }
    if (GameInfo* info = gameMgr->gameInfo()) info->isMyPause = false;
    Team* attack = gameMgr->attackTeam();
    // The change goes to the attacking team if it is mine and to the defending team otherwise,
    // whichever half of the inning it is.
    Team* mine = attack && attack->isMyTeam() ? attack : gameMgr->defenseTeam();
    if (GameAct* act = gameMgr->gameAct(); act && act->change()) act->change()->ChangePlayer(mine, changes, runnerIDs);
    // Time and sound resume before the ChangePlayer state is entered, so that state does not start
    // under a paused clock.
    OnPause(false);
    gameMgr->SetGameState(GameStateType::ChangePlayer, true);
}

void GameInterface::OnChangePlayerCancel() {
    if (!gameMgr) return;
    if (gameMgr->isNetworkGame()) {
        const Team* away = gameMgr->awayTeam();
        if (IMatchProtocol* protocol = gameMgr->matchProtocol())
            protocol->OnSend_N_MATCH_PAUSE(false, away && away->isMyTeam(), 0);
        return;
    }
    OnPause(false);
    if (GameInfo* info = gameMgr->gameInfo()) info->isMyPause = false;
    // Offline, cancelling undoes what OnChangePlayer did and returns to Ready2Hit without touching
    // the line-up.
    gameMgr->SetGameState(GameStateType::Ready2Hit, false);
}

void GameInterface::OnChangePlayerMeToo() {
    // Joining a pause has meaning only in a network game. Unlike OnChangePlayer, it sets no local
    // flag and passes 0 as the last argument.
    if (!gameMgr || !gameMgr->isNetworkGame()) return;
    const Team* away = gameMgr->awayTeam();
    if (IMatchProtocol* protocol = gameMgr->matchProtocol())
        protocol->OnSend_N_MATCH_PAUSE(true, away && away->isMyTeam(), 0);
}

void GameInterface::OnPressBunt(BuntType buntType) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info) return;
    // Once the pitch has resulted in Balls there is nothing to bunt at, so the stance is dropped,
    // with no event and no message.
    if (info->hitResult() == HitResult::Balls) {
        info->SetBuntReady(false);
        return;
    }
    // Stance and type are stored before the event and the message, so whoever reacts to them and
    // reads the game info finds the new values.
    info->SetBuntReady(true);
    info->SetBuntType(buntType);
    if (Vesk::Mechanism::EventManager* em = Vesk::Mechanism::Instance::EVENT_MANAGER())
        em->OnEvent_Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE::PressBunt, -1);
    SendBunt();
}

void GameInterface::SendBunt() const {
    // The manager is used unchecked, since both callers have already reached the game info through
    // it.
    if (!gameMgr->isNetworkGame()) return;
    const Team* attack = gameMgr->attackTeam();
    // Only a side that is controlled here or played by the computer is reported; a stance of any
    // other attacking team is not sent on.
    if (!attack || !(attack->isControl() || attack->isAI())) return;
    if (IMatchProtocol* protocol = gameMgr->matchProtocol()) protocol->OnSend_N_MATCH_BUNT();
}

void GameInterface::OnReleaseBunt(BuntType) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    // Once the batter has swung or bunted, letting go no longer takes the stance away, so the
    // running motion keeps it.
    if (!info || info->isSwing()) return;
    info->SetBuntReady(false);
    if (Vesk::Mechanism::EventManager* em = Vesk::Mechanism::Instance::EVENT_MANAGER())
        em->OnEvent_Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE::ReleaseBunt, -1);
    SendBunt();
}

void GameInterface::OnSteal(Vesk::Mechanism::E_PLAYER_POSITION runner, bool isActive) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info) return;
    using Role = Vesk::Mechanism::E_PLAYER_POSITION;
    // The flag is the target base's; the runner's planned delay stays as it was.
    switch (runner) {
        // The delay is read and written back because SetStealBase takes flag and delay together.
        // Calling a steal off thus keeps its delay for a later order.
        case Role::ePP_RUNNER_3B: info->SetStealBase(BaseType::Base_H, isActive, info->stealDelayTime3BtoHB()); break;
        case Role::ePP_RUNNER_2B: info->SetStealBase(BaseType::Base_3, isActive, info->stealDelayTime2Bto3B()); break;
        case Role::ePP_RUNNER_1B: info->SetStealBase(BaseType::Base_2, isActive, info->stealDelayTime1Bto2B()); break;
        default: break;
    }
}

void GameInterface::OnPitchStart() {
    if (GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr) info->SetPitchStart(true);
}

void GameInterface::OnBatterReady() {
    if (!gameMgr) return;
    // No pitch is selected here, so this works with the selection the pitching act already holds
    // from an earlier step.
    if (GameAct* act = gameMgr->gameAct(); act && act->pitching()) act->pitching()->OnPitchInfo();
    gameMgr->SetGameState(GameStateType::ThrowWait, true);
}

void GameInterface::OnHold(BaseType base) {
    if (base == BaseType::Max || !gameMgr) return;
    // The base and the lowered count are stored before the state change, so code run on entering
    // ThrowWait sees them. The count drops even when there is no hold act.
    if (GameAct* act = gameMgr->gameAct(); act && act->hold()) act->hold()->holdBase = base;
    if (GameInfo* info = gameMgr->gameInfo()) info->DecHoldCount();
    gameMgr->SetGameState(GameStateType::ThrowWait, true);
}

void GameInterface::OnThrow(BaseType base) {
    const int n = static_cast<int>(base);
    // Both ends are checked because the base travels on as a plain number. Max is let through on
    // purpose, as it stands for the relay.
    if (n < static_cast<int>(BaseType::Base_1) || n > static_cast<int>(BaseType::Max)) return;
    if (Vesk::Mechanism::EventManager* em = Vesk::Mechanism::Instance::EVENT_MANAGER())
        em->OnEvent_Defense(Vesk::Mechanism::DEFENSE_EVENT_TYPE::DefenseBase, n);
}

void GameInterface::OnStealThrow() {
    const GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info) return;
    // The order of the tests picks the lead runner: on a double steal of second and third, the
    // throw goes to third. With no steal on, nothing is thrown.
    if (info->steal3BtoHB()) OnThrow(BaseType::Base_H);
    else if (info->steal2Bto3B()) OnThrow(BaseType::Base_3);
    else if (info->steal1Bto2B()) OnThrow(BaseType::Base_2);
}

void GameInterface::OnViewMode() {
    if (!gameMgr) return;
    switch (gameMgr->curModuleType()) {
        case PlayModuleType::SinglePlay:
            // The second argument is true only when the match stands in Ready2Hit; the network
            // switch below passes false in any state.
            gameMgr->ChangeModule(PlayModuleType::SingleView, gameMgr->GetGameState() == GameStateType::Ready2Hit);
            break;
        case PlayModuleType::NetPlay: gameMgr->ChangeModule(PlayModuleType::NetView, false); break;
        case PlayModuleType::SingleView:
        // The match is already being watched, so the request instead withdraws a change that was
        // still waiting.
        case PlayModuleType::NetView: OnCancelModuleChange(); break;
        default: break;
    }
}

void GameInterface::OnManualMode() {
    if (!gameMgr) return;
    switch (gameMgr->curModuleType()) {
        // Mirrors OnViewMode: a watched module goes back to its played counterpart, and a played
        // one cancels a waiting change. Other types, CampaignSingleView among them, are left
        // alone.
        case PlayModuleType::SingleView: gameMgr->ChangeModule(PlayModuleType::SinglePlay, false); break;
        case PlayModuleType::NetView: gameMgr->ChangeModule(PlayModuleType::NetPlay, false); break;
        case PlayModuleType::SinglePlay:
        case PlayModuleType::NetPlay: OnCancelModuleChange(); break;
        default: break;
    }
}

void GameInterface::OnCancelModuleChange() {
    GameModule* module = gameMgr ? gameMgr->gameModule() : nullptr;
    if (!module) return;
    // A waiting change is cancelled by naming the current module as the next one. Both slots are
    // reset, the general one and the one for the next inning.
    module->SetNextModule(module->moduleType());
    module->SetNextInningModule(module->moduleType());
}

void GameInterface::OnViewCamChange() {
    GameCamera* camera = gameMgr ? gameMgr->gameCamera() : nullptr;
    if (!camera) return;
    // A watched match steps through its own cameras and returns before the strike-zone notice
    // below.
    if (gameMgr->isViewGame()) {
        camera->ActiveCamera(camera->NextViewCamera(), false, nullptr);
        return;
    }
    Team* attack = gameMgr->attackTeam();
    Team* defense = gameMgr->defenseTeam();
    if (attack && attack->isMyTeam()) {
        const Player* batter = attack->curBatter();
        const bool left = batter && batter->playerBase() &&
                          MatchUtility::IsLeftHand(false, batter->playerBase()->playerHand());
        // The camera follows the batter's hitting hand, or the pitcher's throwing hand in the
        // branch below. A missing player or card counts as right-handed.
        camera->NextBatterCamera(left);
    } else if (defense && defense->isMyTeam()) {
        const Player* pitcher = defense->pitcher();
        camera->NextPitcherCamera(pitcher && pitcher->playerBase() && pitcher->playerBase()->IsLeftThrowHand(true));
    }
    // Raised even when neither team is mine and no camera was switched.
    ExeDelegate("OnResizeStrikeZone", Args{});
}

// Handlers attach by the key string, which often differs from the method name: OnShieldEffect
// raises "OnShield" and OnBurningEffect raises "OnBurningStart".
void GameInterface::OnRefreshFormShift() { ExeDelegate("OnRefreshFormShift", Args{}); }
// Shares its key with OnAdjustOption but leaves the catcher's lead alone.
void GameInterface::OnAdjustOptionUI() { ExeDelegate("OnAdjustOption", Args{}); }
void GameInterface::OnResizeStrikeZone() { ExeDelegate("OnResizeStrikeZone", Args{}); }
void GameInterface::OnShieldEffect() { ExeDelegate("OnShield", Args{}); }
void GameInterface::OnChangeSimulation() { ExeDelegate("OnChangeSimulation", Args{}); }
void GameInterface::OnRefreshScoreBoard() { ExeDelegate("OnRefreshScoreBoard", Args{}); }
void GameInterface::OnSpecialBall(int ballId) { ExeDelegate("OnSpecialBall", Args{ballId}); }
void GameInterface::OnStartTime(int time) { ExeDelegate("OnStartTime", Args{time}); }
void GameInterface::OnShowEmoticon(int id, bool byAttackingTeam) {
    ExeDelegate("OnShowEmoticon", Args{id, byAttackingTeam});
}
void GameInterface::OnBullsEye(bool l, bool c, bool r) { ExeDelegate("OnBullsEye", Args{l, c, r}); }
void GameInterface::OnStadiumHR(bool l, bool c, bool r) { ExeDelegate("OnStadiumHR", Args{l, c, r}); }
void GameInterface::OnBurningEffect() { ExeDelegate("OnBurningStart", Args{}); }
void GameInterface::OnPlayerChange(const std::vector<ChangeData>& changes) {
    // The whole list is copied into a single argument, so a handler reads element 0 as a
    // std::vector of ChangeData.
    ExeDelegate("OnPlayerChange", Args{changes});
}
void GameInterface::OnTurnResult(TurnResult turnResult, Player* player) {
    ExeDelegate("OnTurnResult", Args{turnResult, player});
}
void GameInterface::OnShowExclamationError(Player* player, bool isPitcher) {
    // Both error notices share one key. The second argument is 0 for the exclamation and 1 for the
    // question; the third is 0 for a pitcher and 1 for anyone else.
    ExeDelegate("OnShowError", Args{player, 0, isPitcher ? 0 : 1});
}
void GameInterface::OnShowQuestionError(Player* player, bool isPitcher) {
    ExeDelegate("OnShowError", Args{player, 1, isPitcher ? 0 : 1});
}
void GameInterface::OnHRResult(int result, int value, int subValue, int ratio) {
    ExeDelegate("OnHRHitResult", Args{result, value, subValue, ratio});
}
void GameInterface::OnSkillLog(const std::string& text) { ExeDelegate("OnSkillLog", Args{text}); }

}  // namespace Match
