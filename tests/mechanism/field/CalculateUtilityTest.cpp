/*
 * Checks the geometry helpers of CalculateUtility against hand-worked values, first through plain
 * calls with literal input, then on a field where a fence box is placed or a ball launched before
 * the query. Two angle conventions run side by side, and mixing them up flips the sign: GetAngleXZ
 * grows from +z toward -x, while GetAngle and AngleToXZNormal grow from +z toward +x.
 */
#include "mechanism/field/CalculateUtility.h"

#include "engine/physics/LayerMask.h"
#include "mechanism/actors/Utility.h"
#include "tests/mechanism/ball/BallFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace CalculateUtilityTestLocal {

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Vesk::Mechanism::CalculateUtility;
using Vesk::Mechanism::GameObjectLayer;
using Vesk::Mechanism::MBaseType;
using Vesk::Mechanism::Utility;

// The tolerance holds for each axis by itself, so the distance between the two vectors may be a
// little larger than tol.
void ExpectVec(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(CalculateUtility, AngleXZSignsAndDegenerateVectors) {
    struct Case {
        Vector3 a, b;
        float angle;
    };
    // Height plays no part: from (0, 5, 2) to (-3, -1, 3) is from +z to the diagonal toward -x, so
    // 45. Half a turn comes out as -180, not 180. A zero first vector gives 0, but a zero second
    // vector against +z gives -90.
    const std::vector<Case> cases{
        {{0, 0, 1}, {-1, 0, 0}, 90.0f}, {{0, 0, 1}, {1, 0, 0}, -90.0f}, {{0, 0, 1}, {0, 0, -1}, -180.0f},
        {{0, 0, 1}, {0, 0, 1}, 0.0f},   {{0, 0, 0}, {1, 0, 0}, 0.0f},   {{0, 0, 1}, {0, 0, 0}, -90.0f},
        {{0, 5, 2}, {-3, -1, 3}, 45.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(CalculateUtility::GetAngleXZ(c.a, c.b), c.angle, 1e-3f);
}

TEST(CalculateUtility, RotationsDropHeightAndFollowFacing) {
    // Here a positive angle turns +x toward +z, so (1, 5, 0) by 90 becomes (0, 0, 1) and the
    // height 5 is lost.
    ExpectVec(CalculateUtility::RotateVectorToAngle({1, 5, 0}, 90.0f), {0, 0, 1});
    ExpectVec(CalculateUtility::AngleToXZNormal(90.0f), {1, 0, 0});

    // Offset (1, 0) relative to the facing of pos: the angle of (2, 3) is negative (toward +x).
    const Vector3 pos{2, 1, 3};
    const float a = CalculateUtility::GetAngleXZ({0, 0, 1}, pos);
    // The angle is about -33.7, which turns (1, 0, 0) into about (0.83, 0, -0.55), a step at right
    // angles to the facing. The sum is near (2.83, 1, 2.45).
    const Vector3 expected = pos + CalculateUtility::RotateVectorToAngle({1, 0, 0}, a);
    const Vector3 got = CalculateUtility::CalcAdjustXZPosition(pos, 1.0f, 0.0f);
    ExpectVec(got, expected);
    EXPECT_FLOAT_EQ(got.y, 1.0f);
    // Equal directions mean angle 0, so the offset (1, 2) is added unturned: (2 + 1, 1, 3 + 2).
    ExpectVec(CalculateUtility::CalcAdjustXZPosition({0, 0, 1}, {0, 0, 1}, pos, 1.0f, 2.0f), {3, 1, 5});

    // The result is an angle despite the name: (-10, 10) lies 45 degrees from +z toward -x.
    EXPECT_NEAR(CalculateUtility::Get_Hitball_FirstBound_Pos({-10, 0, 10}), 45.0f, 1e-3f);
}

TEST(CalculateUtility, MidRotationPicksSideByOrder) {
    struct Case {
        float s, e;
        bool left;
        float yaw;
    };
    // Swapping the two rotations or flipping the flag turns the answer to the opposite side: 10
    // and 50 give 30, or 30 + 180 = 210.
    const std::vector<Case> cases{
        {10, 50, true, 30},  {10, 50, false, 210}, {50, 10, true, 210},
        {50, 10, false, 30}, {-170, 170, true, 0}, {-170, 170, false, 180},
    };
    for (const Case& c : cases) {
        const Vector3 got = CalculateUtility::CalcMidRotPosition(Quaternion::Euler(0, c.s, 0),
                                                                 Quaternion::Euler(0, c.e, 0), c.left);
        const float r = c.yaw * 3.14159265f / 180.0f;
        ExpectVec(got, {std::sin(r), 0, std::cos(r)}, 1e-3f);
    }
}

TEST(CalculateUtility, Vector2AngleCountsCounterClockwise) {
    // Counted from +x without negative values, so straight down is 270 and not -90. Equal points
    // have no direction and give 0.
    EXPECT_NEAR(CalculateUtility::Vector2Angle({0, 0}, {0, -1}), 270.0f, 1e-3f);
    EXPECT_NEAR(CalculateUtility::Vector2Angle({0, 0}, {-1, 0}), 180.0f, 1e-3f);
    EXPECT_NEAR(CalculateUtility::Vector2Angle({1, 1}, {2, 2}), 45.0f, 1e-3f);
    EXPECT_NEAR(CalculateUtility::Vector2Angle({1, 1}, {1, 1}), 0.0f, 1e-6f);
}

TEST(CalculateUtility, PointToSegmentClampsToTheEnds) {
    const Vector3 start{0, 0, 10};
    const Vector3 end{0, 0, 20};
    EXPECT_NEAR(CalculateUtility::DistanceBetweenPointAndLine({3, 0, 15}, start, end), 3.0f, 1e-4f);
    // Nearer to home than the start: measured to the start itself.
    EXPECT_NEAR(CalculateUtility::DistanceBetweenPointAndLine({0, 0, 2}, start, end), 8.0f, 1e-4f);
    // Past the far end the distance runs to (0, 0, 20): 4 up and 10 along give sqrt(16 + 100).
    EXPECT_NEAR(CalculateUtility::DistanceBetweenPointAndLine({0, 4, 30}, start, end), std::sqrt(116.0f), 1e-3f);
    // Both ends equally far from home: no NaN, the start.
    EXPECT_NEAR(CalculateUtility::DistanceBetweenPointAndLine({0, 0, 10}, {0, 0, 10}, {10, 0, 0}), 0.0f, 1e-4f);
}

TEST(CalculateUtility, HeadingsAndCurveMarks) {
    EXPECT_NEAR(CalculateUtility::GetAngle({0, 0, 0}, {1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(CalculateUtility::GetAngle({0, 0, 0}, {0, 0, -1}), 180.0f, 1e-4f);
    // From home toward first base (heading 90) turned 90 back: 2 m along +z.
    ExpectVec(CalculateUtility::CalcCurveMarkPoint({0, 3, 0}, {5, 0, 0}, 90.0f, 2.0f), {0, 0, 2});
    EXPECT_FLOAT_EQ(CalculateUtility::GetScale(2.0f, 6.0f, 0.25f), 3.0f);
    const Vector3 meet = CalculateUtility::GetMeetPos({0, 0, 0}, {2, 0, 0}, {1, 1, 0});
    ExpectVec(meet, {1, 0, 0});
}

class CalculateUtilityField : public BallTest::BallFixture {};

TEST_F(CalculateUtilityField, LayerMasksOrTheirBits) {
    EXPECT_EQ(CalculateUtility::MakeLayer(GameObjectLayer::VisCollision), 1 << 13);
    EXPECT_EQ(CalculateUtility::MakeLayer(GameObjectLayer::Floor, GameObjectLayer::VisCollision), (1 << 10) | (1 << 13));
    EXPECT_EQ(CalculateUtility::MakeLayer(GameObjectLayer::Floor, GameObjectLayer::Shadow, GameObjectLayer::UI_3D),
              (1 << 10) | (1 << 11) | (1 << 15));
}

TEST_F(CalculateUtilityField, FenceDistanceFromTheRay) {
    // Starts away from zero so that the write on a miss shows: without a fence the call returns -1
    // and sets the point to (0, 0, 0).
    Vector3 pos{9, 9, 9};
    EXPECT_FLOAT_EQ(CalculateUtility::GetFenceImpactDistance({0, 1, 0}, 0.0f, pos), -1.0f);
    ExpectVec(pos, {0, 0, 0});
    Box("Fence", GameObjectLayer::VisCollision, {0, 2, 100}, {200, 4, 1}, std::nullopt);
    // The box is 1 thick around z 100, so its near face stands at 99.5. The point written back has
    // height 0 although the first argument has height 1.
    EXPECT_NEAR(CalculateUtility::GetFenceImpactDistance({0, 1, 0}, 0.0f, pos), 99.5f, 1e-3f);
    ExpectVec(pos, {0, 0, 99.5f}, 1e-3f);
}

TEST_F(CalculateUtilityField, NearestPointOfTheGroundPath) {
    Ground();
    ASSERT_TRUE(Launch({0, 1, 0}, 20.0f, 0.0f, 30.0f, false));
    const Vector3 impact = ball->GetImpactPosition(0);
    ASSERT_GT(impact.z, 10.0f);
    Vector3 near;
    float t = 0.0f;
    ASSERT_TRUE(CalculateUtility::GetNearestPosition(*ball, {4, 0, 10}, near, t));
    // The ball travels along +z, so the player's 4 m sideways drop out and the time is that of 10
    // m of path.
    ExpectVec(near, {0, 0, 10}, 1e-3f);
    EXPECT_NEAR(t, ball->Calc_Distance_Time(10.0f), 1e-5f);
    EXPECT_GT(t, 0.0f);
    // A player standing at home: the ball covers no distance, no time.
    EXPECT_FALSE(CalculateUtility::GetNearestPosition(*ball, {0, 0, 0}, near, t));
    // Beyond everything the ball covers.
    EXPECT_FALSE(CalculateUtility::GetNearestPosition(*ball, {0, 0, 900}, near, t));
    // near is written although the call returned false, so a caller must go by the return value.
    ExpectVec(near, {0, 0, 900}, 1e-3f);
}

TEST_F(CalculateUtilityField, RunnerDistanceWithoutRunnerIsZero) {
    EXPECT_FLOAT_EQ(CalculateUtility::CalcDistance_Runner2Base(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_1B,
                                                               MBaseType::Base2),
                    0.0f);
}

}  // namespace

}  // namespace CalculateUtilityTestLocal
