/*
 * Drives the editor's debug keys through the help text and through one UpdateScene call per case.
 * The first fixture has a scene but no match, so a match key can only log an error. The second
 * starts a real match under the game-play scene and sees the key take effect on it.
 */
#include "tests/core/AppShellFixture.h"

#include "core/dev/AppEditor.h"
#include "match/hub/GameManager.h"
#include "tests/match/flow/FlowFixture.h"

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

TEST_F(AppEditorTest, AMatchKeyWithoutARunningMatchIsLoggedNamingTheMatch) {
    using Engine::KeyCode;
    // The expected errors also fix the order of the keys: Space comes before P, and P before
    // back-quote, with at most one handled per update. An empty list means that nothing is logged.
    struct Case {
        const char* name;
        SceneType scene;
        std::vector<KeyCode> keys;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"P", SceneType::GamePlayScene, {KeyCode::P}, {"[Editor] P ignored: no match is running (Match::Instance)"}},
        {"back-quote", SceneType::GamePlayScene, {KeyCode::BackQuote},
         {"[Editor] ` ignored: no match is running (Match::Instance)"}},
        {"P wins over back-quote", SceneType::GamePlayScene, {KeyCode::P, KeyCode::BackQuote},
         {"[Editor] P ignored: no match is running (Match::Instance)"}},
        {"space blocks both", SceneType::GamePlayScene, {KeyCode::Space, KeyCode::P}, {}},
        {"nothing outside the match", SceneType::CampaignScene, {KeyCode::P}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh shell, the back-quote row would still find P held from the row before
        // and report P.
        ResetShell();
        AppScene::Load(c.scene, true);
        for (KeyCode key : c.keys) Engine::Input::PressKey(key);
        // Created after the scene load, so that only messages of UpdateScene are compared.
        Engine::LogCapture log;
        AppEditor::UpdateScene();
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
    }
}

// A match of the flow fixture running under the game-play scene.
class AppEditorMatchTest : public FlowTest::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The scene names have to be registered before the scenes are reset and one is loaded.
        const auto names = SceneList::Read(VESK_SOURCE_DIR "/data/scenes.json");
        ASSERT_TRUE(names.has_value());
        SceneList::Register(*names);
        ResetScenes();
        AppScene::Load(SceneType::GamePlayScene, true);
    }
    void TearDown() override {
        // P is still held when the test ends and would otherwise act on the next one.
        Engine::Input::ClearAll();
        ResetScenes();
        FlowFixture::TearDown();
    }
    // Destroy and Initialize together give the singleton a new start, leaving no scene loaded by
    // an earlier test.
    static void ResetScenes() {
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
    }
};

TEST_F(AppEditorMatchTest, PThrowsTheRunningMatchsIntentionalWalk) {
    Match::GameManager& match = Start(Match::PlayModuleType::SinglePlay);
    // The match keys work in this scene only; checked first, so that a wrong scene is not mistaken
    // for a key that does nothing.
    ASSERT_EQ(AppScene::sceneType(), SceneType::GamePlayScene);
    Engine::Input::PressKey(Engine::KeyCode::P);
    Engine::LogCapture log;
    AppEditor::UpdateScene();
    // One key press and one update throw the whole walk: four balls at once.
    EXPECT_EQ(match.gameInfo()->ballCount(), 4);
    // The fixture's empty tables have their say about the pitch; the key itself is not refused.
    for (const std::string& error : log.Messages(Engine::LogType::Error)) EXPECT_FALSE(error.starts_with("[Editor]")) << error;
}

}  // namespace AppEditorTestLocal
