#include "boot/scenes/MatchRunner.h"
#include "match/run/BoxScore.h"
#include "tests/match/run/PrintedMatch.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace StageMatchTestLocal {

namespace {

struct StageCase {
    int stage;
    int seed;
};

class StageMatch : public MatchTest::SampleContentTest, public ::testing::WithParamInterface<StageCase> {};

// A campaign stage pits its computer club against the user's club, started as the client starts
// it (the user's side is the user's roster, the stadium the stage's): the match plays to its end
// between two different clubs, balls are put in play, the box score adds up, and taking it down
// afterwards (every figure, actor and motion setter) touches nothing already freed.
TEST_P(StageMatch, PlaysToItsEndAndComesApartCleanly) {
    Match::MatchOptions options;
    options.stageID = GetParam().stage;
    options.seed = GetParam().seed;
    Match::MatchRunner runner(options);
    const Match::MatchRecord record = runner.Play();
    ASSERT_EQ(runner.startError(), "");
    EXPECT_TRUE(record.ended) << record.stallReport;
    EXPECT_FALSE(record.stalled) << record.stallReport;
    EXPECT_EQ(Match::MatchRunner::ExitCode(record), 0);
    EXPECT_GE(record.inningsPlayed, 1);
    EXPECT_FALSE(record.plays.empty());
    EXPECT_NE(record.away.name, record.home.name);
    EXPECT_GT(record.away.hits + record.home.hits, 0) << "no ball was put in play";
    EXPECT_EQ(Match::BoxScore::CheckConsistency(record), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stages, StageMatch,
                         ::testing::Values(StageCase{1001, 1}, StageCase{1001, 2}, StageCase{1001, 3},
                                           StageCase{1002, 1}),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             return "Stage" + std::to_string(info.param.stage) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// Two stage matches in a row in one process: the second finds a clean hub and prints the same
// match as the first.
TEST(StageMatchReplay, TheSameStageAndSeedPlayTheSameMatchTwice) {
    const MatchTest::SampleContent content;
    ASSERT_TRUE(content.ready);
    auto printed = [] {
        Match::MatchOptions options;
        options.stageID = 1001;
        options.seed = 1;
        return MatchTest::PrintedMatch(options);
    };
    const std::string first = printed();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(printed(), first);
}

}  // namespace

}  // namespace StageMatchTestLocal
