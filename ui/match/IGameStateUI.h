#pragma once

#include "match/hub/GameStateType.h"

// A part of the match screen that follows the match's game state.
class IGameStateUI {
public:
    virtual ~IGameStateUI() = default;

    virtual bool isActive() const = 0;
    virtual void OnEnter(Match::GameStateType state) = 0;
    virtual void OnUpdate(Match::GameStateType state) = 0;
    virtual void OnExit(Match::GameStateType state) = 0;
};
