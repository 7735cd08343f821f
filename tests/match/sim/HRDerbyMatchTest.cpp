/*
 * Checks how the computer's derby entrant is put into the batting order of a running match. Each
 * test builds a one-round derby around a given card, calls AdjustAIPlayer on the fixture's match
 * and looks at the batting slot and at the defender standing where the old batter stood.
 */
#include "match/sim/HRDerby.h"
#include "tests/match/data/RecordFixture.h"

#include <gtest/gtest.h>

namespace HRDerbyMatchTestLocal {

namespace {

using Match::HRDerby;
using Match::HRDerbyPlayer;

// The fixture's match with a one-round derby: the user's entrant against a computer entrant
// whose card is given.
class HRDerbyMatchTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        StartMatch(false, false);
    }

    HRDerby Derby(int aiCard) {
        HRDerby derby(1);
        // The matchup has to exist before the entrants are seated, because SetPlayer looks for one
        // that expects their number.
        derby.rounds.AddRound(1, 0, 1, 2);
        derby.rounds.SetPlayer(derby.players.AddPlayer(
            std::make_shared<HRDerbyPlayer>(std::make_shared<PlayerBase>(1001), 1, 11, true)));
        derby.rounds.SetPlayer(derby.players.AddPlayer(
            std::make_shared<HRDerbyPlayer>(std::make_shared<PlayerBase>(aiCard), 2, 22, false)));
        return derby;
    }
};

}  // namespace

TEST_F(HRDerbyMatchTest, ComputerEntrantTakesTheSlotOfHisOwnCard) {
    const HRDerby derby = Derby(2003);
    const Match::Player* before = Batter(true, 3);
    // Read before the call, which puts a different player object into this slot.
    const PlayerPosition fieldAt = before->batterPos();
    EXPECT_TRUE(derby.AdjustAIPlayer(mgr.get(), 1));
    const Match::Player* now = Batter(true, 3);
    ASSERT_NE(now, before);
    EXPECT_EQ(now->cardTID(), 2003);
    EXPECT_EQ(now->batterIdx(), 3);
    // The newcomer takes over the field position as well as the batting slot.
    EXPECT_EQ(team(true).GetDefender(fieldAt), now);
}

TEST_F(HRDerbyMatchTest, OtherwiseTheFirstBatterMakesRoom) {
    const HRDerby derby = Derby(1005);
    const PlayerPosition fieldAt = Batter(true, 0)->batterPos();
    EXPECT_TRUE(derby.AdjustAIPlayer(mgr.get(), 1));
    EXPECT_EQ(Batter(true, 0)->cardTID(), 1005);
    EXPECT_EQ(Batter(true, 0)->batterIdx(), 0);
    EXPECT_EQ(team(true).GetDefender(fieldAt)->cardTID(), 1005);
    // Only slot 0 changes hands; the next batter is still the one with card 2001.
    EXPECT_EQ(Batter(true, 1)->cardTID(), 2001);
}

TEST_F(HRDerbyMatchTest, NoMatchOrNoUserMatchupIsRefused) {
    const HRDerby derby = Derby(2003);
    const Match::Player* before = Batter(true, 3);
    EXPECT_FALSE(derby.AdjustAIPlayer(nullptr, 1));
    // The derby has a single round, so round 2 holds no matchup of the user.
    EXPECT_FALSE(derby.AdjustAIPlayer(mgr.get(), 2));
    EXPECT_EQ(Batter(true, 3), before);
}

}  // namespace HRDerbyMatchTestLocal
