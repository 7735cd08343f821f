#pragma once

#include "match/run/MatchRecord.h"

#include <map>
#include <string>

namespace Match {

// The league's totals over many watched matches, and the rates a season's summary gives.
class LeagueTotals {
public:
    void Add(const MatchRecord& record, bool consistent);

    int games() const { return games_; }
    int stalls() const { return stalls_; }
    int inconsistent() const { return inconsistent_; }
    long long stolenBases() const { return stolenBases_; }
    long long caughtStealing() const { return caughtStealing_; }
    long long pickoffAttempts() const { return pickoffAttempts_; }
    // Zero when nothing was counted.
    double BattingAverage() const;
    double OnBase() const;
    double Slugging() const;
    double RunsPerTeamGame() const;
    double StrikeOutRate() const;
    double WalkRate() const;
    double HomeRunRate() const;
    double GameToWallRatio() const;
    double FixedStepsPerSecond() const;

    // One line: {"summary":{...}} with the rates beside a modern major-league season's.
    std::string SummaryLine() const;

private:
    int games_ = 0;
    int stalls_ = 0;
    int inconsistent_ = 0;
    long long plateAppearances_ = 0;
    long long atBats_ = 0;
    long long hits_ = 0;
    long long totalBases_ = 0;
    long long homeRuns_ = 0;
    long long walks_ = 0;
    long long hitByPitch_ = 0;
    long long sacrificeFlies_ = 0;
    long long strikeOuts_ = 0;
    long long runs_ = 0;
    long long stolenBases_ = 0;
    long long caughtStealing_ = 0;
    long long pickoffAttempts_ = 0;
    double gameSeconds_ = 0.0;
    double wallSeconds_ = 0.0;
    long long fixedSteps_ = 0;
};

namespace MatchJson {

// Plate appearances by how they ended, keyed by the outcome's name.
std::map<std::string, int> OutcomeCounts(const MatchRecord& record);
const char* OutcomeName(PlateOutcome outcome);
// One line without a line break: teams, score, innings, hits, errors, outcomes, pitches, game
// time, wall time, fixed steps, and whether the match ended, stalled and was consistent.
std::string Line(const MatchRecord& record, bool consistent);

}  // namespace MatchJson

}  // namespace Match
