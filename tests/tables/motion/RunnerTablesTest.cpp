/*
 * Loads the runner tables from short texts and checks how rows are grouped, looked up and refused.
 * The tables are singletons, so the fixture empties three of them around each test.
 * RunnerMotionConstTBL behaves differently from the rest: bad lines and failed lookups are logged
 * instead of thrown, and its values survive Destroy. The last test loads the sample files and
 * expects no log output at all.
 */
#include "base/TableLoadError.h"
#include "tables/motion/Default_Motion_ReplaceTBL.h"
#include "tables/motion/RunPathTBL.h"
#include "tables/motion/RunnerEventMotionTBL.h"
#include "tables/motion/RunnerReachMotionTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace RunnerTablesTestLocal {

namespace {

using Vesk::Mechanism::REventMotion;
using Vesk::Mechanism::REACH_ACT_CHECK_TYPE;
using Vesk::Mechanism::RReachMotion;

// A path line whose limits are 9 to 16 in cell order.
std::string Path(int type, int stdBase, int section) {
    // After the three arguments come 1,0,2 and 3,0,4, from which startPos and endPos take x and z
    // around a 0 cell; the eight limits follow.
    return std::to_string(type) + "," + std::to_string(stdBase) + "," + std::to_string(section) +
           ",1,0,2,3,0,4,9,10,11,12,13,14,15,16\n";
}

// RunnerMotionConstTBL is not cleared here, and destroying it would not reset its values anyway. A
// test that reads a constant should therefore provide the line for it.
class RunnerTablesTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        RunPathTBL::Inst().Destroy();
        RunnerEventMotionTBL::Inst().Destroy();
        RunnerReachMotionTBL::Inst().Destroy();
    }
    void TearDown() override {
        RunPathTBL::Inst().Destroy();
        RunnerEventMotionTBL::Inst().Destroy();
        RunnerReachMotionTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

TEST_F(RunnerTablesTest, RunPathsGroupByKindThenBaseOfOriginInFileOrder) {
    // As base and section the lines are 0/0, 1/1, 0/1 and 0/2. Base 0 collects sections 0, 1, 2
    // although the line for base 1 stands between them.
    Provide("RunPathTBL", Path(2, 0, 0) + Path(2, 1, 1) + Path(2, 0, 1) + Path(2, 0, 2));
    ASSERT_TRUE(RunPathTBL::Inst().Initialize());
    // The description counts kinds, not rows: four lines of one kind give 1.
    EXPECT_EQ(RunPathTBL::Inst().ToString(), "RunPathTBL(1)");
    const auto& kinds = RunPathTBL::GetHashData();
    ASSERT_TRUE(kinds.contains(runPathType::OutField));
    // Flattened into pairs so that the order in which the bases are iterated is compared as well.
    std::vector<std::pair<int, std::vector<int>>> grouped;
    for (const auto& [stdBase, rows] : kinds.at(runPathType::OutField)) {
        std::vector<int> sections;
        for (const RunPathData& row : rows) sections.push_back(row.sectionStartBase);
        grouped.emplace_back(stdBase, sections);
    }
    EXPECT_EQ(grouped, (std::vector<std::pair<int, std::vector<int>>>{{0, {0, 1, 2}}, {1, {1}}}));

    // The straight lead-in is written angle first, distance second.
    const RunPathData& row = kinds.at(runPathType::OutField).at(0).front();
    EXPECT_EQ((std::vector<float>{row.startPos.x, row.startPos.z, row.endPos.x, row.endPos.z}),
              (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ((std::vector<float>{row.curveAngleMin, row.curveDistMin, row.linearAngleMin, row.linearDistMin,
                                  row.curveAngleMax, row.curveDistMax, row.linearAngleMax, row.linearDistMax}),
              (std::vector<float>{9, 10, 11, 12, 13, 14, 15, 16}));
    // A path line fills only the limits; the section list is still empty after the load.
    EXPECT_TRUE(row.curveSectionList.empty());
}

// The state cell may be a name or a number, so 14 reads as Out. Two rows for Lead are both kept,
// since rows are a plain sequence and not keyed by state.
TEST_F(RunnerTablesTest, EventMotionsKeepFileOrderAndStatesByName) {
    Provide("REventMotionData", "1,Lead,-1,2,0,0.8\n2,Lead,2,2,1,0.6\n3,14,-1,14,0,1.2\n");
    ASSERT_TRUE(RunnerEventMotionTBL::Inst().Initialize());
    std::vector<std::pair<REventMotion, int>> rows;
    for (const auto& row : RunnerEventMotionTBL::GetTBL()) rows.emplace_back(row.state, row.motionType);
    EXPECT_EQ(rows, (std::vector<std::pair<REventMotion, int>>{
                        {REventMotion::Lead, -1}, {REventMotion::Lead, 2}, {REventMotion::Out, -1}}));

    // A name in the wrong case, an unknown name, and a number one past Out that names no member.
    for (const char* bad : {"1,lead,-1,2,0,0.8\n", "1,Sprint,-1,2,0,0.8\n", "1,15,-1,2,0,0.8\n"}) {
        SCOPED_TRACE(bad);
        RunnerEventMotionTBL::Inst().Destroy();
        Provide("REventMotionData", bad);
        EXPECT_THROW(RunnerEventMotionTBL::Inst().Initialize(), TableLoadError);
    }
}

TEST_F(RunnerTablesTest, ReachMotionsAreFoundByMotionButNeverForNone) {
    Provide("RReachMotionData", "None,0,0,0,TIME,0.1,0.5\nBase23HeadFirst,9,9,1,DISTANCE,3,1.2\n"
                                "HomeBaseClap,20,20,0,TIME,0.25,2\n");
    ASSERT_TRUE(RunnerReachMotionTBL::Inst().Initialize());
    // The file does have a row for None, yet looking it up gives null.
    EXPECT_EQ(RunnerReachMotionTBL::GetData(RReachMotion::None), nullptr);
    const auto* slide = RunnerReachMotionTBL::GetData(RReachMotion::Base23HeadFirst);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->actCheckType, REACH_ACT_CHECK_TYPE::DISTANCE);
    EXPECT_EQ(slide->param2, 1);
    Engine::LogCapture log;
    // A motion without a row is also null, and the capture shows that asking for it writes nothing
    // to the log.
    EXPECT_EQ(RunnerReachMotionTBL::GetData(RReachMotion::Base1Break), nullptr);
    struct Case {
        RReachMotion motion;
        float act;
    };
    // -1 is the answer when there is no usable row. None gets it too, although its line holds 0.1.
    // Only the first element spells out Case, which is enough to fix the type of the list.
    for (const Case& c : {Case{RReachMotion::HomeBaseClap, 0.25f}, {RReachMotion::Base23HeadFirst, 3.0f},
                          {RReachMotion::Base1Break, -1.0f}, {RReachMotion::None, -1.0f}}) {
        SCOPED_TRACE(EnumName(c.motion));
        EXPECT_EQ(RunnerReachMotionTBL::GetMotionActValue(c.motion), c.act);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RunnerTablesTest, AReachMotionWrittenTwiceOrABadCheckTypeFailsTheLoad) {
    // In turn: the same motion on two lines, a check type that is no member, and a line one cell
    // short.
    for (const char* text : {"Base1Normal,1,1,0,TIME,0.1,0.5\nBase1Normal,2,1,0,TIME,0.1,0.5\n",
                             "Base1Normal,1,1,0,SECONDS,0.1,0.5\n", "Base1Normal,1,1,0,TIME,0.1\n"}) {
        SCOPED_TRACE(text);
        RunnerReachMotionTBL::Inst().Destroy();
        Provide("RReachMotionData", text);
        EXPECT_THROW(RunnerReachMotionTBL::Inst().Initialize(), TableLoadError);
    }
}

TEST_F(RunnerTablesTest, MotionConstantsLogSurplusLinesAndMissByType) {
    std::string text;
    for (int n = 0; n < 16; ++n) text += std::to_string(n) + ",label," + std::to_string(n) + ".5\n";
    Provide("RunnerMotionConstTBL", text);
    // Captured from before the load, because the messages about surplus lines belong to the
    // expected output.
    Engine::LogCapture log;
    // Surplus lines are logged and skipped; the load still succeeds.
    EXPECT_TRUE(RunnerMotionConstTBL::Inst().Initialize());
    EXPECT_EQ(RunnerMotionConstTBL::GetData(RunnerMotionConstType::RunnerTagUpDist), 13.5f);
    // Max and -1 both lie outside the table and give 0.0f plus a log line, not an out-of-range
    // read.
    EXPECT_EQ(RunnerMotionConstTBL::GetData(RunnerMotionConstType::Max), 0.0f);
    EXPECT_EQ(RunnerMotionConstTBL::GetData(static_cast<RunnerMotionConstType>(-1)), 0.0f);
    // Messages come in call order, two from the load and two from the lookups. Max is printed by
    // name, while 15 and -1 have none and appear as numbers.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] RunnerMotionConstTBL(14) : data(Max) add failed!",
                                        "[TBL] RunnerMotionConstTBL(14) : data(15) add failed!",
                                        "[TBL] RunnerMotionConstTBL(14) : type(Max) find failed!",
                                        "[TBL] RunnerMotionConstTBL(14) : type(-1) find failed!"}));
}

TEST_F(RunnerTablesTest, MotionConstantsOutliveDestroyAndAShortFileKeepsTheRest) {
    Provide("RunnerMotionConstTBL", "0,a,1\n1,b,2\n2,c,3\n");
    ASSERT_TRUE(RunnerMotionConstTBL::Inst().Initialize());
    RunnerMotionConstTBL::Inst().Destroy();
    Provide("RunnerMotionConstTBL", "0,a,7\n");
    ASSERT_TRUE(RunnerMotionConstTBL::Inst().Initialize());
    EXPECT_EQ((std::vector<float>{RunnerMotionConstTBL::GetData(RunnerMotionConstType::RunnerTurningTime),
                                  RunnerMotionConstTBL::GetData(RunnerMotionConstType::CeremonyExtraTime),
                                  RunnerMotionConstTBL::GetData(RunnerMotionConstType::HoldStandingDistance)}),
              (std::vector<float>{7, 2, 3}));
}

TEST_F(RunnerTablesTest, TheDefaultMotionTableReplacesNothing) {
    Default_Motion_ReplaceTBL& table = Default_Motion_ReplaceTBL::Inst();
    // Succeeds without any text having been provided for this table.
    EXPECT_TRUE(table.Initialize());
    EXPECT_EQ(table.ToString(), "Default_Motion_ReplaceTBL");
    for (MOTION_REPLACE_TYPE type : {MOTION_REPLACE_TYPE::Offense, MOTION_REPLACE_TYPE::Defense}) {
        SCOPED_TRACE(EnumName(type));
        // Filled beforehand so that the test can tell a cleared output from an untouched one: a
        // failed lookup must still empty the name, and likewise the clip list below.
        std::string name = "stale";
        EXPECT_FALSE(table.GetAnimatorName(type, name));
        EXPECT_EQ(name, "");
        std::vector<Default_Motion_ReplaceClip> clips = {{"Idle", "Idle_B"}};
        EXPECT_FALSE(table.GetClipList(type, clips));
        EXPECT_TRUE(clips.empty());
    }
}

TEST_F(RunnerTablesTest, TheSampleRunnerTablesLoad) {
    for (const char* file : {"RunPathTBL", "REventMotionData", "RReachMotionData", "RunnerMotionConstTBL"}) {
        ProvideSample(file);
    }
    Engine::LogCapture log;
    EXPECT_TRUE(RunPathTBL::Inst().Initialize());
    EXPECT_TRUE(RunnerEventMotionTBL::Inst().Initialize());
    EXPECT_TRUE(RunnerReachMotionTBL::Inst().Initialize());
    EXPECT_TRUE(RunnerMotionConstTBL::Inst().Initialize());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(RunPathTBL::Inst().ToString(), "RunPathTBL(3)");
    // Every motion but None has its row.
    for (const auto& entry : EnumTableOf<RReachMotion>().Entries()) {
        // None has to be skipped because its lookup is null whether or not the file has a row for
        // it.
        if (entry.value == RReachMotion::None) continue;
        EXPECT_NE(RunnerReachMotionTBL::GetData(entry.value), nullptr) << entry.name;
    }
}

}  // namespace

}  // namespace RunnerTablesTestLocal
