/*
 * Checks rectangles, boxes, rays and planes with numbers small enough to work out by hand. The
 * recurring questions are which edges count as inside, what negative sizes do, and whether
 * distances are in world units however long the given direction was. Rays are the shared input of
 * the box and plane tests, which compare both the hit flag and the distance along the ray. Results
 * that pass through several float steps are compared with a tolerance.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

namespace GeometryTestLocal {

using Engine::Bounds;
using Engine::Plane;
using Engine::Ray;
using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector3;

TEST(Rect, ContainsMinEdgesButNotMaxEdges) {
    // Position, then size: it spans x from 1 to 4 and y from 2 to 6.
    const Rect r(1, 2, 3, 4);
    struct Case { Vector2 point; bool inside; };
    const Case cases[] = {{{1, 2}, true}, {{3.99f, 5.99f}, true}, {{4, 3}, false}, {{2, 6}, false},
                          {{0.99f, 3}, false}, {{2.5f, 4}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    // Negative sizes run from (4, 6) back to (1, 2). Such a rectangle contains the point only when
    // the extra argument allows inversion, and then the inclusive corner is the origin (4, 6), not
    // the one with the smaller coordinates.
    const Rect flipped(4, 6, -3, -4);
    EXPECT_FALSE(flipped.Contains(Vector3(2, 3, 0)));
    EXPECT_TRUE(flipped.Contains(Vector3(2, 3, 0), true));
    EXPECT_TRUE(flipped.Contains(Vector3(4, 6, 0), true));
    EXPECT_FALSE(flipped.Contains(Vector3(1, 2, 0), true));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 2, 2);
    EXPECT_TRUE(r.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_FALSE(r.Overlaps(Rect(2, 0, 1, 1)));  // touching edge
    EXPECT_FALSE(r.Overlaps(Rect(3, 3, 1, 1)));
    // This one covers 1 to 3 both ways and shares 1 to 2 with r, but that counts only with the
    // extra argument, as on the next line.
    EXPECT_FALSE(r.Overlaps(Rect(3, 3, -2, -2)));
    EXPECT_TRUE(r.Overlaps(Rect(3, 3, -2, -2), true));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    Rect r(1, 2, 3, 4);
    // The right edge stays at 4, so the width grows from 3 to 4. In the same way the next call
    // keeps y at 2 and makes the height 10 - 2 = 8.
    r.SetXMin(0);
    r.SetYMax(10);
    EXPECT_EQ(r, Rect(0, 2, 4, 8));
    // Moving the centre keeps the size: the corner lands at minus half of 4 by 8.
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-2, -4, 4, 8));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    // x is 10 + 0.25 * 100 = 35. The 2 is clamped to 1, so y is 20 + 50 = 70 and not 120.
    EXPECT_EQ(Rect::NormalizedToPoint(Rect(10, 20, 100, 50), Vector2(0.25f, 2)), Vector2(35, 70));
    // The way back clamps too: y = 0 lies below the rectangle's 20 and gives 0.
    EXPECT_EQ(Rect::PointToNormalized(Rect(10, 20, 100, 50), Vector2(35, 0)), Vector2(0.25f, 0));
    EXPECT_EQ(Rect(1, 2.5f, 3, 4).ToString(), "(x:1.00, y:2.50, width:3.00, height:4.00)");
}

TEST(RectInt, ClampToBoundsKeepsTheSharedPart) {
    // Spans x from -2 to 8 and y from 3 to 13; cut to 0..5 and 0..8 it leaves x 0..5 and y 3..8.
    RectInt r(-2, 3, 10, 10);
    r.ClampToBounds(RectInt(0, 0, 5, 8));
    EXPECT_EQ(r, RectInt(0, 3, 5, 5));
    // Nothing is shared here, and the width must stop at 0 and not turn negative.
    RectInt apart(10, 10, 2, 2);
    apart.ClampToBounds(RectInt(0, 0, 5, 5));
    EXPECT_EQ(apart.width, 0);
    EXPECT_TRUE(RectInt(0, 0, 2, 2).Contains(1, 1));
    EXPECT_FALSE(RectInt(0, 0, 2, 2).Contains(2, 1));
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox) {
    // Centre and full size, so this box reaches from -1 to 1 on each axis.
    Bounds b(Vector3::zero, Vector3(2, 2, 2));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(MathExpect::Near(b.min(), Vector3(-1, -1, -1)));
    EXPECT_TRUE(MathExpect::Near(b.max(), Vector3(3, 1, 1)));
    // The added box spans y from 4.5 to 5.5, which raises only the top.
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_TRUE(MathExpect::Near(b.max(), Vector3(3, 5.5f, 1)));
    // Expand adds to the whole size, half on either side: min goes from -1 to -2, and the size
    // from (4, 6.5, 2) to (6, 8.5, 4).
    b.Expand(2);
    EXPECT_TRUE(MathExpect::Near(b.min(), Vector3(-2, -2, -2)));
    EXPECT_TRUE(MathExpect::Near(b.size(), Vector3(6, 8.5f, 4)));
}

TEST(Bounds, ContainsClosestPointAndDistance) {
    // Covers 0 to 2 on each axis.
    const Bounds b(Vector3(1, 1, 1), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(2, 2, 2)));  // faces are inside
    EXPECT_FALSE(b.Contains(Vector3(2.01f, 1, 1)));
    // Each axis is clamped by itself: 5 to 2 and -3 to 0, while 1.5 stays.
    EXPECT_TRUE(MathExpect::Near(b.ClosestPoint(Vector3(5, 1.5f, -3)), Vector3(2, 1.5f, 0)));
    EXPECT_TRUE(MathExpect::Near(b.ClosestPoint(Vector3(1.5f, 1.5f, 1.5f)), Vector3(1.5f, 1.5f, 1.5f)));
    // The gaps are 3 in x, 0 in y and 3 in z.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(5, 1.5f, -3)), 9 + 9);
    EXPECT_EQ(b.SqrDistance(Vector3(1, 1, 1)), 0.0f);
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(3, 1, 1), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.1f, 1, 1), Vector3(2, 2, 2))));
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    const Bounds b(Vector3::zero, Vector3(2, 2, 2));
    struct Case { Ray ray; bool hit; float distance; };
    // Distances are in units along the normalized direction, so the (10, 0, 0) ray enters at 4,
    // not 0.4. From inside, the entry face lies behind the origin and the distance is negative.
    // The diagonal ray runs from (-5, -5) to (-1, -1), which is the root of 16 + 16.
    const Case cases[] = {
        {Ray(Vector3(0, 0, -5), Vector3::forward), true, 4},
        {Ray(Vector3(-5, 0.5f, 0), Vector3(10, 0, 0)), true, 4},
        {Ray(Vector3(0, 0, 0), Vector3::up), true, -1},  // from inside
        {Ray(Vector3(0, 0, 5), Vector3::forward), false, 0},  // box behind
        {Ray(Vector3(0, 3, -5), Vector3::forward), false, 0},  // parallel, outside the slab
        {Ray(Vector3(-5, -5, 0), Vector3(1, 1, 0)), true, std::sqrt(32.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ray.ToString());
        float distance = 0;
        ASSERT_EQ(b.IntersectRay(c.ray, distance), c.hit);
        // What a miss leaves in distance is not checked.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
        EXPECT_EQ(b.IntersectRay(c.ray), c.hit);
    }
}

TEST(Ray, KeepsItsDirectionNormalized) {
    // The direction has length 10; GetPoint(2) must still move 2 units, not 20. The setter has to
    // normalize as well.
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 10));
    EXPECT_TRUE(MathExpect::Near(ray.GetPoint(2), Vector3(1, 0, 2)));
    ray.SetDirection(Vector3(0, -3, 0));
    EXPECT_TRUE(MathExpect::Near(ray.direction(), Vector3::down));
}

TEST(Plane, RaycastSidesAndClosestPoint) {
    // The normal is given with length 2 and must be normalized, or the distances below would come
    // out wrong.
    const Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));  // y = 1, normal up
    struct Case { Ray ray; bool hit; float enter; };
    // The slanted ray drops 4 units at 45 degrees, so it travels 4 * sqrt(2). A plane behind the
    // ray is no hit but still reports -4, and a parallel ray reports 0.
    const Case cases[] = {
        {Ray(Vector3(0, 5, 0), Vector3::down), true, 4},
        {Ray(Vector3(3, 5, 3), Vector3(0, -1, 1)), true, 4 * std::sqrt(2.0f)},
        {Ray(Vector3(0, 5, 0), Vector3::up), false, -4},  // plane behind
        {Ray(Vector3(0, 5, 0), Vector3::right), false, 0},  // parallel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ray.ToString());
        // 99 matches no expected result, so the check also proves that enter is written on a miss.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(7, -2, 1)), -3);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 1.5f, 0)));
    // A point on the plane itself does not count as being on the normal's side.
    EXPECT_FALSE(ground.GetSide(Vector3(0, 1, 0)));
    EXPECT_TRUE(ground.SameSide(Vector3(0, -1, 0), Vector3(4, 0, 4)));
    EXPECT_TRUE(MathExpect::Near(ground.ClosestPointOnPlane(Vector3(7, -2, 1)), Vector3(7, 1, 1)));
    EXPECT_TRUE(MathExpect::Near(ground.flipped().normal, Vector3::down));
    EXPECT_FLOAT_EQ(ground.flipped().GetDistanceToPoint(Vector3(7, -2, 1)), 3);

    // The order of the points sets the normal: (0, 0, 1) cross (1, 0, 0) is up, and swapping the
    // last two would turn it down.
    const Plane fromPoints(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_TRUE(MathExpect::Near(fromPoints.normal, Vector3::up));
}

}  // namespace GeometryTestLocal
