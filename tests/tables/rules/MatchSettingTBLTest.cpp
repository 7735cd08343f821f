/*
 * Checks the tables that choose how a match is played: mode to play setting, rule types, time of
 * day and weather. Time and weather rows can also be drawn at random by weight, and the tests
 * repeat that draw with the same random state to know which row must come out. The fixture empties
 * all five shared tables around each test and sets a fixed seed, so no test sees another's rows
 * and the draws repeat. Misses are logged as errors by some tables and as warnings by others.
 */
#include "engine/math/Random.h"
#include "tables/rules/PlaySettingDefineTBL.h"
#include "tables/rules/PlaySettingTypeTBL.h"
#include "tables/rules/PlayTypeSettingTBL.h"
#include "tables/rules/TimeSettingTBL.h"
#include "tables/rules/WeatherSettingTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace MatchSettingTBLTestLocal {

namespace {

using GameMode = PlaySettingDefineTBL::GameMode;

// The tables are emptied before a test as well as after it, since rows could be left from tests
// that use another fixture. In TearDown they go before the base fixture does its own cleanup.
class MatchSettingTBLTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        DestroyAll();
        Engine::Random::InitState(20240517);
    }
    void TearDown() override {
        DestroyAll();
        MatchTableFixture::TearDown();
    }
    static void DestroyAll() {
        PlaySettingDefineTBL::Inst().Destroy();
        PlaySettingTypeTBL::Inst().Destroy();
        PlayTypeSettingTBL::Inst().Destroy();
        TimeSettingTBL::Inst().Destroy();
        WeatherSettingTBL::Inst().Destroy();
    }

    // The rows a weighted draw must give, from the same random numbers the table draws.
    template <class Draw>
    static std::vector<int> DrawnIds(Draw draw, int probMax, const std::vector<std::pair<int, int>>& weights,
                                     std::vector<int>& expected) {
        // Walks the weights by hand to predict each draw. With weights 10, 0 and 30, a random 9 is
        // below 10 and gives the first id. A random 10 leaves 0 after the first row, is not below
        // 0 for the second, and is below 30 for the third.
        std::vector<int> drawn;
        for (int i = 0; i < 200; ++i) {
            const auto state = Engine::Random::state();
            int r = Engine::Random::Range(0, probMax);
            // Putting the state back lets the table draw the very number just seen. This holds as
            // long as the table makes the same Range call with the same bounds and draws nothing
            // before it.
            Engine::Random::SetState(state);
            int want = 0;
            for (const auto& [id, weight] : weights) {
                if (r < weight) {
                    want = id;
                    break;
                }
                r -= weight;
            }
            expected.push_back(want);
            const auto* row = draw();
            // A null row is written as 0, the same value the prediction keeps when no weight
            // matches, so the two lists stay comparable.
            drawn.push_back(row ? row->TID : 0);
        }
        return drawn;
    }
};

TEST_F(MatchSettingTBLTest, RuleNumbersConvertToRuleTypes) {
    struct Case {
        int value;
        PlayRuleType type;
    };
    // Only 0, 1, 4 and 9 have a rule type of their own. Any other number in the list, including -1
    // and 10, becomes Max, so Max means no known rule here.
    const Case cases[] = {{0, PlayRuleType::TieBreaking}, {1, PlayRuleType::Inning1}, {4, PlayRuleType::Inning4},
                          {9, PlayRuleType::Inning9},     {2, PlayRuleType::Max},     {5, PlayRuleType::Max},
                          {10, PlayRuleType::Max},        {-1, PlayRuleType::Max},    {3, PlayRuleType::Max}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PlayTypeSettingTBL::ConvertPlayType(c.value), c.type);
    }
}

TEST_F(MatchSettingTBLTest, ARuleTypeFindsItsFirstRowAndAMissIsLoggedByName) {
    Provide("PlayTypeSetting", "11,9,1,9,80,130\n12,0,10,12,0,30\n13,0,13,15,0,40\n14,5,1,5,0,60\n");
    ASSERT_TRUE(PlayTypeSettingTBL::Inst().Initialize());
    EXPECT_EQ(PlayTypeSettingTBL::GetData(12)->playRuleType, PlayRuleType::TieBreaking);
    // Rows 12 and 13 both have rule number 0, and the earlier one in the file answers.
    EXPECT_EQ(PlayTypeSettingTBL::GetData(PlayRuleType::TieBreaking)->TID, 12);
    EXPECT_EQ(PlayTypeSettingTBL::GetData(PlayRuleType::Inning9)->maxPitchCount, 130);
    // Rule number 5 has no type, but the row is still stored and can be found by its id.
    EXPECT_EQ(PlayTypeSettingTBL::GetData(14)->playRuleType, PlayRuleType::Max);
    Engine::LogCapture log;
    EXPECT_EQ(PlayTypeSettingTBL::GetData(PlayRuleType::Inning4), nullptr);
    EXPECT_EQ(PlayTypeSettingTBL::GetData(99), nullptr);
    // A lookup by type is logged with the type's name and one by id with the number. The count of
    // 4 includes the row whose type is Max.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] PlayTypeSettingTBL(4) : PlayTypeSetting(Inning4) is not exists!",
                                        "[TBL] PlayTypeSettingTBL(4) : PlayTypeSetting(99) is not exists!"}));
}

TEST_F(MatchSettingTBLTest, TimeAndWeatherTypesComeFromTheRowIds) {
    Provide("TimeSetting", "1,10,1,100\n2,10,0,101\n3,10,1,102\n7,10,1,103\n");
    Provide("WeatherSetting", "3,5,10,20,1,rain,200\n1,5,20,30,1,sun,201\n9,5,0,5,1,snow,202\n");
    ASSERT_TRUE(TimeSettingTBL::Inst().Initialize());
    ASSERT_TRUE(WeatherSettingTBL::Inst().Initialize());
    std::vector<TimeType> times;
    for (const TimeSettingData* row : TimeSettingTBL::GetListData()) times.push_back(row->timeType);
    // Ids 1, 2 and 3 become Day, Sunset and Night, and 7, which has no type, becomes Max. The type
    // is not a column of its own, so changing a row's id changes its type.
    EXPECT_EQ(times, (std::vector<TimeType>{TimeType::Day, TimeType::Sunset, TimeType::Night, TimeType::Max}));
    std::vector<WeatherType> weathers;
    for (const WeatherSettingData* row : WeatherSettingTBL::GetListData()) weathers.push_back(row->weatherType);
    // The list follows the file, so id 3 comes before id 1.
    EXPECT_EQ(weathers, (std::vector<WeatherType>{WeatherType::Drizzle, WeatherType::Sunny, WeatherType::Max}));
    EXPECT_EQ(WeatherSettingTBL::GetData(3)->weatherIcon, "rain");
    EXPECT_FALSE(TimeSettingTBL::GetData(2)->timeActive);
}

TEST_F(MatchSettingTBLTest, ADrawFollowsTheWeightsInFileOrderAndNeverGivesAWeightOfZero) {
    Provide("TimeSetting", "1,10,1,100\n2,0,1,101\n3,30,0,102\n");
    ASSERT_TRUE(TimeSettingTBL::Inst().Initialize());
    // The total is 10 + 0 + 30. The third row counts although its active cell is 0, and the checks
    // below expect it to be drawn.
    EXPECT_EQ(TimeSettingTBL::Inst().probMax(), 40);
    std::vector<int> expected;
    const std::vector<int> drawn =
        DrawnIds([] { return TimeSettingTBL::GetRadomData(); }, 40, {{1, 10}, {2, 0}, {3, 30}}, expected);
    EXPECT_EQ(drawn, expected);
    // The remaining checks make sure that the 200 draws reach both weighted rows, so that matching
    // lists are not just one id repeated.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 2), 0);
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), 1), 0);
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), 3), 0);
}

TEST_F(MatchSettingTBLTest, ADrawWithNoPositiveTotalGivesNothing) {
    // The first text adds up to 0 and the second to -5 + 3 = -2. Both load successfully, but the
    // draw gives null even though the second has a row of weight 3.
    for (const char* text : {"1,0,1,300\n2,0,1,301\n", "1,-5,1,300\n2,3,1,301\n"}) {
        SCOPED_TRACE(text);
        TimeSettingTBL::Inst().Destroy();
        Provide("TimeSetting", text);
        ASSERT_TRUE(TimeSettingTBL::Inst().Initialize());
        EXPECT_EQ(TimeSettingTBL::GetRadomData(), nullptr);
    }
    Provide("WeatherSetting", "1,0,20,30,1,sun,201\n");
    ASSERT_TRUE(WeatherSettingTBL::Inst().Initialize());
    EXPECT_EQ(WeatherSettingTBL::GetRadomData(), nullptr);
}

TEST_F(MatchSettingTBLTest, AMissingFileKeepsTheOldTotalButDrawsNothing) {
    Provide("WeatherSetting", "1,60,18,27,1,sun,1\n2,40,14,22,1,cloud,2\n");
    ASSERT_TRUE(WeatherSettingTBL::Inst().Initialize());
    WeatherSettingTBL::Inst().Destroy();
    // This drops the text provided above, so the next Initialize finds no file.
    AssetLoader::Destroy();
    EXPECT_FALSE(WeatherSettingTBL::Inst().Initialize());
    // The old total, 60 + 40, is still there, but no rows are. A positive total alone therefore
    // does not mean that a draw gives a row, and callers must check for null.
    EXPECT_EQ(WeatherSettingTBL::Inst().probMax(), 100);
    EXPECT_EQ(WeatherSettingTBL::GetRadomData(), nullptr);
}

TEST_F(MatchSettingTBLTest, AReloadAfterDestroyHoldsEachRowOnce) {
    Provide("WeatherSetting", "1,60,18,27,1,sun,1\n2,40,14,22,1,cloud,2\n");
    ASSERT_TRUE(WeatherSettingTBL::Inst().Initialize());
    WeatherSettingTBL::Inst().Destroy();
    // The provided text is still available, so the same two rows load again. Rows added to an old
    // list would show ids 1, 2, 1, 2, and an unreset total would be 200.
    ASSERT_TRUE(WeatherSettingTBL::Inst().Initialize());
    std::vector<int> ids;
    for (const WeatherSettingData* row : WeatherSettingTBL::GetListData()) ids.push_back(row->TID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(WeatherSettingTBL::Inst().probMax(), 100);
    EXPECT_EQ(WeatherSettingTBL::Inst().ToString(), "WeatherSettingTBL(2)");
}

TEST_F(MatchSettingTBLTest, AModeWithoutARowIsAWarningNamingItAndZero) {
    Provide("PlaySettingDefine", "0,1\n1,2\n");
    ASSERT_TRUE(PlaySettingDefineTBL::Inst().Initialize());
    // Event_Ranking_AI has the value 1 and so finds the second row, whose setting is 2.
    EXPECT_EQ(PlaySettingDefineTBL::Inst().GetPlaySettingType(GameMode::Event_Ranking_AI), 2);
    Engine::LogCapture log;
    EXPECT_EQ(PlaySettingDefineTBL::Inst().GetPlaySettingType(GameMode::Event_Ranking_User), 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"[Warning] Not contained Key. Mode : Event_Ranking_User"});
}

TEST_F(MatchSettingTBLTest, PlaySettingFlagsAreTrueAboveZero) {
    // Row 1 has 0 and -1 in its flag cells and row 2 has numbers above zero. A negative flag must
    // read as false, so a plain test for non-zero would not do.
    Provide("PlaySettingType", "1,9,12,0,10,0,-1,10,5\n2,9,12,2,10,1,1,10,7\n");
    ASSERT_TRUE(PlaySettingTypeTBL::Inst().Initialize());
    const auto* off = PlaySettingTypeTBL::Inst().GetData(1);
    const auto* on = PlaySettingTypeTBL::Inst().GetData(2);
    // Both rows are read through these pointers below, so a missing one has to end the test here.
    ASSERT_NE(off, nullptr);
    ASSERT_NE(on, nullptr);
    EXPECT_FALSE(off->isTieBreak);
    EXPECT_FALSE(off->isCalledGame);
    EXPECT_TRUE(on->isTieBreak);
    EXPECT_TRUE(on->isCalledGame);
    EXPECT_EQ(on->calledGameInning, 7);
    Engine::LogCapture log;
    EXPECT_EQ(PlaySettingTypeTBL::Inst().GetData(5), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"[Warning] Not contained Key. tid : 5"});
}

TEST_F(MatchSettingTBLTest, TheSampleSettingsLoad) {
    for (const char* file :
         {"PlaySettingDefine", "PlaySettingType", "PlayTypeSetting", "TimeSetting", "WeatherSetting"}) {
        ProvideSample(file);
    }
    EXPECT_TRUE(PlaySettingDefineTBL::Inst().Initialize());
    EXPECT_TRUE(PlaySettingTypeTBL::Inst().Initialize());
    EXPECT_TRUE(PlayTypeSettingTBL::Inst().Initialize());
    EXPECT_TRUE(TimeSettingTBL::Inst().Initialize());
    EXPECT_TRUE(WeatherSettingTBL::Inst().Initialize());
    // Every mode's play-setting type exists.
    Engine::LogCapture log;
    // Follows each mode to its setting number and that number to a row. The capture starts after
    // the loads, so the empty log covers just these lookups, warnings included.
    for (GameMode mode : {GameMode::BasicMode, GameMode::Event_Ranking_AI, GameMode::Event_Ranking_User}) {
        EXPECT_NE(PlaySettingTypeTBL::Inst().GetData(PlaySettingDefineTBL::Inst().GetPlaySettingType(mode)), nullptr);
    }
    EXPECT_EQ(log.Entries().size(), 0u);
    // A row comes back only when rows are loaded and their weights add up to more than zero, so
    // this checks the sample's weights too.
    EXPECT_NE(TimeSettingTBL::GetRadomData(), nullptr);
    EXPECT_NE(WeatherSettingTBL::GetRadomData(), nullptr);
}

}  // namespace

}  // namespace MatchSettingTBLTestLocal
