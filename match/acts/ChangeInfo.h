#pragma once

#include "core/EnumNames.h"

#include <memory>

namespace Match {

class Player;

// One substitution carried out by a team: who came in, who went out, and how. The players are
// shared with their team.
class ChangeInfo {
public:
    VESK_ENUM_NESTED(ChangeType, int, (None, 0), (PlayerChange, 1), (PositionChange, 2))

    ChangeInfo(std::shared_ptr<Player> inPlayer, std::shared_ptr<Player> outPlayer, ChangeType type)
        : inPlayer(std::move(inPlayer)), outPlayer(std::move(outPlayer)), changeType(type) {}

    std::shared_ptr<Player> inPlayer;
    std::shared_ptr<Player> outPlayer;
    ChangeType changeType = ChangeType::None;
};

}  // namespace Match
