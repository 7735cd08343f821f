#pragma once

class PlayerBase;

namespace Manage::Player {

// Card predicates on the card's own position test, for the screens' filters.
class Utility {
public:
    static bool IsPlayer(const PlayerBase& card);
    static bool IsBatter(const PlayerBase& card);
    static bool IsPitcher(const PlayerBase& card);
    static bool IsNonRostetPlayer(const PlayerBase& card);
    static bool IsNonRostetBatter(const PlayerBase& card);
    static bool IsNonRostetPitcher(const PlayerBase& card);
};

}  // namespace Manage::Player
