/*
 * Checks how a TeamInfo finds cards by the lineup index they carry and not by their place in the
 * players list. The tests push cards in by hand, with gaps and duplicates, then ask for the
 * starter, for single slots and for the full slot arrays.
 */
#include "tests/match/data/RecordFixture.h"

#include <vector>

namespace TeamInfoTestLocal {

namespace {

using Match::TeamInfo;

class TeamInfoTest : public RecordFixture {
protected:
    static std::vector<int> Ids(const std::vector<std::shared_ptr<PlayerBase>>& cards) {
        std::vector<int> ids;
        for (const auto& c : cards) ids.push_back(c ? c->playerTID() : 0);
        return ids;
    }
};

// A starter can be given in two ways. 16 matches the card with lineup index 16, and 2 is read as a
// pitcher slot, 14 + 2 = 16, so both find 1016. With no match, as for 30 or -1, the card is null
// and the id 0.
TEST_F(TeamInfoTest, StarterReadsALineupIndexOrAPitcherSlot) {
    struct Case {
        int starter;
        int cardTID;
    };
    // Slot 14 holds 1014, slot 16 holds 1016, slot 19 holds 1019.
    const Case cases[] = {{14, 1014}, {16, 1016}, {19, 1019}, {2, 1016}, {0, 1014}, {30, 0}, {-1, 0}};
    TeamInfo info;
    info.players.push_back(Card(1014, 14, PlayerPosition::SP));
    info.players.push_back(Card(1016, 16, PlayerPosition::SP));
    info.players.push_back(Card(1019, 19, PlayerPosition::RP));
    info.players.push_back(Card(1003, 3, PlayerPosition::TB));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starter);
        info.starter = c.starter;
        const auto card = info.startPitcher();
        EXPECT_EQ(card ? card->playerTID() : 0, c.cardTID);
        EXPECT_EQ(info.startPitcherUID(), c.cardTID);
    }
}

// Cards 1017 and 1018 both claim slot 17, which is pitcher slot 3. The array is written in list
// order, so 1018 overwrites 1017, while the single lookup stops at 1017. The null entry is
// skipped.
TEST_F(TeamInfoTest, SlotArraysKeepTheLaterCardAndLookupsTheEarlier) {
    TeamInfo info;
    info.players.push_back(Card(1017, 17, PlayerPosition::SP));
    info.players.push_back(nullptr);
    info.players.push_back(Card(1018, 17, PlayerPosition::SP));
    info.players.push_back(Card(1002, 2, PlayerPosition::SB));
    info.players.push_back(Card(1013, 13, PlayerPosition::BENCH));
    std::vector<int> pitchers(12, 0);
    pitchers[3] = 1018;
    std::vector<int> batters(14, 0);
    batters[2] = 1002;
    batters[13] = 1013;
    EXPECT_EQ(Ids(info.GetLineupPitchers()), pitchers);
    EXPECT_EQ(Ids(info.GetLineupBatters()), batters);
    EXPECT_EQ(info.GetLineupPitcher(3)->playerTID(), 1017);
    EXPECT_EQ(info.GetLineupBatter(13)->playerTID(), 1013);
}

}  // namespace

}  // namespace TeamInfoTestLocal
