/*
 * Checks quaternion construction, composition, interpolation and conversion by turning known
 * directions and comparing the results. Many expected values are themselves built with
 * Quaternion::Euler, so the first test, which pins Euler to plain vectors, carries the others:
 * when it fails, look there first. Since q and -q are the same rotation, most results go through
 * MathExpect::SameRotation instead of operator==. Angles are in degrees throughout.
 */
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QuaternionTestLocal {

using Engine::Quaternion;
using Engine::Vector3;

TEST(Quaternion, EulerRotatesAboutZThenXThenY) {
    struct Case { Vector3 euler; Vector3 in; Vector3 out; };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 180, 0}, Vector3(1, 2, 3), Vector3(-1, 2, -3)},
        // These tell the order apart: any other order gives another answer.
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 90}, Vector3::right, Vector3::up},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
        {{90, 90, 90}, Vector3::right, Vector3::right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler << " * " << c.in);
        // Traced for {90, 90, 90}: Z takes right to up, X takes up to forward, and Y takes forward
        // back to right.
        EXPECT_TRUE(MathExpect::Near(Quaternion::Euler(c.euler) * c.in, c.out));
    }
}

TEST(Quaternion, EulerAnglesRoundTripAwayFromGimbalLock) {
    // Inputs already lie in the range eulerAngles returns, or the angles would come back in
    // another form. A pitch of 285 is -75, still short of the lock at -90.
    const Vector3 cases[] = {{30, 45, 60}, {10, 200, 300}, {350, 10, 20}, {80, 170, 5}, {285, 90, 45}, {0, 0, 0},
                             {0, 359, 0}};
    for (const Vector3& euler : cases) {
        SCOPED_TRACE(euler);
        const Vector3 back = Quaternion::Euler(euler).eulerAngles();
        EXPECT_TRUE(MathExpect::Near(back, euler, 2e-3f));
        // Compares the rotations too, as a second check that does not depend on how the angles are
        // written.
        EXPECT_TRUE(MathExpect::SameRotation(Quaternion::Euler(back), Quaternion::Euler(euler)));
    }
}

TEST(Quaternion, EulerAnglesAreInTheCanonicalRange) {
    struct Case { Vector3 in; Vector3 out; };
    // Pitch stays within 90 degrees of level, so 100 comes back as 80 with half turns about Y and
    // Z, which is the same rotation. Negative angles gain 360, and 735 wraps to 15.
    const Case cases[] = {
        {{100, 0, 0}, {80, 180, 180}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{0, 720 + 15, 0}, {0, 15, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_TRUE(MathExpect::Near(Quaternion::Euler(c.in).eulerAngles(), c.out, 2e-3f));
    }
    // At the lock the rotation survives even though the split between Y and Z is a choice.
    const Quaternion locked = Quaternion::Euler(90, 30, 40);
    // Near a pitch of 90 a tiny change in the sine is a large one in the angle, hence the wider
    // tolerance.
    EXPECT_TRUE(MathExpect::SameRotation(Quaternion::Euler(locked.eulerAngles()), locked, 0.1f));
}

TEST(Quaternion, LookRotationOfAxisDirections) {
    struct Case { Vector3 forward; Vector3 up; Quaternion expected; };
    // Neither argument has to be of unit length, and a zero forward gives identity instead of NaN.
    const Case cases[] = {
        {Vector3::forward, Vector3::up, Quaternion::identity},
        {Vector3::right, Vector3::up, Quaternion::Euler(0, 90, 0)},
        {Vector3::back, Vector3::up, Quaternion::Euler(0, 180, 0)},
        {Vector3::left * 5, Vector3::up * 2, Quaternion::Euler(0, -90, 0)},
        {Vector3::down, Vector3::forward, Quaternion::Euler(90, 0, 0)},
        {Vector3::forward, Vector3::right, Quaternion::Euler(0, 0, -90)},
        // Up parallel to forward: the shortest turn from Z.
        {Vector3::up, Vector3::up, Quaternion::Euler(-90, 0, 0)},
        {Vector3::zero, Vector3::up, Quaternion::identity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LookRotation" << c.forward << c.up);
        EXPECT_TRUE(MathExpect::SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected));
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpInItsPlane) {
    const Vector3 forward(1, 2, -3);
    // This up is not perpendicular to forward (their dot product is 1.9), so the result cannot
    // match it exactly. It can only keep right perpendicular to it and lean the rotated up to the
    // same side.
    const Vector3 up(0.2f, 1, 0.1f);
    const Quaternion q = Quaternion::LookRotation(forward, up);
    EXPECT_TRUE(MathExpect::Near(q * Vector3::forward, forward.normalized()));
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, up), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(q * Vector3::up, up), 0.0f);
}

TEST(Quaternion, AngleAxisComposesRightToLeft) {
    // Turns about one axis add up: 60 + 30 = 90.
    EXPECT_TRUE(MathExpect::SameRotation(Quaternion::AngleAxis(30, Vector3::up) * Quaternion::AngleAxis(60, Vector3::up),
                                         Quaternion::AngleAxis(90, Vector3::up)));
    // The right-hand rotation applies first.
    EXPECT_TRUE(MathExpect::Near(
        Quaternion::AngleAxis(90, Vector3::up) * Quaternion::AngleAxis(90, Vector3::right) * Vector3::forward,
        Vector3::down));
    // The same two turns swapped: the yaw takes forward to right, and the pitch about that very
    // axis leaves it there.
    EXPECT_TRUE(MathExpect::Near(
        Quaternion::AngleAxis(90, Vector3::right) * Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward,
        Vector3::right));
    // The axis is normalized first, so its length of 3 does not change the angle.
    EXPECT_TRUE(MathExpect::SameRotation(Quaternion::AngleAxis(45, Vector3(0, 3, 0)), Quaternion::Euler(0, 45, 0)));
    // A zero axis names no direction, so there is no turn at all.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, ToAngleAxisRecoversAngleAndAxis) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(120, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_TRUE(MathExpect::Near(axis, Vector3(1, 1, 0).normalized()));
    // Both outputs still hold the previous answer, so this also shows that they are overwritten.
    // Identity has no axis of its own, and right is the one reported.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(MathExpect::Near(axis, Vector3::right));
}

TEST(Quaternion, SlerpMidpointsTakeTheShortWay) {
    struct Case { Quaternion a; Quaternion b; float t; Quaternion expected; };
    // From 10 to 350 the short way is 20 degrees through 0, not 340 through 180. A t of 2 is
    // clamped to 1, and 20 to 60 at a quarter gives 20 + 0.25 * 40 = 30. The last pair is so close
    // that the sine slerp normally divides by is almost zero.
    const Case cases[] = {
        {Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f, Quaternion::Euler(0, 45, 0)},
        {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f, Quaternion::identity},
        {Quaternion::Euler(20, 0, 0), Quaternion::Euler(60, 0, 0), 0.25f, Quaternion::Euler(30, 0, 0)},
        {Quaternion::identity, Quaternion::Euler(0, 90, 0), 2.0f, Quaternion::Euler(0, 90, 0)},
        {Quaternion::identity, Quaternion::Euler(0, 0, 1e-3f), 0.5f, Quaternion::Euler(0, 0, 5e-4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " to " << c.b << " at " << c.t);
        EXPECT_TRUE(MathExpect::SameRotation(Quaternion::Slerp(c.a, c.b, c.t), c.expected));
        // Lerp normalizes, so the endpoints and the middle of a symmetric pair agree with Slerp.
        if (c.t == 0.5f) {
            EXPECT_TRUE(MathExpect::SameRotation(Quaternion::Lerp(c.a, c.b, c.t), c.expected));
        }
    }
    // Without the clamp the turn runs on past the end: 1.5 * 90 = 135.
    EXPECT_TRUE(MathExpect::SameRotation(
        Quaternion::SlerpUnclamped(Quaternion::identity, Quaternion::Euler(0, 90, 0), 1.5f), Quaternion::Euler(0, 135, 0)));
}

TEST(Quaternion, InverseTimesRotationIsIdentity) {
    const Quaternion cases[] = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(170, -80, 5),
                                Quaternion::AngleAxis(33, Vector3(1, -2, 0.5f))};
    for (const Quaternion& q : cases) {
        SCOPED_TRACE(q);
        EXPECT_TRUE(MathExpect::SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity));
        // Rotating there and back must return the vector with its length intact.
        EXPECT_TRUE(MathExpect::Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
    }
}

TEST(Quaternion, FromToRotationMapsOneDirectionOntoTheOther) {
    struct Case { Vector3 from; Vector3 to; };
    // Opposite directions have no single turning axis, so the checks below ask for the mapping and
    // the angle but not for an axis.
    const Case cases[] = {
        {Vector3::forward, Vector3::right},
        {Vector3::up, Vector3::down},          // opposite
        {Vector3::right, Vector3::left * 3},   // opposite, scaled
        {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
        {Vector3(0, 0, 2), Vector3(0, 0, 7)},  // same direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(MathExpect::Near(q * c.from.normalized(), c.to.normalized()));
        // Many rotations carry one direction onto another. Requiring the angle between the two
        // picks the smallest, without extra twist about the target.
        EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity), Vector3::Angle(c.from, c.to), 1e-2f);
    }
    // A zero vector has no direction to turn from, so nothing is rotated.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, AngleRotateTowardsAndEquality) {
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
    // Negating all four components keeps the rotation but makes the dot product with q about -1,
    // which is why Angle and operator== disagree below.
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    // Exactly zero is expected, so rounding in the dot product must not surface as a small angle.
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_NE(q, negated);  // equality is on the plain dot product
    EXPECT_EQ(q, Quaternion::Euler(0, 90.0001f, 0));
    EXPECT_TRUE(MathExpect::SameRotation(Quaternion::RotateTowards(Quaternion::identity, q, 30), Quaternion::Euler(0, 30, 0)));
    // A step larger than the remaining 90 degrees stops at the target.
    EXPECT_TRUE(MathExpect::SameRotation(Quaternion::RotateTowards(Quaternion::identity, q, 300), q));
}

TEST(Quaternion, NormalizeOfZeroIsIdentity) {
    // A zero length cannot be divided out, so identity stands in for NaN.
    EXPECT_TRUE(Quaternion(0, 0, 0, 0).normalized().Equals(Quaternion::identity));
    // Dividing by the length 2 * sqrt(2) leaves y = w = 0.707, the sine and cosine of 45, which is
    // half the turn of 90.
    EXPECT_TRUE(MathExpect::SameRotation(Quaternion(0, 2, 0, 2).normalized(), Quaternion::Euler(0, 90, 0)));
}

}  // namespace QuaternionTestLocal
