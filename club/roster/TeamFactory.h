#pragma once

#include "base/play/MatchDataTypes.h"

#include <memory>

class AiTeamData;
class PlayerBase;
class Roster;
struct AiPlayerData;
struct TeamGroupData;
struct TeamListData;
namespace Match {
class TeamInfo;
}

// Turns one of the user's rosters, or a computer team, into the team description a match is
// given. The match team shares the roster's card objects; each card's lineup unit holds this
// roster's slot when the team is made. A computer team's roster and cards are new and belong to
// the match that asked for them.
class TeamFactory {
public:
    // Null when the user has no such roster, a club row is missing, or no starting pitcher can
    // be named.
    static std::shared_ptr<Match::TeamInfo> Make_Team_ByRosterNo(int rosterNo, Match::FieldType fieldType, bool bControl);
    // Null when a table row is missing or no starting pitcher can be named.
    static std::shared_ptr<Match::TeamInfo> Make_Team_ByAiTeamID(int aiTeamID, Match::FieldType fieldType, bool bControl);
    // Null for a missing row. Lineup slots stay locked and no badge is set.
    static std::shared_ptr<Roster> Make_AiRoster(int aiTeamID);
    static std::shared_ptr<Roster> Make_AiRoster(const AiTeamData* aiTeam);
    // Null for a missing row or a card that cannot be built.
    static std::shared_ptr<PlayerBase> Make_AiPlayer(int aiPlayerID);
    static std::shared_ptr<PlayerBase> Make_AiPlayer(const AiPlayerData* aiData);
    // Nothing when either argument is missing.
    static void SetTeamInfoPlayers(Match::TeamInfo* teamInfo, const Roster* roster);
    static void SetTeamInfoUniform(Match::TeamInfo* teamInfo, const Roster* roster);
    // SP1 when it holds a card, else the first filled slot of SP2..SP5; -1 when all are empty.
    static int GetStarter(const Roster& roster);

private:
    static std::shared_ptr<Match::TeamInfo> MakeTeam(const Roster& roster, const TeamListData& teamRow,
                                                     const TeamGroupData& groupRow, int userCode,
                                                     Match::FieldType fieldType, bool bControl);
};
