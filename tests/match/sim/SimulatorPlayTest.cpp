/*
 * Drives the simulator's decisions one at a time by making chance certain: the tables hold 0 or
 * 100 percent, so a play has one possible outcome whatever the random state. A case loads its
 * table, puts runners on base, calls one play and compares the recorded runner orders, the runners
 * put out and the result code. Orders are only recorded, so nobody moves between cases, but the
 * recorded lists grow until a test clears them. Separate tests cover the table's loading, the
 * interpolation behind the percentages and the mapping of result codes.
 */
#include "base/TableLoadError.h"
#include "match/hub/MatchUtility.h"
#include "tests/match/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SimulatorPlayTestLocal {

namespace {

using Vesk::Zorb3::AISimulationDataTBL;
using Vesk::Zorb3::AISimulationDataType;
using Vesk::Zorb3::Simulator;
using Vesk::Zorb3::SimulationResult;

// Table tests need no match or simulator, so they build on the plainer fixture and provide their
// own text.
class SimulatorTableTest : public MatchFixture {};

class SimulatorPlayTest : public SimFixture {
protected:
    // The top of the first makes the away side bat. OnBase picks its runners by the half inning,
    // so this must be set before a test calls it; the card ids 1004 to 1006 expected below are
    // that side's slots 4 to 6.
    void SetUp() override {
        SimFixture::SetUp();
        NewSim();
        At(1, Match::InningType::Top);
    }

    using Orders = std::vector<std::pair<E, B>>;
    // Compares runners put out by card id, in the order they were added, so a failed check prints
    // readable numbers instead of pointers.
    std::vector<int> Outs() const {
        std::vector<int> cards;
        for (const Match::Player* p : sim->outRunnerList) cards.push_back(p->cardTID());
        return cards;
    }
};

}  // namespace

TEST_F(SimulatorTableTest, LoadsTheFirstLineOnlyAndRefusesExtraCells) {
    Engine::LogCapture capture;
    std::string line;
    // Cell i holds i + 0.5, so a value read back shows which cell it came from. There are 55 cells
    // for indices 0 to 54, one more than the table takes: 53 is the last index kept and 54 is
    // refused.
    for (int i = 0; i < 55; ++i) line += std::to_string(i) + ".5,";
    // Drops the trailing comma, which would otherwise leave an empty cell after the last number.
    line.pop_back();
    Provide("AutoPlayManager", line + "\n9,9,9\n");
    Load(AISimulationDataTBL::Inst());
    EXPECT_FLOAT_EQ(AISimulationDataTBL::GetData(AISimulationDataType::APM_DEFAULT_VALUE_MIN), 0.5f);
    EXPECT_FLOAT_EQ(AISimulationDataTBL::GetData(AISimulationDataType::APM_PITCHING_COUNT_MAX), 53.5f);
    EXPECT_FLOAT_EQ(AISimulationDataTBL::GetData(54), 0.0f);
    EXPECT_FLOAT_EQ(AISimulationDataTBL::GetData(-1), 0.0f);
    // The first message comes from loading the extra cell, the other two from the reads at 54 and
    // -1, which log and return 0 instead of throwing.
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] AISimulationDataTBL(54) : data(_MAX) add failed!",
                                        "[TBL] AISimulationDataTBL(54) : type(_MAX) find failed!",
                                        "[TBL] AISimulationDataTBL(54) : type(-1) find failed!"}));
}

TEST_F(SimulatorTableTest, MalformedNumberStopsTheLoad) {
    Engine::Debug::SetConsoleEnabled(false);
    Provide("AutoPlayManager", "1,2,x3\n");
    // Initialize is called directly so that the exception itself can be checked.
    EXPECT_THROW(AISimulationDataTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(SimulatorPlayTest, LerpByStatGapInterpolatesOverTheGapRange) {
    // Table writes a listed value to both ends of its pair, which would make the interpolation
    // flat. This helper takes a whole line, so the ends can differ.
    auto table = [this](const std::string& line) {
        if (auto earlier = AssetLoader::resc().FindResc("TBL/AutoPlayManager")) earlier->MarkDestroyed();
        Provide("AutoPlayManager", line + "\n");
        Load(AISimulationDataTBL::Inst());
    };
    struct Case { float gap; float out; };
    // Cells 0 and 1 are the gap range, followed by the pairs at 2-3 and 4-5. A gap of 15 lies
    // 45/60 = 0.75 along -30 to 30, giving 10 + 0.75 * 40 = 40. Gaps of 90 and -99 are held to the
    // ends, 50 and 10.
    table("-30,30,10,50,-20,-10");
    for (const Case c : {Case{-30, 10}, Case{0, 30}, Case{15, 40}, Case{30, 50}, Case{90, 50}, Case{-99, 10}}) {
        SCOPED_TRACE(c.gap);
        EXPECT_FLOAT_EQ(Simulator::LerpByStatGap(2, 3, c.gap), c.out);
    }
    // Halfway between -20 and -10 is -15, which is raised to 0.
    EXPECT_FLOAT_EQ(Simulator::LerpByStatGap(4, 5, 0), 0.0f);  // never below 0
    // With both ends at 5 the fraction would divide by zero. A gap of 5 or more must give the
    // upper value, a smaller one the lower.
    table("5,5,10,50");  // an empty range: past it or not
    EXPECT_FLOAT_EQ(Simulator::LerpByStatGap(2, 3, 5), 50.0f);
    EXPECT_FLOAT_EQ(Simulator::LerpByStatGap(2, 3, 4.9f), 10.0f);
}

// The other tests rest on this: their 0 and 100 percent entries stand for "cannot happen" and
// "must happen". Many draws are made because a wrong comparison at either end would show only on
// rare values.
TEST_F(SimulatorPlayTest, ChanceChecksNeverPassAtZeroAndAlwaysAtAHundred) {
    int zero = 0;
    int hundred = 0;
    for (int i = 0; i < 2000; ++i) {
        zero += Match::MatchUtility::CheckRandomPer100(0.0f) ? 1 : 0;
        hundred += Match::MatchUtility::CheckRandomPer100(100.0f) ? 1 : 0;
    }
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(hundred, 2000);
}

TEST_F(SimulatorPlayTest, PlateAppearanceCascadeFollowsTheFirstPercentThatHolds) {
    struct Case { const char* name; std::map<T, float> table; SimulationResult result; };
    // Outcomes are tried in turn and the entries left at 0 fail. An out needs its own 100 first
    // and then splits: strike-out, ground ball, or a fly when neither holds. With nothing set the
    // cascade falls through to a single.
    const Case cases[] = {
        {"strike-out", {{T::APM_OUT_PER_MIN, 100}, {T::APM_OUT_K_PER_MIN, 100}}, R::_STRIKE_OUT},
        {"ground out", {{T::APM_OUT_PER_MIN, 100}, {T::APM_OUT_I_PER_MIN, 100}}, R::_INFIELD_B_OUT},
        {"fly out", {{T::APM_OUT_PER_MIN, 100}}, R::_OUTFIELD_F_OUT},
        {"walk", {{T::APM_BB_PER_MIN, 100}}, R::_BALLS},
        {"hit by pitch", {{T::APM_HB_PER_MIN, 100}}, R::_BALLS_HBP},
        {"home run", {{T::APM_HIT_HR_PER_MIN, 100}}, R::_HOMERUN_1RUNNER},
        {"double", {{T::APM_HIT_2B_PER_MIN, 100}}, R::_HIT_2BASE},
        {"triple", {{T::APM_HIT_3B_PER_MIN, 100}}, R::_HIT_3BASE},
        {"single", {}, R::_HIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table(c.table);
        sim->orders.clear();
        sim->outRunnerList.clear();
        // The bases are empty in every case, since OnBase is not called and orders are not carried
        // out. That is why the home run scores one runner even after the walk and hit-by-pitch
        // cases.
        sim->Execute();
        EXPECT_EQ(sim->simulationResult, c.result);
    }
}

TEST_F(SimulatorPlayTest, RunnerPlaysGiveOrdersOutsAndResults) {
    using D = Simulator::SimulatorStat_D;
    struct Case {
        const char* name;
        bool r1, r2, r3;
        int outsBefore;
        std::map<T, float> table;
        void (*play)(Simulator&);
        Orders orders;
        std::vector<int> outs;  // card ids: the batter is 1000 + slot 0, runners 1004, 1005, 1006
        SimulationResult result;
    };
    // Ground and fly plays start with the plain out already in simulationResult and refine it when
    // a runner scores or is put out. The hit, walk and home run plays start from _NONE and must
    // set the result themselves.
    auto ground = [](Simulator& s) { s.simulationResult = SimulationResult::_INFIELD_B_OUT; s.On_INFIELD_B_OUT(D{}); };
    auto fly = [](Simulator& s) { s.simulationResult = SimulationResult::_OUTFIELD_F_OUT; s.On_OUTFIELD_F_OUT(D{}); };
    auto single = [](Simulator& s) { s.OnSingleHitRunnerAdvance(0, 0); };
    auto dbl = [](Simulator& s) { s.OnDoubleHitRunnerAdvance(0, 0); };
    auto walk = [](Simulator& s) { s.OnBaseOnBallsRunnerAdvance(); };
    auto hbp = [](Simulator& s) { s.OnHitByPitchRunnerAdvance(); };
    auto homer = [](Simulator& s) { s.OnHomeRunRunnerAdvance(); };
    auto triple = [](Simulator& s) { s.OnTripleHitRunnerAdvance(); };
    // A try at 100 with no success entry is a certain failure, so extraTry and thirdTag get the
    // runner thrown out, while the tables that also list the success entry bring him in safely.
    const std::map<T, float> gdp = {{T::APM_OUT_InD_PER_MIN, 100}};
    const std::map<T, float> advance = {{T::APM_OUT_I_RUN_TRY_PER_MIN, 100}, {T::APM_OUT_I_RUN_SUC_PER_MIN, 100}};
    const std::map<T, float> extraTry = {{T::APM_HIT_PLUSBASE_TRY_PER_MIN, 100}};
    const std::map<T, float> extraSafe = {{T::APM_HIT_PLUSBASE_TRY_PER_MIN, 100}, {T::APM_HIT_PLUSBASE_SUC_PER_MIN, 100}};
    const std::map<T, float> homeTag = {{T::APM_OUT_O_HOME_TRY_PER_MIN, 100}, {T::APM_OUT_O_HOME_SUC_PER_MIN, 100}};
    const std::map<T, float> thirdTag = {{T::APM_OUT_O_RUN_TRY_PER_MIN, 100}};
    // Orders are compared in sequence, so a row also fixes who is sent first. With runners at the
    // corners, a double play with no out makes two outs and the run scores; with one out it makes
    // the third, so no order is given. On a fly, a runner holding third keeps the one on second
    // there even at a 100 percent try. A walk moves only forced runners: with first empty, just
    // the batter goes.
    const Case cases[] = {
        {"gdp, first only", true, false, false, 0, gdp, ground, {}, {1004}, R::_INFIELD_B_2OUT},
        {"ground, first only", true, false, false, 0, {}, ground, {{E::ePP_RUNNER_1B, B::Base2}}, {}, R::_INFIELD_B_OUT},
        {"ground, second only advances", false, true, false, 0, advance, ground, {{E::ePP_RUNNER_2B, B::Base3}}, {}, R::_INFIELD_B_OUT},
        {"ground, third scores", false, false, true, 0, advance, ground, {{E::ePP_RUNNER_3B, B::BaseH}}, {}, R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT},
        {"ground, third holds", false, false, true, 0, {}, ground, {}, {}, R::_INFIELD_B_OUT},
        {"gdp, first and second", true, true, false, 0, gdp, ground, {{E::ePP_RUNNER_2B, B::Base3}}, {1004}, R::_INFIELD_B_2OUT},
        {"ground, second and third", false, true, true, 0, advance, ground, {{E::ePP_RUNNER_2B, B::Base3}, {E::ePP_RUNNER_3B, B::BaseH}}, {}, R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT},
        {"gdp, corners, no out", true, false, true, 0, gdp, ground, {{E::ePP_RUNNER_3B, B::BaseH}}, {1004}, R::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT},
        {"gdp, corners, one out", true, false, true, 1, gdp, ground, {}, {1004}, R::_INFIELD_B_2OUT},
        {"ground, corners", true, false, true, 0, {}, ground, {{E::ePP_RUNNER_1B, B::Base2}, {E::ePP_RUNNER_3B, B::BaseH}}, {}, R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT},
        {"force at home, loaded", true, true, true, 0, gdp, ground, {{E::ePP_RUNNER_1B, B::Base2}, {E::ePP_RUNNER_2B, B::Base3}}, {1006}, R::_INFIELD_B_2OUT},
        {"ground, loaded", true, true, true, 0, {}, ground, {{E::ePP_RUNNER_1B, B::Base2}, {E::ePP_RUNNER_2B, B::Base3}, {E::ePP_RUNNER_3B, B::BaseH}}, {}, R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT},
        {"fly, third tags and scores", false, true, true, 0, homeTag, fly, {{E::ePP_RUNNER_3B, B::BaseH}}, {}, R::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT},
        {"fly, third thrown out", false, false, true, 0, {{T::APM_OUT_O_HOME_TRY_PER_MIN, 100}}, fly, {}, {1006}, R::_OUTFIELD_F_OUT_3BASE_2_HOME_OUT},
        {"fly, second and third hold", false, true, true, 0, thirdTag, fly, {}, {}, R::_OUTFIELD_F_OUT},
        {"fly, second thrown out at third", false, true, false, 0, thirdTag, fly, {}, {1005}, R::_OUTFIELD_F_OUT_2BASE_2_3BASE_OUT},
        {"walk, second and third", false, true, true, 0, {}, walk, {{E::ePP_BATTER, B::Base1}}, {}, R::_BALLS},
        {"walk, first and second", true, true, false, 0, {}, walk, {{E::ePP_BATTER, B::Base1}, {E::ePP_RUNNER_1B, B::Base2}, {E::ePP_RUNNER_2B, B::Base3}}, {}, R::_BALLS},
        {"hbp, loaded", true, true, true, 0, {}, hbp, {{E::ePP_BATTER, B::Base1}, {E::ePP_RUNNER_1B, B::Base2}, {E::ePP_RUNNER_2B, B::Base3}, {E::ePP_RUNNER_3B, B::BaseH}}, {}, R::_BALLS_HBP_1POINT},
        {"home run, first and third", true, false, true, 0, {}, homer, {{E::ePP_RUNNER_3B, B::BaseH}, {E::ePP_RUNNER_1B, B::BaseH}, {E::ePP_BATTER, B::BaseH}}, {}, R::_HOMERUN_3RUNNER},
        {"triple, second", false, true, false, 0, {}, triple, {{E::ePP_RUNNER_2B, B::BaseH}, {E::ePP_BATTER, B::Base3}}, {}, R::_HIT_3BASE_1POINT},
        {"double, first scores", true, false, true, 0, extraSafe, dbl, {{E::ePP_RUNNER_3B, B::BaseH}, {E::ePP_RUNNER_1B, B::BaseH}, {E::ePP_BATTER, B::Base2}}, {}, R::_HIT_2BASE_2POINT},
        {"double, first thrown out", true, false, false, 0, extraTry, dbl, {{E::ePP_BATTER, B::Base2}}, {1004}, R::_HIT_2BASE},
        {"double, first stops at third", true, true, false, 0, {}, dbl, {{E::ePP_RUNNER_2B, B::BaseH}, {E::ePP_RUNNER_1B, B::Base3}, {E::ePP_BATTER, B::Base2}}, {}, R::_HIT_2BASE_1POINT},
        {"single, first to third", true, false, false, 0, extraSafe, single, {{E::ePP_RUNNER_1B, B::Base3}, {E::ePP_BATTER, B::Base1}}, {}, R::_HIT},
        {"single, second scores", true, true, false, 0, extraSafe, single, {{E::ePP_RUNNER_2B, B::BaseH}, {E::ePP_RUNNER_1B, B::Base2}, {E::ePP_BATTER, B::Base1}}, {}, R::_HIT_1POINT},
        {"single, second holds: first forced", true, true, false, 0, {}, single, {{E::ePP_RUNNER_2B, B::Base3}, {E::ePP_RUNNER_1B, B::Base2}, {E::ePP_BATTER, B::Base1}}, {}, R::_HIT},
        {"single, loaded, second out", true, true, true, 0, extraTry, single, {{E::ePP_RUNNER_3B, B::BaseH}, {E::ePP_RUNNER_1B, B::Base2}, {E::ePP_BATTER, B::Base1}}, {1005}, R::_HIT_1POINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table(c.table);
        // The outs decide whether a run counts on a double play, so they are set anew for each row
        // along with the table and the bases.
        info().outCount(c.outsBefore);
        OnBase(c.r1, c.r2, c.r3);
        sim->orders.clear();
        sim->outRunnerList.clear();
        sim->simulationResult = R::_NONE;
        c.play(*sim);
        EXPECT_EQ(sim->orders, c.orders);
        EXPECT_EQ(Outs(), c.outs);
        EXPECT_EQ(sim->simulationResult, c.result);
        // The expected runs are listed by result number, 0 to 40, and indexed with the row's
        // expected result. For example, _HOMERUN_3RUNNER must give 3, the runners on first and
        // third plus the batter.
        EXPECT_EQ(Simulator::GetScore(sim->simulationResult),
                  std::vector<int>({0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 0, 0, 0, 0, 1, 1, 0, 0, 0,
                                    1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 4})[static_cast<std::size_t>(c.result)]);
    }
}

TEST_F(SimulatorPlayTest, StealsGoThirdFirstAndASecondRunnerWhoStaysStopsTheRest) {
    // The runner on first would always go and every steal would succeed; the tries from second and
    // third are left out and switched on per row. A runner on first who stays put was therefore
    // held back by the rules, not by chance.
    const std::map<T, float> all = {{T::APM_STEAL_1BR_TRY_PER_MIN, 100}, {T::APM_STEAL_1BR_SUC_PER_MIN, 100},
                                    {T::APM_STEAL_2BR_SUC_PER_MIN, 100}, {T::APM_STEAL_3BR_SUC_PER_MIN, 100}};
    struct Case { const char* name; bool r1, r2, r3; bool try2, try3; SimulationResult result; Orders orders; std::vector<int> outs; };
    // At most one runner goes in a turn, the one nearest home deciding first: when second or third
    // steals, the runner on first stays despite his 100 percent try.
    const Case cases[] = {
        {"first only", true, false, false, false, false, R::_STEAL_12BASE, {{E::ePP_RUNNER_1B, B::Base2}}, {}},
        {"second stays: nobody goes", true, true, false, false, false, R::_NONE, {}, {}},
        {"second goes", true, true, false, true, false, R::_STEAL_23BASE, {{E::ePP_RUNNER_2B, B::Base3}}, {}},
        {"third occupied: second may not go", false, true, true, true, false, R::_NONE, {}, {}},
        {"home steal", true, false, true, false, true, R::_STEAL_3HBASE, {{E::ePP_RUNNER_3B, B::BaseH}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = all;
        if (c.try2) table[T::APM_STEAL_2BR_TRY_PER_MIN] = 100;
        if (c.try3) table[T::APM_STEAL_3BR_TRY_PER_MIN] = 100;
        Table(table);
        OnBase(c.r1, c.r2, c.r3);
        sim->orders.clear();
        sim->outRunnerList.clear();
        // simulationResult is not cleared between rows, so OnStealBase has to reset it itself: the
        // second row expects _NONE right after the first left _STEAL_12BASE.
        EXPECT_EQ(sim->OnStealBase(), c.result != R::_NONE);
        EXPECT_EQ(sim->simulationResult, c.result);
        EXPECT_EQ(sim->orders, c.orders);
    }
    Table({{T::APM_STEAL_1BR_TRY_PER_MIN, 100}});  // tries and fails
    OnBase(true, false, false);
    sim->outRunnerList.clear();
    // A failed steal still returns true, because the attempt took place; only the result code and
    // the list of runners put out tell it from a success.
    EXPECT_TRUE(sim->OnStealBase());
    EXPECT_EQ(sim->simulationResult, R::_STEAL_12BASE_FAIL);
    EXPECT_EQ(Outs(), std::vector<int>{1004});
}

TEST_F(SimulatorPlayTest, ResultsMapToHitResults) {
    using H = Match::HitResult;
    // Samples the edges where the mapping changes: 6 and 16 are both ground balls, 17 is already a
    // fly out, 25 a bunt out and 26 a sacrifice bunt. 41 lies past the last result, 40, and must
    // give None.
    const std::vector<std::pair<int, H>> cases = {{0, H::None}, {1, H::Balls}, {2, H::None}, {3, H::Balls},
                                                  {5, H::StrikeOut}, {6, H::GroundBall}, {16, H::GroundBall},
                                                  {17, H::FlyOut}, {21, H::SacrificeFly}, {25, H::BuntOut},
                                                  {26, H::SacrificeBunt}, {30, H::SacrificeBunt}, {35, H::None},
                                                  {40, H::Homerun}, {41, H::None}};
    for (const auto& [n, hit] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Simulator::GetHitResultBySimuResult(static_cast<SimulationResult>(n)), hit);
    }
    // The label is Korean for a grand slam. A result that has no label gives an empty string.
    EXPECT_EQ(Simulator::GetLabel(R::_HOMERUN_4RUNNER), "만루홈런");
    EXPECT_EQ(Simulator::GetLabel(R::_BALLS_HBP), "");
}

}  // namespace SimulatorPlayTestLocal
