/*
 * Checks that the inventory, a card's equipment slots and the card's stats agree after items are
 * added, worn, taken off, removed or bulk-loaded. A wearing link has two sides, the item's
 * playerID and the uID in the card's slot, so several tests read both in one vector. StuffUtility
 * calls take ids and find the objects through two shared managers, StuffManager and CardManager. A
 * card therefore has to be in the collection before equipping can reach it.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStatus.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/collection/CardManager.h"
#include "club/stuff/StuffInfo.h"
#include "club/stuff/StuffManager.h"
#include "club/stuff/StuffUtility.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace StuffManagerTestLocal {

namespace {

std::vector<int> Stats(const StatUnit* unit) { return {unit->stats.begin(), unit->stats.end()}; }

std::vector<int> UIDs(const std::vector<std::shared_ptr<StuffBase>>& list) {
    std::vector<int> ids;
    for (const auto& stuff : list) ids.push_back(stuff->uID());
    return ids;
}

}  // namespace

// Batter pieces of the card fixture: 3101 bat (slot 0, set 21), 3102 glove (slot 1, set 21),
// 3103 goggles (slot 1, no set); set 21 needs 2 pieces and gives P_Stuff +5. Added here: 3201, a
// pitcher glove of grade 3 in slot 0. Cards are held in the user's collection.
class StuffManagerTest : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables({{"StuffList", DefaultTexts()["StuffList"] + "3201,1,3,1,0,0,icon,0,0,0,0,0,bg\n"}});
        StuffManager::Destroy();
        CardManager::Inst().Initialize(100);
    }
    void TearDown() override {
        CardManager::Inst().Destroy();
        StuffManager::Destroy();
        CardTableFixture::TearDown();
    }
    // Card 1001; its unique id is its card id.
    std::shared_ptr<PlayerBase> AddCard() {
        auto card = std::make_shared<PlayerBase>(Card, Card);
        CardManager::Inst().lstCards.AddCard(card);
        return card;
    }
    static constexpr int Card = 1001;
    static std::shared_ptr<StuffBase> Piece(int uID, int stuffID, int contact) {
        return StuffManager::Inst().AddStuff(uID, stuffID, std::vector<AddStatData>{{AddStatType::B_Contact, contact}});
    }
    // Per slot, the worn piece's uID (0 for none), then every inventory entry's wearer.
    static std::vector<int> WornState(const PlayerBase& card) {
        // A card has five slots, so two held items give seven values: positions 0 to 4 are the
        // slots, 5 and 6 the items' wearers in inventory order.
        std::vector<int> state;
        for (const auto& slot : card.stuffment()->lstStuffSlots) state.push_back(slot.uID());
        for (const auto& stuff : StuffManager::Inst().lstStuff) state.push_back(stuff->playerID);
        return state;
    }

    StuffManager& inven = StuffManager::Inst();
};

// A second add under a held uID returns the existing entry and drops the new data: uID 1 stays a
// 3101 with its bonus list, although the second call passes 3102 and no bonuses.
TEST_F(StuffManagerTest, AddKeepsTheHeldEntryOfAUniqueId) {
    auto held = Piece(1, 3101, 3);
    auto again = inven.AddStuff(1, 3102, std::nullopt);
    EXPECT_EQ(again, held);
    EXPECT_EQ(inven.stuffCount(), 1);
    EXPECT_EQ(held->stuffID(), 3101);
    ASSERT_NE(held->lstAddStat(), nullptr);

    // With a limit of 2, one item is not full and the second fills it. AddStuffInvenCount raises
    // the limit, 2 + 3 = 5, and adds no items. The info object made before these calls sees the
    // changes because it reads the manager when asked.
    inven.SetStuffInvenMaxCount(2);
    Stuff::InvenInfo info;
    EXPECT_FALSE(info.isMaxInven());
    Manage::StuffUtility::AddStuff(2, 3103);
    EXPECT_TRUE(info.isMaxInven());
    inven.AddStuffInvenCount(3);
    EXPECT_EQ(info.maxStuffInven(), 5);
}

TEST_F(StuffManagerTest, EquipMovesStatsAndMarksBothSides) {
    auto card = AddCard();
    auto bat = Piece(1, 3101, 3);
    Manage::StuffUtility::OnEquipStuff(1, Card);
    EXPECT_EQ(bat->playerID, Card);
    EXPECT_TRUE(Manage::StuffUtility::IsEquip(1, Card));
    EXPECT_EQ(Stats(card->stuffStatus()), (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    Manage::StuffUtility::UnEquipStuff(1, Card);
    EXPECT_EQ(bat->playerID, 0);
    EXPECT_EQ(Stats(card->stuffStatus()), std::vector<int>(10, 0));

    // Nothing happens for a card or an entry that is not found.
    Manage::StuffUtility::OnEquipStuff(1, 99);
    Manage::StuffUtility::OnEquipStuff(42, Card);
    EXPECT_EQ(WornState(*card), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

// 3102 and 3103 share slot 1. The card ends with contact 6, not 4 + 6 = 10, so the replaced piece
// has to take its stats with it and lose its wearer.
TEST_F(StuffManagerTest, EquippingAnOccupiedSlotTakesTheOldPieceOff) {
    auto card = AddCard();
    auto glove = Piece(2, 3102, 4);
    auto goggles = Piece(3, 3103, 6);
    Manage::StuffUtility::OnEquipStuff(2, Card);
    Manage::StuffUtility::OnEquipStuff(3, Card);
    EXPECT_EQ(glove->playerID, 0);
    EXPECT_EQ(goggles->playerID, Card);
    EXPECT_EQ(Stats(card->stuffStatus()), (std::vector<int>{6, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(StuffManagerTest, SetsCountDistinctWornMembers) {
    auto card = AddCard();
    Piece(1, 3101, 1);
    Piece(2, 3102, 1);
    Manage::StuffUtility::OnEquipStuff(1, Card);
    EXPECT_FALSE(Manage::StuffUtility::IsStuffSet(Card, 21));
    Manage::StuffUtility::OnEquipStuff(2, Card);
    EXPECT_TRUE(Manage::StuffUtility::IsStuffSet(Card, 21));
    const StuffSetUnit* set = Manage::StuffUtility::GetStuffSetUnitList(Card, 21);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->lstStuffIDs, (std::vector<int>{3101, 3102}));
    // The set bonus is kept apart from the pieces' own stats: this shows +5 for P_Stuff at
    // position 6 and none of the 1 + 1 contact.
    EXPECT_EQ(Stats(card->stuffSetStatus()), (std::vector<int>{0, 0, 0, 0, 0, 0, 5, 0, 0, 0}));
    EXPECT_FALSE(Manage::StuffUtility::IsStuffSet(Card, 99));
    EXPECT_FALSE(Manage::StuffUtility::IsStuffSet(5, 21));
    EXPECT_EQ(Manage::StuffUtility::GetStuffSetUnitList(5, 21), nullptr);

    // The set pointer fetched earlier is read again after the glove comes off, so unequipping has
    // to update that record in place. With one of two members left, the bonus returns to zero.
    Manage::StuffUtility::UnEquipStuff(2, Card);
    EXPECT_EQ(set->Count(), 1);  // the record stays, recounted
    EXPECT_EQ(Stats(card->stuffSetStatus()), std::vector<int>(10, 0));
}

TEST_F(StuffManagerTest, RatingsFiltersAndSlotQueries) {
    auto bat = Piece(1, 3101, 3);                     // batter, grade 1, slot 0
    auto glove = Piece(2, 3102, 1);                   // batter, grade 1, slot 1
    auto pitcher = Piece(3, 3201, 2);                 // pitcher, grade 3, slot 0
    auto unknown = inven.AddStuff(4, 9999, std::nullopt);  // no row: slot 0, batter, None
    EXPECT_EQ(bat->GetRating(), 30);
    EXPECT_EQ(unknown->GetRating(), 0);

    Stuff::InvenInfo info;
    EXPECT_EQ(UIDs(info.GetList()), (std::vector<int>{1, 2, 3, 4}));
    // Epic matches grade 3, which leaves the pitcher glove. The filter goes back to None
    // afterwards so that the kind filter is tested alone.
    info.gradeFilter = StuffGrade::Epic;
    EXPECT_EQ(UIDs(info.lstBase()), (std::vector<int>{3}));
    info.gradeFilter = StuffGrade::None;
    info.kindFilter = StuffKind::BatterGlove;
    EXPECT_EQ(UIDs(info.GetList()), (std::vector<int>{2}));

    // Item 4 falls back to slot 0 and batter, so it is found beside the bat. The kind query below
    // leaves it out because its kind is None.
    EXPECT_EQ(UIDs(inven.FindPlayerSlot(0, false)), (std::vector<int>{1, 4}));
    EXPECT_EQ(UIDs(inven.FindPlayerSlot(0, true)), (std::vector<int>{3}));
    EXPECT_EQ(UIDs(inven.FindPlayerKindSlot(StuffKind::Bat, 0)), (std::vector<int>{1}));
    auto card = AddCard();
    Manage::StuffUtility::OnEquipStuff(1, Card);
    EXPECT_EQ(UIDs(Manage::StuffUtility::GetUnEquipList(false, 0)), (std::vector<int>{4}));

    // 0 is the mark for no wearer, so clearing card 0 must not touch an item that a real card
    // wears.
    inven.AllUnStuff(0);
    EXPECT_EQ(bat->playerID, Card);
    Manage::StuffUtility::AllUnStuff(Card);
    EXPECT_EQ(WornState(*card), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(StuffManagerTest, RemovingAWornPieceEmptiesItsSlot) {
    auto card = AddCard();
    Piece(1, 3101, 3);
    Piece(2, 3102, 1);
    Manage::StuffUtility::OnEquipStuff(1, Card);
    // Removing the bat has to clear the card's side too, or slot 0 would keep uID 1 with no item
    // behind it. The six zeros are five slots and the glove's wearer.
    Manage::StuffUtility::RemoveStuff(1);
    EXPECT_EQ(WornState(*card), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Stats(card->stuffStatus()), std::vector<int>(10, 0));
    // A worn piece whose card is gone only leaves the inventory.
    inven.OnStuff(2, 55);
    // The glove names card 55 as wearer, but no such card is held, so there is no slot to empty.
    // uID 9 is not in the inventory, and removing it changes nothing.
    Manage::StuffUtility::RemoveStuff(2);
    Manage::StuffUtility::RemoveStuff(9);
    EXPECT_EQ(inven.stuffCount(), 0);
}

TEST_F(StuffManagerTest, ResetStuffLockUnequipsAndLocks) {
    auto card = AddCard();
    auto bat = Piece(1, 3101, 3);
    // Slot 0 is unlocked first, so the final IsLock check proves that the reset locked it and not
    // that it began locked.
    card->stuffment()->SetLock(0, false);
    Manage::StuffUtility::OnEquipStuff(1, Card);
    Manage::StuffUtility::ResetStuffLock(Card);
    EXPECT_EQ(bat->playerID, 0);
    EXPECT_EQ(card->stuffment()->equipCount(), 0);
    EXPECT_TRUE(card->stuffment()->IsLock(0));
}

// An item's wearer can be reported before its card is loaded. Such links wait in pendingWearers
// until OnCardCollectionLoaded joins them to the cards then held, so both load orders must end
// alike.
TEST_F(StuffManagerTest, BulkLoadOrderDoesNotChangeTheWornState) {
    // Cards first.
    auto first = AddCard();
    Piece(1, 3101, 3);
    Manage::StuffUtility::OnLoadEquipStuff(1, Card);
    Piece(2, 3102, 1);
    Manage::StuffUtility::OnLoadEquipStuff(2, 88);  // a card that never comes
    Manage::StuffUtility::OnCardCollectionLoaded();
    // Taken by value, because both managers are emptied before the second order runs.
    const std::vector<int> cardsFirst = WornState(*first);
    const std::vector<int> statsFirst = Stats(first->stuffStatus());

    // Items first.
    StuffManager::Destroy();
    CardManager::Inst().Destroy();
    Piece(1, 3101, 3);
    Manage::StuffUtility::OnLoadEquipStuff(1, Card);
    Piece(2, 3102, 1);
    Manage::StuffUtility::OnLoadEquipStuff(2, 88);
    auto second = AddCard();
    Manage::StuffUtility::OnCardCollectionLoaded();

    EXPECT_EQ(cardsFirst, (std::vector<int>{1, 0, 0, 0, 0, Card, 0}));
    EXPECT_EQ(WornState(*second), cardsFirst);
    EXPECT_EQ(Stats(second->stuffStatus()), statsFirst);
    // The link to card 88 is dropped at the end of loading, not left waiting, and its item counts
    // as unworn.
    EXPECT_TRUE(inven.pendingWearers.empty());
}

TEST_F(StuffManagerTest, Texts) {
    EXPECT_EQ(Manage::StuffUtility::GetStuffGradeString(StuffGrade::Legend), "1050308");
    EXPECT_EQ(Manage::StuffUtility::GetStuffGradeString(StuffGrade::None), "");
    EXPECT_EQ(Manage::StuffUtility::GetStuffGradeByName(StuffGrade::Rare, 77), "1050306 77");
    EXPECT_EQ(Manage::StuffUtility::GetStuffGradeByName(StuffGrade::None, Card), "");
    EXPECT_EQ(Manage::StuffUtility::GetStuffAddStat({}), "");
    // The separator stands between bonuses, so one bonus has none and two have one.
    EXPECT_EQ(Manage::StuffUtility::GetStuffAddStat({{AddStatType::B_Contact, 3}}).find(", "), std::string::npos);
    EXPECT_EQ(Manage::StuffUtility::GetStuffAddStat({{AddStatType::B_Contact, 3}, {AddStatType::B_Power, 2}}),
              "1050123, 1050123");
}

}  // namespace StuffManagerTestLocal
