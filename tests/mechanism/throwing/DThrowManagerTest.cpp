/*
 * Exercises the preparation of a throw along three paths: planned from a time budget, passed
 * around as a rounding throw, and copied from a received event. The manager tests run a setup call
 * on the fixture's fielders and then read the flight time, aim, flags and motion times it leaves
 * in Info. SetupDone tells whether a throw was accepted, so the rejection tests look there first.
 * The two DThrowFunc tests at the end use no fixture and check the launch speed formulas directly.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/EventDefenderThrow.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "tests/mechanism/defense/ThrowFixture.h"

#include <cmath>
#include <limits>

namespace ThrowTest {

namespace DThrowManagerTestLocal {

namespace {

using D = DEFENSE_DIRECTION;

class DThrowManagerTest : public ThrowFixture {};

// The flight time is the larger of the requested reach time and the distance covered at 30 metres
// a second. A budget one second above the straight flight is used in full; a budget 0.5 s below
// it, or of just 0.1 s, leaves the flight at the straight time.
TEST_F(DThrowManagerTest, FlightTakesTheBudgetWhenSlowerButNeverBeatsTheArm) {
    const float straight =
        Vector3::Distance(F(Role::ePP_SS).GetFootStepPos(), Utility::GetBasePos(MBaseType::Base1)) / 30.0f;
    struct Case {
        float reach;
        float flight;
    };
    const Case cases[] = {{straight + 1.0f, straight + 1.0f}, {straight - 0.5f, straight}, {0.1f, straight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reach);
        DBaseDefenseTimeInfo r = Record(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, c.reach);
        thrower->Setup(r, true);
        ASSERT_TRUE(thrower->SetupDone);
        EXPECT_NEAR(thrower->Info.RealReachTime, c.flight, 1e-4f);
        EXPECT_EQ(thrower->TargetPos(), Utility::GetBasePos(MBaseType::Base1));
        // The plain throw (motion 11): 0.1 s before, 0.5 s to the release, 0.3 s follow-through.
        EXPECT_EQ(thrower->Info.MotionInfo->ParameterValue, 11);
        EXPECT_NEAR(thrower->Time(), 0.1f, 1e-5f);
        EXPECT_NEAR(thrower->Info.BallStartTime, 0.6f, 1e-5f);
        EXPECT_NEAR(thrower->Info.DelayEndTime, 0.9f, 1e-5f);
        EXPECT_FALSE(thrower->PlayDone);
    }
}

TEST_F(DThrowManagerTest, PickOffIsFlatAndFollowsThroughOneSecondLonger) {
    // The upward speed is only pinned to a range, 0.5 to 0.8 metres a second, so one setup would
    // say little; twenty of them sample it.
    for (int i = 0; i < 20; ++i) {
        DBaseDefenseTimeInfo r = Record(Role::ePP_P, Role::ePP_1B, MBaseType::Base1, 0.5f);
        r.Hold = true;
        thrower->Setup(r, true);
        ASSERT_TRUE(thrower->SetupDone);
        const DThrowInfo& t = thrower->Info;
        EXPECT_NEAR(t.DelayEndTime - t.BallStartTime, 0.3f + 1.0f, 1e-5f);
        const float vx = Vector3::Distance(F(Role::ePP_P).GetFootStepPos(), Utility::GetBasePos(MBaseType::Base1)) /
                         t.RealReachTime;
        // LHAngle is in degrees; dividing by 57.29578 gives radians, and the tangent times the
        // horizontal speed recovers the upward speed.
        const float vy = std::tan(t.LHAngle / 57.29578f) * vx;
        EXPECT_GE(vy, 0.5f - 1e-3f);
        EXPECT_LE(vy, 0.8f + 1e-3f);
    }
}

// A wait before a throw to second turns the shortstop to his forehand, while a relay throw stays
// frontal both with a wait of 0.5 s and with none. WaitTime takes over FrontDelay in each case.
TEST_F(DThrowManagerTest, WaitingThrowIsForehandAndRelayThrowIsFrontal) {
    struct Case {
        float frontDelay;
        MBaseType base;
        D dir;
    };
    // The shortstop faces home; the second baseman stands to his left.
    const Case cases[] = {{0.5f, MBaseType::Base2, D::ForeHand}, {0.5f, MBaseType::Relay, D::Front},
                          {0.0f, MBaseType::Relay, D::Front}};
    // The last case has to remain a relay throw: the aim check after the loop reads the state that
    // case leaves behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.base));
        DBaseDefenseTimeInfo r = Record(Role::ePP_SS, Role::ePP_2B, c.base, 1.0f);
        r.FrontDelay = c.frontDelay;
        thrower->Setup(r, static_cast<int>(c.base) < 5);
        EXPECT_EQ(thrower->Info.Dir, c.dir);
        EXPECT_FLOAT_EQ(thrower->Info.WaitTime, c.frontDelay);
    }
    // A relay throw aims at the relay man's feet.
    EXPECT_EQ(thrower->TargetPos(), F(Role::ePP_2B).GetFootStepPos());
}

TEST_F(DThrowManagerTest, BlockThrowsGoLeftAndTheWideSpotWaitsForTheRelease) {
    DBaseDefenseTimeInfo r = Record(Role::ePP_C, Role::ePP_3B, MBaseType::Base3, 1.5f);
    r.ThrowError = true;
    r.CatcherNotoutBlockThrow = true;
    // The left side must come out on every setup, so it is repeated to expose a side that varies
    // from one call to the next.
    for (int i = 0; i < 20; ++i) {
        thrower->Setup(r, true);
        EXPECT_TRUE(thrower->Info.IsCatcherNotoutBlockThrow_L);
        EXPECT_FALSE(thrower->Info.IsCatcherNotoutBlockThrow_R);
    }
    // Setup already marks the throw as wide, yet TargetPos still answers with the base itself.
    // Only CalcDetail moves the aim to the wide spot, so code that reads the target before the
    // release sees the base.
    EXPECT_TRUE(thrower->IsThrowWide());
    EXPECT_EQ(thrower->TargetPos(), Utility::GetBasePos(MBaseType::Base3));
    thrower->CalcDetail(1.0f, F(Role::ePP_C).GetFootStepPos(), -1.0f, -1.0f);
    EXPECT_EQ(thrower->TargetPos(), Utility::GetBaseThrowWidePos(MBaseType::Base3));
}

TEST_F(DThrowManagerTest, MissingReceiverLeavesNoThrow) {
    DBaseDefenseTimeInfo r = Record(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.0f);
    // A null receiver is a handled input: Setup returns without a throw, and ThrowPlayer answers
    // ePP_NONE instead of the shortstop named in the record.
    r.Target = nullptr;
    thrower->Setup(r, true);
    EXPECT_FALSE(thrower->SetupDone);
    EXPECT_EQ(thrower->ThrowPlayer(), Role::ePP_NONE);
}

// The flight lasts distance / 20 seconds but at least one second. PlayDone is true straight after
// the setup, so for a rounding throw it does not mean that the ball has been released on the
// defence clock.
TEST_F(DThrowManagerTest, RoundingFlightIsAtLeastOneSecondAndTwentyMetresASecond) {
    struct Case {
        Role from, to;
        float flight;
    };
    const float cfTo2B = Vector3::Distance(F(Role::ePP_CF).GetFootStepPos(), F(Role::ePP_2B).GetFootStepPos()) / 20.0f;
    const Case cases[] = {{Role::ePP_2B, Role::ePP_SS, 1.0f}, {Role::ePP_CF, Role::ePP_2B, cfTo2B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        thrower->Setup_Rounding(&F(c.from), &F(c.to), 2.0f, false);
        EXPECT_TRUE(thrower->SetupDone);
        EXPECT_TRUE(thrower->PlayDone);
        EXPECT_TRUE(thrower->IsRounding());
        EXPECT_NEAR(thrower->Info.RealReachTime, c.flight, 1e-4f);
        EXPECT_FLOAT_EQ(thrower->Time(), 2.0f);
    }
    // Ten metres apart: the one-second floor.
    F(Role::ePP_SS).SetPosition({-1, 0, 38});
    // Speed alone would give 10 / 20 = 0.5 s here, so the minimum time decides the result.
    thrower->Setup_Rounding(&F(Role::ePP_2B), &F(Role::ePP_SS), 0.0f, false);
    EXPECT_FLOAT_EQ(thrower->Info.RealReachTime, std::max(DDefine::Rounding_Speed_Min_Time, 10.0f / 20.0f));
}

// Setup_Rounding writes the corrected type back to the fielder, so later readers of RoundingType
// see the change too. The shortstop loses the running type, while the centre fielder, given the
// same type, keeps it.
TEST_F(DThrowManagerTest, InfielderRunningRoundingTypeBecomesNormal) {
    F(Role::ePP_SS).SetRoundingType(ROUNDING_TYPE::Outfielder_Running);
    F(Role::ePP_CF).SetRoundingType(ROUNDING_TYPE::Outfielder_Running);
    thrower->Setup_Rounding(&F(Role::ePP_SS), &F(Role::ePP_3B), 0.0f, true);
    EXPECT_EQ(F(Role::ePP_SS).RoundingType(), ROUNDING_TYPE::Normal);
    // Already rounding with the normal type: the one fixed motion.
    EXPECT_EQ(thrower->Info.MotionInfo->ParameterValue, 50003);
    thrower->Setup_Rounding(&F(Role::ePP_CF), &F(Role::ePP_2B), 0.0f, false);
    EXPECT_EQ(F(Role::ePP_CF).RoundingType(), ROUNDING_TYPE::Outfielder_Running);
}

// A well-formed event from the pitcher to first base. Tests either use it as it is or spoil a
// single field, so every field here has to stay valid on its own.
EventDefenderThrow Received() {
    EventDefenderThrow e;
    e.throwPlayerRole = Role::ePP_P;
    e.throwTargetRole = Role::ePP_1B;
    e.targetBase = MBaseType::Base1;
    e.targetPosition = {19.1f, 0, 19.4f};
    e.fThrowStartTime = 0.2f;
    e.fBallStartTime = 0.7f;
    e.fBallReachTime = 0.6f;
    e.fThrowAngle = 3.0f;
    e.fThrowSpeed = 31.0f;
    e.bOnBaseCatch = true;
    e.motionParameter = 99;
    // Read as bits and not as a motion number: 5 | 8 is 13, which sets 1, 4 and 8 and leaves 2
    // clear. The copy test expects the toss and the right-hand block flag from it, but not the
    // left-hand one.
    e.catchMotionParameter = 5 | 8;
    return e;
}

TEST_F(DThrowManagerTest, ReceivedThrowIsCopiedWithItsBitsAndTheFallbackMotion) {
    F(Role::ePP_P).State = DEFENSE_STATE_TYPE::PitcherHold;
    thrower->Setup_By_Network(Received());
    ASSERT_TRUE(thrower->SetupDone);
    const DThrowInfo& t = thrower->Info;
    EXPECT_EQ(t.Player, &F(Role::ePP_P));
    EXPECT_EQ(t.TargetPlayer, &F(Role::ePP_1B));
    EXPECT_FLOAT_EQ(t.Time, 0.2f);
    EXPECT_FLOAT_EQ(t.RealReachTime, 0.6f);
    EXPECT_FLOAT_EQ(thrower->SPEED(), 31.0f);
    EXPECT_TRUE(t.IsHold);
    EXPECT_TRUE(t.IsToss);
    EXPECT_TRUE(t.IsCatcherNotoutBlockThrow_R);
    EXPECT_FALSE(t.IsCatcherNotoutBlockThrow_L);
    // The event asks for motion 99, which has no row, so motion 1 takes its place and supplies the
    // follow-through of 0.3 s. IsHold is set, yet the extra second of a planned pick-off is not
    // added: the end is 0.7 + 0.3 = 1.0 s.
    EXPECT_EQ(t.MotionInfo->ParameterValue, 1);
    EXPECT_NEAR(t.DelayEndTime, 0.7f + 0.3f, 1e-5f);
}

TEST_F(DThrowManagerTest, MalformedReceivedThrowIsDroppedWithAnError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(EventDefenderThrow&, float, float);
    };
    // Each case breaks one field, so a failure points to one check. The lambdas capture nothing,
    // which lets them convert to plain function pointers; that is why NaN and infinity come in as
    // arguments.
    const Case cases[] = {
        {"thrower 0", [](EventDefenderThrow& e, float, float) { e.throwPlayerRole = Role::ePP_NONE; }},
        {"receiver 10", [](EventDefenderThrow& e, float, float) { e.throwTargetRole = static_cast<Role>(10); }},
        {"base 9", [](EventDefenderThrow& e, float, float) { e.targetBase = static_cast<MBaseType>(9); }},
        {"base -1", [](EventDefenderThrow& e, float, float) { e.targetBase = static_cast<MBaseType>(-1); }},
        {"nan time", [](EventDefenderThrow& e, float n, float) { e.fBallStartTime = n; }},
        {"inf speed", [](EventDefenderThrow& e, float, float i) { e.fThrowSpeed = i; }},
        {"nan target", [](EventDefenderThrow& e, float n, float) { e.targetPosition.z = n; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventDefenderThrow e = Received();
        c.spoil(e, nan, inf);
        // Created anew for each case, so the count covers two calls only: the thrower's and the
        // catcher's setup must both reject the event, giving two errors.
        Engine::LogCapture log;
        thrower->Setup_By_Network(e);
        catcher->Setup_By_Network(e);
        EXPECT_FALSE(thrower->SetupDone);
        EXPECT_FALSE(catcher->SetupDone);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    }
}

// The average speed over the flight must cover the distance, so the start speed is distance / time
// plus half the speed lost on the way: 20 / 2 + 2 * 2 / 2 = 12. A flight time of zero gives 0 and
// is not divided by.
TEST(DThrowFuncLaunch, HorizontalSpeedAddsHalfTheSlowdownWithAirResistance) {
    BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 2.0f);
    const Vector3 a{0, 0, 0};
    const Vector3 b{0, 0, 20};
    EXPECT_FLOAT_EQ(DThrowFunc::CalcThrowBall_fXSpeed(2.0f, a, b, false), 10.0f);
    EXPECT_FLOAT_EQ(DThrowFunc::CalcThrowBall_fXSpeed(2.0f, a, b, true), 2.0f * 2.0f / 2.0f + 10.0f);
    EXPECT_FLOAT_EQ(DThrowFunc::CalcThrowBall_fXSpeed(0.0f, a, b, true), 0.0f);
    // The table is a shared instance, so a slowdown left at 2 would reach later tests. The checks
    // above are EXPECTs, which do not return early and skip this line.
    BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 0.0f);
}

TEST(DThrowFuncLaunch, BouncedThrowLandsShortOfTheTarget) {
    Engine::Random::InitState(3);
    const Vector3 a{0, 0, 0};
    const Vector3 b{0, 0, 30};
    const float vx = 15.0f;
    for (int i = 0; i < 20; ++i) {
        const float vy = DThrowFunc::CalcOneBoundYSpeed(vx, a, b, 1.5f);
        // The bounce comes after a flight tb with vy = 2.4525 tb - h / tb; tb covers 85..95 % of d.
        const float lo = 30.0f * 0.85f / vx;
        // With these numbers tb runs from 1.7 to 1.9 s, and vy from about 3.29 to 3.87. The
        // formula grows with tb, so its values at the two ends bound every draw.
        const float hi = 30.0f * 0.95f / vx;
        EXPECT_GE(vy, 2.4525f * lo - 1.5f / lo - 1e-4f);
        EXPECT_LE(vy, 2.4525f * hi - 1.5f / hi + 1e-4f);
    }
    // Without horizontal speed there is no flight time to compute, and the result is 0.
    EXPECT_EQ(DThrowFunc::CalcOneBoundYSpeed(0.0f, a, b, 1.5f), 0.0f);
}

}  // namespace

}  // namespace DThrowManagerTestLocal

}  // namespace ThrowTest
