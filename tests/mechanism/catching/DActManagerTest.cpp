/*
 * Checks the plans DActManager builds for a fielder going to a hit ball. SetupCatchMove and
 * CatchAct add timed moves, turns, animations and parameter changes to the fielder's act list, and
 * the tests read that list as text through Acts. SetupCatchMove also returns the time at which the
 * fielder is in place, which some expectations reuse for later acts. Nothing is played here: the
 * times are planned ones. Tests with several cases call ClearFielders between them, so that one
 * case's acts do not mix with the next.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/catching/DActManager.h"
#include "mechanism/defense/DAct.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/defense/HitCatchFixture.h"

#include <cstdio>

namespace HitCatchTest {

namespace DActManagerTestLocal {

namespace {

// Two decimals hide float noise, but times and places that differ by less than 0.01 can also come
// out equal.
std::string F(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", static_cast<double>(v));
    return b;
}
// Ground position as x and z; the height is left out, so these texts do not check it.
std::string P(Vector3 v) { return "(" + F(v.x) + "," + F(v.z) + ")"; }

// The fielder's act list as text, in queue order; the kinds a test names, or all.
std::vector<std::string> Acts(const DPlayer& p, std::vector<D_ACT_TYPE> kinds = {}) {
    std::vector<std::string> out;
    for (const auto& act : p.ActList()) {
        if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), act->type) == kinds.end()) continue;
        switch (act->type) {
            case D_ACT_TYPE::Move: {
                // The type tag alone decides the cast, so tag and class have to agree here and in
                // the cases below.
                const auto& m = static_cast<const DActMove&>(*act);
                out.push_back(std::string(m.m_Accel ? "Accel " : "Move ") + F(m.m_StartTime) + "-" + F(m.m_EndTime) +
                              " " + P(m.m_StartPos) + ">" + P(m.m_EndPos) + (m.m_AtStartTimePos ? " here" : ""));
                break;
            }
            case D_ACT_TYPE::Rotation: {
                const auto& r = static_cast<const DActRotation&>(*act);
                // Written as start+duration, unlike a move, which shows start-end.
                out.push_back(std::string(r.ReserveForceOrigPos ? "FixedTurn " : "Turn ") + F(r.StartTime) + "+" +
                              F(r.fTargetTime - r.StartTime) + " " + P(r.vOrig) + ">" + P(r.vEnd));
                break;
            }
            case D_ACT_TYPE::Animation: {
                const auto& a = static_cast<const DActAnimation&>(*act);
                std::string s = "Anim " + F(a.StartTime) + " " + a.Trigger;
                for (const auto& [name, value] : a.Parameter) {
                    if (!name.empty()) s += " " + name + "=" + std::to_string(value);
                }
                out.push_back(s);
                break;
            }
            case D_ACT_TYPE::Parameter: {
                const auto& a = static_cast<const DActParameter&>(*act);
                out.push_back("Param " + F(a.StartTime) + " " + a.Parameter + "=" + F(a.ParameterValue) +
                              (a.Lerp ? " lerp" : ""));
                break;
            }
            default: out.push_back("kind " + std::to_string(static_cast<int>(act->type))); break;
        }
    }
    return out;
}

class CatchActFixture : public HitCatchFixture {
protected:
    void SetUp() override {
        HitCatchFixture::SetUp();
        acts = static_cast<DActManager*>(dm->ACT_MANAGER());
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // manager.
        ASSERT_NE(acts, nullptr);
    }
    static DHitCatchMotionInfo Row(int moveType, float motionTime = 0.5f) {
        DHitCatchMotionInfo r;
        r.ParameterValue = 777;
        r.MotionTime = motionTime;
        r.MoveType = moveType;
        return r;
    }
    DActManager* acts = nullptr;
};

// The same three acts must come out for each move type, and the returned time is the catch time
// 0.8. The slide runs from the start time to the catch and ends at the given spot shifted by
// CatchPosAdjustX, not at the spot itself.
TEST_F(CatchActFixture, LateFielderOnlyTurnsAndSlidesWhateverTheMoveType) {
    const Vector3 foot(10.0f, 0.0f, 30.0f), at(12.0f, 0.0f, 30.0f);
    for (int moveType : {1, 2, 4, 6, 7, 101}) {
        SCOPED_TRACE(moveType);
        ClearFielders();
        DPlayer& p = Fielder(Role::ePP_SS, foot);
        DHitCatchMotionInfo row = Row(moveType);
        row.CatchPosAdjustX = 1.0f;
        // The catch motion would start at 0.3, before the start at 0.5.
        EXPECT_FLOAT_EQ(acts->SetupCatchMove(p, ball, 0.5f, 0.8f, at, &row, 0.5f, false, false, HIT_CATCH_MOVE_TYPE::None),
                        0.8f);
        const Vector3 end = CalculateUtility::CalcAdjustXZPosition(at, at, 1.0f, 0.0f);
        EXPECT_EQ(Acts(p), (std::vector<std::string>{"Turn 0.50+0.51 (10.00,30.00)>(12.00,30.00)",
                                                     "FixedTurn 0.51+0.80 (12.00,30.00)>(0.00,0.00)",
                                                     "Move 0.50-0.80 (10.00,30.00)>" + P(end)}));
    }
}

// For 20 m the run stops 2 m short: 18 m at safe speed, then the last 2 m in 0.7 s. For 4 m one
// move covers the whole way. The returned time is the end of the last move in both cases, well
// before the catch at 6 s.
TEST_F(CatchActFixture, FlyArriveAndWaitRunsShortThenSettlesWhenFar) {
    const DHitCatchMotionInfo row = Row(4);
    struct Case { float dist; };
    for (Case c : {Case{4.0f}, Case{20.0f}}) {
        SCOPED_TRACE(c.dist);
        ClearFielders();
        const Vector3 foot(0.0f, 0.0f, 70.0f), at(0.0f, 0.0f, 70.0f + c.dist);
        DPlayer& p = Fielder(Role::ePP_CF, foot);
        const float end = acts->SetupCatchMove(p, ball, 0.0f, 6.0f, at, &row, 0.5f, false, false, HIT_CATCH_MOVE_TYPE::None);
        std::vector<std::string> expected;
        if (c.dist < 5.0f) {
            const float reach = p.Catch_Reach_Time(at, HIT_CATCH_SPEED_TYPE::SafeSpeed);
            expected = {"Move 0.00-" + F(reach) + " (0.00,70.00)>(0.00,74.00)"};
            EXPECT_FLOAT_EQ(end, reach);
        } else {
            const float run = 18.0f / p.Safe_Speed_By_Dist(18.0f);
            expected = {"Move 0.00-" + F(run) + " (0.00,70.00)>(0.00,88.00)",
                        "Move " + F(run) + "-" + F(run + 0.7f) + " (0.00,88.00)>(0.00,90.00)"};
            EXPECT_FLOAT_EQ(end, run + 0.7f);
        }
        EXPECT_EQ(Acts(p, {D_ACT_TYPE::Move}), expected);
    }
}

// The fielder has 3 m to go in both cases, so the catch time decides: with 8 s he calls once, 1 s
// after arriving, and with 2.5 s not at all.
TEST_F(CatchActFixture, HighFlyWithTimeToSpareCallsForTheBall) {
    const DHitCatchMotionInfo row = Row(4);
    struct Case { float catchTime; bool calls; };
    for (Case c : {Case{8.0f, true}, Case{2.5f, false}}) {
        SCOPED_TRACE(c.catchTime);
        ClearFielders();
        DPlayer& p = Fielder(Role::ePP_LF, Vector3(-30.0f, 0.0f, 60.0f));
        const float arrive = acts->SetupCatchMove(p, ball, 0.0f, c.catchTime, Vector3(-30.0f, 0.0f, 63.0f), &row, 0.5f,
                                                  false, false, HIT_CATCH_MOVE_TYPE::None);
        std::vector<std::string> calls;
        for (const std::string& a : Acts(p, {D_ACT_TYPE::Animation})) {
            // The text is cut right after "CallPlayType=", which is 13 characters long, so the
            // parameter must be there but its value is left open.
            if (a.find("CallPlay") != std::string::npos) calls.push_back(a.substr(0, a.find("CallPlayType=") + 13));
        }
        if (c.calls) {
            EXPECT_EQ(calls, (std::vector<std::string>{"Anim " + F(arrive + 1.0f) + " CallPlay CallPlayType="}));
        } else {
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(CatchActFixture, SlowTwoStepFallsBackToThePlainApproachWithOffsetsOnce) {
    DHitCatchMotionInfo row = Row(6);
    row.CatchPosAdjustX = 0.5f;
    row.CatchPosAdjustZ = 0.3f;
    row.ActStartPosAdjustX = 0.2f;  // a first stop 0.2 m off: far below 3 m/s to reach
    const Vector3 foot(-8.0f, 0.0f, 28.0f), at(-8.0f, 0.0f, 30.0f);
    DPlayer& twoStep = Fielder(Role::ePP_SS, foot);
    const float a = acts->SetupCatchMove(twoStep, ball, 0.0f, 3.0f, at, &row, 0.5f, false, false,
                                         HIT_CATCH_MOVE_TYPE::None);
    // Kept as text, so it can still be compared after ClearFielders.
    const std::vector<std::string> got = Acts(twoStep);
    ClearFielders();
    DPlayer& plain = Fielder(Role::ePP_SS, foot);
    const float b = acts->SetupCatchMove(plain, ball, 0.0f, 3.0f, at, &row, 0.5f, false, false,
                                         HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME);
    EXPECT_FLOAT_EQ(a, b);
    EXPECT_EQ(got, Acts(plain));
    ASSERT_FALSE(got.empty());
    // The catch spot is shifted by (0.5, 0.3) a single time before ExtendVector; a second shift
    // would move this end point and the text would differ.
    const Vector3 once = Utility::ExtendVector(foot, CalculateUtility::CalcAdjustXZPosition(at, at, 0.5f, 0.3f), 0.3f);
    EXPECT_EQ(got.front(), "Accel 0.00-3.00 (-8.00,28.00)>" + P(once));
}

// With 3 m to go, turn and move start at 0.25 and he arrives at 1.3. With 12 m to go, the first 5
// m, from z -1 to -6, last until 1.3, and the remaining 7 m follow at the tough speed, so the
// arrival depends on that speed.
TEST_F(CatchActFixture, CatcherFoulPopStandsUpFirstWhenFar) {
    info->SetFoul(true);
    const DHitCatchMotionInfo row = Row(4);
    const Vector3 foot(0.0f, 0.0f, -1.0f);
    {
        DPlayer& c = Fielder(Role::ePP_C, foot);
        const float A = acts->SetupCatchMove(c, ball, 0.0f, 3.0f, Vector3(3.0f, 0.0f, -1.0f), &row, 0.5f, false, false,
                                             HIT_CATCH_MOVE_TYPE::None);
        EXPECT_FLOAT_EQ(A, 1.3f);
        EXPECT_EQ(Acts(c), (std::vector<std::string>{"Turn 0.25+0.40 (0.00,-1.00)>(3.00,-1.00)",
                                                     "Move 0.25-1.30 (0.00,-1.00)>(3.00,-1.00)",
                                                     "Anim 1.30 RunStop RunStopType=4001"}));
    }
    ClearFielders();
    DPlayer& c = Fielder(Role::ePP_C, foot);
    const float A = acts->SetupCatchMove(c, ball, 0.0f, 4.0f, Vector3(0.0f, 0.0f, -13.0f), &row, 0.5f, false, false,
                                         HIT_CATCH_MOVE_TYPE::None);
    const float rest = 1.3f + 7.0f / c.Tough_Speed_By_Dist(7.0f);
    EXPECT_FLOAT_EQ(A, rest);
    EXPECT_EQ(Acts(c), (std::vector<std::string>{"Move 0.00-1.30 (0.00,-1.00)>(0.00,-6.00)",
                                                 "Turn 0.00+0.40 (0.00,-1.00)>(0.00,-13.00)",
                                                 "Anim 1.30 Run RunType=33", "Anim " + F(rest) + " RunStop RunStopType=4001",
                                                 "Move 1.30-" + F(rest) + " (0.00,-6.00)>(0.00,-13.00)"}));
}

// The catch is at 1.2 and the motion lasts 0.5, so it starts at 0.7. The pitcher's slowdown comes
// at 0.7 - 0.2 = 0.5. The shortstop's animation starts with his plan at 0.3 instead, and
// LineDriveMotionSpeed goes to 1 at 0.7 for both.
TEST_F(CatchActFixture, LineDriveCatchAnimationBySideAndRewind) {
    LoadMotions(MotionRow(3001, 9));  // a standing line-drive catch, motion 0.5 s
    DHitCatchInfo plan;
    plan.SetMotionInfo(DHitCatchMotionInfoTBL::GetData(3001));
    plan.SetIsLinedrive(true);
    plan.SetMoveType(HIT_CATCH_MOVE_TYPE::LINEDRIVE_NO_MOVE);
    plan.SetTime(1.2f);
    plan.SetPosition(Vector3(0.5f, 0.0f, 17.0f));
    {
        // The pitcher, still throwing: his follow-through slows from 0.2 s before the catch motion.
        DPlayer& p = Fielder(Role::ePP_P, Vector3(0.0f, 0.0f, 18.0f));
        plan.SetPlayer(&p);
        acts->CatchAct(&p, 0.0f, ball, &plan);
        EXPECT_EQ(Acts(p, {D_ACT_TYPE::Animation, D_ACT_TYPE::Parameter}),
                  (std::vector<std::string>{"Param 0.50 PitchMotionSpeed=0.10 lerp",
                                            "Param 0.70 LineDriveMotionSpeed=1.00", "Anim 0.70 HitCatch"}));
    }
    ClearFielders();
    DPlayer& ss = Fielder(Role::ePP_SS, Vector3(0.0f, 0.0f, 18.0f));
    // The plan names its own fielder, so it is pointed at the new one before it is used again.
    plan.SetPlayer(&ss);
    acts->CatchAct(&ss, 0.3f, ball, &plan);
    EXPECT_EQ(Acts(ss, {D_ACT_TYPE::Animation, D_ACT_TYPE::Parameter}),
              (std::vector<std::string>{"Anim 0.30 HitCatch", "Param 0.70 LineDriveMotionSpeed=1.00"}));
    // Both times are counted from the catch at 1.2, not from the 0.3 at which this plan starts.
    EXPECT_FLOAT_EQ(ss.CatchDelayEndTime, 1.2f + 0.25f);
    EXPECT_FLOAT_EQ(ss.EndMotionTime, 1.2f + 0.45f);
    EXPECT_EQ(ss.StateParameter, 3001);
}

// A null plan gives time 0 and leaves the act list empty, and a null fielder together with a null
// plan also returns 0 instead of being followed.
TEST_F(CatchActFixture, NoRecordBuildsNothing) {
    DPlayer& p = Fielder(Role::ePP_2B, Vector3(5.0f, 0.0f, 30.0f));
    EXPECT_FLOAT_EQ(acts->CatchAct(&p, 0.0f, ball, nullptr), 0.0f);
    EXPECT_TRUE(p.ActList().empty());
    EXPECT_FLOAT_EQ(acts->CatchAct(nullptr, 0.0f, ball, nullptr), 0.0f);
}

// Running stops are 1001 to 1008 by direction and standing ones lie 100 higher, so Back gives 1004
// and 1104; without a direction both are 0.
TEST(DActManagerRunStop, FlyRunStopTypesBySide) {
    using D = DEFENSE_DIRECTION;
    struct Case { D dir; int run, stand; };
    const Case cases[] = {{D::Front, 1001, 1101},          {D::ForeHand, 1002, 1102},       {D::BackHand, 1003, 1103},
                          {D::Back, 1004, 1104},           {D::Back_ForeHand, 1005, 1105},  {D::Back_BackHand, 1006, 1106},
                          {D::Front_ForeHand, 1007, 1107}, {D::Front_BackHand, 1008, 1108}, {D::None, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        EXPECT_EQ(DActManager::FlyRunStopType(c.dir, true), c.run);
        EXPECT_EQ(DActManager::FlyRunStopType(c.dir, false), c.stand);
    }
}

}  // namespace

}  // namespace DActManagerTestLocal

}  // namespace HitCatchTest
