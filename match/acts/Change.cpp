#include "match/acts/Change.h"

#include "match/acts/ChangeInfo.h"

namespace Match {

void GameAct::Change::AddData(const Team* team, std::shared_ptr<ChangeInfo> data) {
    if (!team || !data) return;
    (team == attackTeam() ? attackChanges_ : defenseChanges_).push_back(std::move(data));
}

void GameAct::Change::Clear() {
    attackChanges_.clear();
    defenseChanges_.clear();
}

}  // namespace Match
