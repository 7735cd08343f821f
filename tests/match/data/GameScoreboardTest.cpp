/*
 * Checks how the scoreboard stores runs, steps through the halves, decides that a game is over and
 * copies itself. Board gives each test a freshly reset scoreboard at inning 1, with regulation
 * ending in the ninth and a limit of twelve innings unless the test says otherwise. Runs enter at
 * the current inning through AddScore or at a named inning through SetInningScore, and the totals
 * and the end rule are then read back from both.
 */
#include "match/data/GameScoreboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace GameScoreboardTestLocal {

namespace {

using Match::GameScoreboard;
using Match::InningType;
using Match::ScoreInfo;

GameScoreboard Board(int endInning = 9, int limit = 12) {
    GameScoreboard board;
    board.Reset(1, endInning, limit);
    return board;
}

TEST(GameScoreboard, ScoresGoToTheHalfOfTheCurrentInning) {
    GameScoreboard board = Board();
    board.SetInning(3);
    board.AddScore(2, InningType::Top);
    board.AddScore(2, InningType::Top);
    board.AddScore(1, InningType::Max);  // any half but Top scores at home
    board.SetInningType(InningType::Bottom);
    board.AddScore(3, InningType::Bottom);
    EXPECT_EQ(board.awayInningScore().scores, (std::vector<ScoreInfo::InningScore>{{3, 4}}));
    EXPECT_EQ(board.homeInningScore().scores, (std::vector<ScoreInfo::InningScore>{{3, 4}}));
    EXPECT_EQ(board.awayScore(), 4);
    EXPECT_EQ(board.homeScore(), 4);
    EXPECT_EQ(board.inningScore(), 4);
    // Writing an inning other than the current one adds to the total: 4 runs in the third plus 2
    // in the first make 6.
    board.SetInningScore(1, InningType::Bottom, 2);
    EXPECT_EQ(board.homeScore(), 6);
    // The bool form reads the away side for true and the home side for false.
    EXPECT_EQ(board.GetInningScore(1, false), 2);
    EXPECT_EQ(board.GetInningScore(3, true), 4);
    // Reading is stricter than adding: Max scored at home above, but here it finds nothing.
    EXPECT_EQ(board.GetInningScore(3, InningType::Max), 0);
}

TEST(GameScoreboard, InningBoundsAndHalves) {
    GameScoreboard board = Board(9, 12);
    // Innings outside 1 to the limit leave the current inning as it was; the limit itself, 12, is
    // accepted below.
    const int ignored[] = {0, 13, -1};
    for (int v : ignored) {
        board.SetInning(v);
        EXPECT_EQ(board.inning(), 1) << v;
    }
    board.SetInning(12);
    EXPECT_EQ(board.inning(), 12);
    board.SetInningType(InningType::Max);
    EXPECT_EQ(board.inningType(), InningType::Top);
    // A refused write must not leave even a zero entry, so the away list stays empty.
    board.SetInningScore(13, InningType::Top, 5);
    board.SetInningScore(0, InningType::Top, 5);
    board.SetInningScore(2, InningType::Max, 5);
    EXPECT_TRUE(board.awayInningScore().scores.empty());
    EXPECT_EQ(board.GetInningScore(13, InningType::Top), 0);

    GameScoreboard walk = Board();
    std::vector<std::pair<int, InningType>> seen;
    // Each position is noted before the change, so the first pair is the reset state. The inning
    // number grows only when a bottom half ends.
    for (int i = 0; i < 4; ++i) {
        seen.emplace_back(walk.inning(), walk.inningType());
        walk.ChangeInning();
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, InningType>>{
                        {1, InningType::Top}, {1, InningType::Bottom}, {2, InningType::Top}, {2, InningType::Bottom}}));
}

TEST(GameScoreboard, EndRuleWithWalkOffAndLimit) {
    struct Case {
        int inning;
        InningType half;
        int away;
        int home;
        int outs;
        bool over;
    };
    const Case cases[] = {
        {8, InningType::Bottom, 5, 1, 3, false},   // before the regulation end
        {9, InningType::Top, 1, 2, 3, true},       // home leads after the top: no bottom half
        {9, InningType::Top, 2, 1, 3, false},
        {9, InningType::Top, 1, 2, 2, false},
        {9, InningType::Bottom, 2, 2, 3, false},   // tied before the limit
        {10, InningType::Bottom, 2, 3, 1, true},   // walk-off at once
        {9, InningType::Bottom, 3, 2, 2, false},
        {9, InningType::Bottom, 3, 2, 3, true},
        {12, InningType::Bottom, 2, 2, 3, true},   // tied at the limit
        {12, InningType::Bottom, 2, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inning << " " << EnumName(c.half) << " " << c.away << "-" << c.home);
        GameScoreboard board = Board(9, 12);
        // All runs go into the first inning, because the end rule compares totals and not where
        // they were scored.
        board.SetInningScore(1, InningType::Top, c.away);
        board.SetInningScore(1, InningType::Bottom, c.home);
        board.SetInning(c.inning);
        board.SetInningType(c.half);
        EXPECT_EQ(board.IsGameEnd(c.outs), c.over);
    }
}

TEST(GameScoreboard, CloneIsIndependent) {
    GameScoreboard board = Board(7, 9);
    board.SetInning(4);
    board.SetInningType(InningType::Bottom);
    board.AddScore(2, InningType::Bottom);
    board.awayRecord()->AddHits(5);
    // The copy is taken at 2 runs and 5 hits. The original then moves on to 5 runs, 6 hits and the
    // next half, none of which may show in the copy.
    const auto copy = board.Clone();
    board.AddScore(3, InningType::Bottom);
    board.awayRecord()->AddHits(1);
    board.ChangeInning();
    EXPECT_EQ(copy->inning(), 4);
    EXPECT_EQ(copy->inningType(), InningType::Bottom);
    EXPECT_EQ(copy->endInning(), 7);
    EXPECT_EQ(copy->inningLimit(), 9);
    EXPECT_EQ(copy->homeScore(), 2);
    EXPECT_EQ(copy->awayRecord()->hits, 5);
    EXPECT_EQ(copy->homeInningScore().scores, (std::vector<ScoreInfo::InningScore>{{4, 2}}));
}

}  // namespace

}  // namespace GameScoreboardTestLocal
