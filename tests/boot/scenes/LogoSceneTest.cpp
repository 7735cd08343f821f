/*
 * Runs the logo screen frame by frame on a fixed frame rate and checks what it plays, when it asks
 * for the next scene and which settings it leaves behind. The fixture first puts known values into
 * the shared Config and records scene changes with their time. One test drives the real scene
 * through to the login, while the other two call the start-up steps and the configuration reader
 * directly, without playing the intro.
 */
#include "base/settings/AppConfig.h"
#include "base/settings/Config.h"
#include "boot/scenes/LogoScene.h"
#include "boot/scenes/LogoSceneUI.h"
#include "core/app/AppMaster.h"
#include "engine/asset/Resources.h"
#include "engine/asset/VideoClip.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

#include "tests/core/AppShellFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace LogoSceneTestLocal {

namespace {

// 64 frames a second, so the intro clips end on whole frames.
class LogoSceneTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        Engine::Application::SetTargetFrameRate(64);
        LogoScene::RegisterScene();
        // These three values differ from what the tests expect later (Zorb, false and 12 innings),
        // so a passing check proves that the tested code wrote them and did not just find them
        // there.
        Config::OnProjectType(Config::ProjectType::NON);
        Config::OnWithoutDH(true);
        Config::OnGameMaxInning(9);
        // The change is noted at the moment it is announced, with the unscaled time, so a test can
        // compare it with the clip lengths.
        AppScene::OnChangeScene([this](SceneType type, int) { loads.push_back({type, Engine::Time::unscaledTimeAsDouble()}); });
    }
    void TearDown() override {
        Engine::Application::SetTargetFrameRate(-1);
        AppShellTest::TearDown();
    }
    static LogoScene* Scene() { return Engine::Object::FindObjectOfType<LogoScene>(); }

    struct Load {
        SceneType type;
        double at;
    };
    std::vector<Load> loads;
};

TEST_F(LogoSceneTest, TheTwoIntroClipsPlayInTurnThenTheLoginLoadsAndNoThirdClipPlays) {
    Engine::SceneManager::LoadScene(LogoScene::SceneName);
    LogoScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->sceneUI, nullptr);
    // The edition is set when the scene object is made.
    EXPECT_EQ(Config::project(), Config::ProjectType::Zorb);
    LogoSceneUI* ui = scene->sceneUI.get();
    ASSERT_EQ(ui->clips.size(), 2u);
    ASSERT_TRUE(ui->clips[0] && ui->clips[1]);
    // The screen starts with two clips. A third of 0.25 s, which is 16 frames at 64 a second,
    // shows that the intro stops after two even when the list is longer.
    ui->clips.push_back(std::make_shared<Engine::VideoClip>("third", 0.25, 1280, 720));
    const double first = ui->clips[0]->length();
    const double second = ui->clips[1]->length();

    Engine::VideoPlayer* player = ui->videoPlayer.get();
    ASSERT_NE(player, nullptr);

    Engine::Application::RunFrames(1);
    // After the screen's own handler: what it started at each end.
    std::vector<std::string> started;
    // Added after the screen has set up its own handler, so isPlaying here tells whether that
    // handler has already started another clip. The first end adds the second clip's name; the
    // last end must add nothing.
    player->loopPointReached.Add([&](Engine::VideoPlayer* p) {
        if (p->isPlaying()) started.push_back(p->clip()->name);
    });
    EXPECT_EQ(AppScene::scene(), scene);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->clip(), ui->clips[0]);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f);
    ASSERT_NE(player->targetTexture(), nullptr);
    EXPECT_EQ(player->targetTexture()->width(), 1280);
    EXPECT_EQ(player->targetTexture()->height(), 720);
    EXPECT_EQ(player->targetTexture()->depth(), 100);
    EXPECT_EQ(ui->imageLogo->texture(), player->targetTexture());
    // Taken after the first frame has run, when the first clip is already playing, so it can lie
    // slightly later than the true start.
    const double lastStart = Engine::Time::unscaledTimeAsDouble();

    // The back key changes nothing while the intro plays.
    EXPECT_TRUE(AppMaster::OnBack());
    EXPECT_TRUE(scene->OnBack());

    Engine::Application::RunUntil([&] { return !loads.empty(); }, 1000);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].type, SceneType::LoginScene);
    // The login may not load before both clips have run. Two frames (2/64 = 0.03125 s) allow for
    // the late start time and frame rounding, and 1e-6 absorbs floating-point error.
    EXPECT_GE(loads[0].at + 1e-6, lastStart + first + second - 2.0 / 64);
    EXPECT_EQ(player->playCount(), 2);
    EXPECT_EQ(started, std::vector<std::string>{ui->clips[1]->name});
    // The recorded change is only the announcement; the extra frames let the login scene become
    // the active one.
    Engine::Application::RunFrames(100);
    EXPECT_EQ(ActiveScene(), "LoginScene");
}

TEST_F(LogoSceneTest, TheAppStartSetsTheEditionBetweenTheSettingsAndTheTexts) {
    std::vector<std::string> names;
    for (const auto& step : AppMaster::InitializeSteps()) names.emplace_back(step.name);
    // Compares the whole list, so adding, dropping or reordering a step fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"Assets", "GameSetting", "AppConfig", "AppString", "UISound"}));
    AppConfig::Setting();
    EXPECT_EQ(Config::project(), Config::ProjectType::Zorb);
    EXPECT_FALSE(Config::isWithoutDH());
    EXPECT_EQ(Config::gameMaxInning(), 12);
}

TEST_F(LogoSceneTest, TheBuiltInAppConfigurationReadsKeysByNameAndAnyFailureRaisesOneText) {
    const std::string failure = "[Error] Not Found ./Assets/Resource_InBuild/Resources/app_config.json";
    try {
        AppConfigUtility::Load();
        // Without this line a load that raised nothing would pass unnoticed.
        ADD_FAILURE() << "no app_config resource, yet it loaded";
    } catch (const Engine::Exception& e) {
        EXPECT_EQ(std::string(e.what()), failure);
    }
    // Enum values arrive as numbers: patchMode 0 reads as FTP and bundleMode 1 as patch. Keys left
    // out, such as aosVersion, keep their defaults.
    nlohmann::json doc = {{"gameVersion", "1.2.3"}, {"patchMode", 0}, {"bundleMode", 1}, {"useBundleLoadLog", true}};
    const AppConfigData data = doc.get<AppConfigData>();
    EXPECT_EQ(data.gameVersion, "1.2.3");
    EXPECT_EQ(data.aosVersion, "");
    EXPECT_EQ(data.patchMode, CDN::FTP);
    EXPECT_EQ(data.bundleMode, BundleMode::patch);
    EXPECT_TRUE(data.useBundleLoadLog);
    EXPECT_FALSE(data.useErrorLogPopup);
    const AppConfigData defaults = nlohmann::json::object().get<AppConfigData>();
    EXPECT_EQ(defaults.patchMode, CDN::HTTP);
    EXPECT_EQ(defaults.bundleMode, BundleMode::full);
    // A number outside the enum raises an error and does not fall back to HTTP. The extra
    // parentheses keep the macro from splitting its argument at the comma inside the braces.
    EXPECT_THROW((nlohmann::json{{"patchMode", 7}}.get<AppConfigData>()), nlohmann::json::exception);
}

}  // namespace

}  // namespace LogoSceneTestLocal
