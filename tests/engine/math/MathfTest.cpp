/*
 * Checks the scalar helpers: rounding, angle wrapping, interpolation, comparison, powers of two,
 * colour space curves and damped motion. Most tests are tables of edge values with the input put
 * in the trace, so a failing row can be told from the others. The damping tests differ in that
 * they simulate frames: the velocity is passed by reference and carries the motion's state from
 * one call to the next, so it must outlive the loop.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace MathfTestLocal {

using Engine::Mathf;

TEST(Mathf, RoundsHalfToEven) {
    struct Case { float in; float rounded; };
    // Ties go to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2. Since -0.0f equals 0.0f,
    // the sign of the zero is not checked.
    const Case cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {-0.5f, -0.0f}, {-1.5f, -2.0f},
                          {-2.5f, -2.0f}, {2.51f, 3.0f}, {2.49f, 2.0f}, {3.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::Round(c.in), c.rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.rounded));
    }
}

TEST(Mathf, FloorAndCeilToIntGoTowardsTheirSide) {
    struct Case { float in; int floor; int ceil; };
    // For -1.2 a plain cast would give -1 both times; the floor has to be -2.
    const Case cases[] = {{1.2f, 1, 2}, {-1.2f, -2, -1}, {-0.0f, 0, 0}, {3.0f, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
}

TEST(Mathf, AngleWrappingHelpersAtTheirEdges) {
    struct Case { const char* what; float actual; float expected; };
    // DeltaAngle yields more than -180 and up to 180, so 181 becomes -179 and -180 becomes 180.
    // Repeat never reaches its length: 3 of 3 is 0. PingPong(5.5, 2) is 1.5 into its second period
    // of 4. LerpAngle does not wrap its result: 350 plus half of 20 is 360, and the factor 2 is
    // clamped to 1, giving 10 - 20 = -10. MoveTowardsAngle with a step of 30 covers the gap of 20
    // and returns the target 10, not 370.
    const Case cases[] = {
        {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle(0, 181)", Mathf::DeltaAngle(0, 181), -179},
        {"DeltaAngle(0, -180)", Mathf::DeltaAngle(0, -180), 180},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle(0, 720 + 90)", Mathf::DeltaAngle(0, 810), 90},
        {"Repeat(-1, 3)", Mathf::Repeat(-1, 3), 2},
        {"Repeat(3, 3)", Mathf::Repeat(3, 3), 0},
        {"Repeat(7.5, 2.5)", Mathf::Repeat(7.5f, 2.5f), 0},
        {"Repeat(-0.5, 1)", Mathf::Repeat(-0.5f, 1), 0.5f},
        {"PingPong(0, 2)", Mathf::PingPong(0, 2), 0},
        {"PingPong(2, 2)", Mathf::PingPong(2, 2), 2},
        {"PingPong(3, 2)", Mathf::PingPong(3, 2), 1},
        {"PingPong(4, 2)", Mathf::PingPong(4, 2), 0},
        {"PingPong(5.5, 2)", Mathf::PingPong(5.5f, 2), 1.5f},
        {"PingPong(-1, 2)", Mathf::PingPong(-1, 2), 1},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"LerpAngle(10, 350, 2)", Mathf::LerpAngle(10, 350, 2), -10},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {"MoveTowardsAngle(350, 10, 30)", Mathf::MoveTowardsAngle(350, 10, 30), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.actual, c.expected, 1e-5f);
    }
}

TEST(Mathf, LerpsClampUnlessUnclamped) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 5), 1.0f);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 5), 0.0f);
    // The step of 10 is larger than the gap of 4, so it ends on the target.
    EXPECT_EQ(Mathf::MoveTowards(1, 5, 10), 5.0f);
    EXPECT_EQ(Mathf::MoveTowards(5, 1, 1.5f), 3.5f);
    // The curve is symmetric, so its middle agrees with a straight line: 0.25 * (3 - 2 * 0.5) =
    // 0.5.
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitudeAndAllowsOnlyDenormalsNearZero) {
    struct Case { float a; float b; bool same; };
    // The allowed gap grows with the values: 0.0005 passes at 1000, while the far smaller 1e-7
    // fails next to zero. 1 + 1.2e-7 is the next float after 1.
    const Case cases[] = {
        {0.0f, 1e-45f, true},       // one denormal step
        {0.0f, 1e-40f, false},
        {0.0f, 1e-7f, false},       // a fixed 1e-6 tolerance would call this equal
        {1.0f, 1.0f + 1.2e-7f, true},
        {1000.0f, 1000.0005f, true},
        {1000.0f, 1000.01f, false},
        {-5.0f, -5.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.same);
    }
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, MixedIntAndFloatArgumentsCompareAsFloats) {
    // If the arguments were compared as ints, 0.5 would be cut to 0.
    EXPECT_EQ(Mathf::Max(0, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::Min(1, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 8.5f, 2.0f}), 8.5f);
    EXPECT_EQ(Mathf::Min({3, -1, 8, 2}), -1);
    // An empty list gives 0 and must not read a first element.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, PowerOfTwoHelpers) {
    struct Case { int in; bool isPower; int next; int closest; };
    // 5 is nearer to 4 than to 8, so next and closest differ. 3 is halfway between 2 and 4 and
    // goes up. 100 is 28 below 128 and 36 above 64.
    const Case cases[] = {{1, true, 1, 1}, {2, true, 2, 2}, {3, false, 4, 4}, {5, false, 8, 4},
                          {7, false, 8, 8}, {64, true, 64, 64}, {100, false, 128, 128}, {1000, false, 1024, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest);
    }
}

TEST(Mathf, GammaAndLinearAreInverse) {
    // This is the sRGB curve: ((0.5 + 0.055) / 1.055) to the power 2.4 is 0.214041.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.214041f), 0.5f, 1e-5f);
    // 0.02 lies on the short straight piece of the curve near black, the larger values on the
    // power piece.
    for (float v : {0.0f, 0.02f, 0.3f, 0.75f, 1.0f}) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
    }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float position = 0.0f;
    float velocity = 0.0f;
    std::vector<float> path;
    // 150 steps of 0.02 make 3 seconds, ten times the smooth time of 0.3, which is enough to
    // settle within 0.001.
    for (int frame = 0; frame < 150; ++frame) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        path.push_back(position);
    }
    for (size_t i = 1; i < path.size(); ++i) {
        // No step may go back or pass the target, so neither overshoot nor ringing gets through.
        ASSERT_GE(path[i], path[i - 1]) << "frame " << i;
        ASSERT_LE(path[i], 10.0f) << "frame " << i;
    }
    EXPECT_NEAR(path.back(), 10.0f, 1e-3f);
    // Index 15 is the state after 16 steps, or 0.32 seconds.
    EXPECT_GT(path[15], 5.0f);  // a critically damped spring covers most of the way in one smooth time
}

TEST(Mathf, SmoothDampStopsOnTheTargetWhenAStepWouldPassIt) {
    // At 50 units a second a step of 0.1 covers far more than the remaining 0.1. The result must
    // be exactly the target, with the velocity cleared so that the next step does not run past it.
    float velocity = 50.0f;
    const float position = Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.1f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(position, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampHonoursMaxSpeed) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        position = Mathf::SmoothDamp(position, 100.0f, velocity, 0.5f, 2.0f, 0.02f);
    }
    // One second at 2 units a second, with the spring's lag.
    EXPECT_GT(position, 1.0f);
    // The limit of 2 a second over 50 * 0.02 = 1 second bounds the way, although the target is 100
    // away.
    EXPECT_LE(position, 2.0f);
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeStaysPut) {
    float velocity = 0.0f;
    // With no time and no distance a speed computed as distance over time would be 0 / 0. The
    // velocity is used again below, so a NaN left in it would spread to the next result.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_FALSE(std::isnan(velocity));
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 1.0f);
}

}  // namespace MathfTestLocal
