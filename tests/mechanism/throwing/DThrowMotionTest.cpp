/*
 * Exercises the choice of a throwing motion and the acts that play it. SelectMotion matches a
 * DThrowInfo against the condition table, where the thrower's state, the distance, the catch
 * before the throw and his two-step chance all have a say. Other tests cover the checks for
 * running and diving throws, the throw types that table rows can ask for, and the motions of
 * rounding throws. The last test passes a chosen motion to DThrowActs and looks at what is queued
 * on the fielder. Some tests load a smaller condition table to force a case with no match.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DAct.h"
#include "mechanism/throwing/DThrowActs.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "tests/mechanism/defense/ThrowFixture.h"

#include <set>

namespace ThrowTest {

namespace DThrowMotionTestLocal {

namespace {

using D = DEFENSE_DIRECTION;
using S = DEFENSE_STATE_TYPE;

class DThrowMotionTest : public ThrowFixture {
protected:
    // A plain throw from the shortstop to a point straight in front of him at `dist` metres.
    DThrowInfo Plain(float dist) {
        DThrowInfo t;
        t.Player = &F(Role::ePP_SS);
        t.TargetPos = F(Role::ePP_SS).GetFootStepPos() + Vector3{0, 0, -dist};
        t.TargetBase = MBaseType::Base2;
        return t;
    }
    // Turns a null result into 0, so a test can tell "no motion at all" from the fallback, which
    // is motion 1.
    int MotionOf(const DThrowInfo& t, bool wait) {
        const DThrowMotionInfo* m = DThrowFunc::SelectMotion(&t, wait);
        return m ? m->ParameterValue : 0;
    }
    // Lists the triggers of animation acts that have not ended, in queue order. Acts of other
    // kinds are passed over, and a throw that has already fired no longer shows up, so an empty
    // list can also mean that it started at once.
    std::vector<std::string> AnimationActs(Role role) {
        std::vector<std::string> out;
        for (const auto& act : F(role).ActList()) {
            const auto* a = dynamic_cast<const DActAnimation*>(act.get());
            if (a && !a->End) out.push_back(a->Trigger);
        }
        return out;
    }
};

// A thrower counts as waiting through his state, PitcherHold or CatcherCatch, or through the wait
// argument when his state is None. At 49 m he keeps motion 11 and at 51 m he changes to 21.
TEST_F(DThrowMotionTest, TwoStepVariantForWaitingThrowersOnlyBeyondFiftyMetres) {
    struct Case {
        S state;
        bool wait;
        float dist;
        int motion;
    };
    const Case cases[] = {
        {S::PitcherHold, false, 49.0f, 11}, {S::PitcherHold, false, 51.0f, 21}, {S::CatcherCatch, false, 60.0f, 21},
        {S::CatcherCatch, false, 20.0f, 11}, {S::None, true, 51.0f, 21},        {S::None, true, 10.0f, 11},
    };
    // Even a thrower who always takes two steps keeps to the distance rule while he waits.
    SetStat(Role::ePP_SS, ActorAttributeType::Throw_TwoStep_Motion_Probability, 100.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dist);
        F(Role::ePP_SS).State = c.state;
        EXPECT_EQ(MotionOf(Plain(c.dist), c.wait), c.motion);
    }
}

// Neither the state nor the argument marks him as waiting, so his chance decides even at 20 m,
// well inside the distance limit. Chances of 100 and 0 leave nothing to luck, and no seed is
// needed.
TEST_F(DThrowMotionTest, MovingThrowerTakesTwoStepsByHisChance) {
    SetStat(Role::ePP_SS, ActorAttributeType::Throw_TwoStep_Motion_Probability, 100.0f);
    EXPECT_EQ(MotionOf(Plain(20.0f), false), 21);
    SetStat(Role::ePP_SS, ActorAttributeType::Throw_TwoStep_Motion_Probability, 0.0f);
    EXPECT_EQ(MotionOf(Plain(20.0f), false), 11);
}

TEST_F(DThrowMotionTest, MissingRowOrMotionFallsBackToMotionOne) {
    // Within 3 m the table names motion 99, which has no row.
    EXPECT_EQ(MotionOf(Plain(2.0f), false), 1);
    // The only row asks for at least 500 m, so a 20 m throw matches nothing. That still yields
    // motion 1.
    Load<DThrowMotionConditionTBL>("DThrowMotionCondition_Empty", "1,11,21,1,DistMin,500\n");
    EXPECT_EQ(MotionOf(Plain(20.0f), false), 1);
    // The fallback needs a thrower: an info without a player, like a null info, gives a null
    // pointer, and callers have to check for it.
    DThrowInfo none;
    EXPECT_EQ(DThrowFunc::SelectMotion(&none, false), nullptr);
    EXPECT_EQ(DThrowFunc::SelectMotion(nullptr, false), nullptr);
}

TEST_F(DThrowMotionTest, RunningCatchRowsServeNormalThrowsButNeverSpecialOnes) {
    DThrowInfo t = Plain(20.0f);
    t.IsAfterRunningCatch = true;
    EXPECT_EQ(MotionOf(t, false), 14);
    // A special throw passes over the CatchRun row to the row without conditions.
    EXPECT_EQ(DThrowFunc::SelectSpecialThrowMotion(&F(Role::ePP_SS), 0.0f, 20.0f, 9)->ParameterValue, 11);
    // Both rows carry a CatchRun condition, one asking for 1 and the other for 0, and a special
    // throw takes neither. Unlike SelectMotion, this function has no fallback motion: without a
    // match it returns null.
    Load<DThrowMotionConditionTBL>("DThrowMotionCondition_Run", "1,14,24,1,CatchRun,1\n2,31,31,1,CatchRun,0\n");
    EXPECT_EQ(DThrowFunc::SelectSpecialThrowMotion(&F(Role::ePP_SS), 0.0f, 20.0f, 1), nullptr);
}

TEST_F(DThrowMotionTest, DisabledRunningThrowBlocksOnlyRunningAndDelayCancelThrows) {
    // At 100 the centre fielder's chance cannot fail, so a false answer below can come only from
    // the option.
    SetStat(Role::ePP_CF, ActorAttributeType::Throw_CancelDelay_Probability, 100.0f);
    const Vector3 a = F(Role::ePP_SS).GetFootStepPos();
    const Vector3 b = Utility::GetBasePos(MBaseType::Base1);
    const Vector3 c = F(Role::ePP_CF).GetFootStepPos();
    struct Result {
        bool running, ofCancel, diving, toss;
        bool operator==(const Result&) const = default;
    };
    // Captures by reference and asks all four questions afresh on each call, so the same lambda
    // shows the answers before and after the option changes.
    auto check = [&] {
        return Result{DThrowFunc::RunningThrowPossible(&F(Role::ePP_SS), a, b, 0.0f),
                      DThrowFunc::OF_DelayCancelThrowPossible(&F(Role::ePP_CF), c, b, 0.0f),
                      DThrowFunc::DivingThrowPossible(&F(Role::ePP_SS), a, b, 0.0f),
                      DThrowFunc::DivingTossPossible(&F(Role::ePP_SS), a, b, 0.0f)};
    };
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(check(), (Result{true, true, true, true}));
    SetOption(Option::Flag::Disable_Running_Throw, true);
    EXPECT_EQ(check(), (Result{false, false, true, true}));
    // Pitcher and catcher never make them.
    EXPECT_FALSE(DThrowFunc::DivingThrowPossible(&F(Role::ePP_P), a, b, 0.0f));
    EXPECT_FALSE(DThrowFunc::RunningThrowPossible(nullptr, a, b, 0.0f));
    // The expected times reach them through the installed checks.
    ASSERT_NE(IDThrowMotionChecks::Get(), nullptr);
    EXPECT_TRUE(IDThrowMotionChecks::Get()->DivingTossPossible(F(Role::ePP_SS), a, b, 0.0f));
}

TEST_F(DThrowMotionTest, ThrowTypesOfTheConditionTable) {
    struct Case {
        Role who;
        bool toss, cancel, hold, diving, steal, blockL;
        std::set<int> types;
    };
    // Types can overlap: a cancelled delay after a diving catch is both 1 and 6. Adding a toss to
    // these two gives 7 alone, without 1, 2 or 6. The fielder matters as well, since the same
    // cancelled delay is type 1 for the shortstop and 11 for the centre fielder.
    const Case cases[] = {
        {Role::ePP_SS, false, false, false, false, false, false, {0}},
        {Role::ePP_SS, false, true, false, false, false, false, {1}},
        {Role::ePP_SS, true, false, false, false, false, false, {2}},
        {Role::ePP_P, false, false, true, false, false, false, {3}},
        {Role::ePP_C, false, false, false, false, true, false, {5}},
        {Role::ePP_SS, false, true, false, true, false, false, {1, 6}},
        {Role::ePP_SS, true, true, false, true, false, false, {7}},
        {Role::ePP_CF, false, true, false, false, false, false, {11}},
        {Role::ePP_C, false, false, false, false, false, true, {12}},
    };
    for (const Case& c : cases) {
        DThrowInfo t;
        t.Player = &F(c.who);
        t.IsToss = c.toss;
        t.IsCancelDelay = c.cancel;
        t.IsHold = c.hold;
        t.IsAfterDivingCatch = c.diving;
        t.IsCatcherStealThrow = c.steal;
        t.IsCatcherNotoutBlockThrow_L = c.blockL;
        std::set<int> got;
        // Every number from 0 to 13 is asked, so a type that matches when it should not fails the
        // test just as a missing one does.
        for (int type = 0; type <= 13; ++type) {
            if (DThrowFunc::IsThrowType(t, type)) got.insert(type);
        }
        EXPECT_EQ(got, c.types) << static_cast<int>(c.who);
    }
}

TEST(DThrowFuncRounding, FixedAndDrawnRoundingMotions) {
    using R = ROUNDING_TYPE;
    struct Fixed {
        R type;
        D dir;
        bool infielder, already;
        int motion;
    };
    // When the fielder is already rounding, the motion is 50003 for both types tried, even facing
    // back. A type outside the known ones, such as 9, still gets a usable motion, 50105.
    const Fixed fixed[] = {{R::Normal, D::Front, true, true, 50003},
                           {R::None, D::Back, true, true, 50003},
                           {R::After_Fly_Catch, D::Front, true, false, 50009},
                           {R::Outfielder_Running, D::Front, false, false, 50101},
                           {R::Outfielder_Running, D::ForeHand, false, false, 50104},
                           {R::Outfielder_Running, D::Back, false, false, 50106},
                           {static_cast<R>(9), D::Front, false, false, 50105}};
    for (const Fixed& f : fixed) {
        EXPECT_EQ(DThrowFunc::SelectRoundingThrowMotion(f.type, f.dir, f.infielder, f.already), f.motion)
            << static_cast<int>(f.type);
    }
    struct Drawn {
        R type;
        D dir;
        std::set<int> allowed;
    };
    // The hard and easy leg types share 50006 and 50007. Backhand adds 50004 and 50008 to the hard
    // type and 50005 to the easy one.
    const Drawn drawn[] = {{R::Normal, D::Front, {50003, 50105, 50106}},
                           {R::Base1_Leg_hard, D::BackHand, {50004, 50006, 50007, 50008}},
                           {R::Base1_Leg_hard, D::Front, {50006, 50007}},
                           {R::Base1_Leg_easy, D::BackHand, {50005, 50006, 50007}},
                           {R::Base1_Leg_easy, D::ForeHand, {50006, 50007}},
                           {R::After_Fly_Catch, D::Front, {50106, 50107}},
                           {R::Outfielder_Running, D::BackHand, {50102, 50103}}};
    // The seed makes the run repeatable. The rows draw from one stream in turn, so reordering them
    // changes the numbers each row gets.
    Engine::Random::InitState(11);
    for (const Drawn& d : drawn) {
        std::set<int> seen;
        // The set must equal the allowed one, so 200 draws have to produce each allowed motion at
        // least once and no other.
        for (int i = 0; i < 200; ++i) seen.insert(DThrowFunc::SelectRoundingThrowMotion(d.type, d.dir, false, false));
        EXPECT_EQ(seen, d.allowed) << static_cast<int>(d.type);
    }
}

// Left and right differ only in sign: type 2 turns a right-hander by 90 degrees and a left-hander
// by -90. Types without a turn give 0 for both.
TEST(DThrowActsTurn, PlainTurnsMirrorForALeftHander) {
    struct Case {
        int type;
        float right, left;
    };
    const Case cases[] = {{2, 90, -90}, {3, -90, 90}, {5, 45, -45}, {6, -45, 45}, {1, 0, 0}, {4, 0, 0}, {7, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(DThrowActs::PlainTurnAngle(c.type, false), c.right) << c.type;
        EXPECT_EQ(DThrowActs::PlainTurnAngle(c.type, true), c.left) << c.type;
    }
}

TEST_F(DThrowMotionTest, OverdueThrowFiresAtOnceAndAWaitingThrowQueuesItsStance) {
    DThrowActs acts(*dm);
    DThrowInfo t = Plain(20.0f);
    // Plain leaves the motion unset, so it is filled in by hand before ThrowAct uses it.
    t.MotionInfo = DThrowMotionInfoTBL::GetData(11);
    dm->SetCurTime(1.0f);
    t.Time = 0.9f;
    // The start time 0.9 lies before the clock's 1.0, so the throw is not queued: the state and
    // the ThrowType parameter have changed by the time the call returns.
    acts.ThrowAct(&t);
    EXPECT_EQ(AnimationActs(Role::ePP_SS), std::vector<std::string>{});
    EXPECT_EQ(F(Role::ePP_SS).State, S::Throw);
    EXPECT_EQ(F(Role::ePP_SS).GetParameter("ThrowType"), 11);

    // Now the start lies 0.5 s ahead and there is a wait of 0.3 s, so the stance is queued in
    // front of the throw. The same wait is still set for the pitcher below, where IsHold
    // suppresses the stance.
    t.Time = 1.5f;
    t.WaitTime = 0.3f;
    acts.ThrowAct(&t);
    EXPECT_EQ(AnimationActs(Role::ePP_SS), (std::vector<std::string>{"WaitForThrow", "Throw"}));
    // A pick-off never waits in the stance.
    t.Player = &F(Role::ePP_P);
    t.IsHold = true;
    acts.ThrowAct(&t);
    EXPECT_EQ(AnimationActs(Role::ePP_P), std::vector<std::string>{"Throw"});
}

}  // namespace

}  // namespace DThrowMotionTestLocal

}  // namespace ThrowTest
