/*
 * Tests the RunnerAIFunc rules that decide whether a runner may advance, tag up, overrun or go
 * back. Each test arranges a scene with the fixture: On puts a runner on a base, Contact sets the
 * ball type and outs, Attrib tunes a runner, and defense supplies the time the defence needs to
 * each base. Many rules compare the runner's time with that defence time, and others answer early
 * from the situation alone. Several calls also act on the runners by changing a target base,
 * turning a runner or clearing a flag, so the order of calls within a test matters.
 */
#include "tests/mechanism/offense/RunnerRulesFixture.h"

#include <limits>

namespace RunnerChecksTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;
using B = MBaseType;
using H = HITBALL_CATCH_TYPE;
using A = ActorAttributeType;
using F = RunnerAIFunc;

// Adds nothing to the fixture and just gives these tests their own suite name.
class RunnerChecks : public RunnerRulesFixture {};

TEST_F(RunnerChecks, ExpectedRunTimeChargesTheStartUpUnlessAlreadyAtFullSpeed) {
    // 8 m/s, start-up over 4 m from 3 m/s.
    RunnerAI* r = On(Role::ePP_RUNNER_1B, B::Base1);
    const Vector3 from{0, 0, 0};
    struct Case {
        const char* name;
        B current, target;
        float d;
        float expected;
    };
    // The start-up covers 4 m at the average of 3 and 8 m/s, so it takes 2 * 4 / (3 + 8) = 8 / 11
    // s. For 20 m the other 16 m take 2 s, about 2.73 s in all. For 2 m the rest is -2 m, which
    // gives about 0.48 s. A target beyond the next base counts as already running: 20 / 8 = 2.5 s.
    const Case cases[] = {
        {"standing start over 20 m", B::Base1, B::Base1, 20.0f, 16.0f / 8.0f + 8.0f / 11.0f},
        {"shorter than the start-up keeps the formula", B::Base1, B::Base1, 2.0f, -2.0f / 8.0f + 8.0f / 11.0f},
        {"to the next base only", B::Base1, B::Base2, 20.0f, 16.0f / 8.0f + 8.0f / 11.0f},
        {"beyond the next base", B::Base1, B::Base3, 20.0f, 20.0f / 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r->SetCurrentBase(c.current);
        r->SetTargetBase(c.target, true);
        EXPECT_FLOAT_EQ(F::CalcExpectedRunTime(r, from, {0, 0, c.d}, false, false), c.expected);
    }
    // Without a runner the time is -1, which callers must not mistake for a very fast run.
    EXPECT_FLOAT_EQ(F::CalcExpectedRunTime(nullptr, from, {0, 0, 5}, false, false), -1.0f);
    Attrib(r, A::R_AddRun_Normal, 2.0f);
    // The extra run attribute is added to the base speed: 8 + 2 = 10.
    EXPECT_FLOAT_EQ(F::CalcRunnerSpeed(r), 10.0f);
    // A runner who cannot move never beats the defence.
    Attrib(r, A::R_Default_Speed, 0.0f);
    // Both parts have to be zero, since the 2 m/s set above would otherwise still carry him. The
    // result is then the largest float and not a division by zero.
    Attrib(r, A::R_AddRun_Normal, 0.0f);
    EXPECT_EQ(F::CalcExpectedRunTime(r, from, {0, 0, 5}, false, false), std::numeric_limits<float>::max());
}

TEST_F(RunnerChecks, ChecksCompareStrictlyAndTheReachCheckAddsTheBonus) {
    RunnerAI* second = On(Role::ePP_RUNNER_2B, B::Base2);
    Contact(H::HardInfieldGround);
    Attrib(second, A::R_AddTime_Groundball, 0.25f);
    Attrib(second, A::R_AddRun_Normal, 0.5f);
    // Measured after the attributes are set, because the extra 0.5 raises his speed from 8 to 8.5
    // and so shortens these times.
    const float toThird = TimeTo(second, B::Base3);
    const float toThirdNext = TimeTo(second, B::Base3, true);
    struct Case {
        const char* name;
        float defense;
        // The expected answer, also for the reach rows further down.
        bool groundBall;
    };
    // He goes when his time less 0.25 is smaller than the defence's time. Equal is not enough,
    // 0.01 more is, and 0.01 less fails.
    const Case ground[] = {
        {"equal to time minus bonus", toThird - 0.25f, false},
        {"just above", toThird - 0.25f + 0.01f, true},
        {"bonus is the only margin", toThird - 0.26f, false},
    };
    for (const Case& c : ground) {
        SCOPED_TRACE(c.name);
        defense->SetTime(B::Base3, c.defense);
        EXPECT_EQ(F::IsEnableRunGroundBall(second, true), c.groundBall);
    }
    // On reach the same bonus counts against him.
    const float speed = F::CalcRunnerSpeed(second);
    ASSERT_FLOAT_EQ(speed, 8.5f);
    // Here 0.5 is added to his time, so the defence must need longer than that sum. A defence time
    // equal to his bare run time is refused.
    const Case reach[] = {
        {"equal to time plus bonus", toThirdNext + 0.5f, false},
        {"just above", toThirdNext + 0.51f, true},
        {"would pass were it subtracted", toThirdNext, false},
    };
    for (const Case& c : reach) {
        SCOPED_TRACE(c.name);
        defense->SetTime(B::Base3, c.defense);
        EXPECT_EQ(F::IsEnableRunOnReach(second), c.groundBall);
    }
}

TEST_F(RunnerChecks, GroundBallShortcutsAndTheRunnerAheadRule) {
    defense->fallback = 0.0f;  // the defence is everywhere at once
    // One out matters for the first-and-third rule: the same runner on third is held once the outs
    // are set to zero below.
    Contact(H::EasyInfieldGround, 1);
    RunnerAI* first = On(Role::ePP_RUNNER_1B, B::Base1);
    RunnerAI* third = On(Role::ePP_RUNNER_3B, B::Base3);
    // A batter without a base behind him is what forces the runner on first.
    On(Role::ePP_BATTER, B::None);
    EXPECT_TRUE(F::IsEnableRunGroundBall(first, true)) << "forced";
    EXPECT_TRUE(F::IsEnableRunGroundBall(third, true)) << "first and third with an out";
    info().SetOutCount(0);
    EXPECT_FALSE(F::IsEnableRunGroundBall(third, true));

    // A runner on second runs only behind a runner ahead who runs on.
    offense().DestroyRunner(Role::ePP_RUNNER_1B);
    RunnerAI* second = On(Role::ePP_RUNNER_2B, B::Base2);
    // With the defence this slow a plain time comparison would let him go, so the refusal below
    // must come from the runner ahead.
    defense->fallback = 100.0f;
    EXPECT_FALSE(F::IsEnableRunGroundBall(second, true)) << "runner ahead stands on third";
    // The target and the Run state together make the run direction RunToH, which is asserted
    // before the rule relies on it.
    third->SetTargetBase(B::BaseH, false);
    third->SetRunnerState(S::Run, 0.0f, false);
    ASSERT_EQ(third->runState(), RunDirection::RunToH);
    EXPECT_TRUE(F::IsEnableRunGroundBall(second, true));
    EXPECT_FALSE(F::IsEnableRunGroundBall(second, false)) << "only at hit time";

    // A stealing runner always goes.
    defense->fallback = 0.0f;
    info().SetHit(false);
    info().SetIsSteal(Role::ePP_RUNNER_2B, true);
    second->SetTargetBase(B::Base3, false);
    EXPECT_TRUE(F::IsEnableRunGroundBall(second, false));
}

TEST_F(RunnerChecks, TagUpSceneAndFlyBallCheck) {
    RunnerAI* first = On(Role::ePP_RUNNER_1B, B::Base1);
    RunnerAI* third = On(Role::ePP_RUNNER_3B, B::Base3);
    struct Case {
        const char* name;
        RunnerAI* runner;
        bool foul;
        bool next;
        H type;
        bool expected;
    };
    // A tag-up scene needs the runner on third and a long or hard outfield fly that is not foul.
    // The last row shows that asking on behalf of a runner behind does not open it for first base.
    const Case cases[] = {
        {"third, long fly", third, false, false, H::EasyOutfieldFly_Long, true},
        {"third, hard fly", third, false, false, H::HardOutfieldFly, true},
        {"third, short fly", third, false, false, H::EasyOutfieldFly_Short, false},
        {"third, foul", third, true, false, H::EasyOutfieldFly_Long, false},
        {"first never", first, false, true, H::EasyOutfieldFly_Long, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(F::IsTagUpScene(c.runner, c.foul, c.next, c.type), c.expected);
    }
    third->SetRunnerState(S::Run, 0.0f, false);
    // Off his base he has no tag-up scene of his own, yet the same fly still counts when the
    // question is asked for the runner behind him.
    EXPECT_FALSE(F::IsTagUpScene(third, false, false, H::HardOutfieldFly)) << "off base";
    EXPECT_TRUE(F::IsTagUpScene(third, false, true, H::HardOutfieldFly)) << "asked for the runner behind";

    third->SetRunnerState(S::TagUp, 0.0f, false);
    // He must stand on third before his time home is measured below.
    PlaceAt(third, Utility::GetBasePos(B::Base3));
    Contact(H::EasyOutfieldFly_Long);
    Attrib(third, A::R_AddTime_Flyball, 0.5f);
    const float home = TimeTo(third, B::BaseH);
    // The defence is quicker than his bare run by exactly the 0.5 bonus, and he stays. With 0.1
    // more than his run time he goes.
    defense->SetTime(B::BaseH, home - 0.5f);
    EXPECT_FALSE(F::IsEnableRunFlyBall(third, false, false));
    defense->SetTime(B::BaseH, home + 0.1f);
    EXPECT_TRUE(F::IsEnableRunFlyBall(third, false, false));
    // Same ball and same times as the yes above, so the control type alone turns the answer to no.
    info().SetOffenseControlType(MControlType::Player);
    EXPECT_FALSE(F::IsEnableRunFlyBall(third, false, false)) << "the user decides";
}

TEST_F(RunnerChecks, WildPitchWaitsForTheRunnerAhead) {
    // A wild pitch is not a hit, so the ball type is set directly and not through Contact.
    info().SetHit(false);
    info().SetHitBallCatchType(H::WildPitch, H::WildPitch);
    RunnerAI* second = On(Role::ePP_RUNNER_2B, B::Base2);
    RunnerAI* third = On(Role::ePP_RUNNER_3B, B::Base3);
    EXPECT_FALSE(F::IsEnableRunWildPitch(second)) << "runner ahead stays";
    EXPECT_TRUE(F::IsEnableRunWildPitch(third));
    // Only the time to home changes, which makes this refusal a matter of the comparison.
    defense->SetTime(B::BaseH, 0.1f);
    EXPECT_FALSE(F::IsEnableRunWildPitch(third)) << "too close a play";
    third->SetTargetBase(B::BaseH, false);
    third->SetRunnerState(S::Run, 0.0f, false);
    // The short time at home does not hold this runner, whose own play is at third. The runner
    // ahead is now under way, so the base is opening up.
    EXPECT_TRUE(F::IsEnableRunWildPitch(second));
    // The steal outweighs the 0.1 s at home that stopped him before.
    info().SetIsSteal(Role::ePP_RUNNER_3B, true);
    EXPECT_TRUE(F::IsEnableRunWildPitch(third)) << "a stealing runner goes";
}

TEST_F(RunnerChecks, DefaultCheckSendsTheRunnerBehindBackWhenItFails) {
    Contact(H::EasyInfieldGround);  // no overrun on an easy grounder
    // Both runners are heading for third. If the lead runner does not go on to home, the one
    // behind has no base there and must turn back.
    RunnerAI* lead = On(Role::ePP_RUNNER_2B, B::Base2, S::Run, B::Base3);
    RunnerAI* behind = On(Role::ePP_RUNNER_1B, B::Base2, S::Run, B::Base3);
    EXPECT_FALSE(F::IsEnableRunDefault(lead));
    // The check acts as well as answers: a no has already given the runner behind a new target and
    // put him in Turn.
    EXPECT_EQ(behind->targetBase(), B::Base2);
    EXPECT_EQ(behind->currState(), S::Turn);

    // On a clean hit he takes the extra base when the defence is slow enough.
    Contact(H::OutfieldHit_Long);
    // Undoes the turn back from the first half, so that the target checked below is meaningful.
    behind->SetTargetBase(B::Base3, true);
    // The whole way home in two legs: from where he is to third, then from third to home. A
    // defence time equal to the sum is refused and 0.01 more is accepted.
    const float rt = TimeTo(lead, B::Base3) + RunnerAIFunc::CalcExpectedRunTime(lead, Utility::GetBasePos(B::Base3),
                                                                               Utility::GetBasePos(B::BaseH), true, false);
    defense->SetTime(B::BaseH, rt);
    EXPECT_FALSE(F::IsEnableRunDefault(lead));
    EXPECT_EQ(behind->targetBase(), B::Base3) << "passed verification: nobody is sent back";
    defense->SetTime(B::BaseH, rt + 0.01f);
    EXPECT_TRUE(F::IsEnableRunDefault(lead));
    // The times still favour the run, so the home run result alone stops it.
    info().SetHitResult(HitResult::Homerun);
    EXPECT_FALSE(F::IsEnableRunDefault(lead));
}

TEST_F(RunnerChecks, OverrunDependsOnTheBallClass) {
    struct Case {
        H type;
        int outs;
        bool catchFail;
        bool impactedBall;
        bool expected;
    };
    // Reading the rows: an easy infield fly needs two outs, a hard one needs the impacted ball,
    // and a hard outfield fly is run on when the catch fails. Hits and infield ground hits pass
    // without help, while the home run does not, and an easy grounder is refused even with the
    // impacted ball.
    const Case cases[] = {
        {H::EasyInfieldFly, 2, false, false, true},  {H::EasyInfieldFly, 1, false, false, false},
        {H::HardInfieldFly, 0, false, false, false}, {H::HardInfieldFly, 0, false, true, true},
        {H::HardOutfieldFly, 0, true, false, true},  {H::HardInfieldGround, 0, false, true, true},
        {H::InfieldGroundHit, 0, false, false, true}, {H::OutfieldHit_Short, 0, false, false, true},
        {H::OutfieldHit_Long, 0, false, false, true}, {H::HomeRun, 0, false, false, false},
        {H::EasyInfieldGround, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " outs " + std::to_string(c.outs));
        Contact(c.type, c.outs);
        // Both flags are written for every row, so none carries over from the row before.
        defense->catchFail = c.catchFail;
        impacted = c.impactedBall;
        EXPECT_EQ(F::IsEnableOverrun_HitBallType(), c.expected);
    }
}

TEST_F(RunnerChecks, AdvancingToATargetBase) {
    Contact(H::OutfieldHit_Short);
    RunnerAI* first = On(Role::ePP_RUNNER_1B, B::Base1, S::Reach);
    first->SetMustReturn(true);
    // The last argument asks for an advance when true and for a return when false. The runner is
    // named by his position number, here 1 for the runner from first.
    EXPECT_TRUE(F::IsEnableRun2TargetBase(1, B::Base2, true)) << "nobody at second";
    EXPECT_FALSE(first->isMustReturn()) << "an allowed advance clears the must-return";

    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Each row adds one obstacle to a scene that is otherwise open. The occupied-base row has to
    // stay last, because the loop's reset does not remove that runner.
    const Case refused[] = {
        {"steal delay pending", [&] { info().SetStealDelayTime(Role::ePP_RUNNER_1B, 0.2f); }},
        {"foul ball", [&] { info().SetFoul(true); }},
        {"already his target", [&] { first->SetTargetBase(B::Base2, true); }},
        {"running disabled", [&] { first->SetEnableRun(false); }},
        {"a runner stands on second", [&] { On(Role::ePP_RUNNER_2B, B::Base2, S::Reach); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // Clears what the earlier rows changed, before arrange adds the new obstacle; otherwise a
        // refusal could come from an old one.
        info().SetStealDelayTime(Role::ePP_RUNNER_1B, 0.0f);
        info().SetFoul(false);
        first->SetTargetBase(B::Base1, true);
        first->SetEnableRun(true);
        c.arrange();
        EXPECT_FALSE(F::IsEnableRun2TargetBase(1, B::Base2, true));
    }
    // The runner placed by the last row still stands on second here, and home is allowed all the
    // same.
    EXPECT_TRUE(F::IsEnableRun2TargetBase(1, B::BaseH, true)) << "home is always open";

    // Only the batter may run to a base that a runner stands on: first base.
    offense().DestroyRunner(Role::ePP_RUNNER_2B);
    RunnerAI* batter = On(Role::ePP_BATTER, B::None);
    // The runner from first still has first as his target, and the batter is allowed there anyway.
    EXPECT_TRUE(F::IsEnableRun2TargetBase(0, B::Base1, true));
    batter->SetJudgeResultWait(true);
    EXPECT_FALSE(F::IsEnableRun2TargetBase(0, B::Base1, true)) << "waits for the ruling on the catch";
}

TEST_F(RunnerChecks, ReturningToABase) {
    Contact(H::EasyOutfieldFly_Long);
    // He has left second for third, so the question is whether he may turn back.
    On(Role::ePP_RUNNER_2B, B::Base2, S::Run, B::Base3);
    EXPECT_TRUE(F::IsEnableRun2TargetBase(Role::ePP_RUNNER_2B, B::Base2, false)) << "nobody else there";
    RunnerAI* first = On(Role::ePP_RUNNER_1B, B::Base1, S::Run, B::Base2);
    EXPECT_FALSE(F::IsEnableRun2TargetBase(Role::ePP_RUNNER_2B, B::Base2, false)) << "a live runner heads there";
    // An out runner no longer claims the base he was heading for, so second is free again.
    first->SetOut(true);
    EXPECT_TRUE(F::IsEnableRun2TargetBase(Role::ePP_RUNNER_2B, B::Base2, false));
    first->SetOut(false);
    first->SetTargetBase(B::Base1, true);

    // A forced runner may not go back unless he must.
    On(Role::ePP_BATTER, B::None, S::Run, B::Base1);
    first->SetCurrentBase(B::Base1);
    first->SetTargetBase(B::Base2, true);
    ASSERT_TRUE(first->isForce());
    EXPECT_FALSE(F::IsEnableRun2TargetBase(Role::ePP_RUNNER_1B, B::Base1, false));
    // The must-return flag alone is not enough: the base still has to be free, and the batter is
    // on his way to it.
    first->SetMustReturn(true);
    EXPECT_FALSE(F::IsEnableRun2TargetBase(Role::ePP_RUNNER_1B, B::Base1, false)) << "the batter heads to first";
}

TEST_F(RunnerChecks, NextBaseAndStealStop) {
    Contact(H::OutfieldHit_Short);
    RunnerAI* batter = On(Role::ePP_BATTER, B::None, S::Run, B::Base1);
    RunnerAI* first = On(Role::ePP_RUNNER_1B, B::Base1, S::Run, B::Base2);
    EXPECT_FALSE(F::CheckNextBase(batter)) << "runner ahead heads to second";
    // Once the AI runner ahead has third as his next base, second will be vacated, so the batter
    // may plan for it.
    first->SetNextBase(B::Base3);
    EXPECT_TRUE(F::CheckNextBase(batter)) << "the AI runner ahead goes on";
    // The next base stays third, but under the user's control it is not taken as a promise to go
    // on.
    info().SetOffenseControlType(MControlType::Player);
    EXPECT_FALSE(F::CheckNextBase(batter));
    RunnerAI* third = On(Role::ePP_RUNNER_3B, B::Base3, S::Run, B::BaseH);
    EXPECT_TRUE(F::CheckNextBase(third)) << "beyond third";

    info().SetOffenseControlType(MControlType::AI);
    // True means that no steal is in the way. A null runner is accepted and counts as not
    // stealing.
    EXPECT_TRUE(F::IsStealStopState(nullptr, true));
    EXPECT_TRUE(F::IsStealStopState(first, true)) << "not stealing";
    // The hit has to be cleared along with setting the flag for this scene; the assertion makes
    // sure he really counts as stealing.
    info().SetHit(false);
    info().SetIsSteal(Role::ePP_RUNNER_1B, true);
    ASSERT_TRUE(first->isSteal());
    // Asked with false, the call just reports. Asked with true it gives the same answer but also
    // sends him back to first, so this order is needed to see both.
    EXPECT_FALSE(F::IsStealStopState(first, false));
    EXPECT_EQ(first->targetBase(), B::Base2) << "not sent back without the return";
    EXPECT_FALSE(F::IsStealStopState(first, true));
    EXPECT_EQ(first->targetBase(), B::Base1) << "sent back to his base";
    // The same null call was true under AI control.
    info().SetOffenseControlType(MControlType::Server);
    EXPECT_FALSE(F::IsStealStopState(nullptr, true)) << "another client decides";
}

TEST_F(RunnerChecks, ManualAdvance) {
    RunnerAI* first = On(Role::ePP_RUNNER_1B, B::Base1, S::Reach);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool goes;
    };
    // Each row changes one thing against a runner standing on first. The tag values are the base,
    // whether a tag is under way and whether it is done; a finished tag no longer holds him.
    const Case cases[] = {
        {"standing on first", [] {}, true},
        {"catch hold", [] { offense().SetCatchHold(true); }, false},
        {"tag at first under way", [&] { defense->tag = {B::Base1, true, false}; }, false},
        {"tag at first done", [&] { defense->tag = {B::Base1, true, true}; }, true},
        {"must return", [&] { first->SetMustReturn(true); }, false},
        {"running disabled", [&] { first->SetEnableRun(false); }, false},
        {"three outs", [] { info().SetOutCount(3); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that succeeds leaves him heading for second, so every row starts by putting flags,
        // bases and state back.
        offense().SetCatchHold(false);
        defense->tag = {};
        info().SetOutCount(0);
        first->SetMustReturn(false);
        first->SetEnableRun(true);
        first->SetCurrentBase(B::Base1);
        first->SetTargetBase(B::Base1, true);
        first->SetRunnerState(S::Reach, 0.0f, true);
        c.arrange();
        // The caller names a base and not a runner. A yes also starts the move by setting his
        // target, and a refusal must leave it on first.
        EXPECT_EQ(F::IsEnableRunManual(B::Base2, true), c.goes);
        EXPECT_EQ(first->targetBase(), c.goes ? B::Base2 : B::Base1);
    }
}

TEST_F(RunnerChecks, ManualReturnNeedsRoomToHisNextBase) {
    RunnerAI* first = On(Role::ePP_RUNNER_1B, B::Base1, S::Run, B::Base2);
    const Vector3 b1 = Utility::GetBasePos(B::Base1), b2 = Utility::GetBasePos(B::Base2);
    // Places him on the line between the bases, 2.5 from second. That is too near his next base to
    // turn back; 10 away is far enough.
    PlaceAt(first, b2 + (b1 - b2).normalized() * 2.5f);
    EXPECT_FALSE(F::IsEnableRunManual(B::Base1, false)) << "within the return length of second";
    EXPECT_EQ(first->targetBase(), B::Base2);
    PlaceAt(first, b2 + (b1 - b2).normalized() * 10.0f);
    EXPECT_TRUE(F::IsEnableRunManual(B::Base1, false));
    EXPECT_EQ(first->targetBase(), B::Base1);
    // From HalfWay the return goes through its own state, HalfWayReturn. It is allowed although
    // his target is already first from the call above.
    first->SetRunnerState(S::HalfWay, 0.0f, true);
    EXPECT_TRUE(F::IsEnableRunManual(B::Base1, false));
    EXPECT_EQ(first->currState(), S::HalfWayReturn);
}

}  // namespace

}  // namespace RunnerChecksTestLocal
