/*
 * Checks how a swing becomes a contact zone, timing, force, launch angles and finally a play
 * result. Tests write their settings first, then call Start(), then query the batting code through
 * a whole swing or a single calculation. A swing leaves its outcome in the shared match info,
 * where the assertions read it back. Calling the zone angle calculations directly needs one
 * earlier zone check, because that check lays out the zones.
 */
#include "match/acts/Batting.h"

#include "engine/log/Debug.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "tests/match/acts/ActsFixture.h"

#include <vector>

namespace ActsTest {

namespace SwingTestLocal {

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Match::HitResult;
using Match::SwingTiming;
using HitZone = Match::GameAct::Batting::HitZone;
using D = DefaultBatterData;
using C = DefaultCommonData;

// Zones around the strike-zone centre (0, 0.8): hit 0.2 square, cut 0.4 square, power 0.1
// square. Contact between z 1.0 (pull) and -0.2 (push); foul tips up to 1.6 and down to -0.6.
class SwingTest : public ActsFixture {
protected:
    void SetUp() override {
        ActsFixture::SetUp();
        dc[int(C::SwingZone_Width)] = 0.9f;
        dc[int(C::SwingZone_Height)] = 1.0f;
        dc[int(C::Distance_Pull_Hit)] = 1.0f;
        dc[int(C::Distance_Push_Hit)] = -0.2f;
        // Each foul band starts where contact ends, so no depth falls between them. A depth
        // exactly on the shared edge counts as contact: 1.0 and -0.2 both give Power below.
        dc[int(C::Distance_Pull_Foul_Min)] = 1.0f;
        dc[int(C::Distance_Pull_Foul_Max)] = 1.6f;
        dc[int(C::Distance_Push_Foul_Min)] = -0.2f;
        dc[int(C::Distance_Push_Foul_Max)] = -0.6f;
        db[int(D::HitZoneWidth)] = 0.2f;
        db[int(D::HitZoneHeight)] = 0.2f;
        db[int(D::CutZoneWidth)] = 0.4f;
        db[int(D::CutZoneHeight)] = 0.4f;
        db[int(D::PowerZoneWidth)] = 0.1f;
        db[int(D::PowerZoneHeight)] = 0.1f;
    }
    HitZone XY(float x, float y) { return batting().CheckHitZoneXY(x, y, SwingzoneArea::None); }
};

TEST_F(SwingTest, DepthGivesTimingClassesFoulTipsAndMisses) {
    Start();
    struct Case {
        float z;
        SwingTiming timing;
        HitZone zone;
    };
    // At the centre of the zones, so any depth within the contact span makes contact.
    const Case cases[] = {
        {1.3f, SwingTiming::VeryFast, HitZone::Foul},   {2.0f, SwingTiming::VeryFast, HitZone::None},
        {1.0f, SwingTiming::VeryFast, HitZone::Power},  {0.6f, SwingTiming::Fast, HitZone::Power},
        {0.4f, SwingTiming::Normal, HitZone::Power},    {0.0f, SwingTiming::Slow, HitZone::Power},
        {-0.2f, SwingTiming::VerySlow, HitZone::Power}, {-0.4f, SwingTiming::VerySlow, HitZone::Foul},
        {-0.7f, SwingTiming::VerySlow, HitZone::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(batting().SwingAt({0.0f, 0.8f, c.z}, SwingzoneArea::None), c.zone);
        // Timing is recorded for misses too: z 2.0 gives None but still VeryFast.
        EXPECT_EQ(info().swingTiming(), c.timing);
        EXPECT_NEAR(info().hitTiming(), Match::GameAct::Batting::SwingT(c.z), 1e-6f);
        EXPECT_EQ(info().hitInfo().active, c.zone != HitZone::None);
    }
    // The limits anchor the scale at -1 and 1. On a straight line through them z 0.4 sits at 0 and
    // z 1.3 at -1.5, the timing the foul tests pass in.
    EXPECT_NEAR(Match::GameAct::Batting::SwingT(1.0f), -1.0f, 1e-6f);
    EXPECT_NEAR(Match::GameAct::Batting::SwingT(-0.2f), 1.0f, 1e-6f);
}

// With both distances at 1.0 the contact span is zero and cannot scale a depth, so the result must
// be exactly 0 and an error is logged.
TEST_F(SwingTest, EqualContactDistancesCountAsOnTime) {
    dc[int(C::Distance_Push_Hit)] = 1.0f;
    Start();
    Engine::LogCapture log;
    EXPECT_EQ(Match::GameAct::Batting::SwingT(0.3f), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "hit distances are equal"));
}

TEST_F(SwingTest, ZoneEdgesAreInsideAndACutOnlyPointNeedsItsChance) {
    Start();
    struct Case {
        Vector2 p;
        HitZone zone;
    };
    // Both cut-zone chances are 0, so every point that only the cut zone holds misses.
    const Case cases[] = {{{0.0f, 0.8f}, HitZone::Power},   {{0.05f, 0.8f}, HitZone::Power},
                          {{0.06f, 0.8f}, HitZone::Hit},    {{0.1f, 0.7f}, HitZone::Hit},
                          {{-0.1f, 0.9f}, HitZone::Hit},    {{0.15f, 0.8f}, HitZone::None},
                          {{0.21f, 0.8f}, HitZone::None},   {{0.0f, 1.01f}, HitZone::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p.x * 1000 + c.p.y);
        EXPECT_EQ(XY(c.p.x, c.p.y), c.zone);
    }
}

TEST_F(SwingTest, CutZoneSidesAndTheFoulChance) {
    db[int(D::CutZoneHitRate)] = 1.0f;
    Start();
    struct Case {
        Vector2 p;
        HitZone zone;
    };
    // Corners belong to Top and Bottom: (-0.15, 0.95) is both left of and above the hit zone, yet
    // gives Top. Left and Right are for points level with the hit zone.
    const Case cases[] = {{{-0.15f, 0.65f}, HitZone::CutZone_Bottom}, {{0.15f, 0.65f}, HitZone::CutZone_Bottom},
                          {{-0.15f, 0.95f}, HitZone::CutZone_Top},    {{-0.15f, 0.8f}, HitZone::CutZone_Left},
                          {{0.0f, 0.95f}, HitZone::CutZone_Top},      {{0.15f, 0.95f}, HitZone::CutZone_Top},
                          {{0.15f, 0.8f}, HitZone::CutZone_Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p.x * 1000 + c.p.y);
        EXPECT_EQ(XY(c.p.x, c.p.y), c.zone);
    }
}

// The hit chance is 0.2 + 0.3 = 0.5, or 50 on the 0 to 100 roll. With the foul chance at 1, a
// passed roll comes back as Foul instead of CutZone_Right, and a failed one as None.
TEST_F(SwingTest, CutZoneChancesBlendWithContact) {
    db[int(D::CutZoneHitRate)] = 0.2f;
    ab[int(AddBatterData::Add_CutZone_HitRate_Max)] = 0.6f;  // 0.3 more at contact 50
    db[int(D::CutZoneFoulRate)] = 1.0f;
    Start();
    std::vector<HitZone> got, expected;
    for (int seed = 1; seed <= 30; ++seed) {
        // Seeding twice with one value gives the expected roll and the zone check the same number.
        // This holds only while the chance roll is the check's first draw; another draw before it
        // would shift the sequence.
        Engine::Random::InitState(seed);
        expected.push_back(Engine::Random::Range(0.0f, 100.0f) <= 50.0f ? HitZone::Foul : HitZone::None);
        Engine::Random::InitState(seed);
        got.push_back(XY(0.15f, 0.8f));
    }
    EXPECT_EQ(got, expected);
}

// Force is the base 100, plus shares of it for timing and zone, plus a flat power bonus. The
// timing share scales with the size of t, using the pull value below zero and the push value
// above.
TEST_F(SwingTest, ForceSumsBaseTimingZoneAndPower) {
    db[int(D::Normal_HitPower)] = 100.0f;
    db[int(D::HitTimingPull_HitPower)] = 0.2f;
    db[int(D::HitTimingPush_HitPower)] = 0.1f;
    db[int(D::CutZoneHitPower)] = 0.1f;
    db[int(D::HitzoneHitPower)] = 0.3f;
    db[int(D::PowerZoneHitPower)] = 0.5f;
    ab[int(AddBatterData::Add_HitPowerMin_StatMin)] = 0.0f;  // the low end rises 0 to 10 with power
    ab[int(AddBatterData::Add_HitPowerMax_StatMin)] = 10.0f;
    ab[int(AddBatterData::Add_HitPowerMin_StatMax)] = 10.0f;  // the high end stays at 10
    ab[int(AddBatterData::Add_HitPowerMax_StatMax)] = 10.0f;
    Start();
    using B = Match::GameAct::Batting;
    struct Case {
        HitZone zone;
        float t;
        float force;
    };
    // Hit at t -0.5 gives 100 + 0.5 * 20 + 30 + 10 = 150. Foul and None add no zone share. At
    // power 100 the bonus range is 10 to 10, so the sums are fixed.
    const Case cases[] = {{HitZone::Power, 0.0f, 160}, {HitZone::Hit, -0.5f, 150}, {HitZone::CutZone_Top, 0.5f, 125},
                          {HitZone::Foul, 1.0f, 120},  {HitZone::None, -1.0f, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.zone));
        EXPECT_NEAR(B::CalcOutHitForce(100.0f, c.zone, c.t), c.force, 1e-3f);
    }
    // At power 0 the bonus is drawn from 0 to 10, so only bounds around 100 + 30 can be checked.
    const float weak = B::CalcOutHitForce(0.0f, HitZone::Hit, 0.0f);
    EXPECT_TRUE(weak >= 130.0f && weak <= 140.0f);
}

TEST_F(SwingTest, HitZoneAnglesByTimingSpotAndHand) {
    db[int(D::HitTimingPull)] = 20.0f;
    db[int(D::HitTimingPush)] = 10.0f;
    db[int(D::HitzoneSpot_H_MIN)] = -30.0f;
    db[int(D::HitzoneSpot_H_MAX)] = 30.0f;
    Start();
    XY(0.0f, 0.8f);  // places and sizes the zones
    Engine::LogCapture log;
    struct Case {
        float x, t;
        bool left;
        float lr;
    };
    // The spot angle runs from -30 at x -0.1 to 30 at x 0.1. At t -0.5 the timing part is half of
    // 20, added for a right-hander (-30 + 10 = -20) and subtracted for a left-hander (-30 - 10 =
    // -40). Positive t uses the push value: 30 + 0.5 * 10 = 35.
    const Case cases[] = {{-0.1f, -0.5f, false, -20.0f}, {-0.1f, -0.5f, true, -40.0f}, {0.1f, 0.5f, false, 35.0f},
                          {0.0f, 0.0f, false, 0.0f},     {0.1f, 1.0f, true, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 100 + c.t);
        EXPECT_NEAR(batting().CalcHitLRHitAngle(c.x, 0.8f, c.t, c.left), c.lr, 1e-4f);
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[CalcHitLRHitAngle] 스윙 존 LR - "));
}

TEST_F(SwingTest, CutZoneAnglesBySideAndPosition) {
    const std::pair<D, float> values[] = {
        {D::CutZoneSpotHeightUp_V_MIN, 10},   {D::CutZoneSpotHeightUp_V_MAX, 50},
        {D::CutZoneSpotHeightUp_H_MIN, -20},  {D::CutZoneSpotHeightUp_H_MAX, 20},
        {D::CutZoneSpotHeightDown_V_MIN, -5}, {D::CutZoneSpotHeightDown_V_MAX, -25},
        {D::CutZoneSpotHeightDown_H_MIN, -40}, {D::CutZoneSpotHeightDown_H_MAX, 40},
        {D::CutZoneSpotWidth_L_V_MIN, 0},     {D::CutZoneSpotWidth_L_V_MAX, 30},
        {D::CutZoneSpotWidth_L_H_MIN, -60},   {D::CutZoneSpotWidth_L_H_MAX, -20},
        {D::CutZoneSpotWidth_R_V_MIN, 0},     {D::CutZoneSpotWidth_R_V_MAX, 20},
        {D::CutZoneSpotWidth_R_H_MIN, 20},    {D::CutZoneSpotWidth_R_H_MAX, 60}};
    for (const auto& [key, v] : values) db[int(key)] = v;
    Start();
    XY(0.0f, 0.8f);
    Engine::LogCapture log;
    // Cut zone x -0.2..0.2, y 0.6..1.0; hit zone x -0.1..0.1, y 0.7..0.9.
    struct Case {
        HitZone zone;
        Vector2 p;
        float lh, lr;
    };
    // Top and Bottom take height from y and direction from x; the sides take both from x. Top at y
    // 0.95 is halfway from 0.9 to 1.0, so 10..50 gives 30. Bottom at x 0.1 is three quarters
    // across the cut zone, so -40..40 gives 20. Right at x 0.2 is on the outer edge and gets both
    // maxima.
    const Case cases[] = {{HitZone::CutZone_Top, {0.0f, 0.95f}, 30, 0},
                          {HitZone::CutZone_Bottom, {0.1f, 0.65f}, -15, 20},
                          {HitZone::CutZone_Left, {-0.15f, 0.7f}, 15, -40},
                          {HitZone::CutZone_Right, {0.2f, 0.8f}, 20, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.zone));
        EXPECT_NEAR(batting().CalcCutLHHitAngle(c.p.x, c.p.y, c.zone), c.lh, 1e-3f);
        EXPECT_NEAR(batting().CalcCutLRHitAngle(c.p.x, c.p.y, c.zone), c.lr, 1e-3f);
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[CalcCutLHHitAngle] 컷 존 LH - "));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[CalcCutLHHitAngle] 컷 존 LR - "));
    EXPECT_EQ(batting().CalcCutLHHitAngle(0.0f, 0.8f, HitZone::Hit), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "HitZone Is Error(Hit)"));
}

TEST(SwingFold, OverTheTopTurnsTheDirection) {
    struct Case {
        float lh, lr, folded;
    };
    // Above a height of 90, directions up to 90 are negated (30 to -30), and larger ones shift by
    // 180 (120 - 180 = -60, -120 + 180 = 60). A height of exactly 90 leaves the direction alone.
    const Case cases[] = {{100, 30, -30}, {100, 120, -60}, {100, -120, 60}, {100, 90, -90}, {90, 30, 30}, {20, 120, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lh * 1000 + c.lr);
        Match::HitInfo info;
        info.LHValue = c.lh;
        info.LRValue = c.lr;
        Match::GameAct::Batting::AdjustHitAngle(info);
        EXPECT_EQ(info.LRValue, c.folded);
        EXPECT_EQ(info.LHValue, c.lh);
    }
}

TEST_F(SwingTest, FoulAnglesFromTheBackNetPullOrPushPair) {
    // Default and Max are equal in each pair, so each angle is one known number. The 100 must not
    // appear in the results, as the back-net chance is not set here.
    db[int(D::FoulBackNetPlusAngleDefaultV)] = 100.0f;
    db[int(D::FoulBackNetPlusAngleVMax)] = 100.0f;
    db[int(D::FoulPullPlusAngleDefaultH)] = -35.0f;
    db[int(D::FoulPullPlusAngleHMax)] = -35.0f;
    db[int(D::FoulPushPlusAngleDefaultH)] = 40.0f;
    db[int(D::FoulPushPlusAngleHMax)] = 40.0f;
    Start();
    Match::HitInfo push;
    Match::GameAct::Batting::AdjustHitAngleByFoul(push);
    EXPECT_EQ((std::vector<float>{push.LHValue, push.LRValue}), (std::vector<float>{0.0f, 40.0f}));
    Match::HitInfo pull;
    // A negative direction selects the pull pair; the zero direction above selected push.
    pull.LRValue = -5.0f;
    Match::GameAct::Batting::AdjustHitAngleByFoul(pull);
    EXPECT_EQ(pull.LRValue, -35.0f);

    // A foul tip without the back-net outcome flies flat along the push pair.
    const Match::HitInfo tip = batting().CalcHitInfo_V2(nullptr, {0.0f, 0.8f, 1.3f}, HitZone::Foul, -1.5f);
    EXPECT_EQ((std::vector<float>{tip.LHValue, tip.LRValue, tip.hitTiming}), (std::vector<float>{0.0f, 40.0f, -1.5f}));
    EXPECT_TRUE(tip.active && tip.hitSlice);
}

// With the back-net chance at 1 the height becomes 100, which is past 90, so the direction also
// goes through the fold.
TEST_F(SwingTest, BackNetFoulGoesOverTheTopAndFolds) {
    db[int(D::NormalZoneFoulProbBackNet)] = 1.0f;
    db[int(D::FoulBackNetPlusAngleDefaultV)] = 100.0f;
    db[int(D::FoulBackNetPlusAngleVMax)] = 100.0f;
    Start();
    const Match::HitInfo tip = batting().CalcHitInfo_V2(nullptr, {0.0f, 0.8f, 1.3f}, HitZone::Foul, -1.5f);
    EXPECT_EQ(tip.LHValue, 100.0f);
    EXPECT_EQ(tip.LRValue, -0.0f);
}

TEST_F(SwingTest, SliceTakesTheLaunchValuesAndTheBattingSide) {
    db[int(D::Normal_HitPower)] = 120.0f;
    db[int(D::HitzoneSpot_Random_Min)] = 25.0f;
    db[int(D::HitzoneSpot_Random_Max)] = 25.0f;
    db[int(D::HitzoneSpot_H_MIN)] = -30.0f;
    db[int(D::HitzoneSpot_H_MAX)] = 30.0f;
    Start(true);
    // x 0.08 is past the power edge at 0.05 but within the hit edge at 0.1. Depth 0.4 is the
    // middle of the contact span, so timing adds nothing.
    ASSERT_EQ(batting().SwingAt({0.08f, 0.8f, 0.4f}, SwingzoneArea::None), HitZone::Hit);
    const Match::HitInfo& hit = info().hitInfo();
    EXPECT_EQ(hit.LHValue, 25.0f);
    // 0.08 is nine tenths of the way from -0.1 to 0.1, and -30 + 0.9 * 60 = 24.
    EXPECT_NEAR(hit.LRValue, 24.0f, 1e-4f);
    EXPECT_EQ(hit.hitForce, 120.0f);
    EXPECT_EQ(hit.hitPos, (Vector3{0.08f, 0.8f, 0.4f}));
    // Uses the stored direction rather than 24, because rounding could break an exact comparison.
    EXPECT_EQ(hit.sliceAngle, BallPhysicsUtil::CalculateHitBallSliceValue(25.0f, hit.LRValue, 120.0f, true));
    EXPECT_EQ(hit.slicePoint, BallPhysicsUtil::CalculateHitBallSliceTimeRate(120.0f));
}

TEST_F(SwingTest, ForcedMissAndForcedHit) {
    Start();
    force().Start();
    force().hitForce.isHitMiss = true;
    // This point gives Power in a normal swing, so the None comes from the override.
    EXPECT_EQ(batting().SwingAt({0.0f, 0.8f, 0.4f}, SwingzoneArea::None), HitZone::None);
    EXPECT_FALSE(info().hitInfo().active);

    force().hitForce.isHitMiss = false;
    force().hitForce.isForceHit = true;
    force().hitForce.hitPosition = {0.1f, 0.9f, 0.5f};
    force().hitForce.LHValue = 30.0f;
    force().hitForce.LRValue = -10.0f;
    force().hitForce.hitForce = 150.0f;
    // The swing point is outside the zones and far beyond contact depth, so the Hit and its stored
    // values come from the override.
    EXPECT_EQ(batting().SwingAt({0.5f, 0.1f, 5.0f}, SwingzoneArea::None), HitZone::Hit);
    const Match::HitInfo& hit = info().hitInfo();
    EXPECT_EQ(hit.hitPos, (Vector3{0.1f, 0.9f, 0.5f}));
    EXPECT_EQ((std::vector<float>{hit.LHValue, hit.LRValue, hit.hitForce}), (std::vector<float>{30, -10, 150}));
    EXPECT_EQ(hit.sliceAngle, BallPhysicsUtil::CalculateHitBallSliceValue(30.0f, -10.0f, 150.0f, false));
}

TEST_F(SwingTest, LaunchedBallResults) {
    Start();
    using Match::GameAct;
    // The integer decides first: 0 gives a home run and 2 a ground double. At -1 the flag chooses
    // between a ground double and a ground ball.
    EXPECT_EQ(GameAct::CalcHitResult(&info(), 0, false), HitResult::Homerun);
    EXPECT_EQ(GameAct::CalcHitResult(&info(), 2, false), HitResult::GroundDouble);
    EXPECT_EQ(GameAct::CalcHitResult(&info(), -1, true), HitResult::GroundDouble);
    EXPECT_EQ(GameAct::CalcHitResult(&info(), -1, false), HitResult::GroundBall);
    // The info keeps its state from here on, so the order matters: foul, then bunt, then a second
    // strike that turns the foul bunt into an out.
    info().SetFoul(true);
    EXPECT_EQ(GameAct::CalcHitResult(&info(), -1, false), HitResult::Foul);
    info().SetBuntReady(true);
    info().strikeCount(1);
    EXPECT_EQ(GameAct::CalcHitResult(&info(), -1, false), HitResult::Foul);
    info().strikeCount(2);
    EXPECT_EQ(GameAct::CalcHitResult(&info(), -1, false), HitResult::BuntOut);
    EXPECT_EQ(GameAct::CalcHitResult(&info(), nullptr), HitResult::BuntOut);  // no ball: no fence
}

TEST_F(SwingTest, ResultsWithoutContact) {
    Start();
    using ::CarelessPitchType;
    struct Case {
        bool swing;
        int balls, strikes, outs;
        CarelessPitchType careless;
        Vector2 p;
        HitResult result;
    };
    const Vector2 inside{0.0f, 0.8f};
    // The strike zone spans x -0.25..0.25 and y 0.5..1.1, with its left and bottom edges inside
    // and its right and top edges outside. Swinging makes an outside pitch a strike. On two
    // strikes, a swing at a wild pitch gives NotOut with 0 or 2 outs alike.
    const Case cases[] = {
        {false, 0, 0, 0, CarelessPitchType::Max, {0.4f, 0.8f}, HitResult::Ball},
        {false, 3, 0, 0, CarelessPitchType::Max, {0.4f, 0.8f}, HitResult::Balls},
        {false, 0, 0, 0, CarelessPitchType::Max, {-0.25f, 0.5f}, HitResult::Strike},  // left and bottom edges
        {false, 0, 0, 0, CarelessPitchType::Max, {0.25f, 0.8f}, HitResult::Ball},     // right edge
        {false, 0, 0, 0, CarelessPitchType::Max, {0.0f, 1.1f}, HitResult::Ball},      // top edge
        {true, 3, 1, 0, CarelessPitchType::Max, {0.4f, 0.8f}, HitResult::Strike},
        {false, 0, 2, 0, CarelessPitchType::Max, inside, HitResult::StrikeOut},
        {true, 0, 2, 0, CarelessPitchType::WildPitch, {0.0f, 0.1f}, HitResult::NotOut},
        {true, 0, 2, 2, CarelessPitchType::WildPitch, {0.0f, 0.1f}, HitResult::NotOut},
        {false, 0, 2, 0, CarelessPitchType::WildPitch, inside, HitResult::StrikeOut},  // taken
        {true, 0, 2, 0, CarelessPitchType::CenterPitch, inside, HitResult::StrikeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.swing << c.balls << c.strikes << EnumName(c.careless));
        info().SetSwing(c.swing);
        info().ballCount(c.balls);
        info().strikeCount(c.strikes);
        info().outCount(c.outs);
        // Edits a copy and stores it back whole, so the other pitch fields keep their values.
        Match::PitchInfo pitch = info().pitchInfo();
        pitch.carelessPitch = c.careless;
        info().SetPitchInfo(pitch);
        info().SetHitByPitch(false);
        EXPECT_EQ(Match::GameAct::CalcNonHitResult(&info(), c.p), c.result);
    }
    // The last case left a swinging third strike in the info, and being hit still takes
    // precedence.
    info().SetHitByPitch(true);
    EXPECT_EQ(Match::GameAct::CalcNonHitResult(&info(), inside), HitResult::HitByPitch);
}

}  // namespace

}  // namespace SwingTestLocal

}  // namespace ActsTest
