#include "match/acts/Pitching.h"

#include "engine/log/Debug.h"
#include "match/flow/GameModule.h"
#include "match/hub/Module.h"
#include "match/state/Player.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/PitchInfo.h"
#include "tests/match/acts/ActsFixture.h"

#include <cmath>
#include <vector>

namespace ActsTest {

namespace PitchingTestLocal {

namespace {

using Engine::Vector2;
using ::CarelessPitchType;
using Match::PitchRelease;
using DPD = DefaultPitcherData;
using APD = AddPitcherData;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class PitchingTest : public ActsFixture {
protected:
    // Stamina out of 100 and five fatigue bands below half of it, whose penalties of the kind
    // starting at `firstPenalty` are 2, 4, 7, 10 and 15.
    void FatigueBands(DefaultPitcherData firstPenalty) {
        dp[int(DPD::Stamina_MAX_Value)] = 100.0f;
        const float areas[] = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
        const float penalties[] = {2.0f, 4.0f, 7.0f, 10.0f, 15.0f};
        for (int k = 0; k < 5; ++k) {
            dp[int(DPD::Stamina_Panelty_1_Area) + k] = areas[k];
            dp[int(firstPenalty) + k] = penalties[k];
        }
    }
    // The fielding side's pitcher, standing on the mound (fatigue counts only there).
    Match::Player* PitcherOnTheMound() {
        Match::Player* thrower = pitching().pitcher();
        if (!thrower) return nullptr;
        pitcherActor.SetPlayerPosition(Vesk::Mechanism::E_PLAYER_POSITION::ePP_P);
        return thrower->Initialize(&pitcherActor, false) ? thrower : nullptr;
    }

    Vesk::Mechanism::Actor pitcherActor;  // outlives the match, which TearDown destroys
};

// The first uniform draw in [0, 1] decides against the cumulative bounds 0.2, 0.5 and 0.7:
// careless 0.2, hit batter 0.3 inside, wild pitch 0.2 in the dirt, at equal statistics.
TEST_F(PitchingTest, CarelessDrawFollowsTheCumulativeBounds) {
    dp[int(DPD::PitchingCarelessPitchDefault)] = 0.1f;
    ap[int(APD::Add_CarelessPitch_Max)] = 0.2f;  // the blend at control 50 adds 0.1
    dp[int(DPD::PitchingHitByPitchDefault)] = 0.3f;
    dp[int(DPD::PitchingPastballDefault)] = 0.2f;
    dp[int(DPD::PitchingHitByPitchLocationIncourse)] = 0.3f;
    dp[int(DPD::PitchingPastballLocationHeight)] = 0.4f;
    Start();
    const Vector2 insideLow{-0.35f, 0.3f};
    std::vector<CarelessPitchType> drawn, expected;
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        const float r = Engine::Random::Range(0.0f, 1.0f);
        expected.push_back(r >= 0.7f   ? CarelessPitchType::Max
                           : r < 0.2f  ? CarelessPitchType::CenterPitch
                           : r < 0.5f  ? CarelessPitchType::HitByPitch
                                       : CarelessPitchType::WildPitch);
        Engine::Random::InitState(seed);
        drawn.push_back(pitching().CalcCarelessPitch(insideLow, false));
    }
    EXPECT_EQ(drawn, expected);
    // The draw keeps its chances, so the kinds drawn over many pitches can be held to them.
    EXPECT_NEAR(pitching().carelessOdds.center, 0.2f, 1e-6f);
    EXPECT_NEAR(pitching().carelessOdds.hitByPitch, 0.3f, 1e-6f);
    EXPECT_NEAR(pitching().carelessOdds.wildPitch, 0.2f, 1e-6f);

    // Outside the inside band no batter is hit, at the pastball height no wild pitch is thrown.
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        const CarelessPitchType kind = pitching().CalcCarelessPitch({-0.3f, 0.4f}, false);
        EXPECT_TRUE(kind == CarelessPitchType::CenterPitch || kind == CarelessPitchType::Max) << seed;
    }
    EXPECT_EQ(pitching().carelessOdds.hitByPitch, 0.0f);
    EXPECT_EQ(pitching().carelessOdds.wildPitch, 0.0f);
    // After a failed draw one of the three kinds always comes.
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        EXPECT_NE(pitching().CalcCarelessPitch(insideLow, true), CarelessPitchType::Max) << seed;
    }
}

TEST_F(PitchingTest, NegativeChancesCountAsNone) {
    dp[int(DPD::PitchingCarelessPitchDefault)] = -0.5f;
    dp[int(DPD::PitchingPastballDefault)] = -0.2f;
    dp[int(DPD::PitchingPastballLocationHeight)] = 0.4f;
    Start();
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        EXPECT_EQ(pitching().CalcCarelessPitch({0.0f, 0.1f}, true), CarelessPitchType::Max) << seed;
    }
}

TEST_F(PitchingTest, DuelCorrectionWidensTheCarelessBound) {
    dp[int(DPD::PitchingCarelessPitchDefault)] = 0.4f;
    cv[int(CorrectionStatValueData::CareLessPitch_Limit)] = 50.0f;
    stats[PitcherCard][int(PlayerStat::P_Control)] = 60;  // a gap of 10: the duel gives 0.2
    Start();
    // t1 = 0.4 * (1 + 50 * 0.01 * 0.2) = 0.44.
    std::vector<bool> centre, expected;
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        expected.push_back(Engine::Random::Range(0.0f, 1.0f) < 0.44f);
        Engine::Random::InitState(seed);
        centre.push_back(pitching().CalcCarelessPitch({0.0f, 0.8f}, false) == CarelessPitchType::CenterPitch);
    }
    EXPECT_EQ(centre, expected);
}

TEST_F(PitchingTest, AdjustmentsByCarelessKind) {
    Start();
    info().swingzoneArea = SwingzoneArea::Bottom_right;
    struct Case {
        CarelessPitchType kind;
        int tid;
        Vector2 pos;
        PitchRelease release;
    };
    // No scatter class is configured, so a clean pitch keeps its aim.
    const Case cases[] = {
        {CarelessPitchType::CenterPitch, FastBall, {0.5f / 3.0f, 0.6f}, PitchRelease::Bad},
        {CarelessPitchType::WildPitch, Breaking, {0.2f, 0.1f}, PitchRelease::Good},
        {CarelessPitchType::HitByPitch, Breaking, {-0.55f, 0.9f}, PitchRelease::Good},
        {CarelessPitchType::Max, Breaking, {0.2f, 0.9f}, PitchRelease::Good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        int tid = Breaking;
        Vector2 pos{0.2f, 0.9f};
        PitchRelease release = PitchRelease::Good;
        pitching().AdjustPitching(c.kind, tid, pos, release);
        EXPECT_EQ(tid, c.tid);
        ExpectNear(pos, c.pos);
        EXPECT_EQ(release, c.release);
    }
}

TEST_F(PitchingTest, LeftHandedBatterIsHitFromTheOtherSide) {
    Start(true);
    int tid = FastBall;
    Vector2 pos{-0.2f, 0.9f};
    PitchRelease release = PitchRelease::Normal;
    pitching().AdjustPitching(CarelessPitchType::HitByPitch, tid, pos, release);
    ExpectNear(pos, {0.55f, 0.9f});
}

// A versus module, so that the match counts as a network game.
class NetModule : public Match::Module {
public:
    Match::PlayModuleType GetModuleType() const override { return Match::PlayModuleType::NetPlay; }
};

TEST_F(PitchingTest, ZonePositionsAndTheNetworkSwap) {
    // Only the single-player modules are made here, so a stand-in reports the versus type.
    parts.module = [](Match::PlayModuleType, Match::GameManager&) { return std::make_unique<NetModule>(); };
    Start();
    const float dx = 0.5f / 3.0f;
    const float dy = 0.2f;
    struct Case {
        SwingzoneArea area;
        Vector2 pos;
    };
    const Case cases[] = {{SwingzoneArea::None, {0, 0.8f}},       {SwingzoneArea::Top_left, {-dx, 0.8f + dy}},
                          {SwingzoneArea::Mid_center, {0, 0.8f}}, {SwingzoneArea::Mid_right, {dx, 0.8f}},
                          {SwingzoneArea::Bottom_center, {0, 0.8f - dy}}, {SwingzoneArea::Max, {0, 0.8f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.area));
        ExpectNear(pitching().GetZonePos(c.area), c.pos);
    }

    // The away team, the user's, bats: in a versus match left and right trade places.
    mgr->ChangeModule(Match::PlayModuleType::SingleView, true);
    ASSERT_TRUE(mgr->isNetworkGame());
    ExpectNear(pitching().GetZonePos(SwingzoneArea::Top_left), {dx, 0.8f + dy});
    ExpectNear(pitching().GetZonePos(SwingzoneArea::Bottom_center), {0, 0.8f - dy});
}

TEST_F(PitchingTest, ScatterClassesTakeTheirShareOfTheHundred) {
    dp[int(DPD::Pitchig_Target_Range_Best)] = 10.0f;        // best radius up to 0.05
    dp[int(DPD::Pitchig_Extend_Side_Good_Range)] = 0.2f;     // good radius up to 0.15 at control 50
    dp[int(DPD::Pitchig_Extend_Center_Good_Range)] = 0.1f;
    dp[int(DPD::Pitchig_Extend_Side_Normal_Range)] = 0.3f;   // normal radius exactly 0.25
    dp[int(DPD::Pitchig_Extend_Center_Normal_Range)] = 0.2f;
    dp[int(DPD::Pitchig_Target_Ratio)] = 20.0f;
    ap[int(APD::Add_Control_Max_Pitchig_Good_Ratio)] = 60.0f;    // 30 at control 50
    ap[int(APD::Add_Control_Max_Pitchig_Normal_Ratio)] = 40.0f;  // 20
    Start();
    // R below 20 best, below 50 good, below 70 normal, else none.
    for (int seed = 1; seed <= 60; ++seed) {
        Engine::Random::InitState(seed);
        const int r = Engine::Random::Range(0, 100);
        Engine::Random::InitState(seed);
        const float radius = pitching().GetRandomInRange().magnitude();
        SCOPED_TRACE(r);
        if (r < 20) {
            EXPECT_LE(radius, 0.05f + 1e-6f);
        } else if (r < 50) {
            EXPECT_LE(radius, 0.15f + 1e-6f);
        } else if (r < 70) {
            EXPECT_LE(radius, 0.25f + 1e-5f);
            EXPECT_GT(radius, 0.0f);
        } else {
            EXPECT_EQ(radius, 0.0f);
        }
    }
}

TEST_F(PitchingTest, IndicatorShiftsByTheTwoPathEnds) {
    Start();
    Engine::LogCapture log;
    // Computer path ends at (0.3, -0.5), user path at (0.1, -0.2).
    ExpectNear(Match::GameAct::Pitching::CalcPitchIndicatorPos(FastBall, {0.1f, 0.7f}), {-0.1f, 0.4f});
    ExpectNear(Match::GameAct::Pitching::CalcPitchIndicatorPos(Breaking, {0.1f, 0.7f}), {0.1f, 0.7f});
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    ExpectNear(Match::GameAct::Pitching::CalcPitchIndicatorPos(99, {0.1f, 0.7f}), {0.1f, 0.7f});
    EXPECT_GT(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(PitchingTest, ReachTimeFromRealOrBlendedSpeedsAndTheCarelessFactor) {
    dp[int(DPD::PitchingBallSpeedRand)] = 0.1f;
    dp[int(DPD::PitchingCarelessPitchBallSpeed)] = 0.8f;
    Start();
    using P = Match::GameAct::Pitching;
    const float k = 18.0f * 3600.0f * 0.001f;  // distance * 3600 * path ratio
    // The pitcher's real fastball runs 140 to 150 km/h.
    EXPECT_NEAR(pitching().CalcBallReachTime(FastBall, PitchRelease::Normal, 0.5f), k / 145.0f, 1e-5f);
    EXPECT_NEAR(pitching().CalcBallReachTime(FastBall, PitchRelease::Normal, 1.0f), k / 150.0f, 1e-5f);
    EXPECT_NEAR(pitching().CalcBallReachTime(FastBall, PitchRelease::Bad, 0.5f), k / (145.0f * 0.8f), 1e-5f);
    // Without a real record: the path's speeds blended by the pitch's average velocity (0 here,
    // the low end), less the random share for the slow end: 120 down to 108.
    EXPECT_NEAR(P::CalcBallReachTime(nullptr, FastBall, PitchRelease::Normal, 0.5f), k / 114.0f, 1e-5f);
    EXPECT_NEAR(P::CalcBallReachTime(nullptr, FastBall, PitchRelease::Bad, 0.0f), k / (108.0f * 0.8f), 1e-5f);
}

TEST_F(PitchingTest, ZeroSpeedFallsBackToThePathTime) {
    aiPaths.push_back(Path(3, {0, 0, 17}, 0, 0, 0.001f));
    aiPaths.back().minSpeed = 100;  // a loadable record
    aiPaths.back().maxSpeed = 100;
    dp[int(DPD::PitchingBallSpeedRand)] = 1.0f;  // the slow end at zero
    Start();
    Engine::LogCapture log;
    EXPECT_NEAR(Match::GameAct::Pitching::CalcBallReachTime(nullptr, 3, PitchRelease::Normal, 0.0f), 0.4f, 1e-6f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "can't reach the plate"));
}

TEST_F(PitchingTest, MovementFromThePitchAndTheCarelessBreak) {
    dp[int(DPD::PitchingCarelessPitchBallBreaking)] = 0.5f;
    Start();
    EXPECT_NEAR(pitching().CalcBallMovement(FastBall, PitchRelease::Good), 0.4f, 1e-6f);
    EXPECT_NEAR(pitching().CalcBallMovement(Breaking, PitchRelease::Normal), 0.8f, 1e-6f);
    EXPECT_NEAR(pitching().CalcBallMovement(Breaking, PitchRelease::Bad), 0.4f, 1e-6f);
}

// The pitch is thrown with the pitcher's match values: the same slider breaks less the less
// stamina he has left, by the movement penalty of his band, and less on a poor day.
TEST_F(PitchingTest, FatigueAndConditionReachTheMovement) {
    FatigueBands(DPD::Stamina_Panelty_1_Area_Move);
    dc[int(DefaultCommonData::CONDITION_EFFECT_WORST)] = -5.0f;
    Start();
    Match::Player* thrower = PitcherOnTheMound();
    ASSERT_NE(thrower, nullptr);
    struct Case {
        float used;
        float movement;  // the slider's 80, less the band's penalty, as a ratio of 0..100
    };
    const Case cases[] = {{0.0f, 0.80f}, {49.0f, 0.80f}, {50.0f, 0.78f}, {65.0f, 0.76f}, {95.0f, 0.65f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        thrower->useStaminaTotal = c.used;
        EXPECT_NEAR(pitching().CalcBallMovement(Breaking, PitchRelease::Normal), c.movement, 1e-5f);
    }
    thrower->useStaminaTotal = 0.0f;
    thrower->playerBase()->SetCondition(ConditionState::Worst);
    EXPECT_NEAR(pitching().CalcBallMovement(Breaking, PitchRelease::Normal), 0.75f, 1e-5f);
}

class FatigueSpeed : public PitchingTest, public ::testing::WithParamInterface<bool> {};

// A tired pitcher throws slower by his stuff's fatigue penalty, counted in the path's km/h per
// point of statistic (150 - 120 over 0..100), whether his card has the pitch's real speeds or
// only its velocity statistic (at the top of the range, so both run up to 150); a card whose
// speeds are not filled in counts as one without them.
TEST_P(FatigueSpeed, SlowsThePitchAlikeWithAndWithoutRealSpeeds) {
    realSpeeds = GetParam();
    FatigueBands(DPD::Stamina_Panelty_1_Area_Stuff);
    Start();
    Match::Player* thrower = PitcherOnTheMound();
    ASSERT_NE(thrower, nullptr);
    Engine::LogCapture log;
    const float k = 18.0f * 3600.0f * 0.001f;  // distance * 3600 * path ratio
    const struct {
        float used;
        float speed;
    } cases[] = {{0.0f, 150.0f}, {49.0f, 150.0f}, {50.0f, 149.4f}, {75.0f, 147.9f}, {95.0f, 145.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        thrower->useStaminaTotal = c.used;
        EXPECT_NEAR(pitching().CalcBallReachTime(FastBall, PitchRelease::Normal, 1.0f), k / c.speed, 1e-5f);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(RealSpeeds, FatigueSpeed, ::testing::Bool());

TEST_F(PitchingTest, BadReleaseBecomesACentrePitchAtTheWaitedZone) {
    dp[int(DPD::PitchingCarelessPitchBallSpeed)] = 0.8f;
    dp[int(DPD::PitchingCarelessPitchBallBreaking)] = 0.5f;
    Start();
    info().swingzoneArea = SwingzoneArea::Top_right;
    pitching().SelectPitch(Breaking, {-0.4f, 0.2f}, 0.5f, PitchRelease::Bad);
    pitching().OnPitchInfo();
    const Match::PitchInfo& p = info().pitchInfo();
    EXPECT_EQ(p.pitchTID, FastBall);
    ExpectNear(p.pitchPos, {0.5f / 3.0f, 1.0f});
    ExpectNear(p.indicatorPos, {0.5f / 3.0f - 0.2f, 0.7f});
    EXPECT_EQ(p.pitchRelease, PitchRelease::Bad);
    EXPECT_EQ(p.carelessPitch, CarelessPitchType::CenterPitch);
    EXPECT_EQ(p.ballSpeedRatio, 0.5f);
    EXPECT_NEAR(p.ballReachTime, 18.0f * 3.6f / (145.0f * 0.8f), 1e-5f);
    EXPECT_NEAR(p.ballMovement, 0.2f, 1e-6f);
}

TEST_F(PitchingTest, ForcedPitchSkipsTheDrawsAndTheScatter) {
    dp[int(DPD::PitchingCarelessPitchDefault)] = 1.0f;  // every free pitch would be careless
    Start();
    force().Start();
    force().pitchForce.isForcePitch = true;
    force().pitchForce.pitchType = PitchType::Pitch02;
    force().pitchForce.pitchPosition = {0.1f, 0.7f, 0.0f};
    pitching().SelectPitch(FastBall, {0.0f, 0.8f}, 1.0f, PitchRelease::Bad);
    pitching().OnPitchInfo();
    const Match::PitchInfo& p = info().pitchInfo();
    EXPECT_EQ(p.pitchTID, Breaking);
    ExpectNear(p.pitchPos, {0.1f, 0.7f});
    EXPECT_EQ(p.pitchRelease, PitchRelease::Normal);
    EXPECT_EQ(p.carelessPitch, CarelessPitchType::Max);

    force().End();
    pitching().SelectPitch(FastBall, {0.0f, 0.8f}, 1.0f, PitchRelease::Normal);
    pitching().OnPitchInfo();
    EXPECT_EQ(info().pitchInfo().carelessPitch, CarelessPitchType::CenterPitch);
}

TEST_F(PitchingTest, IntentionalWalkRecordHasNoDrawAndNoScatter) {
    dp[int(DPD::PitchingCarelessPitchDefault)] = 1.0f;
    Start();
    pitching().SelectPitch(FastBall, {1.47f, 1.32f}, 1.0f, PitchRelease::Normal);
    pitching().OnPitchInfoAtIBB();
    const Match::PitchInfo& p = info().pitchInfo();
    EXPECT_EQ(p.pitchTID, FastBall);
    ExpectNear(p.pitchPos, {1.47f, 1.32f});
    ExpectNear(p.indicatorPos, {1.47f, 1.32f});
    ExpectNear(p.indicatorStartPos, {0.0f, 0.0f});
    EXPECT_EQ(p.pitchRelease, PitchRelease::Normal);
    EXPECT_EQ(p.carelessPitch, CarelessPitchType::Max);
    EXPECT_EQ(p.ballSpeedRatio, 1.0f);
    EXPECT_NEAR(p.ballReachTime, 18.0f * 3.6f / 150.0f, 1e-5f);
    EXPECT_NEAR(p.ballMovement, 0.4f, 1e-6f);
}

TEST_F(PitchingTest, HitBatterBandCarelessKindAndForce) {
    Start();
    struct Case {
        float x;
        bool hit;
    };
    // A right-handed batter stands at negative x.
    const Case cases[] = {{-0.98f, true}, {-0.48f, true}, {-0.7f, true}, {-0.47f, false},
                          {-0.99f, false}, {0.7f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        pitching().OnCheckHitByPitch(Vector2{c.x, 0.9f});
        EXPECT_EQ(info().isHitByPitch(), c.hit);
    }
    Match::PitchInfo careless = info().pitchInfo();
    careless.carelessPitch = CarelessPitchType::HitByPitch;
    info().SetPitchInfo(careless);
    pitching().OnCheckHitByPitch(Vector2{0.0f, 0.8f});
    EXPECT_TRUE(info().isHitByPitch());

    careless.carelessPitch = CarelessPitchType::Max;
    info().SetPitchInfo(careless);
    force().Start();
    force().pitchForce.isHitByPitch = true;
    pitching().OnCheckHitByPitch(Vector2{0.0f, 0.8f});
    EXPECT_TRUE(info().isHitByPitch());
}

TEST_F(PitchingTest, WildPitchNeedsTheDrawAndNotATakenFourthBall) {
    dp[int(DPD::PitchingPastballHAngle_Min)] = 5.0f;
    dp[int(DPD::PitchingPastballHAngle_Max)] = 10.0f;
    dp[int(DPD::PitchingPastballLAngle)] = -30.0f;
    dp[int(DPD::PitchingPastballRAngle)] = 30.0f;
    dp[int(DPD::PitchingPastballPower_Min)] = 40.0f;
    dp[int(DPD::PitchingPastballPower_Max)] = 50.0f;
    Start();
    Match::PitchInfo pitch = info().pitchInfo();
    pitch.carelessPitch = CarelessPitchType::WildPitch;
    pitch.pitchPos = {0.6f, 0.1f};
    info().SetPitchInfo(pitch);

    // No runner and no catcher: nothing stops it.
    pitching().OnCheckWildPitch(Vector2{0.2f, 0.1f});
    const Match::WildPitchInfo& wild = info().wildPitchInfo();
    ASSERT_TRUE(wild.active);
    EXPECT_TRUE(wild.lh >= 5.0f && wild.lh <= 10.0f);
    EXPECT_TRUE(wild.lr >= -30.0f && wild.lr <= 30.0f);
    EXPECT_TRUE(wild.power >= 40.0f && wild.power <= 50.0f);
    EXPECT_EQ(wild.pos, (Engine::Vector3{0.2f, 0.1f, 0.0f}));

    info().ballCount(3);
    EXPECT_FALSE(pitching().IsWildPitch());
    info().SetSwing(true);  // a swing at ball four's pitch still gets away
    EXPECT_TRUE(pitching().IsWildPitch());

    info().ballCount(0);
    pitch.carelessPitch = CarelessPitchType::Max;
    info().SetPitchInfo(pitch);
    pitching().OnCheckWildPitch(Vector2{0.2f, 0.1f});
    EXPECT_FALSE(info().wildPitchInfo().active);
}

TEST_F(PitchingTest, CatcherCallsAHangingPitchByTheReportWeights) {
    gc[int(GlobalConstType::CenterPitchingRatio)] = 100.0f;
    pitchWeight = {0, 5, 0, 0, 0, 0, 0, 0};
    Start();
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        pitching().CatcherLead();
        EXPECT_EQ(pitching().pitchTID, Breaking);
        EXPECT_EQ(pitching().pitchRelease, PitchRelease::Normal);
        EXPECT_EQ(pitching().ballSpeedRatio, 1.0f);
        // The centre cell is the middle third each way.
        EXPECT_TRUE(std::abs(pitching().pitchPos.x) <= 0.25f / 3.0f + 1e-6f);
        EXPECT_TRUE(std::abs(pitching().pitchPos.y - 0.8f) <= 0.1f + 1e-6f);
    }
}

TEST_F(PitchingTest, CatcherDrawsTheCellByCourseWeights) {
    courseWeight = {0, 0, 0, 0, 0, 0, 0, 0, 7};  // only the bottom right cell
    Start();
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        pitching().CatcherLead();
        EXPECT_EQ(pitching().pitchTID, FastBall);  // no pitch weights: the first pitch
        EXPECT_GE(pitching().pitchPos.x, 0.25f / 3.0f - 1e-6f);
        EXPECT_LE(pitching().pitchPos.y, 0.7f + 1e-6f);
    }
}

TEST_F(PitchingTest, AIReleaseByControlBands) {
    gc[int(GlobalConstType::AIPitcherControl_MAX_BEST)] = 20.0f;    // 10 at control 50
    gc[int(GlobalConstType::AIPitcherControl_MAX_POWER)] = 40.0f;   // 20
    gc[int(GlobalConstType::AIPitcherControl_MAX_NORMAL)] = 100.0f; // 50
    Start();
    std::vector<PitchRelease> got, expected;
    for (int seed = 1; seed <= 30; ++seed) {
        Engine::Random::InitState(seed);
        const float r = Engine::Random::Range(0.0f, 100.0f);
        expected.push_back(r < 10 ? PitchRelease::Perfect
                           : r < 30 ? PitchRelease::Good
                           : r < 80 ? PitchRelease::Normal
                                    : PitchRelease::Bad);
        Engine::Random::InitState(seed);
        got.push_back(pitching().CalcAIPitchRelease());
    }
    EXPECT_EQ(got, expected);
}

TEST_F(PitchingTest, ResetKeepsTheSpeedRatio) {
    Start();
    pitching().SelectPitch(Breaking, {0.3f, 0.3f}, 0.4f, PitchRelease::Good);
    mgr->gameAct()->Reset();
    EXPECT_EQ(pitching().pitchTID, 0);
    ExpectNear(pitching().pitchPos, {0.0f, 0.8f});
    EXPECT_EQ(pitching().pitchRelease, PitchRelease::Max);
    EXPECT_EQ(pitching().ballSpeedRatio, 0.4f);
}

}  // namespace

}  // namespace PitchingTestLocal

}  // namespace ActsTest
