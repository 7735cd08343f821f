#include "match/run/MatchJson.h"
#include "match/run/MatchRunner.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Real watched matches, built by the game-play scene as the client builds them.
class MatchWiring : public MatchTest::SampleContentTest {
protected:
    static Match::MatchRecord Play(int seed, int stage) {
        Match::MatchOptions options;
        options.seed = seed;
        options.stageID = stage;
        Match::MatchRunner runner(options);
        Match::MatchRecord record = runner.Play();
        EXPECT_EQ(runner.startError(), "");
        EXPECT_TRUE(record.ended) << record.stallReport;
        return record;
    }
};

// A campaign stage is watched in the campaign module, which applies the players' skills before
// each pitch: the sample cards' skills take hold and their log reaches the match screen.
TEST_F(MatchWiring, AStageMatchTriggersSkillsAndTheirLogReachesTheMatchScreen) {
    const Match::MatchRecord record = Play(1, 1001);
    ASSERT_FALSE(record.skillLogs.empty());
    for (const std::string& line : record.skillLogs) EXPECT_NE(line.find("스킬발동"), std::string::npos) << line;
}

// The computer's planned steals and pick-offs reach the match: runners steal and are caught,
// pitchers throw over, and the counts reach the JSON line.
TEST_F(MatchWiring, ComputerStealsAndPickOffsHappenInSeededMatches) {
    Match::LeagueTotals league;
    for (int seed = 1; seed <= 3; ++seed) {
        const Match::MatchRecord record = Play(seed, 0);
        league.Add(record, true);
        const std::string line = Match::MatchJson::Line(record, true);
        for (const char* key : {"\"stolen_bases\":", "\"caught_stealing\":", "\"pickoff_attempts\":"})
            EXPECT_NE(line.find(key), std::string::npos) << key;
    }
    EXPECT_GT(league.stolenBases() + league.caughtStealing(), 0);
    EXPECT_GT(league.pickoffAttempts(), 0);
}

}  // namespace
