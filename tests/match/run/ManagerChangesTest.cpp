#include "boot/scenes/MatchRunner.h"
#include "match/run/BoxScore.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ManagerChangesTestLocal {

namespace {

using ManagerChanges = MatchTest::SampleContentTest;

// In a seeded watched match of the sample clubs the computer's managers call in relievers as
// batters come up: a reliever takes the ball, the match goes on and the box score still adds up.
TEST_F(ManagerChanges, AStarterTiresAndARelieverComesIn) {
    Match::MatchOptions options;
    options.seed = 1;
    Match::MatchRunner runner(options);
    const Match::MatchRecord record = runner.Play();
    ASSERT_EQ(runner.startError(), "");
    ASSERT_TRUE(record.ended) << record.stallReport;
    EXPECT_EQ(Match::BoxScore::CheckConsistency(record), std::vector<std::string>{});
    int relieved = 0;
    for (const Match::TeamBox* team : {&record.away, &record.home}) {
        SCOPED_TRACE(team->name);
        ASSERT_FALSE(team->pitching.empty());
        if (team->pitching.size() < 2) continue;
        ++relieved;
        // Every pitcher who took the ball faced a batter: no change undone before a pitch.
        for (const Match::PitchingLine& line : team->pitching) EXPECT_GT(line.battersFaced, 0) << line.name;
    }
    EXPECT_GE(relieved, 1);
}

// The computer's manager sends a bench player up to bat late in a close game: the substitutes
// sit on the bench (they were never offered as pinch hitters), and the box score gains a tenth
// batter who came to the plate. Seed 13 is a match where a pinch-hitting rule holds.
TEST_F(ManagerChanges, ABenchPlayerPinchHits) {
    Match::MatchOptions options;
    options.seed = 13;
    Match::MatchRunner runner(options);
    const Match::MatchRecord record = runner.Play();
    ASSERT_EQ(runner.startError(), "");
    ASSERT_TRUE(record.ended) << record.stallReport;
    EXPECT_EQ(Match::BoxScore::CheckConsistency(record), std::vector<std::string>{});
    int pinchHitters = 0;
    for (const Match::TeamBox* team : {&record.away, &record.home}) {
        for (size_t i = 9; i < team->batting.size(); ++i) {
            EXPECT_GT(team->batting[i].plateAppearances, 0) << team->batting[i].name;
            ++pinchHitters;
        }
    }
    EXPECT_GE(pinchHitters, 1);
}

}  // namespace

}  // namespace ManagerChangesTestLocal
