#pragma once

#include "base/play/MatchDataTypes.h"
#include "base/play/MatchTypes.h"
#include "match/data/xTeamLoadData.h"
#include "tables/GameLevel.h"

#include <memory>
#include <optional>
#include <vector>

class PlayerBase;

namespace Match {

class DataManager;

// Turns a match set-up sent by the server (settings, two teams, each team's recent games)
// into a filled DataManager. A plain value the codec fills and then applies; no flow of this
// build makes one.
class DataLoader {
public:
    // True when both teams were built. A team that fails is not added, so a failed load may
    // leave one team or none.
    bool ApplyMatchData(DataManager* dataMgr);

    void LOG_GameInfo() const {}
    void LOG_TeamInfo() const {}

    int gameNo = 0;
    int seasonNo = 0;
    BallCountRule gameRule = BallCountRule::Normal;
    GameLevel gameLevel = GameLevel::VeryEasy;
    PlayStyle playStyle = PlayStyle::All;
    int stadiumTID = 0;
    int weatherTID = 0;
    int timeTID = 0;
    float temperature = 0.0f;
    bool isWithDH = true;
    bool isAllStar = false;
    int startInning = 1;
    int endInning = 9;
    int extendedInning = 12;  // fixed: not the configured most innings
    bool isTieBreak = false;
    int tieBreakStartInning = 0;
    int tieBreak2BRunner = 0;
    bool isCalledGame = false;
    int calledGameScoreGap = 0;
    int calledGameInning = 0;
    xTeamLoadData awayTeamData;
    xTeamLoadData homeTeamData;
    std::optional<std::vector<xTeamRecentRecord>> awayRecord = std::vector<xTeamRecentRecord>{};
    std::optional<std::vector<xTeamRecentRecord>> homeRecord = std::vector<xTeamRecentRecord>{};

private:
    bool ApplyTeamData(DataManager* dataMgr, const xTeamLoadData& teamData, FieldType fieldType) const;
    static void ApplyRecord(DataManager* dataMgr, std::optional<std::vector<xTeamRecentRecord>>& records, bool isAway);
    static std::vector<std::shared_ptr<PlayerBase>> BuildLineup(const std::vector<xPlayerData>& players);
};

}  // namespace Match
