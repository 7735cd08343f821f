/*
 * Tests the preview of feeding experience items to a card. PlayerLevelupExpTBL turns rows of
 * needed experience into a curve of running totals, and PlayerExpInfo places the card on it, adds
 * the worth of the chosen items and cuts the gain at the level cap. Most tests set the card's
 * experience and the item's worth, then read the derived figures. The fixture gives the info its
 * card and item once; changes made to them later show up without setting them again.
 */
#include "club/card/PlayerBase.h"
#include "club/items/PlayerExpInfo.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tests/club/card/CardTableFixture.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PlayerExpInfoTestLocal {

// Card kind 1 with levels 2, 3, 4 needing 100, 200, 300 (starts 0, 100, 300, 600) and a cap of
// level 4 at enchant step 1; card 1001 is of kind 1, card 1003 of kind 2, which has no curve.
class PlayerExpInfoTest : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables({{"PlayerLevelupExp", "1,2,100,2\n1,3,200,5\n1,4,300,8\n"}, {"PlayerEnchant", "1,1,1,1,4\n"}});
        // The card has unique id 7 and table id 1001, which makes it kind 1.
        card = std::make_shared<PlayerBase>(7, 1001);
        info.SetPlayerBase(card);
        info.SetSelectItem(item);
    }
    // Only the item list test starts the item table and manager; taking them down here covers it
    // even when it fails halfway.
    void TearDown() override {
        ItemTBL::Inst().Destroy();
        ItemManager::Destroy();
        CardTableFixture::TearDown();
    }
    // Points the item at a row owned by the fixture, since its id 0 comes from no table. The row
    // has to outlive the item, which holds as members are destroyed in reverse order of
    // declaration.
    void Worth(int value) {
        row.itemEffectValue = value;
        item->itemData = &row;
    }

    std::shared_ptr<PlayerBase> card;
    ItemData row;
    std::shared_ptr<ItemBase> item = std::make_shared<ItemBase>(0, 5, 0);
    PlayerExpInfo info;
};

TEST_F(PlayerExpInfoTest, CurveFromRowsAndLookups) {
    const PlayerLevelupExpList* list = PlayerLevelupExpTBL::GetDataList(1);
    ASSERT_NE(list, nullptr);
    std::vector<std::vector<int>> rows;
    for (const auto& r : list->lstData) rows.push_back({r.level, r.prevExp, r.nextExp, r.isMax ? 1 : 0});
    // Each row is level, start, end and the top flag. The source rows begin at level 2, so level 1
    // is derived; the top level has no end and carries 0.
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{1, 0, 100, 0}, {2, 100, 300, 0}, {3, 300, 600, 0}, {4, 600, 0, 1}}));
    EXPECT_EQ(list->maxExp, 600);
    EXPECT_EQ(list->maxLv, 4);

    struct Case { int exp; int level; int within; };
    // The second figure is counted from the start of the level: 599 is 299 into level 3, which
    // begins at 300. Beyond the top it keeps growing, 10000 - 600 = 9400.
    const Case cases[] = {{0, 1, 0}, {99, 1, 99}, {100, 2, 0}, {599, 3, 299}, {600, 4, 0}, {10000, 4, 9400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(PlayerLevelupExpTBL::GetDataByExp(1, c.exp)->level, c.level);
        EXPECT_EQ(PlayerLevelupExpTBL::GetExp(1, c.exp), c.within);
    }
    EXPECT_EQ(PlayerLevelupExpTBL::GetDataByLevel(1, 7)->level, 4);
    // A level outside the curve gives the top row, on the low side as well as the high one.
    EXPECT_EQ(PlayerLevelupExpTBL::GetDataByLevel(1, 0)->level, 4);

    Engine::LogCapture log;
    EXPECT_EQ(PlayerLevelupExpTBL::GetExp(9, 50), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cardKind(9) is not exists!"));
}

TEST_F(PlayerExpInfoTest, DuplicateLevelIsRefused) {
    Engine::LogCapture log;
    // The second row for level 3 is dropped and the first stays, so the total is 100 + 200 + 300 =
    // 600 and the 999 never counts.
    LoadTables({{"PlayerLevelupExp", "1,2,100,2\n1,3,200,5\n1,3,999,5\n1,4,300,8\n"}, {"PlayerEnchant", "1,1,1,1,4\n"}});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cardKind(1), level(3) is Overlap datas!"));
    EXPECT_EQ(PlayerLevelupExpTBL::GetDataList(1)->maxExp, 600);
}

TEST_F(PlayerExpInfoTest, PreviewCutsAtTheCap) {
    // 550 lies 250 into level 3, which spans 300. Two items are worth 200, but only 50 are left up
    // to the cap at 600, so that is all that is gained.
    card->SetExp(550);
    Worth(100);
    info.SetUseItem(2);
    EXPECT_EQ(info.currLevel(), 3);
    EXPECT_EQ(info.maxLevel(), 4);
    EXPECT_EQ(info.currExp(), 250);
    EXPECT_EQ(info.maxExp(), 300);
    EXPECT_EQ(info.prevMaxExp(), 600);
    EXPECT_EQ(info.addUseItemExp(), 200);
    EXPECT_EQ(info.addTotalExp(), 50);
    EXPECT_TRUE(info.isMaxLevel());
    EXPECT_EQ(info.nextLevel(), 4);
    EXPECT_EQ(info.diffLevel(), 1);
    // Items needed to reach the cap, rounded up: 50 missing at 100 each takes one, at 25 each it
    // takes two.
    EXPECT_EQ(info.needItem(), 1);
    Worth(25);
    EXPECT_EQ(info.needItem(), 2);

    card->SetExp(50);
    info.SetUseItem(1);  // 75: still level 1; 150 reaches level 2
    EXPECT_FALSE(info.isMaxLevel());
    EXPECT_EQ(info.nextLevel(), 1);
    EXPECT_EQ(info.addNextExp(), 75);
    // Four items at 25 bring 50 to 150: level 2 starts at 100, so 50 lie inside it, out of the 200
    // it spans.
    info.SetUseItem(4);
    EXPECT_EQ(info.nextLevel(), 2);
    EXPECT_EQ(info.addNextExp(), 50);
    EXPECT_EQ(info.nextMaxExp(), 200);
    EXPECT_EQ(info.diffLevel(), 1);
    // Experience held plus items used minus the start of level 2.
    EXPECT_EQ(info.GetNextExp(), 50 + 100 - 100);
}

TEST_F(PlayerExpInfoTest, WorthlessItemsAndMissingCurvesGiveNoGain) {
    card->SetExp(550);
    Worth(0);
    info.SetUseItem(3);
    EXPECT_EQ(info.addUseItemExp(), 0);
    EXPECT_EQ(info.needItem(), 0);
    // A negative worth is treated like none, so items never take experience away.
    Worth(-50);
    EXPECT_EQ(info.addUseItemExp(), 0);
    EXPECT_EQ(info.needItem(), 0);

    Engine::LogCapture log;
    PlayerExpInfo other;
    // Card 1003 is of kind 2, which has no curve. The figures fall back to 0 even though the item
    // is worth something.
    other.SetPlayerBase(std::make_shared<PlayerBase>(8, 1003));
    other.SetSelectItem(item);
    Worth(100);
    EXPECT_EQ(other.currExp(), 0);
    EXPECT_EQ(other.maxExp(), 0);
    EXPECT_EQ(other.prevMaxExp(), 0);
    EXPECT_EQ(other.nextMaxExp(), 0);
    EXPECT_EQ(other.diffLevel(), 0);
}

TEST_F(PlayerExpInfoTest, ItemListHasEveryExperienceItem) {
    // Rows 201 and 202 have effect 3; row 9 has another effect and must stay out of the list.
    AssetLoader::resc().AddResc("TBL/Item", std::make_shared<Engine::TextAsset>(
                                                "Item", "201,3,1,1,0,1,3,500,a,bg,0,0,0,0,0\n"
                                                        "9,3,1,1,0,1,9,1,g,bg,0,0,0,0,0\n"
                                                        "202,3,1,1,0,1,3,2000,b,bg,0,0,0,0,0\n"));
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    ItemManager::Initialize();
    ItemManager::Inst().AddItemBase(202, 4, 0);
    std::vector<std::pair<int, int>> listed;
    for (const auto& base : info.GetItemList()) listed.emplace_back(base->itemID(), base->itemCount);
    // Item 201 is not held and is still listed, with a count of 0.
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{201, 0}, {202, 4}}));
}

}  // namespace PlayerExpInfoTestLocal
