/*
 * Drives a BallManager through the life of a ball: bound to a prefab, pitched along a spline, hit
 * or thrown as a flight, caught, let go and reset. Bind creates the prefab ball and the manager
 * and stores each report with the ball's ActionTime, so tests can check both the order and the
 * timing of events. A flight is worked out at launch, so colliders have to be in the scene before
 * MakeHitBall or MakeThrowBall; FixedUpdate then plays it in steps and raises the reports. Update
 * does the per-frame part, such as the landing indicator. The asset loader, the data path and the
 * infield fly constant are process-wide, so TearDown puts them back.
 */
#include "core/assets/AssetLoader.h"
#include "engine/animation/Animation.h"
#include "engine/asset/TextAsset.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Paths.h"
#include "engine/serialize/Prefab.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallProjector.h"
#include "mechanism/ball/BallTrail.h"
#include "mechanism/ball/Spline.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/ball/BallData.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tests/mechanism/ball/BallFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

namespace BallTest {
namespace {

using Engine::GameObject;
using Vesk::Mechanism::BallManager;

// 50 steps a second. Tests that count steps depend on this value, such as the one that expects
// four steps to stay under 0.09 s.
constexpr float Step = 0.02f;

// Reads a file below the source tree unchanged. A missing file is recorded with EXPECT, since
// ASSERT cannot be used in a function that returns a value, and the caller then gets an empty
// string.
std::string SourceFile(const std::string& path) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Five points: a straight path of 17.6 m in its own frame, bending 0.4 m sideways and dropping
// 0.5 m more at full movement.
BallData SampleRecord() {
    // Both lists need count points. Their z values agree pair by pair, so full movement changes
    // the path sideways and in height but not in length along z.
    BallData data;
    data.TID = 12;
    data.dataName = "SLD";
    data.count = 5;
    *data.SPMin = {{0, 0, 0}, {0, 0.06f, 4.4f}, {0, 0.02f, 8.8f}, {0, -0.14f, 13.2f}, {0, -0.42f, 17.6f}};
    *data.SPMax = {
        {0, 0, 0}, {-0.02f, 0.04f, 4.4f}, {-0.08f, -0.08f, 8.8f}, {-0.2f, -0.39f, 13.2f}, {-0.4f, -0.92f, 17.6f}};
    data.inTime = 0.47f;
    data.outTime = 0.45f;
    data.minSpeed = 120;
    data.maxSpeed = 142;
    data.throwSpeedRatio = 0.001f;
    return data;
}

// The sample ball of data/ under a parent, flight constants, the pitching distance, and a
// manager bound to it; reports are recorded with the flight time they came at.
class BallManagerFixture : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        // The bare ball is named BaseBall too, so it has to go before Bind, or two objects of that
        // name would exist when the manager binds. Its absence also gives the unbound test its
        // scene. From here on ballObject points to a destroyed object; tests go through
        // manager->ballObject().
        Engine::Object::DestroyImmediate(ballObject);  // the base fixture's bare ball
        Engine::Paths::SetDataPath(std::string(VESK_SOURCE_DIR) + "/data");
        AssetLoader::Destroy();
        // Supplies the pitching distance, so it has to be loaded before Bind runs the manager's
        // Initialize.
        Provide("DefaultCommon", SourceFile("data/bundles/tbl/DefaultCommon.csv"));
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
        // The infield fly report comes at the apex or at this constant, whichever is earlier. 100
        // s is far later than the apexes in these tests, so by default the apex decides.
        SetInfieldFlyCallTime(100.0f);
    }
    void TearDown() override {
        // The manager goes first, while the scene objects it is bound to still exist. The base
        // class resets the scene last.
        manager.reset();
        SetInfieldFlyCallTime(0.0f);
        AssetLoader::Destroy();
        Engine::Paths::SetDataPath("");
        BallFixture::TearDown();
    }

    // Registers text under the TBL/ key of a table, so the table's Initialize can find it in the
    // loader. Call it before that Initialize.
    static void Provide(std::string_view file, std::string_view text) {
        const std::string key = "TBL/" + std::string(file);
        AssetLoader::resc().AddResc(key, std::make_shared<Engine::TextAsset>(std::string(file), std::string(text)));
    }
    static void SetInfieldFlyCallTime(float seconds) {
        AIDefenseConstTBL::Inst().AddData(static_cast<int>(AIDefenseConstantsType::INFIELDFLY_CALL_TIME), seconds);
    }

    // Called by the test and not by SetUp, so that a test can stay unbound or place its colliders
    // first. The ball hangs under Field, which gives it a start parent to return to after a catch.
    void Bind() {
        field = GameObject::Create("Field");
        Engine::LogCapture log;
        Engine::Prefab::Options asInScene;
        // Keeps the prefab's own name, BaseBall, which is the name the ball is expected to have
        // once bound.
        asInScene.cloneName = false;
        GameObject* ballRoot = Engine::Prefab::Instantiate(
            nlohmann::json::parse(SourceFile("data/resources/Mechanism/BaseBall.prefab.json")), field->transform(),
            asInScene);
        ASSERT_NE(ballRoot, nullptr);
        ASSERT_EQ(log.Count(Engine::LogType::Error), 0u);
        manager = std::make_unique<BallManager>();
        manager->Initialize();
        // Replaces the pointer to the base fixture's destroyed ball, so the helpers and the
        // callback below see the bound one.
        ball = manager->ballPhysics();
        ASSERT_NE(ball, nullptr);
        // ball is read when the report fires, after the step has moved ActionTime on. A stored
        // time is therefore that of the step that raised the report, not the exact moment of the
        // event.
        manager->SetReportCallBack([this](ObjectReportType type) { reports.push_back({type, ball->ActionTime}); });
    }

    // Null when the ball has no part of that name. Call it after Bind, since it goes through the
    // manager.
    GameObject* Part(const char* name) const {
        Engine::Transform* t = manager->ballObject()->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    std::vector<ObjectReportType> ReportTypes() const {
        std::vector<ObjectReportType> out;
        for (const auto& r : reports) out.push_back(r.first);
        return out;
    }
    // Steps until the flight ends, at most `limit` steps.
    int PlayOut(int limit = 2000) {
        // The steps == 0 test lets a ball that is already inactive take one step. The default
        // limit of 2000 steps is 40 s of play, so a flight that does not end cannot hang the run.
        int steps = 0;
        while (steps < limit && (ball->IsActive || steps == 0)) {
            manager->FixedUpdate(Step);
            ++steps;
        }
        return steps;
    }
    // Raw batting force that leaves the bat at `speed` m/s.
    static float RawForce(float speed) { return speed * BallPhysicsUtil::cfBallMass / (2.71f / 160.0f); }

    GameObject* field = nullptr;
    std::unique_ptr<BallManager> manager;
    // Reports in the order they were raised. Launching again or resetting the manager does not
    // clear the list, so a test with two launches sees both runs in it.
    std::vector<std::pair<ObjectReportType, float>> reports;
};

// The scene holds no BaseBall: SetUp destroyed the bare one and Bind is not called. The manager
// must then answer with null, zero or None and ignore the rest, and the callback fails the test if
// a report gets through.
TEST_F(BallManagerFixture, WithoutBaseBallStaysUnboundAndDoesNothing) {
    BallManager unbound;
    unbound.Initialize();
    const BallData data = SampleRecord();
    EXPECT_EQ(unbound.ballObject(), nullptr);
    EXPECT_EQ(unbound.ballPhysics(), nullptr);
    EXPECT_EQ(unbound.splineBall(), nullptr);
    EXPECT_EQ(unbound.BuildSplinePoint(&data, 0.5f, {0, 1.8f, 17}, {0, 0.8f, 0}, true), nullptr);
    EXPECT_EQ(unbound.BuildSplinePoint_Sample(&data, 0.5f, {0, 1.8f, 17}, {0, 0.8f, 0}), nullptr);
    unbound.SetReportCallBack([](ObjectReportType) { FAIL(); });
    unbound.MakeHitBall({0, 1, 0}, 30, 0, RawForce(30), false, 0, 0);
    unbound.MakeThrowBall({0, 1, 0}, {0, 0, 1}, 10, 3, true);
    unbound.CatchTheBall(nullptr, nullptr);
    unbound.OnHit({1, 1, 1});
    unbound.UpdateBallLocation(0.1f, 0.4f);
    unbound.FixedUpdate(Step);
    unbound.Update();
    unbound.Reset();
    EXPECT_EQ(unbound.GetBallPos(), Vector3::zero);
    EXPECT_EQ(unbound.GetBallType(), BallType::None);
}

TEST_F(BallManagerFixture, InitializeBindsTheSampleBallHiddenAtRest) {
    Bind();
    EXPECT_EQ(manager->ballObject()->name(), "BaseBall");
    EXPECT_EQ(manager->GetBallType(), BallType::None);
    // None has the underlying value 6, not 0, so a zeroed type number does not mean None.
    EXPECT_EQ(manager->ballType(), 6);
    EXPECT_FALSE(manager->ballObject()->activeSelf());
    EXPECT_FALSE(Part("Eff_Trail_1")->activeSelf());
    EXPECT_NE(manager->splineBall(), nullptr);
    EXPECT_FLOAT_EQ(manager->throwDistance(), 18.44f);
    EXPECT_FALSE(ball->IsActive);
    // Binding leaves the mass at 0, unlike the base fixture's bare ball, which is given cfBallMass
    // in SetUp.
    EXPECT_EQ(ball->Mass, 0.0f);
}

TEST_F(BallManagerFixture, EachTypeShowsItsPartsAtItsOwnScale) {
    Bind();
    struct Case {
        BallType type;
        bool trail, ball, shadow, indicator, playing;
        float scale;
    };
    // CatchBall is the one type here without shadow and spin, and HitBall the one with the landing
    // indicator. The trail belongs to thrown, hit and loose balls, but not to a directional throw.
    const Case cases[] = {
        {BallType::PitchBall, false, true, true, false, true, 1.2f},
        {BallType::ThrowBall, true, true, true, false, true, 1.3f},
        {BallType::HitBall, true, true, true, true, true, 1.3f},
        {BallType::CatchBall, false, true, false, false, false, 0.8f},
        {BallType::DirectionThrowBall, false, true, true, false, true, 1.0f},
        {BallType::LoseBall, true, true, true, false, true, 1.3f},
    };
    auto* animation = manager->ballObject()->GetComponent<Engine::Animation>();
    ASSERT_NE(animation, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        manager->SetBallType(c.type);
        manager->SetBallType(c.type);  // twice: the scale must not compound
        EXPECT_EQ(manager->GetBallType(), c.type);
        // Comparing the five flags as one vector prints all of them when a case fails.
        EXPECT_EQ((std::vector<bool>{Part("Eff_Trail_1")->activeSelf(), manager->ballObject()->activeSelf(),
                                     Part("SHProjector")->activeSelf(), Part("BallPos")->activeSelf(),
                                     animation->IsPlaying("BallSpin")}),
                  (std::vector<bool>{c.trail, c.ball, c.shadow, c.indicator, c.playing}));
        ExpectNear(manager->ballObject()->transform()->localScale(), Vector3::one * c.scale, 1e-6f);
    }
}

// None hides the ball object but leaves the shadow and the animation as the previous type set
// them: on after a throw, off after a catch. activeSelf reads a part's own flag, so the shadow
// counts as active although its parent is hidden.
TEST_F(BallManagerFixture, NoneHidesTheBallButKeepsShadowAndAnimation) {
    Bind();
    auto* animation = manager->ballObject()->GetComponent<Engine::Animation>();
    manager->SetBallType(BallType::ThrowBall);
    manager->SetBallType(BallType::None);
    EXPECT_TRUE(Part("SHProjector")->activeSelf());
    EXPECT_TRUE(animation->IsPlaying("BallSpin"));
    manager->SetBallType(BallType::CatchBall);
    manager->SetBallType(BallType::None);
    EXPECT_FALSE(Part("SHProjector")->activeSelf());
    EXPECT_FALSE(animation->IsPlaying("BallSpin"));
    EXPECT_FALSE(manager->ballObject()->activeSelf());
}

TEST_F(BallManagerFixture, CatchHoldsTheBallAndPointsTheCameraOnlyAtAPlayer) {
    Bind();
    std::vector<GameObject*> targets;
    manager->SetCameraTargetSink([&](GameObject* go) { targets.push_back(go); });
    GameObject* player = GameObject::Create("Fielder");
    GameObject* glove = GameObject::Create("Glove");
    glove->transform()->SetParent(player->transform());
    glove->transform()->SetPosition({10, 1, 30});

    // Launches first, so that the catch has a flight to stop.
    manager->MakeHitBall({0, 1, 0}, 30, 0, RawForce(30), false, 0, 0);
    ASSERT_TRUE(ball->IsActive);
    manager->CatchTheBall(glove, player->transform());
    EXPECT_EQ(manager->ballObject()->transform()->parent(), glove->transform());
    ExpectNear(manager->GetBallPos(), {10, 1, 30});
    EXPECT_FALSE(ball->IsActive);
    EXPECT_EQ(manager->catchPlayerTransfrom(), player->transform());
    // The sink gets the game object of the player's transform, not the glove. The second catch
    // below passes null, so this list stays at one entry while the stored catcher is cleared.
    EXPECT_EQ(targets, (std::vector<GameObject*>{player}));

    manager->CatchTheBall(glove, nullptr);
    EXPECT_EQ(manager->ballObject()->transform()->parent(), glove->transform());
    EXPECT_EQ(manager->catchPlayerTransfrom(), nullptr);
    EXPECT_EQ(targets.size(), 1u);

    // Let go: back under the start parent where it is, and no longer held.
    manager->SetBallType(BallType::LoseBall);
    EXPECT_EQ(manager->ballObject()->transform()->parent(), field->transform());
    ExpectNear(manager->GetBallPos(), {10, 1, 30});
}

TEST_F(BallManagerFixture, PitchFitStartsAtReleaseAndStopsPlacingAtRatioOne) {
    Bind();
    const BallData data = SampleRecord();
    const Vector3 release{-0.6f, 1.9f, 17.2f};
    const Vector3 target{0.2f, 0.7f, 0.0f};
    Spline* spline = manager->BuildSplinePoint(&data, 0.6f, release, target, true);
    ASSERT_EQ(spline, manager->splineBall());
    EXPECT_EQ(manager->GetBallType(), BallType::PitchBall);
    // The record's points are in their own frame; the fit moves the path so that ratio 0 lies on
    // the release point.
    ExpectNear(spline->FindPosition(0.0f), release, 1e-3f);
    EXPECT_FLOAT_EQ(spline->GetRatio(), 0.6f);
    EXPECT_EQ(manager->splineZeroPos(), Engine::Vector2(0.2f, 0.7f));
    // Building the path also places the ball, a little way along at ratio 0.05 rather than at the
    // release itself.
    ExpectNear(manager->GetBallPos(), spline->FindPosition(0.05f));
    // The path heads for home plate.
    EXPECT_LT(spline->FindPosition(1.0f).z, 1.0f);

    // 0.2 s out of 0.4 s is ratio 0.5, halfway along the path.
    manager->UpdateBallLocation(0.2f, 0.4f);
    EXPECT_FLOAT_EQ(manager->pitchRatio(), 0.5f);
    ExpectNear(manager->GetBallPos(), spline->FindPosition(0.5f));
    // 0.5 / 0.4 = 1.25 lies past the end, so the ball is put at ratio 1. After that the placing
    // stops: the call with 0.7 s changes neither the position nor pitchTiming, which stays at 0.5.
    manager->UpdateBallLocation(0.5f, 0.4f);
    const Vector3 arrived = manager->GetBallPos();
    ExpectNear(arrived, spline->FindPosition(1.0f));
    manager->UpdateBallLocation(0.7f, 0.4f);
    EXPECT_EQ(manager->GetBallPos(), arrived);
    EXPECT_FLOAT_EQ(manager->pitchTiming(), 0.5f);
}

TEST_F(BallManagerFixture, MovementRatioIsClampedAndPicksTheNoOrFullMovementPoints) {
    Bind();
    const BallData data = SampleRecord();
    struct Case {
        float ratio;
        const std::vector<Vector3>* points;
    };
    // Ratios -2 and 3 behave like 0 and 1. At both ends the points equal the record's lists
    // exactly, which also shows that GetPoints gives them in the record's own frame, not moved to
    // release and target.
    const Case cases[] = {
        {0.0f, data.SPMin.get()}, {-2.0f, data.SPMin.get()}, {1.0f, data.SPMax.get()}, {3.0f, data.SPMax.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        Spline* spline = manager->BuildSplinePoint(&data, c.ratio, {0, 1.8f, 17}, {0, 0.8f, 0}, true);
        EXPECT_EQ(spline->GetPoints(), *c.points);
    }
}

TEST_F(BallManagerFixture, SamplePathLeavesTheBallUntouched) {
    Bind();
    const BallData data = SampleRecord();
    // Puts the ball in a state that a real pitch would change, with type HitBall at (3, 4, 5), so
    // that a side effect of the sample build becomes visible.
    manager->OnHit({3, 4, 5});
    manager->BuildSplinePoint_Sample(&data, 0.3f, {0.5f, 1.8f, 17}, {0, 0.8f, 0});
    EXPECT_EQ(manager->GetBallType(), BallType::HitBall);
    EXPECT_EQ(manager->GetBallPos(), Vector3(3, 4, 5));
    EXPECT_EQ(manager->ballObject()->transform()->parent(), field->transform());
    // No helper object of this name may stay behind in the scene.
    EXPECT_EQ(GameObject::Find("BallSample"), nullptr);
    // Both builds fill the same spline, so the end point has to be copied before the second build
    // replaces it.
    const Vector3 sampleEnd = manager->splineBall()->FindPosition(1.0f);

    manager->BuildSplinePoint(&data, 0.3f, {0.5f, 1.8f, 17}, {0, 0.8f, 0}, true);
    ExpectNear(manager->splineBall()->FindPosition(1.0f), sampleEnd);
}

TEST_F(BallManagerFixture, FlightReportsComeInOrderAtTheirTimes) {
    Ground();
    Bind();
    manager->OnHit({0, 1, 0});
    manager->MakeHitBall({0, 1, 0}, 40, 10, RawForce(25), false, 0, 0);
    ASSERT_TRUE(ball->IsActive);
    // Apex and landing can be read before the first step, because the launch has already solved
    // the arc.
    const float apex = ball->BallBounce_Array[0].Max_Height_Time;
    const float landing = ball->BallBounce_Array[0].EndTime;
    PlayOut();
    ASSERT_EQ(ReportTypes(), (std::vector<ObjectReportType>{ObjectReportType::BallInfieldFlyJudgeTiming,
                                                            ObjectReportType::BallImpact, ObjectReportType::BallEnd}));
    // Each comes on the first step at or past its moment.
    EXPECT_GE(reports[0].second, apex);
    EXPECT_LT(reports[0].second - Step, apex);
    EXPECT_GE(reports[1].second, landing);
    EXPECT_LT(reports[1].second - Step, landing);
    // BallEnd comes once ActionTime is strictly past LiveTime. The 1e-5 below allows for rounding
    // when the step is taken off again.
    EXPECT_GT(reports[2].second, ball->LiveTime);
    EXPECT_LE(reports[2].second - Step, ball->LiveTime + 1e-5f);
    EXPECT_FALSE(ball->IsActive);
    // The last step runs past LiveTime by up to one step, but the ball comes to rest at the
    // position for LiveTime itself.
    ExpectNear(manager->GetBallPos(), ball->GetPosition(ball->LiveTime));
}

TEST_F(BallManagerFixture, InfieldFlyTimingComesAtTheConstantWhenItIsEarlier) {
    Ground();
    Bind();
    // Replaces the 100 s from SetUp, so that the constant and not the apex decides.
    SetInfieldFlyCallTime(0.1f);
    manager->MakeHitBall({0, 1, 0}, 60, 0, RawForce(30), false, 0, 0);
    // Makes sure the case is the intended one: the apex lies beyond 1 s, while the report is due
    // at 0.1 s.
    ASSERT_GT(ball->BallBounce_Array[0].Max_Height_Time, 1.0f);
    PlayOut();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].first, ObjectReportType::BallInfieldFlyJudgeTiming);
    // 0.1 s is five steps of 0.02 s, but the summed floats may fall just short of it, so one step
    // of slack is allowed.
    EXPECT_NEAR(reports[0].second, 0.1f, Step);
}

TEST_F(BallManagerFixture, BallDeadOnTheLastStepPutsBallEndOffByOneStep) {
    Ground();
    Bind();
    manager->MakeHitBall({0, 1, 0}, 35, 0, RawForce(30), false, 0, 0);
    // A flight that ends where it leaves the park.
    ball->BallBounce_Array[0].Set_Over_HomeRunChecker(true);
    // With LiveTime cut to the end of the first arc, no bounce or roll is left to play after it.
    ball->SetLiveTime(ball->BallBounce_Array[0].EndTime);
    PlayOut();
    ASSERT_EQ(ReportTypes(),
              (std::vector<ObjectReportType>{ObjectReportType::BallInfieldFlyJudgeTiming, ObjectReportType::BallDead,
                                             ObjectReportType::BallImpact, ObjectReportType::BallEnd}));
    // BallDead takes a step to itself. Impact and end follow together on the next one, 0.02 s
    // later, which is why their two times are compared for equality.
    EXPECT_NEAR(reports[3].second - reports[1].second, Step, 1e-5f);
    EXPECT_EQ(reports[2].second, reports[3].second);
}

TEST_F(BallManagerFixture, HomeRunIntoTheSampleStadiumIsDeadBeforeItEnds) {
    Engine::LogCapture log;
    // The stadium has to stand before the launch, because the crossing of the fence is found while
    // the flight is solved: GetOverFenseTime already has its answer before the first step.
    ASSERT_NE(Engine::Prefab::Instantiate(
                  nlohmann::json::parse(SourceFile("data/resources/Mechanism/BallFlightStadium.prefab.json"))),
              nullptr);
    Bind();
    manager->OnHit({0, 1, 0});
    manager->MakeHitBall({0, 1, 0}, 30, 0, RawForce(48), false, 0, 0);
    const float over = ball->GetOverFenseTime();
    ASSERT_GT(over, 0.0f);
    PlayOut();
    const auto types = ReportTypes();
    // Other reports may come in between, so the test pins what must hold: a single BallDead, not
    // earlier than the crossing time, and BallEnd as the last report.
    ASSERT_EQ(std::count(types.begin(), types.end(), ObjectReportType::BallDead), 1);
    const auto dead = std::find(types.begin(), types.end(), ObjectReportType::BallDead);
    EXPECT_EQ(types.back(), ObjectReportType::BallEnd);
    EXPECT_GE(reports[static_cast<size_t>(dead - types.begin())].second, over);
    EXPECT_TRUE(ball->IsReportHomerun);
}

TEST_F(BallManagerFixture, WithoutACallbackFlagsAreSetButNoHomeRunIsRaised) {
    Ground();
    Bind();
    manager->SetReportCallBack(nullptr);
    manager->MakeHitBall({0, 1, 0}, 35, 0, RawForce(30), false, 0, 0);
    // The arc is marked as a home run, yet without a callback IsReportHomerun stays false, while
    // the impact and infield fly flags are set all the same. Code that polls these flags has to
    // allow for the difference.
    ball->BallBounce_Array[0].Set_Over_HomeRunChecker(true);
    PlayOut();
    EXPECT_TRUE(ball->IsImpacted);
    EXPECT_TRUE(ball->IsInfieldFlyJudge);
    EXPECT_FALSE(ball->IsReportHomerun);
    EXPECT_FALSE(ball->IsActive);
}

TEST_F(BallManagerFixture, LandingIndicatorGrowsWithHeightAndHidesAfterLanding) {
    Bind();
    // OnHit makes this a HitBall, the type that shows the indicator.
    manager->OnHit({3, 25, 40});
    auto* projector = Part("BallPos")->GetComponent<BallProjector>();
    ASSERT_NE(projector, nullptr);
    struct Case {
        float height;
        float size;
    };
    // The sizes fit a straight line from 0.5 at height 0 to 8 at height 50, and stay at 8 above
    // that. At height 25 this gives 0.5 + 7.5 * 25 / 50 = 4.25.
    const Case cases[] = {{25, 4.25f}, {0, 0.5f}, {50, 8.0f}, {80, 8.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        manager->ballObject()->transform()->SetPosition({3, c.height, 40});
        manager->Update();
        EXPECT_FLOAT_EQ(projector->orthographicSize, c.size);
        // The indicator follows the ball's x and z but keeps to y = 5 at each of the tested
        // heights, looking straight down.
        ExpectNear(Part("BallPos")->transform()->position(), {3, 5, 40});
        ExpectNear(Part("BallPos")->transform()->forward(), Vector3::down);
    }
    // Sets the flag by hand in place of a landing, so no flight is needed here.
    ball->IsImpacted = true;
    manager->Update();
    EXPECT_FALSE(Part("BallPos")->activeSelf());
}

TEST_F(BallManagerFixture, ThrownBallIsHiddenOnceItsDestroyTimePasses) {
    Ground();
    Bind();
    manager->MakeThrowBall({0, 1.5f, 30}, {0, 0, -1}, 10, 30 * 0.145f, true);
    ASSERT_EQ(manager->GetBallType(), BallType::ThrowBall);
    ASSERT_TRUE(ball->IsActive);
    // A launch leaves DestroyTime at -1, so the test sets its own time after the throw.
    EXPECT_EQ(manager->DestroyTime, -1.0f);
    manager->SetDestroyTime(0.09f);
    // Four steps make 0.08 s, just under 0.09, so the ball still shows. The fifth makes 0.10 s,
    // and by the end of the next Update the ball is hidden.
    for (int i = 0; i < 4; ++i) manager->FixedUpdate(Step);
    manager->Update();
    EXPECT_EQ(manager->GetBallType(), BallType::ThrowBall);
    manager->FixedUpdate(Step);
    manager->Update();
    EXPECT_EQ(manager->GetBallType(), BallType::None);
}

TEST_F(BallManagerFixture, ThrowsFlyAlongTheirDirection) {
    Ground();
    Bind();
    manager->MakeDirectionalThrowBall({0, 1.5f, 30}, {1, 0, 0}, 20, 1.74f);
    EXPECT_EQ(manager->GetBallType(), BallType::DirectionThrowBall);
    EXPECT_FALSE(ball->IsAIRResist);
    // Ten steps are 0.2 s. The throw points along +x, so x grows while z keeps its start value of
    // 30.
    for (int i = 0; i < 10; ++i) manager->FixedUpdate(Step);
    const Vector3 p = manager->GetBallPos();
    EXPECT_GT(p.x, 0.5f);
    EXPECT_NEAR(p.z, 30.0f, 1e-3f);
}

// The stands behind a wall at z = 30, as the stadium builds them: a two-sided mesh, which a ray
// from inside the stands hits on its way back into the field.
TEST_F(BallManagerFixture, AThrowFromAHandPastTheWallStartsAtTheWallsFace) {
    Ground();
    Bind();
    GameObject* stand = GameObject::Create("Stand");
    stand->SetLayer(static_cast<int>(GameObjectLayer::VisCollision));
    stand->transform()->SetPosition({0, 0, 30});
    auto* wall = stand->AddComponent<Engine::MeshCollider>();
    // The corners are local with z = 0, so the object's position puts the wall at z = 30. The two
    // triangles share corners 0 and 2 and make one flat face, 40 wide, from y -1 to 10.
    wall->SetVertices({{-20, -1, 0}, {20, -1, 0}, {20, 10, 0}, {-20, 10, 0}});
    wall->SetTriangles({0, 1, 2, 0, 2, 3});
    stand->AddComponent<Attribute>()->m_MeshAttrib = MeshAttribute::HD_Stand;
    struct Case {
        const char* what;
        Vector3 hand;
        Vector3 direction;
        bool firstArcFlies;
        float startZ;
    };
    // Of these throws, the one that starts behind the wall and heads for the field is moved: z
    // 30.2 becomes 29.99, which is 0.01 in front of the wall. The last hand keeps its place at
    // 29.9 although its first arc is blocked.
    const Case cases[] = {
        {"a hand in the stands, thrown home", {0, 1.5f, 30.2f}, {0, 0, -1}, true, 29.99f},
        {"a hand in the field, thrown home", {0, 1.5f, 29.0f}, {0, 0, -1}, true, 29.0f},
        // Not moved through the wall it faces: the launch raises that throw until it clears it.
        {"a hand in the field, thrown at the wall", {0, 1.5f, 29.9f}, {0, 0, 1}, false, 29.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Captured anew for each case, so an error logged by one launch does not count for the
        // next.
        Engine::LogCapture log;
        manager->MakeThrowBall(c.hand, c.direction, 10, 30 * 0.145f, true);
        EXPECT_TRUE(ball->IsActive);
        EXPECT_EQ(log.Contains("AddForce Error"), !c.firstArcFlies);
        // The tolerance of 0.002 is well below the 0.01 offset, so a start on the wall itself at z
        // = 30 would fail.
        EXPECT_NEAR(ball->StartPos.z, c.startZ, 2e-3f);
        EXPECT_NEAR(manager->GetBallPos().z, c.startZ, 2e-3f);
    }
}

TEST_F(BallManagerFixture, UnsolvableLaunchGivesUpRestsAndEndsThePlay) {
    Bind();
    manager->OnLoseBall({2, 1, 3});
    Engine::LogCapture log;
    // A force that is not a number gives a launch with no solution. The ball must stay inactive at
    // the given point instead of taking on a broken position.
    manager->MakeHitBall({2, 1, 3}, 10, 0, std::numeric_limits<float>::quiet_NaN(), false, 0, 0);
    EXPECT_TRUE(log.Contains("[BALL]"));
    EXPECT_FALSE(ball->IsActive);
    ExpectNear(manager->GetBallPos(), {2, 1, 3});
    // The play has to end even though nothing flew. The second step shows that BallEnd is not
    // repeated.
    manager->FixedUpdate(Step);
    manager->FixedUpdate(Step);
    EXPECT_EQ(ReportTypes(), (std::vector<ObjectReportType>{ObjectReportType::BallEnd}));
}

TEST_F(BallManagerFixture, ResetHidesTheBallAtTheOriginAtRest) {
    Ground();
    Bind();
    manager->OnHit({0, 1, 0});
    manager->MakeHitBall({0, 1, 0}, 30, 0, RawForce(30), false, 0, 0);
    // One step into the flight, so that Reset has a type, a position, a running flight and a clock
    // to undo.
    manager->FixedUpdate(Step);
    manager->Reset();
    EXPECT_EQ(manager->GetBallType(), BallType::None);
    EXPECT_EQ(manager->GetBallPos(), Vector3::zero);
    EXPECT_FALSE(ball->IsActive);
    EXPECT_EQ(ball->ActionTime, 0.0f);
}

TEST_F(BallManagerFixture, EditorDrawingFollowsThePathAndMarksItsPoints) {
    Bind();
    const BallData data = SampleRecord();
    Spline* spline = manager->BuildSplinePoint(&data, 1.0f, {0, 1.8f, 17}, {0, 0.8f, 0}, true);
    const auto drawing = manager->OnDrawGizmos();
    ASSERT_EQ(drawing.line.size(), 100u);
    // Sample 50 lies at ratio 0.5, so the 100 samples are 1/100 apart. With 99 equal gaps it would
    // lie at about 0.505, some 9 cm further along a 17 m path and well outside the tolerance.
    ExpectNear(drawing.line[50], spline->FindPosition(0.5f));
    // One sphere for each of the record's five points, the first of them at the release.
    ASSERT_EQ(drawing.spheres.size(), 5u);
    ExpectNear(drawing.spheres[0], spline->FindPosition(0.0f));
    EXPECT_EQ(drawing.color, Engine::Color::red);
}

}  // namespace
}  // namespace BallTest

namespace BallTest {
namespace {

TEST_F(BallManagerFixture, SamplePitchPathsArriveOverHomePlate) {
    Bind();
    // Both texts have to be registered before the table's Initialize runs.
    Provide("BallData", SourceFile("data/bundles/tbl/BallData.csv"));
    Provide("BallData_zero", SourceFile("data/bundles/tbl/BallData_zero.csv"));
    ASSERT_TRUE(BallDataTBL::Inst().Initialize());
    // The sample figures release from the rubber: their delivery clips carry no stride.
    const Vector3 release{-0.5f, 1.8f, 18.69f};
    const Vector3 target{0.1f, 0.8f, 0.0f};
    for (const BallData& data : BallDataTBL::Inst().aiBallList()) {
        SCOPED_TRACE(data.dataName);
        // The two ends of the movement range: the points of SPMin at 0 and those of SPMax at 1.
        for (float ratio : {0.0f, 1.0f}) {
            Spline* spline = manager->BuildSplinePoint(&data, ratio, release, target, true);
            ASSERT_NE(spline, nullptr);
            const Vector3 end = spline->FindPosition(1.0f);
            // Within the break of the pitch from the aimed point, at the front of the plate.
            EXPECT_NEAR(end.z, 0.0f, 0.5f);
            EXPECT_NEAR(end.x, target.x, 0.5f);
            EXPECT_NEAR(end.y, target.y, 0.7f);
        }
    }
    // The table is a singleton, so its records are dropped here instead of staying for the next
    // test.
    BallDataTBL::Inst().Destroy();
}

}  // namespace
}  // namespace BallTest

namespace BallTest {
namespace {

TEST_F(BallManagerFixture, TrailRecordsTheFlightAndANewHitClearsIt) {
    Ground();
    Bind();
    auto* trail = Part("Eff_Trail_1")->GetComponent<BallTrail>();
    ASSERT_NE(trail, nullptr);
    manager->OnHit({0, 1, 0});
    manager->MakeHitBall({0, 1, 0}, 30, 0, RawForce(30), false, 0, 0);
    // FixedUpdate moves the ball and RunFrame gives the trail component its frame, so each round
    // needs both for the trail to grow.
    for (int i = 0; i < 5; ++i) {
        manager->FixedUpdate(Step);
        Engine::Application::RunFrame();
    }
    ASSERT_GE(trail->positionCount(), 2);
    const auto points = trail->positions();
    // Points run from oldest to newest, so a ball flying toward +z has the smaller z at the front.
    EXPECT_LT(points.front().z, points.back().z);
    manager->MakeHitBall({0, 1, 0}, 30, 0, RawForce(30), false, 0, 0);
    // No frame runs in between, so the launch itself must have cleared the trail. Old points left
    // in it would be joined to the start of the new flight.
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace BallTest
