/*
 * Checks the physics of a single flight piece, and the helper functions under it, against formulas
 * written out in the tests. A piece is filled with start, angles and air settings, and AddForce
 * then gives it speed and works out its apex, landing and, with air, its distance table. Anything
 * that shapes the path therefore has to be set before AddForce. Some tests set Velocity and
 * Gravity directly and ask for positions without any landing. Expected values come from the launch
 * speed split into w upwards and h along the ground.
 */
#include "tests/mechanism/ball/BallFixture.h"

#include <cmath>
#include <vector>

namespace BallTest {

namespace BallSegmentTestLocal {

namespace {

constexpr float Rad = BallPhysicsUtil::cfRadian;

// One flight piece set up by hand: no stadium, so it always ends on the ground.
class BallSegment : public BallFixture {
protected:
    // Builds a piece but leaves its speed unset; the caller gives it through AddForce or by
    // setting Velocity. The two decay settings are alternatives: a batted ball keeps the default
    // -1 for the throw loss, and the throw test passes -1 for the other.
    BallBounceItem Item(Vector3 start, float lh, float lr, float, bool air, float per10000 = 0.99998f,
                        float throwDecrease = -1.0f) {
        BallBounceItem item;
        // Initialize comes first so that it cannot overwrite the values set below.
        item.Initialize();
        item.Mass = BallPhysicsUtil::cfBallMass;
        item.StartPos = start;
        item.LHDegree = lh;
        item.LRDegree = lr;
        // Rotate holds the same yaw as LRDegree, so the two have to be set together.
        item.Rotate = BallPhysicsUtil::Yaw(lr);
        item.SetAirResist(air);
        item.SetAirResist_Decrease_Per10000Sec(per10000);
        item.SetAirResist_Decrease_ThrowBall(throwDecrease);
        return item;
    }
};

TEST_F(BallSegment, ArcWithoutAirMatchesTheClosedForm) {
    BallBounceItem item = Item({0, 1, 0}, 30, 0, 20, false);
    ASSERT_TRUE(item.AddForce(SpeedForce(20), true, false, 0));
    const float w = 20 * std::sin(30 * Rad), h = 20 * std::cos(30 * Rad);
    // 20 m/s at 30 degrees gives w = 10 and h = 17.32, so after 0.5 s the ball is at height 4.77
    // and 8.66 m out.
    ExpectNear(item.CalcPosition(0.5f), {0, 1 + w * 0.5f - 0.5f * 9.81f * 0.25f, h * 0.5f});
    EXPECT_NEAR(item.Max_Height_Time, w / 9.81f, 1e-5f);
    EXPECT_NEAR(item.GetMaxY(), 1 + w * w / (2 * 9.81f), 1e-3f);
    // The ball lands when its centre is at 0.02, not at 0, so it falls 0.98 m below its start: (10
    // + 10.92) / 9.81 = 2.13 s.
    const float tg = (w + std::sqrt(w * w + 2 * 9.81f * 0.98f)) / 9.81f;
    EXPECT_NEAR(item.ImpactTime, tg, 1e-4f);
    EXPECT_NEAR(item.GroundImpactTime, tg, 1e-4f);
    EXPECT_NEAR(item.ImpactPos.y, 0.02f, 1e-4f);
    EXPECT_NEAR(item.Calc_Distance_Time(10), 10 / h, 1e-5f);
    EXPECT_NEAR(item.Calc_Impact_Distance(), h * tg, 1e-3f);
    // The distance table is filled only with air resistance; without it, time is just distance
    // over h.
    EXPECT_TRUE(item.DistanceList.empty());
    // A ground bounce leaves upwards along the same line, flattened by the first-bounce correction.
    EXPECT_GT(item.ImpactLHDegree, 0.0f);
    EXPECT_NEAR(item.ImpactLRDegree, 0.0f, 1e-4f);
    EXPECT_FALSE(item.IsFenceCollision);
}

TEST_F(BallSegment, AirResistanceAveragesTheDecayedSpeed) {
    BallBounceItem item = Item({0, 1, 0}, 30, 20, 40, true);
    ASSERT_TRUE(item.AddForce(SpeedForce(40), true, false, 0));
    const float h = 40 * std::cos(30 * Rad);
    // Speed shrinks by 0.99998 every 0.0001 s, which leaves about 0.819 of it after 1 s. The
    // distance is the mean of first and last speed times the time: 34.64 * 0.909 = 31.5 m.
    const float z = (h + h * std::pow(0.99998f, 1.0f / 0.0001f)) / 2 * 1.0f;
    EXPECT_NEAR(item.Calc_WithAir(1.0f), z, 1e-3f);
    // Air slows only the travel along the ground; the height still follows plain gravity, 20 -
    // 4.905 = 15.1 m up.
    ExpectNear(item.CalcPosition(1.0f) - item.StartPos,
               BallPhysicsUtil::Yaw(20) * Vector3{0, 40 * std::sin(30 * Rad) - 4.905f, z});
    // The sampled table every 0.1 s, ending at the impact.
    ASSERT_EQ(item.DistanceTimeList.size(), item.DistanceList.size());
    EXPECT_FLOAT_EQ(item.DistanceTimeList[1], 0.1f);
    EXPECT_FLOAT_EQ(item.DistanceTimeList.back(), item.ImpactTime);
    // The impact time is added as a last entry after the regular samples and must not repeat the
    // one before it.
    EXPECT_LT(item.DistanceTimeList[item.DistanceTimeList.size() - 2], item.ImpactTime);
    // Distance to time lands within one tenth of a table step after the crossing.
    const float t = item.Calc_Distance_Time(50);
    // A table step is 0.1 s, so the search moves by 0.01 s; the extra 0.0001 s below allows for
    // rounding.
    EXPECT_GT(BallPhysicsUtil::TriangleXDist(item.StartPos, item.CalcPosition(t)), 50.0f);
    EXPECT_LE(BallPhysicsUtil::TriangleXDist(item.StartPos, item.CalcPosition(t - 0.0101f)), 50.0f);
    // A piece answers its ImpactTime for a distance it never reaches, while the whole ball answers
    // 0.
    EXPECT_EQ(item.Calc_Distance_Time(1000), item.ImpactTime);
}

TEST_F(BallSegment, ThrowDeceleratesLinearlyUntilItStops) {
    BallBounceItem item = Item({0, 1.5f, 0}, 5, 0, 30, true, -1.0f, 2.0f);
    ASSERT_TRUE(item.AddForce(SpeedForce(30), true, true, 0));
    // The third AddForce argument marks a throw, which flies under half of 9.81.
    EXPECT_EQ(item.Gravity, 4.905f);
    const float h = 30 * std::cos(5 * Rad);
    EXPECT_NEAR(item.Calc_WithAir(1.0f), (h + (h - 2.0f)) / 2, 1e-3f);
    // At 2 m/s lost per second, 100 s would take away 200, far more than h. The last speed stops
    // at 0, so the mean is h / 2 and the distance about 1494 m.
    EXPECT_NEAR(item.Calc_WithAir(100.0f), h / 2 * 100.0f, 1e-1f);
}

TEST_F(BallSegment, PastTheApexTheArcNeverSinksBelowItsEnd) {
    BallBounceItem item = Item({0, 1, 0}, 45, 0, 20, false);
    ASSERT_TRUE(item.AddForce(SpeedForce(20), true, false, 0));
    // Raising the end by hand separates the rule from the arc, which would otherwise reach about
    // 0.02 at ImpactTime.
    item.ImpactPos.y = 3.0f;
    EXPECT_NEAR(item.CalcPosition(item.ImpactTime).y, 3.0f, 1e-5f);
    EXPECT_LT(item.CalcPosition(0.05f).y, 3.0f);  // before the apex the rule does not apply
}

TEST_F(BallSegment, GroundImpactNeedsHeightOrRise) {
    struct Case {
        float y, lh;
        bool impact;
    };
    // A start close to the ground has a landing only if it rises: the height limit lies between
    // 0.029 and 0.031, and a positive angle is enough below it.
    for (const Case c : {Case{0.02f, 0, false}, Case{0.029f, 0, false}, Case{0.02f, -3, false},
                         Case{0.031f, 0, true}, Case{0.02f, 5, true}, Case{1.0f, -10, true}}) {
        BallBounceItem item = Item({0, c.y, 0}, c.lh, 0, 20, false);
        // AddForce returns true even for a piece without a landing, so IsUse is what tells the two
        // apart.
        ASSERT_TRUE(item.AddForce(SpeedForce(20), true, false, 0)) << c.y << " " << c.lh;
        EXPECT_EQ(item.IsUse, c.impact) << c.y << " " << c.lh;
        if (!c.impact) {
            EXPECT_EQ(item.EndTime, 0.0f);
            EXPECT_EQ(item.ImpactLHDegree, 0.0f);
            ExpectNear(item.ImpactPos, item.StartPos);
        }
    }
}

TEST_F(BallSegment, SliceBendsAwayFromTheCentreAfterItsStartPoint) {
    for (float lr : {20.0f, -20.0f}) {
        BallBounceItem item = Item({0, 1, 0}, 20, lr, 35, false);
        // The bend goes outwards by the sign of lr, so 20 becomes 30 and -20 becomes -30. It
        // begins at half of the time to the ground.
        item.SetSlice(true, 10, 0.5f);
        EXPECT_EQ(item.SliceAngle, lr + (lr < 0 ? -10.0f : 10.0f));
        ASSERT_TRUE(item.AddForce(SpeedForce(35), true, false, 0));
        const float start = item.GroundImpactTime * 0.5f;
        Engine::Quaternion r;
        EXPECT_FALSE(item.CalcSlice(start - 0.01f, r));
        ASSERT_TRUE(item.CalcSlice(start + (item.GroundImpactTime - start) * 0.5f, r));
        // Halfway through the bending part only a quarter of the 10 degrees is applied: 22.5, or
        // -22.5 read as 337.5, because Euler angles come back between 0 and 360.
        EXPECT_NEAR(r.eulerAngles().y, std::fmod(lr + (item.SliceAngle - lr) * 0.25f + 360.0f, 360.0f), 1e-2f);
        // The end lies further out than the straight line would take it.
        const float endAngle = BallPhysicsUtil::XZNormalAngle(item.StartPos, item.ImpactPos);
        EXPECT_GT(std::fabs(endAngle), std::fabs(lr));
    }
}

TEST_F(BallSegment, ForceAtATimeIsMomentumOverTheLastHundredth) {
    BallBounceItem item = Item({0, 1, 0}, 30, 0, 20, false);
    ASSERT_TRUE(item.AddForce(SpeedForce(20), true, false, 0));
    const float t = 0.8f;
    const float w = 20 * std::sin(30 * Rad), h = 20 * std::cos(30 * Rad);
    // The mean speed over the last 0.01 s equals the speed at its middle, so gravity has acted for
    // t - 0.005: w is down to 2.20 and the result is 17.46 * 0.145 = 2.53.
    const float vy = w - 9.81f * (t - 0.005f);
    EXPECT_NEAR(item.CalcForceAtTime(t), std::sqrt(h * h + vy * vy) * 0.145f, 1e-3f);
    // Here the hundredth is centred on the apex, where rise and fall cancel and only h is left.
    EXPECT_NEAR(item.CalcForceAtTime(0.005f + w / 9.81f), h * 0.145f, 1e-3f);
}

TEST_F(BallSegment, ReflectionWithAndWithoutTheGroundCorrection) {
    struct Case {
        float first, after;
        int index;
        bool correction;
        Vector3 in;
        float lh, lr;
    };
    const float diag = std::sqrt(0.5f);
    // The correction scales the part along the ground and takes the upward part from the unit
    // length. In the second row 0.707 * 0.9 = 0.636 leaves 0.771 upwards, or 50.5 degrees instead
    // of 45. Index 0 uses the first ratio and index 3 the later one. The cap is 0.95: 0.8 * 1.2 =
    // 0.96 is cut to it, while 0.954 is already above it and stays.
    const Case cases[] = {
        {0.9f, 0.95f, 0, false, {diag, -diag, 0}, 45, 90},
        {0.9f, 0.95f, 0, true, {diag, -diag, 0}, std::atan(std::sqrt(1 - 0.405f) / (diag * 0.9f)) / Rad, 90},
        {0.9f, 0.5f, 3, true, {0, -diag, diag}, std::atan(std::sqrt(1 - 0.125f) / (diag * 0.5f)) / Rad, 0},
        // Scaled past the cap: the cap when the share was below it, else the share unchanged.
        {1.2f, 1.2f, 0, true, {0, -0.6f, -0.8f}, std::atan(std::sqrt(1 - 0.9025f) / 0.95f) / Rad, 180},
        {1.2f, 1.2f, 1, true, {0.6f, -0.3f, -std::sqrt(1 - 0.36f - 0.09f)},
         std::atan(0.3f / std::sqrt(0.91f)) / Rad, std::atan2(0.6f, -std::sqrt(0.55f)) / Rad},
        {0.9f, 0.95f, 0, false, {0, 1, 0}, -90, 0},
    };
    for (const Case& c : cases) {
        SetConstants({0.99998f, 0.35f, 0.75f, c.first, c.after, 1.2f, 2.0f});
        const auto r = BallPhysicsUtil::CalcReflectDir(c.index, c.correction, c.in, {}, Vector3::up);
        EXPECT_NEAR(r.lhDegree, c.lh, 1e-2f) << c.in.x << "," << c.in.y << "," << c.in.z;
        EXPECT_NEAR(r.lrDegree, c.lr, 1e-2f) << c.in.x << "," << c.in.y << "," << c.in.z;
        // The correction changes only the angles; outDir stays the plain mirror image.
        ExpectNear(r.outDir, Vector3{c.in.x, -c.in.y, c.in.z});
    }
}

// A piece whose angle is changed after it has been asked about answers for the new angle, as a
// piece set up with that angle from the start does: the angle's sine and cosine are kept only
// while the angle stays.
TEST_F(BallSegment, AChangedAngleAnswersAsAPieceMadeWithIt) {
    struct Case {
        const char* what;
        float first, then;
        bool air;
    };
    const Case cases[] = {
        {"raised, with air", 20, 35, true},
        {"lowered, without air", 50, 15, false},
        {"to a descent", 30, -10, false},
    };
    const auto answers = [](const BallBounceItem& item) {
        Vector3 apex;
        const float apexTime = item.CalcMaxY(apex);
        const Vector3 p = item.CalcPosition(0.7f);
        return std::vector<float>{p.x, p.y, p.z, apexTime, apex.y, item.GetMaxY(), item.Calc_WithAir(0.7f),
                                  item.Calc_WithOutAir(0.7f), item.Calc_Distance_Time(3.0f)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BallBounceItem moved = Item({0, 1, 0}, c.first, 10, 30, c.air);
        moved.Velocity = 30;
        moved.Gravity = 9.81f;
        // The result is dropped on purpose: this call makes the piece keep sine and cosine for the
        // first angle. Without it the change below would have nothing outdated to replace.
        answers(moved);
        moved.LHDegree = c.then;
        BallBounceItem fresh = Item({0, 1, 0}, c.then, 10, 30, c.air);
        fresh.Velocity = 30;
        fresh.Gravity = 9.81f;
        const std::vector<float> expected = answers(fresh);
        // The floats are compared exactly, so both pieces have to go through the same arithmetic.
        EXPECT_EQ(answers(moved), expected);
        // A copy made before the change carries the old answers, and a change on it is seen too.
        BallBounceItem copy = Item({0, 1, 0}, c.first, 10, 30, c.air);
        copy.Velocity = 30;
        copy.Gravity = 9.81f;
        answers(copy);
        BallBounceItem later = copy;
        later.LHDegree = c.then;
        EXPECT_EQ(answers(later), expected);
    }
}

TEST(BallPhysicsUtilities, ConversionsSolverAndAngles) {
    EXPECT_FLOAT_EQ(BallPhysicsUtil::ConvertForce(160), 2.71f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::RevertForce(2.71f), 160.0f);
    EXPECT_NEAR(BallPhysicsUtil::CalcImpactTime(9.81f, 0, 30, 1.02f, 0.02f), std::sqrt(2 / 9.81f), 1e-5f);
    // At 1 m/s and 10 degrees the ball rises only 0.0015 m and never reaches 0.02, so there is no
    // time to give and the result is NaN.
    EXPECT_TRUE(std::isnan(BallPhysicsUtil::CalcImpactTime(9.81f, 1, 10, 0.0f, 0.02f)));
    EXPECT_NEAR(BallPhysicsUtil::XZNormalAngle({1, 5, 1}, {2, 0, 1}), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::TriangleXDist({0, 7, 0}, {3, 0, 4}), 5.0f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::TriangleYDist({3, 7, 4}, {0, 1, 0}), 6.0f);
    // The difference is not wrapped: 10 against 350 gives 340, not 20.
    EXPECT_NEAR(BallPhysicsUtil::CalcDgreeDiff(BallPhysicsUtil::Yaw(10), BallPhysicsUtil::Yaw(350)), 340.0f, 1e-2f);
    EXPECT_NEAR(BallPhysicsUtil::GetAngleYZ({0, 0, 1}, {0, 1, 0}), 90.0f, 1e-3f);
    EXPECT_NEAR(BallPhysicsUtil::GetAngleYZ({0, 1, 0}, {0, 0, 1}), -90.0f, 1e-3f);
    // The first vector has no part in the YZ plane, so there is no angle to measure and the answer
    // is 0.
    EXPECT_EQ(BallPhysicsUtil::GetAngleYZ({1, 0, 0}, {0, 0, 1}), 0.0f);
}

TEST(BallPhysicsUtilities, MissingLayerNameGivesBitThirtyOne) {
    // With the names gone the lookup fails, yet the mask still has a bit set, so a caller cannot
    // spot the failure by testing for 0. Registering the layers below restores the names.
    Engine::LayerMask::ResetLayerNames();
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(GameObjectLayer::Floor), static_cast<int>(1u << 31));
    Vesk::Mechanism::RegisterGameObjectLayers();
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(GameObjectLayer::Floor, GameObjectLayer::InvCollision,
                                         GameObjectLayer::VisCollision),
              (1 << 10) | (1 << 12) | (1 << 13));
}

}  // namespace

}  // namespace BallSegmentTestLocal

}  // namespace BallTest
