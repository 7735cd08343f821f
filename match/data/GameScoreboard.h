#pragma once

#include "base/play/MatchDataTypes.h"
#include "match/data/BaseRecord.h"
#include "match/data/ScoreInfo.h"

#include <memory>

namespace Match {

// The line score of a match: inning and half, the regulation end and the last playable
// inning, runs per inning and each side's totals. The match state owns it; the two records
// are shared with the team recorders.
class GameScoreboard {
public:
    void Reset(int startInning, int endInning, int gameMaxInning);

    // Ignored outside 1..inningLimit.
    void SetInning(int value);
    // Ignored for Max.
    void SetInningType(InningType value);
    // Any half other than Top scores for the home side.
    void AddScore(int value, InningType inningType);
    void SetInningScore(int inning, InningType innType, int score);
    int GetInningScore(int inning, InningType innType) const;
    int GetInningScore(int inning, bool isAway) const;
    void ChangeInning();
    bool IsGameEnd(int outCount) const;
    std::unique_ptr<GameScoreboard> Clone() const;

    int inning() const { return inning_; }
    InningType inningType() const { return inningType_; }
    int endInning() const { return endInning_; }
    int inningLimit() const { return inningLimit_; }
    const ScoreInfo& awayInningScore() const { return awayInningScore_; }
    const ScoreInfo& homeInningScore() const { return homeInningScore_; }
    const std::shared_ptr<BaseRecord>& awayRecord() const { return awayRecord_; }
    const std::shared_ptr<BaseRecord>& homeRecord() const { return homeRecord_; }
    int awayScore() const { return awayRecord_->runs; }
    int homeScore() const { return homeRecord_->runs; }
    // Runs of the batting side in the current half.
    int inningScore() const { return GetInningScore(inning_, inningType_); }

private:
    bool InLimit(int inning) const { return inning >= 1 && inning <= inningLimit_; }
    void RefreshRuns();

    int inning_ = 0;
    InningType inningType_ = InningType::Top;
    int endInning_ = 0;
    int inningLimit_ = 0;
    ScoreInfo awayInningScore_;
    ScoreInfo homeInningScore_;
    std::shared_ptr<BaseRecord> awayRecord_ = std::make_shared<BaseRecord>();
    std::shared_ptr<BaseRecord> homeRecord_ = std::make_shared<BaseRecord>();
};

}  // namespace Match
