#pragma once

#include "base/Singleton.h"
#include "club/roster/RosterList.h"

#include <memory>
#include <optional>
#include <vector>

class PlayerBase;
class Roster;

// The user's club for the whole run: its team group, its team id and its rosters. The server
// fills it at login; screens and the match-team factory find rosters here by number.
class UserTeamManager : public Singleton<UserTeamManager> {
public:
    void Initialize();
    void Destroy() { rosters.Cleanup(); }
    void CleanUp() {}

    // Derives the team id from the newest team-list row of the group (0 without one).
    void SetTeamListTID(int teamGroup);
    void SetTeamGroupNo(int teamGroup) { SetTeamListTID(teamGroup); }
    // On the account and on every roster.
    void SetBadgeID(int badgeID);

    int teamUniformID() const { return GetTeamUniformID(); }
    int GetTeamUniformID() const;
    int badgeID() const;
    bool isTeamCreateState() const { return teamGroupTID == 0 && teamTID == 0; }
    int rosterCount() const { return rosters.rosterCount(); }
    bool isValid() const { return rosterCount() > 0; }
    std::shared_ptr<Roster> operator[](int index) const { return rosters[index]; }

    bool IsValidRoster(int rosterNo) const { return rosters.IsValidRoster(rosterNo); }
    std::shared_ptr<Roster> BuildRoster(int rosterNo) { return rosters.BuildRoster(rosterNo); }
    std::shared_ptr<Roster> FindRoster(int rosterNo) const { return rosters.FindRoster(rosterNo); }
    std::shared_ptr<Roster> NextRoster(int rosterNo, bool isRotation) const { return rosters.NextRoster(rosterNo, isRotation); }

    // Each answers none for a roster number the user does not own.
    std::shared_ptr<PlayerBase> GetLineupPlayer(int rosterNo, int uID) const;
    std::shared_ptr<PlayerBase> GetLineupPlayerByIndex(int rosterNo, int index) const;
    std::optional<std::vector<std::shared_ptr<PlayerBase>>> GetLineupPitchers(int rosterNo) const;
    std::optional<std::vector<std::shared_ptr<PlayerBase>>> GetLineupBatters(int rosterNo) const;
    std::optional<std::vector<std::shared_ptr<PlayerBase>>> GetLineupPlayer(int rosterNo) const;

    // The roster has a uniform whose badge id equals the account's (0 included).
    bool IsUniformBadgeSet(int rosterNo) const;

    int teamGroupTID = 0;
    int teamTID = 0;
    RosterList rosters{3};

protected:
    UserTeamManager() = default;
};
