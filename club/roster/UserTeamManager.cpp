/*
 * Holds the user's club ids and passes roster questions on to the roster list. The lineup getters
 * find the roster by number first and then let it answer. Badge changes go to both the account and
 * the rosters, and the account's copy is the one read back.
 */
#include "club/roster/UserTeamManager.h"

#include "club/account/UserInfo.h"
#include "club/roster/Roster.h"
#include "tables/Utility.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/UniformListTBL.h"

void UserTeamManager::Initialize() {
    teamGroupTID = 0;
    teamTID = 0;
    rosters = RosterList(Roster::maxRosterCount);
}

void UserTeamManager::SetTeamListTID(int teamGroup) {
    teamGroupTID = teamGroup;
    // Both ids change together; isTeamCreateState reports true only while both are 0.
    teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(teamGroup);
}

void UserTeamManager::SetBadgeID(int id) {
    UserInfo::SetTeamBadge(id);
    rosters.SetBadgeID(id);
}

int UserTeamManager::GetTeamUniformID() const {
    // An id of 0 means no club is set, so the table is not asked.
    if (teamTID == 0) return 0;
    const TeamListData* row = TeamListTBL::GetData(teamTID);
    return row ? row->teamUniform : 0;
}

int UserTeamManager::badgeID() const { return UserInfo::accountBadgeID(); }

std::shared_ptr<PlayerBase> UserTeamManager::GetLineupPlayer(int rosterNo, int uID) const {
    const auto roster = FindRoster(rosterNo);
    return roster ? roster->GetLineupPlayer(uID) : nullptr;
}

std::shared_ptr<PlayerBase> UserTeamManager::GetLineupPlayerByIndex(int rosterNo, int index) const {
    const auto roster = FindRoster(rosterNo);
    return roster ? roster->GetLineupPlayerByIndex(index) : nullptr;
}

std::optional<std::vector<std::shared_ptr<PlayerBase>>> UserTeamManager::GetLineupPitchers(int rosterNo) const {
    const auto roster = FindRoster(rosterNo);
    // An empty optional means an unknown roster number, which callers can tell apart from a roster
    // that returns an empty list.
    if (!roster) return std::nullopt;
    return roster->GetLineupPitchers();
}

std::optional<std::vector<std::shared_ptr<PlayerBase>>> UserTeamManager::GetLineupBatters(int rosterNo) const {
    const auto roster = FindRoster(rosterNo);
    if (!roster) return std::nullopt;
    return roster->GetLineupBatters();
}

std::optional<std::vector<std::shared_ptr<PlayerBase>>> UserTeamManager::GetLineupPlayer(int rosterNo) const {
    const auto roster = FindRoster(rosterNo);
    if (!roster) return std::nullopt;
    return roster->GetLineupPlayers();
}

bool UserTeamManager::IsUniformBadgeSet(int rosterNo) const {
    const auto roster = FindRoster(rosterNo);
    // The order matters: the roster and its uniform data are both tested before the badge id is
    // read through them.
    return roster && roster->uniData && roster->uniData->badgeID == badgeID();
}
