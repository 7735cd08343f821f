#include "tests/core/AppShellFixture.h"

#include "core/dev/AppEditor.h"

namespace AppEditorTestLocal {

using AppEditorTest = AppShellTest;

TEST_F(AppEditorTest, HelpAddsTheMatchKeysOnlyInGamePlay) {
    const std::string common =
        "** 게임 공통 도움말 **\n\nF1 = 도움말\nF2 = Safe Area 모드 변경\nF4 = 서버 강제 연결 해제(재시작)"
        "\nF6 = FPS Display 표기/표기 안함";
    AppScene::Load(SceneType::CampaignScene, true);
    EXPECT_EQ(AppEditor::HelpMessage(), common);
    AppScene::Load(SceneType::GamePlayScene, true);
    EXPECT_EQ(AppEditor::HelpMessage(), common +
                                            "\n\n** 인게임 화면 도움말 **\n\nSpace = 게임 강제 일시정지/재생"
                                            "\nP = IBB 던지기\n` = 카메라 변경");
}

TEST_F(AppEditorTest, MatchKeys) {
    using Engine::KeyCode;
    struct Case {
        const char* name;
        SceneType scene;
        std::vector<KeyCode> keys;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"P throws the intentional walk", SceneType::GamePlayScene, {KeyCode::P}, {"ibb"}},
        {"back-quote moves the camera", SceneType::GamePlayScene, {KeyCode::BackQuote}, {"camera"}},
        {"P wins over back-quote", SceneType::GamePlayScene, {KeyCode::P, KeyCode::BackQuote}, {"ibb"}},
        {"space blocks both", SceneType::GamePlayScene, {KeyCode::Space, KeyCode::P}, {}},
        {"nothing outside the match", SceneType::CampaignScene, {KeyCode::P}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetShell();
        std::vector<std::string> calls;
        AppLinks::ibbThrow = [&] { calls.push_back("ibb"); };
        AppLinks::nextViewCamera = [&] { calls.push_back("camera"); };
        AppScene::Load(c.scene, true);
        for (KeyCode key : c.keys) Engine::Input::PressKey(key);
        AppEditor::UpdateScene();
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(AppEditorTest, AnUnboundMatchKeyIsLoggedByItsLink) {
    using Engine::KeyCode;
    const std::pair<KeyCode, const char*> cases[] = {{KeyCode::P, "AppLinks::ibbThrow"},
                                                     {KeyCode::BackQuote, "AppLinks::nextViewCamera"}};
    for (const auto& [key, link] : cases) {
        SCOPED_TRACE(link);
        ResetShell();
        AppScene::Load(SceneType::GamePlayScene, true);
        Engine::Input::PressKey(key);
        Engine::LogCapture log;
        AppEditor::UpdateScene();
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, link));
    }
}

}  // namespace AppEditorTestLocal
