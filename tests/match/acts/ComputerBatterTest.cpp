/*
 * Holds the computer batter's choices to tables written by hand: how he sees a pitch, whether he
 * swings, which area he aims at, and when an armed swing or bunt is let go. Table values are
 * changed before Start(), after which the batting act is called. Where an exact draw is checked,
 * the test seeds the generator, makes the expected draw itself, seeds again with the same number
 * and calls the code. That works only while the code draws in the same order as the test.
 */
#include "match/acts/Batting.h"

#include "mechanism/ball/Spline.h"
#include "tests/match/acts/ActsFixture.h"

#include <string>
#include <vector>

namespace ActsTest {

namespace ComputerBatterTestLocal {

namespace {

using Engine::Vector2;
using Match::PitchRelease;
using Eye = Match::GameAct::Batting::AIBattingEye;
using G = GlobalConstType;

// Every swing factor 1 unless a test changes it, so a test sees one factor at work.
class ComputerBatterTest : public ActsFixture {
protected:
    // The base SetUp() runs first, so these neutral values lie on top of what it prepares. The
    // factors are multiplied, so a 1 drops out of the product.
    void SetUp() override {
        ActsFixture::SetUp();
        for (G key : {G::Swing_CASE1, G::Swing_CASE2, G::Swing_CASE3, G::Swing_CASE4, G::Swing_STRIKE_SWING_EYE_MAX,
                      G::Swing_BALL_SWING_EYE_MAX, G::Swing_0B0S, G::Swing_0B2S, G::Swing_3B1S, G::Swing_3B2S,
                      G::Swing_2B0S, G::Swing_3B0S, G::Swing_PITCHING_NORMAL, G::Swing_PITCHING_FAIL,
                      G::Swing_PITCHING_NORMAL_BALL, G::Swing_PITCHING_FAIL_BALL, G::Swing_BALL_DISTANCE_AREA1,
                      G::Swing_BALL_DISTANCE_AREA2, G::Swing_BALL_DISTANCE_AREA3, G::Swing_BALL_DISTANCE_AREA4,
                      G::Swing_BALL_DISTANCE_AREA5}) {
            gc[int(key)] = 1.0f;
        }
        for (int k = int(G::Swing_LOCATION_CENTER_C); k <= int(G::Swing_LOCATION_OUT_L); ++k) gc[k] = 1.0f;
        // Four limits split the space outside the strike zone into five bands by distance from its
        // edge: up to 0.1, 0.2, 0.3, 0.4, and beyond.
        cf[int(GameConfigType::StrikeZoneDistance1)] = 0.1f;
        cf[int(GameConfigType::StrikeZoneDistance2)] = 0.2f;
        cf[int(GameConfigType::StrikeZoneDistance3)] = 0.3f;
        cf[int(GameConfigType::StrikeZoneDistance4)] = 0.4f;
        dc[int(DefaultCommonData::Distance_Pull_Hit)] = 1.0f;
        dc[int(DefaultCommonData::Distance_Push_Hit)] = -0.2f;
    }
    // The default count of 1-1 has no factor of its own, so the count stays out of tests that pass
    // none.
    bool Swings(PitchRelease release, Vector2 p, int balls = 1, int strikes = 1, bool left = false) {
        return batting().IsActiveAISwing(release, p, balls, strikes, left);
    }
};

const Vector2 Middle{0.0f, 0.8f};

TEST_F(ComputerBatterTest, PerceivedPitchByRelease) {
    gc[int(G::Hit_Focus_POWER)] = 0.5f;
    Start();
    using B = Match::GameAct::Batting;
    // A good release is seen as it is.
    EXPECT_EQ(B::CalcAISwingCase(PitchRelease::Good, Middle), Eye::S4S);
    EXPECT_EQ(B::CalcAISwingCase(PitchRelease::Perfect, {0.4f, 0.8f}), Eye::B4B);
    EXPECT_EQ(B::CalcAISwingCase(PitchRelease::Bad, {0.25f, 0.8f}), Eye::B4B);  // an edge is a ball
    // A normal release blurs the point by up to 0.5.
    const Vector2 edge{0.2f, 0.8f};
    // The true point lies 0.05 inside the edge at 0.25, so the blur can carry it out, which turns
    // S4S into S4B. The comparisons are strict because the edge itself is a ball.
    std::vector<Eye> got, expected;
    for (int seed = 1; seed <= 30; ++seed) {
        Engine::Random::InitState(seed);
        const Vector2 q = edge + Engine::Random::insideUnitCircle() * 0.5f;
        expected.push_back(q.x > -0.25f && q.x < 0.25f && q.y > 0.5f && q.y < 1.1f ? Eye::S4S : Eye::S4B);
        Engine::Random::InitState(seed);
        got.push_back(B::CalcAISwingCase(PitchRelease::Normal, edge));
    }
    EXPECT_EQ(got, expected);
}

// A product of 1 is a chance of 100 percent, which no draw from 0 to 100 exceeds.
TEST_F(ComputerBatterTest, ProductOfOneAlwaysSwings) {
    Start();
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        EXPECT_TRUE(Swings(PitchRelease::Good, Middle));
    }
}

TEST_F(ComputerBatterTest, ProductOfZeroNeverSwingsUnlessForced) {
    gc[int(G::Swing_CASE1)] = 0.0f;
    Start();
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        EXPECT_FALSE(Swings(PitchRelease::Good, Middle));
    }
    // Starting the force system is enough to override a product of zero; no force field has to be
    // set.
    force().Start();
    EXPECT_TRUE(Swings(PitchRelease::Good, Middle));
}

// The changed factors multiply to 0.5 * 0.8 * 0.5 * 1.5 = 0.3, hence the limit of 30 below. The
// count 0-0 is passed so that Swing_0B0S takes part.
TEST_F(ComputerBatterTest, StrikeDownTheMiddleDrawsTheProduct) {
    gc[int(G::Swing_CASE1)] = 0.5f;
    gc[int(G::Swing_STRIKE_SWING_EYE_MAX)] = 0.8f;
    gc[int(G::Swing_0B0S)] = 0.5f;
    gc[int(G::Swing_LOCATION_CENTER_C)] = 1.5f;
    Start();
    std::vector<bool> got, expected;
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        expected.push_back(Engine::Random::Range(0.0f, 100.0f) <= 30.0f);
        Engine::Random::InitState(seed);
        got.push_back(Swings(PitchRelease::Good, Middle, 0, 0));
    }
    EXPECT_EQ(got, expected);
}

TEST_F(ComputerBatterTest, CountFactorsByFirstMatch) {
    for (G key : {G::Swing_0B0S, G::Swing_0B2S, G::Swing_3B1S, G::Swing_3B2S, G::Swing_2B0S, G::Swing_3B0S}) {
        gc[int(key)] = 0.0f;
    }
    Start();
    struct Case {
        int balls, strikes;
        bool swings;
    };
    // The six counts with an entry meet a factor of 0, while 1-1, 2-2 and 0-1 have none and keep
    // the product of 1.
    const Case cases[] = {{0, 0, false}, {0, 2, false}, {3, 1, false}, {3, 2, false}, {2, 0, false},
                          {3, 0, false}, {1, 1, true},  {2, 2, true},  {0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balls) + "-" + std::to_string(c.strikes));
        EXPECT_EQ(Swings(PitchRelease::Good, Middle, c.balls, c.strikes), c.swings);
    }
}

TEST_F(ComputerBatterTest, ReleaseFactorsBySeenKind) {
    gc[int(G::Swing_PITCHING_NORMAL)] = 0.0f;
    gc[int(G::Swing_PITCHING_FAIL_BALL)] = 0.0f;
    // Bad and normal releases see the pitch as it is.
    gc[int(G::Hit_Focus_NORMAL)] = 0.0f;
    gc[int(G::Hit_Focus_POWER)] = 0.0f;
    Start();
    const Vector2 ball{0.3f, 0.8f};  // 0.05 outside: the first distance band
    // A strike takes the plain release factor and a ball the _BALL one, so the normal release is
    // refused on the strike and the bad one on the ball.
    EXPECT_FALSE(Swings(PitchRelease::Normal, Middle));
    EXPECT_TRUE(Swings(PitchRelease::Bad, Middle));
    EXPECT_TRUE(Swings(PitchRelease::Normal, ball));
    EXPECT_FALSE(Swings(PitchRelease::Bad, ball));
    EXPECT_TRUE(Swings(PitchRelease::Good, ball));
}

TEST_F(ComputerBatterTest, DistanceBandsForBallsOnly) {
    gc[int(G::Swing_BALL_DISTANCE_AREA2)] = 0.0f;
    gc[int(G::Swing_BALL_DISTANCE_AREA5)] = 0.0f;
    Start();
    struct Case {
        Vector2 p;
        bool swings;
    };
    // The distances beyond the edge are, in order, 0.05 (band 1), 0.15 (band 2), 0.25 above the
    // top (band 3), then 0.45 below the bottom and 0.45 to the side (both band 5). Middle is a
    // strike and takes no distance factor.
    const Case cases[] = {{{0.3f, 0.8f}, true},  {{0.4f, 0.8f}, false}, {{0.0f, 1.35f}, true},
                          {{0.0f, 0.05f}, false}, {{0.7f, 0.8f}, false}, {Middle, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p.x * 100 + c.p.y);
        EXPECT_EQ(Swings(PitchRelease::Good, c.p), c.swings);
    }
}

TEST_F(ComputerBatterTest, LocationSwapsInsideAndOutsideForALeftHandedBatter) {
    // The two points reach these zeroed entries only with a left-handed batter: the left of the
    // zone is his outside, so the top left becomes OUT_H and the middle right IN_C.
    gc[int(G::Swing_LOCATION_OUT_H)] = 0.0f;
    gc[int(G::Swing_LOCATION_IN_C)] = 0.0f;
    Start();
    const Vector2 topLeft{-0.2f, 1.05f};  // course 0
    const Vector2 midRight{0.2f, 0.8f};   // course 5
    EXPECT_TRUE(Swings(PitchRelease::Good, topLeft, 1, 1, false));
    EXPECT_FALSE(Swings(PitchRelease::Good, topLeft, 1, 1, true));
    EXPECT_TRUE(Swings(PitchRelease::Good, midRight, 1, 1, false));
    EXPECT_FALSE(Swings(PitchRelease::Good, midRight, 1, 1, true));
}

// A path straight down the middle from z 18 to the plate.
Spline StraightPath() {
    Spline path;
    path.Initialize(5, {{0, 0.8f, 18.0f}, {0, 0.8f, 13.5f}, {0, 0.8f, 9.0f}, {0, 0.8f, 4.5f}, {0, 0.8f, 0.0f}});
    return path;
}

TEST_F(ComputerBatterTest, ArmedSwingReleasesOnceAtDepthOrArrival) {
    // Only course 5 has weight, so the area drawn is Mid_right whatever the seed.
    courseAVG = {0, 0, 0, 0, 0, 9, 0, 0, 0};
    Start();
    std::vector<std::string> issued;
    batting().commands.OnSwing_V2 = [&](SwingzoneArea area, bool force) {
        issued.push_back("swing:" + EnumName(area) + (force ? ":force" : ""));
    };
    batting().commands.OnBunt = [&](bool force) { issued.push_back(std::string("bunt") + (force ? ":force" : "")); };
    const Spline path = StraightPath();
    // Reach time 0.5 s: the look-ahead point reaches z 1 once 0.055 + timing >= 0.4722.
    batting().ForceSwingAI(1.0f);
    // The third argument is the time over the reach time, 0.40 / 0.5 = 0.8. Here 0.40 + 0.055 =
    // 0.455 falls short of 0.4722; at 0.42 the sum is 0.475 and the swing goes.
    batting().CheckBattingAI(&path, 0.40f, 0.8f, 0.5f);
    EXPECT_TRUE(issued.empty());
    batting().CheckBattingAI(&path, 0.42f, 0.84f, 0.5f);
    batting().CheckBattingAI(&path, 0.44f, 0.88f, 0.5f);
    EXPECT_EQ(issued, (std::vector<std::string>{"swing:Mid_right:force"}));
    EXPECT_FALSE(batting().aiSwing);

    // A swing set deeper than the pitch ever gets goes at arrival.
    issued.clear();
    // The path ends at z 0, so a depth of -5 is never reached: ratio 0.6 releases nothing, ratio 1
    // does.
    batting().ForceSwingAI(-5.0f);
    batting().CheckBattingAI(&path, 0.3f, 0.6f, 0.5f);
    batting().CheckBattingAI(&path, 0.5f, 1.0f, 0.5f);
    EXPECT_EQ(issued, (std::vector<std::string>{"swing:Mid_right:force"}));

    // A bunt looks 0.17 s ahead.
    issued.clear();
    // The bunt is armed through its fields. 0.29 + 0.17 = 0.46 is too early, 0.31 + 0.17 = 0.48 is
    // past 0.4722.
    batting().aiBunt = true;
    batting().aiHitPosZ = 1.0f;
    batting().CheckBattingAI(&path, 0.29f, 0.58f, 0.5f);
    batting().CheckBattingAI(&path, 0.31f, 0.62f, 0.5f);
    EXPECT_EQ(issued, (std::vector<std::string>{"bunt:force"}));
    EXPECT_FALSE(batting().aiBunt);
}

TEST_F(ComputerBatterTest, SwingAreaByReportWeights) {
    courseAVG = {3, 0, 0, 0, 0, 0, 0, 0, 1};
    Start();
    std::vector<SwingzoneArea> got, expected;
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        // The weights add up to 4 and the integer draw leaves out its upper bound, so 0, 1 and 2
        // fall to the first cell and 3 to the ninth.
        expected.push_back(Engine::Random::Range(0, 4) < 3 ? SwingzoneArea::Top_left : SwingzoneArea::Bottom_right);
        Engine::Random::InitState(seed);
        got.push_back(batting().CalcAISwingzoneArea());
    }
    EXPECT_EQ(got, expected);
}

TEST_F(ComputerBatterTest, NoWeightsNoArea) {
    Start();
    EXPECT_EQ(batting().CalcAISwingzoneArea(), SwingzoneArea::None);
}

TEST_F(ComputerBatterTest, AutoTrackingStaysInTheZone) {
    db[int(DefaultBatterData::ChaseAccuracy)] = 1.0f;
    ab[int(AddBatterData::Add_ChaseAccuracy_Max)] = 1.0f;  // taken at 100: 2 in all, 0.144 m
    Start();
    // Put away from Middle on purpose: tracking has to bring the indicator onto the pitch point
    // itself, while the tracked point may miss it by the scatter.
    batting().SetHitIndicatorPos(0.2f, 0.2f);
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        batting().CalcAutoTrackingPos({0.0f, 0.8f});
        EXPECT_LE((batting().autoTrackingPos - Middle).magnitude(), 0.144f + 1e-5f);
    }
    EXPECT_EQ(batting().hitIndicatorPos, Middle);
    // A scatter of 0.144 can't bring this point back into the zone, so any draw ends on the
    // nearest corner.
    batting().CalcAutoTrackingPos({1.0f, -1.0f});
    EXPECT_NEAR(batting().autoTrackingPos.x, 0.25f, 1e-6f);
    EXPECT_NEAR(batting().autoTrackingPos.y, 0.5f, 1e-6f);
}

TEST_F(ComputerBatterTest, ReleaseDepthAndBuntSide) {
    Start();
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        const float z = Match::GameAct::Batting::CalcAIHitPosZ();
        EXPECT_TRUE(z >= -0.2f && z <= 1.0f) << z;
    }
    EXPECT_EQ(batting().GetAIBuntType(), Match::BuntType::Left);
    EXPECT_FALSE(batting().IsActiveAIBunt());
}

}  // namespace

}  // namespace ComputerBatterTestLocal

}  // namespace ActsTest
