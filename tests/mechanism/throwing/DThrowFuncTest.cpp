/*
 * Checks the flight times, throw speeds and launch angles given by DThrowFunc. CalcThrowTime
 * returns whether a throw is possible and writes the time through a reference, with the largest
 * float standing for no throw. The ball slows at a constant rate, so times are checked by putting
 * them back into distance = v t - K t² / 2. Speeds, stats and the physics table are shared state
 * and must be set before the call that reads them.
 */
#include "mechanism/throwing/DThrowFunc.h"

#include "tests/mechanism/defense/TimeExpectFixture.h"

#include <cmath>
#include <limits>
#include <set>

namespace TimeExpectTest {

namespace DThrowFuncTestLocal {

namespace {

constexpr float Largest = std::numeric_limits<float>::max();
// Slowing in m/s² that the distance checks assume. It has to equal the value in the physics table,
// or they fail even when the flight time is right.
constexpr float K = 2.0f;

using ThrowFlight = TimeExpectFixture;

// For 35 m/s over 27 m, t = (35 - sqrt(35² - 4 · 27)) / 2 = 0.789 s, a little more than the 27 /
// 35 = 0.771 s of a ball that keeps its speed.
TEST_F(ThrowFlight, TheBallCoversTheDistanceWhileSlowingDown) {
    struct Case {
        Role thrower;
        float speed;
        float dist;
        MBaseType base;
    };
    const Case cases[] = {{Role::ePP_SS, 35.0f, 27.0f, MBaseType::Base1},
                          {Role::ePP_C, 30.0f, 38.5f, MBaseType::Base2},
                          {Role::ePP_RF, 32.0f, 60.0f, MBaseType::Relay},
                          {Role::ePP_CF, 40.0f, 45.0f, MBaseType::BaseH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.thrower));
        SetThrowSpeed(c.thrower, c.speed);
        float t = 0.0f;
        ASSERT_TRUE(DThrowFunc::CalcThrowTime(&F(c.thrower), {0, 0, 0}, {0, 0, c.dist}, c.base, t, true));
        EXPECT_NEAR(c.speed * t - K * t * t / 2.0f, c.dist, 1e-3f);
        EXPECT_GT(t, c.dist / c.speed);
    }
}

// Over 30 m the root would be taken of 10² - 4 · 30 = -20, which gives NaN unless it is caught
// first; hence the last check. The straight line time is 30 / 10 = 3 s.
TEST_F(ThrowFlight, ABallThatStopsShortFailsForAnOutfielderAndTakesTheStraightLineTimeForAnInfielder) {
    // 10 m/s against 2 m/s² stops after 25 m.
    struct Case {
        Role thrower;
        bool possible;
        float time;
    };
    const Case cases[] = {{Role::ePP_RF, false, Largest}, {Role::ePP_SS, true, 3.0f}, {Role::ePP_P, true, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.thrower));
        SetThrowSpeed(c.thrower, 10.0f);
        float t = 0.0f;
        EXPECT_EQ(DThrowFunc::CalcThrowTime(&F(c.thrower), {0, 0, 0}, {0, 0, 30}, MBaseType::Base2, t, true), c.possible);
        EXPECT_FLOAT_EQ(t, c.time);
        EXPECT_FALSE(std::isnan(t));
    }
}

// All four rows have the same flight, 20 t - t² = 55 with t = 3.29 s, so the result depends only
// on who throws and to which base.
TEST_F(ThrowFlight, AnOutfieldersSteepThrowIsRefusedExceptToTheRelayMan) {
    // 20 m/s over 55 m flies about 3.3 s: a launch angle above 20 degrees.
    struct Case {
        Role thrower;
        MBaseType base;
        bool possible;
    };
    const Case cases[] = {{Role::ePP_RF, MBaseType::Base2, false},
                          {Role::ePP_LF, MBaseType::BaseH, false},
                          {Role::ePP_RF, MBaseType::Relay, true},
                          {Role::ePP_SS, MBaseType::Base2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.thrower) * 10 + static_cast<int>(c.base));
        SetThrowSpeed(c.thrower, 20.0f);
        float t = 0.0f;
        EXPECT_EQ(DThrowFunc::CalcThrowTime(&F(c.thrower), {0, 0, 0}, {0, 0, 55}, c.base, t, true), c.possible);
        // Ties the two outputs together: Largest appears exactly when the throw is refused, so
        // comparing times cannot make a refused throw look fast.
        EXPECT_EQ(t == Largest, !c.possible);
    }
}

TEST_F(ThrowFlight, WithoutTheTableTheBallKeepsItsSpeed) {
    // With no slowing the root formula would divide by zero, and the expected time is simply 28 /
    // 35 = 0.8 s. The 35 m/s is the speed the shortstop already has, since this test does not set
    // it.
    BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 0.0f);
    float t = 0.0f;
    ASSERT_TRUE(DThrowFunc::CalcThrowTime(&F(Role::ePP_SS), {0, 0, 0}, {0, 0, 28}, MBaseType::Base1, t, true));
    EXPECT_FLOAT_EQ(t, 28.0f / 35.0f);
    // The time still holds 0.8 from the call above, so this also shows that a null thrower
    // overwrites it.
    EXPECT_FALSE(DThrowFunc::CalcThrowTime(nullptr, {0, 0, 0}, {0, 0, 28}, MBaseType::Base1, t, true));
    EXPECT_EQ(t, Largest);
}

TEST_F(ThrowFlight, OnlyAThrowThatIgnoresItsDirectionDrawsTheSpeedDeviation) {
    Actor& a = *actors[static_cast<size_t>(Role::ePP_SS) - 1];
    a.actorAttrib.SetPositionStat(ActorAttributeType::Throw_Front_Speed_Rate, 80.0f);
    SetThrowSpeed(Role::ePP_SS, 40.0f, 10.0f);
    DPlayer& ss = F(Role::ePP_SS);
    ss.SetPosition({0, 0, 0});
    // Aimed along his own forward vector, so the throw counts as Front and the 80 percent rate
    // applies when direction is used.
    const Vector3 ahead = ss.forwadVector() * 30.0f;
    std::set<float> withDirection;
    std::set<float> ignored;
    // Repeated so that a random spread has a chance to show: the times with direction must all be
    // equal, the others must not.
    for (int i = 0; i < 20; ++i) {
        float t = 0.0f;
        ASSERT_TRUE(DThrowFunc::CalcThrowTime(&ss, {0, 0, 0}, ahead, MBaseType::Base2, t, false));
        withDirection.insert(t);
        ASSERT_TRUE(DThrowFunc::CalcThrowTime(&ss, {0, 0, 0}, ahead, MBaseType::Base2, t, true));
        ignored.insert(t);
    }
    ASSERT_EQ(withDirection.size(), 1u);
    const float v = 32.0f;  // 80 percent of 40
    const float t = *withDirection.begin();
    EXPECT_NEAR(v * t - K * t * t / 2.0f, 30.0f, 1e-3f);
    EXPECT_GT(ignored.size(), 1u);
    float fast = 0.0f;
    float slow = 0.0f;
    // A deviation of 10 is a percentage: 40 m/s may become 36 to 44, which puts the time between
    // about 0.693 and 0.854 s. The 80 percent rate plays no part here, as 32 m/s would take 0.967
    // s.
    SetThrowSpeed(Role::ePP_SS, 44.0f);
    DThrowFunc::CalcThrowTime(&ss, {0, 0, 0}, ahead, MBaseType::Base2, fast, true);
    SetThrowSpeed(Role::ePP_SS, 36.0f);
    DThrowFunc::CalcThrowTime(&ss, {0, 0, 0}, ahead, MBaseType::Base2, slow, true);
    for (float x : ignored) {
        EXPECT_GE(x, fast - 1e-5f);
        EXPECT_LE(x, slow + 1e-5f);
    }
}

// Rates are percentages, so 30 m/s thrown backward is 30 · 0.60 = 18. Back_ForeHand keeps the full
// 30: a combined direction takes neither the back rate nor the forehand rate.
TEST_F(ThrowFlight, APlainDirectionScalesTheBaseSpeedByItsRate) {
    Actor& a = *actors[static_cast<size_t>(Role::ePP_2B) - 1];
    using T = ActorAttributeType;
    a.actorAttrib.SetPositionStat(T::Throw_Front_Speed_Rate, 100.0f);
    a.actorAttrib.SetPositionStat(T::Throw_Back_Speed_Rate, 60.0f);
    a.actorAttrib.SetPositionStat(T::Throw_ForeHand_Speed_Rate, 90.0f);
    a.actorAttrib.SetPositionStat(T::Throw_BackHand_Speed_Rate, 75.0f);
    SetThrowSpeed(Role::ePP_2B, 30.0f);
    struct Case {
        DEFENSE_DIRECTION dir;
        float speed;
    };
    const Case cases[] = {{DEFENSE_DIRECTION::Front, 30.0f},    {DEFENSE_DIRECTION::Back, 18.0f},
                          {DEFENSE_DIRECTION::ForeHand, 27.0f}, {DEFENSE_DIRECTION::BackHand, 22.5f},
                          {DEFENSE_DIRECTION::None, 30.0f},     {DEFENSE_DIRECTION::Back_ForeHand, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        EXPECT_FLOAT_EQ(DThrowFunc::CalcSpeed(F(Role::ePP_2B), c.dir), c.speed);
    }
}

TEST(ThrowAngles, LaunchAndSideAnglesAreInDegrees) {
    // The first argument is the level part and the second the rise, so equal parts give 45
    // degrees. Swapped, the next check would give 90 instead of 0.
    EXPECT_FLOAT_EQ(DThrowFunc::CalcThrowBallLHAngle(1.0f, 1.0f), 45.0f);
    EXPECT_FLOAT_EQ(DThrowFunc::CalcThrowBallLHAngle(10.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(DThrowFunc::GetGeneralThrowTime(), 0.7f);
}

}  // namespace

}  // namespace DThrowFuncTestLocal

}  // namespace TimeExpectTest
