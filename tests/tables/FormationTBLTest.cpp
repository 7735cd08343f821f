/*
 * Checks the table of fielding formations and the table of shift rules that pick a formation
 * group. The helpers write table lines whose cells give away their own position, so a value read
 * from a wrong column shows at once. Tests hand such lines to the fixture, load the table through
 * its singleton and look rows up by id, by group or by stadium. The last test loads the sample
 * tables instead and checks that the two agree with each other.
 */
#include "base/TableLoadError.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "tables/ai/AutoDefenseFormationTBL.h"
#include "tables/motion/DefenseFormationTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace FormationTBLTestLocal {

namespace {

using Vesk::Mechanism::E_PLAYER_POSITION;

// A formation line: fielder k stands at (k + offset, 10k + offset).
std::string Formation(int tid, int stadium, int group, int offset = 0, int runner1B = 1, int runner3B = 0) {
    // A full line has 30 cells: five up to the icon, nine pairs for the fielders, then seven for
    // the runners and their positions.
    std::string line = std::to_string(tid) + "," + std::to_string(stadium) + "," + std::to_string(group) +
                       ",1300100,Icon_" + std::to_string(group);
    // With offset 0 fielder 3 stands at (3, 30), with offset 5 at (8, 35), so rows of the same
    // group can differ in their places.
    for (int k = 0; k < 9; ++k) line += "," + std::to_string(k + offset) + "," + std::to_string(10 * k + offset);
    line += ",1," + std::to_string(runner1B) + ",18,20.5," + std::to_string(runner3B) + ",-17,19.5\n";
    return line;
}

// A rule line: id, group, then cells 2 to 30 as given, then the icon cell.
std::string Rule(int tid, int group, int hitType, int icon = 1) {
    std::string line = std::to_string(tid) + "," + std::to_string(group);
    // Each cell holds its own index, apart from cell 26, which takes the hit type. A field that
    // reads 12 therefore came from cell 12.
    for (int cell = 2; cell <= 30; ++cell) line += "," + std::to_string(cell == 26 ? hitType : cell);
    return line + "," + std::to_string(icon) + "\n";
}

// Turns a list of rows into ids that can be compared. A null list, which is what an unknown
// stadium gives, comes out empty.
std::vector<int> Tids(const std::vector<const FormationData*>* rows) {
    std::vector<int> tids;
    if (rows) {
        for (const FormationData* row : *rows) tids.push_back(row->TID);
    }
    return tids;
}

class FormationTBLTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        // The tables are singletons, so rows loaded earlier must go before a test provides its
        // own.
        DefenseFormationTBL::Inst().Destroy();
        AutoDefenseFormationTBL::Inst().Destroy();
    }
    void TearDown() override {
        DefenseFormationTBL::Inst().Destroy();
        AutoDefenseFormationTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

TEST_F(FormationTBLTest, AFormationIsTheStadiumsFirstRowOfTheGroup) {
    Provide("DefenseFormation", Formation(101, 1, 1) + Formation(201, 2, 1, 5) + Formation(102, 1, 2) +
                                    Formation(103, 1, 1, 9) + Formation(301, 3, 4));
    ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
    struct Case {
        int stadium;
        int group;
        int tid;  // 0: none
    };
    // Row 103 repeats stadium 1 and group 1, but 101 comes first in the table and wins. Stadium 3
    // has only group 4, so asking it for group 1 finds nothing: no other stadium's row is used in
    // its place.
    const Case cases[] = {{1, 1, 101}, {2, 1, 201}, {1, 2, 102}, {3, 1, 0}, {3, 4, 301}, {9, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stadium) + "/" + std::to_string(c.group));
        const FormationData* row = DefenseFormationTBL::GetFormationData_ByGroupTID(c.stadium, c.group);
        EXPECT_EQ(row ? row->TID : 0, c.tid);
    }
    // The list by stadium keeps the repeated row that the lookup by group passes over, in table
    // order.
    EXPECT_EQ(Tids(DefenseFormationTBL::GetDataList_ByStadium(1)), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(DefenseFormationTBL::GetDataList_ByStadium(9), nullptr);
    EXPECT_EQ(DefenseFormationTBL::Inst().ToString(), "DefenseFormationTBL(5)");

    const FormationData* found = nullptr;
    EXPECT_TRUE(DefenseFormationTBL::Inst().TryGetValue(103, found));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->mapIcon, "Icon_1");
    EXPECT_FALSE(DefenseFormationTBL::Inst().TryGetValue(999, found));
    // A failed lookup sets the caller's pointer to null and does not leave the row found before.
    EXPECT_EQ(found, nullptr);
}

TEST_F(FormationTBLTest, FielderKStandsForRoleKPlusOneOnTheGround) {
    Provide("DefenseFormation", Formation(101, 1, 1, 0, 1, 1));
    ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
    const FormationData& row = *DefenseFormationTBL::GetFormationData_ByGroupTID(1, 1);
    std::vector<float> xs;
    std::vector<float> zs;
    // Roles count from 1 and the fielders in the line from 0, so role 1 gets (0, 0) and role 9
    // gets (8, 80). The two numbers of a pair are x and z, with the height fixed at 0.
    for (int role = 1; role <= 9; ++role) {
        const auto point = row.PositionOf(static_cast<E_PLAYER_POSITION>(role));
        ASSERT_TRUE(point.has_value());
        EXPECT_EQ(point->y, 0.0f);
        xs.push_back(point->x);
        zs.push_back(point->z);
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(zs, (std::vector<float>{0, 10, 20, 30, 40, 50, 60, 70, 80}));
    // Roles outside the nine fielders have no place in a formation and give an empty optional, so
    // callers must test it before use.
    EXPECT_FALSE(row.PositionOf(E_PLAYER_POSITION::ePP_NONE).has_value());
    EXPECT_FALSE(row.PositionOf(E_PLAYER_POSITION::ePP_BATTER).has_value());
    EXPECT_EQ(row.runner1B, 1);
    EXPECT_EQ(row.runner3B, 1);
    EXPECT_EQ(row.positionFB.x, 18.0f);
    EXPECT_EQ(row.positionFB.z, 20.5f);
    EXPECT_EQ(row.positionTB.x, -17.0f);
}

TEST_F(FormationTBLTest, AShortFormationLineFailsTheLoad) {
    std::string line = Formation(101, 1, 1);
    // Cuts the line at its last comma, which also removes the line break, so that is added back.
    line = line.substr(0, line.rfind(',')) + "\n";  // 29 cells
    Provide("DefenseFormation", Formation(100, 1, 1) + line);
    EXPECT_THROW(DefenseFormationTBL::Inst().Initialize(), TableLoadError);
    // The throw does not undo the rows before it: the good line stays loaded, so a failed table is
    // not an empty one.
    EXPECT_EQ(DefenseFormationTBL::Inst().ToString(), "DefenseFormationTBL(1)");
}

TEST_F(FormationTBLTest, ShiftRulesAreFoundByIdAndByGroupAndAMissingIdIsLogged) {
    // Id 12 stands twice, with groups 5 and 8. Both rows are kept, but the lookup by id gives the
    // first.
    Provide("AutoDefenseFormation", Rule(12, 5, 1) + Rule(7, 6, 2, 0) + Rule(12, 8, 0, -3));
    ASSERT_TRUE(AutoDefenseFormationTBL::Inst().Initialize());
    const std::vector<AutoFormationData>& rules = AutoDefenseFormationTBL::GetDataList();
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].HitType, 1);
    EXPECT_EQ((std::vector<int>{rules[0].scoreMin, rules[0].runnerEmpty, rules[0].runner3BSpeedMax,
                                rules[0].hitterSpeedMin, rules[0].hitterPowerMax}),
              (std::vector<int>{2, 12, 25, 27, 30}));
    // Any cell other than 0 marks the icon.
    EXPECT_EQ((std::vector<bool>{rules[0].isAutoIcon, rules[1].isAutoIcon, rules[2].isAutoIcon}),
              (std::vector<bool>{true, false, true}));

    EXPECT_EQ(AutoDefenseFormationTBL::GetFormationData(12)->formationGroupTID, 5);
    EXPECT_EQ(AutoDefenseFormationTBL::GetDataFromGroupTID(6)->TID, 7);
    EXPECT_EQ(AutoDefenseFormationTBL::GetDataFromGroupTID(4), nullptr);
    const AutoFormationData* found = nullptr;
    EXPECT_TRUE(AutoDefenseFormationTBL::Inst().TryGetData(7, found));
    // The lookup gives the address of the row inside the table's own list, not a copy, so the
    // pointer is good only as long as the table keeps its rows.
    EXPECT_EQ(found, &rules[1]);

    // Starts after the failed lookup by group, so the single message expected below belongs to the
    // missing id alone.
    Engine::LogCapture log;
    EXPECT_EQ(AutoDefenseFormationTBL::GetFormationData(3), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] AutoDefenseFormationTBL(3) : Formation(3) is not exists!"});
}

TEST_F(FormationTBLTest, EverySampleStadiumHasADefaultFormationAndEveryRuleItsGroup) {
    ProvideSample("DefenseFormation");
    ProvideSample("AutoDefenseFormation");
    ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
    ASSERT_TRUE(AutoDefenseFormationTBL::Inst().Initialize());
    std::vector<int> stadiums;
    for (const FormationData& row : DefenseFormationTBL::Inst().GetDataList()) {
        if (std::find(stadiums.begin(), stadiums.end(), row.stadiumTID) == stadiums.end()) {
            stadiums.push_back(row.stadiumTID);
        }
    }
    // Without a stadium the loops below would check nothing and the test would pass on an empty
    // table.
    ASSERT_FALSE(stadiums.empty());
    for (int stadium : stadiums) {
        SCOPED_TRACE(stadium);
        EXPECT_NE(DefenseFormationTBL::GetFormationData_ByGroupTID(stadium, 1), nullptr);
        // A rule names only a group and no stadium, so its group has to exist in each stadium of
        // the sample.
        for (const AutoFormationData& rule : AutoDefenseFormationTBL::GetDataList()) {
            EXPECT_NE(DefenseFormationTBL::GetFormationData_ByGroupTID(stadium, rule.formationGroupTID), nullptr);
        }
    }
}

}  // namespace

}  // namespace FormationTBLTestLocal
