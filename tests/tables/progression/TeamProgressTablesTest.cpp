/*
 * Checks the level, uniform, badge and upgrade tables through their static lookups. Each test
 * hands comma-separated rows to the fixture, loads a table's single shared instance, and compares
 * the rows it gives back, the null results and the exact error texts held by a LogCapture. Because
 * those instances are shared, a test that loads the same table again calls Destroy first. The row
 * helpers fix the columns that don't matter to a test, so each test spells out just the numbers it
 * checks.
 */
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/UniformListTBL.h"

#include "base/TableLoadError.h"
#include "tests/tables/progression/ProgressionTableFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TeamProgressTablesTestLocal {

namespace {

using TeamProgressTablesTest = ProgressionTableFixture;

// The third cell is the level times ten, which loads as the rating, so level 2 reads back 20. The
// default rewards are five pairs of zeros, and they give an empty reward list.
std::string LevelRow(int level, int needExp, std::string_view rewards = "0,0,0,0,0,0,0,0,0,0") {
    return std::to_string(level) + "," + std::to_string(needExp) + "," + std::to_string(level * 10) + "," +
           std::string(rewards) + "\n";
}

// A uniform with its three (time, cost type, cost) options and its badge.
std::string UniformRow(int id, int home, int away, int badge) {
    // The options sit in the row as 7,0,1000 then 30,1,50 then -1,1,300. After the badge, 1,3
    // becomes the stat "[B_Power] +3", 101 and 2 are the terms, 5 is the rating and 6 the rating
    // badge set.
    return std::to_string(id) + ",1021001,1021002," + std::to_string(home) + "," + std::to_string(away) +
           ",uniform_icon,7,0,1000,30,1,50,-1,1,300," + std::to_string(badge) + ",1,3,101,2,5,6,emblem\n";
}

TEST_F(TeamProgressTablesTest, TheLevelWalkFollowsTheRunningTotals) {
    ASSERT_TRUE(Load(TeamLevelTBL::Inst(), "TeamLevel", LevelRow(1, 100) + LevelRow(2, 200) + LevelRow(3, 300)));
    // The maximum is the sum of the needed amounts, 100 + 200 + 300, not the amount on the last
    // row.
    EXPECT_EQ(TeamLevelTBL::maxExp(), 600);
    EXPECT_EQ(TeamLevelTBL::maxLevel(), 3);
    std::vector<std::int64_t> totals;
    for (const auto& [level, row] : TeamLevelTBL::Inst().dicData()) totals.push_back(row.totalExp);
    EXPECT_EQ(totals, (std::vector<std::int64_t>{100, 300, 600}));

    struct Case {
        std::int64_t exp;
        int level;
    };
    // A row's total is the first value that no longer belongs to it: 99 is still level 1 and 100
    // is already level 2. From 600 on no total is larger, so the top level answers. The last case
    // does not fit in 32 bits, so the lookup has to work on 64-bit values.
    const Case cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {599, 3}, {600, 3}, {5000000000LL, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(TeamLevelTBL::GetLevelByExp(c.exp), c.level);
    }
    EXPECT_EQ(TeamLevelTBL::GetDataByLevel(2)->rating, 20);
}

TEST_F(TeamProgressTablesTest, TheWalkGoesInFileOrderNotLevelOrder) {
    ASSERT_TRUE(Load(TeamLevelTBL::Inst(), "TeamLevel", LevelRow(2, 200) + LevelRow(1, 100)));
    // Level 2 comes first in the file and so covers experience 0 to 199.
    EXPECT_EQ(TeamLevelTBL::GetLevelByExp(50), 2);
    // The totals in file order are 200 for level 2 and 300 for level 1, so 250 is past the first
    // row and inside the second.
    EXPECT_EQ(TeamLevelTBL::GetLevelByExp(250), 1);
    // 300 is past both totals. The answer is then the highest level, 2, and not the level of the
    // last row in the file.
    EXPECT_EQ(TeamLevelTBL::GetLevelByExp(300), 2);
}

TEST_F(TeamProgressTablesTest, AnEmptyLevelTableAnswersLevelOne) {
    ASSERT_TRUE(Load(TeamLevelTBL::Inst(), "TeamLevel", ""));
    Engine::LogCapture log;
    EXPECT_EQ(TeamLevelTBL::GetDataByExp(0), nullptr);
    EXPECT_EQ(TeamLevelTBL::GetLevelByExp(0), 1);
    // The same text is expected twice, once for each lookup above. With no rows the search ends at
    // level 0, which is not in the table; the row lookup gives null and the level lookup falls
    // back to 1.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>(2, "[TBL] TeamLevelTBL(0) : level(0) is not exists!"));
}

TEST_F(TeamProgressTablesTest, AShorterTableAfterReloginStillFindsItsTop) {
    ASSERT_TRUE(Load(TeamLevelTBL::Inst(), "TeamLevel", LevelRow(1, 100) + LevelRow(2, 200) + LevelRow(3, 300)));
    TeamLevelTBL::Inst().Destroy();
    ASSERT_TRUE(Load(TeamLevelTBL::Inst(), "TeamLevel", LevelRow(1, 100) + LevelRow(2, 200)));
    EXPECT_EQ(TeamLevelTBL::maxLevel(), 2);
    EXPECT_EQ(TeamLevelTBL::maxExp(), 300);
    Engine::LogCapture log;
    // 450 lies above the new total of 300 but below the old one of 600. A total or top level left
    // over from the first load would send this lookup to level 3, which no longer exists, and log
    // an error.
    EXPECT_EQ(TeamLevelTBL::GetLevelByExp(450), 2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TeamProgressTablesTest, LevelRewardsKeepOnlyValidPairs) {
    ASSERT_TRUE(Load(TeamLevelTBL::Inst(), "TeamLevel",
                     LevelRow(1, 100, "5001,2,0,5,5002,1,0,0,5003,4") + LevelRow(2, 100)));
    // The pairs 0,5 and 0,0 are dropped because their item is 0, and the other three keep their
    // order.
    EXPECT_EQ(TeamLevelTBL::GetDataByLevel(1)->lstRewards, (std::vector<ItemUnit>{{5001, 2}, {5002, 1}, {5003, 4}}));
    EXPECT_TRUE(TeamLevelTBL::GetDataByLevel(2)->lstRewards.empty());
    // Level 1 appears twice here. A repeated key makes Initialize throw instead of returning
    // false, so the test provides the text and calls Initialize itself.
    Provide("TeamLevel", LevelRow(1, 100) + LevelRow(1, 100));
    TeamLevelTBL::Inst().Destroy();
    EXPECT_THROW(TeamLevelTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(TeamProgressTablesTest, UniformOptionsAndBadgeSets) {
    ASSERT_TRUE(Load(UniformListTBL::Inst(), "UniformList", UniformRow(1, 301, 302, 4) + UniformRow(2, 303, 301, 0)));
    const UniformListData& uniform = *UniformListTBL::GetData(1);
    std::vector<int> options;
    for (const UniformBuyData& o : uniform.lstBuyData) options.insert(options.end(), {o.index, o.timeVal, o.costValue});
    // Each option adds its index, time and cost. The indexes 0, 1 and 2 follow the column order
    // and are not cells of the row.
    EXPECT_EQ(options, (std::vector<int>{0, 7, 1000, 1, 30, 50, 2, -1, 300}));
    EXPECT_EQ(uniform.lstBuyData[1].costType, MoneyType::Cash);
    // Addresses are compared, so the lookup must return the stored option itself and not a copy.
    EXPECT_EQ(uniform.GetBuyDataByIndex(2), &uniform.lstBuyData[2]);
    EXPECT_EQ(uniform.GetBuyDataByIndex(3), nullptr);
    EXPECT_EQ(uniform.GetBuyDataByIndex(-1), nullptr);
    // A time of -1 is matched like any other value and finds the third option, while an index of
    // -1 finds nothing.
    EXPECT_EQ(uniform.GetBuyDataByTime(-1), &uniform.lstBuyData[2]);
    EXPECT_EQ(uniform.GetBuyDataByTime(8), nullptr);

    EXPECT_EQ(uniform.addStat.ToString(), "[B_Power] +3");
    EXPECT_EQ((std::vector<int>{uniform.terms.teamGroupTID(), uniform.terms.positionType(), uniform.rating,
                                uniform.ratingBadgeSet}),
              (std::vector<int>{101, 2, 5, 6}));
    EXPECT_EQ(uniform.teamEmblemIcon, "emblem");
    EXPECT_TRUE(uniform.IsUniformBadgeSet(4));
    EXPECT_FALSE(uniform.IsUniformBadgeSet(3));
    // Uniform 2 stores badge 0, yet asking for 0 is false: 0 never counts as a set badge.
    EXPECT_FALSE(UniformListTBL::GetData(2)->IsUniformBadgeSet(0));

    // Part 301 is in both rows, as the first one's home part and the second one's away part.
    // Uniform 1 must answer.
    EXPECT_EQ(UniformListTBL::GetData_TeamPartsTID(301), &uniform);
    EXPECT_EQ(UniformListTBL::GetData_TeamPartsTID(303)->tID, 2);
    EXPECT_EQ(UniformListTBL::GetData_TeamPartsTID(304), nullptr);
    ASSERT_TRUE(UniformListTBL::GetDataList().has_value());
    EXPECT_EQ(UniformListTBL::GetDataList()->size(), 2u);

    Engine::LogCapture log;
    EXPECT_EQ(UniformListTBL::GetData(3), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] UniformListTBL : TID(3) is not exists!"});
    UniformListTBL::Inst().Destroy();
    // The list is an optional that holds a value while rows are loaded and none after Destroy, so
    // callers must test it before reading.
    EXPECT_FALSE(UniformListTBL::GetDataList().has_value());
}

TEST_F(TeamProgressTablesTest, BadgesAndUpgradeNodesByKey) {
    ASSERT_TRUE(Load(TeamBadgeTBL::Inst(), "TeamBadge", "1,badge_01,1031001,1032001,0,500\n2,badge_02,1031002,1032002,1,30\n"));
    ASSERT_TRUE(Load(TeamUpgradeTBL::Inst(), "TeamUpgrade",
                     "11,9,220001,1,1041001,1042001,icon_roster,1,100,0,5000,3600,0,3\n"
                     "12,14,220003,10,1041002,1042002,icon_buff,1,50,0,2000,600,11,2\n"));
    // The badge table reports itself as TeamEmblemTBL with its row count, and its error messages
    // begin with the same text.
    EXPECT_EQ(TeamBadgeTBL::Inst().ToString(), "TeamEmblemTBL(2)");
    EXPECT_EQ(TeamBadgeTBL::GetData(2)->rescName, "badge_02");
    EXPECT_EQ(TeamBadgeTBL::GetDataList().size(), 2u);

    const TeamUpgradeData& node = *TeamUpgradeTBL::GetData(12);
    EXPECT_EQ(node.type, TeamUpgradeType::TeamBuffTimeReduction);
    EXPECT_EQ(node.operatorString, TeamUpgrade::OperatorType::Deduction);
    // Cost type 1 reads as Cash and 0 as Gold, so the pairs 1,50 and 0,2000 in row 12 give an
    // immediate cost of 50 Cash and an upgrade cost of 2000 Gold.
    EXPECT_EQ(node.ImmediateCostType, MoneyType::Cash);
    EXPECT_EQ(node.upgradeCostType, MoneyType::Gold);
    EXPECT_EQ((std::vector<int>{node.value, node.ImmediateCostValue, node.upgradeCostValue, node.upgradeTime,
                                node.prevUID, node.GetRating()}),
              (std::vector<int>{10, 50, 2000, 600, 11, 2}));
    std::vector<int> ids;
    for (const auto& [id, row] : TeamUpgradeTBL::GetDicData()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{11, 12}));

    Engine::LogCapture log;
    EXPECT_EQ(TeamBadgeTBL::GetData(3), nullptr);
    EXPECT_EQ(TeamUpgradeTBL::GetData(13), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] TeamEmblemTBL(2) : emblemID(3) is not exists!",
                                        "[TBL] TeamUpgradeTBL(2) : TeamUpgradeData ID (13) is not exists!"}));
}

}  // namespace

}  // namespace TeamProgressTablesTestLocal
