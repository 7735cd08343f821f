#pragma once

#include "base/play/MatchDataTypes.h"

#include <memory>
#include <vector>

namespace Match {

class TeamInfo;

// The teams of one match, at most one per owner code. The descriptions are shared with the
// builders that made them and with the match that plays them.
class TeamManager {
public:
    bool Initialize() {
        gameTeams_.clear();
        return true;
    }
    void Destroy() { gameTeams_.clear(); }
    void Cleanup() { gameTeams_.clear(); }

    // Replaces the team of the same owner code, if any, then appends. Nothing for none.
    void AddTeam(std::shared_ptr<TeamInfo> team);
    void RemoveTeam(int userCode);

    std::shared_ptr<TeamInfo> GetTeam(int userCode) const;
    std::shared_ptr<TeamInfo> GetTeam(FieldType fieldType) const;
    std::shared_ptr<TeamInfo> awayTeam() const { return GetTeam(FieldType::Away); }
    std::shared_ptr<TeamInfo> homeTeam() const { return GetTeam(FieldType::Home); }
    // 0 when the side has no team.
    int awayTeamTID() const;
    int homeTeamTID() const;
    std::shared_ptr<TeamInfo> GetAITeam() const;
    std::shared_ptr<TeamInfo> GetUserTeam() const;
    bool IsUserTeam(int teamTID) const;

    int teamCount() const { return static_cast<int>(gameTeams_.size()); }
    const std::vector<std::shared_ptr<TeamInfo>>& gameTeams() const { return gameTeams_; }

private:
    std::vector<std::shared_ptr<TeamInfo>> gameTeams_;
};

}  // namespace Match
