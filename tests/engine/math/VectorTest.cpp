/*
 * Checks the vector types: angles, equality, normalizing, projection, interpolation, damping, text
 * output, conversions and indexing. Most tests run a table of inputs with hand-worked results, and
 * Vector3 gets most of the cases, with Vector2 and Vector4 joining where they share a rule. Two
 * kinds of equality are in play: operator== tolerates tiny differences, while Equals does not. The
 * conversion tests therefore use Equals, and computed results use MathExpect::Near.
 */
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace VectorTestLocal {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

TEST(Vector3, AngleIsZeroWithoutNaNForANearZeroVector) {
    struct Case { Vector3 from; Vector3 to; float degrees; };
    const Case cases[] = {
        {Vector3::zero, Vector3::up, 0.0f},
        {Vector3::up, Vector3::zero, 0.0f},
        {Vector3(1e-16f, 0, 0), Vector3::up, 0.0f},
        {Vector3::up, Vector3::right, 90.0f},
        {Vector3(2, 0, 0), Vector3(-5, 0, 0), 180.0f},
        {Vector3(1, 1, 0), Vector3(3, 3, 0), 0.0f},
        {Vector3::forward, Vector3(0, 1, 1), 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        const float angle = Vector3::Angle(c.from, c.to);
        EXPECT_FALSE(std::isnan(angle));
        // The arc cosine is steep near 1: one float step below 1 already reads as about 0.02
        // degrees, so parallel vectors need this much room.
        EXPECT_NEAR(angle, c.degrees, 2e-2f);
    }
    EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
}

TEST(Vector3, SignedAngleTakesTheSignOfTheAxis) {
    // Seen along the given axis, forward to right about up counts as positive. The 2D version has
    // no axis and counts right to up as positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
}

TEST(Vector3, EqualityToleratesTinyDifferencesOnly) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000001f, 2));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.001f));
    // The same pair that operator== accepts above is told apart by Equals.
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(Vector3(1, 2, 3.000001f)));
}

TEST(Vector3, NormalizeTurnsTooShortVectorsIntoZero) {
    // The cutoff lies between 5e-6, which becomes zero, and 2e-5, which still normalizes. Without
    // it a tiny vector would turn rounding noise into a full-length direction.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_TRUE(MathExpect::Near(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f)));
    Vector3 v(0, 2e-5f, 0);
    v.Normalize();
    EXPECT_TRUE(MathExpect::Near(v, Vector3::up));
    EXPECT_EQ(Vector2(0, 5e-6f).normalized(), Vector2::zero);
    EXPECT_EQ(Vector4(0, 0, 0, 5e-6f).normalized(), Vector4::zero);
}

// Vector3 converts to Vector2 implicitly, so a body that sees only Vector2's operators compiles
// and drops z without a warning: each case moves along z.
TEST(Vector3, DistanceAndNormalizedCountZ) {
    struct Case { Vector3 a; Vector3 b; float distance; Vector3 direction; };
    // In the last row the difference is (2, 3, 6), and 4 + 9 + 36 = 49 gives 7. Without z it would
    // be the root of 13.
    const Case cases[] = {
        {Vector3::zero, Vector3(0, 0, 2), 2.0f, Vector3::forward},
        {Vector3(1, 2, 3), Vector3(1, 2, -1), 4.0f, Vector3::back},
        {Vector3(1, 2, 3), Vector3(3, 5, 9), 7.0f, Vector3(2.0f / 7, 3.0f / 7, 6.0f / 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
        EXPECT_EQ(Vector3::Distance(c.a, c.b), c.distance);
        EXPECT_TRUE(MathExpect::Near((c.b - c.a).normalized(), c.direction, 1e-6f));
    }
}

TEST(Vector3, ProjectionsAndReflection) {
    struct Case { const char* what; Vector3 actual; Vector3 expected; };
    // The vector projected on need not be of unit length: for (0, 2, 0) the dot product 8 over the
    // squared length 4 gives 2, and 2 * (0, 2, 0) = (0, 4, 0). A zero vector gives zero instead of
    // a division by zero.
    const Case cases[] = {
        {"Project", Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0)},
        {"Project on zero", Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero},
        {"ProjectOnPlane", Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 3, 0)), Vector3(3, 0, 5)},
        {"Reflect", Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0)},
        {"Cross is left-handed", Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward},
        {"ClampMagnitude", Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2)},
        {"ClampMagnitude short", Vector3::ClampMagnitude(Vector3(1, 0, 0), 2), Vector3(1, 0, 0)},
        {"MoveTowards", Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0)},
        {"MoveTowards arrives", Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3), Vector3(1, 0, 0)},
        {"Lerp clamps", Vector3::Lerp(Vector3::zero, Vector3::one, 3), Vector3::one},
        {"LerpUnclamped", Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 3), Vector3(3, 3, 3)},
        {"Scale", Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12)},
        {"Min", Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(MathExpect::Near(c.actual, c.expected));
    }
}

TEST(Vector3, SlerpTurnsTheDirectionAndBlendsTheLength) {
    // Sine and cosine of 45 degrees, the components of a unit vector halfway between right and
    // forward.
    const float half = std::sqrt(0.5f);
    // Direction and length are blended apart: halfway between lengths 2 and 4 is 3. A plain lerp
    // would give (1, 0, 2), which is shorter and points elsewhere.
    EXPECT_TRUE(MathExpect::Near(Vector3::Slerp(Vector3::right * 2, Vector3::forward * 4, 0.5f),
                                 Vector3(half, 0, half) * 3));
    EXPECT_TRUE(MathExpect::Near(Vector3::Slerp(Vector3::right, Vector3::forward, 2), Vector3::forward));
    // Opposite directions still turn (through some perpendicular) and keep unit length.
    const Vector3 middle = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(middle.magnitude(), 1.0f, 1e-5f);
    // Halfway through a half turn is a right angle from the start, whichever perpendicular was
    // chosen.
    EXPECT_NEAR(Vector3::Dot(middle, Vector3::right), 0.0f, 1e-5f);
}

TEST(Vector3, RotateTowardsStepsByAngleAndLength) {
    const float half = std::sqrt(0.5f);
    // The angle step is in radians, unlike the degrees of Angle. An eighth of a turn covers half
    // the way, and the length grows by at most 1, from 1 to 2.
    EXPECT_TRUE(MathExpect::Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, Mathf::PI / 4, 1),
                                 Vector3(half, 0, half) * 2));
    // Both steps exceed what is left, so the result stops at the target.
    EXPECT_TRUE(MathExpect::Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 10, 10),
                                 Vector3::right * 3));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    const Vector3 target(4, -2, 8);
    Vector3 position;
    Vector3 velocity;
    float lastDistance = Vector3::Distance(position, target);
    for (int frame = 0; frame < 200; ++frame) {
        // velocity is read and updated by each call, so the same variable must be passed from
        // frame to frame. A fresh one would restart the motion from rest each time.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
        const float distance = Vector3::Distance(position, target);
        ASSERT_LE(distance, lastDistance) << "frame " << frame;
        // Every step stays on the segment to the target: no overshoot sideways or beyond.
        ASSERT_LT(Vector3::Cross(position, target).magnitude(), 1e-4f * target.magnitude()) << "frame " << frame;
        // Together with the cross product above, this rules out a position on the line but behind
        // the origin, where the motion starts.
        ASSERT_GE(Vector3::Dot(position, target), 0.0f) << "frame " << frame;
        lastDistance = distance;
    }
    // 200 frames of 0.02 make 4 seconds, sixteen times the smoothing time of 0.25, which is ample
    // to settle.
    EXPECT_TRUE(MathExpect::Near(position, target, 1e-3f));

    Vector2 velocity2;
    Vector2 position2;
    for (int frame = 0; frame < 200; ++frame) {
        position2 = Vector2::SmoothDamp(position2, Vector2(3, 4), velocity2, 0.25f, Mathf::Infinity, 0.02f);
        // The target (3, 4) is 5 long and the motion starts at the origin, so a greater length
        // would mean overshoot.
        ASSERT_LE(position2.magnitude(), 5.0f + 1e-5f);
    }
    EXPECT_NEAR(position2.x, 3.0f, 1e-3f);
}

TEST(Vector3, ToStringUsesOneDecimalAndRoundsHalfAwayFromZero) {
    struct Case { std::string actual; std::string expected; };
    // 1.05f is stored slightly below 1.05 yet prints as 1.1, because rounding starts from its
    // seven-digit decimal form. Halves move away from zero, so 2.25 gives 2.3 and -1.25 gives
    // -1.3. A negative that rounds to zero loses its sign, as -0.04 shows.
    const Case cases[] = {
        {Vector3(1, 2, 3).ToString(), "(1.0, 2.0, 3.0)"},
        {Vector3(1.05f, -0.04f, 2.25f).ToString(), "(1.1, 0.0, 2.3)"},
        {Vector3(-1.25f, 1234.5f, 0).ToString(), "(-1.3, 1234.5, 0.0)"},
        {Vector3(0.125f, 1, -7.5f).ToString("F2"), "(0.13, 1.00, -7.50)"},
        {Vector3(1, 2, 3).ToString("F0"), "(1, 2, 3)"},
        {Vector2(0.5f, 2).ToString(), "(0.5, 2.0)"},
        {Vector4(1, 2, 3, 4).ToString(), "(1.0, 2.0, 3.0, 4.0)"},
        {Vector3(1234567, 0.0001f, 0).ToString("F3"), "(1234567.000, 0.000, 0.000)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Vector3, ToStringGroupsThousandsAndWarnsOnAnUnknownFormat) {
    // Seven significant digits first, so the half below the last digit is already gone.
    EXPECT_EQ(Vector3(1234567.5f, -1000, 0).ToString("N1"), "(1,234,568.0, -1,000.0, 0.0)");
    // Has to exist before the call below, so that the warning is captured.
    Engine::LogCapture log;
    // An unknown format falls back to the default of one decimal and does not throw.
    EXPECT_EQ(Vector3(1, 2, 3).ToString("X4"), "(1.0, 2.0, 3.0)");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "X4"));
}

TEST(Vector3, ConvertsToAndFromTheOtherSizes) {
    // Copy initialization compiles only while the conversions stay implicit. Growing fills with
    // zero and shrinking drops the tail.
    const Vector3 fromTwo = Vector2(1, 2);
    EXPECT_TRUE(fromTwo.Equals(Vector3(1, 2, 0)));
    const Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_TRUE(fromThree.Equals(Vector2(1, 2)));
    // w becomes 0, not 1, so a matrix applied to this vector does not add its translation. To
    // transform a point, set w to 1 explicitly.
    const Vector4 fromThreeToFour = Vector3(1, 2, 3);
    EXPECT_TRUE(fromThreeToFour.Equals(Vector4(1, 2, 3, 0)));
    const Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_TRUE(fromFour.Equals(Vector3(1, 2, 3)));
}

TEST(Vector3, IndexOutsideTheVectorThrows) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ((std::vector<float>{v[0], v[1], v[2]}), (std::vector<float>{1, 2, 3}));
    // Indexing yields a reference, so writing through it changes y itself.
    v[1] = 7;
    EXPECT_EQ(v.y, 7.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // A negative index has to be caught as well, not just one past the end.
    EXPECT_THROW(v[-1], std::out_of_range);
    EXPECT_THROW(Vector2()[2], std::out_of_range);
    EXPECT_THROW(Vector4()[4], std::out_of_range);
}

}  // namespace VectorTestLocal
