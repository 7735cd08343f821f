/*
 * Checks single items and item sets directly, without an inventory or a card. Both take their data
 * from the loaded tables by id, turn it into stat values and a rating, and fall back to empty
 * results when the id has no row.
 */
#include "club/stuff/StuffSetUnit.h"
#include "club/stuff/StuffUnit.h"

#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace StuffUnitTestLocal {

namespace {

std::vector<int> Stats(const StatUnit& unit) { return {unit.stats.begin(), unit.stats.end()}; }

}  // namespace

class StuffModel : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables();
    }
};

// AllStat adds to all ten values, so contact becomes 3 + 1 = 4 and the others 1. In the rating, a
// contact point is worth 10 and an AllStat point 100.
TEST_F(StuffModel, ItemReadsItsRowAndSumsItsBonuses) {
    StuffUnit item(7, 3101, std::vector<AddStatData>{{AddStatType::B_Contact, 3}, {AddStatType::AllStat, 1},
                                                     {AddStatType::P_Mental, 0}});
    EXPECT_EQ(item.index(), 0);
    EXPECT_EQ(item.stuffKind(), StuffKind::Bat);
    EXPECT_EQ(item.setID(), 21);
    EXPECT_FALSE(item.isPitcher());
    EXPECT_EQ(Stats(item.GetStatUnit()), (std::vector<int>{4, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(item.GetRating(), 3 * 10 + 1 * 100);  // the invalid bonus has value 0
}

TEST_F(StuffModel, ItemWithoutRowOrBonuses) {
    // Opened before the item is built, so the error naming 9999 is caught whichever call logs it.
    Engine::LogCapture log;
    StuffUnit unknown(1, 9999, std::nullopt);
    EXPECT_EQ(unknown.stuffData(), nullptr);
    EXPECT_EQ(unknown.index(), 0);
    EXPECT_EQ(unknown.stuffKind(), StuffKind::None);
    EXPECT_EQ(unknown.lstAddStat(), nullptr);
    EXPECT_EQ(Stats(unknown.GetStatUnit()), std::vector<int>(10, 0));
    EXPECT_EQ(unknown.GetRating(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "9999"));
    // A bonus type without a rating row counts 0.
    StuffUnit unpriced(2, 3101, std::vector<AddStatData>{{AddStatType::B_Running, 5}});
    EXPECT_EQ(unpriced.GetRating(), 0);
}

TEST_F(StuffModel, SetCompletesAtItsCount) {
    StuffSetUnit set(21);
    EXPECT_EQ(set.validCount(), 2);
    EXPECT_EQ(set.lstStuffDatas->size(), 2u);
    set.AddCount(3101);
    // The repeated id is not counted again, so the set stays at one of the two members it needs:
    // valid, but not complete.
    set.AddCount(3101);
    EXPECT_FALSE(set.isSet());
    EXPECT_TRUE(set.isValid());
    StatUnit unit;
    set.AddStatUnit(&unit);
    EXPECT_EQ(Stats(unit), std::vector<int>(10, 0));
    EXPECT_EQ(set.GetRating(), 0);
    set.AddCount(3102);
    EXPECT_TRUE(set.isSet());
    // The incomplete set added nothing to this unit before, so the value is 5 and not 10.
    set.AddStatUnit(&unit);
    EXPECT_EQ(unit.Get(PlayerStat::P_Stuff), 5);
    EXPECT_EQ(set.GetRating(), 20);
    EXPECT_EQ(Stats(set.GetStatUnit()), Stats(unit));
    set.ClearCount();
    EXPECT_FALSE(set.isValid());
    EXPECT_EQ(set.GetStatUnit().Get(PlayerStat::P_Stuff), 5);  // what the set gives, complete or not
}

// An id without a row must not pass as a set that needs no members: setID falls back to 0, and
// adding a member does not make it valid.
TEST_F(StuffModel, SetWithoutRowNeverCompletes) {
    StuffSetUnit set(99);
    set.AddCount(1);
    EXPECT_EQ(set.setID(), 0);
    EXPECT_FALSE(set.isSet());
    EXPECT_FALSE(set.isValid());
    EXPECT_EQ(set.GetRating(), 0);
}

}  // namespace StuffUnitTestLocal
