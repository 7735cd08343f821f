#include "match/flow/GameInterface.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "match/flow/MatchParts.h"
#include "match/game/GameManager.h"
#include "match/state/GameInfo.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameGlobal.h"

namespace Match {

Engine::EventToken GameInterface::UIDelegaters::Attach(const std::string& key,
                                                       std::function<void(const Args&)> handler) {
    if (!dicDelegates) return {};
    return (*dicDelegates)[key].Add(std::move(handler));
}

void GameInterface::UIDelegaters::Remove(const std::string& key) {
    if (dicDelegates) dicDelegates->erase(key);
}

void GameInterface::UIDelegaters::Execute(const std::string& key, const Args& args) {
    if (!dicDelegates) return;
    auto it = dicDelegates->find(key);
    if (it == dicDelegates->end()) return;
    // A handler may detach keys while it runs: invoke a copy of the key's list.
    dgOnInterface handlers = it->second;
    handlers.Invoke(args);
}

void GameInterface::UIDelegaters::Clear() {
    if (dicDelegates) dicDelegates->clear();
}

void GameInterface::OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType moduleType) {
    ExeDelegate("OnGameEnd", Args{mode, subMode, moduleType});
}

void GameInterface::OnGameExit() { ExeDelegate("OnGameExit", Args{}); }

void GameInterface::OnGamePause() { ExeDelegate("OnGamePause", Args{}); }

void GameInterface::OnPause(bool pause) {
    if (!gameMgr || gameMgr->isNetworkGame() || !gameMgr->gameInfo()) return;
    gameMgr->gameInfo()->pause = pause;
    if (pause) {
        if (IGameSound* sound = gameMgr->gameSound()) sound->Pause(true);
        Vesk::Mechanism::Instance::Pause();
        return;
    }
    // Never resume into a stopped clock: no scale seen yet means real time.
    const float scale = GameGlobal::timeScale > 0.0f ? GameGlobal::timeScale : 1.0f;
    Engine::Time::SetTimeScale(scale);
    if (IGameSound* sound = gameMgr->gameSound()) sound->Pause(false);
    Vesk::Mechanism::Instance::UnPause();
}

}  // namespace Match
