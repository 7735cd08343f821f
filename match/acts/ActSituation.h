#pragma once

#include "tables/ai/AISituationTBL.h"

namespace Match {

class GameInfo;
class IPlayerManager;
class Team;

// The game situation as the computer's rules read it.
struct ActSituation {
    // From the runners the player manager holds; None without one.
    static BaseRunnerState BaseState(const IPlayerManager* players);
    // The team's runs minus the other team's.
    static int RunDifference(const GameInfo* info, const Team* team);
    // 0 tied, 1 ahead, 2 behind.
    static ScoreType ScoreClass(int difference);
};

}  // namespace Match
