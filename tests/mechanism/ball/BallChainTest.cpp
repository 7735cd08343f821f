/*
 * Launches a ball into small scenes built from boxes and checks the chain of pieces worked out for
 * it: flights, read with Flight(i), and ground rolls, read with Roll(i). A piece ends at a
 * contact, and the next one takes over its end point and time with a reduced force. The scene has
 * to be built before Launch, since the pieces are examined straight afterwards without any
 * simulation steps. Fence contact, crossing the home run checker and foul are then read from the
 * ball as a whole.
 */
#include "mechanism/ball/BallUtility.h"
#include "tests/mechanism/ball/BallFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace BallTest {

namespace BallChainTestLocal {

namespace {

using M = MeshAttribute;

class BallChain : public BallFixture {};

TEST_F(BallChain, GrounderFromTheGroundOnlyRolls) {
    Ground();
    // A start 0.02 above the ground with no upward angle leaves nothing to fly, so the chain
    // begins with a roll.
    ASSERT_TRUE(Launch({0, 0.02f, 0}, 0, 10, 12));
    EXPECT_EQ(FlightsInUse(), 0);
    ASSERT_EQ(RollsInUse(), 1);
    const BallRollItem& run = Roll(0);
    // A roll starts with three quarters of the launch force: speed 12 gives 1.74, of which 1.305
    // remains.
    const float force = SpeedForce(12) * 0.75f;
    EXPECT_FLOAT_EQ(run.Force, force);
    EXPECT_FALSE(run.IsImpact);
    EXPECT_NEAR(run.ImpactTime, 1 / 0.145f, 1e-3f);
    // The ground distance is average speed times duration: 1.305 / 0.145 = 9 at the start, 0 at
    // the end, over 1 / 0.145 = 6.9 seconds, so about 31.03. The 0.02 is the drop from the start
    // height, added as the other leg of a right triangle.
    EXPECT_NEAR(run.Calc_Impact_Distance(), std::sqrt(std::pow(force / (2 * 0.145f * 0.145f), 2.0f) + 0.02f * 0.02f),
                1e-3f);
    EXPECT_NEAR(BallPhysicsUtil::XZNormalAngle(run.StartPos, run.ImpactPos), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ball->LiveTime, run.EndTime);
    // -1 means that no fence was touched.
    EXPECT_EQ(ball->FenceImpactTime, -1.0f);
    EXPECT_TRUE(ball->IsActive);
}

TEST_F(BallChain, LineDriveIntoTheWallStopsJustShortAndLosesAThirdOfItsForce) {
    Ground();
    // The box is centred at 60.5 and 1 deep, so its near face is at z = 60; the checker's near
    // face is at 61.5.
    Box("Wall", GameObjectLayer::VisCollision, {0, 5, 60.5f}, {200, 10, 1}, M::HD_Cement);
    Box("Checker", GameObjectLayer::InvCollision, {0, 25, 62}, {200, 50, 1}, M::HR_HomerunChecker);
    ASSERT_TRUE(Launch({0, 1, 0}, 10, 0, 50));
    const BallBounceItem& hit = Flight(0);
    ASSERT_TRUE(hit.IsUse);
    EXPECT_TRUE(hit.IsFenceCollision);
    EXPECT_EQ(hit.ImpactMesh, M::HD_Cement);
    EXPECT_FALSE(hit.Is_Over_HomeRunChecker);  // the wall stands in front of the checker
    EXPECT_NEAR(hit.Real_Pick_Impact_Pos.z, 60.0f, 1e-3f);
    // The piece ends 0.01 seconds before the computed contact, which keeps the ball on the near
    // side of the wall. The two bounds below confirm that the wall is reached within the following
    // 0.01 seconds.
    const float contact = hit.ImpactTime + 0.01f;
    ExpectNear(hit.ImpactPos, hit.CalcPosition(hit.ImpactTime));
    EXPECT_LT(hit.CalcPosition(contact).z, 60.0f);
    EXPECT_GT(hit.CalcPosition(contact + 0.01f).z, 59.9f);
    EXPECT_FLOAT_EQ(hit.EndTime, hit.ImpactTime);
    EXPECT_FLOAT_EQ(ball->FenceImpactTime, hit.EndTime);
    EXPECT_FLOAT_EQ(ball->FenceImpactForce, hit.Force);

    const BallBounceItem& back = Flight(1);
    ASSERT_TRUE(back.IsUse);
    // This wall leaves 65 percent of the force the ball has on arrival, not of its launch force.
    EXPECT_FLOAT_EQ(back.Force, hit.CalcForceAtTime(hit.ImpactTime) * 0.65f);
    // Straight back may be expressed as 180 or as -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(back.LRDegree), 180.0f, 1e-2f);
    ExpectNear(back.StartPos, hit.ImpactPos);
    EXPECT_FLOAT_EQ(back.StartTime, hit.EndTime);
    EXPECT_TRUE(back.IsAfterFence);

    Vector3 point;
    // The start value differs from the expected index, so a call that left it untouched would be
    // noticed.
    int index = -2;
    EXPECT_TRUE(ball->IsCollision(point, index));
    EXPECT_EQ(index, 0);
    ExpectNear(point, hit.ImpactPos);
    EXPECT_FALSE(ball->IsOverFence(index));
    ExpectNear(ball->GetFenceImpactPos(), hit.ImpactPos);
}

TEST_F(BallChain, FlyOverTheCheckerIsMarkedOnItsFirstPiece) {
    Ground();
    Box("Fence", GameObjectLayer::VisCollision, {0, 1.5f, 100.5f}, {200, 3, 1}, M::FS_Fence);
    // The checker's near face is at z = 101, and the fence before it is 3 high. The ball therefore
    // has to cross 101 at a height above 3.
    Box("Checker", GameObjectLayer::InvCollision, {0, 25, 101.5f}, {200, 50, 1}, M::HR_HomerunChecker);
    ASSERT_TRUE(Launch({0, 1, 0}, 30, -10, 45));
    const BallBounceItem& fly = Flight(0);
    ASSERT_TRUE(fly.Is_Over_HomeRunChecker);
    EXPECT_FALSE(fly.IsFenceCollision);
    EXPECT_NEAR(fly.HomeRun_Pos.z, 101.0f, 0.05f);
    EXPECT_GT(fly.HomeRun_Pos.y, 3.0f);
    int index = -2;
    ASSERT_TRUE(ball->IsOverFence(index));
    EXPECT_EQ(index, 0);
    EXPECT_FLOAT_EQ(ball->GetOverFenseTime(), fly.Over_HomeRunChecker_Time);
    // Reading the ball's position at the reported time ties that time to the ball's own clock.
    EXPECT_NEAR(ball->GetPosition(ball->GetOverFenseTime()).z, 101.0f, 1.0f);
    EXPECT_FALSE(Vesk::BallUtility::CheckFoulBall(ball, -1));
}

TEST_F(BallChain, BallOverTheCheckerRightAfterANetCountsFromItsFirstPiece) {
    Ground();
    Box("Fence", GameObjectLayer::VisCollision, {0, 1.5f, 100.5f}, {200, 3, 1}, M::FS_Fence);
    // The net is a thin horizontal sheet with its top at y = 6, reaching from z = 85 to 97. The
    // ball drops onto it and bounces over the checker, so the crossing belongs to the second
    // piece.
    Box("Net", GameObjectLayer::VisCollision, {0, 5.95f, 91}, {60, 0.1f, 12}, M::WB_Web);
    Box("Checker", GameObjectLayer::InvCollision, {0, 25, 101.5f}, {200, 50, 1}, M::HR_HomerunChecker);
    ASSERT_TRUE(Launch({0, 1, 0}, 45, 0, 30.9f, false));
    const BallBounceItem& first = Flight(0);
    const BallBounceItem& second = Flight(1);
    ASSERT_EQ(first.ImpactMesh, M::WB_Web);
    ASSERT_TRUE(second.Is_Over_HomeRunChecker);
    EXPECT_TRUE(first.Is_Over_HomeRunChecker);
    // The mark and the time are copied back to the first piece, and the time remains that of the
    // second piece's crossing.
    EXPECT_FLOAT_EQ(first.Over_HomeRunChecker_Time, second.GetOverFenceTime());
    EXPECT_FLOAT_EQ(ball->GetOverFenseTime(), second.GetOverFenceTime());
    EXPECT_NEAR(ball->GetPosition(second.GetOverFenceTime()).z, 101.0f, 0.5f);
    EXPECT_FALSE(Vesk::BallUtility::CheckFoulBall(ball, -1));
}

TEST_F(BallChain, PopUpBehindHomeIsFoulAndLosesItsCheckerMark) {
    Ground();
    Box("Checker", GameObjectLayer::InvCollision, {0, 25, -6.5f}, {200, 50, 1}, M::HR_HomerunChecker);
    ASSERT_TRUE(Launch({0, 1, 0}, 80, 180, 30));
    // The checker's near face is at z = -6, so landing beyond it shows that the ball went past.
    // Without the foul rule this would look like a home run.
    EXPECT_LT(Flight(0).ImpactPos.z, -6.0f);
    // The mark must be gone from the whole array, not just from the piece that crossed.
    for (const auto& item : ball->BallBounce_Array) EXPECT_FALSE(item.Is_Over_HomeRunChecker);
    EXPECT_TRUE(Vesk::BallUtility::CheckFoulBall(ball, -1));
    EXPECT_TRUE(Vesk::BallUtility::CheckFoulBall(ball, 3));
}

TEST_F(BallChain, ThrownBallFallsSlowerAndDeceleratesOnlyOnItsFirstPiece) {
    Ground();
    ASSERT_TRUE(Launch({0, 1.5f, 0}, 3, 45, 35, true, true));
    const BallBounceItem& first = Flight(0);
    const BallBounceItem& second = Flight(1);
    ASSERT_TRUE(second.IsUse);
    // The first piece of a throw has half gravity (4.905) and loses 2 units of horizontal speed
    // per second. From the second piece on, gravity is the full 9.81 and the per-time factor
    // applies instead. The -1 stands in the field that a piece does not use.
    EXPECT_EQ((std::vector<float>{first.Gravity, first.AirResist_Decrease_ThrowBall,
                                  first.AirResist_Decrease_Per10000Sec}),
              (std::vector<float>{4.905f, 2.0f, -1.0f}));
    EXPECT_EQ((std::vector<float>{second.Gravity, second.AirResist_Decrease_ThrowBall,
                                  second.AirResist_Decrease_Per10000Sec}),
              (std::vector<float>{9.81f, -1.0f, 0.99998f}));
    const float h = 35 * std::cos(3 * BallPhysicsUtil::cfRadian);
    // Distance is the mean of start and end speed times the time: about 34.95 falls to 33.95 in
    // half a second, giving 34.45 x 0.5 = 17.2.
    EXPECT_NEAR(first.Calc_WithAir(0.5f), (h + h - 2.0f * 0.5f) / 2 * 0.5f, 1e-3f);
}

TEST_F(BallChain, BounceFactorFollowsTheSteepnessCurve) {
    Ground();
    ASSERT_TRUE(Launch({0, 1, 0}, 20, 0, 30, false));
    const BallBounceItem& first = Flight(0);
    const BallBounceItem& second = Flight(1);
    ASSERT_TRUE(second.IsUse);
    // The dot product is -1 when the ball comes straight back and near 1 when it barely changes
    // direction.
    const float c = Vector3::Dot(first.Impact_In_Vector, first.Impact_Out_Vector);
    const float s = 1.2f;
    // The force kept runs from 0.35 for a ball coming straight back to 0.75 for a grazing one. In
    // between it follows a tangent curve: c = 0 gives about 0.46, well below the midpoint of 0.55.
    // The clamp is needed because the factor 1.03 would exceed 1 at the grazing end.
    const float factor = 0.35f + 0.4f * std::clamp(std::tan((c + 1) / 2 * s) / std::tan(s) * 1.03f, 0.0f, 1.0f);
    EXPECT_NEAR(second.Force, first.CalcForceAtTime(first.ImpactTime) * factor, 1e-5f);
    // Perpendicular in and out keep lerp(min, max, tan(s/2)/tan(s) x 1.03).
    EXPECT_NEAR(0.35f + 0.4f * std::tan(s / 2) / std::tan(s) * 1.03f,
                0.35f + 0.4f * std::clamp(std::tan((0 + 1) / 2.0f * s) / std::tan(s) * 1.03f, 0.0f, 1.0f), 1e-6f);
    // Pieces are contiguous in time and space.
    for (int i = 1; i < FlightsInUse(); ++i) {
        EXPECT_FLOAT_EQ(Flight(i).StartTime, Flight(i - 1).EndTime);
        ExpectNear(Flight(i).StartPos, Flight(i - 1).ImpactPos);
    }
    // However many bounces there are, the chain finishes in a single roll.
    EXPECT_EQ(RollsInUse(), 1);
}

TEST_F(BallChain, RollIntoAFenceComesOffNearTheFenceNormal) {
    Ground();
    Box("Fence", GameObjectLayer::VisCollision, {0, 1.5f, 30.5f}, {200, 3, 1}, M::FS_Fence);
    ASSERT_TRUE(Launch({0, 0.02f, 0}, 0, 30, 20));
    const BallRollItem& into = Roll(0);
    const BallRollItem& off = Roll(1);
    ASSERT_TRUE(into.IsImpact);
    EXPECT_EQ(into.ImpactMesh, M::FS_Fence);
    EXPECT_NEAR(into.ImpactPos.z, 30.0f, 1e-3f);
    const float d = Vector3::Distance(into.StartPos, into.ImpactPos);
    const float v = into.Velocity;
    // Standard motion under constant acceleration gives the speed left after distance d, and from
    // it the contact force and time.
    const float speed = std::sqrt(v * v + 2 * into.Accel * d);
    EXPECT_NEAR(into.ImpactForce, speed * 0.145f, 1e-5f);
    EXPECT_NEAR(into.ImpactTime, (speed - v) / into.Accel, 1e-5f);
    // Two thirds fence normal (180) and one third reflection (150).
    const Vector3 r{0.5f, 0, -std::sqrt(0.75f)};
    // The vectors are blended, not the angles, so the heading comes out near 170.1, where
    // averaging the angles would give exactly 170.
    const Vector3 blend = (2.0f * Vector3{0, 0, -1} + r) / 3.0f;
    EXPECT_NEAR(into.ImpactLRDegree, std::atan2(blend.x, blend.z) / BallPhysicsUtil::cfRadian, 1e-2f);
    ASSERT_TRUE(off.IsUse);
    // A fence leaves 55 percent of the contact force on a roll, less than the 85 percent of the
    // cement wall in the next test.
    EXPECT_FLOAT_EQ(off.Force, into.ImpactForce * 0.55f);
    EXPECT_FLOAT_EQ(off.LRDegree, into.ImpactLRDegree);
    EXPECT_FALSE(off.IsImpact);
    EXPECT_FLOAT_EQ(ball->FenceImpactTime, into.EndTime);
    EXPECT_FLOAT_EQ(ball->FenceImpactForce, into.ImpactForce);
    EXPECT_TRUE(off.IsAfterFence);
}

TEST_F(BallChain, RollIntoAWallKeepsMoreForceAndThreeRunsAtMost) {
    Ground();
    // The inner faces are at z = 10 and z = -10, so the ball covers 10, then 20, then 20 units
    // between contacts.
    Box("Front", GameObjectLayer::VisCollision, {0, 1.5f, 10.5f}, {20, 3, 1}, M::HD_Cement);
    Box("Back", GameObjectLayer::VisCollision, {0, 1.5f, -10.5f}, {20, 3, 1}, M::HD_Stand);
    ASSERT_TRUE(Launch({0, 0.02f, 0}, 0, 0, 40));
    ASSERT_EQ(RollsInUse(), 3);
    EXPECT_EQ((std::vector<MeshAttribute>{Roll(0).ImpactMesh, Roll(1).ImpactMesh, Roll(2).ImpactMesh}),
              (std::vector<MeshAttribute>{M::HD_Cement, M::HD_Stand, M::HD_Cement}));
    EXPECT_FLOAT_EQ(Roll(1).Force, Roll(0).ImpactForce * 0.85f);
    // The third roll still ends in a contact, so the chain stops because of the limit of three,
    // not because the ball ran out of force.
    EXPECT_TRUE(Roll(2).IsImpact);
    // The chain ends at the third contact; the ball rests there.
    // The run rides 0.02 m above its start, the contact lies on the ray towards the stop point.
    ExpectNear(ball->GetPosition(ball->LiveTime + 5), Roll(2).ImpactPos, 0.03f);
}

TEST_F(BallChain, FirstPieceThatCannotBeSolvedFailsTheLaunchWithItsLine) {
    Engine::LogCapture log;
    EXPECT_FALSE(Launch({0, 0, 0}, 0.5f, 0, 10));
    // One message carrying the launch values is expected. The force in it is the speed times
    // 0.145, so 10 becomes 1.45.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  " AddForce Error!! fLHDegree = 0.5, fLRDegree = 0, v3StartPos = (0.00, 0.00, 0.00), fCalcForce = 1.45"}));
}

TEST_F(BallChain, AbsurdForceFailsInsteadOfFlyingForHours) {
    Engine::LogCapture log;
    EXPECT_FALSE(Launch({0, 1, 0}, 60, 0, 1e5f));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    // NaN needs its own case because comparisons with it are false, so a simple upper limit would
    // not catch it.
    EXPECT_FALSE(Launch({0, 1, 0}, 30, 0, std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(BallChain, RelaunchStartsFromClearedPieces) {
    Ground();
    Box("Fence", GameObjectLayer::VisCollision, {0, 1.5f, 30.5f}, {200, 3, 1}, M::FS_Fence);
    // The first launch is there to leave used flight pieces behind; the check on before makes sure
    // there was something to clear.
    ASSERT_TRUE(Launch({0, 1, 0}, 40, 0, 35));
    const int before = FlightsInUse();
    // The second ball rolls away from the fence, so a remaining flight, a second roll or a fence
    // time could only be left over from earlier state.
    ASSERT_TRUE(Launch({0, 0.02f, 0}, 0, 180, 5));
    EXPECT_GT(before, 0);
    EXPECT_EQ(FlightsInUse(), 0);
    EXPECT_EQ(RollsInUse(), 1);
    EXPECT_EQ(ball->FenceImpactTime, -1.0f);
}

}  // namespace

}  // namespace BallChainTestLocal

}  // namespace BallTest
