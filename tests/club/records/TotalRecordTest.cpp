/*
 * Checks a record that shows a game and a season as one sum. It holds pointers to the source
 * records and adds them up on each read, so it stores no counters of its own. Batters and pitchers
 * have separate pairs of slots, and a real-life record shares the batters' side.
 */
#include "club/records/TotalRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace TotalRecordTestLocal {

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;

std::shared_ptr<BatterRecord> Batter(int hit1, int bat) {
    auto record = std::make_shared<BatterRecord>(1, 2, 3);
    record->SetRecord(B::Hit1, hit1);
    record->SetRecord(B::Bat, bat);
    return record;
}

TEST(TotalRecord, SumsTheGameAndSeasonBatterRecordsOnEveryRead) {
    struct Case {
        const char* what;
        std::shared_ptr<BatterRecord> game;
        std::shared_ptr<BatterRecord> season;
        int hit1;
    };
    // Either slot may be null and then counts as zero, so the sum falls back to the other record
    // alone.
    const Case cases[] = {
        {"both", Batter(2, 4), Batter(40, 150), 42},
        {"no season", Batter(2, 4), nullptr, 2},
        {"season only", nullptr, Batter(40, 150), 40},
        {"none", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TotalRecord total(1, 2, 3);
        total.SetReocrd(c.game, c.season);
        EXPECT_EQ(total.GetRecord(B::Hit1), c.hit1);
    }

    const auto game = Batter(2, 4);
    TotalRecord total(1, 2, 3);
    total.SetReocrd(game, Batter(40, 150));
    game->AddRecord(B::Hit1, 1);  // a live play shows at once
    // The game record changed after it was put into the total, and the sum follows without another
    // set call: 2 + 1 + 40 = 43.
    EXPECT_EQ(total.GetRecord(B::Hit1), 43);
    EXPECT_EQ(total.AB(), 154);
    EXPECT_FLOAT_EQ(total.AVG(), 43.0f / 154.0f);
}

TEST(TotalRecord, RealRecordSitsInTheBattersGameSlot) {
    auto real = std::make_shared<RealRecord>(1, 2, 3);
    real->SetRecord(PlayerBaseRecord::B_HOMERUN, 31.0f);
    auto pitcherGame = std::make_shared<PitcherRecord>(1, 2, 3);
    pitcherGame->SetRecord(P::Outs, 6);

    TotalRecord total(1, 2, 3);
    total.SetReocrd(Batter(2, 4), Batter(40, 150));
    total.SetRecord(pitcherGame, nullptr);
    // The order matters: setting the real-life record last pushes out both batter records, so hits
    // read 0 instead of 42, while the pitcher slots keep their 6 outs, shown as 2 innings.
    total.SetRecord(real);
    EXPECT_EQ(total.GetRecord(B::Hit1), 0);  // the season batter slot was cleared too
    EXPECT_EQ(total.GetRecord(PlayerBaseRecord::B_HOMERUN), 31.0f);
    EXPECT_EQ(total.GetRecord(P::Outs), 6);
    EXPECT_EQ(total.InningString(), "2");

    TotalRecord batters(1, 2, 3);
    batters.SetReocrd(Batter(2, 4), nullptr);
    // With an ordinary batter in the slot there is no real-life source to read, so the value is 0.
    EXPECT_EQ(batters.GetRecord(PlayerBaseRecord::B_HOMERUN), 0.0f);
}

TEST(TotalRecord, EachSlotCountsOnlyItsOwnKind) {
    auto game = std::make_shared<PitcherRecord>(1, 2, 3);
    game->SetRecord(P::Game, 1);
    game->SetRecord(P::ER, 2);
    auto season = std::make_shared<PitcherRecord>(1, 2, 3);
    season->SetRecord(P::Outs, 27);
    season->SetRecord(P::Balls, 65535);
    game->SetRecord(P::BallD, 1);

    TotalRecord total(1, 2, 3);
    total.SetRecord(game, season);
    EXPECT_EQ(total.GetRecord(B::Bat), 0);
    // The ERA is worked out from the summed counters, not averaged over the two records: 2 runs
    // from the game and 27 outs, or 9 innings, from the season give 2 x 9 / 9 = 2.
    EXPECT_FLOAT_EQ(total.ERA(), 2.0f);
    // The sum 65535 + 1 wraps to 0 in 16 bits; the batting counterpart is 0 simply because no
    // batter is set.
    EXPECT_EQ(total.P_BSD(), 0);
    EXPECT_EQ(total.B_BSD(), 0);

    total.Reset();
    EXPECT_EQ(total.GetRecord(P::Outs), 0);
    // Reset lets go of the source records and doesn't just zero the sums.
    EXPECT_EQ(total.pitchers().gameRecord, nullptr);
    EXPECT_EQ(total.reals(), nullptr);
}

}  // namespace

}  // namespace TotalRecordTestLocal
