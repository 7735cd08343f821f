/*
 * Keeps a match's teams in one flat list and answers each lookup by scanning it from the front, so
 * the earliest added team wins when several fit. The TID and user-team queries build on those
 * lookups and turn a missing team into 0 or false.
 */
#include "match/setup/TeamManager.h"

#include "club/roster/TeamInfo.h"

#include <algorithm>

namespace Match {

namespace {

// Null entries are skipped before pred runs, so a predicate can take its team by reference.
template <class Pred>
std::shared_ptr<TeamInfo> FirstTeam(const std::vector<std::shared_ptr<TeamInfo>>& teams, Pred pred) {
    const auto it = std::find_if(teams.begin(), teams.end(), [&](const auto& team) { return team && pred(*team); });
    return it == teams.end() ? nullptr : *it;
}

int TeamTID(const std::shared_ptr<TeamInfo>& team) { return team ? team->teamTID : 0; }

}  // namespace

void TeamManager::AddTeam(std::shared_ptr<TeamInfo> team) {
    if (!team) return;
    // Removing first keeps one team per owner code. It also moves a re-added team to the end,
    // which can change the team that a first-match lookup returns.
    RemoveTeam(team->userCode);
    gameTeams_.push_back(std::move(team));
}

void TeamManager::RemoveTeam(int userCode) {
    const auto it = std::find_if(gameTeams_.begin(), gameTeams_.end(),
                                 [&](const auto& team) { return team && team->userCode == userCode; });
    if (it != gameTeams_.end()) gameTeams_.erase(it);
}

std::shared_ptr<TeamInfo> TeamManager::GetTeam(int userCode) const {
    return FirstTeam(gameTeams_, [&](const TeamInfo& team) { return team.userCode == userCode; });
}

std::shared_ptr<TeamInfo> TeamManager::GetTeam(FieldType fieldType) const {
    return FirstTeam(gameTeams_, [&](const TeamInfo& team) { return team.fieldType == fieldType; });
}

int TeamManager::awayTeamTID() const { return TeamTID(awayTeam()); }

int TeamManager::homeTeamTID() const { return TeamTID(homeTeam()); }

std::shared_ptr<TeamInfo> TeamManager::GetAITeam() const {
    return FirstTeam(gameTeams_, [](const TeamInfo& team) { return !team.myTeam; });
}

std::shared_ptr<TeamInfo> TeamManager::GetUserTeam() const {
    return FirstTeam(gameTeams_, [](const TeamInfo& team) { return team.myTeam; });
}

// Without a user team this is false even for a teamTID of 0.
bool TeamManager::IsUserTeam(int teamTID) const {
    const std::shared_ptr<TeamInfo> user = GetUserTeam();
    return user && user->teamTID == teamTID;
}

}  // namespace Match
