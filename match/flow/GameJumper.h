#pragma once

#include "base/timers/CustomTimer.h"
#include "match/hub/GameStateType.h"

namespace Match {

class GameManager;

// Skips the presentation states with a tap once their lock-out has passed, by jumping the
// state machine to the state that follows the presentation. One per match, owned by the manager.
class GameJumper {
public:
    void Initialize();
    // Arms the lock-out of the state now current; a state without one leaves the timer alone.
    void SetSkipDelayTime();
    float GetDelayTime() const;
    // Every frame while the match runs.
    void Update();
    bool OnSkip();
    void SetSkipState(bool flag) { isSkip = flag; }

    GameStateType OnSingleSkip(GameStateType state) const;
    GameStateType OnNetworkSkip(GameStateType state) const;
    GameStateType OnBasicSkip(GameStateType state) const;

    bool isSkip = false;
    float delayTime = 0.0f;
    CustomTimer delayTimer;

private:
    static GameManager* gameMgr();
};

}  // namespace Match
