/*
 * Checks the curve evaluation of Spline: a control-point list goes in through Initialize, and
 * positions are read back for a parameter u that runs over the whole path. The points are evenly
 * spread in u, so n points make n - 1 segments of equal width. The setters for throw ratio,
 * rotation and start position can then change what the finders return without a new Initialize.
 */
#include "mechanism/ball/Spline.h"

#include <gtest/gtest.h>

#include <vector>

namespace SplineTestLocal {

namespace {

using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

const std::vector<Vector3> FourPoints{{0, 0, 0}, {1, 2, 3}, {2, 1, 5}, {4, 0, 6}};

TEST(Spline, EvaluatesQuadraticEarlyAndHermiteLate) {
    Spline spline;
    ASSERT_TRUE(spline.Initialize(4, FourPoints));
    // At u 0.25 the place inside segment 0 is 0.25 * 3 = 0.75, so the parabola gives y = 0.9375 *
    // 2 - 0.09375 * 1 = 1.78125. Past the end, at u 1.5, the last point comes back as it does at u
    // 1.
    struct Case {
        float u;
        Vector3 expected;
    };
    // u 0.25 is in segment 0 of 4 points: y and z from the parabola through P0..P2, x Hermite.
    // u 0.5 is in segment 1, where all three follow the Hermite curve.
    const Case cases[] = {
        {0.0f, {0, 0, 0}},
        {0.25f, {0.7265625f, 1.78125f, 2.34375f}},
        {0.5f, {1.4375f, 1.6875f, 4.125f}},
        {1.0f, {4, 0, 6}},
        {1.5f, {4, 0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        ExpectNear(spline.FindSplinePoint(c.u), c.expected);
        ExpectNear(spline.FindABSPosition(c.u), c.expected);
    }
}

TEST(Spline, PassesThroughEveryControlPointAtSegmentBorders) {
    const std::vector<Vector3> points{{0, 1, 0}, {0.5f, 1.5f, 4}, {0.2f, 1.2f, 9}, {-0.3f, 0.9f, 13}, {-1, 0.5f, 17}};
    Spline spline;
    spline.Initialize(5, points);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const float u = static_cast<float>(i) / 4.0f;
        ExpectNear(spline.FindSplinePoint(u), points[static_cast<size_t>(i)]);
        // Just before a border the previous segment is still in use, so this checks the other side
        // of the join. A step of 1e-4 in u is 4e-4 of a segment; where z changes by 4.5 per
        // segment the gap is about 1.8e-3, hence the wider tolerance.
        if (i > 0) ExpectNear(spline.FindSplinePoint(u - 1e-4f), points[static_cast<size_t>(i)], 2e-3f);
    }
}

TEST(Spline, ThrowRatioScalesOnlyDepth) {
    Spline spline;
    spline.Initialize(4, FourPoints);
    spline.SetThrowRatio(2.0f);
    ExpectNear(spline.FindSplinePoint(1.0f), {4, 0, 12});
    ExpectNear(spline.FindSplinePoint(0.25f), {0.7265625f, 1.78125f, 4.6875f});
}

TEST(Spline, FindPositionRotatesAndOffsetsOnlyWhenApplied) {
    Spline spline;
    spline.Initialize(4, FourPoints);
    spline.SetRotation(Quaternion::Euler(0, 90, 0));
    spline.SetStartPos({10, 0, 1});
    ExpectNear(spline.FindPosition(1.0f), {4, 0, 6});
    spline.SetApplyRotate(true);
    // Yaw 90 turns +z into +x and +x into -z.
    ExpectNear(spline.FindPosition(1.0f), {16, 0, -3}, 1e-4f);
    // The overload with its own rotation and offset uses those in place of the stored ones: (4, 0,
    // 6) + (1, 1, 1).
    ExpectNear(spline.FindPosition(Quaternion::identity, {1, 1, 1}, 1.0f), {5, 1, 7});
}

TEST(Spline, ShortOrMissingPathsNeverReadPastTheirPoints) {
    Spline spline;
    ExpectNear(spline.FindPosition(0.5f), Vector3::zero);
    spline.Initialize(2, {{0, 0, 0}, {0, 0, 2}});
    ExpectNear(spline.FindSplinePoint(1.0f), {0, 0, 2});
    ExpectNear(spline.FindSplinePoint(0.5f), {0, 0, 1});
    // A count beyond the list keeps what the list has.
    spline.Initialize(9, {{1, 1, 1}});
    EXPECT_EQ(spline.GetNumPoints(), 1);
    ExpectNear(spline.FindSplinePoint(0.3f), {1, 1, 1});
    ExpectNear(spline.FindSplinePoint(-0.5f), {1, 1, 1});
}

TEST(Spline, InitializeResetsTheRatio) {
    Spline spline;
    spline.SetRatio(0.7f);
    spline.Initialize(4, FourPoints);
    EXPECT_EQ(spline.GetRatio(), 0.0f);
}

}  // namespace

}  // namespace SplineTestLocal
