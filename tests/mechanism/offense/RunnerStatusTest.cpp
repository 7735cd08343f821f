/*
 * Checks what RunnerAI reports about a runner (forced, stealing, on base, run direction, kind of
 * second lead, safe sign) for bases and states chosen by each test. A test places runners through
 * the OffenseFixture helpers, sets the shared match state through info(), and reads the runner's
 * answers back. Several tests walk a table of cases against one fixture, so a value left by one
 * row is still there for the next unless the loop sets it again.
 */
#include "mechanism/hub/Option.h"
#include "tests/mechanism/offense/OffenseFixture.h"

#include <limits>

namespace RunnerStatusTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;
using B = MBaseType;

class RunnerStatus : public OffenseFixture {};

// A runner is forced while the bases behind him, down to the batter, hold live runners and he has
// not yet gained the next one. The runner from second is forced with first and batter live, but
// not when first is empty or its runner is out. The runner from first is forced on his way from
// Base1 to Base2, and the force ends once his current base is Base2. The batter is forced until he
// is on Base1.
TEST_F(RunnerStatus, ForcedByTheChainBehindHim) {
    struct Case {
        const char* name;
        Role role;
        B current, target;
        S state;
        std::vector<Role> behind;  // live runners behind him
        // One of the runners in behind, put out after he is placed; ePP_NONE puts nobody out.
        Role outBehind = Role::ePP_NONE;
        bool expected = false;
    };
    const Case cases[] = {
        {"second, first and batter live", Role::ePP_RUNNER_2B, B::Base2, B::Base2, S::Wait,
         {Role::ePP_RUNNER_1B, Role::ePP_BATTER}, Role::ePP_NONE, true},
        {"second, first empty", Role::ePP_RUNNER_2B, B::Base2, B::Base2, S::Wait, {Role::ePP_BATTER}, Role::ePP_NONE, false},
        {"second, runner on first out", Role::ePP_RUNNER_2B, B::Base2, B::Base2, S::Wait,
         {Role::ePP_RUNNER_1B, Role::ePP_BATTER}, Role::ePP_RUNNER_1B, false},
        {"first running to second", Role::ePP_RUNNER_1B, B::Base1, B::Base2, S::Run, {Role::ePP_BATTER}, Role::ePP_NONE, true},
        {"first running on to third", Role::ePP_RUNNER_1B, B::Base2, B::Base3, S::Run, {Role::ePP_BATTER}, Role::ePP_NONE, false},
        {"first off base past his target", Role::ePP_RUNNER_1B, B::Base2, B::Base2, S::Run, {Role::ePP_BATTER},
         Role::ePP_NONE, false},
        {"batter in the box", Role::ePP_BATTER, B::None, B::None, S::Wait, {}, Role::ePP_NONE, true},
        {"batter running to first", Role::ePP_BATTER, B::None, B::Base1, S::Run, {}, Role::ePP_NONE, true},
        {"batter on first", Role::ePP_BATTER, B::Base1, B::Base1, S::Reach, {}, Role::ePP_NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty field: a runner left on first by the row before would keep the
        // force alive in the row where first is empty.
        offense().ClearRunner(true);
        for (Role b : c.behind) Placed(b, B::None, B::None, S::Wait);
        if (c.outBehind != Role::ePP_NONE) offense().GetRunnerAI(c.outBehind)->SetOut(true);
        RunnerAI* r = Placed(c.role, c.current, c.target, c.state);
        EXPECT_EQ(r->isForce(), c.expected);
        // In these rows a force and a catch-out at the base go together, so both answers share one
        // expectation.
        EXPECT_EQ(r->isBaseCatchOutState(), c.expected);
    }
}

TEST_F(RunnerStatus, NobodyIsForcedOnALooseBallUnlessTheThirdStrikeDropped) {
    Placed(Role::ePP_BATTER, B::None, B::None, S::Wait);
    RunnerAI* first = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base1, S::Wait);
    struct Case {
        bool stealOrHold;
        HITBALL_CATCH_TYPE catchType;
        bool notOut;
        bool forced;
    };
    // With a live batter behind him the runner on first is normally forced, as in the last row.
    // The steal-or-hold flag or a wild pitch lifts the force, and the not-out flag brings it back
    // even with steal-or-hold still set.
    const Case cases[] = {
        {true, HITBALL_CATCH_TYPE::None, false, false},
        {false, HITBALL_CATCH_TYPE::WildPitch, false, false},
        {true, HITBALL_CATCH_TYPE::None, true, true},
        {false, HITBALL_CATCH_TYPE::None, false, true},
    };
    for (const Case& c : cases) {
        info().SetStealOrHoldOrWildPitch(c.stealOrHold);
        info().SetHitBallCatchType(c.catchType, c.catchType);
        info().SetNotOut(c.notOut);
        EXPECT_EQ(first->isForce(), c.forced);
    }
}

TEST_F(RunnerStatus, StealingNeedsTheBoardFlagAndNoFairBall) {
    RunnerAI* r = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base2, S::Steal);
    EXPECT_FALSE(r->isSteal());
    info().SetIsSteal(Role::ePP_RUNNER_1B, true);
    EXPECT_TRUE(r->isSteal());
    // A hit that is also flagged foul leaves the steal standing; the same hit with the foul flag
    // cleared ends it.
    info().SetHit(true);
    info().SetFoul(true);
    EXPECT_TRUE(r->isSteal());
    info().SetFoul(false);
    EXPECT_FALSE(r->isSteal());
    info().SetHit(false);
    // With the hit cleared, the steal would count again, so it is the target two bases from Base1
    // that ends it here. The force argument is needed to push the target past Base2.
    r->SetTargetBase(B::Base3, true);
    EXPECT_FALSE(r->isSteal());
}

TEST_F(RunnerStatus, RunDirectionFromBasesAndState) {
    struct Case {
        S state;
        B current, target;
        RunDirection expected;
    };
    // The rows share the runner from second, so the answer comes from his bases and state and not
    // from his role. Running or half way with equal bases reads as a return, as the Base1 and
    // Base3 rows show, while home to home counts as being on home.
    const Case cases[] = {
        {S::Wait, B::None, B::None, RunDirection::OnBatterBox},
        {S::Lead, B::Base2, B::Base2, RunDirection::OnBase2B},
        {S::Run, B::Base2, B::Base3, RunDirection::RunTo3B},
        {S::Run, B::Base1, B::Base1, RunDirection::Return1B},
        {S::HalfWay, B::Base3, B::Base3, RunDirection::Return3B},
        // Off a base with no base at all still reads as going back to third.
        {S::Run, B::None, B::None, RunDirection::Return3B},
        {S::Reach, B::BaseH, B::BaseH, RunDirection::OnBaseH},
        {S::Run, B::BaseH, B::BaseH, RunDirection::OnBaseH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state) + " " + EnumName(c.current) + ">" + EnumName(c.target));
        EXPECT_EQ(Placed(Role::ePP_RUNNER_2B, c.current, c.target, c.state)->runState(), c.expected);
    }
}

TEST_F(RunnerStatus, HoldIsOnTheBaseOnlyWithoutAnOverLead) {
    RunnerAI* r = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base1, S::Hold);
    EXPECT_TRUE(r->isBaseReach());
    // The flag alone turns a held runner from standing on his base to returning to it; his state
    // and bases stay as they were.
    info().SetRunnerOverLead(Role::ePP_RUNNER_1B, true);
    EXPECT_FALSE(r->isBaseReach());
    EXPECT_EQ(r->runState(), RunDirection::Return1B);
}

TEST_F(RunnerStatus, SetTargetBaseNeverExtendsATrip) {
    struct Case {
        B current, target, asked;
        bool force;
        B newTarget, newReserve;
    };
    // Without force, a request past the present target is kept as the reserve: heading from Base1
    // to Base2 and asked for Base3, he still targets Base2 and reserves Base3. A request for a
    // nearer base turns him round at once. When current and target are both Base2, Base3 becomes
    // the target directly, and force lifts the limit, as in the row that goes straight home.
    const Case cases[] = {
        {B::Base1, B::Base2, B::Base3, false, B::Base2, B::Base3},
        {B::Base1, B::Base2, B::Base1, false, B::Base1, B::Base1},
        {B::Base1, B::Base1, B::None, false, B::Base1, B::None},  // never behind his start base
        {B::Base2, B::Base2, B::Base3, false, B::Base3, B::Base3},
        {B::Base1, B::Base2, B::BaseH, true, B::BaseH, B::BaseH},
        {B::Base1, B::Base1, B::Relay, false, B::Relay, B::Base1},  // no reserve beyond home
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.current) + ">" + EnumName(c.target) + " asked " + EnumName(c.asked));
        RunnerAI* r = Placed(Role::ePP_RUNNER_1B, c.current, c.target, S::Run);
        r->SetTargetBase(c.asked, c.force);
        EXPECT_EQ(r->targetBase(), c.newTarget);
        EXPECT_EQ(r->reserveBase(), c.newReserve);
    }
}

TEST_F(RunnerStatus, SecondLeadKindsOfBothForms) {
    // A fake lead needs more speed than a normal one here.
    std::string text = SampleText("DefaultRunnerConstTBL");
    // The text searched for is exactly 23 characters long. If the sample row changes, find returns
    // npos and replace throws. With the value at 8, a speed of 7.5 falls short of it and 9 passes
    // it, which separates kinds 2 and 3 below.
    text.replace(text.find("27,StealFakeLeadSpeed,7"), 23, "27,StealFakeLeadSpeed,8");
    Provide("DefaultRunnerConstTBL", text);
    ASSERT_TRUE(DefaultRunnerConstTBL::Inst().Initialize());
    struct Case {
        const char* name;
        bool aiWithOption;
        bool overLead;
        int outs;
        Role role;
        float speed;
        int kind;
        bool outResult;
        int outKind;
    };
    // The two forms differ in two rows. For an AI side with the option flag set, the returned kind
    // drops to 1 while the out form still gives 3; an over-leading runner gets 2 from the first
    // form, but false and 1 from the second. Two outs or a runner on third give 2 even at speed 0.
    // In the other rows speed decides.
    const Case cases[] = {
        {"option off for the AI", true, false, 0, Role::ePP_RUNNER_1B, 9.0f, 1, true, 3},
        {"over-leading", false, true, 0, Role::ePP_RUNNER_1B, 0.0f, 2, false, 1},
        {"two out", false, false, 2, Role::ePP_RUNNER_1B, 0.0f, 2, true, 2},
        {"on third", false, false, 0, Role::ePP_RUNNER_3B, 0.0f, 2, true, 2},
        {"fast", false, false, 0, Role::ePP_RUNNER_1B, 9.0f, 3, true, 3},
        {"quick", false, false, 0, Role::ePP_RUNNER_1B, 7.5f, 2, true, 2},
        {"slow", false, false, 0, Role::ePP_RUNNER_1B, 7.0f, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().SetOffenseControlType(c.aiWithOption ? MControlType::AI : MControlType::Player);
        Instance::OPTION()->AddFlag(Option::Flag::Disable_AI_Additional_Lead, c.aiWithOption);
        // Rows change the role, so setting the flag for the new role alone would leave the one
        // from an earlier row in place.
        info().ResetRunnerOverLead();
        info().SetRunnerOverLead(c.role, c.overLead);
        info().SetOutCount(c.outs);
        RunnerAI* r = Runner(c.role);
        MoveOf(r).speed = c.speed;
        EXPECT_EQ(r->CheckSecondLead(), c.kind);
        int kind = 0;
        EXPECT_EQ(r->CheckSecondLead(kind), c.outResult);
        EXPECT_EQ(kind, c.outKind);
    }
}

TEST_F(RunnerStatus, ReachConditionRecordsTheSituation) {
    RunnerAI* r = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base2, S::Run);
    MoveOf(r).currentType = RMoveType::Curve;
    info().SetIsSteal(Role::ePP_RUNNER_1B, true);
    info().LRValue = -12.5f;
    // The argument 27 comes back as forceMotion. The speed of 7.5 and the run time of 3.25 are not
    // set in this test, so they depend on what the fixture supplies.
    const RReachMotionCondition c = r->GetMotionCondition(27);
    EXPECT_EQ(c.role, Role::ePP_RUNNER_1B);
    EXPECT_EQ(c.state, S::Run);
    EXPECT_EQ(c.runnerSpeed, 7.5f);
    EXPECT_EQ(c.currentBase, B::Base1);
    EXPECT_EQ(c.targetBase, B::Base2);
    EXPECT_TRUE(c.advance);
    EXPECT_TRUE(c.steal);
    EXPECT_TRUE(c.curve);
    EXPECT_EQ(c.defTime, std::numeric_limits<float>::max());  // no defence in this fixture
    EXPECT_EQ(c.runTime, 3.25f);
    EXPECT_EQ(c.LRValue, -12.5f);
    EXPECT_EQ(c.forceMotion, 27);
}

TEST_F(RunnerStatus, SafeSignOnlyForAFreshReachNotAfterAHold) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    r->SetRunnerState(S::Hold, 0.0f, false);
    Step();
    ASSERT_EQ(r->currState(), S::Reach);
    EXPECT_FALSE(r->ForceSafeSign());
    // The same runner now arrives out of Run instead of Hold, so the state before Reach is what
    // changes the answer.
    r->SetTargetBase(B::Base2, true);
    r->SetRunnerState(S::Run, 0.0f, false);
    Step();
    ASSERT_EQ(r->currState(), S::Reach);
    EXPECT_TRUE(r->ForceSafeSign());
    Step(50);
    EXPECT_FALSE(r->ForceSafeSign());
}

TEST_F(RunnerStatus, OutKeepsTheTargetAsTheReservedBase) {
    RunnerAI* r = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base2, S::Run);
    // Asking for Base3 first makes the check meaningful: the Base2 read back after the out is his
    // target, not the base he was last asked to take.
    r->SetNextBase(B::Base3);
    r->SetOut(true);
    EXPECT_EQ(r->reserveBase(), B::Base2);
}

}  // namespace

}  // namespace RunnerStatusTestLocal
