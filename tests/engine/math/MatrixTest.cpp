/*
 * Checks how 4x4 matrices are built, inverted, taken apart, stored and used for projection,
 * against hand-worked numbers or a second route to the same result. The first three tests walk one
 * shared table of poses and build a matrix from each, so a pose added there runs through all
 * three. Whole matrices are compared by NearMatrix and transformed points by MathExpect::Near,
 * both with room for float rounding.
 */
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MatrixTestLocal {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The scales are positive and non-zero, which the inverse and decomposition tests rely on. The
// second pose mixes uneven scale with a large turn, and the third turns about an axis that is not
// of unit length.
const Pose Poses[] = {
    {{1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 1, 1}},
    {{-5, 0, 12}, Quaternion::Euler(170, -80, 5), {2, 0.5f, 3}},
    {{0, 0, 0}, Quaternion::AngleAxis(33, Vector3(1, -2, 0.5f)), {0.1f, 0.1f, 0.1f}},
};

// Compares by flat index and stops at the first element out of tolerance, printing both matrices.
testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        // The negated <= makes a NaN fail: a comparison with NaN is false, so a plain > would let
        // it pass.
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return testing::AssertionFailure() << "element " << i << "\n" << actual << "is not near\n" << expected;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace

TEST(Matrix4x4, TRSMatchesScaleThenRotateThenMove) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 4}};
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(testing::Message() << pose.position << pose.rotation << pose.scale);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        for (const Vector3& p : points) {
            // Order matters with uneven scale. In the second pose (1, 0, 0) becomes (2, 0, 0)
            // before it is turned and then moved by (-5, 0, 12).
            const Vector3 expected = pose.rotation * Vector3::Scale(pose.scale, p) + pose.position;
            EXPECT_TRUE(MathExpect::Near(m.MultiplyPoint(p), expected));
            EXPECT_TRUE(MathExpect::Near(m.MultiplyPoint3x4(p), expected));
            // Directions take scale and rotation but no translation, so the position is left out
            // here.
            EXPECT_TRUE(MathExpect::Near(m.MultiplyVector(p), pose.rotation * Vector3::Scale(pose.scale, p)));
        }
        // In a product the rightmost matrix acts first, hence scale stands last.
        EXPECT_TRUE(NearMatrix(m, Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(pose.rotation) *
                                      Matrix4x4::Scale(pose.scale)));
    }
}

TEST(Matrix4x4, InverseUndoesTRS) {
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(testing::Message() << pose.position << pose.rotation << pose.scale);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity));
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity));
        EXPECT_TRUE(MathExpect::Near(m.inverse().MultiplyPoint(m.MultiplyPoint(Vector3(3, -1, 2))), Vector3(3, -1, 2)));
        // A rotation has determinant 1 and a translation leaves it alone, so only the scales
        // count: 2 * 0.5 * 3 = 3 for the second pose.
        EXPECT_NEAR(m.determinant(), pose.scale.x * pose.scale.y * pose.scale.z, 1e-4f);
    }
    // A scale of zero flattens an axis and cannot be undone. The answer is the zero matrix, not
    // infinities.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, DecomposesATRS) {
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(testing::Message() << pose.position << pose.rotation << pose.scale);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        EXPECT_TRUE(m.ValidTRS());
        EXPECT_TRUE(MathExpect::SameRotation(m.rotation(), pose.rotation));
        EXPECT_TRUE(MathExpect::Near(m.lossyScale(), pose.scale));
        EXPECT_TRUE(MathExpect::Near(m.GetPosition(), pose.position));
    }
    Matrix4x4 sheared = Matrix4x4::identity;
    // Columns 0 and 1 become (1, 0, 0) and (0.5, 1, 0). They are no longer perpendicular, which no
    // rotation with scale along its own axes can give.
    sheared.m01 = 0.5f;
    EXPECT_FALSE(sheared.ValidTRS());
    EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 0.3f, 100).ValidTRS());
    EXPECT_FALSE(Matrix4x4::Scale(Vector3(1, 0, 1)).ValidTRS());
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 m;
    // The flat index is row + 4 * column, so column 1 fills elements 4 to 7 and row 2 of it is
    // element 6.
    m.SetColumn(1, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m[4], 1.0f);
    EXPECT_EQ(m[7], 4.0f);
    EXPECT_EQ(m(2, 1), 3.0f);
    EXPECT_EQ(m.m21, 3.0f);
    EXPECT_TRUE(m.GetRow(2).Equals(Vector4(0, 3, 0, 0)));
    EXPECT_TRUE(m.transpose().GetRow(1).Equals(Vector4(1, 2, 3, 4)));
    EXPECT_TRUE((Matrix4x4::Translate(Vector3(5, 6, 7)) * Vector4(1, 1, 1, 1)).Equals(Vector4(6, 7, 8, 1)));
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m(0, 4), std::out_of_range);
}

TEST(Matrix4x4, PerspectiveProjectsViewSpacePoints) {
    // 90 degrees: one unit up at one unit away lands on the top edge.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    // View space looks down negative Z, so visible points have a negative z, and clip holds the
    // point after the division by w.
    struct Case { Vector3 view; Vector3 clip; };
    const Case cases[] = {
        {{0, 0, -1}, {0, 0, -1}},                    // on the near plane
        {{0, 0, -100}, {0, 0, 1}},                   // on the far plane
        {{1, 0.5f, -1}, {0.5f, 0.5f, -1}},           // aspect halves x
        {{4, 2, -4}, {0.5f, 0.5f, 204.0f / 396.0f}}, // depth is not linear
        {{0, 10, -10}, {0, 1, 81.0f / 99.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_TRUE(MathExpect::Near(p.MultiplyPoint(c.view), c.clip));
        const Vector4 h = p * Vector4(c.view.x, c.view.y, c.view.z, 1);
        // w is the distance in front of the eye. Dividing by it shrinks far things: (4, 2, -4)
        // gives x = 4 / 2 / 4 = 0.5.
        EXPECT_FLOAT_EQ(h.w, -c.view.z);
    }
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10);
    EXPECT_TRUE(MathExpect::Near(o.MultiplyPoint(Vector3(-4, -3, -0.5f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(MathExpect::Near(o.MultiplyPoint(Vector3(4, 3, -10)), Vector3(1, 1, 1)));
    // Halfway between the planes: (0.5 + 10) / 2 = 5.25. Unlike perspective, depth is linear here.
    EXPECT_TRUE(MathExpect::Near(o.MultiplyPoint(Vector3(0, 0, -5.25f)), Vector3(0, 0, 0)));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
    const Vector3 from(1, 2, 3);
    const Vector3 to(4, 2, 7);
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    // The offset to the target is (3, 0, 4), of length 5, so five units along the object's own +Z
    // land on it.
    EXPECT_TRUE(MathExpect::Near(m.MultiplyPoint(Vector3::forward * 5), to));
    EXPECT_TRUE(MathExpect::Near(m.MultiplyVector(Vector3::up), Vector3::up));
}

}  // namespace MatrixTestLocal
