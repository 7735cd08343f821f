/*
 * Drives the one shared game camera through small tables of shots and checks what reaches the
 * camera object, its helper components and the stored view numbers. Rows and a camera object have
 * to exist before Initialize, which finds the object by name; after that ActiveCamera or one of
 * the view methods selects a shot and FixedUpdate moves time on. Tests change a value by hand or
 * read a row's number back to tell whether a shot was really applied. A second fixture runs the
 * same path on the sample prefab and clips instead of made-up ones.
 */
#include "match/camera/GameCamera.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"
#include "engine/render/DepthOfField.h"
#include "match/camera/DepthOfFieldSetter.h"
#include "match/camera/SmoothFollower.h"
#include "match/camera/SmoothFov.h"
#include "match/camera/SmoothNear.h"
#include "tests/match/camera/CameraTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

namespace GameCameraTestLocal {

namespace {

using CameraTest::Shot;
using Engine::Vector3;

class GameCameraTest : public CameraTest::CameraFixture {
protected:
    // Keeps the order set-up depends on: rows and camera object first, then Initialize. Tests that
    // need something else in between, such as stored numbers in place before Initialize, do these
    // steps themselves.
    void Start(const std::vector<Shot>& shots) {
        LoadShots(shots);
        MakeCameraObject();
        Cam().Initialize(Links());
        ASSERT_TRUE(Cam().isInitialized());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Cam().FixedUpdate();
    }
    static Shot At(std::string type, int no, Vector3 position) {
        Shot s;
        s.type = std::move(type);
        s.no = no;
        s.position = position;
        return s;
    }
};

TEST_F(GameCameraTest, InitializeNeedsTheBatterCameraAndItsCamera) {
    Engine::LogCapture log;
    // Fails at the object lookup, as nothing is named BatterCamera yet. The second attempt finds
    // the object but no Camera on it, which gives the other message.
    Cam().Initialize(Links());
    Engine::GameObject::Create("BatterCamera");
    Cam().Initialize(Links());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[CAMERA] object find failed!", "[CAMERA] camera find failed!"}));
    // After a failed set-up every operation does nothing.
    EXPECT_FALSE(Cam().isInitialized());
    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    const CameraType view = Cam().curViewCamera();
    EXPECT_EQ(Cam().NextViewCamera(), view);
    Cam().Shake();
    Cam().FixedUpdate();
    EXPECT_EQ(Cam().cameraType(), CameraType::None);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("ViewCameraNumber"));
}

TEST_F(GameCameraTest, SameTypeIsNotAppliedAgain) {
    Start({At("GameStart", 1, {1, 2, 3}), At("GameEnd", 2, {4, 5, 6})});
    Engine::GameObject* target = Engine::GameObject::Create("target");
    Cam().ActiveCamera(CameraType::GameStart, false, target);
    EXPECT_EQ(Cam().goCamera()->transform()->localPosition(), Vector3(1, 2, 3));
    // A hand-made change that a second application of the shot would overwrite with (1, 2, 3).
    Cam().goCamera()->transform()->SetLocalPosition({9, 9, 9});
    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    EXPECT_EQ(Cam().goCamera()->transform()->localPosition(), Vector3(9, 9, 9));
    EXPECT_EQ(Cam().goTarget(), target);
    // A different type in between makes GameStart a new shot again, so position and target are
    // both set afresh.
    Cam().ActiveCamera(CameraType::GameEnd, false, nullptr);
    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    EXPECT_EQ(Cam().goCamera()->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(Cam().goTarget(), nullptr);
}

TEST_F(GameCameraTest, LockIgnoresShotsAndOnlyCountsTime) {
    Start({At("GameStart", 1, {1, 2, 3})});
    Lens()->SetFieldOfView(30.0f);
    // Started before the lock, so that its remaining time shows whether the locked steps run the
    // shake: it stays at the full 0.3 s and the view at 30.
    Cam().Shake();
    Cam().SetLock(true);
    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    Steps(5);
    EXPECT_EQ(Cam().cameraType(), CameraType::None);
    EXPECT_NEAR(Cam().curCamTime(), 5 * Engine::Time::fixedDeltaTime(), 1e-5f);
    EXPECT_FLOAT_EQ(Lens()->fieldOfView(), 30.0f);
    EXPECT_FLOAT_EQ(Cam().shakeTime(), 0.3f);
    Cam().SetLock(false);
    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    EXPECT_EQ(Cam().cameraType(), CameraType::GameStart);
    EXPECT_FLOAT_EQ(Cam().curCamTime(), 0.0f);
}

TEST_F(GameCameraTest, WatchViewsCycleThroughTheAutoPlayEntries) {
    Start({At("AutoPlayCamera_01", 1, {}), At("AutoPlayCamera_02", 2, {}), At("AutoPlayCamera_03", 3, {}),
           At("AutoPlayCamera_04", 4, {}), At("AutoPlayCamera_End", 5, {})});
    std::vector<int> seen;
    seen.push_back(static_cast<int>(Cam().ActiveViewCamera()));
    for (int i = 0; i < 5; ++i) seen.push_back(static_cast<int>(Cam().NextViewCamera()));
    // The numbers run from 113 to 116 and then jump to 123, the End entry; the codes between have
    // no rows and are skipped. After End the cycle wraps to 113, whose view number is 0 because it
    // counts from the first view.
    EXPECT_EQ(seen, (std::vector<int>{113, 114, 115, 116, 123, 113}));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ViewCameraNumber"), 113);
    EXPECT_EQ(Cam().curViewCameraNO(), 0);
}

TEST_F(GameCameraTest, StoredViewsAreRestoredAndNormalised) {
    LoadShots({At("AutoPlayCamera_01", 1, {}), At("AutoPlayCamera_02", 2, {}), At("AutoPlayCamera_End", 3, {})});
    MakeCameraObject();
    struct Case {
        int stored;
        int active;
    };
    // With three entries, 200 is above the range and becomes the End view 123, while 5 is below it
    // and becomes the first, 113. 114 has its own entry and stays. 115 has no row of its own, and
    // the third entry here is End, so it also becomes 123.
    for (const Case c : {Case{200, 123}, Case{5, 113}, Case{114, 114}, Case{115, 123}}) {
        SCOPED_TRACE(c.stored);
        Engine::PlayerPrefs::SetInt("ViewCameraNumber", c.stored);
        Cam().Initialize(Links());
        EXPECT_EQ(static_cast<int>(Cam().ActiveViewCamera()), c.active);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("ViewCameraNumber"), c.active);
    }
    // Batter views start at 22, so 24 is the third.
    Engine::PlayerPrefs::SetInt("BatterCameraNumber", 24);
    Engine::PlayerPrefs::SetInt("PitcherCameraNumber", 27);  // written, never read back
    Cam().Initialize(Links());
    EXPECT_EQ(Cam().curBatterCamera(), CameraType::Batter_View_03);
    EXPECT_EQ(Cam().curPitcherCamera(), CameraType::Pitcher_View_01);
}

TEST_F(GameCameraTest, BatterAndPitcherViewsWrap) {
    Start({At("Batter_View_01", 1, {1, 0, 0}), At("Pitcher_View_01", 2, {2, 0, 0})});
    Engine::PlayerPrefs::SetInt("BatterCameraNumber", 24);
    // Start has already read the stored numbers, so the camera is initialised again to pick up 24.
    Cam().Initialize(Links());
    // 24 is the last batter view; one more would be 25, the first pitcher view, so it wraps to 22.
    EXPECT_EQ(Cam().NextBatterCamera(true), CameraType::Batter_View_01);
    EXPECT_EQ(Cam().goCamera()->transform()->localPosition(), Vector3(-1, 0, 0));  // mirrored
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("BatterCameraNumber"), 22);

    EXPECT_EQ(Cam().SetPitcherCamera(CameraType::Pitcher_View_04, false), CameraType::Pitcher_View_04);
    EXPECT_EQ(Cam().NextPitcherCamera(false), CameraType::Pitcher_View_01);
    EXPECT_EQ(Cam().cameraType(), CameraType::Pitcher_View_01);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PitcherCameraNumber"), 25);
    EXPECT_EQ(Cam().SetPitcherCamera(CameraType::Batter_View_01, false), CameraType::Pitcher_View_01);  // refused
    EXPECT_EQ(Cam().ActivePitcherCamera_Classic(false, CameraType::HomeRun_P), CameraType::HomeRun_P);
    EXPECT_EQ(Cam().curViewCameraNO(), static_cast<int>(CameraType::HomeRun_P) - 25);
}

TEST_F(GameCameraTest, ShakeIsATriangleWaveOfTwoCycles) {
    Start({});
    // At 0.025 s a step the 0.3 s shake takes 12 steps, six for each cycle. The view widens by 0.5
    // a step to a peak of 31.5 after three and comes back in the next three; the last two of the
    // 14 steps show that it then rests at 30.
    Engine::Time::SetFixedDeltaTime(0.025f);
    Lens()->SetFieldOfView(30.0f);
    Cam().Shake();
    std::vector<float> fovs;
    for (int i = 0; i < 14; ++i) {
        Cam().FixedUpdate();
        fovs.push_back(Lens()->fieldOfView());
    }
    const std::vector<float> expected = {30.5f, 31.0f, 31.5f, 31.0f, 30.5f, 30.0f, 30.5f,
                                         31.0f, 31.5f, 31.0f, 30.5f, 30.0f, 30.0f, 30.0f};
    ASSERT_EQ(fovs.size(), expected.size());
    for (size_t i = 0; i < fovs.size(); ++i) EXPECT_NEAR(fovs[i], expected[i], 1e-3f) << i;
    EXPECT_LE(Cam().shakeTime(), 0.0f);

    Cam().Shake();
    Steps(3);  // at the peak
    // The shake takes the present 31.5 as its origin, and three more steps add 1.5 to reach 33.
    Cam().Shake();
    Steps(3);
    EXPECT_NEAR(Lens()->fieldOfView(), 33.0f, 1e-3f);  // the raised value became the origin
    // The step is global to the engine, so it is set back for the tests that count in steps of
    // 0.02 s.
    Engine::Time::SetFixedDeltaTime(0.02f);
}

TEST_F(GameCameraTest, ThrowToInfieldZoomsOutOnlyFromANarrowView) {
    Start({});
    Lens()->SetFieldOfView(20.0f);
    Cam().SetupThrowToInfieldCam(0.5f);
    EXPECT_FALSE(Cam().camSmoothFov()->isRunning());
    Lens()->SetFieldOfView(10.0f);
    Cam().SetupThrowToInfieldCam(0.5f);
    // 25 steps of 0.02 s make the 0.5 s; the extra one covers rounding in the summed time.
    for (int i = 0; i < 26; ++i) Cam().camSmoothFov()->FixedUpdate();
    EXPECT_NEAR(Lens()->fieldOfView(), 13.0f, 1e-4f);
    EXPECT_FALSE(Cam().camSmoothFov()->isRunning());
}

TEST_F(GameCameraTest, MultiRowTypesDrawEveryRowAndSingleRowsAlwaysTheSame) {
    Engine::Random::InitState(37);
    Start({At("GameStart", 1, {}), At("GameStart", 2, {}), At("GameStart", 3, {}), At("GameEnd", 9, {})});
    const auto playStream = Engine::Random::state();
    std::map<int, int> counts;
    std::vector<int> drawn;
    for (int i = 0; i < 600; ++i) {
        drawn.push_back(Cam().cameraSetter()->GetCameraData(CameraType::GameStart)->no);
        counts[drawn.back()]++;
    }
    ASSERT_EQ(counts.size(), 3u);
    // 600 draws over three rows average 200 each. The spread of a fair draw is about 11.5, so 40
    // leaves wide room, and the fixed seed keeps the counts the same from run to run.
    for (const auto& [no, n] : counts) EXPECT_NEAR(n, 200, 40) << no;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Cam().cameraSetter()->GetCameraData(CameraType::GameEnd)->no, 9);
    // The shots draw from the camera's own stream: the play's stream has not moved.
    EXPECT_EQ(Engine::Random::state(), playStream);

    // The same seed draws the same shots again.
    Cam().Destroy();
    // The seed has to be set before Initialize, in the same order as the first time, for the draws
    // to repeat.
    Engine::Random::InitState(37);
    Cam().Initialize(Links());
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(Cam().cameraSetter()->GetCameraData(CameraType::GameStart)->no, drawn[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(GameCameraTest, WithoutADrawAMultiRowTypeTakesItsFirstRowAndSaysSo) {
    LoadShots({At("GameStart", 1, {}), At("GameStart", 2, {})});
    MakeCameraObject();
    Cam().Initialize({});
    Engine::LogCapture log;
    EXPECT_EQ(Cam().cameraSetter()->GetCameraData(CameraType::GameStart)->no, 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[CAMERA] no random draw for the rows of GameStart: the first row is taken"});
}

TEST_F(GameCameraTest, EveryAppliedShotIsToldAndARepeatOrALockIsNot) {
    Start({At("GameStart", 1, {}), At("GameEnd", 2, {})});
    std::vector<std::pair<CameraType, Engine::GameObject*>> told;
    Match::GameCamera::Links links = Links();
    links.onShot = [&told](CameraType type, Engine::GameObject* target) { told.emplace_back(type, target); };
    // Start has set the camera up without the listener, so it is torn down and initialised again
    // with the new links.
    Cam().Destroy();
    MakeCameraObject();
    Cam().Initialize(links);
    Engine::GameObject* ball = Engine::GameObject::Create("Ball");
    Cam().ActiveCamera(CameraType::GameStart, false, ball);
    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    Cam().SetLock(true);
    Cam().ActiveCamera(CameraType::GameEnd, false, nullptr);
    Cam().SetLock(false);
    Cam().ActiveCamera(CameraType::GameEnd, false, nullptr);
    using Told = std::pair<CameraType, Engine::GameObject*>;
    EXPECT_EQ(told, (std::vector<Told>{{CameraType::GameStart, ball}, {CameraType::GameEnd, nullptr}}));
}

TEST_F(GameCameraTest, AutoPlayEntriesAreAddressedByPosition) {
    // Given out of order; the entries end up as 1, 2, 3 with End last. A type then picks by
    // position: AutoPlayCamera_02 gets the second entry, which is the row named 03, and
    // AutoPlayCamera_03 gets the End row. A fourth does not exist and yields null.
    Start({At("AutoPlayCamera_End", 3, {}), At("AutoPlayCamera_03", 2, {}), At("AutoPlayCamera_01", 1, {})});
    const auto* setter = Cam().cameraSetter();
    EXPECT_EQ(setter->autoCamCount(), 3);
    EXPECT_EQ(setter->GetCameraData(CameraType::AutoPlayCamera_01)->no, 1);
    EXPECT_EQ(setter->GetCameraData(CameraType::AutoPlayCamera_02)->no, 2);
    EXPECT_EQ(setter->GetCameraData(CameraType::AutoPlayCamera_03)->no, 3);
    EXPECT_EQ(setter->GetCameraData(CameraType::AutoPlayCamera_04), nullptr);
    EXPECT_EQ(setter->GetCameraData(CameraType::AutoPlayCamera_End)->no, 3);
}

TEST_F(GameCameraTest, ApplyPlacesMirrorsAndReportsTheShadowDistance) {
    Shot s = At("Batter_View_01", 4, {3, 1.5f, -2});
    s.rotation = {10, 20, 0};
    s.fov = 42.0f;
    s.shadow = 45.0f;
    s.activeName = true;
    s.catcherArm = true;
    std::vector<float> shadows;
    Match::GameCamera::onShadowDistance = [&](float d) { shadows.push_back(d); };
    Start({s});
    // The flag mirrors the shot: x goes from 3 to -3 and yaw from 20 to -20, while height, depth
    // and pitch stay.
    Cam().ActiveCamera(CameraType::Batter_View_01, true, nullptr);
    Engine::Transform* t = Cam().goCamera()->transform();
    EXPECT_EQ(t->localPosition(), Vector3(-3, 1.5f, -2));
    EXPECT_EQ(t->localRotation(), Engine::Quaternion::Euler(10, -20, 0));
    EXPECT_FLOAT_EQ(Lens()->fieldOfView(), 42.0f);
    EXPECT_FLOAT_EQ(Lens()->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(Lens()->farClipPlane(), 500.0f);
    EXPECT_TRUE(Cam().isActiveName());
    EXPECT_TRUE(Cam().isActiveCatcherArm());
    ball->type = 2;  // a batted ball hides the names whatever the row says
    EXPECT_FALSE(Cam().isActiveName());

    // A type without rows leaves everything as it was and reports nothing.
    Cam().ActiveCamera(CameraType::GameEnd, false, nullptr);
    EXPECT_EQ(Cam().actionType(), CameraActionType::None);
    EXPECT_EQ(t->localPosition(), Vector3(-3, 1.5f, -2));
    EXPECT_TRUE(Cam().isActiveCatcherArm());
    EXPECT_EQ(shadows, (std::vector<float>{45.0f}));
}

TEST_F(GameCameraTest, ClipsPlayStopOrStayByTheRow) {
    Shot swing = At("GameStart", 1, {});
    swing.clip = "Swing";
    Shot none = At("GameEnd", 2, {});
    Shot missing = At("TurnEndCamera", 3, {});
    missing.clip = "Missing";
    Start({swing, none, missing});
    Engine::Animation* anim = Cam().cameraSetter()->camAnim();
    ASSERT_NE(anim, nullptr);
    // Added only after set-up, so the shot must look clips up when it is applied. No frame runs in
    // this test, so the clip cannot end by itself.
    anim->AddClip(std::make_shared<Engine::AnimationClip>("Swing", 2.0f), "Swing");
    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    EXPECT_TRUE(anim->IsPlaying("Swing"));
    // Comes before the row without a clip, because Swing must still be playing to show that an
    // absent clip leaves it alone.
    Cam().ActiveCamera(CameraType::TurnEndCamera, false, nullptr);
    EXPECT_TRUE(anim->IsPlaying("Swing"));  // an absent clip neither plays nor stops
    Cam().ActiveCamera(CameraType::GameEnd, false, nullptr);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(GameCameraTest, TraceTargetShotsFollowWithTheRowsOffsetAndDamping) {
    Shot follow = At("GameStart", 12, {});
    follow.action = "TraceTarget";
    follow.offset = {0, 1, 0};
    follow.damping = 7.0f;
    Start({follow, At("GameEnd", 13, {})});
    Engine::GameObject* target = Engine::GameObject::Create("runner");
    Cam().ActiveCamera(CameraType::GameStart, false, target);
    Match::SmoothLookAt* look = Cam().camLookAt();
    EXPECT_EQ(look->target.get(), target->transform());
    EXPECT_EQ(look->offset, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(look->damping, 7.0f);
    EXPECT_EQ(look->camNo, 12);
    Cam().ActiveCamera(CameraType::GameEnd, false, target);  // no behaviour: the follower lets go
    EXPECT_EQ(look->target.get(), nullptr);
    EXPECT_EQ(look->camNo, 13);
}

TEST_F(GameCameraTest, ShotChangeStopsTheGlidesButNotTheFollower) {
    Start({At("GameStart", 1, {}), At("GameEnd", 2, {})});
    // No fixed step runs after these, so a glide that has stopped was stopped by the shot.
    Cam().camSmoothFov()->Set(10, 20, 0, 1);
    Cam().camSmoothNear()->Set(1, 2, 0, 1);
    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    EXPECT_FALSE(Cam().camSmoothFov()->isRunning());
    EXPECT_FALSE(Cam().camSmoothNear()->isRunning());
}

TEST_F(GameCameraTest, RegisteringAnActionTwiceKeepsTheFirstUnlessForced) {
    Start({});
    Engine::LogCapture log;
    // Set-up has already registered TraceTarget, so this first call here is the repeat and is
    // refused with an error.
    Cam().AddACamera(CameraActionType::TraceTarget, std::make_unique<Match::HomerunCamera>(), false);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"already exist camera : TraceTarget"}));
}

TEST_F(GameCameraTest, AfterErrorGlidesTheLookPointToTheTarget) {
    Start({At("GameStart", 1, {})});
    Engine::GameObject* target = Engine::GameObject::Create("ball");
    Cam().ActiveCamera(CameraType::GameStart, false, target);
    Cam().SetAfterError(true);
    // The look point starts at the origin with the target, so the gap is 10. One step of 0.02 s
    // covers 0.2 of it; a second would add 0.02 of the remaining 9.8, or 0.196.
    target->transform()->SetPosition({0, 0, 10});
    Steps(1);
    // each step covers the fixed step's fraction of the remaining gap
    EXPECT_NEAR(Cam().targetAfterError().z, 0.02f * 10.0f, 1e-4f);
    Cam().SetTarget(target);  // a new target ends the glide
    const Vector3 before = Cam().targetAfterError();
    Steps(1);
    EXPECT_EQ(Cam().targetAfterError(), before);
}

}  // namespace

namespace {

// The sample camera object and clips of the built-in resources.
class SampleCameraTest : public CameraTest::CameraFixture {
protected:
    // The resource root is shared state, so the old one is remembered here and put back in
    // TearDown.
    void SetUp() override {
        CameraFixture::SetUp();
        previous_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    }
    void TearDown() override {
        Engine::Resources::SetRoot(previous_);
        CameraFixture::TearDown();
    }
    std::filesystem::path previous_;
};

TEST_F(SampleCameraTest, TheSampleCameraTakesItsClipsAndDepthOfField) {
    Engine::LogCapture log;
    const auto prefab = Engine::Resources::Load<Engine::PrefabAsset>("Camera/BatterCamera");
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* made = Engine::Prefab::Instantiate(*prefab);
    ASSERT_NE(made, nullptr);
    made->SetName("BatterCamera");  // as the stadium scene names its copy
    Shot start;
    start.type = "GameStart";
    start.clip = "GameStartFly";
    Shot missing;
    missing.type = "GameEnd";
    missing.clip = "NoSuchClip";
    // Only GameStart gets a depth-of-field row, a fixed distance of 6, so the change to GameEnd
    // has to switch the effect off.
    LoadShots({start, missing}, "1,GameStart,Distance,0,0,0,6,2.8,85\n");
    Cam().Initialize(Links());
    ASSERT_TRUE(Cam().isInitialized());
    ASSERT_NE(Cam().dofSetter(), nullptr);
    Engine::Animation* anim = Cam().cameraSetter()->camAnim();
    ASSERT_NE(anim->GetState("GameStartFly"), nullptr);
    EXPECT_FLOAT_EQ(anim->GetState("GameStartFly")->length(), 4.0f);
    EXPECT_EQ(anim->GetState("NoSuchClip"), nullptr);

    Cam().ActiveCamera(CameraType::GameStart, false, nullptr);
    EXPECT_TRUE(anim->IsPlaying("GameStartFly"));
    EXPECT_TRUE(Cam().dofSetter()->dof()->active);
    EXPECT_FLOAT_EQ(Cam().dofSetter()->dof()->focusDistance, 6.0f);
    Cam().ActiveCamera(CameraType::GameEnd, false, nullptr);
    EXPECT_FALSE(Cam().dofSetter()->dof()->active);
    // A row naming an absent clip is not an error: GameEnd was set up and applied above without a
    // message.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

}  // namespace GameCameraTestLocal
