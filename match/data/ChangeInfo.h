#pragma once

#include "base/EnumNames.h"

#include <memory>
#include <vector>

namespace Match {

class Player;

// One substitution carried out by a team: who came in, who went out, and how. The players are
// shared with their team.
class ChangeInfo {
public:
    VESK_ENUM_NESTED(ChangeType, int, (None, 0), (PlayerChange, 1), (PositionChange, 2))

    ChangeInfo(std::shared_ptr<Player> inPlayer, std::shared_ptr<Player> outPlayer, ChangeType type)
        : inPlayer(std::move(inPlayer)), outPlayer(std::move(outPlayer)), changeType(type) {}

    // Orderings of a side's applied changes, stable: the fielding side's pitcher changes and
    // substitutions first, the batting side's changes that brought in the batter first.
    static void SortDefense(std::vector<std::shared_ptr<ChangeInfo>>& list);
    static void SortOffense(std::vector<std::shared_ptr<ChangeInfo>>& list);

    std::shared_ptr<Player> inPlayer;
    std::shared_ptr<Player> outPlayer;
    ChangeType changeType = ChangeType::None;
};

}  // namespace Match
