/*
 * Runs the state behind three screens against small tables of cards: the owned-card list with its
 * filters and sorting, the joker candidate search, and the card detail pages. The first two read
 * the CardManager singleton, so their fixtures fill it in SetUp and empty it in TearDown; the
 * third hands a card straight to the state objects. The expected id lists check selection and
 * order at once.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/roster/JokerSetInfo.h"
#include "club/roster/PlayerDetailInfo.h"
#include "club/roster/PlayerInvenSetInfo.h"
#include "tables/card/PlayerTBL.h"
#include "tests/club/card/CardListFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CardListStateTestLocal {

namespace {

using CardPtr = std::shared_ptr<PlayerBase>;
using PlayerInven::PositionFilterType;
using PlayerInven::SortType;
using PlayerInven::TeamFilterType;

}  // namespace

// Owned cards, oldest first: 5001 (batter, MVP, club 1, rating 300), 5002 (pitcher, MVP,
// club 2, 100), 5003 (batter, Normal, club 2, 200), 5004 (batter, MVP, club 1, 100).
class InvenStateTest : public CardListFixture {
protected:
    // 5002 and 5004 tie on rating, 5001 and 5004 on kind and club, so the tie-breaks show in the
    // sort tests.
    void SetUp() override {
        CardListFixture::SetUp();
        LoadCards({{.tid = 5001, .mainPos = 6, .rating = 300, .kind = 3, .teamGroup = 1},
                   {.tid = 5002, .mainPos = 10, .rating = 100, .kind = 3, .teamGroup = 2},
                   {.tid = 5003, .mainPos = 8, .rating = 200, .kind = 1, .teamGroup = 2},
                   {.tid = 5004, .mainPos = 4, .rating = 100, .kind = 3, .teamGroup = 1}});
        CardManager::Inst().Initialize(100);
        // The increment happens before the date is built, so the cards get 200, 300, 400 and 500
        // and their creation order equals their id order.
        std::int64_t ticks = 100;
        for (int tid : {5001, 5002, 5003, 5004}) {
            CardPtr card = Make(tid);
            card->createData = Engine::DateTime(ticks += 100);
            CardManager::Inst().lstCards.AddCard(card);
        }
    }
    // The collection is a singleton and outlives the test; left filled, its cards would meet the
    // next one.
    void TearDown() override {
        CardManager::Inst().Destroy();
        CardListFixture::TearDown();
    }
};

TEST_F(InvenStateTest, FiltersCutTheCollectionInItsOrder) {
    PlayerInven::SetInfo info;
    info.SetCustomPlayers();
    EXPECT_EQ(info.currInvenCount(), 4);
    // The default direction of the creation order is oldest first.
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5001, 5002, 5003, 5004}));
    info.SetFilter_Pos(PositionFilterType::Batter);
    info.SetFilter_Kind(static_cast<int>(CardKindType::MVP));
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5001, 5004}));
    // The choices add up: this club filter keeps club 2, whose one batter 5003 is not MVP, so the
    // list runs empty until kind 0 lifts the kind filter.
    info.SetFilter_Team(TeamFilterType::Ostra);
    EXPECT_TRUE(info.lstCustomPlayers.empty());
    info.SetFilter_Kind(0);
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5003}));
    info.SetFilter_Pos(PositionFilterType::Pitcher);
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5002}));
    EXPECT_EQ(info.filterCount(), 1);
    // A null argument yields an empty list.
    EXPECT_TRUE(info.GetFilterList(nullptr).empty());
    // Reset clears the choices but leaves the shown list for the screen to rebuild.
    info.Reset();
    EXPECT_EQ(info.filterInfo.kind, 0);
    EXPECT_EQ(info.filterInfo.team, TeamFilterType::None);
    EXPECT_EQ(info.filterInfo.pos, PositionFilterType::None);
    EXPECT_EQ(info.filterCount(), 1);
}

TEST_F(InvenStateTest, SameKeyThreeTimesCyclesDefaultReversedThenCreationOrder) {
    PlayerInven::SetInfo info;
    info.SetCustomPlayers();
    info.SetSortType(SortType::Rating);
    // The default direction puts the lowest rating first and, of the two cards at 100, the higher
    // id. Reversing mirrors the whole chain, key and id together, which gives 5001, 5003, 5002,
    // 5004.
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5004, 5002, 5003, 5001}));
    EXPECT_FALSE(info.isReverse);
    info.SetSortType(SortType::Rating);
    // Equal ratings fall to the card id, lower first.
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5001, 5003, 5002, 5004}));
    EXPECT_TRUE(info.isReverse);
    info.SetSortType(SortType::Rating);
    EXPECT_EQ(info.sortType, SortType::None);
    EXPECT_FALSE(info.isReverse);
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5001, 5002, 5003, 5004}));
    // Another key starts over in its default direction.
    info.SetSortType(SortType::Team);
    // Club 1 comes before club 2, with the higher id first inside a club.
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5004, 5001, 5003, 5002}));
    info.SetSortType(SortType::Kind);
    info.SetSortType(SortType::Kind);
    // After the second press kind 3 leads kind 1, and the three MVP cards stand in rising id
    // order.
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5001, 5002, 5004, 5003}));
}

TEST_F(InvenStateTest, EveryKeyIsChainedWithTheCardId) {
    PlayerInven::SetInfo info;
    for (SortType type : {SortType::Rating, SortType::Kind, SortType::Team, SortType::Level, SortType::Year,
                          SortType::Position, SortType::Name, SortType::Roster, SortType::Lock}) {
        SCOPED_TRACE(EnumName(type));
        ASSERT_EQ(info.dicSort.count(type), 1u);
        // Two links per key: the key itself and the card id behind it, which keeps the order of
        // tied cards fixed.
        EXPECT_EQ(info.dicSort.at(type).lstSort.size(), 2u);
        // Two cards tied on the key (or not) never compare equal.
        const CardPtr a = info.originDatas[0];
        const CardPtr b = info.originDatas[3];
        EXPECT_NE(info.dicSort.at(type).Compare(a, b), 0);
    }
    // Unknown keys leave the order and only the direction applies.
    info.SetCustomPlayers();
    // With false the creation order 5001 to 5004 comes out backwards, since no key comparison
    // takes part.
    info.Sort(SortType::Max, false);
    EXPECT_EQ(Tids(info.lstCustomPlayers), (std::vector<int>{5004, 5003, 5002, 5001}));
}

class JokerStateTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        // 6004 has main position P: a batter for the joker records.
        LoadCards({{.tid = 6001, .mainPos = 6, .rating = 100, .kind = 3, .teamGroup = 2, .year = 2022},
                   {.tid = 6002, .mainPos = 10, .rating = 300, .kind = 3, .teamGroup = 1, .year = 2024},
                   {.tid = 6003, .mainPos = 8, .rating = 200, .kind = 3, .teamGroup = 1, .year = 2023},
                   {.tid = 6004, .mainPos = 1, .rating = 400, .kind = 3, .teamGroup = 4, .year = 2023},
                   {.tid = 6005, .mainPos = 6, .rating = 900, .kind = 1, .teamGroup = 3, .year = 2021}},
                  {{"PlayerSkill", "6003,501,502,503,504,505\n"},
                   {"PlayerDefineKind", "1,1900141,0,0,50001,1,3,6,1,10,bg,frame,\n"
                                        "3,1900143,1,1,50003,9,3,10,3,20,bg,frame,fx\n"}});
        CardManager::Inst().Initialize(100);
        // Being owned takes 6001 out of the candidates although its kind fits.
        CardManager::Inst().lstCards.AddCard(Make(6001));  // owned
    }
    void TearDown() override {
        CardManager::Inst().Destroy();
        CardListFixture::TearDown();
    }
};

TEST_F(JokerStateTest, CandidatesAreUnownedCardsOfTheTermsBestFirst) {
    Joker::SetInfo info;
    Joker::TermsInfo terms;
    terms.SetCardKind(3);
    const auto cards = info.GetPlayerList(terms);
    // 6005 has the top rating of 900 but kind 1, so it drops out; the others follow by rating,
    // 400, 300, 200.
    EXPECT_EQ(Tids(cards), (std::vector<int>{6004, 6002, 6003}));
    // Every row adds its values, owned or outside the terms.
    EXPECT_EQ(info.lstTeamGroupTID, (std::vector<int>{1, 2, 3, 4}));
    // 2022 comes from the owned 6001 and 2021 from 6005, which is of another kind. Years run
    // newest first, clubs and positions upwards.
    EXPECT_EQ(info.lstYear, (std::vector<int>{2024, 2023, 2022, 2021}));
    EXPECT_EQ(info.lstPosition, (std::vector<int>{1, 2}));
    // New cards, not the collection's, with their first skill at level 1.
    ASSERT_NE(cards[2]->playerSkill(), nullptr);
    ASSERT_NE(cards[2]->playerSkill()->GetSkillInfoByIndex(0), nullptr);
    EXPECT_EQ(cards[2]->playerSkill()->GetSkillInfoByIndex(0)->skillLevel, 1);
    // Building a candidate must not register it as owned.
    EXPECT_EQ(CardManager::Inst().FindCard(6003), nullptr);
}

TEST_F(JokerStateTest, TermsNarrowBySideClubAndYearAndClearKeepsTheKind) {
    Joker::SetInfo info;
    Joker::TermsInfo terms;
    terms.SetCardKind(3);
    terms.SetPosition(static_cast<int>(Joker::PositionType::Batter));
    EXPECT_EQ(Tids(info.GetPlayerList(terms)), (std::vector<int>{6004, 6003}));
    terms.SetPosition(static_cast<int>(Joker::PositionType::Pitcher));
    EXPECT_EQ(Tids(info.GetPlayerList(terms)), (std::vector<int>{6002}));
    // -1 lifts the side choice, so club and year decide from here on.
    terms.SetPosition(-1);
    terms.SetTeamGroupTID(1);
    terms.SetYear(2023);
    // Club 1 leaves 6002 and 6003, and the year 2023 leaves 6003; 6004 shares the year but belongs
    // to club 4.
    EXPECT_EQ(Tids(info.GetPlayerList(terms)), (std::vector<int>{6003}));
    terms.Clear();
    EXPECT_EQ(terms.cardKind, 3);
    EXPECT_EQ(Tids(info.GetPlayerList(terms)), (std::vector<int>{6004, 6002, 6003}));
    // The lists do not repeat values over calls.
    EXPECT_EQ(info.lstTeamGroupTID, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(JokerStateTest, FilterListsOnlyGrowAndSortTheirOwnWay) {
    Joker::SetInfo info;
    // Values already in the lists survive though no card has them, and adding the same row twice
    // enters its values once.
    info.lstYear = {2019};
    info.lstTeamGroupTID = {9};
    info.AddFilters(*PlayerTBL::GetData(6005));
    info.AddFilters(*PlayerTBL::GetData(6005));
    info.SortFilterNames();
    EXPECT_EQ(info.lstYear, (std::vector<int>{2021, 2019}));
    EXPECT_EQ(info.lstTeamGroupTID, (std::vector<int>{3, 9}));
    EXPECT_EQ(info.lstPosition, (std::vector<int>{2}));
}

class DetailStateTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        // 7002 gets neither a position row nor a stat row, which is the case behind the null
        // pointers and zeros below.
        LoadCards({{.tid = 7001, .mainPos = 6, .overall = 61}, {.tid = 7002, .mainPos = 10}},
                  {{"PlayerPosition", "7001,0,30,0,0,90,0,0,0,0,0,0\n"},
                   {"PlayerStat", "7001,100,0,61,40,30,20,20,10,10,10,10,10\n"}});
    }
};

TEST_F(DetailStateTest, DetailValuesComeFromTheRowsAndZeroWithout) {
    PlayerDetail::DetailInfo with;
    with.SetPlayerBase(Make(7001));
    EXPECT_EQ(with.GetStatByValue(PlayerStat::B_Contact), 61);
    // Max names no stat, so the getter answers 0 rather than reading past the values.
    EXPECT_EQ(with.GetStatByValue(PlayerStat::Max), 0);
    EXPECT_EQ(with.GetPositionDataByValue(PlayerPosition::SS), 90);
    EXPECT_EQ(with.GetPositionDataByValue(PlayerPosition::Max), 0);
    EXPECT_FALSE(with.isPitcher());

    PlayerDetail::DetailInfo without;
    without.SetPlayerBase(Make(7002));
    EXPECT_TRUE(without.isPitcher());
    EXPECT_EQ(without.statValues(), nullptr);
    EXPECT_EQ(without.positionValues(), nullptr);
    EXPECT_EQ(without.pitchStatValues(), nullptr);
    EXPECT_EQ(without.GetStatByValue(PlayerStat::P_Control), 0);
    EXPECT_EQ(without.GetPositionDataByValue(PlayerPosition::SP), 0);
    // No card was set at all; the getter still answers 0.
    PlayerDetail::DetailInfo empty;
    EXPECT_EQ(empty.GetStatByValue(PlayerStat::B_Power), 0);
}

TEST_F(DetailStateTest, PlayerInfoHandsTheCardToEveryPage) {
    PlayerDetail::PlayerInfo info;
    // A slot picked for the previous card must not carry over: handing in a card puts selectSlot
    // back to -1.
    info.stuffInfo.SetSlotIndex(3);
    const CardPtr card = Make(7001);
    info.SetPlayerBase(card);
    EXPECT_EQ(info.stuffInfo.playerBase, card);
    EXPECT_EQ(info.detailInfo.playerBase, card);
    EXPECT_EQ(info.enchantInfo.playerBase, card);
    EXPECT_EQ(info.stuffInfo.selectSlot, -1);
    // Compared by address: the state returns the table's own row.
    EXPECT_EQ(info.playerData(), PlayerTBL::GetData(7001));
}

}  // namespace CardListStateTestLocal
