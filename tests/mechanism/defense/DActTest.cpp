/*
 * Steps the timed actions that animate, move and turn a fielder, and checks the tables that pick a
 * catch animation. Each action is set up with its times, then driven by explicit clock values, and
 * reaches the outside through callbacks that the tests replace with recorders or through the
 * transform of a fresh game object. Most begin strictly after their start time, and some spend
 * their first update on arming alone, so the tests probe the exact boundary and the step after it.
 * The table tests at the end need no object or clock.
 */
#include "engine/animation/HeadLookController.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/defense/DAct.h"
#include "mechanism/defense/DActFunc.h"
#include "mechanism/hub/DDefine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace DActTestLocal {

namespace {

using namespace Vesk::Mechanism;
using Engine::Quaternion;
using Engine::Vector3;

// Shifts the angle from 0..360 to -180..180, so a small turn to either side stays near zero: 350
// becomes 530, wraps to 170 and ends as -10.
float Yaw(const Engine::Transform& t) { return Engine::Mathf::Repeat(t.rotation().eulerAngles().y + 180.0f, 360.0f) - 180.0f; }

class DActTest : public ::testing::Test {
protected:
    void SetUp() override { go = Engine::GameObject::Create("fielder"); }
    // Destroyed at once, so the next test starts with an unturned object.
    void TearDown() override { Engine::Object::DestroyImmediate(go); }

    DActMove Move(float start, float end, Vector3 from, Vector3 to, bool accel) {
        DActMove m;
        m.Setup(false, accel, start, end, from, to, 10.0f);
        // The callback holds the fixture, so the move must not outlive the test.
        m.SetPos = [this](Vector3 p) { placed.push_back(p); };
        m.GetPos = [] { return Vector3::zero; };
        return m;
    }

    Engine::GameObject* go = nullptr;
    std::vector<Vector3> placed;
};

TEST_F(DActTest, AnimationFiresOnceStrictlyAfterItsStart) {
    DActAnimation a;
    std::vector<std::string> calls;
    a.StartTime = 1.0f;
    a.Trigger = "Run";
    a.Parameter = {{"P1", 3}};
    a.SetTrigger = [&](std::string_view n) { calls.push_back("trigger " + std::string(n)); };
    a.SetParameter = [&](std::string_view n, int v) { calls.push_back(std::string(n) + "=" + std::to_string(v)); };
    EXPECT_FALSE(a.Update(1.0f, false));
    EXPECT_TRUE(a.Update(1.02f, false));
    EXPECT_FALSE(a.Update(1.04f, false));
    // The parameter is set before the trigger, so it is already in place when the animation
    // starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"P1=3", "trigger Run"}));
    // Firing does not end the action; the flag is separate from having fired.
    EXPECT_FALSE(a.End);
}

TEST_F(DActTest, LinearMoveArmsThenInterpolatesAndEndsExactly) {
    DActMove m = Move(1.0f, 3.0f, {0, 0, 0}, {4, 0, 0}, false);
    EXPECT_FALSE(m.Update(1.0f));
    EXPECT_TRUE(m.Update(1.5f));  // arms only
    EXPECT_TRUE(placed.empty());
    m.Update(2.0f);
    m.Update(3.0f);
    ASSERT_EQ(placed.size(), 2u);
    // Progress counts from the start time, not from the arming step at 1.5: (2 - 1) / (3 - 1) is
    // half of 4 m.
    EXPECT_NEAR(placed[0].x, 2.0f, 1e-5f);
    // Compared exactly, because the last step must land on the end point and not merely near it.
    EXPECT_EQ(placed[1], Vector3(4, 0, 0));
    EXPECT_TRUE(m.End);
}

TEST_F(DActTest, ZeroLengthMoveArmsThenPlacesAtItsEnd) {
    DActMove m = Move(1.0f, 1.0f, {0, 0, 0}, {2, 0, 2}, false);
    EXPECT_TRUE(m.Update(1.1f));
    EXPECT_TRUE(placed.empty());
    // With no duration there is no fraction to compute, so the step after arming goes straight to
    // the end point and reports false, as the move is over.
    EXPECT_FALSE(m.Update(1.12f));
    EXPECT_EQ(placed, (std::vector<Vector3>{{2, 0, 2}}));
    EXPECT_TRUE(m.End);
}

TEST_F(DActTest, AcceleratingMoves) {
    // 0.8 s: constant acceleration from rest, so a quarter of the way at half the time.
    DActMove shortMove = Move(0.0f, 0.8f, {0, 0, 0}, {0, 0, 8}, true);
    // The share of the way is the square of the share of time: 0.5² * 8 m = 2 m.
    EXPECT_NEAR(shortMove.PositionAt(0.4f).z, 2.0f, 1e-4f);
    EXPECT_NEAR(shortMove.PositionAt(0.8f).z, 8.0f, 1e-4f);
    EXPECT_NEAR(shortMove.PositionAt(0.01f).z, 8.0f * 0.01f * 0.01f / 0.64f, 1e-5f);
    // 3 s over 10 m: v = 10 / 2.5 = 4; the first second covers v / 2... from a start of 1 m/s.
    DActMove longMove = Move(0.0f, 3.0f, {0, 0, 0}, {10, 0, 0}, true);
    // Speed builds up during the first second, which covers 2 m; the other two seconds at 4 m/s
    // cover 8 m, which makes the full 10.
    EXPECT_NEAR(longMove.PositionAt(1.0f).x, 0.5f * 4.0f, 1e-4f);
    EXPECT_NEAR(longMove.PositionAt(3.0f).x, 10.0f, 1e-4f);
    // Driven by steps, the last one lands exactly on the end point.
    longMove.Update(0.02f);
    // Runs past 3 s, since the summed steps may not hit the end time exactly.
    for (float t = 0.04f; t < 3.2f; t += 0.02f) longMove.Update(t);
    EXPECT_EQ(placed.back(), Vector3(10, 0, 0));
}

TEST_F(DActTest, MoveRebasesBothTimes) {
    DActMove m = Move(5.0f, 7.0f, {}, {1, 0, 0}, false);
    // Both times drop by the same 4 s, so the duration of 2 s is kept.
    m.ReCalcCurTime(4.0f);
    EXPECT_EQ(m.m_StartTime, 1.0f);
    EXPECT_EQ(m.m_EndTime, 3.0f);
}

TEST_F(DActTest, NegativeDurationTurnNeverStarts) {
    DActRotation r;
    r.SetTarget(go->transform());
    // The direction asks for a quarter turn, so an unchanged yaw shows that the negative duration
    // blocked it.
    r.SetRotate(Vector3(1, 0, 0), -0.5f, 0.0f);
    EXPECT_FALSE(r.Start());
    r.Update(1.0f);
    EXPECT_NEAR(Yaw(*go->transform()), 0.0f, 1e-3f);
}

TEST_F(DActTest, ReservedTurnReachesItsTargetAndGoesInert) {
    DActRotation r;
    r.SetTarget(go->transform());
    r.GetPos = [] { return Vector3::zero; };
    r.ReserveRotate({0, 0, 0}, {5, 0, 0}, 1.0f, 0.5f, false, false, false);
    r.Update(0.4f);
    EXPECT_FALSE(r.Start());
    // This turn begins at its start time exactly, where the animation above waits for a later
    // step.
    r.Update(0.5f);
    EXPECT_TRUE(r.Start());
    r.Update(1.0f);
    // Started at 0.5 and lasting 1 s, the turn is half done at 1.0, so it stands at half of 90
    // degrees.
    EXPECT_NEAR(Yaw(*go->transform()), 45.0f, 0.5f);
    r.Update(1.6f);
    EXPECT_NEAR(Yaw(*go->transform()), 90.0f, 1e-2f);
    // Completion shows in Start turning false, while End stays unset.
    EXPECT_FALSE(r.Start());
    EXPECT_FALSE(r.End);
}

TEST_F(DActTest, ThrowingTurnUsesAMidOrientationOnlyOffZero) {
    struct Case {
        Vector3 dir;
        bool left;
        bool mid;
    };
    // The first direction needs no turn and so no halfway orientation. The other two lie about
    // 170.5 degrees away on either side, since atan(1 / 6) is about 9.5 degrees.
    const Case cases[] = {{{0, 0, 1}, false, false}, {{-1, 0, -6}, false, true}, {{1, 0, -6}, true, true}};
    for (const Case& c : cases) {
        // The turn is measured from the present orientation, so each row has to begin facing
        // forward.
        go->transform()->SetRotation(Quaternion::identity);
        DActRotation r;
        r.SetTarget(go->transform());
        r.SetRotateThrow(c.dir, 1.0f, 0.0f, c.left);
        EXPECT_EQ(r.bExistMid, c.mid);
        EXPECT_TRUE(r.Start());
    }
}

TEST_F(DActTest, ThrowingTurnSideFollowsTheHand) {
    // A right-hander turning 170 degrees to his left (positive angle) turns through his left side;
    // a left-hander the other way. The mid orientation lies on opposite sides for the two hands.
    auto midYaw = [&](bool left) {
        go->transform()->SetRotation(Quaternion::identity);
        DActRotation r;
        r.SetTarget(go->transform());
        const Vector3 dir = Quaternion::Euler(0, -170, 0) * Vector3::forward;
        r.SetRotateThrow(dir, 1.0f, 0.0f, left);
        EXPECT_TRUE(r.bExistMid);
        // The sideways part of the halfway direction: its sign tells through which side the body
        // turns.
        return (r.qMid * Vector3::forward).x;
    };
    const float right = midYaw(false);
    const float left = midYaw(true);
    // More than 0.5 means over 30 degrees away from straight ahead and from straight behind, so
    // the sign compared next is not mere rounding.
    EXPECT_GT(std::fabs(right), 0.5f);
    EXPECT_LT(right * left, 0.0f);
}

TEST_F(DActTest, StandTurnThresholdAndRestart) {
    DActStandTurn s;
    std::vector<std::string> calls;
    s.Setup(0.0f, go->transform());
    s.SetTrigger = [&](std::string_view n) { calls.push_back(std::string(n)); };
    s.SetParameter = [&](std::string_view, float v) { calls.push_back(std::to_string(std::lround(v))); };
    // One degree below the threshold, so this target must not cause a turn.
    const Vector3 small = Quaternion::Euler(0, DDefine::Stand_Turn_Minimum_Angle - 1.0f, 0) * Vector3::forward * 10.0f;
    const Vector3 wide = Quaternion::Euler(0, -90.0f, 0) * Vector3::forward * 10.0f;
    EXPECT_FALSE(s.Update(0.0f, wide, false));  // not after its start
    EXPECT_FALSE(s.Update(0.1f, small, false));
    EXPECT_TRUE(s.Update(0.2f, wide, false));
    EXPECT_FALSE(s.Update(1.0f, wide, false));
    // The turn began at 0.2, so 3.1 is only 2.9 s later; at 3.2 the 3 s are up and the same target
    // triggers again.
    EXPECT_FALSE(s.Update(3.1f, wide, false));
    EXPECT_TRUE(s.Update(3.2f, wide, false));
    // The trigger comes before its parameter here. The value is 90 for a yaw of -90, and it is the
    // same the second time because the action does not turn the transform itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"Turn", "90", "Turn", "90"}));
}

TEST_F(DActTest, BlendedParameterReachesItsValueAtItsStart) {
    DActParameter p;
    std::vector<float> values;
    p.StartTime = 1.0f;
    p.Parameter = "Blend";
    p.ParameterValue = 1.0f;
    p.Lerp = true;
    p.LerpTime = 0.0f;
    p.BeforeLerpValue = 0.0f;
    p.SetParameter = [&](std::string_view, float v) { values.push_back(v); };
    // The blend runs from LerpTime to StartTime, so it is complete at the start: 0.25 s of 1 s
    // gives 0.25. These steps write a value but report false.
    for (float t : {0.25f, 0.5f, 1.0f}) EXPECT_FALSE(p.Update(t, false));
    // The first step past the start writes the final value once more and reports true; after that
    // the action is silent.
    EXPECT_TRUE(p.Update(1.02f, false));
    EXPECT_FALSE(p.Update(1.04f, false));
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 0.25f, 1e-6f);
    EXPECT_NEAR(values[1], 0.5f, 1e-6f);
    EXPECT_NEAR(values[2], 1.0f, 1e-6f);
    EXPECT_EQ(values[3], 1.0f);
}

TEST_F(DActTest, BlendWithNoSpanSetsTheFinalValue) {
    DActParameter p;
    float value = -1.0f;
    p.StartTime = 1.0f;
    p.ParameterValue = 0.7f;
    p.Lerp = true;
    // LerpTime equals StartTime, so the span to divide by is zero and the final value has to be
    // written directly.
    p.LerpTime = 1.0f;
    p.SetParameter = [&](std::string_view, float v) { value = v; };
    p.Update(1.0f, false);
    EXPECT_EQ(value, 0.7f);
}

TEST_F(DActTest, HeadLookEndsAfterItsEndAndDisablesTheComponent) {
    auto* look = go->AddComponent<Engine::HeadLookController>();
    // Switched off first, so that the action turning it on can be seen.
    look->SetEnabled(false);
    DActHeadLook h;
    h.Setup(look, 1.0f, 2.0f, 0.8f);
    h.Update(1.0f, {1, 2, 3});
    EXPECT_FALSE(look->enabled());
    h.Update(1.5f, {1, 2, 3});
    EXPECT_TRUE(look->enabled());
    EXPECT_EQ(look->weight, 0.8f);
    EXPECT_EQ(look->target, Vector3(1, 2, 3));
    // The end time itself still belongs to the look; it closes on the first step after it.
    h.Update(2.0f, {1, 2, 3});
    EXPECT_FALSE(h.End);
    h.Update(2.02f, {1, 2, 3});
    EXPECT_TRUE(h.End);
    EXPECT_FALSE(look->enabled());
}

TEST_F(DActTest, CatchWalkStopsAtItsTarget) {
    DActCatchWalk w;
    std::vector<std::string> calls;
    go->transform()->SetPosition({0, 0, 30});
    w.Setup(0.0f, 5.0f, go->transform(), {0, 0, 28});
    w.SetTrigger = [&](std::string_view n) { calls.push_back(std::string(n)); };
    w.SetParameter = [&](std::string_view n, float v) { calls.push_back(std::string(n) + "=" + std::to_string(v)); };
    w.SetParameterBool = [&](std::string_view n, bool v) { calls.push_back(std::string(n) + (v ? "+" : "-")); };
    EXPECT_TRUE(w.Update(0.1f, {}, false));
    EXPECT_TRUE(w.shouldRotate);
    EXPECT_EQ(w.RotateTargetPos, Vector3::zero);
    // Drops the calls of the first step, so the checks below see those of the stopping step alone.
    calls.clear();
    // Within 0.2 m of the target and long before 5 s, so the distance ends the walk and not the
    // time.
    go->transform()->SetPosition({0, 0, 28.2f});
    EXPECT_TRUE(w.Update(0.15f, {}, false));
    EXPECT_TRUE(w.End);
    EXPECT_EQ(calls.back(), "InputMagnitude=0.000000");
    // The stop flag is raised before the walking speed is set to zero; both must be the last calls
    // made.
    EXPECT_EQ(calls[calls.size() - 2], "IsCatchStop+");
}

TEST(DActFunc, HustleCatchParameters) {
    using D = DEFENSE_DIRECTION;
    using H = HUSTLE_CATCH_PARAMETER;
    struct Case {
        float height, dist;
        D dir;
        H expected;
    };
    // Height is decisive at the top: from the highest band a jump follows even at distance 9.
    // Below it, distance separates a standing catch from a dive, except in front, where distance 3
    // still gives a standing catch. Back shares the backhand set.
    const Case cases[] = {
        {50, 1, D::ForeHand, H::FOREHAND_LOW},    {50, 2, D::ForeHand, H::FOREHAND_DIVING},
        {150, 1, D::ForeHand, H::FOREHAND_CENTER}, {150, 3, D::ForeHand, H::FOREHAND_DIVING},
        {250, 3, D::ForeHand, H::FOREHAND_JUMP},   {50, 3, D::Front, H::FRONT_LOW},
        {150, 3, D::Front, H::FRONT_CENTER},       {200, 0, D::Front, H::FRONT_JUMP},
        {50, 1, D::BackHand, H::BACKHAND_LOW},     {50, 2, D::Back, H::BACKHAND_DIVING},
        {150, 1, D::BackHand, H::BACKHAND_CENTER}, {150, 2, D::BackHand, H::BACKHAND_DIVING},
        {300, 9, D::BackHand, H::BACKHAND_JUMP},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DActFunc::GetHustleCatchParameter(c.height, c.dist, c.dir), c.expected)
            << c.height << " " << c.dist << " " << EnumName(c.dir);
    }
    EXPECT_EQ(DActFunc::GetHustleCatchParameter_TexasFly(4), H::TEXAS_FLY_HUSTLE_BACKHAND);
    EXPECT_EQ(DActFunc::GetHustleCatchParameter_TexasFly(3), H::TEXAS_FLY_HUSTLE_FOREHAND);
}

TEST(DActFunc, LineDriveCatchParameters) {
    using L = LINEDRIVE_CATCH_PARAMETER;
    struct Case {
        float height, player, ball;
        bool left;
        L expected;
    };
    // A right-hander catches forehand when the ball value is greater than the player value, and a
    // left-hander the reverse. Equal values count as backhand for the right-hander, as the last
    // row shows. Height picks low, centre or high on its own.
    const Case cases[] = {
        {50, 0, 1, false, L::FOREHAND_LOW},   {100, 0, 1, false, L::FOREHAND_CENTER},
        {150, 0, 1, false, L::FOREHAND_HIGH}, {50, 0, 1, true, L::BACKHAND_LOW},
        {50, 1, 0, false, L::BACKHAND_LOW},   {100, 1, 0, true, L::FOREHAND_CENTER},
        {200, 1, 1, false, L::BACKHAND_HIGH},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DActFunc::GetLineDriveCatchParameter(c.height, c.player, c.ball, c.left), c.expected);
    }
}

}  // namespace

}  // namespace DActTestLocal
