/*
 * Turns player input and interface requests into changes of the running match. The play commands
 * write to the match info, send offense or defense events, or move the game state, module or
 * camera on through the manager. The remaining commands are notifications that reach the
 * interface's delegates by a text key. Nothing is stored here except the manager pointer, so each
 * command looks up what it needs when called and leaves out the steps whose target is absent.
 */
#include "match/state/GameInterfaceCommands.h"

#include "match/MatchUtility.h"
#include "match/acts/GameAct.h"
#include "match/acts/Hold.h"
#include "match/acts/Pitching.h"
#include "match/camera/GameCamera.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameModule.h"
#include "match/game/GameManager.h"
#include "match/player/Player.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "club/card/PlayerBase.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"

#include <any>

namespace Match {

// The key and the argument list form the contract with the registered delegate. Arguments travel
// as std::any, which gives a value back only as the exact type stored, so an int must be read as
// an int. Without a manager or an interface the notification is dropped without a sign.
void GameInterfaceCommands::Raise(const char* key, std::initializer_list<std::any> args) const {
    if (GameInterface* gi = gameMgr ? gameMgr->gameInterface() : nullptr) gi->ExeDelegate(key, GameInterface::Args(args));
}

void GameInterfaceCommands::OnPressBunt(BuntType buntType) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info) return;
    // Once the result stands at Balls, a press lowers the bunt instead of raising it, and no event
    // goes out. The stored bunt type is left alone.
    if (info->hitResult() == HitResult::Balls) {
        info->SetBuntReady(false);
        return;
    }
    // Readiness and type are written before the event, so a handler that reads the match info
    // during PressBunt finds both up to date.
    info->SetBuntReady(true);
    info->SetBuntType(buntType);
    if (Vesk::Mechanism::EventManager* em = Vesk::Mechanism::Instance::EVENT_MANAGER())
        em->OnEvent_Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE::PressBunt, -1);
}

void GameInterfaceCommands::OnReleaseBunt(BuntType) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    // After the swing has begun a release is ignored, so the bunt stance holds for that swing and
    // no ReleaseBunt event is sent.
    if (!info || info->isSwing()) return;
    info->SetBuntReady(false);
    if (Vesk::Mechanism::EventManager* em = Vesk::Mechanism::Instance::EVENT_MANAGER())
        em->OnEvent_Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE::ReleaseBunt, -1);
}

void GameInterfaceCommands::OnSteal(Vesk::Mechanism::E_PLAYER_POSITION runner, bool isActive) {
    GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info) return;
    using Role = Vesk::Mechanism::E_PLAYER_POSITION;
    // The flag is the target base's; the runner's planned delay stays as it was.
    switch (runner) {
        // SetStealBase takes the flag and the delay together, so the current delay is read back
        // and passed in again. For a runner on third the target is Base_H and the delay is the one
        // from third to home; pairing a base with another runner's delay would overwrite the wrong
        // plan.
        case Role::ePP_RUNNER_3B: info->SetStealBase(BaseType::Base_H, isActive, info->stealDelayTime3BtoHB()); break;
        case Role::ePP_RUNNER_2B: info->SetStealBase(BaseType::Base_3, isActive, info->stealDelayTime2Bto3B()); break;
        case Role::ePP_RUNNER_1B: info->SetStealBase(BaseType::Base_2, isActive, info->stealDelayTime1Bto2B()); break;
        default: break;
    }
}

void GameInterfaceCommands::OnPitchStart() {
    if (GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr) info->SetPitchStart(true);
}

void GameInterfaceCommands::OnBatterReady() {
    if (!gameMgr) return;
    // The pitching act handles its pitch info before the state moves to ThrowWait. The state
    // change goes ahead even when there is no pitching act.
    if (GameAct* act = gameMgr->gameAct(); act && act->pitching()) act->pitching()->OnPitchInfo();
    gameMgr->SetGameState(GameStateType::ThrowWait, true);
}

void GameInterfaceCommands::OnHold(BaseType base) {
    if (base == BaseType::Max || !gameMgr) return;
    // The hold act learns its base, and one hold is spent, before ThrowWait is entered, so
    // whatever runs on the state change already sees the chosen base and the reduced count.
    if (GameAct* act = gameMgr->gameAct(); act && act->hold()) act->hold()->holdBase = base;
    if (GameInfo* info = gameMgr->gameInfo()) info->DecHoldCount();
    gameMgr->SetGameState(GameStateType::ThrowWait, true);
}

void GameInterfaceCommands::OnThrow(BaseType base) {
    // The base goes out as its plain enum number, so the range test and the receivers both depend
    // on the order of BaseType. Numbers outside Base_1 to Max send no event.
    const int n = static_cast<int>(base);
    if (n < static_cast<int>(BaseType::Base_1) || n > static_cast<int>(BaseType::Max)) return;
    if (Vesk::Mechanism::EventManager* em = Vesk::Mechanism::Instance::EVENT_MANAGER())
        em->OnEvent_Defense(Vesk::Mechanism::DEFENSE_EVENT_TYPE::DefenseBase, n);
}

void GameInterfaceCommands::OnStealThrow() {
    const GameInfo* info = gameMgr ? gameMgr->gameInfo() : nullptr;
    if (!info) return;
    // The tests run from home backwards, and that order is what picks the lead runner. In a double
    // steal from first and second, the second test matches and the throw goes to Base_3; the
    // runner heading for second is not considered. With no steal on, nothing is thrown.
    if (info->steal3BtoHB()) OnThrow(BaseType::Base_H);
    else if (info->steal2Bto3B()) OnThrow(BaseType::Base_3);
    else if (info->steal1Bto2B()) OnThrow(BaseType::Base_2);
}

void GameInterfaceCommands::OnViewMode() {
    if (!gameMgr) return;
    switch (gameMgr->curModuleType()) {
        case PlayModuleType::SinglePlay:
            // Only the change out of single play can pass true here, which it does when the game
            // state is Ready2Hit at that moment.
            gameMgr->ChangeModule(PlayModuleType::SingleView, gameMgr->GetGameState() == GameStateType::Ready2Hit);
            break;
        case PlayModuleType::NetPlay: gameMgr->ChangeModule(PlayModuleType::NetView, false); break;
        case PlayModuleType::SingleView:
        // Asking for the mode already running is treated as a change of mind: it withdraws a
        // switch that is still waiting.
        case PlayModuleType::NetView: OnCancelModuleChange(); break;
        default: break;
    }
}

void GameInterfaceCommands::OnManualMode() {
    if (!gameMgr) return;
    switch (gameMgr->curModuleType()) {
        case PlayModuleType::SingleView: gameMgr->ChangeModule(PlayModuleType::SinglePlay, false); break;
        case PlayModuleType::NetView: gameMgr->ChangeModule(PlayModuleType::NetPlay, false); break;
        case PlayModuleType::SinglePlay:
        case PlayModuleType::NetPlay: OnCancelModuleChange(); break;
        default: break;
    }
}

// Withdraws a waiting switch by naming the running module as its own successor. Both slots have to
// be written, since a module left in the next-inning slot would still be lined up.
void GameInterfaceCommands::OnCancelModuleChange() {
    GameModule* module = gameMgr ? gameMgr->gameModule() : nullptr;
    if (!module) return;
    module->SetNextModule(module->moduleType());
    module->SetNextInningModule(module->moduleType());
}

void GameInterfaceCommands::OnViewCamChange() {
    GameCamera* camera = gameMgr ? gameMgr->gameCamera() : nullptr;
    if (!camera) return;
    // A watched game steps through the view cameras and returns here, so it does not raise the
    // strike-zone notification below.
    if (gameMgr->isViewGame()) {
        camera->ActiveCamera(camera->NextViewCamera(), false, nullptr);
        return;
    }
    Team* attack = gameMgr->attackTeam();
    Team* defense = gameMgr->defenseTeam();
    if (attack && attack->isMyTeam()) {
        const Player* batter = attack->curBatter();
        // A missing batter or card counts as right-handed, so the camera still changes. The
        // pitcher branch below falls back the same way.
        const bool left = batter && batter->playerBase() &&
                          MatchUtility::IsLeftHand(false, batter->playerBase()->playerHand());
        camera->NextBatterCamera(left);
    } else if (defense && defense->isMyTeam()) {
        const Player* pitcher = defense->pitcher();
        camera->NextPitcherCamera(pitcher && pitcher->playerBase() && pitcher->playerBase()->IsLeftThrowHand(true));
    }
    Raise("OnResizeStrikeZone");
}

// A key need not match its method's name: OnAdjustOptionUI raises "OnAdjustOption", OnShieldEffect
// "OnShield" and OnBurningEffect "OnBurningStart". Renaming a method must therefore leave its key
// as it is.
void GameInterfaceCommands::OnRefreshFormShift() { Raise("OnRefreshFormShift"); }
void GameInterfaceCommands::OnAdjustOptionUI() { Raise("OnAdjustOption"); }
void GameInterfaceCommands::OnResizeStrikeZone() { Raise("OnResizeStrikeZone"); }
void GameInterfaceCommands::OnShieldEffect() { Raise("OnShield"); }
void GameInterfaceCommands::OnChangeSimulation() { Raise("OnChangeSimulation"); }
void GameInterfaceCommands::OnRefreshScoreBoard() { Raise("OnRefreshScoreBoard"); }
void GameInterfaceCommands::OnSpecialBall(int ballId) { Raise("OnSpecialBall", {ballId}); }
void GameInterfaceCommands::OnStartTime(int time) { Raise("OnStartTime", {time}); }
// Delegates read arguments by position: the int id first, then the bool.
void GameInterfaceCommands::OnShowEmoticon(int id, bool byAttackingTeam) { Raise("OnShowEmoticon", {id, byAttackingTeam}); }
void GameInterfaceCommands::OnBullsEye(bool l, bool c, bool r) { Raise("OnBullsEye", {l, c, r}); }
void GameInterfaceCommands::OnStadiumHR(bool l, bool c, bool r) { Raise("OnStadiumHR", {l, c, r}); }
void GameInterfaceCommands::OnBurningEffect() { Raise("OnBurningStart"); }

}  // namespace Match
