/*
 * Tests two tables that group their rows by card kind: experience per level and enchant steps.
 * Loading turns the experience needed for each level into running totals, and the searches by
 * experience work on those. A refused row is logged and skipped while the load goes on, so its
 * numbers don't enter the results. An unknown kind logs an error and answers null, 0 or false.
 */
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"

#include "tests/tables/progression/ProgressionTableFixture.h"

#include <string>
#include <vector>

namespace PlayerLevelTablesTestLocal {

namespace {

using PlayerLevelTablesTest = ProgressionTableFixture;

// A plain copy of the fields under test, with a defaulted equality so that whole lists can be
// compared in one check.
struct LevelRow {
    int level, prevExp, nextExp, tendency;
    bool isMax;
    friend bool operator==(const LevelRow&, const LevelRow&) = default;
};

std::vector<LevelRow> Rows(const PlayerLevelupExpList& list) {
    std::vector<LevelRow> rows;
    for (const PlayerLevelupExpData& r : list.lstData) rows.push_back({r.level, r.prevExp, r.nextExp, r.totalTendencyPoint, r.isMax});
    return rows;
}

// GoogleTest finds this overload through the argument's namespace and uses it to print rows
// readably when a comparison fails.
void PrintTo(const LevelRow& r, std::ostream* os) {
    *os << "{" << r.level << "," << r.prevExp << "," << r.nextExp << "," << r.tendency << "," << r.isMax << "}";
}

TEST_F(PlayerLevelTablesTest, LevelOneIsImplicitAndTheTotalsRunThroughTheKeptRows) {
    Engine::LogCapture log;
    // The columns are kind, level, experience and tendency. Level 1 is created from 0 without a
    // row, so the given one is refused and its 50 and 9 are lost. Level 2 needs 100 and level 3
    // another 200, which makes the starts 0, 100 and 300. The top row has a nextExp of 0, and
    // tendency is copied, not summed.
    ASSERT_TRUE(Load(PlayerLevelupExpTBL::Inst(), "PlayerLevelupExp", "1,1,50,9\n1,2,100,3\n1,3,200,6\n2,2,10,1\n"));
    EXPECT_EQ(PlayerLevelupExpTBL::Inst().ToString(), "PlayerLevelupExpTBL(2)");
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PlayerLevelupExpTBL(1) : cardKind(1), level(1) is Overlap datas!"});

    const PlayerLevelupExpList* list = PlayerLevelupExpTBL::GetDataList(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rows(*list), (std::vector<LevelRow>{{1, 0, 100, 0, false}, {2, 100, 300, 3, false}, {3, 300, 0, 6, true}}));
    EXPECT_EQ(list->maxExp, 300);
    EXPECT_EQ(list->maxLv, 3);
    // This is the width of level 2, from 100 to 300.
    EXPECT_EQ(list->lstData[1].realNeedExp(), 200);
}

TEST_F(PlayerLevelTablesTest, ExperienceAndLevelSearchesFallToTheTopLevel) {
    ASSERT_TRUE(Load(PlayerLevelupExpTBL::Inst(), "PlayerLevelupExp", "1,2,100,3\n1,3,200,6\n"));
    struct Case {
        int exp, level;
    };
    // A level runs from its start up to, but not including, the next one: 99 is level 1 and 100 is
    // level 2. Amounts that fit no span take the top row, and that includes -5.
    const Case byExp[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {10000, 3}, {-5, 3}};
    for (const Case& c : byExp) {
        SCOPED_TRACE(c.exp);
        ASSERT_NE(PlayerLevelupExpTBL::GetDataByExp(1, c.exp), nullptr);
        EXPECT_EQ(PlayerLevelupExpTBL::GetDataByExp(1, c.exp)->level, c.level);
    }
    // Here the exp field carries a level. Levels without a row, such as 0, 9 and -1, also answer
    // with the top row.
    const Case byLevel[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {9, 3}, {-1, 3}};
    for (const Case& c : byLevel) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(PlayerLevelupExpTBL::GetDataByLevel(1, c.exp)->level, c.level);
    }
    EXPECT_EQ(PlayerLevelupExpTBL::GetDataByNextLevel(1, 2)->level, 2);
    EXPECT_TRUE(PlayerLevelupExpTBL::GetDataByExp(1, 300)->isMax);

    // Here the level field carries the expected progress within the level: 150 is 50 past the
    // start of level 2, and 10000 is 9700 past the top level's 300. For -5 the answer is 0, not a
    // negative number.
    const Case gained[] = {{150, 50}, {99, 99}, {100, 0}, {10000, 9700}, {-5, 0}};
    for (const Case& c : gained) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(PlayerLevelupExpTBL::GetExp(1, c.exp), c.level);
    }
}

TEST_F(PlayerLevelTablesTest, RowsOutOfOrderAreRefusedAsOverlapping) {
    Engine::LogCapture log;
    // Levels must rise within a kind, so level 3 is refused after level 4 even though it is no
    // duplicate. The totals use the kept rows alone: 10, then 10 + 30 = 40.
    ASSERT_TRUE(Load(PlayerLevelupExpTBL::Inst(), "PlayerLevelupExp", "3,2,10,1\n3,4,30,2\n3,3,20,3\n3,4,40,4\n"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] PlayerLevelupExpTBL(1) : cardKind(3), level(3) is Overlap datas!",
                                        "[TBL] PlayerLevelupExpTBL(1) : cardKind(3), level(4) is Overlap datas!"}));
    // Across the gap the row below still ends where the next kept row starts.
    EXPECT_EQ(Rows(*PlayerLevelupExpTBL::GetDataList(3)),
              (std::vector<LevelRow>{{1, 0, 10, 0, false}, {2, 10, 40, 1, false}, {4, 40, 0, 2, true}}));
    // 39 is one short of the 40 where level 4 begins, and as level 3 has no row the answer is
    // level 2.
    EXPECT_EQ(PlayerLevelupExpTBL::GetDataByExp(3, 39)->level, 2);
}

TEST_F(PlayerLevelTablesTest, AMissingKindIsLoggedOnceAndAnswersNothing) {
    ASSERT_TRUE(Load(PlayerLevelupExpTBL::Inst(), "PlayerLevelupExp", "1,2,100,3\n"));
    Engine::LogCapture log;
    EXPECT_EQ(PlayerLevelupExpTBL::GetDataByExp(4, 10), nullptr);
    EXPECT_EQ(PlayerLevelupExpTBL::GetDataByLevel(4, 1), nullptr);
    EXPECT_EQ(PlayerLevelupExpTBL::GetExp(4, 10), 0);
    // Three calls give three lines, so a single call must not report the same missing kind twice.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>(3, "[TBL] PlayerLevelupExpTBL(1) : cardKind(4) is not exists!"));
}

TEST_F(PlayerLevelTablesTest, EnchantStepsKeepTheFirstRowAndTheCapComesFromTheLastRow) {
    Engine::LogCapture log;
    // Step 3 comes before step 2 and is still kept, so this table doesn't need rising order. The
    // second row for step 3 is refused, which leaves its needCount at 3 instead of 9.
    ASSERT_TRUE(Load(PlayerEnchantTBL::Inst(), "PlayerEnchant",
                     "1,1,1,1,20\n1,3,3,20,40\n1,2,2,10,30\n1,3,9,9,99\n2,1,1,1,25\n"));
    EXPECT_EQ(PlayerEnchantTBL::Inst().ToString(), "PlayerEnchantTBL(2)");
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PlayerEnchantTBL(1) : cardKind(1), enchant(3) is Overlap datas!"});
    log.Clear();

    // The highest step does not come from the last row, which is step 2, but the level cap does.
    // For the cap to be 40, the row of step 3 would have to stand last in the file.
    EXPECT_EQ(PlayerEnchantTBL::GetMaxEnchant(1), 3);
    EXPECT_EQ(PlayerEnchantTBL::GetMaxLevel(1), 30);  // the row of step 2, last in the file
    EXPECT_EQ(PlayerEnchantTBL::GetData(1, 3)->needCount, 3);
    EXPECT_EQ(PlayerEnchantTBL::GetData(1, 4), nullptr);
    // Step 5 has no row but still counts as the maximum, so the test is "at or above", not
    // equality.
    EXPECT_EQ(std::vector<bool>({PlayerEnchantTBL::IsMaxEnchant(1, 2), PlayerEnchantTBL::IsMaxEnchant(1, 3),
                                 PlayerEnchantTBL::IsMaxEnchant(1, 5)}),
              (std::vector<bool>{false, true, true}));
    const PlayerEnchantDataList& list = *PlayerEnchantTBL::GetDataList(1);
    EXPECT_EQ(list.Count(), 3u);
    // The index is a position, not a step. The kept rows are steps 1, 3 and 2, so [2] is step 2
    // and [3] is past the end, although a step 3 exists.
    EXPECT_EQ(list[2]->enchant, 2);
    EXPECT_EQ(list[3], nullptr);
    EXPECT_TRUE(log.Entries().empty());

    // An unknown kind is not at its maximum, even though the maximum reported for it is 0.
    EXPECT_FALSE(PlayerEnchantTBL::IsMaxEnchant(7, 0));
    EXPECT_EQ(PlayerEnchantTBL::GetMaxEnchant(7), 0);
    EXPECT_EQ(PlayerEnchantTBL::GetMaxLevel(7), 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>(3, "[TBL] PlayerEnchantTBL(2) : cardKind(7) is not exists!"));
}

TEST_F(PlayerLevelTablesTest, AMissingFileLeavesTheTablesEmpty) {
    // No text was provided, so both loads fail through their return value and not by throwing.
    EXPECT_FALSE(PlayerLevelupExpTBL::Inst().Initialize());
    EXPECT_FALSE(PlayerEnchantTBL::Inst().Initialize());
    EXPECT_EQ(PlayerLevelupExpTBL::Inst().ToString(), "PlayerLevelupExpTBL(0)");
}

}  // namespace

}  // namespace PlayerLevelTablesTestLocal
