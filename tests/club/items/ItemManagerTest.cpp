/*
 * Tests the inventory from single item entries up to the answer of an item use. Table rows are
 * supplied as text, loaded into ItemTBL and TeamLevelTBL, and ItemManager then keeps one entry per
 * item id, dropping it when its count reaches 0. ApplyItemUse takes an answer, changes the
 * inventory and UserInfo, and returns a result record, from which Items::Utility works out what to
 * show. Since tables, user data and manager are shared by the process, the fixture rebuilds them
 * around every test.
 */
#include "club/account/UserInfo.h"
#include "club/items/ItemInfo.h"
#include "club/items/ItemManager.h"
#include "club/items/ItemUnits.h"
#include "club/items/ItemsUtility.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/WallClock.h"
#include "tables/card/PlayerTBL.h"
#include "tables/progression/TeamLevelTBL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ItemManagerTestLocal {

// Items 1 gold, 2 cash, 3 account experience, 100/200/300 experience items (category Etc),
// 400 a period speed-up item, 500 a box; a team level table with levels at 100 and 300.
// The wall clock stands still unless a test moves it.
class ItemManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::WallClock::Reset();
        Engine::WallClock::Set(Engine::DateTime(2026, 12, 26, 12, 0, 0));
        Engine::WallClock::FollowVirtualClock(true);  // stands still between frames
        AssetLoader::Destroy();
        // The rows are not in id order: 300 stands before 100 and 200. That lets the list tests
        // tell a sorted result from an unsorted one.
        Provide("Item", "1,1,11,21,0,2,9,1,Item_Gold,bg,0,0,0,0,0\n"
                        "2,1,12,22,0,2,10,1,Item_Cash,bg,0,0,0,0,0\n"
                        "3,1,13,23,0,2,103,1,Item_Exp,bg,0,0,0,0,0\n"
                        "300,4,14,24,0,1,3,500,Item_300,bg,0,0,0,0,0\n"
                        "100,4,15,25,0,1,3,100,Item_100,bg,0,0,0,0,0\n"
                        "200,4,16,26,0,1,3,200,Item_200,bg,0,0,0,0,0\n"
                        "400,3,17,27,1,2,4,600,Item_Accel,bg,0,0,0,0,0\n"
                        "500,4,18,28,0,1,1,1,Item_Box,bg,0,0,0,0,0\n");
        Provide("TeamLevel", "1,100,10,0,0,0,0,0,0,0,0,0,0\n2,200,20,0,0,0,0,0,0,0,0,0,0\n"
                             "3,300,30,0,0,0,0,0,0,0,0,0,0\n");
        // Both tables have to be loaded from the texts above before the user data and the manager
        // start; a failed load ends the setup here.
        ASSERT_TRUE(ItemTBL::Inst().Initialize());
        ASSERT_TRUE(TeamLevelTBL::Inst().Initialize());
        UserInfo::Initialize();
        ItemManager::Initialize();
    }
    void TearDown() override {
        ItemManager::Destroy();
        UserInfo::Initialize();
        ItemTBL::Inst().Destroy();
        TeamLevelTBL::Inst().Destroy();
        AssetLoader::Destroy();
        Engine::WallClock::Reset();
    }
    // Registers a table text under the TBL/ path. It has to happen before that table's Initialize,
    // which reads it.
    static void Provide(const std::string& name, const std::string& text) {
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, text));
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<ItemBase>>& list) {
        std::vector<int> ids;
        for (const auto& base : list) ids.push_back(base->itemID());
        return ids;
    }
    // Gives id and count pairs in the order of the inventory list, so comparisons check order as
    // well as amounts.
    static std::vector<std::pair<int, int>> Held() {
        std::vector<std::pair<int, int>> held;
        for (const auto& base : ItemManager::Inst().itemList) held.emplace_back(base->itemID(), base->itemCount);
        return held;
    }
    ItemManager& inven = ItemManager::Inst();
};

TEST_F(ItemManagerTest, ValidityByRowCountAndPeriod) {
    Engine::LogCapture log;
    // The arguments are id, count and seconds left. With 0 seconds item 100 is valid, since it has
    // no period, while the period item 400 is already expired.
    EXPECT_TRUE(ItemBase(100, 1, 0).isValid());
    EXPECT_FALSE(ItemBase(100, 0, 0).isValid());
    EXPECT_FALSE(ItemBase(9999, 5, 0).isValid());  // no row
    EXPECT_FALSE(ItemBase(0, 5, 0).isValid());
    EXPECT_FALSE(ItemBase(400, 1, 0).isValid());   // a period item expiring now
    EXPECT_FALSE(ItemBase(ItemUnit(400, 1)).isValid());  // unset timer counts as expired
    EXPECT_TRUE(ItemBase(ItemUnit(100, 1)).isValid());

    // Valid for 60 seconds; the clock is then moved five minutes, far enough past the end for
    // rounding not to matter.
    ItemBase timed(400, 1, 60);
    EXPECT_TRUE(timed.isValid());
    Engine::WallClock::Set(Engine::DateTime(2026, 12, 26, 12, 5, 0));  // the timer rounds in single precision
    EXPECT_FALSE(timed.isValid());
}

TEST_F(ItemManagerTest, CountChangesCreateAndRemoveEntries) {
    Engine::LogCapture log;
    // Adding to an item not held logs the error and still creates the entry with the 3.
    inven.AddCount(100, 3);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[InvenManager] is Not Find Item : (100)"));
    // Neither 0 nor a negative amount creates an entry for an item that is not held.
    inven.AddCount(200, 0);
    inven.AddCount(300, -2);
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{100, 3}}));

    inven.SetCount(200, 5);
    inven.SetCount(9999, 5);  // no row: never valid
    // Raises the entry from 3 to 5 and leaves its place in the list alone.
    inven.AddCount(100, 2);
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{100, 5}, {200, 5}}));

    // Using up all 5 removes the entry instead of leaving one with count 0, just as setting a
    // count of 0 does below.
    inven.UseCount(100, 5);
    inven.UseCount(300, 1);  // not held: left alone
    inven.SetCount(200, 0);
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(inven.GetItemBase(100), nullptr);
    // An inventory without entries reports itself as not valid.
    EXPECT_FALSE(inven.isValid());
}

TEST_F(ItemManagerTest, AddAndRemoveEntries) {
    auto first = inven.AddItemBase(100, 1, 0);
    // Item 100 is already held, so this base with 7 is not stored: the count of entries stays 1
    // and the first base remains.
    auto second = inven.AddItemBase(std::make_shared<ItemBase>(100, 7, 0));
    EXPECT_EQ(inven.AddItemBase(nullptr), nullptr);
    EXPECT_EQ(inven.count(), 1);
    EXPECT_EQ(inven.GetItemBase(100), first);
    EXPECT_NE(second, first);  // the given base comes back even when it was not taken

    // Without the force flag a valid entry is kept; with it the entry goes even though it could
    // still be used.
    EXPECT_FALSE(inven.OnRemove(100, false));  // still valid
    EXPECT_TRUE(inven.OnRemove(first, true));
    EXPECT_FALSE(inven.OnRemove(nullptr, true));
    EXPECT_EQ(inven.count(), 0);
}

TEST_F(ItemManagerTest, CategoryListsAreValidAndSortedById) {
    inven.AddItemBase(300, 1, 0);
    inven.AddItemBase(500, 1, 0);
    inven.AddItemBase(100, 1, 0);
    inven.AddItemBase(200, 0, 0);  // invalid: listed by effect only
    inven.AddItemBase(400, 1, 0);  // expired period item
    // Item 200 has a count of 0 and is left out; the rest come sorted although 300 was added
    // first.
    EXPECT_EQ(Ids(inven.GetItemBaseList(ItemCategory::Etc)), (std::vector<int>{100, 300, 500}));
    EXPECT_EQ(Ids(inven.GetItemBaseList(ItemCategory::Accel)), (std::vector<int>{}));
    // The list by effect neither filters nor sorts: 200 is in it and 300 stays in front.
    EXPECT_EQ(Ids(inven.GetItemBaseList(ItemEffectType::ExpItem)), (std::vector<int>{300, 100, 200}));
}

TEST(ItemUnitsTest, ListOperations) {
    auto a = std::make_shared<ItemUnit>(1, 2);
    auto b = std::make_shared<ItemUnit>(1, 3);
    const std::vector<std::shared_ptr<ItemUnit>> source{a, nullptr, b};
    // The null in the source is skipped, so two units remain and index 2 is already past the end.
    ItemUnits units(&source);
    EXPECT_EQ(units.count(), 2);
    EXPECT_EQ(units.At(2), nullptr);
    EXPECT_EQ(units[-1], nullptr);
    ItemUnits copy = units.Clone();
    // Clone copies the units themselves, not just the pointers: another object with equal content.
    EXPECT_NE(copy.At(0), a);
    EXPECT_EQ(*copy.At(0), *a);
    EXPECT_TRUE(units.Remove(b));
    EXPECT_FALSE(units.Remove(b));
    // The number is an item id, not an index: only one unit is left, at index 0, and removing 1
    // still succeeds because its id is 1.
    EXPECT_TRUE(units.Remove(1));
    EXPECT_FALSE(units.isValid());
    // A null source gives an empty list.
    EXPECT_EQ(ItemUnits(nullptr).count(), 0);
}

TEST_F(ItemManagerTest, UtilityTexts) {
    Engine::LogCapture log;
    struct Case { int id; int count; std::optional<std::string> name; };
    // Gold and cash use text ids of their own, with a different one once there is a count. Item
    // 100 without a count gives 15, the third column of its row. An id without a row has no name
    // at all.
    const Case names[] = {{1, 0, "1100001"},       {1, 1500, "1100042"}, {2, 0, "1100002"},
                          {2, 3, "1100043"},       {100, 0, "15"},       {100, 2, "1100044"},
                          {9999, 1, std::nullopt}};
    for (const Case& c : names) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Items::Utility::GetItemName(c.id, c.count), c.name);
    }
    // Gold and account experience are shown as a number with thousands separators; an ordinary
    // item gets a text instead.
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(1, 12345), "12,345");
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(3, 1000), "1,000");
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(100, 5), "1101001");
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(9999, 5), std::nullopt);
    EXPECT_EQ(Items::Utility::GetItemContentsName(100), "공통");
    EXPECT_EQ(Items::Utility::GetItemContentsName(9999), std::nullopt);
    EXPECT_EQ(Items::Utility::GetMoneyItemIconName(MoneyType::Cash), "Item_Cash");
    EXPECT_EQ(Items::Utility::GetMoneyItemIconName(MoneyType::Charge), "");
    EXPECT_EQ(Items::Utility::GetItemIconName(9999), "");
    EXPECT_EQ(Items::Utility::GetItemEffectTypeByTID(9999), ItemEffectType::None);

    UserInfo::SetMoney(MoneyType::Gold, 70);
    UserInfo::SetMoney(MoneyType::Cash, 8);
    // Cash is money the user holds, account experience is not, although both are items with a row.
    EXPECT_TRUE(Items::Utility::IsUserMoneyByItemTID(2));
    EXPECT_FALSE(Items::Utility::IsUserMoneyByItemTID(3));
    // The money slots keep the first ids any load noted, so read them rather than assume 1 and 2.
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemTID(ItemTBL::goldTID()), 70);
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemTID(ItemTBL::cashTID()), 8);
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemTID(100), 0);
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemEffectType(ItemEffectType::Cash), 8);
    // An info without an item answers 0 for the count.
    EXPECT_EQ(ItemInfo().itemCount(), 0);
    EXPECT_EQ(ItemInfo(std::make_shared<ItemBase>(100, 4, 0)).itemIcon(), "Item_100");
}

TEST_F(ItemManagerTest, ItemUseMergesLinesAndSpendsTheItem) {
    inven.AddItemBase(500, 3, 0);
    inven.AddItemBase(100, 1, 0);
    UserInfo::SetExp(50);
    UseItemAnswer answer;
    answer.itemTID = 500;
    answer.useCount = 2;
    // Item 100 comes twice, as 2 and 3. Together with the one already held that makes 6 in the
    // inventory, while the display shows the gain of 5 as a single line.
    answer.results = {{UseItemResult::Type::Item, 100, 2, 0},
                      {UseItemResult::Type::Gold, 1, 10, 0},
                      {UseItemResult::Type::Item, 200, 1, 0},
                      {UseItemResult::Type::Item, 100, 3, 0},
                      {UseItemResult::Type::Player, 77, 1, 0}};
    // These are new totals, not amounts to add: gold ends at 1200 and the 10 of the gold result is
    // not put on top.
    answer.accountExp = 90;
    answer.gold = 1200;
    answer.cash = 5;
    std::vector<int> cards;
    Engine::LogCapture log;
    // Card results are handed to the callback, since the inventory does not store them; here it is
    // called once, for 77.
    const UseItemResultInfo info =
        inven.ApplyItemUse(answer, [&](const UseItemResult& r) { cards.push_back(r.getItemID); });

    // Two of the three boxes are spent. New items join the list behind the ones already held.
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{500, 1}, {100, 6}, {200, 1}}));
    EXPECT_EQ(cards, std::vector<int>{77});
    EXPECT_EQ(UserInfo::gameMoney(), 1200);
    EXPECT_EQ(UserInfo::accountExp(), 90);
    // The record keeps all five results as they came; merging happens only for the display.
    EXPECT_EQ(info.Count(), 5);
    EXPECT_EQ(info[5], nullptr);
    EXPECT_EQ(info[0]->useItemCount, 2);
    // Experience goes from 50 to 90 and stays below 100, where level 2 begins.
    EXPECT_FALSE(info.isLevelup());

    const Items::UseItemDisplay display = Items::Utility::GetUseItemDisplay(info);
    std::vector<std::pair<int, int>> lines;
    for (const PackageContentInfo& line : display.contents) lines.emplace_back(line.contentID, line.contentCount);
    // Card 77 is not in the (empty) player table, so it has no line.
    EXPECT_EQ(lines, (std::vector<std::pair<int, int>>{{100, 5}, {200, 1}}));
    EXPECT_TRUE(display.openPackage());
    EXPECT_EQ(display.toast, "1060011");
}

TEST_F(ItemManagerTest, LevelUpSuppressesTheItemUseDisplay) {
    inven.AddItemBase(3, 1, 0);
    UserInfo::SetExp(50);
    // The 150 is the new account experience. Coming from 50 it passes 100, so the level goes from
    // 1 to 2.
    UseItemAnswer answer{3, 1, {{UseItemResult::Type::UserExp, 3, 100, 0}, {UseItemResult::Type::Item, 100, 1, 0}},
                         150, 0, 0};
    const UseItemResultInfo info = inven.ApplyItemUse(answer);
    EXPECT_EQ(info.prevLevel(), 1);
    EXPECT_EQ(info.currLevel(), 2);
    EXPECT_TRUE(info.isLevelup());
    const Items::UseItemDisplay display = Items::Utility::GetUseItemDisplay(info);
    // After a level-up neither the toast nor the package window is shown, even though an item was
    // gained.
    EXPECT_FALSE(display.showToast());
    EXPECT_FALSE(display.openPackage());

    // The experience is already 150 and stays there, so no level-up stands in the way. Gold alone
    // gives a toast and no package contents.
    UseItemAnswer plain{100, 1, {{UseItemResult::Type::Gold, 1, 10, 0}}, 150, 0, 0};
    const Items::UseItemDisplay toast = Items::Utility::GetUseItemDisplay(inven.ApplyItemUse(plain));
    EXPECT_TRUE(toast.showToast());
    EXPECT_EQ(toast.toast, "1060011");
}

}  // namespace ItemManagerTestLocal
