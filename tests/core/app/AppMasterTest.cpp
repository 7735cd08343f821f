/*
 * Drives the app object through simulated input and direct calls: the back key, the five-finger
 * console gesture, quitting and the exit banner. Key and touch tests need the app object to exist
 * and a frame to run after the input, because the frame is what handles it. Resetting the shell
 * undoes the platform, the input and the app object, so tests that loop over cases set these up
 * again on each pass.
 */
#include "tests/core/AppShellFixture.h"

#include "boot/sdk/KsSDK.h"
#include "core/app/AppMaster.h"
#include "core/dev/CheatKeyBoxUI.h"
#include "engine/asset/Resources.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlayerPrefs.h"

#include <filesystem>

namespace AppMasterTestLocal {

namespace {

class AppMasterTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        // Has to follow the base set-up, whose reset would undo the platform.
        Engine::Platform::SetPlatform(Engine::RuntimePlatform::Android);
        AppMaster::appMgr();
        // The gesture opens the shipped console box.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(VESK_SOURCE_DIR "/data/resources");
    }
    void TearDown() override {
        // The engine is torn down while the shipped resources are still the root; the earlier root
        // comes back afterwards.
        AppShellTest::TearDown();
        Engine::Resources::SetRoot(previousRoot_);
    }

    // There is no box until the first opening, so the pointer is tested first.
    static bool ConsoleShown() { return CheatKeyBoxUI::cheatKeyBoxUI && CheatKeyBoxUI::cheatKeyBoxUI->isActive(); }

    // Presses the back key on the first frame at or after the given unscaled time.
    static void PressBackAt(float seconds) {
        while (Engine::Time::unscaledTime() + 1e-4f < seconds) Engine::Application::RunFrame();
        // The tap is seen by the single frame that follows. Times given to this helper count from
        // the engine's reset, not from the last press, and the small margin in the loop absorbs
        // rounding in the summed frame times.
        Engine::Input::TapKey(Engine::KeyCode::Escape);
        Engine::Application::RunFrame();
    }

    std::filesystem::path previousRoot_;
};

}  // namespace

TEST_F(AppMasterTest, BackKeyIsTakenAtMostOncePerHalfSecond) {
    struct Case { const char* name; std::vector<float> presses; float timeScale; int backs; };
    // The window is measured from the last press that was taken, and the reset sets that time to
    // zero. With presses at 1.0, 1.3 and 1.6, the first is taken, the second comes 0.3 s later and
    // is dropped, and the third is 0.6 s after the first and is taken, which makes two.
    const Case cases[] = {
        {"a press in the first half second is dropped", {0.2f}, 1.0f, 0},
        {"presses 0.3 s apart give one", {1.0f, 1.3f}, 1.0f, 1},
        {"presses 0.6 s apart give two", {1.0f, 1.6f}, 1.0f, 2},
        {"a dropped press does not move the window", {1.0f, 1.3f, 1.6f}, 1.0f, 2},
        {"the window runs on unscaled time", {1.0f, 1.6f}, 0.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the clock and the time of the last taken press back to zero, so that no case
        // inherits the window of the one before.
        ResetShell();
        Engine::Platform::SetPlatform(Engine::RuntimePlatform::Android);
        RecordingScene* scene = PushSceneObject();
        scene->handlesBack = true;
        AppMaster::appMgr();
        // Comes after the scene object is pushed, because a push sets the time scale back to 1.
        Engine::Time::SetTimeScale(c.timeScale);
        for (float at : c.presses) PressBackAt(at);
        EXPECT_EQ(scene->backCalls, c.backs);
    }
}

TEST_F(AppMasterTest, BackKeyAndGestureOnlyOnPhonesAndTheEditor) {
    struct Case { Engine::RuntimePlatform platform; bool handled; };
    // Of the two editors listed, only the Windows one handles the key and the gesture.
    const Case cases[] = {
        {Engine::RuntimePlatform::Android, true},       {Engine::RuntimePlatform::IPhonePlayer, true},
        {Engine::RuntimePlatform::WindowsEditor, true}, {Engine::RuntimePlatform::WindowsPlayer, false},
        {Engine::RuntimePlatform::LinuxPlayer, false},  {Engine::RuntimePlatform::OSXEditor, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        ResetShell();
        Engine::Platform::SetPlatform(c.platform);
        RecordingScene* scene = PushSceneObject();
        AppMaster::appMgr();
        // One second is past the closed first half second, so a count of zero can only come from
        // the platform.
        PressBackAt(1.0f);
        EXPECT_EQ(scene->backCalls, c.handled ? 1 : 0);
        // These touches are never ended here; the reset at the start of the next pass clears them.
        for (int finger = 0; finger < 5; ++finger) Engine::Input::BeginTouch(finger, {10.0f * finger, 10.0f});
        Engine::Application::RunFrame();
        EXPECT_EQ(ConsoleShown(), c.handled);
    }
}

TEST_F(AppMasterTest, BackGoesToTheOpenScreenThenTheSceneThenTheStack) {
    struct Case {
        const char* name;
        bool mainUI;        // a main UI registry is up
        bool screenCloses;  // an open screen takes the key
        bool sceneHandles;
        // How often the key reached the scene: 0 when the screen took it first, even if the scene
        // would have handled it.
        int sceneAsked;
        int cancelPlays;
        SceneType after;
    };
    const Case cases[] = {
        {"an open dialog closes, with the cancel sound", true, true, true, 0, 1, SceneType::CampaignScene},
        {"the scene handles it, with the cancel sound", true, false, true, 1, 1, SceneType::CampaignScene},
        {"nobody handles it: one scene back, silently", true, false, false, 1, 0, SceneType::LobbyScene},
        {"no main UI: the scene is asked", false, false, true, 1, 1, SceneType::CampaignScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetShell();
        ShellSounds sound;
        // The screen is opened before the loads and survives them, since its manager is marked to
        // outlive scenes.
        if (c.mainUI) OpenMainUI()->closes = c.screenCloses;
        AppScene::Load(SceneType::LobbyScene, true);
        // Leaves the lobby beneath the campaign, so going one scene back has a place to land.
        AppScene::Load(SceneType::CampaignScene, true);
        RecordingScene* scene = PushSceneObject();
        scene->handlesBack = c.sceneHandles;

        // Called directly, so the half-second window and the platform play no part. The answer is
        // true in each case, also when the key only steps back one scene.
        EXPECT_TRUE(AppMaster::OnBack());
        EXPECT_EQ(scene->backCalls, c.sceneAsked);
        EXPECT_EQ(sound.cancelPlays(), c.cancelPlays);
        EXPECT_EQ(AppScene::sceneType(), c.after);
    }
}

TEST_F(AppMasterTest, FiveFingersOpenTheConsoleOnEveryFrame) {
    // Each opening resets the box, so a typed command left before a frame tells whether that
    // frame opened the console again.
    int opens = 0;
    // Marks the box before each frame and counts the frames that leave its command empty. On the
    // first opening there is no box to mark, but the new one starts empty and is counted as well.
    auto runFrames = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            if (CheatKeyBoxUI* box = CheatKeyBoxUI::cheatKeyBoxUI.get()) box->command = "typed";
            Engine::Application::RunFrame();
            if (CheatKeyBoxUI* box = CheatKeyBoxUI::cheatKeyBoxUI.get(); box && box->command.empty()) ++opens;
        }
    };
    for (int finger = 0; finger < 4; ++finger) Engine::Input::BeginTouch(finger, {1.0f, 1.0f});
    runFrames(2);
    EXPECT_EQ(opens, 0);
    EXPECT_FALSE(ConsoleShown());
    Engine::Input::BeginTouch(4, {1.0f, 1.0f});
    runFrames(3);
    EXPECT_EQ(opens, 3);
    EXPECT_TRUE(ConsoleShown());
    // Of the next two frames, the first still sees five touches and the second only four, so the
    // count goes from 3 to 4.
    Engine::Input::EndTouch(0);
    runFrames(2);
    EXPECT_EQ(opens, 4);  // the lifted finger still counts on the frame it ends
}

TEST_F(AppMasterTest, AppObjectIsMadeOnceAndOutlivesSceneLoads) {
    g_AppManager* manager = AppMaster::appMgr();
    EXPECT_EQ(AppMaster::appMgr(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "[App]");
    AppScene::Load(SceneType::LoginScene, true);
    AppScene::Load(SceneType::LobbyScene, true);
    EXPECT_EQ(AppMaster::appMgr(), manager);
    EXPECT_TRUE(Engine::SceneManager::IsPersistent(manager->gameObject()));

    // Its end removes every screen that is not static.
    OpenMainUI();
    Engine::Object::DestroyImmediate(manager->gameObject());
    // The manager itself is still there; only its screen is gone.
    EXPECT_EQ(UIManager::uiMainMgr()->At(0), nullptr);
    // With the old object destroyed, the same call makes a new one.
    g_AppManager* remade = AppMaster::appMgr();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->gameObject()->name(), "[App]");
}

TEST_F(AppMasterTest, ForceQuitSavesTheSettingsAndQuits) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "appmaster-prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::PlayerPrefs::SetFolder(folder);
    Engine::PlayerPrefs::SetInt("BGM", 7);

    // Cancel is given on purpose: this answer too must save and quit.
    AppMaster::OnUpdateVersion(MsgID::Cancel);
    EXPECT_TRUE(Engine::Application::isQuitting());
    // Reads the settings from the folder again. The folder started empty, so the 7 can only be
    // there if it was saved before the quit.
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("BGM"), 7);
}

TEST_F(AppMasterTest, ExitBannerOnlyOnOk) {
    // The SDK bridge is asked for the "end" banner: OK to the force-quit box, and the exit itself.
    Engine::InProcessSdk::Reset();
    // Cancel and None must add no banner. Ok and the direct exit add one each, which makes the two
    // expected below.
    AppMaster::OnForceQuit(MsgID::Cancel);
    AppMaster::OnForceQuit(MsgID::None);
    AppMaster::OnForceQuit(MsgID::Ok);
    AppMaster::ShowGameExit();
    std::vector<std::vector<Engine::JavaValue>> banners;
    // The bridge records every call to the plugin, so the banner calls are picked out by method
    // name.
    for (const Engine::JavaCall& call : Engine::InProcessSdk::CallsOf(Vesk::Platform::KsSDK::PluginClass)) {
        if (call.method == "javaShowBanner") banners.push_back(call.args);
    }
    const std::vector<Engine::JavaValue> end{std::string("end")};
    EXPECT_EQ(banners, (std::vector<std::vector<Engine::JavaValue>>{end, end}));
    // The shell's reset does not clear the recorded calls, so the test does it itself.
    Engine::InProcessSdk::Reset();
}

}  // namespace AppMasterTestLocal
