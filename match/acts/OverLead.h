#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "match/acts/GameAct.h"

namespace Match {

// Which runners take an over-lead on this pitch, ordered by the user; the mechanism is told
// through the match state.
class GameAct::OverLead : public GameAct::Act {
public:
    using Act::Act;

    // Runner roles 11 to 13 only.
    void SetOverLeadRunner(Vesk::Mechanism::E_PLAYER_POSITION position, bool overLead);
    // Clear the three flags and the situation board's.
    void OnLeadRunner();
    void OnResetRunner() { OnLeadRunner(); }
    void OnOverLeadRunner();
    void Reset() {}

    bool isOverLead1B = false;
    bool isOverLead2B = false;
    bool isOverLead3B = false;
};

}  // namespace Match
