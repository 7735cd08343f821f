#pragma once

namespace Match {

// One substitution as the player-change notice carries it.
struct ChangeData {
    int inning = 0;
    int inCardTID = 0;
    int outCardTID = 0;
    bool operator==(const ChangeData&) const = default;
};

}  // namespace Match
