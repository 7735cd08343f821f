#pragma once

#include "core/CustomTimer.h"
#include "match/flow/GameSpeedTBL.h"
#include "match/flow/Module.h"

namespace Match {

// The play module with a play timer. Every state entry first sets the game time scale, then
// restarts the play timer and arms the skip lock-out; the state handlers join with the modules.
class BasePlayModule : public Module {
public:
    void OnEnter(GameStateType state) override;

    // Seconds a timed state lasts.
    virtual float GetPlayTime(GameStateType state) const;

    CustomTimer& playTimer() { return playTimer_; }

    // The scale a state entry sets: 3 with the triple-speed setting, else the module's own. A
    // scale of 0 or less would freeze the match, so it becomes 1 with an error.
    float EntryTimeScale(GameStateType state);

protected:
    // The GameSpeedTBL factor of the state for manual or viewed play.
    static float TableTimeScale(GameStateType state, bool manual);

private:
    CustomTimer playTimer_;
};

}  // namespace Match
