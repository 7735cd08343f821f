#pragma once

#include "base/play/MatchTypes.h"
#include "match/acts/GameAct.h"

namespace Match {

// The pick-off act: the base the pitcher throws over to before this pitch, Max for none. The
// computer's fielding side chooses by chance; the user's through the game interface.
class GameAct::Hold : public GameAct::Act {
public:
    static constexpr const char* tag = "[Hold]";

    using Act::Act;

    void SelectHoldBase(BaseType base) { holdBase = base; }
    // Keeps the previous base while the mechanism forbids the computer's pick-offs.
    void CheckHoldBaseByAI();
    // The base to throw to and its runner, or Max and no runner.
    BaseType FindRunnerHoldTarget(Player*& runner) const;
    bool CalcExecuteAIRunnerHold(const Player* runner) const;
    void OnHoldBase();
    // Starts the pick-off the match state holds; false, raising nothing, for no base or home.
    bool OnActive();
    void Reset() { holdBase = BaseType::Max; }

    BaseType holdBase = BaseType::Max;
};

}  // namespace Match
