/*
 * Covers the shop's in-memory records: goods by category, active kinds, held equipment and the
 * uniforms chosen per mode. ShopManager is a singleton, so its fixture resets it around each test,
 * while the other records are built fresh. The equipment tests hold the wall clock still and move
 * it by hand, because periods are judged against it. Through them runs the difference between
 * holding a thing, having it as current and actually wearing it.
 */
#include "club/goods/ActiveKind.h"
#include "club/goods/EquipManager.h"
#include "club/goods/LeagueInfo.h"
#include "club/goods/ShopManager.h"
#include "club/goods/Uniform.h"
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ShopRecordsTestLocal {

namespace {

GoodsData Goods(int shopUID, int itemTID) {
    GoodsData goods;
    goods.shopUID = shopUID;
    goods.itemTID = itemTID;
    return goods;
}

class ShopManagerTest : public ::testing::Test {
protected:
    // The manager outlives a single test, so it is emptied before and after each one.
    void SetUp() override { ShopManager::Inst().Initialize(); }
    void TearDown() override { ShopManager::Inst().Initialize(); }
    ShopManager& shop = ShopManager::Inst();
};

TEST_F(ShopManagerTest, ShopIdSearchWalksCategoriesZeroToFiveInOrder) {
    shop.AddGoods(6, Goods(7, 600));  // beyond the searched categories
    // Id 7 goes into category 4 before category 2, yet the search must find the one in category 2:
    // category order decides, not the order of adding. Inside category 2, 200 is found ahead of
    // 202 because it was added first.
    shop.AddGoods(4, Goods(7, 400));
    shop.AddGoods(2, Goods(9, 201));
    shop.AddGoods(2, Goods(7, 200));
    shop.AddGoods(2, Goods(7, 202));
    struct Case { int shopUID; int itemTID; };
    // An item id of 0 stands for nothing found.
    const Case cases[] = {{7, 200}, {9, 201}, {8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shopUID);
        const GoodsData* found = shop.GetGoodsData(c.shopUID);
        EXPECT_EQ(found ? found->itemTID : 0, c.itemTID);
    }
    shop.AddGoods(6, Goods(10, 601));
    EXPECT_EQ(shop.GetGoodsData(10), nullptr);

    shop.ClearGoods(2);
    ASSERT_NE(shop.GetGoodsList(2), nullptr);  // emptied, still there
    EXPECT_TRUE(shop.GetGoodsList(2)->empty());
    // With category 2 emptied the search runs on and reaches the entry in category 4.
    EXPECT_EQ(shop.GetGoodsData(7)->itemTID, 400);
    // Without a category the lists themselves go, so a lookup gives null where clearing one
    // category left an empty list.
    shop.ClearGoods();
    EXPECT_EQ(shop.GetGoodsList(4), nullptr);
    EXPECT_EQ(shop.GetGoodsData(7), nullptr);
}

TEST_F(ShopManagerTest, InitializeIsTheResetOfAManagerNeverTornDown) {
    shop.AddGoods(1, Goods(1, 1));
    shop.Initialize();
    EXPECT_EQ(shop.GetGoodsList(1), nullptr);
}

TEST(LeagueInfo, ClearZeroesBothValues) {
    LeagueInfo info(12, 1);
    info.Clear();
    EXPECT_EQ(info.reaminContract, 0);
    EXPECT_EQ(info.isBreak, 0);
}

TEST(ActiveKind, CountsPerKindAndSharesBitsModulo32) {
    User::ActiveKind kinds;
    kinds.Add(3);
    kinds.Add(3);
    // The count goes from 2 to 1, so the kind stays active; the next Remove brings it to 0 and
    // puts the bit out, but the entry stays in the list.
    kinds.Remove(3);
    EXPECT_TRUE(kinds.IsActive(3));
    kinds.Remove(3);
    EXPECT_FALSE(kinds.IsActive(3));
    ASSERT_NE(kinds.Get(3), nullptr);
    EXPECT_EQ(kinds.Get(3)->count, 0);
    kinds.Remove(3);  // already at 0: stays 0
    EXPECT_EQ(kinds.Get(3)->count, 0);

    // 35 modulo 32 is 3. The bit is shared while the counts are not, so IsActive can be true for a
    // kind whose own count is 0.
    kinds.Add(35);
    EXPECT_TRUE(kinds.IsActive(3));  // kind 35 lights kind 3's bit
    EXPECT_EQ(kinds.Get(3)->count, 0);
    kinds.Remove(7);  // never added: nothing
    EXPECT_EQ(kinds.Get(7), nullptr);
    // The entries are 3 and 35; removing the unknown kind 7 made none.
    EXPECT_EQ(kinds.list.size(), 2u);

    kinds.Clear();
    EXPECT_FALSE(kinds.activeKindType.isActive());
    EXPECT_TRUE(kinds.list.empty());
}

class EquipManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::WallClock::FollowVirtualClock(true);  // moves only when a test sets it
        Engine::WallClock::Set(Engine::DateTime(2026, 12, 26, 12, 0, 0, Engine::DateTimeKind::Utc));
        equips.Initialize();
    }
    // The clock is shared by the whole process, so it is given back for the tests that follow.
    void TearDown() override { Engine::WallClock::Reset(); }

    // The last number is the seconds left of the period; validity is set afterwards because the
    // constructor does not take it.
    static std::shared_ptr<User::EquipBase> Thing(int tid, bool used, bool period, int seconds, bool valid = true) {
        auto thing = std::make_shared<User::EquipBase>(tid, used, period, 0, seconds);
        thing->isValid = valid;
        return thing;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& item : equips.equipList()) ids.push_back(item->TID);
        return ids;
    }

    User::EquipManager<User::EquipBase> equips;
};

TEST_F(EquipManagerTest, AddRefusesOnlyARunningPeriodWithoutSecondsLeft) {
    // Kind 0 is active right after Initialize, and Reset at the end of the next test switches it
    // off again.
    EXPECT_TRUE(equips.activeKind.IsActive(0));
    equips.Add(nullptr);
    equips.Add(Thing(1, true, true, 0));    // used, periodic, nothing left: refused
    equips.Add(Thing(2, false, true, 0));   // not started yet: taken
    equips.Add(Thing(3, true, true, 60));
    equips.Add(Thing(4, true, false, 0));   // not periodic: taken
    equips.Add(Thing(4, false, false, 0));  // duplicates are not checked
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 4, 4}));
}

TEST_F(EquipManagerTest, CurrentFollowsSetCurrentRemoveAndExpiry) {
    equips.Add(Thing(1, false, false, 0));
    equips.Add(Thing(2, true, true, 60));
    equips.Add(Thing(3, false, true, 0, false));
    EXPECT_EQ(equips.GetCurrentTID(), 0);
    // An id that is not held is refused.
    EXPECT_FALSE(equips.SetCurrent(9));

    ASSERT_TRUE(equips.SetCurrent(1));
    EXPECT_TRUE(equips.Get(1)->isEquip);
    ASSERT_TRUE(equips.SetCurrent(3));  // current, but an invalid thing is never worn
    EXPECT_EQ(equips.GetCurrentTID(), 3);
    EXPECT_FALSE(equips.Get(3)->isEquip);
    EXPECT_FALSE(equips.Get(1)->isEquip);

    // The new period runs 30 seconds from noon, in place of the 60 the thing came with.
    equips.Equip(2, true, 1, 30);  // restarts its period and wears it
    EXPECT_EQ(equips.GetCurrentTID(), 2);
    EXPECT_TRUE(equips.Get(2)->isEquip);
    equips.Equip(9, true, 1, 30);  // not held: nothing
    EXPECT_EQ(equips.GetCurrentTID(), 2);

    // Exactly 30 seconds on, thing 2 is dropped and the current choice goes with it. Thing 1 has
    // no period and thing 3 has not started its own, so both stay.
    Engine::WallClock::Set(Engine::DateTime(2026, 12, 26, 12, 0, 30, Engine::DateTimeKind::Utc));
    equips.DistroyExpireEquips();  // the moment itself counts as expired
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3}));
    EXPECT_EQ(equips.GetCurrent(), nullptr);

    ASSERT_TRUE(equips.SetCurrent(1));
    // Removing the current thing also clears the current id; a second removal finds nothing and
    // says so.
    EXPECT_TRUE(equips.Remove(1));
    EXPECT_FALSE(equips.Remove(1));
    EXPECT_EQ(equips.GetCurrentTID(), 0);
    EXPECT_FALSE(equips.isContain(1));
    EXPECT_EQ(equips.GetActiveFilterList(), nullptr);

    equips.Reset();
    EXPECT_EQ(equips.count(), 0);
    EXPECT_FALSE(equips.activeKind.IsActive(0));
}

TEST(Uniform, CurrentPerModeTakesOnlyOwnedIds) {
    User::Uniform uniform;
    uniform.Add(501);
    uniform.Add(502);
    EXPECT_EQ(uniform.GetCurrent(0), 0);
    EXPECT_TRUE(uniform.SetCurrent(0, 502));
    EXPECT_TRUE(uniform.SetCurrent(1, 501));
    EXPECT_FALSE(uniform.SetCurrent(0, 777));
    // Only modes 0 and 1 accept a choice here, so mode 2 is refused even for an owned id.
    EXPECT_FALSE(uniform.SetCurrent(2, 501));
    EXPECT_EQ(uniform.GetCurrent(0), 502);
    EXPECT_EQ(uniform.GetCurrent(1), 501);
    // The index operator reads the owned ids by position, not the choice per mode: [1] is the
    // second id added, 502, while mode 1 has chosen 501. Past the end it gives 0.
    EXPECT_EQ(uniform[1], 502);
    EXPECT_EQ(uniform[2], 0);
    uniform.Reset();
    EXPECT_EQ(uniform[0], 0);
}

}  // namespace

}  // namespace ShopRecordsTestLocal
