/*
 * Runs the same cases over ten rule vectors: tables that read one float per line and accept a file
 * only when its line count equals the member count. Make wraps each table's static calls in a
 * Vector of plain numbers and strings, AllVectors lists them, and the tests walk that list,
 * feeding text through Provide and then calling Initialize. Expected values and error lines are
 * built by the helpers Expected and Miss. The tables are process-wide singletons, so the fixture
 * empties them before and after each test, and a test has to provide its text before it loads.
 */
#include "base/TableLoadError.h"
#include "core/app/TableManager.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddDefenderTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/AddRunnerConstTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultDefenderTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/IngameCommonTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace RuleVectorTBLTestLocal {

namespace {

// One rule vector seen through its member numbers, so the ten tables share one table of cases.
struct Vector {
    std::string file;
    int count;
    // Zero-based column of the value in a line. It is 2 for DefaultRunnerConstTBL and 0 for the
    // other nine, and it is handed to Lines so the generated text puts the number where the table
    // looks.
    int cell;
    std::string description;  // e.g. "AddRunner({0})"
    std::string word;
    // Points at the singleton and does not own it, so each list built by AllVectors refers to the
    // same ten tables.
    ITable* table;
    // Takes a plain int so that tests can also ask for numbers no member has, such as -1 or count
    // + 7.
    std::function<float(int)> get;
    std::function<std::string(int)> name;
    std::string lastMember;     // member count - 1
    std::string closingMember;  // the member that counts them
};

// T is the table and E the enum its GetData takes. The two lambdas capture nothing, because T's
// data is reached through static calls, and the cast inside them does no range check.
template <class T, class E>
Vector Make(std::string file, int cell, std::string description, std::string word, std::string last,
            std::string closing) {
    // The values go in by position, in the order of Vector's fields. Several neighbours are
    // strings, so swapping two of them, such as the last and closing member, would still compile
    // and only show up as failing expectations.
    return {std::move(file),
            T::Count,
            cell,
            std::move(description),
            std::move(word),
            &T::Inst(),
            [](int n) { return T::GetData(static_cast<E>(n)); },
            [](int n) { return EnumName(static_cast<E>(n)); },
            std::move(last),
            std::move(closing)};
}

// To cover another rule vector, add its row here. The description must contain {0}, and the last
// argument names the enum member whose number equals the count.
std::vector<Vector> AllVectors() {
    return {
        Make<AddBatterTBL, AddBatterData>("AddBatter", 0, "AddBatterTBL({0})", "rule", "Add_BuntPowerMax_StatMax",
                                          "Max"),
        Make<AddDefenderTBL, AddDefenderData>("AddDefender", 0, "AddDefenderTBL({0})", "rule",
                                              "Add_Outfielder_Throw_OffTarget_Prob_Min", "Max"),
        Make<AddPitcherTBL, AddPitcherData>("AddPitcher", 0, "AddPitcherTBL({0})", "rule",
                                            "Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN", "Max"),
        Make<AddRunnerConstTBL, AddRunnerConstType>("AddRunner", 0, "AddRunner({0})", "type",
                                                    "ADD_Hold_Out_Protage_MIN", "total"),
        Make<DefaultBatterTBL, DefaultBatterData>("DefaultBatter", 0, "DefaultBatterTBL({0})", "rule",
                                                  "HitzoneSpot_Random_Max", "Max"),
        Make<DefaultCommonTBL, DefaultCommonData>("DefaultCommon", 0, "DefaultCommonTBL({0})", "rule",
                                                  "CONDITION_EFFECT_BEST", "Max"),
        Make<DefaultDefenderTBL, DefaultDefenderData>("DefaultDefender", 0, "DefaultDefenderTBL({0})", "rule",
                                                      "CatcherPositionPenalty_Zero_StealThrowDelay", "Max"),
        Make<DefaultPitcherTBL, DefaultPitcherData>("DefaultPitcher", 0, "DefaultPitcherTBL({0})", "rule",
                                                    "Stamina_MAX_Value", "Max"),
        Make<DefaultRunnerConstTBL, DefaultRunnerConstType>("DefaultRunnerConstTBL", 2, "DefaultRunnerConstTBL({0})",
                                                            "type", "OverLeadHoldOutReturnTime", "total"),
        Make<IngameCommonTBL, IngameCommonData>("IngameCommon", 0, "IngameCommonTBL({0})", "rule",
                                                "VsUser_PlayerInfoTime", "Max"),
    };
}

// Builds the text ToString is expected to give: "AddRunner({0})" with count 0 becomes
// "AddRunner(0)". Without {0} in the description, find would return npos and replace would throw.
std::string Described(const Vector& v, int count) {
    std::string text = v.description;
    text.replace(text.find("{0}"), 3, std::to_string(count));
    return text;
}

// The count is the number of values the table holds at the time of the lookup, not the number it
// should hold, so a lookup after a failed load expects 0 here.
std::string Miss(const Vector& v, int count, const std::string& member) {
    return "[TBL] " + Described(v, count) + " : " + v.word + "(" + member + ") find failed!";
}

// Expected(3) is 0.5, 1.5, 2.5. Halves are exact in a float, so the vectors can be compared with
// plain equality, and since every value differs, a swapped or shifted line is noticed.
std::vector<float> Expected(int count) {
    std::vector<float> values;
    for (int n = 0; n < count; ++n) values.push_back(static_cast<float>(n) + 0.5f);
    return values;
}

std::vector<float> Held(const Vector& v) {
    std::vector<float> values;
    for (int n = 0; n < v.count; ++n) values.push_back(v.get(n));
    return values;
}

// The list is built while the fixture object is constructed, before SetUp runs, so SetUp can
// already walk it.
class RuleVectorTBLTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        for (Vector& v : vectors_) v.table->Destroy();
    }
    // The registry is cleared as well, because one test registers AddRunnerConstTBL with it and
    // that entry would otherwise remain for later tests.
    void TearDown() override {
        for (Vector& v : vectors_) v.table->Destroy();
        TableManager::Inst().Destroy();
        MatchTableFixture::TearDown();
    }

    std::vector<Vector> vectors_ = AllVectors();
};

TEST_F(RuleVectorTBLTest, AFileOfExactlyTheMemberCountLoadsEveryValueInLineOrder) {
    for (const Vector& v : vectors_) {
        SCOPED_TRACE(v.file);
        // Ties the list to the enums: number count - 1 must be the last real member and number
        // count the closing one. A member added without updating the row above fails here by name.
        EXPECT_EQ(v.name(v.count - 1), v.lastMember);
        EXPECT_EQ(v.name(v.count), v.closingMember);
        Provide(v.file, Lines(v.count, v.cell));
        ASSERT_TRUE(v.table->Initialize());
        EXPECT_EQ(v.table->ToString(), Described(v, v.count));
        EXPECT_EQ(Held(v), Expected(v.count));
    }
}

TEST_F(RuleVectorTBLTest, OneLineShortOrOverHoldsNothingAndEveryLookupMisses) {
    for (const Vector& v : vectors_) {
        // The count has to match exactly. For IngameCommon, which holds 17 values, both 16 and 18
        // lines make Initialize return false and leave nothing held, not even the lines that did
        // parse.
        for (int lines : {v.count - 1, v.count + 1}) {
            SCOPED_TRACE(v.file + " with " + std::to_string(lines) + " lines");
            Provide(v.file, Lines(lines, v.cell));
            EXPECT_FALSE(v.table->Initialize());
            EXPECT_EQ(v.table->ToString(), Described(v, 0));
            // Opened after Initialize so that it holds just the two failed lookups below, in the
            // order they are made.
            Engine::LogCapture log;
            EXPECT_EQ(v.get(0), 0.0f);
            EXPECT_EQ(v.get(v.count - 1), 0.0f);
            EXPECT_EQ(log.Messages(Engine::LogType::Error),
                      (std::vector<std::string>{Miss(v, 0, v.name(0)), Miss(v, 0, v.lastMember)}));
        }
    }
}

// A wrong count makes Initialize return false, and the registry turns that into an error line. The
// description in it is taken after the vector was emptied, hence AddRunner(0) and not the 34 lines
// provided.
TEST_F(RuleVectorTBLTest, TheRegistryReportsAFailedCountWithAnEmptyDescription) {
    Provide("AddRunner", Lines(34));
    TableManager::Inst().Register(&AddRunnerConstTBL::Inst());
    Engine::LogCapture log;
    TableManager::Inst().Initialize();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] Table initialize failed! : AddRunner(0)"});
}

TEST_F(RuleVectorTBLTest, MembersOutsideAFullVectorMissByNameOrNumber) {
    for (const Vector& v : vectors_) {
        SCOPED_TRACE(v.file);
        Provide(v.file, Lines(v.count, v.cell));
        ASSERT_TRUE(v.table->Initialize());
        // A number with an enum name is reported by that name, so count itself appears as the
        // closing member. Numbers without a name, -1 and count + 7, appear as digits. All three
        // return 0.0f.
        Engine::LogCapture log;
        EXPECT_EQ(v.get(v.count), 0.0f);
        EXPECT_EQ(v.get(-1), 0.0f);
        EXPECT_EQ(v.get(v.count + 7), 0.0f);
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  (std::vector<std::string>{Miss(v, v.count, v.closingMember), Miss(v, v.count, "-1"),
                                            Miss(v, v.count, std::to_string(v.count + 7))}));
    }
}

TEST_F(RuleVectorTBLTest, TheRunnerDefaultsReadTheThirdCellAndNeedIt) {
    std::string text;
    for (int n = 0; n < 31; ++n) text += "Base" + std::to_string(n) + ",speed label," + std::to_string(n) + ".5,99\n";
    Provide("DefaultRunnerConstTBL", text);
    ASSERT_TRUE(DefaultRunnerConstTBL::Inst().Initialize());
    EXPECT_EQ(DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseSpeedMPS_MAX), 0.5f);
    EXPECT_EQ(DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::OverLeadHoldOutReturnTime), 30.5f);

    // The first row is complete and the second has no third cell. The load throws there, and
    // neither the 1 just read nor the 31 values from the load before survive.
    Provide("DefaultRunnerConstTBL", "a,b,1\nc,2\n");
    EXPECT_THROW(DefaultRunnerConstTBL::Inst().Initialize(), TableLoadError);
    EXPECT_EQ(DefaultRunnerConstTBL::Inst().ToString(), "DefaultRunnerConstTBL(0)");
}

TEST_F(RuleVectorTBLTest, AMalformedCellEndsTheLoadWithoutKeepingPartOfAVector) {
    // A full load comes first so that the (0) below shows two things: the failed load drops the
    // old 17 values as well as the 1 and 2 parsed before "fast".
    Provide("IngameCommon", Lines(17));
    ASSERT_TRUE(IngameCommonTBL::Inst().Initialize());
    Provide("IngameCommon", "1\n2\nfast\n4\n");
    EXPECT_THROW(IngameCommonTBL::Inst().Initialize(), TableLoadError);
    EXPECT_EQ(IngameCommonTBL::Inst().ToString(), "IngameCommonTBL(0)");
}

TEST_F(RuleVectorTBLTest, AnEmptyLineEndsTheFileSoTheCountFails) {
    std::string text = Lines(17);
    // The first "5.5" ends the sixth line, and adding its 4 characters lands just past the line
    // break. The empty line goes in there, so reading stops after six values and the count of 17
    // is not met. No exception is thrown.
    text.insert(text.find("5.5\n") + 4, "\n");
    Provide("IngameCommon", text);
    EXPECT_FALSE(IngameCommonTBL::Inst().Initialize());
    EXPECT_EQ(IngameCommonTBL::Inst().ToString(), "IngameCommonTBL(0)");
}

TEST_F(RuleVectorTBLTest, DestroyEmptiesAVectorUntilTheNextLoad) {
    Provide("DefaultCommon", Lines(36));
    ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    DefaultCommonTBL::Inst().Destroy();
    Engine::LogCapture log;
    EXPECT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max), 0.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] DefaultCommonTBL(0) : rule(Stat_Max) find failed!"});
    // No new text is provided: Destroy drops the values but leaves the loaded asset in place, so
    // the same 36 lines can be read again.
    ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    EXPECT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max), 0.5f);
}

TEST_F(RuleVectorTBLTest, TheSampleVectorsLoadWithTheirExactCounts) {
    for (const Vector& v : vectors_) {
        SCOPED_TRACE(v.file);
        ProvideSample(v.file);
        EXPECT_TRUE(v.table->Initialize());
        EXPECT_EQ(v.table->ToString(), Described(v, v.count));
    }
    // Generated lines rise with the member number; this compares two members of the sample data by
    // meaning, where the maximum must lie above the minimum.
    EXPECT_GT(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max),
              DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min));
}

}  // namespace

}  // namespace RuleVectorTBLTestLocal
