/*
 * Checks the record of what a match pays out: points, event rates, items, players, money and
 * experience. Values are filled in through setters and Add methods, and read back through totals,
 * plain fields and the isValid flags. Its lists are optional, so a list can be missing, present
 * but empty, or filled, and the tests keep these states apart.
 */
#include "match/data/GameReward.h"

#include <gtest/gtest.h>

#include <vector>

namespace GameRewardTestLocal {

namespace {

using Match::GameReward;

// Copies the units out from behind their pointers, so that lists compare by value and not by
// address.
std::vector<ItemUnit> Items(const ItemUnits& list) {
    std::vector<ItemUnit> out;
    for (const auto& unit : list.items) out.push_back(*unit);
    return out;
}

}  // namespace

TEST(GameReward, RatesArePercentages) {
    GameReward reward;
    reward.SetEventRate(150, 100);
    EXPECT_DOUBLE_EQ(reward.eventGoldRate, 1.5);
    EXPECT_DOUBLE_EQ(reward.eventExpRate, 1.0);
}

TEST(GameReward, TotalsLeaveTheAdditionPointOut) {
    GameReward reward;
    reward.AddRewardPoint(10, 20, 1000);
    reward.AddRewardPointEx(3, 4);
    reward.AddRewardPoint(11, 20, 1000);  // assigns, never accumulates
    reward.Set_RankPoint(7);
    reward.SetStreakWinBonusPoint(5);
    // The third argument, 1000, is left out, as are rank and streak points; those two form the
    // other total, 7 + 5 = 12.
    EXPECT_EQ(reward.totalPoint(), 11 + 20 + 3 + 4);
    EXPECT_EQ(reward.addTotalPoint(), 12);
}

TEST(GameReward, ClearResetsEveryValueTheStreakBonusIncluded) {
    // The values checked below are first moved off their defaults, so one that Clear left alone
    // would show.
    GameReward reward;
    reward.SetEventRate(200, 300);
    reward.AddRewardPoint(1, 2, 3);
    reward.AddRewardPointEx(4, 5);
    reward.AddActionPoint(6);
    reward.Set_RankPoint(7);
    reward.Set_GoldenBalls(8);
    reward.SetStreakWinBonusPoint(9);
    reward.SetStreakWin(10);
    reward.SetPickItem(100, 1);
    reward.AddDecoItem(101, 2);
    reward.AddPlayerExp(nullptr, 5, 50, 0);
    reward.AddRewardItem(1, 1);
    reward.AddBonusRewardPlayer(1, 2, 3, 4, 1);
    reward.SetRewardMoney(MoneyType::Cash, 99);

    reward.Clear();

    EXPECT_EQ(reward.totalPoint(), 0);
    EXPECT_EQ(reward.addTotalPoint(), 0);
    // The rates go back to 1.0, which changes nothing when multiplied, and not to zero.
    EXPECT_DOUBLE_EQ(reward.eventGoldRate, 1.0);
    EXPECT_DOUBLE_EQ(reward.eventExpRate, 1.0);
    EXPECT_EQ(reward.additionPoint, 0);
    EXPECT_EQ(reward.actionPoint, 0);
    EXPECT_EQ(reward.goldenBalls, 0);
    EXPECT_EQ(reward.streakWin, 0);
    EXPECT_EQ(reward.pickItem, ItemUnit());
    // The list is gone and not just emptied.
    EXPECT_FALSE(reward.decoItems.has_value());
    EXPECT_FALSE(reward.addExpList.has_value());
    EXPECT_FALSE(reward.isValidItem());
    EXPECT_FALSE(reward.isValidBonusPlayer());
    EXPECT_FALSE(reward.isValidMoney());
}

TEST(GameReward, DecorationsNeedAnItemAndACountRewardItemsTakeAnyPair) {
    GameReward reward;
    // The 3 adds no entries: only the one valid pair is in the list at the end.
    reward.NewDecoItems(3);
    reward.AddDecoItem(0, 5);
    reward.AddDecoItem(7, 0);
    reward.AddDecoItem(7, 2);
    EXPECT_EQ(Items(*reward.decoItems), (std::vector<ItemUnit>{{7, 2}}));

    reward.AddRewardItem(0, 0);
    reward.AddRewardItem(-1, 3);
    EXPECT_EQ(Items(*reward.rewardItem), (std::vector<ItemUnit>{{0, 0}, {-1, 3}}));
}

TEST(GameReward, LockByteCountsOnlyAsZeroOrOne) {
    GameReward reward;
    // Only the value 1 locks a card; 2 and 255 do not, unlike a plain conversion to bool.
    for (std::uint8_t lock : {0, 1, 2, 255}) reward.AddRewardPlayer(lock, 10, 1, 1, lock);
    std::vector<bool> locks;
    for (const auto& player : *reward.lstRewardPlayer) locks.push_back(player.isCardLock);
    EXPECT_EQ(locks, (std::vector<bool>{false, true, false, false}));
}

TEST(GameReward, ValidityFlagsNeedAListWithAnEntry) {
    GameReward reward;
    EXPECT_FALSE(reward.isValidItem());
    reward.SetRewardItemCount(4);
    EXPECT_FALSE(reward.isValidItem());  // a list, but empty
    reward.AddRewardItem(1, 1);
    EXPECT_TRUE(reward.isValidItem());

    EXPECT_FALSE(reward.isValidBonusMoney());
    // Larger than 32 bits can hold, so the amount must stay 64 bits wide all the way.
    reward.SetBonusRewardMoney(MoneyType::Charge, 5'000'000'000LL);
    ASSERT_TRUE(reward.isValidBonusMoney());
    EXPECT_EQ(reward.lstBonusRewardMoney->front().value, 5'000'000'000LL);
    EXPECT_FALSE(reward.isValidMoney());
}

TEST(GameReward, CopyToTakesPointsItemsAndExperienceOnly) {
    GameReward source;
    source.SetEventRate(120, 130);
    source.AddRewardPoint(1, 2, 3);
    source.AddRewardPointEx(4, 5);
    source.SetComboItem(9, 1);
    source.AddActionPoint(6);
    source.AddPlayerExp(nullptr, 10, 40, 2);
    // Set only to show that the copy leaves it out, and the reward item after it likewise.
    source.Set_RankPoint(77);
    source.AddRewardItem(1, 1);

    GameReward copy;
    source.CopyTo(copy);
    EXPECT_EQ(copy.totalPoint(), source.totalPoint());
    EXPECT_EQ(copy.additionPoint, 3);
    EXPECT_DOUBLE_EQ(copy.eventExpRate, 1.3);
    EXPECT_EQ(copy.comboItem, ItemUnit(9, 1));
    EXPECT_EQ(copy.actionPoint, 6);
    ASSERT_TRUE(copy.addExpList.has_value());
    EXPECT_EQ(copy.addExpList->front(), source.addExpList->front());  // the same entry, shared
    // 40 after gaining 10, so 30 before.
    EXPECT_EQ(copy.addExpList->front()->prevExp(), 30);
    EXPECT_EQ(copy.rankPoint, 0);
    EXPECT_FALSE(copy.isValidItem());
}

}  // namespace GameRewardTestLocal
