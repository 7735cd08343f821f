/*
 * Checks the figures PlayerDetail::EnchantInfo derives for one card: level, experience bar, next
 * enchant step and the jokers that can replace missing copies. The tests change the card or the
 * item inventory directly and read the info again, with no refresh call in between. Small
 * hand-written tables fix the expected numbers, and the later tests swap in tables with gaps to
 * show which values fall back to zero or null.
 */
#include "club/card/PlayerBase.h"
#include "club/enchant/PlayerDetailEnchantInfo.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpData.h"
#include "tables/progression/PlayerLevelupExpList.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace EnchantInfoTestLocal {

// Kind 1: steps 1 to 3 capping the level at 2, 3 and 3 (the top level); levels 1 to 3 at 0,
// 100 and 250 experience. Kind 2 (card 1003) has experience rows but no enchant rows and a joker
// (50002) that no item row describes.
class EnchantInfoTest : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables({{"PlayerEnchant", "1,1,0,1,2\n1,2,2,2,3\n1,3,3,3,3\n"},
                    {"Item", "50001,4,1110501,1120501,0,2,5,1,Item_Joker_Normal,Item_BG_2,0,0,0,0,0\n"}});
        ASSERT_TRUE(ItemTBL::Inst().Initialize());
        // The card is built only after the tables are loaded, as it takes its rows from them.
        card = std::make_shared<PlayerBase>(1001);
        info.SetPlayerBase(card);
        ItemManager::Initialize();
    }
    void TearDown() override {
        ItemManager::Destroy();
        ItemTBL::Inst().Destroy();
        CardTableFixture::TearDown();
    }

    std::shared_ptr<PlayerBase> card;
    PlayerDetail::EnchantInfo info;
};

TEST_F(EnchantInfoTest, FirstStep) {
    // Level 2 starts at 100 and level 3 at 250, so 130 experience is 30 into a stretch of 150.
    card->SetExp(130);
    EXPECT_EQ(info.playerLv(), 2);
    EXPECT_EQ(info.playerEnchant(), 1);
    EXPECT_EQ(info.playerMaxLv(), 2);
    EXPECT_FALSE(info.isMaxEnchant());
    ASSERT_NE(info.enchantData(), nullptr);
    // enchantData describes the step to be reached next, not the current one: the card is at step
    // 1 and the row is that of step 2.
    EXPECT_EQ(info.enchantData()->enchant, 2);
    EXPECT_EQ(info.enchantNeedCount(), 2);
    EXPECT_EQ(info.currentExp(), 30);
    EXPECT_EQ(info.nextExp(), 150);
    ASSERT_NE(info.nextExpData(), nullptr);
    EXPECT_EQ(info.nextExpData()->level, 3);
    // The step cap is reached but not the kind's top level.
    EXPECT_FALSE(info.isMaxLv());
    EXPECT_FALSE(info.isFullCard());
}

TEST_F(EnchantInfoTest, HighestStepAtTheKindsLastLevel) {
    card->SetPlayerEnchant(9);  // clamped to 3
    card->SetExp(400);
    EXPECT_EQ(info.playerEnchant(), 3);
    EXPECT_TRUE(info.isMaxEnchant());
    ASSERT_NE(info.enchantData(), nullptr);
    // With no further step to aim for, the row of the top step itself is returned, so callers must
    // ask isMaxEnchant before offering another enchant.
    EXPECT_EQ(info.enchantData()->enchant, 3);
    EXPECT_EQ(info.enchantNeedCount(), 3);
    EXPECT_EQ(info.playerMaxLv(), 3);
    EXPECT_EQ(info.playerLv(), 3);
    // At the top level the experience beyond the last threshold is not shown: 400 reads as 250 of
    // 250.
    EXPECT_EQ(info.currentExp(), 250);  // a full bar
    EXPECT_EQ(info.nextExp(), 250);
    EXPECT_TRUE(info.isMaxLv());
    EXPECT_TRUE(info.isFullCard());
}

TEST_F(EnchantInfoTest, JokersMakeUpTheShortfall) {
    card->SetPlayerEnchant(2);  // next step needs 3
    EXPECT_EQ(info.jokerItemID(), 50001);
    ASSERT_NE(info.itemData(), nullptr);
    EXPECT_EQ(info.itemData()->TID, 50001);
    ASSERT_NE(info.itemBase(), nullptr);
    EXPECT_EQ(info.itemBase()->itemCount, 0);  // none owned: a zero-count entry, the row still there
    EXPECT_EQ(ItemManager::Inst().count(), 0);  // and not added to the inventory
    EXPECT_EQ(info.GetJokerExchangeCount(), 0);
    ItemManager::Inst().SetCount(50001, 5);
    card->playerCount = 1;
    EXPECT_EQ(info.jokerCount(), 5);
    // The count is the smaller of the shortfall and the jokers owned. One copy of the three needed
    // leaves 2, so 2 of the 5 jokers are used; with one joker it is 1, and with four copies there
    // is no shortfall and it is 0.
    EXPECT_EQ(info.GetJokerExchangeCount(), 2);
    ItemManager::Inst().SetCount(50001, 1);
    EXPECT_EQ(info.GetJokerExchangeCount(), 1);
    card->playerCount = 4;
    EXPECT_EQ(info.GetJokerExchangeCount(), 0);
    EXPECT_EQ(info.jokerConvertValue(), 1);
}

TEST_F(EnchantInfoTest, KindWithoutEnchantRowsReadsZero) {
    auto other = std::make_shared<PlayerBase>(1003);
    info.SetPlayerBase(other);
    Engine::LogCapture capture;
    EXPECT_EQ(info.playerMaxLv(), 0);
    // Without rows there is no top step to have reached, so the answer is false even though no
    // next step exists.
    EXPECT_FALSE(info.isMaxEnchant());
    EXPECT_EQ(info.enchantData(), nullptr);
    EXPECT_EQ(info.enchantNeedCount(), 0);
    EXPECT_EQ(info.GetJokerExchangeCount(), 0);
    EXPECT_TRUE(capture.Contains("cardKind(2) is not exists!"));
    // The joker ID comes from the kind's own row, so it can be set while the item lookup finds
    // nothing.
    EXPECT_EQ(info.jokerItemID(), 50002);
    EXPECT_EQ(info.itemData(), nullptr);  // no item row for it
}

TEST_F(EnchantInfoTest, KindWithoutDefineRowHasNoJoker) {
    // Both references to the old card are dropped before the reload replaces the rows it refers
    // to.
    info.SetPlayerBase(nullptr);
    card.reset();  // its rows go with the reload
    // Only kind 1 is left in this table, so card 1003, which is of kind 2, has nowhere to get a
    // joker ID from.
    LoadTables({{"PlayerDefineKind", "1,1900141,0,0,50001,1,3,6,1,10,bg,frame,\n"}, {"Item", ""}});
    info.SetPlayerBase(std::make_shared<PlayerBase>(1003));
    EXPECT_EQ(info.itemBase(), nullptr);
    EXPECT_EQ(info.itemData(), nullptr);
    EXPECT_EQ(info.jokerCount(), 0);
}

TEST_F(EnchantInfoTest, NoExperienceRowOrNoCard) {
    info.SetPlayerBase(nullptr);
    card.reset();  // its rows go with the reload
    // Experience rows remain for kind 2 only, so card 1001 of kind 1 falls back to level 1 with an
    // empty bar.
    LoadTables({{"PlayerLevelupExp", "2,2,10,1\n"}, {"Item", ""}});
    auto bare = std::make_shared<PlayerBase>(1001);
    info.SetPlayerBase(bare);
    EXPECT_EQ(info.currExpData(), nullptr);
    EXPECT_EQ(info.playerLv(), 1);
    EXPECT_EQ(info.currentExp(), 0);
    EXPECT_EQ(info.nextExp(), 0);
    // Current and next experience are both 0 here, but equal numbers alone do not make a card
    // count as being at its top level.
    EXPECT_FALSE(info.isMaxLv());

    info.SetPlayerBase(nullptr);
    EXPECT_EQ(info.playerMaxLv(), 0);
    EXPECT_EQ(info.enchantData(), nullptr);
    EXPECT_EQ(info.jokerItemID(), 0);
    EXPECT_EQ(info.itemData(), nullptr);
    EXPECT_FALSE(info.isFullCard());
}

TEST_F(EnchantInfoTest, SampleLaddersEndAtTheTopLevel) {
    info.SetPlayerBase(nullptr);
    card.reset();
    LoadSampleTables();
    for (const auto& [kind, list] : PlayerEnchantTBL::Inst().dicData()) {
        SCOPED_TRACE(kind);
        const PlayerLevelupExpList* levels = PlayerLevelupExpTBL::GetDataList(kind);
        ASSERT_NE(levels, nullptr);
        ASSERT_NE(PlayerEnchantTBL::GetData(kind, list.maxEnchant), nullptr);
        // Checks the sample data rather than the code: the last enchant step of each kind must
        // allow that kind's highest level, or a fully enchanted card would be capped below it.
        EXPECT_EQ(PlayerEnchantTBL::GetData(kind, list.maxEnchant)->maxLevel, levels->maxLv);
    }
}

}  // namespace EnchantInfoTestLocal
