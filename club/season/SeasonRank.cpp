/*
 * Keeps one table entry per club by searching on the club id: Add erases before it appends, and
 * Update writes through the pointer that Find gives.
 */
#include "club/season/SeasonRank.h"

#include <algorithm>

SeasonRank::Team* SeasonRank::Find(int teamID) {
    const auto found = std::find_if(teamRanks.begin(), teamRanks.end(), [teamID](const Team& t) { return t.teamID == teamID; });
    return found != teamRanks.end() ? &*found : nullptr;
}

void SeasonRank::Add(const Team& team) {
    std::erase_if(teamRanks, [&team](const Team& t) { return t.teamID == team.teamID; });
    teamRanks.push_back(team);
}

void SeasonRank::Update(const Team& team) {
    if (Team* held = Find(team.teamID)) held->Update(team);
}
