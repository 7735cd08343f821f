#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MatchDataTypes.h"
#include "club/roster/GameMode.h"
#include "match/data/xPlayerRecord.h"
#include "match/data/xTeamLoadInfo.h"
#include "match/hub/IGameLoader.h"

#include <memory>
#include <vector>

class TeamRecord;
class UserPlayPattern;

namespace Match {

class DataManager;
class GameManager;
class GameResult;
class GameSituation;
class Team;

// The state of a game under way or finished elsewhere, in load records: both teams' players,
// substitutions, records and runs per inning, the counts, runners, decision pitchers and the
// play-by-play. ApplyMatchGame turns a freshly built match into that state (resumption);
// ApplyMatchResult writes a finished game into the data manager's result without a match.
// Filled by the codecs and handed to the data manager, which shares it with the match set-up.
class GameLoader : public IGameLoader {
public:
    bool isContinue() const override { return isContinue_; }
    PlayType playTypeBegin() const override { return playTypeBegin_; }
    PlayType playType() const override { return playType_; }
    void SetContinue(bool value) { isContinue_ = value; }
    void SetPlayTypeBegin(PlayType type) { playTypeBegin_ = type; }
    void SetPlayType(PlayType type) { playType_ = type; }

    // In a network game only the players and the season records are applied. True.
    bool ApplyMatchGame(GameManager* gameMgr, bool isSimul);
    // True.
    bool ApplyMatchResult(DataManager* dataMgr);
    // The loaded state's own end test: from the ninth inning, independent of the settings.
    bool IsGameEnd() const;

    void LOG_GameInfo() const {}
    void LOG_TeamInfo() const {}
    void LOG_RunnerInfo() const {}
    void LOG_GameRecords() const {}
    void LOG_TeamRecords(FieldType, const xTeamLoadInfo&) const {}

    bool isNetMode = false;
    int playInning = 0;
    InningType playInningType = InningType::Top;
    int outCount = 0;
    int ballCount = 0;
    int strikeCount = 0;
    xTeamLoadInfo awayTeamInfo;
    xTeamLoadInfo homeTeamInfo;
    xRunnerData runner_01base;
    xRunnerData runner_02base;
    xRunnerData runner_03base;
    int mvpPlayerID = 0;
    int winPitcherID = 0;
    int losePitcherID = 0;
    int savePitcherID = 0;
    std::shared_ptr<GameSituation> gameSituation;
    std::shared_ptr<UserPlayPattern> userPlayPattern;

private:
    bool ApplyTeamPlayer(Team* team, const xTeamLoadInfo& info) const;
    bool ApplySeasonRecord(GameManager* gameMgr, Team* team, const xTeamLoadInfo& info) const;
    bool ApplyTeamRecord(GameManager* gameMgr, Team* team, const xTeamLoadInfo& info) const;
    bool ApplyGameInning(GameManager* gameMgr, bool isSimul) const;
    bool ApplyGameRunner(GameManager* gameMgr, const xRunnerData& data, Vesk::Mechanism::E_PLAYER_POSITION pos) const;
    bool ApplyGameSituation(GameManager* gameMgr) const;
    bool ApplyUserPlayPattern(GameManager* gameMgr) const;
    bool ApplyGameRecord(GameManager* gameMgr, int winPID, int losePID, int savePID, int homeHC, int awayHC) const;
    bool ApplyGameState(GameManager* gameMgr) const;

    bool ApplyGameScore(DataManager* dataMgr);
    bool ApplyTeamRecord(GameResult& result);
    static bool ApplyTeamRecord(std::shared_ptr<TeamRecord>& outRecord, xTeamLoadInfo& info);
    bool ApplyGameRecord(GameResult& result) const;
    bool ApplyGameSituation(GameResult& result) const;

    static bool SetPlayerOrder(xTeamLoadInfo& info);
    static xPlayerData* GetBatter(int slot, int order, std::vector<xPlayerData>& players);
    static xPlayerData* GetPitcher(int order, std::vector<xPlayerData>& players);
    static xPlayerData* GetPlayer(int cardTID, std::vector<xPlayerData>& players);

    bool isContinue_ = false;
    PlayType playTypeBegin_ = PlayType::Play;
    PlayType playType_ = PlayType::Play;
};

}  // namespace Match
