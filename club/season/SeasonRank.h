#pragma once

#include <memory>
#include <vector>

// The league table of the season.
class SeasonRank {
public:
    struct Team {
        explicit Team(int teamID) : teamID(teamID) {}
        Team(int teamID, int rank, int winCount, int loseCount, int drawCount)
            : teamID(teamID), rank(rank), winCount(winCount), loseCount(loseCount), drawCount(drawCount) {}

        // The rank and the three counts; the id stays.
        void Update(const Team& other) {
            rank = other.rank;
            winCount = other.winCount;
            loseCount = other.loseCount;
            drawCount = other.drawCount;
        }

        int teamID = 0;
        int rank = 0;
        int winCount = 0;
        int loseCount = 0;
        int drawCount = 0;
    };

    SeasonRank() { teamRanks.reserve(5); }

    // Null when the club is not in the table. Valid until the table changes.
    Team* Find(int teamID);
    // An entry of the same club is replaced by the new one at the end.
    void Add(const Team& team);
    // Nothing for a club not in the table.
    void Update(const Team& team);
    void Clear() { teamRanks.clear(); }

    std::vector<Team> teamRanks;
};
