/*
 * Checks two small match records through their public calls. The lineup half builds entries with
 * one helper and looks at how a swap trades fields, what equality and the hash leave out, and
 * which slots count as substitutes. The scoreboard half sets up one board and feeds it good and
 * out-of-range innings in sequence, so its later expectations rest on the earlier calls.
 */
#include "match/data/GameScoreboard.h"
#include "match/data/LineupData.h"

#include <gtest/gtest.h>

#include <vector>

namespace StateMatchDataTestLocal {

namespace {

using Match::GameScoreboard;
using Match::InningType;
using Match::LineupData;

LineupData Lineup(int batterIdx, PlayerPosition batterPos, int pitcherIdx, PlayerPosition pitcherPos, int card = 0) {
    LineupData l;
    l.cardTID = card;
    l.batter_idx = batterIdx;
    l.batter_pos = batterPos;
    l.pitcher_idx = pitcherIdx;
    l.pitcher_pos = pitcherPos;
    return l;
}

TEST(LineupData, SwapPitcherKeepsEachPitcherPosition) {
    LineupData starter = Lineup(14, PlayerPosition::SP, 0, PlayerPosition::SP, 1);
    LineupData reliever = Lineup(20, PlayerPosition::RP, 6, PlayerPosition::RP, 2);
    // The batter index, batter position and pitcher index trade places, while pitcher_pos and the
    // card stay. The starter goes from 14/SP/0/SP to 20/RP/6/SP.
    LineupData::SwapPitcher(&starter, &reliever);
    EXPECT_TRUE(starter.Equals(Lineup(20, PlayerPosition::RP, 6, PlayerPosition::SP)));
    EXPECT_TRUE(reliever.Equals(Lineup(14, PlayerPosition::SP, 0, PlayerPosition::RP)));
    EXPECT_EQ(starter.cardTID, 1);

    // A null partner leaves the entry as the swap above left it.
    LineupData::SwapPlayer(&starter, nullptr);
    EXPECT_TRUE(starter.Equals(Lineup(20, PlayerPosition::RP, 6, PlayerPosition::SP)));
}

TEST(LineupData, EqualityAndHashIgnoreTheCard) {
    const LineupData a = Lineup(3, PlayerPosition::TB, -11, PlayerPosition::TB, 1001);
    const LineupData b = Lineup(3, PlayerPosition::TB, -11, PlayerPosition::TB, 2002);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(Lineup(3, PlayerPosition::SS, -11, PlayerPosition::TB)));
    // The fields folded with their multipliers, wrapped to 32 bits.
    EXPECT_EQ(LineupData().GetHashCode(), static_cast<std::int32_t>(
                                              static_cast<std::uint32_t>(-844987449) - 14u * 2087829359u +
                                              1521134295u + 14u - 1435164246u));
    // Batter index 3 scales the first multiplier and pitcher index -11 the negated third, hence
    // +11. Unsigned arithmetic wraps where signed overflow would be undefined.
    EXPECT_EQ(a.GetHashCode(), static_cast<std::int32_t>(3u * 844987449u - 5u * 2087829359u +
                                                         11u * 1521134295u + 5u - 1435164246u));
}

TEST(LineupData, SubstitutesAreBenchBattersAndRelievers) {
    EXPECT_FALSE(Lineup(8, PlayerPosition::DH, -6, PlayerPosition::DH).IsSubPosition());
    // Batter index 9 and pitcher index 5 are the first substitute slots; 8 with a negative pitcher
    // index is still a regular.
    EXPECT_TRUE(Lineup(9, PlayerPosition::BENCH, -5, PlayerPosition::BENCH).IsSubPosition());
    EXPECT_TRUE(Lineup(19, PlayerPosition::RP, 5, PlayerPosition::RP).IsSubPosition());
    EXPECT_TRUE(Lineup(14, PlayerPosition::SP, 0, PlayerPosition::SP).IsPitcherPosition());
    EXPECT_FALSE(Lineup(9, PlayerPosition::BENCH, -5, PlayerPosition::BENCH).IsPitcherPosition());
}

TEST(GameScoreboard, InningScoresStayWithinTheLimit) {
    GameScoreboard board;
    board.Reset(1, 9, 12);
    board.SetInning(3);
    board.AddScore(2, InningType::Top);
    board.AddScore(2, InningType::Top);
    // Two additions in one inning merge into a single entry, 2 + 2 = 4.
    EXPECT_EQ(board.awayInningScore().scores, (std::vector<Match::ScoreInfo::InningScore>{{3, 4}}));
    EXPECT_EQ(board.awayScore(), 4);

    // Innings 0 and 13 fall outside 1 to 12 and are ignored, so the board stays at 3.
    board.SetInning(0);
    board.SetInning(13);
    EXPECT_EQ(board.inning(), 3);
    board.SetInningScore(13, InningType::Bottom, 5);
    board.SetInningScore(2, InningType::Max, 5);
    board.SetInningScore(1, InningType::Bottom, 2);
    EXPECT_EQ(board.homeScore(), 2);
    EXPECT_EQ((std::vector<int>{board.GetInningScore(1, false), board.GetInningScore(3, true),
                                board.GetInningScore(13, true), board.GetInningScore(3, InningType::Max)}),
              (std::vector<int>{2, 4, 0, 0}));

    // The copy is independent: the original's next run does not reach it.
    const auto copy = board.Clone();
    board.AddScore(1, InningType::Top);
    EXPECT_EQ(copy->awayScore(), 4);
    EXPECT_EQ(copy->inning(), 3);
}

}  // namespace

}  // namespace StateMatchDataTestLocal
