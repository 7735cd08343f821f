#pragma once

#include "match/hub/GameStateType.h"

namespace Match {

class GameManager;

// The game state machine: the current state and at most one queued next state. The change is
// made at the end of the fixed step's state update, or at once when forced, calling exit and
// enter on the play module and on the module screen. Owned by the match manager.
class GameState {
public:
    static constexpr const char* log = "[GameState]";

    explicit GameState(GameManager* gm) : gameMgr_(gm) {}

    GameStateType state() const { return state_; }
    GameStateType nextState() const { return nextState_; }
    GameManager* gameMgr() const { return gameMgr_; }

    // A second queue before the change overwrites the first, with a warning.
    void SetState(GameStateType type, bool force);
    void Update();
    void FixedUpdate();
    void OnNextState();

private:
    GameManager* gameMgr_ = nullptr;
    GameStateType state_ = GameStateType::None;
    GameStateType nextState_ = GameStateType::None;
};

}  // namespace Match
