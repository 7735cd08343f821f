/*
 * Exercises card lists from single entries up to the shared CardManager: building, finding and
 * removing cards, sorting them by role and roster, inventory limits and preset lineups. Cards are
 * built from table rows by TID, so the fixture has to load the tables first. CardManager is one
 * instance for all tests, which is why each test depends on the fixture to set it up and clear it.
 * Failures show as null, false or an empty list, in some cases with a log line.
 */
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/collection/PlayerBaseList.h"
#include "club/collection/PlayerFactory.h"
#include "club/collection/PlayerUtility.h"
#include "club/collection/PresetLineupUtility.h"
#include "tables/content/TeamCreateLineupTBL.h"
#include "tests/club/collection/CollectionFixture.h"

#include <vector>

namespace CardCollectionTestLocal {

namespace {

// Reduces a list to its TIDs in stored order, so one comparison checks both membership and order.
std::vector<int> Tids(const PlayerBaseList& list) {
    std::vector<int> tids;
    for (const auto& card : list.cards) tids.push_back(card->playerTID());
    return tids;
}

using CardCollection = CollectionFixture;

}  // namespace

// A TID is not a unique key: building 1001 twice stores two separate cards. Lookup and removal
// both take the earliest one, so after one removal the same TID still finds the second card.
TEST_F(CardCollection, DuplicateTidsAnswerTheFirstEntry) {
    PlayerBaseList list;
    const auto first = list.BuildCard(1001);
    const auto second = list.BuildCard(1001);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(list.cardCount(), 2);
    EXPECT_EQ(list.FindCard(1001), first);
    EXPECT_EQ(list.RemoveCard(1001), first);
    EXPECT_EQ(list.FindCard2CardID(1001), second);
    EXPECT_EQ(list.cardCount(), 1);
}

TEST_F(CardCollection, MissingCardsChangeNothing) {
    PlayerBaseList list;
    list.BuildCard(1001);
    Engine::LogCapture capture;
    EXPECT_EQ(list.BuildCard(4242), nullptr);
    EXPECT_TRUE(capture.Contains("[CARD] build is failed! (4242)"));
    EXPECT_EQ(list.RemoveCard(4242), nullptr);
    EXPECT_EQ(list.FindCard(4242), nullptr);
    EXPECT_FALSE(list.AddCard(nullptr));
    EXPECT_EQ(Tids(list), std::vector<int>{1001});
    // An index past the end answers null, so callers must test the result before using it.
    EXPECT_EQ(list[5], nullptr);
}

TEST_F(CardCollection, FactorySetsLineupAndRefusesUnknownTids) {
    EXPECT_EQ(PlayerFactory::BuildNewCard(4242), nullptr);
    EXPECT_EQ(PlayerFactory::BuildNewCard(4242, PlayerLineupIndexType::SS, PlayerPosition::SS), nullptr);
    const auto card = PlayerFactory::BuildNewCard(1001, PlayerLineupIndexType::SUB2, PlayerPosition::BENCH);
    ASSERT_TRUE(card);
    // The two enums are stored as plain numbers, SUB2 as 10 and BENCH as 13; the two are separate
    // fields and need not agree.
    EXPECT_EQ(card->lineupIndex(), 10);
    EXPECT_EQ(card->lineupPosition(), 13);
    EXPECT_EQ(card->playerTID(), 1001);
}

TEST_F(CardCollection, PredicatesByMainPositionAndRoster) {
    // 1001 SS, 1002 SP, 1004 DH, 1006 BENCH, 1007 P, 1008 CP; an empty card has no row.
    struct Case { int tid; bool batter; bool pitcher; };
    // DH and BENCH cards fall on the batter side; only SP, P and CP count as pitchers.
    const Case cases[] = {{1001, true, false}, {1002, false, true}, {1004, true, false},
                          {1006, true, false}, {1007, false, true}, {1008, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tid);
        auto card = PlayerFactory::BuildNewCard(c.tid);
        ASSERT_TRUE(card);
        EXPECT_EQ(PlayerBaseList::IsBatter(*card), c.batter);
        EXPECT_EQ(PlayerBaseList::IsPitcher(*card), c.pitcher);
        EXPECT_EQ(PlayerBaseList::IsUsableAutoOptimazerBatter(*card), c.batter);
        EXPECT_EQ(PlayerBaseList::IsUsableAutoOptimazerPitcher(*card), c.pitcher);
        EXPECT_EQ(Manage::Player::Utility::IsBatter(*card), c.batter);
        EXPECT_EQ(Manage::Player::Utility::IsPitcher(*card), c.pitcher);
        EXPECT_TRUE(PlayerBaseList::IsNonRostetPlayer(*card));
        EXPECT_FALSE(PlayerBaseList::IsRosterPlayer(*card));
        // Joining any roster, here number 2, is enough for the predicates that take no roster
        // number.
        card->OnActiveRoster(2);
        EXPECT_EQ(PlayerBaseList::IsRosterBatter(*card), c.batter);
        EXPECT_EQ(PlayerBaseList::IsRosterPitcher(*card), c.pitcher);
        EXPECT_FALSE(PlayerBaseList::IsNonRostetBatter(*card));
        EXPECT_FALSE(PlayerBaseList::IsNonRostetPitcher(*card));
        EXPECT_FALSE(Manage::Player::Utility::IsNonRostetPlayer(*card));
    }
    const PlayerBase empty(4242);
    // A card whose TID has no row still counts as a batter, so IsBatter does not prove that the
    // card has table data.
    EXPECT_TRUE(PlayerBaseList::IsBatter(empty));
    EXPECT_FALSE(PlayerBaseList::IsPitcher(empty));
    EXPECT_TRUE(PlayerBaseList::IsPlayer(empty));
}

TEST_F(CardCollection, FilteredListsKeepCollectionOrder) {
    CardManager& cards = CardManager::Inst();
    for (int tid : {1002, 1001, 1007, 1004, 1008, 1006}) ASSERT_TRUE(cards.BuildCard(tid));
    cards.FindCard(1001)->OnActiveRoster(1);
    cards.FindCard(1004)->OnActiveRoster(1);
    // 1004 sits in two rosters, to show that the list over all rosters still names it once.
    cards.FindCard(1004)->OnActiveRoster(2);
    cards.FindCard(1007)->OnActiveRoster(2);

    using V = std::vector<int>;
    EXPECT_EQ(Tids(cards.GetPlayers()), (V{1002, 1001, 1007, 1004, 1008, 1006}));
    EXPECT_EQ(Tids(cards.GetBatters()), (V{1001, 1004, 1006}));
    EXPECT_EQ(Tids(cards.GetPitchers()), (V{1002, 1007, 1008}));
    // The result follows the order in which cards were built, not the order in which they joined a
    // roster: 1007 comes before 1004 although it joined last.
    EXPECT_EQ(Tids(cards.GetRosterPlayers()), (V{1001, 1007, 1004}));
    EXPECT_EQ(Tids(cards.GetRosterBatters()), (V{1001, 1004}));
    EXPECT_EQ(Tids(cards.GetRosterPitchers()), (V{1007}));
    EXPECT_EQ(Tids(cards.GetNonRosterPlayers()), (V{1002, 1008, 1006}));
    EXPECT_EQ(Tids(cards.GetNonRosterBatters()), (V{1006}));
    EXPECT_EQ(Tids(cards.GetNonRosterPitchers()), (V{1002, 1008}));
    EXPECT_EQ(Tids(cards.GetRosterPlayers(2)), (V{1007, 1004}));
    EXPECT_EQ(Tids(cards.GetRosterBatters(2)), (V{1004}));  // 1001 is only in roster 1
    EXPECT_EQ(Tids(cards.GetRosterPitchers(1)), V{});
    // With a roster number, "non-roster" means not in that roster. 1007 is listed here because it
    // plays only in roster 2, yet it is absent from the list without a number.
    EXPECT_EQ(Tids(cards.GetNonRosterPlayers(1)), (V{1002, 1007, 1008, 1006}));
    EXPECT_EQ(Tids(cards.GetNonRosterBatters(2)), (V{1001, 1006}));
    EXPECT_EQ(Tids(cards.GetNonRosterPitchers(2)), (V{1002, 1008}));

    // A snapshot does not follow later changes.
    const PlayerBaseList snapshot = cards.GetPlayers();
    cards.RemoveCard(1002);
    EXPECT_EQ(snapshot.cardCount(), 6);
    EXPECT_EQ(cards.cardCount(), 5);
}

TEST_F(CardCollection, InventorySizeRules) {
    CardManager& cards = CardManager::Inst();
    EXPECT_EQ(cards.maxPlayerInvenCount, 50);
    cards.SetPlayerInvenMaxCount(0);
    // The table default of 50 acts as a floor: asking for 0 leaves 50, and asking for 30 later
    // brings 60 down to 50, not to 30.
    EXPECT_EQ(cards.maxPlayerInvenCount, 50);
    cards.AddPlayerInvenCount(10);
    EXPECT_EQ(cards.maxPlayerInvenCount, 60);
    cards.SetPlayerInvenMaxCount(30);
    EXPECT_EQ(cards.maxPlayerInvenCount, 50);

    Engine::LogCapture capture;
    // The fixture started the manager with 100, which is the old value in the message; the count
    // itself becomes 120.
    cards.ResetInvenCount(120);
    EXPECT_TRUE(capture.Contains("[CARD] inven count reset! (100 > 120)"));
    EXPECT_EQ(cards.invenCount, 120);

    cards.BuildCard(1001);
    // Initialize with 0 is refused, but not without effect: the card built just before is gone and
    // the manager is invalid until a later Initialize succeeds.
    EXPECT_FALSE(cards.Initialize(0));
    EXPECT_FALSE(cards.isValid());
    EXPECT_EQ(cards.cardCount(), 0);
    EXPECT_TRUE(cards.Initialize(100));
    cards.BuildCard(1001);
    cards.Destroy();
    EXPECT_EQ(cards.cardCount(), 0);
    EXPECT_EQ(cards.invenCount, 0);
}

TEST_F(CardCollection, PresetLineupSkipsTidZeroAndSplitsHalves) {
    // Club 1: C 1001 in slot 0, nobody in slot 1, SP 1002 in slot 14, CP 1008 in slot 25, DH 1004 in 8.
    LoadExtra({{"TeamCreateLineUp", "1,1001,0,2\n1,0,1,3\n1,1002,14,10\n1,1008,25,12\n1,1004,8,0\n"}});
    // LoadExtra only registers the text with the loader; the table has its rows once Initialize
    // has run.
    ASSERT_TRUE(TeamCreateLineupTBL::Inst().Initialize());

    const PlayerBaseList all = Manage::PresetLineupUtility::GetPlayersByTeamGroupTID(1);
    EXPECT_EQ(Tids(all), (std::vector<int>{1001, 1002, 1008, 1004}));
    // A position in the list is not a lineup slot. The row with TID 0 is left out, so entry 1 is
    // card 1002, whose slot is 14.
    EXPECT_EQ(all[1]->lineupIndex(), 14);
    EXPECT_EQ(all[1]->lineupPosition(), 10);
    EXPECT_EQ(all[3]->lineupIndex(), 8);

    const auto pitchers = Manage::PresetLineupUtility::GetPitchersByTeamGroupTID(1);
    const auto batters = Manage::PresetLineupUtility::GetBattersByTeamGroupTID(1);
    ASSERT_TRUE(pitchers && batters);
    // The pitchers occupy slots 14 and 25 and the batters 0 and 8, and each half keeps the order
    // of the rows.
    EXPECT_EQ(Tids(*pitchers), (std::vector<int>{1002, 1008}));
    EXPECT_EQ(Tids(*batters), (std::vector<int>{1001, 1004}));

    // An unknown club gives an empty list from the full query but no list at all from the two
    // halves, so callers of the halves must check before dereferencing.
    EXPECT_EQ(Manage::PresetLineupUtility::GetPlayersByTeamGroupTID(9).cardCount(), 0);
    EXPECT_FALSE(Manage::PresetLineupUtility::GetPitchersByTeamGroupTID(9));
    EXPECT_FALSE(Manage::PresetLineupUtility::GetBattersByTeamGroupTID(9));
    EXPECT_EQ(Manage::PresetLineupUtility::GetPlayers({}).cardCount(), 0);
}

}  // namespace CardCollectionTestLocal
