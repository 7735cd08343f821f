/*
 * Checks how a bunt and a full swing turn the contact point, timing and player statistics into a
 * launch record of two angles and a force. The fixtures write tuning tables with round numbers,
 * and the tests add their own entries before Start builds the match. Bunt tests then drive BuntAt
 * and read the result back from the shared match info, fixing the random seed where the outcome is
 * drawn. Swing tests call the angle and factor functions one by one, and the last test checks the
 * record that CalcHitInfo assembles from them.
 */
#include "match/acts/Batting.h"

#include "tests/match/acts/ActsFixture.h"

#include <vector>

namespace ActsTest {

namespace BuntAndHitModelTestLocal {

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Match::PitchRelease;
using D = DefaultBatterData;
using A = AddBatterData;
using B = Match::GameAct::Batting;

// Gives bunts a speed of 20 to 30, sideways angles of 10 to 30 on one side and -30 to -10 on the
// other, and heights split at 5 degrees. The range checks in the tests repeat these numbers, so
// change both together.
class BuntTest : public ActsFixture {
protected:
    void SetUp() override {
        ActsFixture::SetUp();
        db[int(D::NormalBuntedSpeed)] = 30.0f;
        ab[int(A::Add_NormalBuntedSpeedMin_Min)] = -20.0f;  // the slow end at 20 for contact 50
        db[int(D::NormalBuntedAngleL)] = 30.0f;
        // The Min and Max entries are equal, so the batter's statistic cannot move this end of the
        // range.
        ab[int(A::Add_NormalBuntedAngleLMin_Min)] = 10.0f;
        ab[int(A::Add_NormalBuntedAngleLMin_Max)] = 10.0f;
        db[int(D::NormalBuntedAngleR)] = -30.0f;
        ab[int(A::Add_NormalBuntedAngleRMin_Min)] = -10.0f;
        ab[int(A::Add_NormalBuntedAngleRMin_Max)] = -10.0f;
        db[int(D::NormalBuntedAngleVMin)] = -5.0f;
        db[int(D::NormalBuntedAngleVCenter)] = 5.0f;
        db[int(D::NormalBuntedAngleVMax)] = 20.0f;
    }
};

// A miss must leave the stored hit record alone, while the swing timing reads Normal whether or
// not the ball is met.
TEST_F(BuntTest, OnlyAPitchInTheStrikeZoneIsMet) {
    Start();
    Match::HitInfo before;
    // A marker no bunt here produces: if 77 is still there after the call, the record was not
    // replaced.
    before.LHValue = 77.0f;
    info().SetHitInfo(before);
    struct Case {
        Vector2 p;
        bool contact;
    };
    // The edges are not treated alike: x = -0.25 and y = 0.5 still count as contact, while x =
    // 0.25 and y = 1.1 are already misses.
    const Case cases[] = {{{0.3f, 0.8f}, false}, {{0.25f, 0.8f}, false}, {{0.0f, 1.1f}, false},
                          {{0.0f, 0.45f}, false}, {{-0.25f, 0.5f}, true}, {{0.1f, 0.9f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p.x * 100 + c.p.y);
        // Restored on each pass, because a contact in an earlier case overwrites the marker.
        info().SetHitInfo(before);
        EXPECT_EQ(batting().BuntAt({c.p.x, c.p.y, 5.0f}), c.contact);
        EXPECT_EQ(info().swingTiming(), Match::SwingTiming::Normal);
        EXPECT_EQ(info().hitInfo().LHValue == 77.0f, !c.contact);
    }
}

TEST_F(BuntTest, FoulBuntGoesBackAndDown) {
    // At 100 the foul branch is taken for every seed, so only the force still varies.
    db[int(D::NormalBuntedFoulPorb)] = 100.0f;
    Start();
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        ASSERT_TRUE(batting().BuntAt({0.0f, 0.8f, 0.5f}));
        const Match::HitInfo& hit = info().hitInfo();
        // Both angles are fixed for a foul; -60 lies outside the fixture's sideways ranges, which
        // end at -30.
        EXPECT_EQ((std::vector<float>{hit.LRValue, hit.LHValue}), (std::vector<float>{-60.0f, -10.0f}));
        EXPECT_TRUE(hit.hitForce >= 20.0f && hit.hitForce <= 30.0f) << hit.hitForce;
        EXPECT_FALSE(hit.hitSlice);
        EXPECT_EQ((std::vector<float>{hit.sliceAngle, hit.slicePoint}), (std::vector<float>{0.0f, 0.0f}));
        EXPECT_EQ(hit.hitPos, (Vector3{0.0f, 0.8f, 0.5f}));
    }
}

TEST_F(BuntTest, SideAndHeightRanges) {
    Start();
    bool left = false, right = false;
    // The side is drawn at random, so a single seed proves little; forty fixed seeds must show
    // both sides and stay repeatable. A foul's -60 would fit neither range and fail the test.
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        // Even seeds meet the ball at 0.9 and odd ones at 0.8, so both height ranges get twenty
        // draws.
        const bool high = seed % 2 == 0;
        ASSERT_TRUE(batting().BuntAt({0.0f, high ? 0.9f : 0.8f, 0.5f}));
        const Match::HitInfo& hit = info().hitInfo();
        if (hit.LRValue >= 10.0f && hit.LRValue <= 30.0f) left = true;
        else if (hit.LRValue >= -30.0f && hit.LRValue <= -10.0f) right = true;
        else ADD_FAILURE() << hit.LRValue;
        if (high) {
            EXPECT_TRUE(hit.LHValue >= 5.0f && hit.LHValue <= 20.0f) << hit.LHValue;
        } else {  // the centre's height counts as low
            EXPECT_TRUE(hit.LHValue >= -5.0f && hit.LHValue <= 5.0f) << hit.LHValue;
        }
        EXPECT_FALSE(hit.hitSlice);
    }
    EXPECT_TRUE(left && right);
}

TEST_F(BuntTest, PredictedAndForcedBunts) {
    Start();
    // A predicted bunt still reports contact, but its force and angles are stored as zero.
    batting().isPredictionHit = true;
    ASSERT_TRUE(batting().BuntAt({0.0f, 0.8f, 0.5f}));
    EXPECT_EQ((std::vector<float>{info().hitForce(), info().LRValue(), info().LHValue()}),
              (std::vector<float>{0, 0, 0}));

    // The prediction flag is still set here, so this also shows that forced values win over it.
    // The forced position replaces the one passed to BuntAt as well.
    force().Start();
    force().hitForce.isForceHit = true;
    force().hitForce.hitPosition = {0.1f, 0.7f, 0.3f};
    force().hitForce.LHValue = 15.0f;
    force().hitForce.LRValue = 20.0f;
    force().hitForce.hitForce = 25.0f;
    ASSERT_TRUE(batting().BuntAt({0.0f, 0.8f, 0.5f}));
    const Match::HitInfo& hit = info().hitInfo();
    EXPECT_EQ(hit.hitPos, (Vector3{0.1f, 0.7f, 0.3f}));
    EXPECT_EQ((std::vector<float>{hit.LHValue, hit.LRValue, hit.hitForce}), (std::vector<float>{15, 20, 25}));
    EXPECT_FALSE(hit.hitSlice);
}

// The count is two strikes before the foul; bunt readiness is what makes this foul an out.
TEST_F(BuntTest, TwoStrikeFoulBuntIsOut) {
    Start();
    info().SetBuntReady(true);
    info().SetFoul(true);
    info().strikeCount(2);
    EXPECT_EQ(Match::GameAct::CalcHitResult(&info(), -1, false), Match::HitResult::BuntOut);
}

// Sets a hit zone 0.2 wide and high inside a cut zone of 0.4, so offsets run to 0.1 and 0.2 from
// the centre. An angle grows in proportion to the offset within the zone that was hit.
class HitModelTest : public ActsFixture {
protected:
    void SetUp() override {
        ActsFixture::SetUp();
        db[int(D::HitZoneWidth)] = 0.2f;
        db[int(D::HitZoneHeight)] = 0.2f;
        db[int(D::CutZoneWidth)] = 0.4f;
        db[int(D::CutZoneHeight)] = 0.4f;
        db[int(D::HitBallVAngleSpot)] = 20.0f;
        db[int(D::HitBallVAngleSpotHeightUp)] = 40.0f;
        ab[int(A::Add_HitBallVAngleSpotHeightUp_Max)] = 20.0f;  // 10 more at contact 50
        db[int(D::HitBallVAngleSpotHeightDown)] = -10.0f;
        db[int(D::HitBallVAngleNormalHeightUp)] = 60.0f;
        db[int(D::HitTimingPull)] = 20.0f;
        db[int(D::HitTimingPush)] = 10.0f;
        db[int(D::HitBallHAngleSpotWidthIn)] = -30.0f;
        db[int(D::HitBallHAngleSpotWidthOut)] = 40.0f;
        db[int(D::HitBallHAngleNormalWidthOut)] = 60.0f;
    }
    // Use only after Start, since it reads the batter from the running match.
    const Match::Player* hitter() { return mgr->attackTeam()->curBatter(); }
};

TEST_F(HitModelTest, AnglesByOffsetTimingAndSide) {
    Start();
    EXPECT_NEAR(B::CalcHitLHAngle(hitter(), 0.0f, true), 20.0f, 1e-4f);
    // The upper edge of the hit zone gives the full 40 + 10 = 50. Below the centre, -0.05 is half
    // way from 20 to -10, which is 5. In the cut zone 0.1 is only half way from 20 to 60, which is
    // 40.
    EXPECT_NEAR(B::CalcHitLHAngle(hitter(), 0.1f, true), 50.0f, 1e-4f);
    EXPECT_NEAR(B::CalcHitLHAngle(hitter(), -0.05f, true), 5.0f, 1e-4f);
    EXPECT_NEAR(B::CalcHitLHAngle(hitter(), 0.1f, false), 40.0f, 1e-4f);

    EXPECT_NEAR(B::CalcHitLRAngle(hitter(), 0.0f, 0.5f, true), 5.0f, 1e-4f);  // no spot part at the centre
    // The offset part and the timing part are added: the full inside offset gives -30 and full
    // pull timing gives 20, together -10. In the first case half of the push value 10 gives 5.
    EXPECT_NEAR(B::CalcHitLRAngle(hitter(), -0.1f, -1.0f, true), -10.0f, 1e-4f);
    EXPECT_NEAR(B::CalcHitLRAngle(hitter(), 0.05f, 0.0f, true), 20.0f, 1e-4f);
    EXPECT_NEAR(B::CalcHitLRAngle(hitter(), 0.1f, 0.0f, false), 30.0f, 1e-4f);
}

TEST_F(HitModelTest, LeftHandedBatterMirrorsBothParts) {
    Start(true);
    // The same input gives -10 for a right-handed batter; the sign of the whole sum turns, not of
    // one part.
    EXPECT_NEAR(B::CalcHitLRAngle(hitter(), -0.1f, -1.0f, true), 10.0f, 1e-4f);
}

TEST_F(HitModelTest, LaunchAngleFactorBands) {
    const std::pair<D, float> bands[] = {{D::HitBallVAnglePowerMinus50, 0.1f}, {D::HitBallVAnglePowerMinus10, 0.5f},
                                         {D::HitBallVAnglePowerPlus30, 0.9f},  {D::HitBallVAnglePowerPlus40, 0.8f},
                                         {D::HitBallVAnglePowerPlus90, 0.2f}};
    for (const auto& [key, v] : bands) db[int(key)] = v;
    Start();
    struct Case {
        float lh, factor;
    };
    // The limits -10 and 30 themselves still give 1; a band's factor starts only beyond its limit.
    const Case cases[] = {{-55, 0.1f}, {-15, 0.5f}, {-10, 1.0f}, {0, 1.0f}, {30, 1.0f},
                          {35, 0.9f},  {45, 0.8f},  {95, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lh);
        EXPECT_EQ(B::GetHitScale_xHitAngle(c.lh), c.factor);
    }
}

TEST_F(HitModelTest, PitchLocationTimingAndPointFactors) {
    using C = DefaultCommonData;
    dc[int(C::Ball_Distance_Area1)] = 0.1f;
    dc[int(C::Ball_Distance_Area2)] = 0.2f;
    dc[int(C::Ball_Distance_Area3)] = 0.3f;
    dc[int(C::Ball_Distance_Area4)] = 0.4f;
    dc[int(C::Ball_Area1_Decrease)] = 0.9f;
    dc[int(C::Ball_Area2_Decrease)] = 0.8f;
    dc[int(C::Ball_Area5_Decrease)] = 0.5f;
    db[int(D::HitBallPowerPullBatting)] = 0.8f;
    db[int(D::HitBallPowerPushBatting)] = 1.2f;
    ab[int(A::Add_HitBallPowerSpot_Min)] = 1.0f;
    ab[int(A::Add_HitBallPowerSpot_Max)] = 1.4f;
    Start();
    struct Case {
        Vector2 p;
        float factor;
    };
    // The distance is measured from the edge of the strike zone, not its centre. x = 0.3 is 0.05
    // outside and falls in the first area, y = 1.25 is 0.15 above and falls in the second, and x =
    // 0.8 is 0.55 outside, past the last distance of 0.4, so it takes the fifth. The edge x = 0.25
    // costs no power, although a bunt there misses.
    const Case cases[] = {{{0.0f, 0.8f}, 1.0f}, {{0.25f, 0.8f}, 1.0f}, {{0.3f, 0.8f}, 0.9f},
                          {{0.0f, 1.25f}, 0.8f}, {{0.8f, 0.8f}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p.x * 100 + c.p.y);
        EXPECT_NEAR(B::GetHitScale_xBallHit(c.p), c.factor, 1e-6f);
    }
    EXPECT_EQ((std::vector<float>{B::GetHitScale_xHitTiming(-1), B::GetHitScale_xHitTiming(0),
                                  B::GetHitScale_xHitTiming(1)}),
              (std::vector<float>{0.8f, 1.0f, 1.2f}));
    // A statistic of 50 lies half way between 1.0 and 1.4, giving 1.2; the expected 1.44 is its
    // square, so the factor counts twice at the centre.
    EXPECT_NEAR(B::GetHitScale_xHitPoint(hitter(), {0, 0}, true), 1.44f, 1e-5f);
}

TEST_F(HitModelTest, PitchPowerAndDuelCorrection) {
    dp[int(DefaultPitcherData::PitchingFastBallPowerDefault)] = 0.1f;
    ap[int(AddPitcherData::Add_FastBallPower_Max)] = 0.2f;
    dp[int(DefaultPitcherData::PitchingBreakingBallPowerDefault)] = 0.05f;
    ap[int(AddPitcherData::Add_BreakingBallPower_Max)] = 0.1f;
    cv[int(CorrectionStatValueData::HittedFastBallSpeed_Limit)] = 10.0f;
    cv[int(CorrectionStatValueData::HittedBreakingBallSpeed_Limit)] = 5.0f;
    dp[int(DefaultPitcherData::PitchingCarelessPitchBallPower)] = 0.5f;
    stats[PitcherCard][int(PlayerStat::P_Stuff)] = 130;
    Start();
    // The pitch's power is taken away from 1: 0.1 plus half of 0.2 leaves 0.8 for a fast ball, and
    // 0.05 plus half of 0.1 leaves 0.9 for a breaking ball.
    EXPECT_NEAR(B::GetHitScale_xPitchForce(true, 50.0f), 0.8f, 1e-6f);
    EXPECT_NEAR(B::GetHitScale_xPitchForce(false, 50.0f), 0.9f, 1e-6f);
    // The sign follows the difference of the two numbers and the size follows the limit: ten
    // points up with limit 10 add 0.02, ten down with limit 5 take off 0.01.
    EXPECT_NEAR(B::GetHitScale_xCorrection(true, 60.0f, 50.0f), 1.02f, 1e-6f);
    EXPECT_NEAR(B::GetHitScale_xCorrection(false, 40.0f, 50.0f), 0.99f, 1e-6f);
    // No spread: the full stuff, held to the statistic range, and halved for a bad release.
    const Match::Player* thrower = mgr->defenseTeam()->pitcher();
    EXPECT_EQ(B::CalcBallPower(thrower, true, PitchRelease::Normal), 100.0f);
    // The halving comes before the cap: 130 * 0.5 = 65, where capping first would give 50.
    EXPECT_EQ(B::CalcBallPower(thrower, true, PitchRelease::Bad), 65.0f);
}

TEST_F(HitModelTest, RecordTakesTheProductAndNoTiming) {
    db[int(D::HitBallPowerSpot)] = 100.0f;
    // The pull, push and spot factors are neutral, so the spot power of 100 must come through the
    // product unchanged.
    db[int(D::HitBallPowerPullBatting)] = 1.0f;
    db[int(D::HitBallPowerPushBatting)] = 1.0f;
    ab[int(A::Add_HitBallPowerSpot_Min)] = 1.0f;
    ab[int(A::Add_HitBallPowerSpot_Max)] = 1.0f;
    Start();
    const Match::HitInfo hit = batting().CalcHitInfo(hitter(), {0.0f, 0.8f, 0.4f}, {0.0f, 0.0f}, 0.5f, true, false);
    EXPECT_TRUE(hit.active && hit.hitSlice);
    EXPECT_NEAR(hit.LHValue, 20.0f, 1e-4f);
    // The timing of 0.5 still shapes the angle, as 0.5 * 10 = 5, even though the record's own
    // timing field stays 0.
    EXPECT_NEAR(hit.LRValue, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.hitForce, 100.0f, 1e-3f);
    EXPECT_EQ(hit.hitTiming, 0.0f);
}

}  // namespace

}  // namespace BuntAndHitModelTestLocal

}  // namespace ActsTest
