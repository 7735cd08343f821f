/*
 * Checks the item and mail tables: lookup by id and by effect type, the remembered gold, cash and
 * experience ids, and the rows that fail a load. ItemRow writes rows that differ only in id and
 * effect type, and Ids reduces results to id lists that can be compared. The two tables treat a
 * repeated id differently: ItemTBL fails the load, while MailBoxTBL keeps both rows and answers
 * with the later one.
 */
#include "tests/tables/content/ContentTableFixture.h"

#include "base/TableLoadError.h"

#include <string>
#include <vector>

namespace ItemMailTablesTestLocal {

namespace {

using ItemMailTablesTest = ContentTableFixture;

// Builds a row of fifteen cells with the effect type in the seventh. The closing newline lets rows
// be joined with +.
std::string ItemRow(int id, int effect) {
    return std::to_string(id) + ",1,900,901,0,1," + std::to_string(effect) + ",5,icon,bg,0,1,0,0,0\n";
}

std::vector<int> Ids(const std::vector<const ItemData*>& items) {
    std::vector<int> ids;
    for (const ItemData* item : items) ids.push_back(item->TID);
    return ids;
}

TEST_F(ItemMailTablesTest, TheFirstMoneyAndExperienceItemsEverFoundStay) {
    // The ids survive Destroy for the whole run, so a test run after another may find them set.
    const int goldBefore = ItemTBL::goldTID();
    const int cashBefore = ItemTBL::cashTID();
    const int expBefore = ItemTBL::expTID();
    // Effect 9 is gold, 10 is cash and 103 is experience. Items 5 and 3 are both gold, and 5 is
    // expected because it comes first in the file.
    ASSERT_TRUE(Load(ItemTBL::Inst(), "Item", ItemRow(5, 9) + ItemRow(3, 9) + ItemRow(8, 10) + ItemRow(4, 103)));
    EXPECT_EQ(ItemTBL::goldTID(), goldBefore ? goldBefore : 5);
    EXPECT_EQ(ItemTBL::cashTID(), cashBefore ? cashBefore : 8);
    EXPECT_EQ(ItemTBL::expTID(), expBefore ? expBefore : 4);
    const int gold = ItemTBL::goldTID();

    ItemTBL::Inst().Destroy();
    ASSERT_TRUE(Load(ItemTBL::Inst(), "Item", ItemRow(77, 9)));
    EXPECT_EQ(ItemTBL::goldTID(), gold);
    // This lookup reads the rows loaded now and finds 77, while goldTID still names the item found
    // earlier.
    EXPECT_EQ(ItemTBL::GetItemByEffectType(ItemEffectType::Gold), 77);
}

TEST_F(ItemMailTablesTest, ItemsByEffectComeInFileOrder) {
    ASSERT_TRUE(Load(ItemTBL::Inst(), "Item", ItemRow(9, 5) + ItemRow(2, 3) + ItemRow(4, 5)));
    // Ids 9 and 4 share effect 5 and keep their file order. GetItemByEffectType gives the first of
    // them, or 0 when no item has the effect.
    EXPECT_EQ(Ids(ItemTBL::GetData(ItemEffectType::JokerCard)), (std::vector<int>{9, 4}));
    EXPECT_EQ(Ids(ItemTBL::GetData(ItemEffectType::Box)), std::vector<int>{});
    EXPECT_EQ(ItemTBL::GetItemByEffectType(ItemEffectType::JokerCard), 9);
    EXPECT_EQ(ItemTBL::GetItemByEffectType(ItemEffectType::Box), 0);
    const ItemData* item = ItemTBL::GetData(2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemCategory, ItemCategory::Cost);
    EXPECT_EQ(item->useInvenAttribute, ItemInvenUseMethod::Valid);
    EXPECT_EQ(item->itemEffectValue, 5);
}

TEST_F(ItemMailTablesTest, AMissingItemLogsAndHasNoName) {
    ASSERT_TRUE(Load(ItemTBL::Inst(), "Item", ItemRow(1, 0)));
    Engine::LogCapture log;
    EXPECT_EQ(ItemTBL::GetItemNameByTID(42), "");
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] ItemTBL(1) : data(42) is not exists!"});
}

TEST_F(ItemMailTablesTest, ARepeatedItemIdOrAShortRowFailsTheLoad) {
    // The second text has fourteen cells, one fewer than ItemRow writes.
    const std::string files[] = {ItemRow(1, 0) + ItemRow(1, 3), "1,1,900,901,0,1,3,5,icon,bg,0,1,0,0\n"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ItemTBL::Inst().Destroy();
        Provide("Item", file);
        EXPECT_THROW(ItemTBL::Inst().Initialize(), TableLoadError);
    }
}

TEST_F(ItemMailTablesTest, MailTemplatesKeepRepeatsAndTheLastAnswers) {
    ASSERT_TRUE(Load(MailBoxTBL::Inst(), "MailBox",
                     "7,1,2,-1,on,off,2,tagA,tagB\n"
                     "7,3,4,0,on2,off2,0,tagC,tagD\n"
                     "8,5,6,60,on3,off3,1,tagE,tagF\n"));
    const MailBoxTBL& table = MailBoxTBL::Inst();
    EXPECT_EQ(table.ToString(), "MailBoxTBL(3)");
    const MailData* seven = table.GetMailDataByID(7);
    ASSERT_NE(seven, nullptr);
    // Title 3 belongs to the second row with id 7; the first has title 1.
    EXPECT_EQ(seven->titleStringID, 3);
    EXPECT_FALSE(seven->isUnlimited());
    EXPECT_FALSE(seven->isBundleReceive);
    EXPECT_EQ(seven->offBG, "tagD");
    // The earlier row with id 7 is still stored and can be reached by position. Its fourth cell is
    // -1 and it counts as unlimited, while the later row has 0 there and does not.
    const MailData& first = MailBoxTBL::rows()[0];
    EXPECT_TRUE(first.isUnlimited());
    EXPECT_TRUE(first.isBundleReceive);  // any cell above 0
    Engine::LogCapture log;
    // Unlike a missing item, a missing mail id returns null without logging.
    EXPECT_EQ(table.GetMailDataByID(9), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

}  // namespace ItemMailTablesTestLocal
