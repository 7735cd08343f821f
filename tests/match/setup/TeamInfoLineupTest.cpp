/*
 * Checks that a team finds its cards by the lineup slot stored in each card and not by their place
 * in the array. Four cards, two batters and two pitchers, are put into the array in mixed order
 * with null gaps, and lookups, averages and lineup records are compared with their slots. The
 * cards depend on the loaded tables, so they are made after the base set-up and released before
 * its tear-down.
 */
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "match/data/LineupData.h"
#include "tests/match/setup/SampleTablesFixture.h"

#include <memory>
#include <tuple>
#include <vector>

namespace TeamInfoLineupTestLocal {

namespace {

using Match::LineupData;
using Match::TeamInfo;
using Card = std::shared_ptr<PlayerBase>;

// Sample cards: 30001 and 30002 are fielders, 30015 and 30016 pitchers.
class TeamInfoLineupTest : public SampleTablesFixture {
protected:
    // Slot and position are set by hand, so both are independent of where the card later lands in
    // the array.
    static Card Make(int tid, int lineupIndex, PlayerPosition position) {
        auto card = std::make_shared<PlayerBase>(tid);
        card->SetLineupIndex(lineupIndex);
        card->SetLineupPosition(position);
        return card;
    }

    // The array lists the cards out of slot order, with gaps.
    void SetUp() override {
        SampleTablesFixture::SetUp();
        first = Make(30001, 0, PlayerPosition::C);
        second = Make(30002, 1, PlayerPosition::FB);
        starter = Make(30015, 14, PlayerPosition::SP);
        reliever = Make(30016, 20, PlayerPosition::RP);
        // Array places and slots disagree on purpose: slot 0 is at place 3 and slot 14 at place 4.
        // A lookup by place would return the wrong card.
        team.players = {nullptr, reliever, second, first, starter, nullptr};
    }
    // Cards point into the tables, so they go first.
    void TearDown() override {
        team.players.clear();
        // Clearing the array is not enough, since these members share ownership of the same cards.
        first = second = starter = reliever = nullptr;
        SampleTablesFixture::TearDown();
    }

    Card first, second, starter, reliever;
    TeamInfo team;
};

// Turns a lineup into card ids, with 0 for an empty slot, so whole lineups compare in one line.
std::vector<int> Slots(const std::vector<Card>& cards) {
    std::vector<int> tids;
    for (const Card& card : cards) tids.push_back(card ? card->playerTID() : 0);
    return tids;
}

}  // namespace

TEST_F(TeamInfoLineupTest, LookupsGoByEachCardsSlot) {
    EXPECT_EQ(team.GetLineupBatter(0), first);
    EXPECT_EQ(team.GetLineupBatter(1), second);
    EXPECT_EQ(team.GetLineupBatter(14), starter);  // a pitcher's batting index is its lineup index
    // Pitcher slots count from lineup index 14, so index 14 is pitcher 0 and index 20 is pitcher
    // 6.
    EXPECT_EQ(team.GetLineupPitcher(0), starter);
    EXPECT_EQ(team.GetLineupPitcher(6), reliever);
    EXPECT_EQ(team.GetLineupPitcher(1), nullptr);
    EXPECT_EQ(team.FindPlayer(30002), second);
    EXPECT_EQ(team.FindPlayer(4242), nullptr);

    // The lists have fixed lengths, 14 batter slots and 12 pitcher slots, and keep their gaps. The
    // starter at index 14 is therefore missing from the batters' list, although
    // GetLineupBatter(14) finds him.
    std::vector<int> batters(14, 0), pitchers(12, 0);
    batters[0] = 30001;
    batters[1] = 30002;
    pitchers[0] = 30015;
    pitchers[6] = 30016;
    EXPECT_EQ(Slots(team.GetLineupBatters()), batters);
    EXPECT_EQ(Slots(team.GetLineupPitchers()), pitchers);
}

TEST_F(TeamInfoLineupTest, OverallMeansSkipTheOtherKindAndEmptySlots) {
    // Whole-number mean over the two cards present; empty slots do not lower it.
    const int batterMean = (first->overall() + second->overall()) / 2;
    const int pitcherMean = (starter->overall() + reliever->overall()) / 2;
    ASSERT_GT(batterMean, 0);
    ASSERT_GT(pitcherMean, 0);
    EXPECT_EQ(team.GetLineupTotalOverall(false), batterMean);
    EXPECT_EQ(team.GetLineupTotalOverall(true), pitcherMean);
    EXPECT_EQ(team.GetLineupTotalOverall(), (batterMean + pitcherMean) / 2);

    TeamInfo pitchersOnly;
    pitchersOnly.players = {starter, reliever};
    EXPECT_EQ(pitchersOnly.GetLineupTotalOverall(false), 0);
    // The team value is half the sum of both means, even when one side has no cards: 0 and 80
    // would give 40.
    EXPECT_EQ(pitchersOnly.GetLineupTotalOverall(), pitcherMean / 2);
    TeamInfo battersOnly;
    battersOnly.players = {nullptr, first};
    EXPECT_EQ(battersOnly.GetLineupTotalOverall(true), 0);
    EXPECT_EQ(battersOnly.GetLineupTotalOverall(false), first->overall());
}

TEST_F(TeamInfoLineupTest, SetLineupPlayerStaysInsideTheArray) {
    // 26 places make 0 to 25 the valid range. The index here is a place in the array: the card
    // with slot 0 is stored at place 25.
    team.players.assign(26, nullptr);
    EXPECT_FALSE(team.SetLineupPlayer(26, first));
    EXPECT_FALSE(team.SetLineupPlayer(-1, first));
    EXPECT_TRUE(team.SetLineupPlayer(25, first));
    EXPECT_EQ(team.players[25], first);
    // Null is accepted and empties the place without shortening the array.
    EXPECT_TRUE(team.SetLineupPlayer(25, nullptr));
    EXPECT_EQ(team.players[25], nullptr);
    EXPECT_EQ(team.players.size(), 26u);
    TeamInfo empty;
    // An empty array has no valid place, and the call does not make one.
    EXPECT_FALSE(empty.SetLineupPlayer(0, first));
}

TEST_F(TeamInfoLineupTest, LineupDataComesFromTheCardsSlot) {
    const auto fields = [](const LineupData& l) {
        return std::make_tuple(l.cardTID, l.batter_idx, l.batter_pos, l.pitcher_idx, l.pitcher_pos);
    };
    EXPECT_EQ(fields(LineupData(starter.get())), std::make_tuple(30015, 14, PlayerPosition::SP, 0, PlayerPosition::SP));
    EXPECT_EQ(fields(LineupData(reliever.get())), std::make_tuple(30016, 20, PlayerPosition::RP, 6, PlayerPosition::RP));
    // A null card gives id 0, both indexes -1 and both positions Max.
    EXPECT_EQ(fields(LineupData(nullptr)), std::make_tuple(0, -1, PlayerPosition::Max, -1, PlayerPosition::Max));

    LineupData a(starter.get()), b(reliever.get());
    LineupData::SwapPitcher(&a, &b);
    // The swap exchanges both indexes and the batter position, while the card id and pitcher
    // position stay. The starter's record goes from 14, SP, 0 to 20, RP, 6 and keeps SP as its
    // last field.
    EXPECT_EQ(fields(a), std::make_tuple(30015, 20, PlayerPosition::RP, 6, PlayerPosition::SP));
    EXPECT_EQ(fields(b), std::make_tuple(30016, 14, PlayerPosition::SP, 0, PlayerPosition::RP));
}

}  // namespace TeamInfoLineupTestLocal
