#pragma once

#include "club/roster/GameMode.h"
#include "match/hub/GameStateType.h"

namespace Match {

class GameManager;

// The base of the play modules: an enter, update and exit handler per game state. The running
// match's manager is shared through the static gameMgr; the manager clears it when it dies.
class Module {
public:
    virtual ~Module() = default;

    virtual bool Initialize(GameManager* gm) {
        gameMgr = gm;
        return true;
    }
    virtual void Destroy() {}
    virtual PlayModuleType GetModuleType() const { return PlayModuleType::Max; }
    virtual float CalcTimeScale(GameStateType) { return 1.0f; }
    virtual void OnEnter(GameStateType) {}
    virtual void OnUpdate(GameStateType) {}
    virtual void OnExit(GameStateType) {}

    static inline GameManager* gameMgr = nullptr;
};

}  // namespace Match
