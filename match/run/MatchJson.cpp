/*
 * Writes match results as single lines of JSON, one per match and one summary for many.
 * LeagueTotals::Add folds each record into raw counts, and the rate methods compute from those
 * counts on demand, so a summary can be taken at any point between matches. MatchJson::Line
 * describes a single record and does not touch the totals. The ordered JSON type keeps keys in the
 * order they are assigned, so moving an assignment changes the output text.
 */
#include "match/run/MatchJson.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Match {

namespace {

using Json = nlohmann::ordered_json;

// An empty count gives 0.0 instead of a division by zero. The cast comes before the division,
// since in whole numbers 1 / 4 would be 0.
double Ratio(long long part, long long whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; }

// Rates are printed to three places so a summary compares as text.
double Round3(double value) { return std::round(value * 1000.0) / 1000.0; }

Json Side(const TeamBox& team) {
    Json side;
    side["name"] = team.name;
    side["runs"] = team.runs;
    side["hits"] = team.hits;
    side["errors"] = team.errors;
    side["stolen_bases"] = team.stolenBases;
    side["caught_stealing"] = team.caughtStealing;
    side["pickoff_attempts"] = team.pickoffAttempts;
    // Outs of each pitcher in the order they pitched: the starter's innings and the relievers.
    Json outs = Json::array();
    // Pushed into an explicit array, so a side without pitchers prints [] and not null.
    for (const PitchingLine& p : team.pitching) outs.push_back(p.outs);
    side["pitcher_outs"] = outs;
    return side;
}

// The careless kinds drawn, beside the counts their chances made likely.
Json Careless(const CarelessTally& tally) {
    // The names follow the order of the tally's arrays, which hold three entries. A new kind needs
    // a name here at the same index, as the loop below runs over the tally's size.
    static constexpr const char* kinds[] = {"center", "hit_by_pitch", "wild_pitch"};
    Json drawn;
    Json expected;
    for (std::size_t k = 0; k < tally.drawn.size(); ++k) {
        drawn[kinds[k]] = tally.drawn[k];
        expected[kinds[k]] = Round3(tally.expected[k]);
    }
    Json careless;
    careless["drawn"] = drawn;
    careless["expected"] = expected;
    // Differs from the drawn "wild_pitch" above: this counts only the ones that got past the
    // catcher.
    careless["wild_pitches"] = tally.wildPitches;
    return careless;
}

}  // namespace

void LeagueTotals::Add(const MatchRecord& record, bool consistent) {
    // Stalled and inconsistent matches count as games too, and their numbers enter the totals like
    // any other.
    ++games_;
    if (record.stalled) ++stalls_;
    if (!consistent) ++inconsistent_;
    // Both sides go into the same sums, so one game adds two teams' runs; RunsPerTeamGame divides
    // by twice the games for that reason.
    for (const TeamBox* team : {&record.away, &record.home}) {
        runs_ += team->runs;
        for (const BattingLine& l : team->batting) {
            plateAppearances_ += l.plateAppearances;
            atBats_ += l.atBats;
            hits_ += l.hits();
            totalBases_ += l.totalBases();
            homeRuns_ += l.homeRuns;
            walks_ += l.walks;
            hitByPitch_ += l.hitByPitch;
            strikeOuts_ += l.strikeOuts;
        }
        stolenBases_ += team->stolenBases;
        caughtStealing_ += team->caughtStealing;
        pickoffAttempts_ += team->pickoffAttempts;
    }
    for (const PlayLine& play : record.plays) {
        // Taken from the plays because a batting line has a single count of sacrifices that does
        // not tell flies apart. OnBase needs the flies alone.
        if (play.plateAppearance && play.outcome == PlateOutcome::SacrificeFly) ++sacrificeFlies_;
    }
    gameSeconds_ += record.gameSeconds;
    wallSeconds_ += record.wallSeconds;
    fixedSteps_ += record.fixedSteps;
}

double LeagueTotals::BattingAverage() const { return Ratio(hits_, atBats_); }
double LeagueTotals::OnBase() const {
    // Sacrifice flies enlarge only the divisor, and other sacrifices stay out altogether. With 30
    // hits, 10 walks, 2 hit batters, 100 at-bats and 3 flies it is 42 / 115, or 0.365.
    return Ratio(hits_ + walks_ + hitByPitch_, atBats_ + walks_ + hitByPitch_ + sacrificeFlies_);
}
// Bases per at-bat: 15 singles, 5 doubles, a triple and 4 home runs make 15 + 10 + 3 + 16 = 44
// bases, so 0.440 over 100 at-bats.
double LeagueTotals::Slugging() const { return Ratio(totalBases_, atBats_); }
// Ten games with 92 runs give 92 / 20 = 4.6. The LL suffix makes the product a long long before it
// can overflow an int.
double LeagueTotals::RunsPerTeamGame() const { return Ratio(runs_, 2LL * games_); }
double LeagueTotals::StrikeOutRate() const { return Ratio(strikeOuts_, plateAppearances_); }
double LeagueTotals::WalkRate() const { return Ratio(walks_, plateAppearances_); }
double LeagueTotals::HomeRunRate() const { return Ratio(homeRuns_, plateAppearances_); }
// Without measured wall time the ratio is 0.0, which keeps infinity and NaN out of the JSON; the
// next method does the same.
double LeagueTotals::GameToWallRatio() const { return wallSeconds_ > 0.0 ? gameSeconds_ / wallSeconds_ : 0.0; }
double LeagueTotals::FixedStepsPerSecond() const {
    return wallSeconds_ > 0.0 ? static_cast<double>(fixedSteps_) / wallSeconds_ : 0.0;
}

std::string LeagueTotals::SummaryLine() const {
    Json rates;
    rates["avg"] = Round3(BattingAverage());
    rates["obp"] = Round3(OnBase());
    rates["slg"] = Round3(Slugging());
    rates["runs_per_team_game"] = Round3(RunsPerTeamGame());
    rates["so_rate"] = Round3(StrikeOutRate());
    rates["bb_rate"] = Round3(WalkRate());
    rates["hr_rate"] = Round3(HomeRunRate());
    Json reference;
    // Fixed figures for comparison, under the same keys as the rates so the two objects can be
    // read side by side.
    reference["avg"] = 0.248;
    reference["obp"] = 0.320;
    reference["slg"] = 0.414;
    reference["runs_per_team_game"] = 4.6;
    reference["so_rate"] = 0.227;
    reference["bb_rate"] = 0.086;
    reference["hr_rate"] = 0.031;
    Json summary;
    summary["games"] = games_;
    summary["plate_appearances"] = plateAppearances_;
    summary["rates"] = rates;
    summary["major_league"] = reference;
    summary["stolen_bases"] = stolenBases_;
    summary["caught_stealing"] = caughtStealing_;
    summary["pickoff_attempts"] = pickoffAttempts_;
    summary["stalls"] = stalls_;
    // The share of matches that failed the checks, not their number: 1 of 8 gives 0.125.
    summary["inconsistent_share"] = Round3(Ratio(inconsistent_, games_));
    // Rounded to a whole number but still a double, so it prints with a decimal point, as in 12.0.
    summary["game_to_wall"] = std::round(GameToWallRatio());
    summary["fixed_steps_per_second"] = std::round(FixedStepsPerSecond());
    // The raw counts, so that the summaries of matches played apart can be added up.
    Json totals;
    // Rates cannot be averaged across summaries: 10 hits in 20 at-bats and 20 in 100 make 30 / 120
    // = 0.250, not the 0.350 between them. The number of games is not repeated here; it stands one
    // level up, as "games".
    totals["plate_appearances"] = plateAppearances_;
    totals["at_bats"] = atBats_;
    totals["hits"] = hits_;
    totals["total_bases"] = totalBases_;
    totals["home_runs"] = homeRuns_;
    totals["walks"] = walks_;
    totals["hit_by_pitch"] = hitByPitch_;
    totals["strike_outs"] = strikeOuts_;
    totals["sacrifice_flies"] = sacrificeFlies_;
    totals["runs"] = runs_;
    totals["stolen_bases"] = stolenBases_;
    totals["caught_stealing"] = caughtStealing_;
    totals["pickoff_attempts"] = pickoffAttempts_;
    totals["stalls"] = stalls_;
    totals["inconsistent"] = inconsistent_;
    totals["game_seconds"] = Round3(gameSeconds_);
    totals["wall_seconds"] = Round3(wallSeconds_);
    totals["fixed_steps"] = fixedSteps_;
    summary["totals"] = totals;
    Json line;
    // The outer key sets this line apart from the match lines, which start with "seed".
    line["summary"] = summary;
    return line.dump();
}

namespace MatchJson {

const char* OutcomeName(PlateOutcome outcome) {
    // With no default case, a compiler can warn when a new outcome has no name here. Other, and a
    // value outside the enumeration, end at the return below.
    switch (outcome) {
        case PlateOutcome::Single: return "single";
        case PlateOutcome::Double: return "double";
        case PlateOutcome::Triple: return "triple";
        case PlateOutcome::HomeRun: return "home_run";
        case PlateOutcome::Walk: return "walk";
        case PlateOutcome::HitByPitch: return "hit_by_pitch";
        case PlateOutcome::Sacrifice: return "sacrifice";
        case PlateOutcome::SacrificeFly: return "sacrifice_fly";
        case PlateOutcome::StrikeOut: return "strike_out";
        case PlateOutcome::GroundOut: return "ground_out";
        case PlateOutcome::FlyOut: return "fly_out";
        case PlateOutcome::DoublePlay: return "double_play";
        case PlateOutcome::TriplePlay: return "triple_play";
        case PlateOutcome::Other: break;
    }
    return "other";
}

std::map<std::string, int> OutcomeCounts(const MatchRecord& record) {
    std::map<std::string, int> counts;
    for (const PlayLine& play : record.plays) {
        // A name is entered at zero on first use, so an outcome that did not occur is absent from
        // the map.
        if (play.plateAppearance) ++counts[OutcomeName(play.outcome)];
    }
    return counts;
}

std::string Line(const MatchRecord& record, bool consistent) {
    Json line;
    line["seed"] = record.seed;
    line["away"] = Side(record.away);
    line["home"] = Side(record.home);
    line["innings"] = record.inningsPlayed;
    // An explicit object, so a match without plate appearances prints {} and not null. The names
    // come out alphabetically, because the map is sorted.
    Json outcomes = Json::object();
    for (const auto& [name, count] : OutcomeCounts(record)) outcomes[name] = count;
    line["outcomes"] = outcomes;
    line["pitches"] = record.pitches;
    line["careless"] = Careless(record.careless);
    line["game_seconds"] = Round3(record.gameSeconds);
    line["wall_seconds"] = Round3(record.wallSeconds);
    line["fixed_steps"] = record.fixedSteps;
    line["ended"] = record.ended;
    line["stalled"] = record.stalled;
    line["consistent"] = consistent;
    // The key exists only for a stalled match, so a reader should test "stalled" first.
    if (record.stalled) line["stall"] = record.stallReport;
    // Called without an indent, dump puts everything on one line and escapes line breaks inside
    // strings, such as those of a stall report. It throws on text that is not valid UTF-8, so
    // names and reports have to be.
    return line.dump();
}

}  // namespace MatchJson

}  // namespace Match
