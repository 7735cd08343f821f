#include "tests/match/run/SampleContent.h"
#include "tests/match/sim/SampleSimulation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace SimulatedMatchTestLocal {

namespace {

// Simulated matches of the sample sides with the sample tables and the match manager's own
// player manager, so the runners are the mechanism's and stand where the plays sent them.
class SimulatedMatchTest : public MatchTest::SampleContentTest {
protected:
    void SetUp() override {
        SampleContentTest::SetUp();
        sides.emplace();  // the cards read the sample tables
    }
    void TearDown() override {
        sides.reset();
        SampleContentTest::TearDown();
    }
    std::optional<SimTest::SampleSides> sides;
};

}  // namespace

TEST_F(SimulatedMatchTest, RunnersReachScoreAndLeaveTheBasesAsThePlaysSay) {
    constexpr int games = 30;
    int halves = 0;
    int withRunners = 0;
    int forced = 0;
    int runs = 0;
    int hits = 0;
    int leftOnBase = 0;
    for (int seed = 1; seed <= games; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        const SimTest::SimulatedGame game = SimTest::PlaySimulatedGame(*sides);
        ASSERT_TRUE(game.ended);
        // An out batter never goes back to a base of his last time on, a runner put out leaves.
        EXPECT_EQ(game.miscountedBases, 0);
        ASSERT_GE(game.outsPerHalf.size(), 17u);
        for (std::size_t half = 0; half + 1 < game.outsPerHalf.size(); ++half) EXPECT_EQ(game.outsPerHalf[half], 3);
        EXPECT_LE(game.outsPerHalf.back(), 3);
        halves += static_cast<int>(game.outsPerHalf.size());
        withRunners += game.turnsWithRunners;
        for (const SimTest::SideLine& side : {game.away, game.home}) {
            forced += side.forcedRuns;
            runs += side.runs;
            hits += side.hits;
            leftOnBase += side.leftOnBase;
        }
    }
    // Per side and game the figures stay those of baseball, whatever the sample rates.
    const double sideGames = 2.0 * games;
    EXPECT_GT(withRunners, halves);
    EXPECT_GT(forced, 0);
    EXPECT_GT(runs / sideGames, 2.0);
    EXPECT_LT(runs / sideGames, 14.0);
    EXPECT_GT(hits / sideGames, 4.0);
    EXPECT_LT(hits / sideGames, 18.0);
    EXPECT_GT(leftOnBase / sideGames, 2.0);
    EXPECT_LT(leftOnBase / sideGames, 14.0);
}

TEST_F(SimulatedMatchTest, TheSameSeedsPlayTheSameMatches) {
    const std::string first = SimTest::SeedTable(*sides, 1, 5);
    EXPECT_EQ(SimTest::SeedTable(*sides, 1, 5), first);
    EXPECT_NE(first.find("1: "), std::string::npos);
}

}  // namespace SimulatedMatchTestLocal
