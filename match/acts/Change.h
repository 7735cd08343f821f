#pragma once

#include "match/acts/GameAct.h"

#include <memory>
#include <vector>

namespace Match {

class ChangeInfo;

// The substitution act: the changes each side made since the last reset, the batting side's
// apart from the fielding side's. The records are shared with nobody else.
class GameAct::Change : public GameAct::Act {
public:
    using Act::Act;

    // To the batting team's list when `team` bats now, else to the fielding team's; nothing
    // when either is missing.
    void AddData(const Team* team, std::shared_ptr<ChangeInfo> data);
    void Clear();

    const std::vector<std::shared_ptr<ChangeInfo>>& attackChanges() const { return attackChanges_; }
    const std::vector<std::shared_ptr<ChangeInfo>>& defenseChanges() const { return defenseChanges_; }

private:
    std::vector<std::shared_ptr<ChangeInfo>> attackChanges_;
    std::vector<std::shared_ptr<ChangeInfo>> defenseChanges_;
};

}  // namespace Match
