/*
 * Checks how ratios, multipliers and position proficiency turn rule tables into an actor's
 * attribute values. The fixture writes small rule tables as text, loads the shared table instances
 * from them and destroys these after each test. A test then sets a proficiency, writes slots
 * through SetAttrib and compares what GetAttrib returns with hand-worked numbers. The order of
 * writes matters for the zone speeds, because a harder zone is compared with the safe zone already
 * stored.
 */
#include "mechanism/actors/ActorAttribute.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddDefenderTBL.h"
#include "tables/rules/AddRunnerConstTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultDefenderTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <map>
#include <string>

namespace ActorAttributeTestLocal {

using namespace Vesk::Mechanism;
using A = ActorAttributeType;
using D = DefaultDefenderData;
using AD = AddDefenderData;

namespace {

// A rule vector of `count` lines: the given members' values, 0 elsewhere.
template <class E>
std::string Vector(int count, int cell, const std::map<E, float>& values) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The value sits in the column numbered `cell`, behind that many filler cells: with cell 2
        // a value of 9 becomes "x,x,9.000000".
        for (int c = 0; c < cell; ++c) text += "x,";
        // The line number is the enum value, so a line is written for each member up to `count`,
        // and members left out of the map read as 0.
        auto it = values.find(static_cast<E>(i));
        text += std::to_string(it == values.end() ? 0.0f : it->second) + "\n";
    }
    return text;
}

class ActorAttributeRules : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        Provide("DefaultDefender",
                Vector<D>(DefaultDefenderTBL::Count, 0,
                          {{D::CatchProbablityToughZone, 50}, {D::SpeedSafeZone, 6}, {D::SpeedToughZone, 4},
                           {D::FullSpeedReachDist, 2}, {D::ThrowSpeed, 100}, {D::ThrowSpeedDeviationRate, 0.1f},
                           {D::ThrowSpeedFrontRate, 1}, {D::ThrowMotionTwoStepProb, 20}, {D::FumbleProbability, 5},
                           {D::DefensePositionPenalty_Swift_Max, 1.2f}, {D::DefensePositionPenalty_Swift_Min, 0.8f},
                           {D::DefensePositionPenalty_ThrowBallance_Max, 1.1f},
                           {D::DefensePositionPenalty_ThrowBallance_Min, 0.9f}, {D::CatcherPastballBlockPer, 10},
                           {D::DefensePositionPenalty_Zero_Speed, 0.5f}, {D::DefensePositionPenalty_Zero_Fumble, 30},
                           {D::DefensePositionPenalty_Zero_TwoStepThrow, 40}, {D::DefensePositionPenalty_Zero_Juggle, 11},
                           {D::DefensePositionPenalty_Zero_ThrowWide, 12},
                           {D::DefensePositionPenalty_Zero_OffTargetThrow, 13},
                           {D::CatcherPositionPenalty_Zero_StealThrowDelay, 0.3f}, {D::Outfielder_Diving_Fail_Prob, 7}}));
        // A value is the default plus a point between the Min and Max additions. A Min or Max not
        // listed is 0, so at ratio 0.5 the safe zone speed is 6 + 1 = 7 and the fumble probability
        // 5 - 1 = 4.
        Provide("AddDefender",
                Vector<AD>(AddDefenderTBL::Count, 0,
                           {{AD::Add_SpeedSafeZone_Max, 2}, {AD::Add_SpeedToughZone_Min, -1}, {AD::Add_SpeedToughZone_Max, 1},
                            {AD::Add_CatchProbablityToughZone_Max, 10}, {AD::Add_ThrowSpeed_Max, 20},
                            {AD::Add_ThrowSpeedDeviationRate_Max, 0.1f}, {AD::Add_FullSpeedReachDist_Max, 1},
                            {AD::Add_FumbleProb_Min, -2}, {AD::Add_ThrowSpeedFrontRate_Max, 0.2f},
                            {AD::Add_ThrowMotionTwoStepProb_Max, 10}, {AD::Add_PastballBlockPerStability_Max, 10},
                            {AD::Add_PastballBlockPerCompetence_Max, 20}, {AD::Add_CatchProbablityLineDrive_Max, 30},
                            {AD::Add_Outfielder_Diving_Fail_Max, 2}}));
        // The runner constants are read from the third column, hence the two filler cells.
        Provide("DefaultRunnerConstTBL",
                Vector<DefaultRunnerConstType>(DefaultRunnerConstTBL::Count, 2,
                                               {{DefaultRunnerConstType::BaseSpeedMPS_MAX, 9},
                                                {DefaultRunnerConstType::BaseSpeedMPS_MIN, 7}}));
        Provide("AddRunner", Vector<AddRunnerConstType>(AddRunnerConstTBL::Count, 0,
                                                        {{AddRunnerConstType::ADD_LeadOffDistance_MAX, 2},
                                                         {AddRunnerConstType::ADD_LeadOffDistance_MIN, 1},
                                                         {AddRunnerConstType::ADD_Hold_Out_Protage_MIN, 3},
                                                         {AddRunnerConstType::ADD_Hold_Out_Protage_MAX, 5}}));
        Provide("DefaultBatter",
                Vector<DefaultBatterData>(DefaultBatterTBL::Count, 0, {{DefaultBatterData::ChaseAccelRate, 1}}));
        Provide("AddBatter",
                Vector<AddBatterData>(AddBatterTBL::Count, 0, {{AddBatterData::Add_ChaseAccelRate_Max, 0.5f}}));
        // Loading comes after all the texts have been provided, as each table reads its own text
        // here.
        for (ITable* t : Tables()) ASSERT_TRUE(t->Initialize());
    }
    void TearDown() override {
        // The tables are shared instances that outlast a test, so they are emptied before the base
        // fixture is taken down.
        for (ITable* t : Tables()) t->Destroy();
        MatchTableFixture::TearDown();
    }
    static std::vector<ITable*> Tables() {
        return {&DefaultDefenderTBL::Inst(), &AddDefenderTBL::Inst(), &DefaultRunnerConstTBL::Inst(),
                &AddRunnerConstTBL::Inst(), &DefaultBatterTBL::Inst(), &AddBatterTBL::Inst()};
    }

    struct Case {
        A slot;
        float expected;
    };
    // Writes the slots in the order given (the safe zone first), all at ratio 0.5.
    static void Check(float proficiency, const std::vector<Case>& cases) {
        ActorAttribute attrib;
        attrib.SetPositionStat(A::D_Position, proficiency);
        for (const Case& c : cases) attrib.SetAttrib(c.slot, 0.5f, 1.0f);
        // Reading starts only after every slot has been written, so a write that disturbed an
        // earlier slot would show up here.
        for (const Case& c : cases) {
            SCOPED_TRACE(EnumName(c.slot));
            EXPECT_NEAR(attrib.GetAttrib(c.slot), c.expected, 1e-4f);
        }
    }
};

// At proficiency 0 the speeds ignore the ratio and start from the default plus the Min addition:
// the tough zone has 4 - 1 = 3, halved to 1.5. It stays below the safe zone's 3, so the lift
// tested further down does not apply here. Catch chances drop to 0, and the fumble, two-step,
// juggle, wide and off-target values come straight from the Zero rows.
TEST_F(ActorAttributeRules, ZeroProficiencyPenalisesOrZeroesEachFieldingValue) {
    Check(0.0f, {
                    {A::Safe_Zone_Speed, 6 * 0.5f},         // low x zero-speed penalty
                    {A::Tough_Zone_Speed, 3 * 0.5f},
                    {A::Full_Speed_Reach_Dist, 2 / 0.5f},   // low / penalty
                    {A::Tough_Zone_Chance, 0},
                    {A::Dynamic_Zone_Chance, 0},
                    {A::Linedrive_Chance, 0},
                    {A::EasyCatch_Fumble_Probability, 30},
                    {A::Throw_Speed_Deviation, 0.15f / 0.9f},
                    {A::Throw_Front_Speed_Rate, 1.1f * 0.9f},
                    {A::Throw_TwoStep_Motion_Probability, 40},
                    {A::Throw_Juggle_Probability, 11},
                    {A::Throw_Wide_Probability, 12},
                    {A::Outfielder_Throw_OffTarget_Prob, 13},
                    {A::Base_Throw_Speed_KPH, 110},         // no position effect
                });
}

// Good values are multiplied and bad ones divided by the factor, so proficiency helps both ways:
// the tough zone chance is (50 + 5) x 1.2 = 66, and the fumble probability (5 - 1) / 1.2. The
// throw speed takes no factor.
TEST_F(ActorAttributeRules, ProficiencyAppliesSwiftAndBalanceFactors) {
    // proficiency 1: swift 1.2, balance 1.1
    Check(1.0f, {
                    {A::Safe_Zone_Speed, 7 * 1.2f},
                    {A::Tough_Zone_Chance, 55 * 1.2f},
                    {A::Linedrive_Chance, 15 * 1.2f},
                    {A::Full_Speed_Reach_Dist, 2.5f / 1.2f},
                    {A::EasyCatch_Fumble_Probability, 4 / 1.2f},
                    {A::Throw_Speed_Deviation, 0.15f / 1.1f},
                    {A::Throw_Front_Speed_Rate, 1.1f * 1.1f},
                    {A::Throw_TwoStep_Motion_Probability, 25 / 1.1f},
                    {A::Base_Throw_Speed_KPH, 110},
                });
}

TEST_F(ActorAttributeRules, HarderZoneSpeedsNeverFallBelowTheSafeZone) {
    ActorAttribute attrib;
    attrib.SetPositionStat(A::D_Position, 1.0f);
    attrib.SetAttrib(A::Safe_Zone_Speed, 0.5f, 1.0f);
    // Alone this would be 4.8, but the safe zone already holds 7 x 1.2 = 8.4, so the slot is
    // raised to that.
    attrib.SetAttrib(A::Tough_Zone_Speed, 0.5f, 1.0f);      // 4 x 1.2 alone
    attrib.SetAttrib(A::Dynamic_Zone_Speed, 0.5f, 1.0f);    // no dynamic row: 0 alone
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Tough_Zone_Speed), attrib.GetAttrib(A::Safe_Zone_Speed));
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Dynamic_Zone_Speed), attrib.GetAttrib(A::Safe_Zone_Speed));
    // Without the safe zone written first, nothing lifts it.
    ActorAttribute unordered;
    unordered.SetPositionStat(A::D_Position, 1.0f);
    unordered.SetAttrib(A::Tough_Zone_Speed, 0.5f, 1.0f);
    EXPECT_NEAR(unordered.GetAttrib(A::Tough_Zone_Speed), 4 * 1.2f, 1e-4f);
}

TEST_F(ActorAttributeRules, ThrowSpeedInMetresPerSecondFollowsTheMultipliedKph) {
    ActorAttribute attrib;
    attrib.SetPositionStat(A::D_Position, 1.0f);
    // Only the KPH slot is written; the same call fills the metres per second slot. (100 + 10) x 2
    // gives 220 km/h, about 61.1 m/s, so the multiplier counts in both.
    attrib.SetAttrib(A::Base_Throw_Speed_KPH, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Base_Throw_Speed_KPH), 220.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Base_Throw_Speed), 220.0f * 1000.0f / 3600.0f);
}

TEST_F(ActorAttributeRules, CatcherBlockAndStealThrowDelay) {
    ActorAttribute attrib;
    attrib.SetPositionStat(A::C_Position, 0.5f);
    // The default 10, plus the stability addition at the given ratio (10 x 1), plus the competence
    // addition at the catcher proficiency (20 x 0.5), makes 30.
    attrib.SetAttrib(A::Catcher_Block_Probability, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Catcher_Block_Probability), 10 + 10 + 10);

    attrib.SetAttrib(A::Catcher_Steal_Throw_Delay, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Catcher_Steal_Throw_Delay), 0.0f);
    // The proficiency is still 0.5, so it is the ratio that decides: the delay applies at 0 and,
    // by the static call below, under 0, but not at 0.5.
    attrib.SetAttrib(A::Catcher_Steal_Throw_Delay, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Catcher_Steal_Throw_Delay), 0.3f);
    EXPECT_FLOAT_EQ(ActorAttribute::CalcCatcherDelay(-1.0f), 0.3f);
}

// Proficiency 0 would penalise a fielding value, yet these come out plain: the speed is 7 + 0.25 x
// 2 = 7.5 and the chase rate 1 + 0.5 x 0.5 = 1.25.
TEST_F(ActorAttributeRules, RunnerAndBatterRulesIgnoreProficiency) {
    ActorAttribute attrib;
    attrib.SetPositionStat(A::D_Position, 0.0f);
    attrib.SetAttrib(A::R_Default_Speed, 0.25f, 1.0f);
    attrib.SetAttrib(A::R_AddDist_Lead, 1.5f, 1.0f);  // the ratio is clamped
    // The tables in this fixture give no lead distance, so the result is 0 whatever the
    // multiplier.
    attrib.SetAttrib(A::R_Default_LeadDistance, 0.7f, 3.0f);
    attrib.SetAttrib(A::B_ChaseAccelRate, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::R_Default_Speed), 7.5f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::R_AddDist_Lead), 2.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::R_Default_LeadDistance), 0.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::B_ChaseAccelRate), 1.25f);
}

// A rule finds its slot by the attribute: the first and the last of the fielding and the runner
// lists take their rules as the others do.
TEST_F(ActorAttributeRules, TheFirstAndLastSlotsOfTheRuleListsTakeTheirRules) {
    ActorAttribute attrib;
    attrib.SetPositionStat(A::D_Position, 1.0f);
    const A slots[] = {A::Safe_Zone_Speed, A::Outfielder_Diving_Fail_Prob, A::R_Default_Speed, A::R_Hold_Out_Protage};
    for (A slot : slots) attrib.SetAttrib(slot, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Safe_Zone_Speed), 7 * 1.2f);  // swift at full proficiency
    // The diving failure is 7 + 0.5 x 2 = 8 with no swift factor, unlike the safe zone speed above
    // it.
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::Outfielder_Diving_Fail_Prob), 7 + 1);
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::R_Default_Speed), 8);
    // Halfway between the additions 3 and 5, on a default of 0.
    EXPECT_FLOAT_EQ(attrib.GetAttrib(A::R_Hold_Out_Protage), 4);
}

TEST(ActorAttribute, SlotsOutsideTheTableAreIgnored) {
    ActorAttribute attrib;
    // One index below the table and two beyond it; neither kind of write may take effect, and
    // reading such a slot gives 0.
    for (int slot : {-1, 50, 1000}) {
        attrib.SetPositionStat(static_cast<A>(slot), 5.0f);
        attrib.SetAttrib(static_cast<A>(slot), 1.0f, 1.0f);
        EXPECT_EQ(attrib.GetAttrib(static_cast<A>(slot)), 0.0f);
    }
    // Looks through the whole storage, so a bad index that landed in some valid slot would be
    // caught too.
    for (float v : attrib.attributeValue()) EXPECT_EQ(v, 0.0f);
}

}  // namespace

}  // namespace ActorAttributeTestLocal
