/*
 * Checks the one-line JSON of a match and the league rates summed over several matches. The
 * records are filled by hand, so no match is played: MatchJson::Line writes one record, while
 * LeagueTotals collects records through Add and turns the sums into rates and a summary line.
 * Whether a match was consistent is passed in by the caller in both cases.
 */
#include "match/run/MatchJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace MatchJsonTestLocal {

namespace {

using namespace Match;

PlayLine Appearance(PlateOutcome outcome) {
    PlayLine p;
    p.plateAppearance = true;
    p.outcome = outcome;
    return p;
}

// One side's totals of a match in which each side had the given batting line.
MatchRecord Record(const BattingLine& line, int runs) {
    // Both sides share one batting line, so sums over these records grow evenly above and below
    // the fraction, and the league's batting rates equal those of the single line.
    MatchRecord r;
    r.seed = 4;
    r.inningsPlayed = 9;
    r.ended = true;
    r.away.name = "Away";
    r.home.name = "Home";
    r.away.runs = r.home.runs = runs;
    r.away.batting = r.home.batting = {line};
    r.pitches = 281;
    r.gameSeconds = 5400.0;
    r.wallSeconds = 1.5;
    r.fixedSteps = 270000;
    return r;
}

TEST(MatchJson, LineHoldsTheMatchInOneOrder) {
    MatchRecord r = Record({}, 0);
    // The values are set by position: name, inning runs, runs, hits, errors, stolen bases, caught
    // stealing, pickoff attempts, then two lists. Reordering the numeric fields of the struct
    // would still compile but put the numbers in the wrong places.
    r.away = {"Harbor Gulls", {}, 3, 7, 1, 4, 1, 0, {}, {}};
    r.away.pitching.resize(2);
    r.away.pitching[0].outs = 17;
    r.away.pitching[1].outs = 10;
    r.home = {"Pine City Owls", {}, 2, 5, 0, 0, 0, 3, {}, {}};
    // The last, default line is no plate appearance and must not be counted, so the outcomes are
    // one single and two strikeouts.
    r.plays = {Appearance(PlateOutcome::StrikeOut), Appearance(PlateOutcome::Single),
               Appearance(PlateOutcome::StrikeOut), PlayLine{}};
    // 4.8125 is written as 4.813, since expected values are rounded to three decimals.
    r.careless = {{5, 1, 2}, {4.8125, 0.25, 1.5}, 1};
    // Comparing the whole text also fixes the order of the keys, which a comparison of parsed JSON
    // would not.
    EXPECT_EQ(MatchJson::Line(r, true),
              R"({"seed":4,"away":{"name":"Harbor Gulls","runs":3,"hits":7,"errors":1,)"
              R"("stolen_bases":4,"caught_stealing":1,"pickoff_attempts":0,"pitcher_outs":[17,10]},)"
              R"("home":{"name":"Pine City Owls","runs":2,"hits":5,"errors":0,)"
              R"("stolen_bases":0,"caught_stealing":0,"pickoff_attempts":3,"pitcher_outs":[]},"innings":9,)"
              R"("outcomes":{"single":1,"strike_out":2},"pitches":281,)"
              R"("careless":{"drawn":{"center":5,"hit_by_pitch":1,"wild_pitch":2},)"
              R"("expected":{"center":4.813,"hit_by_pitch":0.25,"wild_pitch":1.5},"wild_pitches":1},)"
              R"("game_seconds":5400.0,"wall_seconds":1.5,)"
              R"("fixed_steps":270000,"ended":true,"stalled":false,"consistent":true})");
    r.stalled = true;
    r.stallReport = "stalled in Control";
    const auto parsed = nlohmann::json::parse(MatchJson::Line(r, false));
    EXPECT_EQ(parsed["stall"], "stalled in Control");
    EXPECT_EQ(parsed["consistent"], false);
}

TEST(MatchJson, LeagueRatesComeFromThePlateAppearances) {
    // 40 plate appearances a side: 34 at-bats with 9 hits (1 double, 1 home run), 4 walks, 1
    // hit-by-pitch, 1 sacrifice fly, 9 strikeouts.
    BattingLine line;
    // The parts must add up to the 40: 34 + 4 + 1 + 1. Total bases are 7 + 2 + 4 = 13, the
    // numerator of slugging.
    line.plateAppearances = 40;
    line.atBats = 34;
    line.singles = 7;
    line.doubles = 1;
    line.homeRuns = 1;
    line.walks = 4;
    line.hitByPitch = 1;
    line.sacrifices = 1;
    line.strikeOuts = 9;
    MatchRecord first = Record(line, 4);
    // One sacrifice fly for each side. The batting line holds only a count of sacrifices; the
    // plays say that they were flies, which belong in the on-base denominator: (9 + 4 + 1) / (34 +
    // 4 + 1 + 1) = 14 / 40.
    first.plays = {Appearance(PlateOutcome::SacrificeFly), Appearance(PlateOutcome::SacrificeFly)};
    MatchRecord second = Record(line, 5);
    second.stalled = true;
    second.plays = first.plays;
    first.away.stolenBases = 2;
    second.home.stolenBases = 1;
    second.home.caughtStealing = 1;
    first.home.pickoffAttempts = 3;
    LeagueTotals league;
    league.Add(first, true);
    // One of the two matches is added as inconsistent, which gives the share of 0.5.
    league.Add(second, false);
    EXPECT_EQ(league.games(), 2);
    EXPECT_DOUBLE_EQ(league.BattingAverage(), 9.0 / 34.0);
    EXPECT_DOUBLE_EQ(league.OnBase(), 14.0 / 40.0);
    EXPECT_DOUBLE_EQ(league.Slugging(), 13.0 / 34.0);
    // Two matches are four team games: 4 + 4 + 5 + 5 = 18 runs.
    EXPECT_DOUBLE_EQ(league.RunsPerTeamGame(), 18.0 / 4.0);
    EXPECT_DOUBLE_EQ(league.StrikeOutRate(), 9.0 / 40.0);
    EXPECT_DOUBLE_EQ(league.WalkRate(), 4.0 / 40.0);
    EXPECT_DOUBLE_EQ(league.HomeRunRate(), 1.0 / 40.0);
    // 2 * 5400 game seconds over 2 * 1.5 wall seconds give 3600.
    EXPECT_DOUBLE_EQ(league.GameToWallRatio(), 10800.0 / 3.0);
    const auto summary = nlohmann::json::parse(league.SummaryLine())["summary"];
    EXPECT_EQ(summary["games"], 2);
    EXPECT_EQ(summary["stalls"], 1);
    EXPECT_EQ(summary["inconsistent_share"], 0.5);
    // The summary rounds to three decimals, 9 / 34 = 0.2647 to 0.265, while the methods above
    // return the full value.
    EXPECT_EQ(summary["rates"]["avg"], 0.265);
    EXPECT_EQ(summary["rates"]["obp"], 0.35);
    EXPECT_EQ(summary["major_league"]["avg"], 0.248);
    EXPECT_EQ(summary["game_to_wall"], 3600.0);
    EXPECT_EQ(summary["stolen_bases"], 3);
    EXPECT_EQ(summary["caught_stealing"], 1);
    EXPECT_EQ(summary["pickoff_attempts"], 3);
    EXPECT_EQ(summary["totals"]["stolen_bases"], 3);
}

// With no match added every divisor is zero. The rates must come out as 0 and not as NaN, which
// JSON cannot hold as a number.
TEST(MatchJson, AnEmptyLeagueReadsZero) {
    const LeagueTotals league;
    EXPECT_EQ(league.BattingAverage(), 0.0);
    EXPECT_EQ(league.RunsPerTeamGame(), 0.0);
    EXPECT_EQ(league.GameToWallRatio(), 0.0);
    EXPECT_EQ(nlohmann::json::parse(league.SummaryLine())["summary"]["inconsistent_share"], 0.0);
}

}  // namespace

}  // namespace MatchJsonTestLocal
