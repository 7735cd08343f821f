#pragma once

#include "base/play/MatchDataTypes.h"
#include "match/data/GameScoreboard.h"
#include "match/data/GameSituation.h"

#include <memory>

class TeamRecord;
class UserPlayPattern;

namespace Match {

class GameManager;

// What a finished match gives back: frozen copies of the line score and the play-by-play, the
// play pattern, each side's records and the ids of the decision pitchers and the starters.
// The match data owns one for its whole life; CopyTo shares the gathered objects.
class GameResult {
public:
    // At the game end, after the recorder's final decisions.
    void GatherBy(const GameManager* gMgr);
    // The most valuable player and the finish fields stay.
    void Clear();
    void CopyTo(GameResult& gRst) const;

    bool isValid() const { return gameScore_ != nullptr; }
    int awayScore() const { return gameScore_ ? gameScore_->awayScore() : 0; }
    int homeScore() const { return gameScore_ ? gameScore_->homeScore() : 0; }
    int awayDeltaScore() const { return awayScore() - homeScore(); }
    int homeDeltaScore() const { return homeScore() - awayScore(); }
    // The winner's id after a win, else the loser's (0 after a tie).
    int awayPitcherTID() const { return awayDeltaScore() >= 1 ? winPitcherTID : losePitcherTID; }
    int homePitcherTID() const { return homeDeltaScore() >= 1 ? winPitcherTID : losePitcherTID; }
    int winUserID() const;
    int loseUserID() const;

    const std::shared_ptr<GameScoreboard>& gameScore() const { return gameScore_; }
    const std::shared_ptr<GameSituation>& gameSituation() const { return gameSituation_; }
    const std::shared_ptr<UserPlayPattern>& userPlayPattern() const { return userPlayPattern_; }
    const std::shared_ptr<TeamRecord>& awayTeamRecord() const { return awayTeamRecord_; }
    const std::shared_ptr<TeamRecord>& homeTeamRecord() const { return homeTeamRecord_; }
    // A finished game written from outside the match (a server-played result).
    void SetGameScore(std::shared_ptr<GameScoreboard> board) { gameScore_ = std::move(board); }
    void SetGameSituation(std::shared_ptr<GameSituation> log) { gameSituation_ = std::move(log); }
    void SetAwayTeamRecord(std::shared_ptr<TeamRecord> record) { awayTeamRecord_ = std::move(record); }
    void SetHomeTeamRecord(std::shared_ptr<TeamRecord> record) { homeTeamRecord_ = std::move(record); }

    int mvpPlayerTID = 0;
    int winPitcherTID = 0;
    int losePitcherTID = 0;
    int savePitcherTID = 0;
    int awayStarterTID = 0;
    int homeStarterTID = 0;
    int finishInning = 0;
    InningType finishInningType = InningType::Top;

private:
    std::shared_ptr<GameScoreboard> gameScore_;
    std::shared_ptr<GameSituation> gameSituation_;
    std::shared_ptr<UserPlayPattern> userPlayPattern_;
    std::shared_ptr<TeamRecord> awayTeamRecord_;
    std::shared_ptr<TeamRecord> homeTeamRecord_;
};

}  // namespace Match
