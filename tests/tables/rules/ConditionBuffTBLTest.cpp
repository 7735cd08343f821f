/*
 * Checks two tables that map each line of a file to one enum member by position and load only when
 * the line count is exact. The tests try counts around the required one, read single members back,
 * and make sure that a failed load leaves no values behind. Lookups into an empty table must log
 * an error and give zero.
 */
#include "tables/rules/ConditionBuffTBL.h"

#include "base/TableLoadError.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace ConditionBuffTBLTestLocal {

namespace {

using CountedVectorTest = PlayerTableFixture;

// `lines` lines holding 1, 2, 3, ... in their first cell and a member name after it.
std::string Lines(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += std::to_string(i) + ".5,name\n";
    return text;
}

TEST_F(CountedVectorTest, OnlyTheExactCountLoads) {
    struct Case {
        ITable* table;
        std::string_view file;
        int lines;
        bool loads;
    };
    // ConditionBuff needs 20 lines and CorrectionStatValue 13. One line fewer or more fails, and
    // so does an empty file.
    const Case cases[] = {
        {&ConditionBuffTBL::Inst(), "ConditionBuff", 19, false},
        {&ConditionBuffTBL::Inst(), "ConditionBuff", 20, true},
        {&ConditionBuffTBL::Inst(), "ConditionBuff", 21, false},
        {&CorrectionStatValueTBL::Inst(), "CorrectionStatValue", 12, false},
        {&CorrectionStatValueTBL::Inst(), "CorrectionStatValue", 13, true},
        {&CorrectionStatValueTBL::Inst(), "CorrectionStatValue", 14, false},
        {&CorrectionStatValueTBL::Inst(), "CorrectionStatValue", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " of " << c.lines);
        c.table->Destroy();
        EXPECT_EQ(Load(*c.table, c.file, Lines(c.lines)), c.loads);
        const std::string name = c.file == "ConditionBuff" ? "ConditionBuffTBL" : "CorrectionStatValueTBL";
        // After a refused load the count is 0, not the number of lines that were read.
        EXPECT_EQ(c.table->ToString(), name + "(" + std::to_string(c.loads ? c.lines : 0) + ")");
    }
}

TEST_F(CountedVectorTest, MembersReadTheirLine) {
    ASSERT_TRUE(Load(CorrectionStatValueTBL::Inst(), "CorrectionStatValue", Lines(13)));
    ASSERT_TRUE(Load(ConditionBuffTBL::Inst(), "ConditionBuff", Lines(20)));
    EXPECT_EQ((std::vector<float>{CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Max),
                                  CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Min),
                                  CorrectionStatValueTBL::GetData(CorrectionStatValueData::PastPitch_Limit),
                                  ConditionBuffTBL::GetData(ConditionBuffData::Pitcher_Condition_Best_Control),
                                  ConditionBuffTBL::GetData(ConditionBuffData::Batter_Condition_Worst_Contact)}),
              (std::vector<float>{1.5f, 2.5f, 13.5f, 1.5f, 20.5f}));
}

TEST_F(CountedVectorTest, AWrongCountLeavesEveryLookupLoggedAndZero) {
    EXPECT_FALSE(Load(ConditionBuffTBL::Inst(), "ConditionBuff", Lines(19)));
    Engine::LogCapture log;
    EXPECT_EQ(ConditionBuffTBL::GetData(ConditionBuffData::Pitcher_Condition_Best_Control), 0.0f);
    // Max has no line even in a full table; it takes the same logged path as a real member of an
    // empty one.
    EXPECT_EQ(ConditionBuffTBL::GetData(ConditionBuffData::Max), 0.0f);
    EXPECT_EQ(
        log.Messages(Engine::LogType::Error),
        (std::vector<std::string>{"[TBL] ConditionBuffTBL(0) : rule(Pitcher_Condition_Best_Control) find failed!",
                                  "[TBL] ConditionBuffTBL(0) : rule(Max) find failed!"}));
}

TEST_F(CountedVectorTest, ABadCellFailsTheLoadAndLeavesTheVectorEmpty) {
    // 5 + 1 + 7 makes the required 13 lines, so the count is right and only the cell "x" can stop
    // the load. It throws instead of returning false, and the five good lines before it are not
    // kept.
    Provide("CorrectionStatValue", Lines(5) + "x,name\n" + Lines(7));
    EXPECT_THROW(CorrectionStatValueTBL::Inst().Initialize(), TableLoadError);
    EXPECT_EQ(CorrectionStatValueTBL::Inst().ToString(), "CorrectionStatValueTBL(0)");
}

}  // namespace

}  // namespace ConditionBuffTBLTestLocal
