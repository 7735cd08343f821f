/*
 * Checks the home run derby's bracket from seating to final. A helper builds entrants and
 * matchups, scores are written straight into the seated sides, and finishing a round settles its
 * matchups and moves the winners into the next one. Results therefore have to be set before
 * RoundFinish is called, and rounds finished in order. Error messages are captured, since several
 * calls report a missing or repeated entry by log and return value.
 */
#include "engine/log/Debug.h"
#include "match/sim/HRDerby.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HRDerbyTestLocal {

namespace {

using Match::HRDerby;
using Match::HRDerbyPlayer;
using Match::HRDerbyRound;
using Match::HRDerbyStatus;

// A derby of 2^n entrants without cards, numbered 1.., entrant 1 the user's, with the bracket
// of that size: round 1 pairs (1,2), (3,4), ...; later rounds pair the previous matchups.
std::unique_ptr<HRDerby> Derby(int n) {
    // For n = 3 this gives 8 entrants and rounds of 4, 2 and 1 matchups.
    auto derby = std::make_unique<HRDerby>(n);
    for (int no = 1; no <= (1 << n); ++no)
        derby->players.AddPlayer(std::make_shared<HRDerbyPlayer>(nullptr, no, 100 + no, no == 1));
    for (int round = 1, games = 1 << (n - 1); round <= n; ++round, games /= 2) {
        for (int i = 0; i < games; ++i) {
            // Round 1 names entrants, counted from 1, and later rounds name matchups of the round
            // before, counted from 0. The second matchup (i = 1) thus expects entrants 3 and 4 in
            // round 1, but the winners of matchups 2 and 3 in round 2.
            const int away = round == 1 ? 2 * i + 1 : 2 * i;
            derby->rounds.AddRound(round, i, away, away + 1);
        }
    }
    // Seating comes last, once the matchups it searches exist.
    for (const auto& p : derby->players.players) derby->rounds.SetPlayer(p);
    return derby;
}

// Both seats must be filled. Distance and points follow from the count, so 4 away home runs give
// 124 and 40, which the totals can be checked against.
void Hit(HRDerbyRound& round, int away, int home) {
    round.awayPlayer->SetHomerun(away, 120.0f + away, away * 10, away);
    round.homePlayer->SetHomerun(home, 110.0f + home, home * 10, home);
}

// Lists entrant numbers matchup by matchup, away before home, with 0 for an empty seat.
std::vector<int> Seats(const HRDerby& derby, int round) {
    std::vector<int> seats;
    for (const auto& r : derby.rounds.GetRounds(round, false)) {
        seats.push_back(r->awayPlayer ? r->awayPlayer->number() : 0);
        seats.push_back(r->homePlayer ? r->homePlayer->number() : 0);
    }
    return seats;
}

class HRDerbyTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    Engine::LogCapture capture;
};

}  // namespace

TEST_F(HRDerbyTest, BracketSizesFollowTheRoundCount) {
    const HRDerby derby(3);
    // The constructor only reserves room: 2^3 entrants and 2^3 - 1 matchups. Nothing has been
    // added yet.
    EXPECT_EQ(derby.players.players.capacity(), 8u);
    EXPECT_EQ(derby.rounds.rounds.capacity(), 7u);
    EXPECT_EQ(derby.info.status, HRDerbyStatus::Waiting);
    EXPECT_EQ(derby.roundNumber(), 1);

    const auto built = Derby(3);
    std::vector<int> perRound;
    for (int r = 1; r <= 3; ++r) perRound.push_back(static_cast<int>(built->rounds.GetRounds(r, false).size()));
    EXPECT_EQ(perRound, (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(Seats(*built, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Later seats stay empty until a round has been finished.
    EXPECT_EQ(Seats(*built, 2), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(built->GetPlayerRound()->isUserCtrl);
    EXPECT_EQ(built->GetPlayerRound()->playIndex, 0);
    // Round 1 has four matchups, and the user's own is left out.
    EXPECT_EQ(built->GetOhterRounds()->size(), 3u);
}

TEST_F(HRDerbyTest, AddingAMatchupTwiceReturnsTheFirst) {
    HRDerby derby(1);
    const auto first = derby.rounds.AddRound(1, 0, 1, 2);
    // Round and matchup index form the key. The new entrant numbers 5 and 6 are dropped, and the
    // first matchup keeps 1 and 2.
    const auto again = derby.rounds.AddRound(1, 0, 5, 6);
    EXPECT_EQ(first, again);
    EXPECT_EQ(derby.rounds.rounds.size(), 1u);
    EXPECT_EQ(again->awayIndex, 1);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "Round(1,0) : round is exists"));
}

TEST_F(HRDerbyTest, ResultSettlesBothSidesAndAddsToTheDerbyTotals) {
    auto derby = Derby(1);
    HRDerbyRound& final = *derby->rounds.GetRound(1, 0);
    Hit(final, 4, 2);
    EXPECT_EQ(final.awayPlayer->sumTotalCount(), 4);  // not settled: derby total plus this matchup
    EXPECT_TRUE(final.OnResult());
    EXPECT_EQ(final.awayPlayer->result, 2);
    EXPECT_EQ(final.homePlayer->result, -2);
    EXPECT_EQ(final.awayPlayer->remainTime, 0.0f);
    EXPECT_EQ(final.GetWinner(), final.awayPlayer);
    EXPECT_EQ(final.GetUserPlayer(), final.awayPlayer);
    EXPECT_EQ(final.GetAIPlayer(), final.homePlayer);
    const HRDerbyPlayer& winner = *final.awayPlayer->player;
    // The entrant carries the totals across the derby, separate from the seat that holds this
    // matchup's score.
    EXPECT_EQ(std::vector<int>({winner.result, winner.totalCount, winner.totalPoint}), std::vector<int>({1, 4, 40}));
    EXPECT_FLOAT_EQ(winner.maxDistance, 124.0f);
    EXPECT_EQ(final.awayPlayer->sumTotalCount(), 4);  // settled: counted once
    EXPECT_EQ(final.homePlayer->player->result, 0);
    EXPECT_EQ(final.homePlayer->player->totalCount, 2);
}

TEST_F(HRDerbyTest, ADrawStopsTheRoundAndSeatsNobody) {
    auto derby = Derby(3);
    const auto round1 = derby->rounds.GetRounds(1, false);
    Hit(*round1[0], 3, 1);
    Hit(*round1[1], 5, 5);
    Hit(*round1[2], 2, 4);
    Hit(*round1[3], 1, 0);
    EXPECT_FALSE(derby->rounds.RoundFinish(1));
    // Matchups are settled in order up to and including the draw, so the last two stay open
    // although their scores are in.
    EXPECT_EQ(std::vector<bool>({round1[0]->isResult, round1[1]->isResult, round1[2]->isResult, round1[3]->isResult}),
              std::vector<bool>({true, true, false, false}));
    EXPECT_TRUE(round1[1]->isDraw());
    EXPECT_EQ(round1[1]->awayPlayer->player->totalCount, 5);  // a draw still counts
    // Not even the clear winner of the first matchup moves on while the round is held up.
    EXPECT_EQ(Seats(*derby, 2), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(derby->rounds.IsRoundEnd(1));
}

TEST_F(HRDerbyTest, FinishedRoundsSeatTheirWinnersUpToTheFinal) {
    auto derby = Derby(2);
    const auto round1 = derby->rounds.GetRounds(1, false);
    Hit(*round1[0], 2, 6);
    Hit(*round1[1], 3, 1);
    EXPECT_TRUE(derby->rounds.RoundFinish(1));
    EXPECT_TRUE(derby->rounds.IsRoundEnd(1));
    // Entrant 2 wins 6 to 2 from the home seat and entrant 3 wins 3 to 1 from the away seat, and
    // they meet in the order of their matchups.
    EXPECT_EQ(Seats(*derby, 2), (std::vector<int>{2, 3}));
    EXPECT_FALSE(derby->GetPlayerRound(2));  // the user's entrant went out

    HRDerbyRound& final = *derby->rounds.GetRound(2, 0);
    Hit(final, 1, 4);
    EXPECT_TRUE(derby->rounds.RoundFinish(2));
    // The final has no round after it, so finishing it succeeds and moves nobody.
    EXPECT_EQ(Seats(*derby, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(final.GetWinner()->number(), 3);
    // Two wins, one in each round.
    EXPECT_EQ(derby->players.GetPlayer(3)->result, 2);
    EXPECT_EQ(derby->players.FindUserControlPlayerID(), 0);  // an entrant without a card
}

TEST_F(HRDerbyTest, RoundNumberIsTheLastRoundWithStandingResults) {
    HRDerby derby(3);
    struct Case { int round; HRDerbyStatus status; bool draw; int shown; };
    // A round being played does not count yet, so playing round 2 shows 1. A draw or the end of
    // the derby makes the current round count: round 2 with a draw shows 2, and round 3 at the end
    // shows 3.
    const Case cases[] = {
        {2, HRDerbyStatus::Playing, false, 1}, {3, HRDerbyStatus::Ending, false, 3},
        {4, HRDerbyStatus::Playing, false, 3}, {2, HRDerbyStatus::Playing, true, 2},
        {1, HRDerbyStatus::Waiting, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        // Reset takes the round counted from zero, hence the minus one.
        derby.info.Reset(c.status, c.round - 1, c.draw, 0);
        EXPECT_EQ(derby.GetRoundNumber(), c.shown);
    }
}

TEST_F(HRDerbyTest, MissingSeatsAreLoggedNotFollowed) {
    HRDerby derby(1);
    // Both seats are left empty on purpose.
    const auto round = derby.rounds.AddRound(1, 0, 1, 2);
    EXPECT_EQ(round->SetHomePlayer(nullptr), nullptr);
    EXPECT_FALSE(round->OnResult());
    EXPECT_EQ(round->GetWinner(), nullptr);
    // Entrant 9 belongs to neither seat. This is refused by the return value alone and adds no
    // line to the log below.
    EXPECT_FALSE(derby.rounds.SetPlayer(std::make_shared<HRDerbyPlayer>(nullptr, 9, 0, false)));
    // -1 means there is no user entrant at all, unlike the 0 given for one without a card.
    EXPECT_EQ(derby.players.FindUserControlPlayerID(), -1);
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Round(1,0) : home player is null", "Round(1,0) : player is null",
                                        "Round(1,0) : player is null"}));
}

}  // namespace HRDerbyTestLocal
