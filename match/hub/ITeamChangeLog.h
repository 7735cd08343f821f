#pragma once

#include <memory>

namespace Match {

class ChangeInfo;
class Team;

// Where a side records each substitution and position change it carries out: the substitution
// act keeps them, by side, until the next change of players. The manager that builds the teams
// hands it to both.
class ITeamChangeLog {
public:
    virtual ~ITeamChangeLog() = default;
    virtual void AddData(const Team* team, std::shared_ptr<ChangeInfo> data) = 0;
};

}  // namespace Match
