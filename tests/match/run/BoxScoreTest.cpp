/*
 * Checks the text and the self-check that BoxScore makes from a MatchRecord, without playing a
 * match. Two hand-built records, an away win and a home win derived from it, agree in all their
 * numbers. The formatting tests compare their text with exact columns, while the consistency tests
 * expect no faults from them, or change a few values and expect one named fault. Since the records
 * are shared, a changed number must be matched in the line score, batting, pitching and plays that
 * add up with it.
 */
#include "match/run/BoxScore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BoxScoreTestLocal {

namespace {

using namespace Match;

// h counts all hits, home runs among them, so 7 hits with 1 home run leave 6 singles. No
// hit-by-pitch or sacrifice is set, so pa must equal ab + bb for the line to be consistent: 30 + 4
// = 34 for A. Kest.
BattingLine Batter(std::string name, int ab, int r, int h, int bb, int so, int pa, int hr = 0) {
    BattingLine l;
    l.name = std::move(name);
    l.position = "CF";
    l.atBats = ab;
    l.runs = r;
    l.singles = h - hr;
    l.homeRuns = hr;
    l.walks = bb;
    l.strikeOuts = so;
    l.plateAppearances = pa;
    return l;
}

// Work is given in outs, three to an inning. The other counts stay at their defaults, which is why
// the expected pitcher rows show zeros.
PitchingLine Pitcher(std::string name, int outs, std::string decision) {
    PitchingLine l;
    l.name = std::move(name);
    l.outs = outs;
    l.decision = std::move(decision);
    return l;
}

std::vector<PlayLine> Appearances(int cardTID, bool top, int count) {
    std::vector<PlayLine> plays;
    for (int i = 0; i < count; ++i) {
        PlayLine p;
        p.top = top;
        p.cardTID = cardTID;
        p.plateAppearance = true;
        plays.push_back(p);
    }
    return plays;
}

// A nine-inning 3-2 away win: the home side bats in every inning, one batter stands for each
// side's lineup.
MatchRecord AwayWin() {
    MatchRecord r;
    r.ended = true;
    r.scheduledInnings = 9;
    r.inningsPlayed = 9;
    r.away.name = "Harbor Gulls";
    r.away.inningRuns = {0, 0, 1, 0, 0, 0, 2, 0, 0};
    r.away.runs = 3;
    r.away.hits = 7;
    r.away.errors = 1;
    // The one batter carries the whole side, so his 3 runs and 7 hits must equal the team's.
    r.away.batting = {Batter("A. Kest", 30, 3, 7, 4, 8, 34, 1)};
    // 21 + 6 outs make the 27 of nine bottom halves.
    r.away.pitching = {Pitcher("A. Rowe", 21, "W"), Pitcher("A. Lund", 6, "S")};
    r.home.name = "Pine City Owls";
    r.home.inningRuns = {1, 0, 0, 0, 0, 0, 0, 1, 0};
    r.home.runs = 2;
    r.home.hits = 5;
    r.home.batting = {Batter("H. Brand", 31, 2, 5, 2, 9, 33)};
    r.home.pitching = {Pitcher("H. Voss", 27, "L")};
    // The 34 top and 33 bottom plays match the two batters' plate appearances. The home plays go
    // last, so a pop_back on this list takes away a home appearance.
    r.plays = Appearances(1, true, 34);
    const auto home = Appearances(2, false, 33);
    r.plays.insert(r.plays.end(), home.begin(), home.end());
    return r;
}

// The same game won 2-1 by the home side, so its bottom of the ninth is not played.
MatchRecord HomeWin() {
    MatchRecord r = AwayWin();
    r.away.inningRuns = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    r.away.runs = 1;
    r.away.batting[0].runs = 1;
    // -1 marks a half that was not played: it prints as X and takes nothing from the sum, 1 + 1 =
    // 2.
    r.home.inningRuns = {1, 0, 0, 0, 0, 0, 0, 1, -1};
    // Only eight bottom halves were played, so the away side pitched 8 * 3 = 24 outs. Replacing
    // the whole list also drops the save, which a losing side cannot have.
    r.away.pitching = {Pitcher("A. Rowe", 24, "L")};
    r.home.pitching = {Pitcher("H. Voss", 27, "W")};
    return r;
}

TEST(BoxScore, LineScoreMarksTheUnplayedHalfAndTotals) {
    EXPECT_EQ(BoxScore::FormatLineScore(HomeWin()),
              "                  1  2  3  4  5  6  7  8  9    R  H  E\n"
              "Harbor Gulls      0  0  1  0  0  0  0  0  0    1  7  1\n"
              "Pine City Owls    1  0  0  0  0  0  0  1  X    2  5  0\n");
}

TEST(BoxScore, WideNamesKeepTheColumnsAndAreCutAtAWholeCharacter) {
    MatchRecord r = HomeWin();
    // A Hangul character fills two columns. The name field is 16 wide, so 4 + 1 + 8 + 1 + 2 fills
    // it exactly and the next character is dropped whole. The home name fills 11 and gets 5 spaces
    // of padding.
    r.away.name = "솔숲 올빼미스 야구단";
    r.home.name = "강변 여우스";
    const std::string text = BoxScore::FormatLineScore(r);
    EXPECT_NE(text.find("\n솔숲 올빼미스 야  0  0  1"), std::string::npos) << text;
    EXPECT_NE(text.find("\n강변 여우스       1  0  0"), std::string::npos) << text;
}

TEST(BoxScore, BoxScoreAddsTotalsAndShowsDecisions) {
    const std::string box = BoxScore::FormatBoxScore(AwayWin());
    EXPECT_NE(box.find("  A. Kest                CF   30   3   7   1   0   4   8  34\n"), std::string::npos) << box;
    EXPECT_NE(box.find("  Totals                      30   3   7   1   0   4   8  34\n"), std::string::npos) << box;
    EXPECT_NE(box.find("  A. Rowe                  7.0   0   0   0   0   0    0  W\n"), std::string::npos) << box;
    EXPECT_NE(box.find("  H. Voss                  9.0   0   0   0   0   0    0  L\n"), std::string::npos) << box;
    // The away side is printed first. If its name were missing, find would give npos, the largest
    // value, and this would fail too.
    EXPECT_LT(box.find("Harbor Gulls"), box.find("Pine City Owls"));
}

TEST(BoxScore, InningsPitchedCountsThirds) {
    struct Case { int outs; const char* text; };
    // The digit after the point counts left-over outs, not tenths: 20 outs are 6 full innings and
    // 2 outs, so 6.2.
    const Case cases[] = {{0, "0.0"}, {2, "0.2"}, {3, "1.0"}, {20, "6.2"}, {27, "9.0"}};
    for (const Case& c : cases) EXPECT_EQ(BoxScore::InningsPitched(c.outs), c.text) << c.outs;
}

TEST(BoxScore, FinishedGamesOfBothKindsAreConsistent) {
    EXPECT_EQ(BoxScore::CheckConsistency(AwayWin()), std::vector<std::string>{});
    EXPECT_EQ(BoxScore::CheckConsistency(HomeWin()), std::vector<std::string>{});
    // A walk-off ends the last half before its third out.
    MatchRecord walkOff = AwayWin();
    // The home side comes into its last half behind 2-3 and scores twice: 1 + 1 + 2 = 4.
    walkOff.home.inningRuns.back() = 2;
    walkOff.home.runs = 4;
    walkOff.home.batting[0].runs = 4;
    // Eight full halves and one out, 24 + 1 = 25, are enough here because the winning run ends the
    // game.
    walkOff.away.pitching = {Pitcher("A. Rowe", 25, "L")};
    EXPECT_EQ(BoxScore::CheckConsistency(walkOff), std::vector<std::string>{});
}

TEST(BoxScore, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        std::function<void(MatchRecord&)> breakIt;
        std::vector<std::string> faults;
    };
    // A case must break a single rule and keep the other sums true, because the full list of
    // faults is compared and an extra one fails the test.
    const std::vector<Case> cases = {
        {"runs off the line score", [](MatchRecord& r) { r.away.inningRuns[0] = 1; },
         {"Harbor Gulls: 3 runs but the line score adds to 4"}},
        {"batters' runs", [](MatchRecord& r) { r.home.batting[0].runs = 1; },
         {"Pine City Owls: 2 runs but the batters scored 1"}},
        {"hits", [](MatchRecord& r) { r.away.hits = 8; }, {"Harbor Gulls: 8 hits but the batters have 7"}},
        {"a plate appearance not accounted for",
         [](MatchRecord& r) {
             // The matching play is added as well, so the play-by-play count still agrees and only
             // the batter's own sum is off: 30 + 4 = 34, not 35.
             r.away.batting[0].plateAppearances = 35;
             r.plays.push_back(Appearances(1, true, 1).front());
         },
         {"Harbor Gulls: A. Kest has 35 plate appearances but 34 at-bats, walks, hit-by-pitch and sacrifices"}},
        {"play-by-play missing one", [](MatchRecord& r) { r.plays.pop_back(); },
         {"Pine City Owls: 32 plate appearances in the play-by-play but 33 in the box score"}},
        {"outs of a half missing", [](MatchRecord& r) { r.home.pitching[0].outs = 26; },
         {"Pine City Owls pitched 26 outs in 9 top halves"}},
        {"home bats leading",
         [](MatchRecord& r) {
             r = HomeWin();
             // Turning -1 into 0 makes the half count as played, though the home side led 2-1. The
             // 27 outs below keep the outs rule satisfied.
             r.home.inningRuns.back() = 0;
             r.away.pitching[0].outs = 27;
         },
         {"Pine City Owls batted in inning 9 already leading"}},
        {"an inning after the decision",
         [](MatchRecord& r) {
             r.away.inningRuns.push_back(0);
             r.home.inningRuns.push_back(0);
             // Ten halves need 30 outs from each side: 30 for the home pitcher, and 24 + 6 for the
             // two away pitchers.
             r.home.pitching[0].outs = 30;
             r.away.pitching[0].outs = 24;
         },
         {"inning 10 was played after the game was decided"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchRecord r = AwayWin();
        c.breakIt(r);
        EXPECT_EQ(BoxScore::CheckConsistency(r), c.faults);
    }
}

TEST(BoxScore, AnUnfinishedMatchIsNotHeldToTheEndingRules) {
    MatchRecord r = AwayWin();
    r.ended = false;
    // In an ended match 10 outs for nine top halves would be a fault; with ended false they are
    // accepted.
    r.home.pitching[0].outs = 10;
    EXPECT_EQ(BoxScore::CheckConsistency(r), std::vector<std::string>{});
}

TEST(BoxScore, PlayLinesSayBasesOutsAndRuns) {
    PlayLine pa;
    pa.inning = 3;
    pa.top = false;
    pa.batter = "H. Brand";
    pa.pitches = 5;
    pa.result = "HR";
    pa.plateAppearance = true;
    pa.runners = "---";
    pa.outs = 1;
    pa.runs = 2;
    EXPECT_EQ(BoxScore::FormatPlay(pa), "Bot 3  H. Brand                5 P  HR    bases ---  1 out  2 runs score");
    // Inning, side, pitches and runs stay at their defaults, so the line reads Top 1, leaves the
    // pitch column blank and ends after the outs.
    PlayLine steal;
    steal.batter = "A. Kest";
    steal.result = "SB";
    steal.runners = "-2-";
    steal.outs = 2;
    EXPECT_EQ(BoxScore::FormatPlay(steal), "Top 1  A. Kest                      SB    bases -2-  2 outs");
}

}  // namespace

}  // namespace BoxScoreTestLocal
