/*
 * Checks the constant tables: two matrices with a value per line and game level, and two fixed
 * arrays with a value per line. The generated texts encode line and column in each number, so a
 * value read back shows where it came from. The current level is static state that chooses the
 * column for every later lookup, and stored values outlive Destroy, so a test's result can depend
 * on earlier loads and level changes. Some tests go through the TableManager to see how a failed
 * table is reported.
 */
#include "core/app/TableManager.h"
#include "tables/GameLevel.h"
#include "tables/rules/BatterConstTBL.h"
#include "tables/rules/GameConfigTBL.h"
#include "tables/rules/GlobalConstTBL.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <string>
#include <vector>

namespace LevelMatrixTBLTestLocal {

namespace {

using Match::GameLevel;

// n lines of `cells` values each; cell c of line n holds n * 10 + c.
std::string Matrix(int lines, int cells) {
    std::string text;
    for (int n = 0; n < lines; ++n) {
        for (int c = 0; c < cells; ++c) text += (c ? "," : "") + std::to_string(n * 10 + c);
        text += "\n";
    }
    return text;
}

class LevelMatrixTBLTest : public MatchTableFixture {
protected:
    // The level and the manager's registrations outlive a test. Normal is put back because other
    // tests here expect that column without setting it.
    void TearDown() override {
        GlobalConstTBL::SetLevel(GameLevel::Normal);
        GameConfigTBL::SetLevel(GameLevel::Normal);
        TableManager::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

TEST_F(LevelMatrixTBLTest, EachLevelReadsItsOwnColumn) {
    Provide("GlobalConst", Matrix(90, 5));
    Provide("GameConfig", Matrix(143, 3));
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    ASSERT_TRUE(GameConfigTBL::Inst().Initialize());
    struct Case {
        GameLevel level;
        float global;  // line 7
        float config;  // line 142
    };
    // The config file has three columns: the two hardest levels take the Normal one.
    const Case cases[] = {{GameLevel::VeryEasy, 70, 1420}, {GameLevel::Easy, 71, 1421}, {GameLevel::Normal, 72, 1422},
                          {GameLevel::Hard, 73, 1422},     {GameLevel::VeryHard, 74, 1422}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.level));
        GlobalConstTBL::SetLevel(c.level);
        GameConfigTBL::SetLevel(c.level);
        EXPECT_EQ(GlobalConstTBL::GetValue(GlobalConstType::Swing_CASE4), c.global);
        EXPECT_EQ(GameConfigTBL::GetData(GameConfigType::S_ZONE_BATTING_EYE_MAX_START), c.config);
    }
}

TEST_F(LevelMatrixTBLTest, ASurplusLineIsLoggedPerRefusedValueAndTheLoadSucceeds) {
    Provide("GlobalConst", Matrix(92, 5));
    Provide("GameConfig", Matrix(144, 3));
    Engine::LogCapture log;
    EXPECT_TRUE(GlobalConstTBL::Inst().Initialize());
    EXPECT_TRUE(GameConfigTBL::Inst().Initialize());
    // The 92 lines are two more than the 90 members. All five cells of each are refused, giving
    // five messages for index 90, named Max, and five for 91, which has no name. The config file
    // has one surplus line, and a single message is expected for it.
    std::vector<std::string> expected(5, "[TBL] GlobalConstTBL(5) : data(Max) add failed!");
    expected.insert(expected.end(), 5, "[TBL] GlobalConstTBL(5) : data(91) add failed!");
    expected.push_back("[TBL] GameConfigTBL(5) : data(Max) add failed!");
    EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
    // The last valid line, 89, still loaded in full: 89 * 10 + 2 in the Normal column is 892.
    EXPECT_EQ(GlobalConstTBL::GetValue(GlobalConstType::AIPitchingInside_BALL_MIN), 892.0f);
}

TEST_F(LevelMatrixTBLTest, AMissOutsideTheMatrixOrItsLevelsIsLoggedAndZero) {
    Provide("GlobalConst", Matrix(90, 5));
    Provide("GameConfig", Matrix(143, 3));
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    ASSERT_TRUE(GameConfigTBL::Inst().Initialize());
    Engine::LogCapture log;
    EXPECT_EQ(GlobalConstTBL::GetValue(GlobalConstType::Max), 0.0f);
    // A value without an enum name appears in the message as its number, here -2 and further down
    // level 9. The 5 in the table's name stays the same whatever was loaded.
    EXPECT_EQ(GameConfigTBL::GetData(static_cast<GameConfigType>(-2)), 0.0f);
    // A level past the five columns reads nothing.
    GlobalConstTBL::SetLevel(GameLevel::Max);
    GameConfigTBL::SetLevel(static_cast<GameLevel>(9));
    EXPECT_EQ(GlobalConstTBL::GetValue(GlobalConstType::Hit_Timming_FAIL), 0.0f);
    EXPECT_EQ(GameConfigTBL::GetData(GameConfigType::ContactBoxMax), 0.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "[TBL] GlobalConstTBL(5) : level(Normal) config(Max) value is not exists!",
                  "[TBL] GameConfigTBL(5) : level(Normal) config(-2) value is not exists!",
                  "[TBL] GlobalConstTBL(5) : level(Max) config(Hit_Timming_FAIL) value is not exists!",
                  "[TBL] GameConfigTBL(5) : level(9) config(ContactBoxMax) value is not exists!",
              }));
}

TEST_F(LevelMatrixTBLTest, AReloadOverwritesRowByRowAndDestroyKeepsTheValues) {
    Provide("GlobalConst", Matrix(90, 5));
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    GlobalConstTBL::Inst().Destroy();
    EXPECT_EQ(GlobalConstTBL::GetValue(GlobalConstType::Swing_CASE1), 42.0f);
    Provide("GlobalConst", "-1,-2,-3,-4,-5\n");
    ASSERT_TRUE(GlobalConstTBL::Inst().Initialize());
    EXPECT_EQ(GlobalConstTBL::GetValue(GlobalConstType::Hit_Timming_FAIL), -3.0f);
    EXPECT_EQ(GlobalConstTBL::GetValue(GlobalConstType::Swing_CASE1), 42.0f);
}

TEST_F(LevelMatrixTBLTest, AMissingFileFailsAndTheRegistryNamesTheLevelColumns) {
    // No file is provided, so the load fails. The manager does not pass the failure on to its
    // caller; it shows as two errors, one for the file that could not be opened and one naming the
    // table.
    TableManager::Inst().Register(&GameConfigTBL::Inst());
    Engine::LogCapture log;
    TableManager::Inst().Initialize();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Table open falied! >> file : TBL/GameConfig",
                                        "[TBL] Table initialize failed! : GameConfigTBL(5)"}));
}

TEST_F(LevelMatrixTBLTest, AFixedArrayWithASurplusLineFailsButKeepsItsSlots) {
    std::string text;
    // Thirteen lines are one more than the array's twelve slots. Quarters are exact in a float, so
    // the values can be compared directly.
    for (int n = 0; n < 13; ++n) text += std::to_string(n) + ",label," + std::to_string(n) + ".25\n";
    Provide("OffenseConstTBL", text);
    TableManager::Inst().Register(&OffenseConstTBL::Inst());
    Engine::LogCapture log;
    TableManager::Inst().Initialize();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] Table initialize failed! : OffenseConstTBL"});
    std::vector<float> values;
    // Slots 0 to 11 keep their values, 0.25 to 11.25, though the load was reported as failed.
    // Index 12 has no slot and reads 0.
    for (int n = 0; n <= 12; ++n) values.push_back(OffenseConstTBL::GetData(static_cast<OffenseConst>(n)));
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.25f, 2.25f, 3.25f, 4.25f, 5.25f, 6.25f, 7.25f, 8.25f, 9.25f,
                                          10.25f, 11.25f, 0.0f}));
    EXPECT_EQ(OffenseConstTBL::GetData(static_cast<OffenseConst>(-1)), 0.0f);
    // The count is still the one error from the failed load: reads outside this array give zero
    // without a message, unlike those of the matrices.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(LevelMatrixTBLTest, AShortFixedArrayLoadsAndKeepsTheRestAcrossDestroy) {
    std::string text;
    // Each line starts with 0, so the slot must come from the line's position. SafeSignTime is
    // position 25 and gets 25.
    for (int n = 0; n < 26; ++n) text += "0,label," + std::to_string(n) + "\n";
    Provide("BatterConstTBL", text);
    ASSERT_TRUE(BatterConstTBL::Inst().Initialize());
    BatterConstTBL::Inst().Destroy();
    Provide("BatterConstTBL", "0,BatterAdditionalTime,0.5\n");
    // One line is enough for a successful load. It replaces slot 0 with 0.5 and leaves the others
    // as the first load set them.
    ASSERT_TRUE(BatterConstTBL::Inst().Initialize());
    EXPECT_EQ(BatterConstTBL::GetData(BatterConst::BatterAdditionalTime), 0.5f);
    EXPECT_EQ(BatterConstTBL::GetData(BatterConst::SafeSignTime), 25.0f);
    EXPECT_EQ(BatterConstTBL::Inst().ToString(), "BatterConstTBL");
}

TEST_F(LevelMatrixTBLTest, TheSampleMatricesAndArraysLoad) {
    for (const char* file : {"GlobalConst", "GameConfig", "OffenseConstTBL", "BatterConstTBL"}) ProvideSample(file);
    Engine::LogCapture log;
    EXPECT_TRUE(GlobalConstTBL::Inst().Initialize());
    EXPECT_TRUE(GameConfigTBL::Inst().Initialize());
    EXPECT_TRUE(OffenseConstTBL::Inst().Initialize());
    EXPECT_TRUE(BatterConstTBL::Inst().Initialize());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // The sample's numbers may change, so this only asks that the section count is above zero.
    EXPECT_GT(OffenseConstTBL::GetData(OffenseConst::DefaultBazierSectionCount), 0.0f);
}

}  // namespace

}  // namespace LevelMatrixTBLTestLocal
