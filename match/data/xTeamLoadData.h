#pragma once

#include "match/data/xPlayerData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Match {

// One recent game of a team. A later game has a larger date.
struct xTeamRecentRecord {
    // Newest first: -1 when left is later, 1 when earlier, 0 for the same date.
    static int CompareByDate(const xTeamRecentRecord& left, const xTeamRecentRecord& right);
    // Absent entries (none) go last, so the order stays strict.
    static int CompareByDate(const xTeamRecentRecord* left, const xTeamRecentRecord* right);

    int awayTeamTID = 0;
    int homeTeamTID = 0;
    int awayScore = 0;
    int homeScore = 0;
    int state = 0;
    double date = 0.0;
    bool operator==(const xTeamRecentRecord&) const = default;
};

// A team of a server-sent match set-up. teamGroupTID may carry a team group id or a team id.
struct xTeamLoadData {
    // The signed-in account's own team.
    bool IsUserTeam() const;
    std::string ToString() const { return {}; }

    int userID = 0;
    int teamGroupTID = 0;
    std::string teamName;
    int countryCode = 0;
    int profileID = 0;
    int teamUniformTID = 0;
    int awayUniformTID = 0;
    int homeUniformTID = 0;
    int starter = 0;
    int userStatus = 0;
    std::vector<xPlayerData> players;
    int rank = 0;
    int rankPoint = 0;
    std::uint8_t userTierGrade = 0;
    std::uint8_t userTierLv = 0;
};

}  // namespace Match
