/*
 * Lays batted balls segment by segment, turns them into time windows in which the ball is low
 * enough to field or to jump for, and checks which fielder takes the ball, where and when. A test
 * first builds the flight, bounces or roll on the shared ball, then parses it into a bound list
 * and a jump list, then hands those windows to the static catch functions together with one placed
 * fielder. The roll, hustle and pitcher tests skip the parsing and call their function directly.
 */
#include "mechanism/catching/DHitCatchFunc.h"
#include "mechanism/catching/DHitCatchParseBallList.h"
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/defense/HitCatchFixture.h"

#include <cmath>
#include <tuple>

namespace HitCatchTest {

namespace HitCatchReachTestLocal {

namespace {

using L = BOUNDBALL_LINE_TYPE;
using W = std::tuple<int, L>;

// Keeps just the segment index and line type, so one comparison checks the count, order and kind
// of the windows; times are checked apart, with tolerances.
std::vector<W> Shapes(const std::vector<DHitCatchParseBall>& list) {
    std::vector<W> out;
    for (const auto& w : list) out.emplace_back(w.BoundIdx, w.LineType);
    return out;
}

class HitCatchReach : public HitCatchFixture {
protected:
    // CalcPosition counts from the start of its segment, while window times are on the ball's own
    // clock, hence the subtraction.
    float HeightAt(const DHitCatchParseBall& w, float t) const {
        const BallBounceItem& seg = ball->BallBounce_Array[static_cast<size_t>(w.BoundIdx)];
        return seg.CalcPosition(t - seg.StartTime).y;
    }
    // Reads the ball as it stands at the call, so the flight and its bounces must be laid first.
    DHitCatchParseBallList Parse() const {
        DHitCatchParseBallList list;
        list.Parse_Ball_Catchable_Range(*ball);
        return list;
    }
};

TEST_F(HitCatchReach, GroundBallGivesOneFullWindowPerSegmentAndNoJumpWindow) {
    // At 3 degrees and 30 m/s the ball climbs at about 1.6 m/s and peaks near 1.13 m, under the
    // catch height for its whole flight.
    Flight(0, {0, 1, 0}, 0.0f, 3.0f, 10.0f, 30.0f);
    Bounce(1, 3.0f, 20.0f);
    Bounce(2, 2.0f, 10.0f);
    const DHitCatchParseBallList list = Parse();
    EXPECT_EQ(Shapes(list.GetBoundBallList()), (std::vector<W>{{0, L::BOUNDBALL_LINE_TYPE_FULL},
                                                                {1, L::BOUNDBALL_LINE_TYPE_FULL},
                                                                {2, L::BOUNDBALL_LINE_TYPE_FULL}}));
    for (const auto& w : list.GetBoundBallList()) {
        const BallBounceItem& seg = ball->BallBounce_Array[static_cast<size_t>(w.BoundIdx)];
        SCOPED_TRACE(w.BoundIdx);
        EXPECT_FLOAT_EQ(w.Start, seg.StartTime);
        EXPECT_NEAR(w.End, seg.EndTime, 1e-4f);
        // The flight starts 1 m up, yet the window's start point has height zero: it is a point on
        // the ground.
        EXPECT_EQ(w.vStart.y, 0.0f);
        EXPECT_NEAR(w.vStart.z, seg.StartPos.z, 1e-4f);
        EXPECT_NEAR(w.vEnd.z, seg.ImpactPos.z, 1e-3f);
    }
    EXPECT_TRUE(list.GetJumpCatchBallList().empty());
}

TEST_F(HitCatchReach, HighFlyRisesAndFallsThroughTheCatchAndJumpHeights) {
    // Launched at 50 degrees and 11 m/s the ball rises at about 8.4 m/s, so it peaks at 1 + 8.4² /
    // 19.6 m, well above both height limits. The second segment stays low and gives one full
    // window.
    Flight(0, {0, 1, 0}, 0.0f, 50.0f, 0.0f, 11.0f);  // apex near 4.6 m
    Bounce(1, 20.0f, 8.0f);
    const DHitCatchParseBallList list = Parse();
    const auto& bound = list.GetBoundBallList();
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(Shapes(bound), (std::vector<W>{{0, L::BOUNDBALL_LINE_TYPE_UP},
                                             {0, L::BOUNDBALL_LINE_TYPE_DOWN},
                                             {1, L::BOUNDBALL_LINE_TYPE_FULL}}));
    EXPECT_FLOAT_EQ(bound[0].Start, 0.0f);
    EXPECT_NEAR(HeightAt(bound[0], bound[0].End), DDefine::CatchableBoundBall_Height, 1e-3f);
    EXPECT_NEAR(HeightAt(bound[1], bound[1].Start), DDefine::CatchableBoundBall_Height, 1e-3f);
    EXPECT_NEAR(bound[1].End, ball->BallBounce_Array[0].EndTime, 1e-4f);

    const auto& jump = list.GetJumpCatchBallList();
    ASSERT_EQ(Shapes(jump), (std::vector<W>{{0, L::BOUNDBALL_LINE_TYPE_UP}, {0, L::BOUNDBALL_LINE_TYPE_DOWN}}));
    // Sampled every 0.05 s: the first samples past the jump height on the way up and down.
    EXPECT_NEAR(HeightAt(jump[0], jump[0].Start), DDefine::CatchableBoundBall_Height, 1e-3f);
    // This pair brackets the crossing to one sample: the window closes above the jump height,
    // while one step of 0.05 s earlier the ball was still below it. The window can thus overshoot
    // the height by up to a step.
    EXPECT_GT(HeightAt(jump[0], jump[0].End), DDefine::Jump_Catch_Height);
    EXPECT_LT(HeightAt(jump[0], jump[0].End - 0.05f), DDefine::Jump_Catch_Height);
    // On the way down the window opens late instead, at the first sample already under the jump
    // height.
    EXPECT_LT(HeightAt(jump[1], jump[1].Start), DDefine::Jump_Catch_Height);
    EXPECT_GT(HeightAt(jump[1], jump[1].Start - 0.05f), DDefine::Jump_Catch_Height);
    EXPECT_NEAR(HeightAt(jump[1], jump[1].End), DDefine::CatchableBoundBall_Height, 1e-3f);
}

TEST_F(HitCatchReach, LineDriveBelowTheJumpHeightGivesOneFullJumpWindow) {
    // The peak lies between the catch height of 2.25 m and the jump height of 2.85 m, so the jump
    // window is not split. It fills the gap between the rising and the falling bound windows.
    Flight(0, {0, 1, 0}, 0.0f, 10.4f, 0.0f, 30.0f);  // apex near 2.5 m
    const DHitCatchParseBallList list = Parse();
    EXPECT_EQ(Shapes(list.GetBoundBallList()),
              (std::vector<W>{{0, L::BOUNDBALL_LINE_TYPE_UP}, {0, L::BOUNDBALL_LINE_TYPE_DOWN}}));
    const auto& jump = list.GetJumpCatchBallList();
    ASSERT_EQ(Shapes(jump), (std::vector<W>{{0, L::BOUNDBALL_LINE_TYPE_FULL}}));
    EXPECT_NEAR(jump[0].Start, list.GetBoundBallList()[0].End, 1e-4f);
    EXPECT_NEAR(jump[0].End, list.GetBoundBallList()[1].Start, 1e-4f);
}

TEST_F(HitCatchReach, SteepDescentStepsOverTheJumpBandWithoutAWindowBeforeTheHit) {
    // A fast fall crosses 2.85..2.25 m between two samples; find such a flight.
    float s1 = 0, e1 = 0, s2 = 0, e2 = 0;
    bool found = false;
    // Falling at about 24 m/s, the ball crosses the 0.6 m band in 0.025 s, half a sample step, so
    // some speeds miss it. The loop ends with the matching flight still laid on the ball, which
    // the parse below relies on.
    for (float speed = 25.0f; speed < 30.0f && !found; speed += 0.05f) {
        Flight(0, {0, 1, 0}, 0.0f, 70.0f, 0.0f, speed);
        // The range is still found when the falling part is missed, since the rising part alone is
        // enough; s2 and e2 then hold -1.
        ASSERT_TRUE(DHitCatchFunc::GetCatchableRange(ball->BallBounce_Array[0], 2.25f, 2.85f, s1, e1, s2, e2));
        found = s2 < 0.0f;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(e2, -1.0f);
    const DHitCatchParseBallList list = Parse();
    EXPECT_EQ(Shapes(list.GetJumpCatchBallList()), (std::vector<W>{{0, L::BOUNDBALL_LINE_TYPE_UP}}));
    // The -1 marker must not reach the list as if it were a start time.
    for (const auto& w : list.GetJumpCatchBallList()) EXPECT_GE(w.Start, 0.0f);
}

TEST_F(HitCatchReach, UnreachableBallGoesToItsRestingPointAtTheLaterTime) {
    Flight(0, {0, 1, 0}, 0.0f, 3.0f, 0.0f, 30.0f);
    // The roll has to begin where and when the flight lands. At 10 m/s slowing by 5 m/s² it runs 2
    // s and 10 m further.
    Roll(0, ball->BallBounce_Array[0].ImpactPos, ball->BallBounce_Array[0].EndTime, 0.0f, 10.0f, 5.0f);
    for (const Vector3 foot : {Vector3{0, 0, -150}, Vector3{60, 0, -120}}) {
        DPlayer& lf = Fielder(Role::ePP_LF, foot);
        // Empty window lists leave no bounce or jump to take, and both fielders start far behind
        // home, so the result falls back to the resting point.
        const DHitCatchInfo r = DHitCatchFunc::Calc_Best_Reach_Time(*ball, &lf, {}, {}, Speed::ToughSpeed);
        const Vector3 rest = Ground(ball->GetPosition(ball->LiveTime));
        EXPECT_NEAR(Vector3::Distance(r.Position, rest), 0.0f, 1e-3f);
        const float reach = lf.Catch_Reach_Time(rest, Speed::ToughSpeed);
        // He cannot pick the ball up before it stops nor before he arrives, so the later of the
        // two times counts.
        EXPECT_FLOAT_EQ(r.Time, std::max(reach, ball->LiveTime));
        EXPECT_FALSE(r.IsFly);
        EXPECT_EQ(r.BallSpeed, 0.0f);
        EXPECT_EQ(r.CatchSpeedType, Speed::ToughSpeed);
        // The backup time is measured at safe speed even though the catch was asked for at tough
        // speed.
        EXPECT_FLOAT_EQ(lf.GetBestBackupTime(), lf.Catch_Reach_Time(rest, Speed::SafeSpeed));
    }
}

TEST_F(HitCatchReach, RollCatchMeetsTheBallOrChasesItTowardTheEnd) {
    // 12 m/s slowing by 4 m/s² from z = 30 at t = 1: stops at z = 48 at t = 4.
    BallRollItem& roll = Roll(0, {0, 0, 30}, 1.0f, 0.0f, 12.0f, 4.0f);
    struct Case {
        Vector3 foot;
        bool chase;
    };
    // Both stand 3 m beside the ball's line. The ball passes z = 33 at about 1.26 s, too soon for
    // the first, and z = 45 at about 2.78 s, which leaves the second time to step in.
    for (const Case& c : {Case{{3, 0, 33}, true}, Case{{3, 0, 45}, false}}) {
        SCOPED_TRACE(c.foot.z);
        DPlayer& cf = Fielder(Role::ePP_CF, c.foot);
        const auto r = DHitCatchFunc::CheckRollBall(*ball, 0, &cf, Speed::SafeSpeed);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->Position.x, 0.0f, 1e-3f);
        // The ball passes his perpendicular foot first: he meets it beyond; else before it.
        if (c.chase) {
            EXPECT_GT(r->Position.z, c.foot.z);
        } else {
            EXPECT_LE(r->Position.z, c.foot.z + 1e-3f);
            EXPECT_GT(r->Position.z, c.foot.z - 10.0f);
        }
        // The distance is counted from the start of the roll at z = 30, and the time returned
        // includes the roll's start at 1 s.
        EXPECT_NEAR(r->Time, roll.Calc_Distance_Time(r->Position.z - 30.0f), 1e-4f);
        EXPECT_LT(cf.Catch_Reach_Time(r->Position, Speed::SafeSpeed), r->Time);
        EXPECT_FALSE(r->IsFly);
        // BallSpeed is the average over the roll so far in km/h, not the speed at the catch.
        // Meeting the ball at z = 45 would give 15 m / 1.775 s * 3.6, about 30.4, while the ball
        // itself has slowed to about 4.9 m/s.
        EXPECT_NEAR(r->BallSpeed, (r->Position.z - 30.0f) / (r->Time - 1.0f) * 3.6f, 1e-3f);
    }
    // No roll was laid at index 1, so the result is empty although this fielder stands on the
    // ball's path.
    EXPECT_FALSE(DHitCatchFunc::CheckRollBall(*ball, 1, &Fielder(Role::ePP_RF, {0, 0, 40}), Speed::SafeSpeed));
}

TEST_F(HitCatchReach, PitcherLeavesFarBouncesAndEarlyBallsToOthers) {
    DPlayer& p = Fielder(Role::ePP_P, {0, 0, 18.8f});
    struct Case {
        const char* name;
        DHitCatchParseBall window;
        bool taken;
    };
    // The windows are written by hand, with no flight behind them. The first and third differ in
    // segment index and line type but not in place or time: the distance limit applies after a
    // bounce and not to a ball still in the air. The last one opens too early but stays open long
    // enough, so it is taken with a later time.
    const Case cases[] = {
        {"bounce 24..26 m, 5 m from him", {2.0f, 3.0f, {0, 0, 24}, {0, 0, 26}, 1, L::BOUNDBALL_LINE_TYPE_FULL}, false},
        {"bounce 20..21.5 m, near him", {2.0f, 3.0f, {0, 0, 20}, {0, 0, 21.5f}, 1, L::BOUNDBALL_LINE_TYPE_FULL}, true},
        {"in the air 24..26 m", {2.0f, 3.0f, {0, 0, 24}, {0, 0, 26}, 0, L::BOUNDBALL_LINE_TYPE_DOWN}, true},
        {"at his feet before 0.8 s", {0.2f, 0.75f, {1, 0, 19}, {1, 0, 19.5f}, 0, L::BOUNDBALL_LINE_TYPE_FULL}, false},
        {"at his feet from 0.7 s", {0.7f, 1.5f, {1, 0, 19}, {1, 0, 19.5f}, 0, L::BOUNDBALL_LINE_TYPE_FULL}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = DHitCatchFunc::CheckCatchableBoundBall(*ball, &p, c.window, Speed::SafeSpeed);
        ASSERT_EQ(r.has_value(), c.taken);
        if (r) {
            EXPECT_GE(r->Time, DDefine::Pitcher_CatchTime_Min);
        }
    }
}

TEST_F(HitCatchReach, JumpingLineDriveOnlyForTheFourInfieldersAroundTheBases) {
    // A line drive at about 2.5 m over the second baseman's spot.
    Flight(0, {0, 1, 0}, 0.0f, 10.4f, 0.0f, 30.0f);
    const DHitCatchParseBallList list = Parse();
    linedriveChance = 1000.0f;  // the roll scales it down by the time ratio
    // The segment starts at 0 s, so its time of greatest height needs no shift. The peak comes
    // after about 0.55 s, some 16.3 m out.
    const float apexZ = ball->BallBounce_Array[0].CalcPosition(ball->BallBounce_Array[0].Max_Height_Time).z;
    std::vector<Role> jumpers;
    for (Role role : {Role::ePP_P, Role::ePP_C, Role::ePP_1B, Role::ePP_2B, Role::ePP_3B, Role::ePP_SS, Role::ePP_LF,
                      Role::ePP_CF, Role::ePP_RF}) {
        // Each role is put on the same spot, so the role alone decides who jumps.
        DPlayer& f = Fielder(role, {1.0f, 0, apexZ});
        const DHitCatchInfo r = DHitCatchFunc::Calc_Best_Reach_Time(*ball, &f, list.GetBoundBallList(),
                                                                    list.GetJumpCatchBallList(), Speed::SafeSpeed);
        if (r.IsJumpCatch) {
            jumpers.push_back(role);
            EXPECT_TRUE(r.IsLinedrive);
            EXPECT_TRUE(r.IsFly);
            // The jump reports tough speed although safe speed was asked for.
            EXPECT_EQ(r.CatchSpeedType, Speed::ToughSpeed);
            // Height is in centimetres, the limit in metres.
            EXPECT_GT(r.Height, DDefine::CatchableBoundBall_Height * 100.0f);
            EXPECT_GE(r.Time, DDefine::LineDriveMinTime);
            EXPECT_LE(r.Time, DDefine::EasyLineDriveMaxTime);
        }
    }
    EXPECT_EQ(jumpers, (std::vector<Role>{Role::ePP_1B, Role::ePP_2B, Role::ePP_3B, Role::ePP_SS}));
}

TEST_F(HitCatchReach, HustleMarkNeedsAPointBeyondHimReachableOnlyByHustling) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    // The largest float stands for no hustle recorded, so an earlier time can be kept with a plain
    // less-than.
    const float none = std::numeric_limits<float>::max();
    struct Case {
        const char* name;
        Vector3 point;
        float ballTime;
        float best;  // his best hustle time afterwards
    };
    // Safe speed ramps 1..5 m/s over 10 m, hustle 2..7.5 m/s over 5 m.
    const Case cases[] = {
        {"nearer home than him", {-10, 0, 20}, 0.5f, none},
        {"reachable at safe speed", {-10, 0, 33}, 3.0f, none},
        {"out of reach even hustling", {-10, 0, 45}, 1.0f, none},
        {"only by hustling", {-10, 0, 36}, 1.2f, 1.2f},
        {"a later hustle keeps the earlier", {-10, 0, 36}, 1.5f, 1.2f},
        {"an earlier hustle replaces it", {-10, 0, 35}, 1.0f, 1.0f},
    };
    // The rows share one fielder and must run in this order, because the last two compare with the
    // 1.2 recorded before them. In the third row 15 m in 1 s is twice what the top hustle speed
    // covers; in the fourth, 6 m in 1.2 s would need the full 5 m/s of safe speed from the first
    // step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DHitCatchFunc::CheckHustle(&ss, c.point, c.ballTime);
        // The stored value is the ball's time, not his running time, so it can be compared
        // exactly.
        EXPECT_EQ(ss.GetBestHustleTime(), c.best);
    }
    // A missing fielder must be ignored; the test passes if the call returns.
    DHitCatchFunc::CheckHustle(nullptr, {0, 0, 40}, 1.0f);
}

TEST_F(HitCatchReach, HustlePassSkipsBallsTooHighToField) {
    // Up the middle, once along the ground and once more than 4.25 m up over the infield.
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high);
        // Clears the roll left by the ground pass, which would otherwise still give the shortstop
        // a ball to hustle for.
        ball->BallRoll_Array[0] = BallRollItem{};
        if (high) {
            // At his spot, z = 18, this ball is about 0.66 s old and some 7.2 m up.
            Flight(0, {0, 1, 0}, 0.0f, 25.0f, 0.0f, 30.0f);
        } else {
            Roll(0, {0, 0, 1}, 0.0f, 0.0f, 30.0f, 2.0f);
        }
        DPlayer& ss = Fielder(Role::ePP_SS, {0, 0, 18});
        // The other three fielders may be null; the shortstop goes in the last place.
        DHitCatchFunc::Calc_Hustle(*ball, nullptr, nullptr, nullptr, &ss);
        EXPECT_EQ(ss.GetBestHustleTime() < std::numeric_limits<float>::max(), !high);
    }
}

}  // namespace

}  // namespace HitCatchReachTestLocal

}  // namespace HitCatchTest
