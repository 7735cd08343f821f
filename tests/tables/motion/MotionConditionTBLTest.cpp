/*
 * Feeds short comma-separated texts to the motion tables and compares what they parsed with rows
 * written out by hand. Each test hands a text to the fixture under a file name, calls Initialize
 * on the table that reads it, then looks at the rows through the static GetData. The tables are
 * singletons reached through Inst(), so their rows outlive a test unless they are destroyed.
 * Kinds() lets two of the tests run one scenario over four condition tables. The last test joins
 * both sides: motion numbers named by the condition rows must exist in the matching motion info
 * table.
 */
#include "base/TableLoadError.h"
#include "tables/motion/DHitCatchMotionInfoTBL.h"
#include "tables/motion/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_WaistTBL.h"
#include "tables/motion/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/motion/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_WaistTBL.h"
#include "tables/motion/DTagCastMotionConditionTBL.h"
#include "tables/motion/DTagCastMotionInfoTBL.h"
#include "tables/motion/DThrowCatchMotionConditionTBL.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"
#include "tables/motion/DThrowMotionConditionTBL.h"
#include "tables/motion/DThrowMotionInfoTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace MotionConditionTBLTestLocal {

namespace {

// A condition row as every kind reads it: the chosen motion, Count and the pairs by name.
struct Parsed {
    int Result = 0;
    int Count = 0;
    std::vector<std::string> types;
    std::vector<int> params;
    // Memberwise equality lets a whole vector of rows be compared in one EXPECT_EQ, types and
    // params included.
    bool operator==(const Parsed&) const = default;
};

// The row types of the tables hold different condition enums, so their rows cannot be compared
// with one expected type. Turning each enumerator into its name removes that difference. types[i]
// belongs to params[i], because both keep the order of the row.
template <class Row>
std::vector<Parsed> ParsedRows(const std::vector<Row>& rows) {
    std::vector<Parsed> parsed;
    for (const Row& row : rows) {
        // Members are filled in declaration order; types starts empty and the loop adds the names.
        // Reordering the members of Parsed would swap Result and Count here without a compile
        // error.
        Parsed p{row.Result, row.Count, {}, row.ConditionParam};
        for (auto type : row.ConditionType) p.types.push_back(EnumName(type));
        parsed.push_back(p);
    }
    return parsed;
}

// One kind of condition table: the cells before Count and two of its condition types, the
// second written by number.
struct Kind {
    // Name the text is provided under; it must be the one this table loads, or Initialize will not
    // see the text.
    std::string file;
    // Points at a singleton, so a Kind does not own it and may be copied freely.
    ITable* table;
    std::string fixed;  // the cells before Count, Result being 77
    std::string first;
    std::string second;
    // Must be the numeric value of the member named in second: the row is written with this number
    // and expected back under that name.
    int secondNumber;
    // GetData is a static of each table class and returns that class's own row type, so it is
    // wrapped here instead of being called through the ITable pointer.
    std::function<std::vector<Parsed>()> rows;
};

// Easy_Ground represents the hit catch tables, whose GetData calls share one row type. The fixed
// cells differ in number: the throw kind has 78 as its DoubleStepID, the throw catch kind has
// 10000 as its Priority, and the other two go straight from Result to Count.
std::vector<Kind> Kinds() {
    return {
        {"DHitCatchMotion_Easy_Ground", &DHitCatchMotion_Easy_GroundTBL::Inst(), "1,77", "IsFly", "InFielder", 5,
         [] { return ParsedRows(DHitCatchMotion_Easy_GroundTBL::GetData()); }},
        {"DThrowMotionCondition", &DThrowMotionConditionTBL::Inst(), "1,77,78", "DistMax", "CatchRun", 12,
         [] { return ParsedRows(DThrowMotionConditionTBL::GetData()); }},
        {"DThrowCatchMotionCondition", &DThrowCatchMotionConditionTBL::Inst(), "1,77,10000", "Relay", "TossCatch", 20,
         [] { return ParsedRows(DThrowCatchMotionConditionTBL::GetData()); }},
        {"DTagCastMotionCondition", &DTagCastMotionConditionTBL::Inst(), "1,77", "Hold2B", "HomeBase", 10,
         [] { return ParsedRows(DTagCastMotionConditionTBL::GetData()); }},
    };
}

// Clears the tables on both sides of a test: before, so that rows left by earlier code cannot
// satisfy an expectation, and after, so that nothing loaded here reaches the next test.
class MotionConditionTBLTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        for (ITable* table : AllTables()) table->Destroy();
    }
    void TearDown() override {
        // Teardown mirrors setup: the tables are emptied while the base fixture is still up, and
        // the base goes last.
        for (ITable* table : AllTables()) table->Destroy();
        MatchTableFixture::TearDown();
    }

    // A table used in this file has to be listed here, or its rows survive from one test to the
    // next. The sample test also loads everything in this list, so a new entry needs its sample
    // file provided there too.
    static std::vector<ITable*> AllTables() {
        return {&DHitCatchMotion_Easy_GroundTBL::Inst(),     &DHitCatchMotion_Easy_High_FlyTBL::Inst(),
                &DHitCatchMotion_Easy_WaistTBL::Inst(),      &DHitCatchMotion_Easy_HeightTBL::Inst(),
                &DHitCatchMotion_SafeFast_GroundTBL::Inst(), &DHitCatchMotion_SafeFast_WaistTBL::Inst(),
                &DHitCatchMotion_SafeFast_HeightTBL::Inst(), &DHitCatchMotion_Tough_GroundTBL::Inst(),
                &DHitCatchMotion_Tough_WaistTBL::Inst(),     &DHitCatchMotion_Tough_HeightTBL::Inst(),
                &DHitCatchMotion_Dynamic_GroundTBL::Inst(),  &DHitCatchMotion_Fence_PlayTBL::Inst(),
                &DHitCatchMotion_Line_DriveTBL::Inst(),      &DHitCatchMotionInfoTBL::Inst(),
                &DThrowMotionConditionTBL::Inst(),           &DThrowMotionInfoTBL::Inst(),
                &DThrowCatchMotionConditionTBL::Inst(),      &DThrowCatchMotionInfoTBL::Inst(),
                &DTagCastMotionConditionTBL::Inst(),         &DTagCastMotionInfoTBL::Inst()};
    }
};

// Count alone decides how many name and parameter pairs are taken from a line. Extra cells are no
// error, and a Count of zero or below reads no pair at all.
TEST_F(MotionConditionTBLTest, CountSaysHowManyPairsAreReadAndTheRestIsIgnored) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.file);
        // The five lines share their fixed cells and differ from Count on. For Easy_Ground the
        // fourth is 1,77,2,IsFly,1,5,-3, which mixes a type given by name with one given by number
        // and has a negative parameter; it reads as IsFly with 1 and InFielder with -3.
        const std::string text = k.fixed + ",0\n" +                                               // no conditions
                                 k.fixed + ",0," + k.first + ",1\n" +                             // a pair behind 0
                                 k.fixed + ",1," + k.first + ",1,9\n" +                           // a cell behind it
                                 k.fixed + ",2," + k.first + ",1," + std::to_string(k.secondNumber) + ",-3\n" +
                                 k.fixed + ",-2," + k.first + ",1\n";
        Provide(k.file, text);
        k.table->Destroy();
        ASSERT_TRUE(k.table->Initialize());
        // The first two rows come out equal because the pair behind a Count of 0 is not read. The
        // last keeps -2 as written instead of being clamped to 0.
        const std::vector<Parsed> expected = {
            {77, 0, {}, {}},
            {77, 0, {}, {}},
            {77, 1, {k.first}, {1}},
            {77, 2, {k.first, k.second}, {1, -3}},
            {77, -2, {}, {}},
        };
        // Comparing the full vectors also pins the number of rows and their file order.
        EXPECT_EQ(k.rows(), expected);
    }
}

// Each bad line is put between two good ones, which shows both halves of the rule: what was read
// before the error stays in the table, and nothing after it is read.
TEST_F(MotionConditionTBLTest, AMalformedConditionFailsTheLoadKeepingTheRowsBefore) {
    for (const Kind& k : Kinds()) {
        std::string lowered = k.first;
        // Type names match by exact case, so isfly must be refused where IsFly is accepted. The
        // cast to unsigned char is needed because std::tolower is undefined for negative char
        // values other than EOF.
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // An unknown name, a name in the wrong case, a number naming no member, a pair short of
        // Count, a parameter that is no number, a Count that is no number.
        const std::vector<std::string> bads = {"1,NoSuchCondition,1", "1," + lowered + ",1", "1,99,1",
                                               "2," + k.first + ",1", "1," + k.first + ",x", "x"};
        for (const std::string& bad : bads) {
            SCOPED_TRACE(k.file + " " + bad);
            // The previous bad text left its one good row behind; clearing it makes the count
            // below belong to this text alone.
            k.table->Destroy();
            Provide(k.file, k.fixed + ",0\n" + k.fixed + "," + bad + "\n" + k.fixed + ",0\n");
            EXPECT_THROW(k.table->Initialize(), TableLoadError);
            // One row means the line ahead of the bad one was kept, the bad one was not added half
            // read, and the good third line was never reached.
            EXPECT_EQ(k.rows().size(), 1u);
        }
    }
}

// These two kinds have one more cell between Result and Count. 4,11,21,0 is Index 4, Result 11,
// DoubleStepID 21 and no conditions; in 5,2,10001,1,Random,50 the Priority is 10001 and the single
// pair is Random with 50.
TEST_F(MotionConditionTBLTest, TheThrowRowsKeepTheirOwnFixedCells) {
    Provide("DThrowMotionCondition", "4,11,21,0\n");
    Provide("DThrowCatchMotionCondition", "5,2,10001,1,Random,50\n");
    ASSERT_TRUE(DThrowMotionConditionTBL::Inst().Initialize());
    ASSERT_TRUE(DThrowCatchMotionConditionTBL::Inst().Initialize());
    // at() throws on an empty table, so a load that produced no row shows up as a failed test
    // instead of an out-of-bounds read.
    const DThrowCondition& throwRow = DThrowMotionConditionTBL::GetData().at(0);
    EXPECT_EQ(throwRow.Index, 4);
    EXPECT_EQ(throwRow.DoubleStepID, 21);
    const DThrowCatchMotionCondition& catchRow = DThrowCatchMotionConditionTBL::GetData().at(0);
    EXPECT_EQ(catchRow.Priority, 10001);
    using Vesk::Mechanism::THROW_CATCH_CONDITION_TYPE;
    EXPECT_EQ(catchRow.ConditionType, std::vector<THROW_CATCH_CONDITION_TYPE>{THROW_CATCH_CONDITION_TYPE::Random});
}

// The cells mostly carry different values, so that a column read from the wrong place changes a
// result. Flags are true for exactly 1, which is why some are written as 2 or 3.
TEST_F(MotionConditionTBLTest, MotionRowsReadEveryCellAndCompareFlagsWithOne) {
    Provide("DHitCatchMotionInfo", "4001,Fly_Basic,0.6,0.25,0.45,1,4,2,3,7,0.1,0.2,0.3,0.4,0.5,1,0.7,2,1\n");
    Provide("DThrowMotionInfo", "11,Throw_Over,0.5,0.3,0.05,2,0.1,-1,1,2\n");
    Provide("DThrowCatchMotionInfo", "16,Stretch,0.5,0.2,0.35,1,1,0.3,-0.1,0.5,2,3\n");
    Provide("DTagCastMotionInfo", "301,Tag_Base_Wait,0.15,0.25,0.8,1\n");
    ASSERT_TRUE(DHitCatchMotionInfoTBL::Inst().Initialize());
    ASSERT_TRUE(DThrowMotionInfoTBL::Inst().Initialize());
    ASSERT_TRUE(DThrowCatchMotionInfoTBL::Inst().Initialize());
    ASSERT_TRUE(DTagCastMotionInfoTBL::Inst().Initialize());

    const DHitCatchMotionInfo* fly = DHitCatchMotionInfoTBL::GetData(4001);
    // A lookup by number gives a null pointer when there is no such motion, so the ASSERT has to
    // come before the first member access.
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->MotionName, "Fly_Basic");
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_EQ((std::vector<int>{fly->HasEndMotion, fly->MoveType, fly->RunMotion, fly->RotateType, fly->CatchEndType,
                                fly->DelayRotateType}),
              (std::vector<int>{1, 4, 2, 3, 7, 1}));
    // Floats are compared exactly, without tolerance: the cell 0.6 has to parse to the same float
    // as the literal 0.6f.
    EXPECT_EQ((std::vector<float>{fly->MotionTime, fly->DelayTime, fly->CommonEndMotionTime, fly->ActStartPosAdjustX,
                                  fly->ActStartPosAdjustZ, fly->CatchPosAdjustX, fly->CatchPosAdjustZ,
                                  fly->ActStartAdjustDist, fly->SecondMoveTime}),
              (std::vector<float>{0.6f, 0.25f, 0.45f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f}));
    EXPECT_FALSE(fly->IsHandCatch);  // 2 is not 1
    EXPECT_TRUE(fly->IsDivingCatch);

    const DThrowMotionInfo* over = DThrowMotionInfoTBL::GetData(11);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->RotateType, 2);
    // A negative time is kept as it is written, not raised to zero.
    EXPECT_EQ(over->RotateTime, -1.0f);
    EXPECT_TRUE(over->IsAttachBall);
    // The last cell of this line is 2, which is not 1 and so reads as false.
    EXPECT_FALSE(over->IsGloveThrow);

    const DThrowCatchMotionInfo* stretch = DThrowCatchMotionInfoTBL::GetData(16);
    ASSERT_NE(stretch, nullptr);
    // Both flags come from the two cells holding 1 ahead of the offsets 0.3, -0.1 and 0.5.
    EXPECT_TRUE(stretch->AttachToHand);
    EXPECT_TRUE(stretch->CatchPosAdjust);
    EXPECT_EQ((std::vector<float>{stretch->XAdjust, stretch->YAdjust, stretch->ZAdjust}),
              (std::vector<float>{0.3f, -0.1f, 0.5f}));
    EXPECT_EQ(stretch->AdjustCalcType, 2);
    // The closing 3 is another non-zero value that still reads as false.
    EXPECT_FALSE(stretch->End_RotationToMound);

    const DTagCastMotionInfo* tag = DTagCastMotionInfoTBL::GetData(301);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->MotionEndTime, 0.8f);
    EXPECT_TRUE(tag->IncludeActionMotion);
}

// Covers two kinds of miss: three tables hold no rows at all here, and the tag table holds motion
// 1 but is asked for 2. Both give null.
TEST_F(MotionConditionTBLTest, AMotionNumberMissingIsNullWithoutALogLine) {
    Provide("DTagCastMotionInfo", "1,Tag_Default,0.2,0.3,0,0\n");
    ASSERT_TRUE(DTagCastMotionInfoTBL::Inst().Initialize());
    // Created after the load, so what it collects can only come from the lookups.
    Engine::LogCapture log;
    EXPECT_EQ(DHitCatchMotionInfoTBL::GetData(1), nullptr);
    EXPECT_EQ(DThrowMotionInfoTBL::GetData(1), nullptr);
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetData(2), nullptr);
    EXPECT_EQ(DTagCastMotionInfoTBL::GetData(2), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// The numbers run 1, 2, 1. The third line throws, yet the first two rows stay: motion 1 is still
// named a, not c, and the description counts 2.
TEST_F(MotionConditionTBLTest, ARepeatedMotionNumberFailsTheLoad) {
    Provide("DThrowCatchMotionInfo", "1,a,0.4,0.2,0.35,0,0,0,0,0,0,0\n2,b,0.4,0.2,0.35,0,0,0,0,0,0,0\n"
                                     "1,c,0.4,0.2,0.35,0,0,0,0,0,0,0\n");
    EXPECT_THROW(DThrowCatchMotionInfoTBL::Inst().Initialize(), TableLoadError);
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetData(1)->MotionName, "a");
    EXPECT_EQ(DThrowCatchMotionInfoTBL::Inst().ToString(), "DThrowCatchMotionInfoTBL(2)");
}

// Loads two rows, destroys, and loads the same two again. The description must then say 2; a 4
// would mean that the first load had survived.
TEST_F(MotionConditionTBLTest, AReloadHoldsEachRowOnceAndTheDescriptionsCountThem) {
    struct Case {
        ITable* table;
        std::string file;
        std::string description;
    };
    std::vector<Case> cases;
    // The vector type is spelled out because nested braces of pointers and string literals give
    // the compiler nothing to deduce a pair from.
    for (const auto& [table, catchCase] : std::vector<std::pair<ITable*, std::string>>{
             {&DHitCatchMotion_Easy_GroundTBL::Inst(), "Easy_Ground"},
             {&DHitCatchMotion_Easy_High_FlyTBL::Inst(), "Easy_High_Fly"},
             {&DHitCatchMotion_Easy_WaistTBL::Inst(), "Easy_Waist"},
             {&DHitCatchMotion_Easy_HeightTBL::Inst(), "Easy_Height"},
             {&DHitCatchMotion_SafeFast_GroundTBL::Inst(), "SafeFast_Ground"},
             {&DHitCatchMotion_SafeFast_WaistTBL::Inst(), "SafeFast_Waist"},
             {&DHitCatchMotion_SafeFast_HeightTBL::Inst(), "SafeFast_Height"},
             {&DHitCatchMotion_Tough_GroundTBL::Inst(), "Tough_Ground"},
             {&DHitCatchMotion_Tough_WaistTBL::Inst(), "Tough_Waist"},
             {&DHitCatchMotion_Tough_HeightTBL::Inst(), "Tough_Height"},
             {&DHitCatchMotion_Dynamic_GroundTBL::Inst(), "Dynamic_Ground"},
             {&DHitCatchMotion_Fence_PlayTBL::Inst(), "Fence_Play"},
             {&DHitCatchMotion_Line_DriveTBL::Inst(), "Line_Drive"}}) {
        const std::string file = "DHitCatchMotion_" + catchCase;
        cases.push_back({table, file, file + "(2)"});
    }
    // The descriptions are written out because they follow no single pattern: this one has no TBL
    // before the count, while the next two do.
    cases.push_back({&DThrowMotionConditionTBL::Inst(), "DThrowMotionCondition", "DThrowMotionCondition(2)"});
    cases.push_back(
        {&DThrowCatchMotionConditionTBL::Inst(), "DThrowCatchMotionCondition", "DThrowCatchMotionConditionTBL(2)"});
    cases.push_back({&DTagCastMotionConditionTBL::Inst(), "DTagCastMotionCondition", "DTagCastMotionConditionTBL(2)"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each line ends in a Count of 0 wherever the kind keeps it.
        const bool throwKind = c.file.rfind("DThrow", 0) == 0;
        Provide(c.file, throwKind ? "1,11,12,0\n2,21,22,0\n" : "1,11,0\n2,21,0\n");
        ASSERT_TRUE(c.table->Initialize());
        c.table->Destroy();
        ASSERT_TRUE(c.table->Initialize());
        EXPECT_EQ(c.table->ToString(), c.description);
    }
}

// Every motion the defense asks for by number, and every motion a condition row names.
TEST_F(MotionConditionTBLTest, TheSampleMotionsHoldEveryNumberAskedFor) {
    // Everything in AllTables() is initialized below under an ASSERT, so the samples for all of
    // those tables have to be provided first.
    for (const char* file : {"DHitCatchMotionInfo", "DThrowMotionInfo", "DThrowCatchMotionInfo", "DTagCastMotionInfo",
                             "DThrowMotionCondition", "DThrowCatchMotionCondition", "DTagCastMotionCondition"}) {
        ProvideSample(file);
    }
    for (const char* catchCase : {"Easy_Ground", "Easy_High_Fly", "Easy_Waist", "Easy_Height", "SafeFast_Ground",
                                  "SafeFast_Waist", "SafeFast_Height", "Tough_Ground", "Tough_Waist", "Tough_Height",
                                  "Dynamic_Ground", "Fence_Play", "Line_Drive"}) {
        ProvideSample(std::string("DHitCatchMotion_") + catchCase);
    }
    for (ITable* table : AllTables()) {
        SCOPED_TRACE(table->ToString());
        ASSERT_TRUE(table->Initialize());
    }

    // Shared by all four checks and compared once at the end, so a single failure lists every
    // absent number. The list does not say which table a number was missing from.
    std::vector<int> missing;
    std::vector<int> hit = {1, 101, 4001, 10110, 20000, 20010, 20011, 20012, 20013, 90011, 90012, 90013};
    // A braced list in a range-for needs one common element type, so this loop compiles only while
    // the hit catch tables share the same row container.
    for (const auto& rows : {DHitCatchMotion_Easy_GroundTBL::GetData(), DHitCatchMotion_Easy_High_FlyTBL::GetData(),
                             DHitCatchMotion_Easy_WaistTBL::GetData(), DHitCatchMotion_Easy_HeightTBL::GetData(),
                             DHitCatchMotion_SafeFast_GroundTBL::GetData(),
                             DHitCatchMotion_SafeFast_WaistTBL::GetData(),
                             DHitCatchMotion_SafeFast_HeightTBL::GetData(), DHitCatchMotion_Tough_GroundTBL::GetData(),
                             DHitCatchMotion_Tough_WaistTBL::GetData(), DHitCatchMotion_Tough_HeightTBL::GetData(),
                             DHitCatchMotion_Dynamic_GroundTBL::GetData(), DHitCatchMotion_Fence_PlayTBL::GetData(),
                             DHitCatchMotion_Line_DriveTBL::GetData()}) {
        // An empty table would add no numbers and pass the check below unnoticed, so emptiness is
        // ruled out here.
        EXPECT_FALSE(rows.empty());
        for (const DHitCatchCondition& row : rows) hit.push_back(row.Result);
    }
    for (int n : hit) {
        if (!DHitCatchMotionInfoTBL::GetData(n)) missing.push_back(n);
    }

    std::vector<int> throws = {1};
    // Both ranges include their upper end, giving seven numbers each.
    for (int n = 50003; n <= 50009; ++n) throws.push_back(n);
    for (int n = 50101; n <= 50107; ++n) throws.push_back(n);
    // A throw row names two motions, and both must exist in the throw table; a DoubleStepID
    // without a motion counts as missing just like a Result.
    for (const DThrowCondition& row : DThrowMotionConditionTBL::GetData()) {
        throws.push_back(row.Result);
        throws.push_back(row.DoubleStepID);
    }
    for (int n : throws) {
        if (!DThrowMotionInfoTBL::GetData(n)) missing.push_back(n);
    }

    std::vector<int> catches = {1, 2, 1001, 2001, 2002};
    for (const DThrowCatchMotionCondition& row : DThrowCatchMotionConditionTBL::GetData()) {
        catches.push_back(row.Result);
    }
    // Repeated numbers do no harm here: an existing one is simply looked up again, and an absent
    // one is listed more than once.
    for (int n : catches) {
        if (!DThrowCatchMotionInfoTBL::GetData(n)) missing.push_back(n);
    }

    std::vector<int> tags = {1};
    for (const DTagCastMotionCondition& row : DTagCastMotionConditionTBL::GetData()) tags.push_back(row.Result);
    for (int n : tags) {
        if (!DTagCastMotionInfoTBL::GetData(n)) missing.push_back(n);
    }
    EXPECT_EQ(missing, std::vector<int>{});
}

}  // namespace

}  // namespace MotionConditionTBLTestLocal
