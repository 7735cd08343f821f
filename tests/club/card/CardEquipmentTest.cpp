/*
 * Checks how worn items, completed item sets and tendency nodes change a card's bonuses, slot
 * locks and rating. The fixture tests build card 1001 from the small tables that SetUp loads,
 * change it through the card's own methods, then read back the ten-value stat arrays and the slot
 * list. Items, sets and tendency nodes each have a separate stat category, so a test can tell
 * which source moved. The team buff test at the end works on a plain list and needs no tables.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStatus.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/stuff/StuffUnit.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CardEquipmentTestLocal {

namespace {

// Copies the values into a vector so that a whole category compares against one literal. Positions
// follow PlayerStat: 0 is contact, 1 power, 2 running and 6 P_Stuff.
std::vector<int> Stats(const StatUnit* unit) { return {unit->stats.begin(), unit->stats.end()}; }

// One flag per slot in slot order, true while the slot is locked.
std::vector<bool> Locks(const PlayerBase& card) {
    std::vector<bool> locks;
    for (const auto& slot : card.stuffment()->lstStuffSlots) locks.push_back(slot.isLock);
    return locks;
}

// Contact +3, power +2 by default.
std::shared_ptr<StuffUnit> Item(int uID, int stuffID, std::vector<AddStatData> bonuses = {{AddStatType::B_Contact, 3},
                                                                                          {AddStatType::B_Power, 2}}) {
    return std::make_shared<StuffUnit>(uID, stuffID, std::move(bonuses));
}

// What a category with no bonus at all looks like.
const std::vector<int> Zero(10, 0);

}  // namespace

class CardEquipment : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        // An override replaces the whole text of a table, so the default rows are repeated in
        // front of the extra one. Item 3104 names slot index 7, which lies beyond the card's five
        // slots.
        LoadTables({{"StuffList", DefaultTexts()["StuffList"] + "3104,9,1,2,7,0,icon,0,0,0,0,0,bg\n"}});
    }
};

TEST_F(CardEquipment, NewCardHasFiveLockedEmptySlots) {
    PlayerBase card(1001);
    const PlayerBase::Stuffment& stuff = *card.stuffment();
    EXPECT_EQ(stuff.count(), 5);
    EXPECT_EQ(Locks(card), std::vector<bool>(5, true));
    EXPECT_EQ(stuff.equipCount(), 0);
    EXPECT_TRUE(stuff.IsEmpty());
    EXPECT_TRUE(stuff.IsEquip(0));  // an empty slot's id is 0
    EXPECT_TRUE(stuff.IsLock(9));   // no such slot
}

// Ratings are compared as a difference from the bare card, so only the equipment's share is
// checked.
TEST_F(CardEquipment, WearingAndTakingOffKeepsCategoriesEqualToWhatIsWorn) {
    PlayerBase card(1001);
    const int base = card.GetRating();
    ASSERT_TRUE(card.OnEquipStuff(Item(1, 3101)));
    EXPECT_EQ(card.GetRating() - base, 54);  // 3 x 10 + 2 x 12
    EXPECT_EQ(Stats(card.stuffStatus()), (std::vector<int>{3, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Stats(card.stuffSetStatus()), Zero);
    EXPECT_EQ(card.GetStat(PlayerStat::B_Contact), 63);

    ASSERT_TRUE(card.OnEquipStuff(Item(2, 3102)));  // completes set 21: P_Stuff +5
    // Each item gives 54, and the set's P_Stuff bonus is rated at 4 a point: 5 x 4 = 20.
    EXPECT_EQ(card.GetRating() - base, 54 + 54 + 20);
    EXPECT_EQ(Stats(card.stuffStatus()), (std::vector<int>{6, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Stats(card.stuffSetStatus()), (std::vector<int>{0, 0, 0, 0, 0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(card.stuffment()->equipCount(), 2);

    // The argument is a slot index, not a unique id. Slot 1 holds item 3102, so 3101 stays on
    // although its unique id is 1.
    ASSERT_TRUE(card.UnEquipStuff(1));
    EXPECT_EQ(Stats(card.stuffStatus()), (std::vector<int>{3, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Stats(card.stuffSetStatus()), Zero);
    // The set entry outlives the loss of a piece: it still lists 3101 but no longer pays the
    // bonus, since set 21 needs two pieces.
    ASSERT_NE(card.stuffment()->GetStuffSetUnit(21), nullptr);
    EXPECT_EQ(card.stuffment()->GetStuffSetUnit(21)->lstStuffIDs, std::vector<int>{3101});
    EXPECT_EQ(card.GetRating() - base, 54);
}

TEST_F(CardEquipment, AllUnEquipClearsBothCategories) {
    PlayerBase card(1001);
    card.OnEquipStuff(Item(1, 3101));
    card.OnEquipStuff(Item(2, 3102));
    card.AllUnEquip();
    EXPECT_EQ(Stats(card.stuffStatus()), Zero);
    EXPECT_EQ(Stats(card.stuffSetStatus()), Zero);
    const StatUnit sets = card.GetStuffSetStatUnit();
    EXPECT_EQ(Stats(&sets), Zero);
    EXPECT_TRUE(card.stuffment()->IsEmpty());
    // Back to the bare card's weighted sum for position 6: 0.3 x 60 + 0.3 x 70 + 0.2 x 50 + 0.1 x
    // 40 + 0.1 x 30 = 56.
    EXPECT_EQ(card.overall(), 56);
}

// 3102 and 3103 share slot index 1. The contact and power of the first must be gone, not added to
// the running bonus of the second.
TEST_F(CardEquipment, WearingIntoAnOccupiedSlotTakesTheOldItemOff) {
    PlayerBase card(1001);
    card.OnEquipStuff(Item(2, 3102));
    card.OnEquipStuff(Item(3, 3103, {{AddStatType::B_Running, 4}}));  // also slot 1
    EXPECT_EQ(Stats(card.stuffStatus()), (std::vector<int>{0, 0, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(card.stuffment()->GetStuffUnitBySlot(1)->uID(), 3);
    EXPECT_EQ(card.stuffment()->equipCount(), 1);
}

// A refused call returns false and must leave the stats and slots as they were.
TEST_F(CardEquipment, FailuresChangeNothing) {
    PlayerBase card(1001);
    EXPECT_FALSE(card.OnEquipStuff(Item(4, 3104)));  // slot 7 does not exist
    EXPECT_FALSE(card.OnEquipStuff(nullptr));
    EXPECT_FALSE(card.UnEquipStuff(2));  // empty
    EXPECT_FALSE(card.UnEquipStuff(7));  // no such slot
    EXPECT_EQ(Stats(card.stuffStatus()), Zero);
    EXPECT_TRUE(card.stuffment()->IsEmpty());
}

// Zero is also the id of an empty slot, so such an item is not counted as worn and never reaches
// the set data, even with both pieces of set 21 on. Its stats still add up: 3 + 3 contact and 2 +
// 2 power.
TEST_F(CardEquipment, ItemWithUniqueIdZeroGivesItsBonusButNoCountOrSet) {
    PlayerBase card(1001);
    card.OnEquipStuff(Item(0, 3101));
    card.OnEquipStuff(Item(0, 3102));
    EXPECT_EQ(Stats(card.stuffStatus()), (std::vector<int>{6, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(card.stuffment()->equipCount(), 0);
    EXPECT_FALSE(card.stuffment()->IsEquip());
    EXPECT_EQ(Stats(card.stuffSetStatus()), Zero);
    EXPECT_EQ(card.stuffment()->dicSetData.size(), 0u);
}

TEST_F(CardEquipment, SlotQueriesForwardToTheWornItem) {
    PlayerBase card(1001);
    card.OnEquipStuff(Item(5, 3101));
    const PlayerBase::SlotUnit* bat = card.GetStuffSlotByKind(StuffKind::Bat);
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->slot, 0);
    EXPECT_EQ(bat->setID(), 21);
    EXPECT_FALSE(bat->isPitcher());
    ASSERT_NE(bat->GetAddStatDataByType(AddStatType::B_Power), nullptr);
    EXPECT_EQ(bat->GetAddStatDataByType(AddStatType::B_Power)->statValue, 2);
    EXPECT_EQ(bat->GetAddStatDataByType(AddStatType::P_Stuff), nullptr);
    EXPECT_EQ(card.GetStuffSlotByKind(StuffKind::None)->slot, 1);  // the first empty slot
    EXPECT_EQ(card.stuffment()->GetStuffUnitByUID(5), bat);
    EXPECT_TRUE(card.stuffment()->IsEquipBySlot(0));
    EXPECT_FALSE(card.stuffment()->IsEquipBySlot(5));
}

// Some node kinds act on slots instead of statistics: node 3 opens the slot at index 2 and leaves
// the stat category at zero.
TEST_F(CardEquipment, TendencyKindsWriteTheCategoryAndOpenSlots) {
    PlayerBase card(1001);
    card.SetTendencyNodeBase(3, 1);  // kind 83, total 2
    card.SetTendencyNodeBase(4, 1);  // kind 70: nothing
    EXPECT_EQ(Locks(card), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(Stats(card.tendencyStatus()), Zero);
    // Resetting closes the opened slot again; it does not unlock the others.
    card.stuffment()->ResetLockAll();
    EXPECT_EQ(Locks(card), std::vector<bool>(5, true));
}

// Different kinds that touch the same statistic overwrite each other in the order they were set,
// rather than adding up. Kind 51 writes 3 to all ten values, so it wipes the earlier power 5 on
// the first card, while on the second the 5 is written last and stays.
TEST_F(CardEquipment, LaterKindWinsForAStatistic) {
    PlayerBase first(1001);
    first.SetTendencyNodeBase(1, 3);  // kind 1 (B_Power) total 5
    first.SetTendencyNodeBase(2, 2);  // kind 51 total 3
    EXPECT_EQ(Stats(first.tendencyStatus()), std::vector<int>(10, 3));
    PlayerBase second(1001);
    second.SetTendencyNodeBase(2, 2);
    second.SetTendencyNodeBase(1, 3);
    EXPECT_EQ(Stats(second.tendencyStatus()), (std::vector<int>{3, 5, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(second.overall(), 59);  // floor(56 + 0.9 + 1.5 + 0.6 + 0.3 + 0.3)
}

// Setting node 7 also fills nodes 6 and 5 to their maximum, which costs 3 + 2 + 1 = 6 points.
// Nodes 5 and 6 share kind 2, so their totals add up to 3 + 4 = 7.
TEST_F(CardEquipment, PrerequisitesCompleteAndSumPerKind) {
    PlayerBase card(1001);
    card.SetExp(400);
    card.SetTendencyNodeBase(7, 3);  // needs 6, which needs 5
    EXPECT_EQ(Stats(card.tendencyStatus()), (std::vector<int>{0, 0, 7, 0, 0, 0, 0, 0, 0, 6}));
    EXPECT_EQ(card.tendencyBase()->usedPoint(), 6);
    // Level 3 grants 5 points and 6 are spent. The balance goes negative; the call is not refused.
    EXPECT_EQ(card.tendencyBase()->remainPoint(), -1);
    // Each node's rating counts once, however many points it holds: node 7 adds 4, not 3 x 4.
    EXPECT_EQ(card.GetRating(), 850 + 4 + 2 + 1);
}

// Adding 5 twice keeps one entry, removing an absent id does nothing, and a clone does not follow
// later changes to its source.
TEST(CardTeamBuff, ListWithoutRepeats) {
    PlayerBase::TeamBuff buffs;
    buffs.Add(5);
    buffs.Add(9);
    buffs.Add(5);
    buffs.Remove(42);
    EXPECT_EQ(buffs.lstTeamBuff, (std::vector<int>{5, 9}));
    PlayerBase::TeamBuff copy = buffs.Clone();
    buffs.Remove(5);
    EXPECT_EQ(buffs.lstTeamBuff, std::vector<int>{9});
    EXPECT_EQ(copy.count(), 2);
}

}  // namespace CardEquipmentTestLocal
