#include "boot/scenes/MatchRunner.h"
#include "match/run/BoxScore.h"
#include "tests/match/run/PrintedMatch.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MatchConsistencyTestLocal {

namespace {

class MatchConsistency : public MatchTest::SampleContentTest, public ::testing::WithParamInterface<int> {};
using MatchReplay = MatchTest::SampleContentTest;

// A seeded watched match of the sample clubs ends without a stall and its numbers agree: runs
// and line score, every plate appearance accounted for, three outs a half, no unneeded last half;
// and each careless kind had its chance on the match's pitches (the computer's aims reach the
// hit-batter and wild-pitch bands). One seed per case, so the cases run side by side.
TEST_P(MatchConsistency, ASeededMatchEndsAndItsNumbersAgree) {
    Match::MatchOptions options;
    options.seed = GetParam();
    Match::MatchRunner runner(options);
    const Match::MatchRecord record = runner.Play();
    ASSERT_EQ(runner.startError(), "");
    EXPECT_TRUE(record.ended) << record.stallReport;
    EXPECT_FALSE(record.stalled) << record.stallReport;
    EXPECT_GE(record.inningsPlayed, 9);
    EXPECT_EQ(Match::BoxScore::CheckConsistency(record), std::vector<std::string>{});
    for (std::size_t kind = 0; kind < record.careless.drawn.size(); ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_GT(record.careless.expected[kind], 0.0);
        EXPECT_LE(record.careless.drawn[kind], record.pitches);
    }
    EXPECT_LE(record.careless.wildPitches, record.careless.drawn[2]);
}

INSTANTIATE_TEST_SUITE_P(TwentySeeds, MatchConsistency, ::testing::Range(1, 21));

TEST_F(MatchReplay, TheSameSeedPrintsTheSameMatch) {
    auto printed = [] {
        Match::MatchOptions options;
        options.seed = 7;
        options.innings = 3;
        return MatchTest::PrintedMatch(options);
    };
    const std::string first = printed();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(printed(), first);
}

}  // namespace

}  // namespace MatchConsistencyTestLocal
