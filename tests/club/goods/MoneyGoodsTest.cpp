/*
 * Checks the money counter and the goods record of the shop as plain values. Changes of money are
 * measured from a checkpoint, and the amounts wrap at 32 bits. Event lookup on goods is a search
 * in list order.
 */
#include "club/goods/GMoneyData.h"
#include "club/goods/GoodsData.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <climits>

namespace MoneyGoodsTestLocal {

namespace {

TEST(GMoneyData, ChangesGoThroughTheSetOnlyHolderAndCountFromTheCheckpoint) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::LogCapture log;
    GMoneyData money;
    money.SetValue(1000);
    // Marks 1000 as the checkpoint. Later differences are taken from it and not from the last
    // change: 1250 gives 250, then 850 gives -150.
    money.SetPreviousValue();
    money.AddValue(250);
    EXPECT_EQ(money.current(), 1250);
    EXPECT_EQ(money.GetChangedValue(), 250);

    money.AddValue(-400);  // a negative sum is still a set
    EXPECT_EQ(money.current(), 850);
    EXPECT_EQ(money.GetChangedValue(), -150);
    EXPECT_TRUE(log.Entries().empty());  // the holder never had to refuse an add

    // INT_MAX minus INT_MIN is 4294967295, which is -1 in 32 bits.
    money.current(INT_MAX);
    money.previous(INT_MIN);
    EXPECT_EQ(money.GetChangedValue(), -1);  // wraps as the 32-bit amounts do
    money.AddValue(1);
    EXPECT_EQ(money.current(), INT_MIN);

    money.Reset();
    EXPECT_EQ(money.current(), 0);
    EXPECT_EQ(money.previous(), 0);
    EXPECT_EQ(money.GetChangedValue(), 0);
}

TEST(GoodsData, EventLookupGivesTheFirstEventOfTheType) {
    GoodsData goods;
    EXPECT_EQ(goods.GetEventValue(ShopEvent::Sale), nullptr);

    // Two Sale events are listed; the earlier one, with 20, wins over the one with 50.
    goods.lstEvent = {{ShopEvent::Limit, 3, 0}, {ShopEvent::Sale, 20, 1}, {ShopEvent::Sale, 50, 2}};
    const Shop::EventInfo* sale = goods.GetEventValue(ShopEvent::Sale);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->eventValue1, 20);
    EXPECT_EQ(sale->eventValue2, 1);
    EXPECT_EQ(goods.GetEventValue(ShopEvent::Limit)->eventValue1, 3);
    EXPECT_EQ(goods.GetEventValue(ShopEvent::Bonus), nullptr);
    EXPECT_EQ(GoodsData::slotMaxCount, 3);
}

}  // namespace

}  // namespace MoneyGoodsTestLocal
