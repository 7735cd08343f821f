/*
 * Tests the animator behaviours that steer a runner's model and state while his clips play. Some
 * tests play states on the real controller and step it with Update. Others bind a single behaviour
 * to a runner and call OnStateEnter, OnStateUpdate or OnStateExit by hand with made-up state info.
 * Results are read from animator parameters, the model's position or the runner's state. The
 * fixture's At places the runner and AnimatorOf gives his animator, which needs withAnimator to be
 * set first.
 */
#include "tests/mechanism/offense/RunnerTimelineFixture.h"

#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/offense/RunnerAnimatorBehaviours.h"

#include <gtest/gtest.h>

namespace OffenseTest {
namespace {

using S = RunnerState;

// Builds the info a behaviour would get from the animator, so a test can choose path and time
// without playing a clip. With the default length of 1, normalized time and seconds are the same
// number.
Engine::AnimatorStateInfo StateAt(const std::string& path, float normalizedTime, float length = 1.0f) {
    Engine::AnimatorStateInfo info;
    info.fullPathHash = Engine::Animator::StringToHash(path);
    info.normalizedTime = normalizedTime;
    info.length = length;
    return info;
}

class RunnerBehaviourTest : public RunnerTimelineFixture {
protected:
    void SetUp() override {
        RunnerTimelineFixture::SetUp();
        // Must be set before a test calls At, since the tests use the runner's animator straight
        // afterwards.
        withAnimator = true;
    }
    // Returns a behaviour tied to the runner's actor. Tests set its tuning fields on the returned
    // copy before the first OnStateEnter.
    template <class B>
    static B Bound(RunnerAI* r) {
        B b;
        b.Initialize(r->GetActor());
        return b;
    }
};

TEST_F(RunnerBehaviourTest, CastSetupOnTheControllerPicksAndResetsTheCastType) {
    for (bool mirrored : {true, false}) {
        SCOPED_TRACE(mirrored);
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, Vector3::zero, MBaseType::Base1, MBaseType::Base2, S::HalfWay);
        r->GetActor()->actorAnim->ResetStateMachine();
        Engine::Animator* a = AnimatorOf(r);
        // A zero-length update lets the reset settle first, so it cannot override the Play below.
        a->Update(0.0f);
        // The mirror flag has to be in place before the run state is entered, because the cast
        // type is picked from it: 1 when mirrored, 2 when not.
        a->SetBool("bMirror", mirrored);
        a->Play(Engine::Animator::StringToHash("ATTACKER.RUNNER.RUN_ACTION.run"), 0, 0.0f);
        std::vector<int> cast;
        // The zero step enters the state. The clip then stands at 0.35 s, before the change at 0.4
        // s, and at 0.55 s, after it, where the type drops back to 0.
        for (float dt : {0.0f, 0.35f, 0.2f}) {
            a->Update(dt);
            cast.push_back(a->GetInteger("nCastType"));
        }
        // The run clip is 0.8 s and the change comes after 0.4 s.
        EXPECT_EQ(cast, (std::vector<int>{mirrored ? 1 : 2, mirrored ? 1 : 2, 0}));
    }
}

TEST_F(RunnerBehaviourTest, CastSetupWithoutAChangeTimeKeepsItsCast) {
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, Vector3::zero, MBaseType::Base1, MBaseType::Base2);
    auto cast = Bound<PlayerRunnerCastSetup>(r);
    cast.runCastType = RunCastType::HeadFirst;
    // Zero means no change at all, not a change at once: the head-first value 3 is still there at
    // 0.99 of the clip.
    cast.castChangeTime = 0.0f;
    Engine::Animator& a = *AnimatorOf(r);
    cast.OnStateEnter(a, StateAt("x", 0.0f), 0);
    cast.OnStateUpdate(a, StateAt("x", 0.99f), 0);
    EXPECT_EQ(a.GetInteger("nCastType"), 3);
}

TEST_F(RunnerBehaviourTest, LeavingARunEndSendsTheRunnerOffWhenHisRunIsOver) {
    struct Case { const char* state; bool out; MBaseType current; bool toDugout; };
    // Being out sends him off after a safe clip, and so does having reached home or an out clip,
    // even with the out flag down. The sliding clip does not end the run, so leaving it keeps even
    // an out runner in place.
    const Case cases[] = {
        {"BASE_2_3.HEAD_FIRST.safe", true, MBaseType::Base3, true},
        {"BASE_2_3.HEAD_FIRST.safe", false, MBaseType::Base3, false},
        {"BASE_4.NORMAL.normal", false, MBaseType::BaseH, true},
        {"BASE_1.OUT.out_1b", false, MBaseType::Base1, true},
        {"BASE_2_3.HEAD_FIRST.sliding", true, MBaseType::Base3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.out ? " out" : " safe"));
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_2B, Vector3::zero, c.current, c.current, S::Reach);
        r->SetOut(c.out);
        auto end = Bound<AnimatorRunner_RunEnd>(r);
        end.OnStateExit(*AnimatorOf(r), StateAt("ATTACKER.RUNNER.RUN_ACTION.RUN_END." + std::string(c.state), 1.0f), 0);
        EXPECT_EQ(r->currState() == S::MoveDugOut, c.toDugout);
    }
}

TEST_F(RunnerBehaviourTest, HomeRunCeremonyStandsOnHomePlate) {
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, {5, 0, 5}, MBaseType::BaseH, MBaseType::BaseH, S::Reach);
    auto hr = Bound<PlayerRunnerStateHR>(r);
    // The first path must leave the model alone. The second moves it to the origin, which is home
    // plate, so the start at {5, 0, 5} makes the difference visible.
    hr.OnStateEnter(*AnimatorOf(r), StateAt("ATTACKER.EVENT.R_HR.STEAL", 0.0f), 0);
    ExpectNear(r->model()->GetPosition(), {5, 0, 5});
    hr.OnStateEnter(*AnimatorOf(r), StateAt("ATTACKER.EVENT.R_HR.HB_RUNNER_1", 0.0f), 0);
    ExpectNear(r->model()->GetPosition(), Vector3::zero);
}

TEST_F(RunnerBehaviourTest, LeadMoveHoldsStillOnceTheLeadHasEnded) {
    for (bool leadEnded : {true, false}) {
        SCOPED_TRACE(leadEnded);
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, {5, 0, 5}, MBaseType::Base1, MBaseType::Base1, S::Wait);
        // Set before OnStateEnter so that both calls see the same value. When true, neither may
        // move the model.
        AnimatorOf(r)->SetBool("LeadEnd", leadEnded);
        auto lead = Bound<PlayerRunnerStateLeadMove>(r);
        lead.OnStateEnter(*AnimatorOf(r), StateAt("x", 0.0f), 0);
        lead.OnStateUpdate(*AnimatorOf(r), StateAt("x", 0.1f), 0);
        // No time has passed: an unfinished lead starts from the base.
        ExpectNear(r->model()->GetPosition(), leadEnded ? Vector3{5, 0, 5} : Utility::GetBasePos(MBaseType::Base1));
    }
}

TEST_F(RunnerBehaviourTest, LeadReturnTooCloseToTheBaseEndsItsBlendEarly) {
    const Vector3 base = Utility::GetBasePos(MBaseType::Base1);
    const Vector3 near = Utility::GetLeadPathPos(MBaseType::Base1, 0.2f);
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, near, MBaseType::Base1, MBaseType::Base1, S::Returnbase);
    auto ret = Bound<PlayerRunnerStateLeadReturn>(r);
    // The move runs from 0.1 to 0.5 of the clip, or to 0.3 when the runner is too close, as he is
    // here at 0.2 along the lead path.
    ret.moveTime = 0.1f;
    ret.moveEndTime = 0.5f;
    ret.distAdjust = -0.3f;
    ret.moveEndTime_MinimumDist = 0.3f;
    Engine::Animator& a = *AnimatorOf(r);
    ret.OnStateEnter(a, StateAt("x", 0.0f), 0);
    EXPECT_FLOAT_EQ(ret.endNormalizedTime, 0.5f);
    ret.OnStateUpdate(a, StateAt("x", 0.2f), 0);
    // The end moves from 0.5 to 0.3 on the first update, not on entry. At 0.2 the blend is then
    // (0.2 - 0.1) / (0.3 - 0.1) = 0.5, which is why the model is expected halfway to the base.
    EXPECT_FLOAT_EQ(ret.endNormalizedTime, 0.3f);
    ExpectNear(r->model()->GetPosition(), (near + base) * 0.5f);
}

TEST_F(RunnerBehaviourTest, HalfWayRunnerLooksTowardTheCatch) {
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, {10, 0, 25}, MBaseType::Base1, MBaseType::Base2, S::HalfWay);
    auto look = Bound<RunnerHalfWaySetLook>(r);
    Engine::Animator& a = *AnimatorOf(r);
    look.OnStateEnter(a, StateAt("x", 0.0f), 0);
    // Without a catch plan the catch point is home plate.
    const Vector3 at{10, 0, 25};
    // The angle between the direction to the catch and the direction to the next base, scaled from
    // 180 degrees to 1. Its sign goes to bMirror and its size to LookDirBlend.
    const float expected = CalculateUtility::GetAngleXZ((Vector3::zero - at).normalized(),
                                                        (Utility::GetBasePos(MBaseType::Base2) - at).normalized()) / 180.0f;
    EXPECT_EQ(a.GetBool("bMirror"), expected < 0.0f);
    EXPECT_NEAR(a.GetFloat("LookDirBlend"), std::fabs(expected), 1e-5f);
    // Guards the test itself: with an angle near zero, the sign and blend checks would prove
    // little. 0.1 stands for 18 degrees.
    EXPECT_GT(std::fabs(expected), 0.1f);
}

}  // namespace
}  // namespace OffenseTest

namespace OffenseTest {
namespace {

TEST_F(RunnerBehaviourTest, RunnerControllerHoldsEveryBehaviourStateAndReachLength) {
    // Opened before the runner is made, so messages logged while his animator is set up count as
    // well.
    Engine::LogCapture log;
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, Vector3::zero, MBaseType::Base1, MBaseType::Base2);
    Engine::Animator& a = *AnimatorOf(r);
    a.Update(0.0f);  // the reset's return to idle
    const std::vector<std::string> paths = {
        "EVENT.R_HR.HB_NEXT_BATTER", "EVENT.R_HR.HB_RUNNER_1", "EVENT.R_HR.HB_RUNNER_2", "EVENT.R_STEAL.STEAL_1",
        "EVENT.R_STEAL.STEAL_2", "EVENT.R_STEAL.STEAL_3", "RUNNER.EVENT_ACTION.BALL_DEAD.stop",
        "RUNNER.EVENT_ACTION.TURN.foward_2_back", "RUNNER.EVENT_ACTION.TURN.back_2_foward",
        "RUNNER.EVENT_ACTION.TAG_UP.return_1b2b", "RUNNER.EVENT_ACTION.TAG_UP.ready_1b2b",
        "RUNNER.EVENT_ACTION.TAG_UP.return_3b", "RUNNER.EVENT_ACTION.TAG_UP.ready_3b"};
    // Nothing is checked path by path. The empty warning and error lists at the end are the check.
    for (const std::string& p : paths) a.Play(Engine::Animator::StringToHash("ATTACKER." + p), 0, 0.0f);
    // A run end lasts as long as its reach row says.
    const std::vector<std::pair<std::string, RReachMotion>> ends = {
        {"BASE_2_3.HEAD_FIRST.safe", RReachMotion::Base23HeadFirst}, {"BASE_4.NORMAL.normal", RReachMotion::HomeBaseStand},
        {"BASE_1.COMPETE_2.compete2_1b_return_end", RReachMotion::Base1Compete2}};
    for (const auto& [p, motion] : ends) {
        SCOPED_TRACE(p);
        a.Play(Engine::Animator::StringToHash("ATTACKER.RUNNER.RUN_ACTION.RUN_END." + p), 0, 0.0f);
        // The zero update makes the Play take effect; without it the info read below could still
        // describe the previous state.
        a.Update(0.0f);
        EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, RunnerReachMotionTBL::GetData(motion)->motionValue);
    }
    // Comparing the messages and not their count makes a failure print the text.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{});
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace OffenseTest
