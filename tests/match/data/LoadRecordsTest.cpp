/*
 * Checks the records a match is loaded from, and the player card built out of them. The first
 * tests cover plain values: stat arrays, packed inning scores, streak records and the comparators
 * used for sorting. The BuildPlayerTest cases need the sample tables, because BuildPlayer looks
 * the card up by its id, then applies stamina, condition, lineup slot and the added stats. They
 * also pin down which bad input stops the build and which is only logged.
 */
#include "club/card/PlayerBase.h"
#include "match/data/xPlayerData.h"
#include "match/data/xTeamLoadData.h"
#include "match/data/xTeamLoadInfo.h"
#include "tests/match/setup/SampleTablesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace LoadRecordsTestLocal {

namespace {

using Match::xChangeData;
using Match::xInningScore;
using Match::xPlayerData;
using Match::xPlayerStat;
using Match::xStreakRecord;
using Match::xTeamLoadInfo;
using Match::xTeamRecentRecord;

std::vector<int> Values(const xPlayerStat& stat) {
    std::vector<int> out;
    for (int i = 0; i < stat.Length(); ++i) out.push_back(stat[i]);
    return out;
}

class BuildPlayerTest : public SampleTablesFixture {};

}  // namespace

TEST(LoadRecords, PlayerStatItemsOutsideTheArrayReadZeroAndIgnoreWrites) {
    // The 3 is not the length: the array holds ten items, as the expected values show.
    xPlayerStat stat(3);
    // Each write would store its index plus 100. Only 0 and 9 lie inside the array, so 100 and 109
    // arrive while 99 and 110 are dropped.
    for (int type : {-1, 0, 9, 10}) stat.Set(type, type + 100);
    EXPECT_EQ(Values(stat), (std::vector<int>{100, 0, 0, 0, 0, 0, 0, 0, 0, 109}));
    EXPECT_EQ(stat[10], 0);
    EXPECT_EQ(stat[-1], 0);

    xPlayerStat empty;  // no array at all
    empty.Set(0, 5);
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty[0], 0);
}

TEST(LoadRecords, AddStatMakesTheCategoryEvenForAnInvalidType) {
    xPlayerData player;
    // Item 10 is out of range, so no value is stored, but category 6 now exists with ten zeros.
    player.Set_AddStat(6, 10, 50);
    ASSERT_TRUE(player.addStats.contains(6));
    EXPECT_EQ(Values(player.addStats.find(6)->second), std::vector<int>(10, 0));

    player.Set_AddStat(6, 1, 4);
    player.Add_AddStat(6, 1, 3);
    // Adding to a category that is not there yet starts from zeros, so the result is -2. The next
    // call, with item -1, changes nothing.
    player.Add_AddStat(2, 9, -2);
    player.Add_AddStat(2, -1, 7);
    EXPECT_EQ(Values(player.addStats.find(6)->second), (std::vector<int>{0, 7, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Values(player.addStats.find(2)->second), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, -2}));
    // The categories come back in the order they were first used, 6 before 2, and not sorted by
    // key.
    std::vector<int> keys;
    for (const auto& [key, entry] : player.addStats) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{6, 2}));
}

TEST(LoadRecords, InningScorePacksTheInningLowAndTheRunsHigh) {
    const xInningScore score(3, 2);
    // The runs sit in the upper 16 bits: 2 * 65536 + 3 = 131075.
    EXPECT_EQ(score.Packed(), 131075u);
    std::uint32_t word = 0;
    static_assert(sizeof(xInningScore) == 4);
    std::memcpy(&word, &score, sizeof word);  // the wire layout on a little-endian host
    EXPECT_EQ(word, 131075u);
    // Each part keeps only its low 16 bits: 0x12345 becomes 0x2345 and -1 becomes 0xFFFF.
    EXPECT_EQ(xInningScore(0x12345, -1), xInningScore::FromPacked(0xFFFF2345u));

    xTeamLoadInfo info;
    EXPECT_EQ(info.score(), 0);
    info.inningScore = {{1, 2}, {2, 0}, {3, 5}};
    // Only the runs are summed: 2 + 0 + 5. The inning numbers play no part.
    EXPECT_EQ(info.score(), 7);
    EXPECT_FALSE(info.players.has_value());
    EXPECT_FALSE(info.changeDatas.has_value());
}

TEST(LoadRecords, StreakRecordFromOneValueSetsBothHalves) {
    const xStreakRecord one(10001, 5, 7);
    EXPECT_EQ(one.recordValue, StreakRecord::Value(7, 7));
    const xStreakRecord two(10001, 5, StreakRecord::Value(2, 9));
    EXPECT_EQ(two.recordValue, StreakRecord::Value(2, 9));
}

TEST(LoadRecords, ComparatorsGiveStrictOrders) {
    std::vector<xChangeData> changes = {{3, 1, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0}};
    // std::sort needs a strict order, so the three-way result is turned into "less than" and equal
    // entries must compare as 0.
    std::sort(changes.begin(), changes.end(),
              [](const auto& a, const auto& b) { return xChangeData::Compare(a, b) < 0; });
    EXPECT_EQ(changes, (std::vector<xChangeData>{{1, 1, 0, 0}, {2, 1, 0, 0}, {3, 1, 0, 0}}));
    EXPECT_EQ(xChangeData::Compare(changes[0], changes[0]), 0);

    // The order is newest first: a positive result means the left record is older and belongs
    // after the right one.
    const xTeamRecentRecord early{.date = 1.0};
    const xTeamRecentRecord late{.date = 3.0};
    struct Case { const xTeamRecentRecord* left; const xTeamRecentRecord* right; int result; };
    const Case cases[] = {
        {&early, &late, 1}, {&late, &early, -1}, {&late, &late, 0},
        {nullptr, &late, 1}, {&late, nullptr, -1}, {nullptr, nullptr, 0},  // absent entries go last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(xTeamRecentRecord::CompareByDate(c.left, c.right), c.result);
    }
    // Nulls at both ends make sure the sort moves absent entries to the back and does not merely
    // leave them in place.
    std::vector<const xTeamRecentRecord*> list = {nullptr, &early, &late, nullptr};
    std::sort(list.begin(), list.end(),
              [](const auto* a, const auto* b) { return xTeamRecentRecord::CompareByDate(a, b) < 0; });
    EXPECT_EQ(list, (std::vector<const xTeamRecentRecord*>{&late, &early, nullptr, nullptr}));
}

TEST_F(BuildPlayerTest, CardTakesStaminaConditionSlotAndStatusLayers) {
    xPlayerData player;
    player.cardTID = 10001;
    player.useStamina = 35;
    player.condition = ConditionState::Best;
    player.pitcher_pos = PlayerPosition::SP;
    player.pitcher_idx = 15;
    player.batter_idx = 3;  // not used for the card
    // Items 1 and 9 of the AddInGame category come out as B_Power and P_Mental in the card's added
    // status. Items never set, such as B_Contact, read 0.
    player.Set_AddStat(static_cast<int>(PlayerBase::StatusCategory::AddInGame), 1, 12);
    player.Set_AddStat(static_cast<int>(PlayerBase::StatusCategory::AddInGame), 9, 4);

    const auto card = player.BuildPlayer();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playerTID(), 10001);
    EXPECT_EQ(card->useStamina, 35);
    EXPECT_EQ(card->conditionState(), ConditionState::Best);
    EXPECT_EQ(card->lineupIndex(), 15);
    EXPECT_EQ(card->lineupPosition(), static_cast<int>(PlayerPosition::SP));
    const StatUnit* layer = card->addStatus();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Get(PlayerStat::B_Power), 12);
    EXPECT_EQ(layer->Get(PlayerStat::P_Mental), 4);
    EXPECT_EQ(layer->Get(PlayerStat::B_Contact), 0);
}

TEST_F(BuildPlayerTest, LineupIndexOutsideTheByteRangeBecomesNone) {
    struct Case { int idx; int lineup; };
    // 254 is the highest slot kept. 255 and negative values become -1, which stands for no slot.
    for (const Case c : {Case{255, -1}, Case{-5, -1}, Case{254, 254}, Case{0, 0}}) {
        SCOPED_TRACE(c.idx);
        xPlayerData player;
        player.cardTID = 10002;
        player.pitcher_idx = c.idx;
        const auto card = player.BuildPlayer();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->lineupIndex(), c.lineup);
    }
}

TEST_F(BuildPlayerTest, BadCardsAndStatusKeysAreLoggedNotBuilt) {
    Engine::LogCapture capture;
    xPlayerData missing;
    missing.cardTID = 999999;
    EXPECT_EQ(missing.BuildPlayer(), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[BUILD] game loader : player(999999) build failed!"));

    // The capture started above covers this player too, so the failure of card 999999 appears
    // again at the head of the list below.
    xPlayerData player;
    player.cardTID = 10003;
    player.uniqueID = 424242;  // another card's id would turn this card into another player
    // Keys outside the status categories are skipped one by one: each is logged in the order it
    // was added, and the card is still built.
    player.Set_AddStat(40, 0, 9);
    player.Set_AddStat(-3, 0, 9);
    const auto card = player.BuildPlayer();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playerTID(), 10003);
    std::vector<std::string> built;
    // Only the loader's own messages are compared, so errors logged from elsewhere cannot upset
    // the exact list.
    for (const std::string& e : capture.Messages(Engine::LogType::Error)) {
        if (e.starts_with("[BUILD]")) built.push_back(e);
    }
    EXPECT_EQ(built, (std::vector<std::string>{"[BUILD] game loader : player(999999) build failed!",
                                               "[BUILD] game loader : player(10003) status key(40) is out of range!",
                                               "[BUILD] game loader : player(10003) status key(-3) is out of range!"}));
    // A foreign unique id is reported as a warning, not an error, and the card keeps its own id.
    EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "unique id(424242)"));
}

}  // namespace LoadRecordsTestLocal
