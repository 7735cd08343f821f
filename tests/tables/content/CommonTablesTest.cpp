/*
 * Checks the game constants, the money types and the slang words against short CSV texts.
 * GameCommonTBL takes one line of ten numbers, indexed by GameCommonType, and its values outlive
 * Destroy, so a test can rely only on the cells it has loaded itself. The money table is keyed by
 * type and rejects a repeat, and the slang table looks for its words anywhere in a text.
 */
#include "tests/tables/content/ContentTableFixture.h"

#include "base/TableLoadError.h"

#include <string>
#include <vector>

namespace CommonTablesTestLocal {

namespace {

using CommonTablesTest = ContentTableFixture;

std::vector<int> AllGameCommon() {
    std::vector<int> values;
    for (int i = 0; i < GameCommonTBL::Count; ++i) values.push_back(GameCommonTBL::GetData(static_cast<GameCommonType>(i)));
    return values;
}

TEST_F(CommonTablesTest, GameCommonStoresTenCellsAndLogsTheRest) {
    Engine::LogCapture log;
    // Twelve cells meet ten slots. The cell at index 10 is logged under the name Max and the one
    // at 11 by its number, yet the load still succeeds. The second line is not read, so no 99
    // appears.
    ASSERT_TRUE(Load(GameCommonTBL::Inst(), "GameCommon", "1,2,3,4,5,6,7,8,9,10,11,12\n99,99\n"));
    EXPECT_EQ(AllGameCommon(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] GameCommonTBL(10) : data(Max) add failed!",
                                        "[TBL] GameCommonTBL(10) : data(11) add failed!"}));
}

TEST_F(CommonTablesTest, AShortOrEmptyGameCommonRowKeepsEarlierValues) {
    ASSERT_TRUE(Load(GameCommonTBL::Inst(), "GameCommon", "1,2,3,4,5,6,7,8,9,10\n"));
    GameCommonTBL::Inst().Destroy();  // keeps the values
    // Two cells overwrite slots 0 and 1 only. Slots 2 to 9 still hold 3 to 10 from the first load.
    ASSERT_TRUE(Load(GameCommonTBL::Inst(), "GameCommon", "70,80\n"));
    EXPECT_EQ(AllGameCommon(), (std::vector<int>{70, 80, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Reading stops at the empty first line, so the second line is never seen.
    ASSERT_TRUE(Load(GameCommonTBL::Inst(), "GameCommon", "\n5,5,5,5,5,5,5,5,5,5\n"));
    EXPECT_EQ(AllGameCommon(), (std::vector<int>{70, 80, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(CommonTablesTest, GameCommonOutsideTheTenMembersIsARuleError) {
    ASSERT_TRUE(Load(GameCommonTBL::Inst(), "GameCommon", "1,2,3,4,5,6,7,8,9,10\n"));
    Engine::LogCapture log;
    // Indexes on either side of the range give 0 and an error line, while the last slot, index 9,
    // still reads 10.
    EXPECT_EQ(GameCommonTBL::GetData(GameCommonType::Max), 0);
    EXPECT_EQ(GameCommonTBL::GetData(static_cast<GameCommonType>(-1)), 0);
    EXPECT_EQ(GameCommonTBL::GetData(GameCommonType::MailBox_RedPoint_Time), 10);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] GameCommonTBL(10) : rule(Max) find failed!",
                                        "[TBL] GameCommonTBL(10) : rule(-1) find failed!"}));
}

TEST_F(CommonTablesTest, AGameCommonCellThatIsNoNumberFailsTheLoad) {
    Provide("GameCommon", "1,2,x\n");
    EXPECT_THROW(GameCommonTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(CommonTablesTest, MoneyTypesByTypeWithTheirMissLine) {
    ASSERT_TRUE(Load(CommonMoneyTypeTBL::Inst(), "CommonMoneyType", "0,11,g_cost,g_hold\n100,13,c_cost,c_hold\n"));
    ASSERT_NE(CommonMoneyTypeTBL::GetData(MoneyType::Charge), nullptr);
    EXPECT_EQ(CommonMoneyTypeTBL::GetData(100)->costIconName, "c_cost");
    Engine::LogCapture log;
    EXPECT_EQ(CommonMoneyTypeTBL::GetData(MoneyType::Cash), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] CommonMoneyTypeTBL(2) : moneyType(Cash) is not exists!"});
    Provide("CommonMoneyType", "0,11,a,b\n0,12,c,d\n");
    // Type 0 is also in the rows loaded above, so they are cleared first and the throw can come
    // only from the repeat inside the new text.
    CommonMoneyTypeTBL::Inst().Destroy();
    EXPECT_THROW(CommonMoneyTypeTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(CommonTablesTest, SlangIsAnOrdinalSubstringTest) {
    ASSERT_TRUE(Load(CommonSlangTBL::Inst(), "CommonSlang", "1,bad\n1,운영\n"));
    struct Case {
        std::string_view text;
        bool contains;
    };
    // Matching is case-sensitive, so "BAD" passes, and a word inside a longer one counts, as 운영
    // does in 운영자.
    const Case cases[] = {{"verybadname", true}, {"BAD", false}, {"운영자", true}, {"good", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommonSlangTBL::IsContain(c.text), c.contains);
    }
    // The second row has an empty word. The empty string is part of every text, so this one row
    // makes IsContain true for any input.
    ASSERT_TRUE(Load(CommonSlangTBL::Inst(), "CommonSlang", "1,bad\n2,\n"));
    EXPECT_TRUE(CommonSlangTBL::IsContain("anything"));
}

}  // namespace

}  // namespace CommonTablesTestLocal
