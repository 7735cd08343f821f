#pragma once

#include <array>
#include <string>
#include <vector>

namespace Match {

// How a plate appearance ended, as the box score counts it.
enum class PlateOutcome { Single, Double, Triple, HomeRun, Walk, HitByPitch, Sacrifice, SacrificeFly, StrikeOut,
                          GroundOut, FlyOut, DoublePlay, TriplePlay, Other };

// One line of the play-by-play: a plate appearance, or a play between them (a steal, a
// pick-off, a substitution).
struct PlayLine {
    int inning = 1;
    bool top = true;
    std::string batter;
    int cardTID = 0;
    int pitches = 0;     // pitches of the plate appearance; 0 for a play between them
    std::string result;  // the situation's name ("HIT", "SO", "SB", ...)
    bool plateAppearance = false;
    PlateOutcome outcome = PlateOutcome::Other;
    std::string runners;  // bases taken after the play: "---", "1--", "-23", ...
    int outs = 0;         // after the play
    int runs = 0;         // scored on the play
};

struct BattingLine {
    std::string name;
    std::string position;
    int plateAppearances = 0;
    int atBats = 0;
    int runs = 0;
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int rbi = 0;
    int walks = 0;
    int hitByPitch = 0;
    int sacrifices = 0;
    int strikeOuts = 0;
    int steals = 0;

    int hits() const { return singles + doubles + triples + homeRuns; }
    int totalBases() const { return singles + 2 * doubles + 3 * triples + 4 * homeRuns; }
};

struct PitchingLine {
    std::string name;
    int outs = 0;
    int battersFaced = 0;
    int hits = 0;
    int homeRuns = 0;
    int earnedRuns = 0;
    int walks = 0;
    int hitByPitch = 0;
    int strikeOuts = 0;
    int pitches = 0;
    std::string decision;  // "W", "L", "S", "H" or empty
};

struct TeamBox {
    std::string name;
    // Runs per inning in order; -1 for a half not played (the home team's unneeded last half).
    std::vector<int> inningRuns;
    int runs = 0;
    int hits = 0;
    int errors = 0;
    // The side's runners: bases stolen and runners caught stealing; its pitchers' pick-off throws.
    int stolenBases = 0;
    int caughtStealing = 0;
    int pickoffAttempts = 0;
    std::vector<BattingLine> batting;
    std::vector<PitchingLine> pitching;
};

// The careless pitches of a match by kind (hanging, hit batter, wild pitch): how many were
// drawn, and how many the draws' chances made likely; and the wild pitches that got past the
// catcher.
struct CarelessTally {
    std::array<int, 3> drawn{};
    std::array<double, 3> expected{};
    int wildPitches = 0;
};

// What one watched match leaves behind: the sides' boxes, the play-by-play and how it ran. A
// value; the runner fills it from the match's own recorders.
struct MatchRecord {
    int seed = 0;
    int scheduledInnings = 9;
    int inningsPlayed = 0;
    TeamBox away;
    TeamBox home;
    std::vector<PlayLine> plays;
    // The skill log lines the match screen was given, in order.
    std::vector<std::string> skillLogs;
    int pitches = 0;
    CarelessTally careless;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    long long fixedSteps = 0;
    bool ended = false;   // reached the end of the match
    bool stalled = false;
    std::string stallReport;
};

}  // namespace Match
