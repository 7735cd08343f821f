#pragma once

#include <functional>
#include <vector>

namespace TeamSelect {

// One club choice.
struct TeamBase {
    bool isValid() const { return teamTID >= 1 && teamGroupTID > 0; }
    // Nothing for null.
    void Set(const TeamBase* teamBase) {
        if (!teamBase) return;
        teamTID = teamBase->teamTID;
        teamGroupTID = teamBase->teamGroupTID;
    }
    void Reset() { teamTID = teamGroupTID = 0; }

    int teamTID = 0;
    int teamGroupTID = 0;
};

// The state of a club choice: the offered clubs, where it started and what is chosen.
struct SetInfo {
    void Reset() {
        lstTeams.clear();
        startTeam.Reset();
        selectedTeam.Reset();
    }

    std::vector<TeamBase> lstTeams;
    TeamBase startTeam;
    TeamBase selectedTeam;
};

using dgOnTeamSelect = std::function<void(const TeamBase&)>;

}  // namespace TeamSelect
