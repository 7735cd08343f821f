/*
 * Checks how experience and enchant values turn into levels, level limits and tendency points, and
 * how the small growth records clamp their input. The fixture tests read card 1001, and 1003 for a
 * kind without an enchant list, from the default tables. The record tests use plain values and
 * load nothing.
 */
#include "club/card/PlayerBase.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

namespace CardGrowthTestLocal {

class CardGrowth : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables();
    }
};

// The level table stores the step from the level before: 100 for level 2 and 150 more for level 3,
// so level 3 starts at 250. The points column is already a total, hence 5 at level 3 and not 2 +
// 5. At the top level the next threshold reads 0, and experience beyond it is still stored.
TEST_F(CardGrowth, ExperienceSetsTheLevelRowAndTendencyPoints) {
    PlayerBase card(1001);
    struct Case { int exp; int stored; int level; int prev; int next; bool isMax; int points; };
    const Case cases[] = {
        {-5, 0, 1, 0, 100, false, 0},    {99, 99, 1, 0, 100, false, 0},   {100, 100, 2, 100, 250, false, 2},
        {249, 249, 2, 100, 250, false, 2}, {250, 250, 3, 250, 0, true, 5}, {400, 400, 3, 250, 0, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        card.SetExp(c.exp);
        EXPECT_EQ(card.playerExp(), c.stored);
        EXPECT_EQ(card.playerLevel(), c.level);
        EXPECT_EQ(card.prevTotalExp(), c.prev);
        EXPECT_EQ(card.nextTotalExp(), c.next);
        EXPECT_EQ(card.isMaxLevel(), c.isMax);
        ASSERT_NE(card.tendencyBase(), nullptr);
        EXPECT_EQ(card.tendencyBase()->totalPoint, c.points);
        EXPECT_EQ(card.tendencyBase()->tendencyID, 11);
    }
}

TEST_F(CardGrowth, NoLevelRowAnswersTheStoredExperience) {
    // Loads a second time over the tables from SetUp, before the card is built.
    LoadTables({{"PlayerLevelupExp", "2,2,10,1\n"}});  // no list for kind 1
    PlayerBase card(1001);
    Engine::LogCapture log;
    card.SetExp(70);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PlayerLevelupExpTBL"));
    EXPECT_EQ(card.expData(), nullptr);
    EXPECT_EQ(card.playerLevel(), 1);
    EXPECT_EQ(card.prevTotalExp(), 70);
    EXPECT_EQ(card.nextTotalExp(), 70);
    EXPECT_FALSE(card.isMaxLevel());
}

// The kind 1 list ends at enchant 5, so 9 is stored as 5 and the next step stays at 5. With no
// list at all the enchant falls to 0, and so does the level limit.
TEST_F(CardGrowth, EnchantIsCappedByTheKind) {
    PlayerBase card(1001);
    EXPECT_EQ(card.GetMaxLevel(), 20);
    card.SetPlayerEnchant(2);
    EXPECT_EQ(card.nextEnchant(), 3);
    EXPECT_EQ(card.GetMaxLevel(), 25);
    card.SetPlayerEnchant(9);
    EXPECT_EQ(card.playerEnchant(), 5);
    EXPECT_EQ(card.nextEnchant(), 5);
    EXPECT_EQ(card.GetMaxLevel(), 40);

    PlayerBase noList(1003);  // kind 2 has no enchant list
    noList.SetPlayerEnchant(3);
    EXPECT_EQ(noList.playerEnchant(), 0);
    EXPECT_EQ(noList.GetMaxLevel(), 0);
}

TEST(CardGrowthRecords, ValueRecordsClampTheirInputs) {
    PlayerBase::Growth growth = PlayerBase::Growth::init();
    growth.SetPoint(-2);
    growth.SetLevel(0);
    EXPECT_EQ(growth.point, 0);
    EXPECT_EQ(growth.level, 1);

    PlayerBase::Enchant enchant = PlayerBase::Enchant::init();
    enchant.SetEnchant(-3);
    EXPECT_EQ(enchant.enchant, 1);
    // Percentages are cut to two decimals, not rounded: 99.999999 must read 99.99, so that 100
    // shows only when it is reached.
    EXPECT_FLOAT_EQ(PlayerBase::Enchant::GetPercent(99999999), 99.99f);
    EXPECT_FLOAT_EQ(PlayerBase::Enchant::GetPercent(100000000), 100.0f);
    EXPECT_FLOAT_EQ(PlayerBase::Enchant::GetPercent(123456), 0.12f);
    enchant.point = 99999999;
    EXPECT_FALSE(enchant.isSafeness());
    enchant.point = PlayerBase::Enchant::enchantMaxPoint;
    EXPECT_TRUE(enchant.isSafeness());

    PlayerBase::Stamina stamina;
    stamina.useStamina = 80;
    // 80 + 30 passes the maximum of 100 and stops there; the later -150 stops at 0.
    stamina.Calc(100, 30, 4.5f);
    EXPECT_FLOAT_EQ(stamina.useStamina, 100);
    EXPECT_FLOAT_EQ(stamina.accFatigue, 4.5f);
    stamina.Calc(100, -150, 0);
    EXPECT_FLOAT_EQ(stamina.useStamina, 0);
}

TEST(CardGrowthRecords, UpgradeHoldsLevelAndRank) {
    PlayerBase::Upgrade upgrade;
    upgrade.SetCardUpgradeData(4, 2);
    // Replaces the rank 2 given above and leaves the level alone.
    upgrade.SetCardRank(3);
    EXPECT_EQ(upgrade.cardLevel, 4);
    EXPECT_EQ(upgrade.cardRank, 3);
}

}  // namespace CardGrowthTestLocal
