#pragma once

#include "match/acts/GameAct.h"

struct AutoFormationData;

namespace Match {

// The defensive shift act: the formation group chosen for this batter, 0 for none. The user may
// pick one for his fielding team; otherwise, and always for a computer team, the automatic
// rules choose by the situation, falling back on the default formation.
class GameAct::Shift : public GameAct::Act {
public:
    using Act::Act;

    void SetShiftFormationTID(int shiftID) { shiftFormTID = shiftID; }
    void Reset() { shiftFormTID = 0; }
    // Chooses where needed, stores the id on the situation board and tells the defence.
    void OnDefenseFormation();
    // The group of the fitting rule with the lowest id, else the default formation.
    int GetAutoShiftFormationTID();
    bool CheckGameSituatution(const AutoFormationData& row) const;
    bool CheckRunnerSituation(const AutoFormationData& row) const;

    int shiftFormTID = 0;
};

}  // namespace Match
