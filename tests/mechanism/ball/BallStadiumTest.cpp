/*
 * Plays whole hits in the sample stadium loaded from a prefab, to see flights, bounces, rolls and
 * fair or foul calls work together on real colliders. Each test launches one ball and then reads
 * which piece met what. Angles are measured from the line to centre field, with negative values
 * towards left field.
 */
#include "engine/serialize/Prefab.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallUtility.h"
#include "tests/mechanism/ball/BallFixture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>

namespace BallTest {

namespace BallStadiumTestLocal {

namespace {

using M = MeshAttribute;

// The sample stadium of data/: ground and mound, fences, the cement centre wall, the home-run
// checker behind them, stands, the back net and the side walls.
class BallStadium : public BallFixture {
protected:
    void SetUp() override {
        // This override replaces the fixture's SetUp, so it has to call it itself.
        BallFixture::SetUp();
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/resources/Mechanism/BallFlightStadium.prefab.json");
        ASSERT_TRUE(in);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The capture has to exist before the prefab is built, or errors logged while loading
        // would be missed.
        Engine::LogCapture log;
        ASSERT_NE(Engine::Prefab::Instantiate(nlohmann::json::parse(text)), nullptr);
        ASSERT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
    // Distance from the origin along the ground; height is left out.
    float Radius(Vector3 p) const { return std::sqrt(p.x * p.x + p.z * p.z); }
};

TEST_F(BallStadium, FlyToCentreGoesOverTheChecker) {
    ASSERT_TRUE(Launch({0, 1, 0}, 30, 0, 48));
    int index = -1;
    ASSERT_TRUE(ball->IsOverFence(index));
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(Radius(Flight(0).HomeRun_Pos), 121.0f, 0.5f);
    EXPECT_GT(Flight(0).HomeRun_Pos.y, 5.0f);
    EXPECT_FALSE(Vesk::BallUtility::CheckFoulBall(ball, -1));
}

TEST_F(BallStadium, LineDriveMeetsTheLeftFieldFence) {
    ASSERT_TRUE(Launch({0, 1, 0}, 6, -30, 80));
    Vector3 point;
    int index = -1;
    ASSERT_TRUE(ball->IsCollision(point, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Flight(0).ImpactMesh, M::FS_Fence);
    EXPECT_LT(Flight(0).Real_Pick_Impact_Pos.y, 3.0f);
    // The ball meets the fence below 3 m and turns back, so the checker behind it is never passed.
    EXPECT_FALSE(ball->IsOverFence(index));
    EXPECT_GT(std::fabs(Flight(1).LRDegree), 90.0f);  // back into the field
}

TEST_F(BallStadium, LowLinerBouncesOffTheMoundWithoutCorrection) {
    ASSERT_TRUE(Launch({0, 1, 0}, 2, 0, 30));
    EXPECT_EQ(Flight(0).ImpactMesh, M::MD_Mound);
    // Only fences count as a fence collision, so the mound leaves FenceImpactTime at -1.
    EXPECT_FALSE(Flight(0).IsFenceCollision);
    EXPECT_EQ(ball->FenceImpactTime, -1.0f);
    // Off the mound's front face straight back, still falling as steeply.
    EXPECT_NEAR(std::fabs(Flight(0).ImpactLRDegree), 180.0f, 1e-2f);
    // An upright face reverses only the level part of the motion. The vertical part keeps its
    // negative sign, so the new angle points down too.
    EXPECT_NEAR(Flight(0).ImpactLHDegree, std::asin(Flight(0).Impact_In_Vector.y) / BallPhysicsUtil::cfRadian, 1e-2f);
}

TEST_F(BallStadium, FairBallThatBouncesFoulAndOutIsMarked) {
    // Set before Launch, because the track is worked out there. The bend aims at -44.5, still
    // inside the line at -45, so the first landing is fair, but the heading at impact has already
    // turned past -45.
    ball->SetSlice(true, 1.5f, 0.2f);
    ASSERT_TRUE(Launch({0, 1, 0}, 18, -43, 42));
    EXPECT_LT(Flight(0).ImpactLRDegree, -45.0f);
    EXPECT_FALSE(Vesk::BallUtility::CheckFoulBall(ball, -1));
    int index = -1;
    ASSERT_TRUE(ball->IsOutSideFenceAfterFair(index));
    // The second flight is the one that leaves the field, so the fair call from the first landing
    // stands.
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(Vesk::Mechanism::Utility::IsFloor(Flight(1).ImpactPos));
}

TEST_F(BallStadium, GrounderComesToRestOnTheGrass) {
    ASSERT_TRUE(Launch({0, 0.02f, 0.5f}, 0, 20, 30));
    ASSERT_EQ(RollsInUse(), 1);
    // The roll ended by losing its speed, not by hitting something.
    EXPECT_FALSE(Roll(0).IsImpact);
    const Vector3 rest = ball->GetPosition(ball->LiveTime + 1);
    EXPECT_TRUE(Vesk::Mechanism::Utility::IsFloor(rest));
    EXPECT_FALSE(Vesk::BallUtility::CheckFoulBall(ball, -1));
}

}  // namespace

}  // namespace BallStadiumTestLocal

}  // namespace BallTest
