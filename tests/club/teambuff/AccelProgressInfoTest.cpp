/*
 * Checks the choice of speed-up items used to shorten a running development. An item multiplies
 * its chosen count by its seconds, and AccelProgressInfo sums the items and clears the choice. The
 * last test fills the list from the item table and the user's inventory.
 */
#include "club/items/ItemManager.h"
#include "club/teambuff/AccelProgressInfo.h"
#include "engine/log/Debug.h"
#include "tables/content/ItemTBL.h"
#include "tests/club/teambuff/TeamClubFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace AccelProgressInfoTestLocal {

namespace {

AccelProgressItemInfo Item(int id, int owned, int seconds) { return AccelProgressItemInfo(ItemUnitCalc(id, owned), seconds); }

}  // namespace

TEST(AccelProgressItemInfo, ChosenCountsGiveSecondsAndRemainders) {
    struct Case {
        int owned, chosen, seconds;
        std::int64_t total;
        int remain;
    };
    // A negative choice gives 0 seconds, yet the remainder is plain subtraction: 3 - (-2) = 5.
    // Choosing more than is owned is not capped either: 1 - 4 = -3. The last total, 2147483 x
    // 3600, exceeds 32 bits, so the product has to be computed in 64.
    const Case cases[] = {{3, 0, 600, 0, 3}, {3, -2, 600, 0, 5}, {3, 2, 600, 1200, 1}, {1, 4, 60, 240, -3},
                          {0, 2147483, 3600, 7730938800LL, -2147483}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        AccelProgressItemInfo item = Item(7, c.owned, c.seconds);
        item.itemUnit.SetUseCount(c.chosen);
        EXPECT_EQ(item.accelTotalSeconds(), c.total);
        EXPECT_EQ(item.remainCount(), c.remain);
    }
}

TEST(AccelProgressItemInfo, ConstructionAndResetClearTheChoice) {
    ItemUnitCalc unit(7, 3);
    unit.SetUseCount(2);
    AccelProgressItemInfo item(unit, 600);
    // The unit arrives with 2 chosen, and construction sets that back to 0 while keeping the id
    // and the owned count.
    EXPECT_EQ(item.useCount(), 0);
    item.itemUnit.SetUseCount(5);
    item.SetUseCash(40);
    item.Reset();
    EXPECT_EQ((std::vector<int>{item.useCount(), item.useCash, item.itemTotalCount(), item.itemID()}), (std::vector<int>{0, 0, 3, 7}));
}

TEST(AccelProgressInfo, TotalsCancelLookupAndReset) {
    AccelProgressInfo info;
    info.Add(Item(1, 2, 60));
    info.Add(Item(2, 0, 600));
    info.Add(Item(1, 9, 5));
    info.lstItemInfo[0].itemUnit.SetUseCount(2);
    info.lstItemInfo[1].itemUnit.SetUseCount(3);
    info.lstItemInfo[1].SetUseCash(90);
    info.SetRemainSeconds(5000);
    // 2 x 60 + 3 x 600 = 1920; the third entry has nothing chosen.
    EXPECT_DOUBLE_EQ(info.accelTotalSeconds(), 1920.0);
    EXPECT_EQ(info.useTotalCount(), 5);

    EXPECT_EQ(info.GetItemInfo(1), &info.lstItemInfo[0]);  // offered twice: the first
    EXPECT_EQ(info.GetItemInfo(3), nullptr);

    // Cancel clears counts, cash and remaining time but keeps the three offers, while Reset
    // empties the list as well.
    info.Cancel();
    EXPECT_EQ(info.lstItemInfo.size(), 3u);
    EXPECT_EQ((std::vector<std::int64_t>{info.useTotalCount(), info.lstItemInfo[1].useCash, info.remainSeconds}),
              (std::vector<std::int64_t>{0, 0, 0}));

    info.Reset();
    EXPECT_TRUE(info.lstItemInfo.empty());
}

class AccelProgressOffer : public TeamClubFixture {
protected:
    // The item manager and table are process-wide, so their contents would otherwise reach later
    // tests.
    void TearDown() override {
        ItemManager::Destroy();
        ItemTBL::Inst().Destroy();
        TeamClubFixture::TearDown();
    }
};

TEST_F(AccelProgressOffer, OffersEverySpeedUpItemWithTheOwnedCount) {
    LoadExtra({{"Item", "301,3,1,1,0,2,4,600,I,B,0,1,0,0,0\n101,4,1,1,0,1,1,1,I,B,0,1,10,0,0\n302,3,1,1,0,2,4,3600,I,B,0,1,0,0,0\n"}});
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    ItemManager::Initialize();
    ItemManager::Inst().AddItemBase(302, 4, 0);
    ItemManager::Inst().AddItemBase(101, 9, 0);

    // 301 is offered although none is owned, and that must not log an error. 101 is owned nine
    // times but is left out. The seconds come from the row's eighth column.
    Engine::LogCapture logs;
    AccelProgressInfo info;
    info.AddAccelItems();
    std::vector<std::array<int, 4>> offered;
    for (const auto& item : info.lstItemInfo) offered.push_back({item.itemID(), item.itemTotalCount(), item.useCount(), item.accelSeconds});
    EXPECT_EQ(offered, (std::vector<std::array<int, 4>>{{301, 0, 0, 600}, {302, 4, 0, 3600}}));
    EXPECT_TRUE(logs.Messages(Engine::LogType::Error).empty());
}

}  // namespace AccelProgressInfoTestLocal
