/*
 * Loads the ball tables from short made-up texts or from the samples, then checks the values they
 * hold and the exact error lines they log. Provide or ProvideSample sets the text for a table
 * name, Initialize reads it into the table's shared instance, and static getters or Rows read it
 * back. LogCapture is created just before the step whose messages matter, and cleared when a later
 * step is to be judged alone. Two closing tests use PitchUseRate and PitchHitRate as plain local
 * objects, without a fixture.
 */
#include "engine/math/Random.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"
#include "tables/ball/PatternHitTBL.h"
#include "tables/ball/PitchHitRate.h"
#include "tables/ball/PitchUseRate.h"
#include "tables/ball/SliceBattedBallTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <set>
#include <string>
#include <vector>

namespace BallTablesTestLocal {

namespace {

using C = BallPhysicsConstantsType;
using S = SliceBattedBallData;

// The tables are reached through Inst(), so what one test loads can still be there for the next
// load. Several tests below rely on this and load twice on purpose.
class BallTables : public MatchTableFixture {
protected:
    // The pattern rows are emptied before the base fixture tears down. The other two tables get no
    // such call here.
    void TearDown() override {
        PatternHitTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }

    // Reads entries 0 to Count - 1 in enum order, so position i of the result is entry i and one
    // comparison covers the whole table.
    static std::vector<float> Constants() {
        std::vector<float> out;
        for (int i = 0; i < BallPhysicsConstantsTBL::Count; ++i) {
            out.push_back(BallPhysicsConstantsTBL::GetData(static_cast<C>(i)));
        }
        return out;
    }
};

TEST_F(BallTables, SampleConstantsArePlausibleAndInRowOrder) {
    ProvideSample("BallPhysicsConstants");
    Engine::LogCapture log;
    ASSERT_TRUE(BallPhysicsConstantsTBL::Inst().Initialize());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(BallPhysicsConstantsTBL::Inst().ToString(), "BallPhysicsConstants (7)");
    const auto v = Constants();
    // Entry 0 must lie strictly between 0.999 and 1, so a sample whose first two rows are swapped
    // or rounded up to 1 fails here.
    EXPECT_GT(v[0], 0.999f);
    EXPECT_LT(v[0], 1.0f);
    for (C factor : {C::BallBounce_Min_Power, C::BallBounce_Max_Power, C::BallFirstBounce_XAngle_Correction,
                     C::BallAfterFirstBounce_XAngle_Correction}) {
        EXPECT_GT(v[static_cast<size_t>(factor)], 0.0f) << EnumName(factor);
        EXPECT_LE(v[static_cast<size_t>(factor)], 1.0f) << EnumName(factor);
    }
    EXPECT_LT(v[1], v[2]);
    EXPECT_GT(v[5], 0.0f);
    EXPECT_LT(v[5], 1.5707963f);
    EXPECT_GT(v[6], 0.0f);
}

TEST_F(BallTables, ConstantsTakeFirstCellsAndIgnoreRowsPastTheSeventh) {
    // The cell "x" is no number, yet the load succeeds because only the first cell of a row is
    // read. Nine rows are given: 0.5 to 6 fill the seven entries, and 7 and 8 are dropped.
    Provide("BallPhysicsConstants", "0.5,x\n1\n2\n3\n4\n5\n6\n7\n8\n");
    ASSERT_TRUE(BallPhysicsConstantsTBL::Inst().Initialize());
    EXPECT_EQ(Constants(), (std::vector<float>{0.5f, 1, 2, 3, 4, 5, 6}));
}

TEST_F(BallTables, ConstantsLoadFailuresLogAndLeaveZeros) {
    // Too few rows are no failure: three rows fill entries 0 to 2, Initialize returns true, and
    // the other four entries read 0.
    Provide("BallPhysicsConstants", "0.5\n1\n2\n");
    ASSERT_TRUE(BallPhysicsConstantsTBL::Inst().Initialize());
    EXPECT_EQ(Constants(), (std::vector<float>{0.5f, 1, 2, 0, 0, 0, 0}));

    // A bad first cell fails the whole load. The 0.5 read before "fast" does not survive, nor do
    // the values of the load above, so all seven entries read 0.
    Provide("BallPhysicsConstants", "0.5\nfast\n2\n");
    Engine::LogCapture log;
    EXPECT_FALSE(BallPhysicsConstantsTBL::Inst().Initialize());
    EXPECT_EQ(Constants(), std::vector<float>(7, 0.0f));
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] BallPhysicsConstants (7) : load failed!"));

    // With the loader destroyed the table text cannot be opened. The full message list checked
    // below holds one open error and no "load failed" line, unlike the bad cell above.
    AssetLoader::Destroy();
    log.Clear();
    EXPECT_FALSE(BallPhysicsConstantsTBL::Inst().Initialize());
    EXPECT_EQ(Constants(), std::vector<float>(7, 0.0f));
    // An index outside 0 to 6 gives 0 and logs an error. The message shows the enum name where
    // there is one, so 7 prints as Max and -1 prints as digits.
    EXPECT_EQ(BallPhysicsConstantsTBL::GetData(C::Max), 0.0f);
    EXPECT_EQ(BallPhysicsConstantsTBL::GetData(static_cast<C>(-1)), 0.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Table open falied! >> file : TBL/BallPhysicsConstants",
                                        "[TBL] BallPhysicsConstants (7) : type(Max) find failed!",
                                        "[TBL] BallPhysicsConstants (7) : type(-1) find failed!"}));
    // AddData takes the same range as GetData: 7 is one past the last entry and is refused like
    // -1.
    EXPECT_FALSE(BallPhysicsConstantsTBL::Inst().AddData(7, 1.0f));
    EXPECT_FALSE(BallPhysicsConstantsTBL::Inst().AddData(-1, 1.0f));
}

TEST_F(BallTables, SliceLineOfThirtyValuesKeepsTwentyEightAndLogsTheRest) {
    std::string line;
    // Builds "0,1,...,29" on one line, so each cell's value equals its own index and a wrong
    // offset shows in the number.
    for (int i = 0; i < 30; ++i) line += std::to_string(i) + (i < 29 ? "," : "\n");
    Provide("SliceBattedBall", line + "99,99\n");
    Engine::LogCapture log;
    ASSERT_TRUE(SliceBattedBallTBL::Inst().Initialize());
    EXPECT_EQ(SliceBattedBallTBL::Inst().ToString(), "SliceBattedBallTBL(28)");
    // Entry 0 still reads 0 and not 99, which shows that the second line is ignored. Entry 27 is
    // the last of the twenty-eight.
    EXPECT_EQ((std::vector<float>{SliceBattedBallTBL::GetData(S::SLICE_BALL_BASE_ANGLE),
                                  SliceBattedBallTBL::GetData(S::BATTING_PULL_ANGLE),
                                  SliceBattedBallTBL::GetData(S::BATTING_ANGLE_POINT3_RATIO)}),
              (std::vector<float>{0, 7, 27}));
    // Cells 28 and 29 are refused one by one while the load still returns true. Index 28 is Max
    // and prints by name, 29 has no name and prints as digits.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] SliceBattedBallTBL(28) : data(Max) add failed!",
                                        "[TBL] SliceBattedBallTBL(28) : data(29) add failed!"}));
    log.Clear();
    EXPECT_EQ(SliceBattedBallTBL::GetData(S::Max), 0.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] SliceBattedBallTBL(28) : type(Max) find failed!"}));
}

TEST_F(BallTables, SliceCellThatIsNoNumberIsLoggedAndSkipped) {
    // A full sample load comes first, so the text with the bad cell is read into a table that has
    // already been filled.
    ProvideSample("SliceBattedBall");
    ASSERT_TRUE(SliceBattedBallTBL::Inst().Initialize());
    Provide("SliceBattedBall", "5,wide,7\n");
    Engine::LogCapture log;
    // A bad cell costs only itself here. The 7 after "wide" still lands in entry 2 and does not
    // slide down into entry 1.
    ASSERT_TRUE(SliceBattedBallTBL::Inst().Initialize());
    EXPECT_EQ(SliceBattedBallTBL::GetData(S::SLICE_BALL_BASE_ANGLE), 5.0f);
    EXPECT_EQ(SliceBattedBallTBL::GetData(S::BATTING_LH_ANGLE_BASE), 7.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "[TBL] SliceBattedBallTBL(28) : data(BATTING_LH_ANGLE_MAX) value 'wide' is not a number!"}));
}

TEST_F(BallTables, PatternHitKeepsRowsPerTypeAndDropsOthers) {
    // The first cell picks the list, 0 for Hit and 1 for Out. Types 2 and -1 fit neither, so those
    // rows are dropped and the load goes on.
    Provide("PatternHit", "0,10,1,300\n2,9,9,9\n1,50,2,250\n0,20,3,310\n-1,0,0,0\n");
    Engine::LogCapture log;
    ASSERT_TRUE(PatternHitTBL::Inst().Initialize());
    EXPECT_EQ(PatternHitTBL::Inst().ToString(), "PatternHitTBL(2,Hit.2,Out.1)");
    // Each message carries the row counts at the moment of the refusal: type 2 arrives after one
    // Hit row, type -1 after two Hit rows and one Out row.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] PatternHitTBL(2,Hit.1,Out.0) : data(2) add failed!",
                                        "[TBL] PatternHitTBL(2,Hit.2,Out.1) : data(-1) add failed!"}));
    std::vector<float> forces;
    for (const auto& r : PatternHitTBL::Inst().Rows(ForcedType::Hit)) forces.push_back(r.hitForce);
    EXPECT_EQ(forces, (std::vector<float>{300, 310}));

    // The fixed seed makes the draws repeatable. Over 50 draws both Hit rows must turn up, and the
    // Out row with degreeY 50 must not.
    Engine::Random::InitState(7);
    std::set<float> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(PatternHitTBL::Inst().GetRandomData(ForcedType::Hit).degreeY);
    EXPECT_EQ(drawn, (std::set<float>{10, 20}));
}

TEST_F(BallTables, PatternHitEmptyListGivesTheDefaultRowAndAMalformedLineFails) {
    Provide("PatternHit", "0,10,1,300\n");
    ASSERT_TRUE(PatternHitTBL::Inst().Initialize());
    Engine::LogCapture log;
    // A draw from an empty list logs an error and still returns a usable row with both angles 0
    // and force 200, so the caller gets no failure signal but the log.
    const PatternHitData row = PatternHitTBL::Inst().GetRandomData(ForcedType::Out);
    EXPECT_EQ((std::vector<float>{row.degreeY, row.degreeX, row.hitForce}), (std::vector<float>{0, 0, 200}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] PatternHitTBL(2,Hit.1,Out.0) : data(Out) is not exists!"}));

    Provide("PatternHit", "0,10,1,300\n1,up,1,300\n");
    log.Clear();
    // A cell that is no number fails the load, but rows read before it stay, hence Hit.1 in the
    // message. The row of the earlier load was replaced; had it been kept, the count would be
    // Hit.2.
    EXPECT_FALSE(PatternHitTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] PatternHitTBL(2,Hit.1,Out.0) : load failed!"));
    PatternHitTBL::Inst().Destroy();
    EXPECT_EQ(PatternHitTBL::Inst().ToString(), "PatternHitTBL(2,Hit.0,Out.0)");
}

TEST_F(BallTables, SampleTablesLoadCleanly) {
    ProvideSample("PatternHit");
    ProvideSample("SliceBattedBall");
    Engine::LogCapture log;
    EXPECT_TRUE(PatternHitTBL::Inst().Initialize());
    EXPECT_TRUE(SliceBattedBallTBL::Inst().Initialize());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // Both lists need at least one row, since a draw from an empty one falls back to the default
    // row and logs an error.
    EXPECT_FALSE(PatternHitTBL::Inst().Rows(ForcedType::Hit).empty());
    EXPECT_FALSE(PatternHitTBL::Inst().Rows(ForcedType::Out).empty());
}

TEST(PitchRates, UseRateCountsEachSlotOnce) {
    PitchUseRate use;
    use.AddPitchType(PitchType::Pitch01, 101);
    use.AddPitchType(PitchType::Pitch03, 103);
    // The second add for Pitch01 changes nothing: the size stays 2 and the id stays 101, not 999.
    use.AddPitchType(PitchType::Pitch01, 999);
    for (int i = 0; i < 9; ++i) use.AddPitchCount(PitchType::Pitch01);
    for (int i = 0; i < 3; ++i) use.AddPitchCount(PitchType::Pitch03);
    // Pitch05 was never added, so this count is dropped and does not enter the total, which stays
    // 9 + 3 = 12.
    use.AddPitchCount(PitchType::Pitch05);
    EXPECT_EQ(use.pitchData.size(), 2u);
    EXPECT_EQ(use.pitchData[0].pitchTID, 101);
    EXPECT_EQ(use.GetAllPitchCount(), 12);
    // Rates are percentages of the total: 3 of 12 is 25 and 9 of 12 is 75. A slot that was never
    // added gives 0.
    EXPECT_EQ((std::vector<float>{use.GetPitchUseRate(PitchType::Pitch03), use.GetPitchUseRate(PitchType::Pitch01),
                                  use.GetPitchUseRate(PitchType::Pitch05)}),
              (std::vector<float>{25, 75, 0}));
    EXPECT_EQ(use.GetPitchUseCount(PitchType::Pitch05), 0);
}

TEST(PitchRates, HitRateOfAMissingSlotIsMinusOne) {
    PitchHitRate hit;
    // The value -1 marks a slot that was never added, where PitchUseRate answers 0 in the same
    // case.
    EXPECT_EQ(hit.GetPitchHitRate(PitchType::Pitch01), -1.0f);
    hit.AddPitchType(PitchType::Pitch02);
    hit.SetHitRate(PitchType::Pitch02, 0.3f);
    // Setting a rate does not create the slot, so Pitch04 still answers -1 below.
    hit.SetHitRate(PitchType::Pitch04, 0.9f);
    // Adding a slot again neither duplicates it nor resets its rate, which stays 0.3.
    hit.AddPitchType(PitchType::Pitch02);
    EXPECT_EQ(hit.pitchData.size(), 1u);
    EXPECT_EQ(hit.GetPitchHitRate(PitchType::Pitch02), 0.3f);
    EXPECT_EQ(hit.GetPitchHitRate(PitchType::Pitch04), -1.0f);
}

}  // namespace

}  // namespace BallTablesTestLocal
