/*
 * Tests how the app moves between scenes: which scenes are registered, what goes on the back
 * stack, how sub-scenes are restored, and what happens to requests while a load is running. The
 * fixture records every announced change as a scene and sub-scene pair. Forced moves are complete
 * when the call returns, so they are checked at once. Unforced ones load over several frames, and
 * FinishLoad runs those before the active scene is checked.
 */
#include "tests/core/AppShellFixture.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "ui/overlay/WaitingUI.h"

#include <memory>
#include <utility>

namespace AppSceneTestLocal {

namespace {

using Changes = std::vector<std::pair<SceneType, int>>;

class AppSceneTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        // Tests compare the whole list, so an unexpected extra announcement fails them as well as
        // a missing one.
        AppScene::OnChangeScene([this](SceneType type, int sub) { changes.emplace_back(type, sub); });
    }

    // Runs frames until the load in progress has finished and its scene is active.
    static void FinishLoad() {
        Engine::Application::RunUntil(
            [] {
                const auto& op = AppScene::Inst().asyncLoad();
                // No handle at all counts as finished, so this also returns when no load was
                // started.
                return !op || op->isDone();
            },
            120);
        Engine::Application::RunFrame();
    }

    Changes changes;
};

}  // namespace

TEST_F(AppSceneTest, SceneTableFlags) {
    struct Case { SceneType type; bool registered; bool root; bool back; bool waiting; };
    const Case cases[] = {
        {SceneType::None, false, false, false, false},
        {SceneType::LogoScene, false, false, false, false},
        {SceneType::LoginScene, true, false, false, false},
        {SceneType::TeamCreateScene, true, false, false, true},
        {SceneType::LobbyScene, true, true, true, true},
        {SceneType::SeasonScene, true, false, false, false},
        {SceneType::CampaignScene, true, false, true, true},
        {SceneType::TeamManageScene, false, false, false, false},
        {SceneType::GamePlayScene, true, false, false, false},
        {SceneType::ShopScene, false, false, false, false},
        {SceneType::LoadScene, false, false, false, false},
        {SceneType::BreakScene, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The cast of a null result is null, so an unregistered scene simply gives no info.
        const auto* info = dynamic_cast<const AppScene::SceneInfo*>(AppScene::Inst().sceneManager()->Find(c.type));
        ASSERT_EQ(info != nullptr, c.registered);
        // For an unregistered scene the remaining flags in the row mean nothing and are not
        // compared.
        if (!info) continue;
        EXPECT_EQ(info->sceneType, c.type);
        EXPECT_EQ(info->isRootScene(), c.root);
        EXPECT_EQ(info->isBackScene(), c.back);
        EXPECT_EQ(info->isWaitingUI(), c.waiting);
    }
}

TEST_F(AppSceneTest, StackThroughLobbyCampaignAndGamePlay) {
    struct Move { bool back; SceneType to; std::vector<SceneType> stack; const char* active; };
    // A scene left by a forward move is stacked only if it is a back scene. Login is not, so the
    // lobby starts with an empty stack; lobby and campaign then pile up as {Lobby, Campaign}. The
    // game scene is not a back scene either and never appears.
    const Move moves[] = {
        {false, SceneType::LoginScene, {}, "LoginScene"},
        {false, SceneType::LobbyScene, {}, "LobbyScene"},
        {false, SceneType::CampaignScene, {SceneType::LobbyScene}, "CampaignScene"},
        {false, SceneType::GamePlayScene, {SceneType::LobbyScene, SceneType::CampaignScene}, "GamePlayScene"},
        // The game's end loads the campaign forward, which takes it off the stack.
        {false, SceneType::CampaignScene, {SceneType::LobbyScene}, "CampaignScene"},
        {true, SceneType::LobbyScene, {}, "LobbyScene"},
        // Back with an empty stack, in the lobby after the login, does nothing.
        {true, SceneType::LobbyScene, {}, "LobbyScene"},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(EnumName(m.to));
        if (m.back) {
            AppScene::Back(true);
        } else {
            AppScene::Load(m.to, true);
        }
        EXPECT_EQ(AppScene::sceneType(), m.to);
        EXPECT_EQ(Stack(), m.stack);
        EXPECT_EQ(AppScene::Inst().stackCount(), static_cast<int>(m.stack.size()));
        EXPECT_EQ(ActiveScene(), m.active);
    }
    // Seven moves give six changes: the last Back, with nothing on the stack, announces none.
    EXPECT_EQ(changes, (Changes{{SceneType::LoginScene, 0},
                                {SceneType::LobbyScene, 0},
                                {SceneType::CampaignScene, 0},
                                {SceneType::GamePlayScene, 0},
                                {SceneType::CampaignScene, 0},
                                {SceneType::LobbyScene, 0}}));
}

TEST_F(AppSceneTest, SubSceneIsRememberedAndRestoredOnBack) {
    Engine::LogCapture log;
    AppScene::Load(SceneType::LobbyScene, true);
    // Changes only the sub-scene: it is announced and logged, but the lobby is neither left nor
    // entered.
    AppScene::Change(2);
    AppScene::Load(SceneType::CampaignScene, 1, true);
    EXPECT_EQ(AppScene::Inst().subSceneType(), 1);
    const auto* lobby =
        dynamic_cast<const AppScene::SceneInfo*>(AppScene::Inst().sceneManager()->Find(SceneType::LobbyScene));
    // The lobby's own entry keeps sub-scene 2 while the campaign runs with 1; this is what the way
    // back restores.
    EXPECT_EQ(lobby->subSceneType, 2);

    AppScene::Back(true);
    EXPECT_EQ(AppScene::sceneType(), SceneType::LobbyScene);
    EXPECT_EQ(AppScene::Inst().subSceneType(), 2);
    EXPECT_EQ(changes, (Changes{{SceneType::LobbyScene, 0},
                                {SceneType::LobbyScene, 2},
                                {SceneType::CampaignScene, 1},
                                {SceneType::LobbyScene, 2}}));
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (std::vector<std::string>{"[SCENE] LobbyScene enter!", "[SCENE] LobbyScene change sub scene (0>2)",
                                        "[SCENE] LobbyScene exit!", "[SCENE] CampaignScene enter!",
                                        "[SCENE] CampaignScene exit!", "[SCENE] LobbyScene enter!"}));
}

TEST_F(AppSceneTest, LoadingTheCurrentSceneAgain) {
    AppScene::Load(SceneType::LobbyScene, true);
    int loads = 0;
    // Added after the first load, so only the loads below are counted.
    Engine::SceneManager::sceneLoaded.Add([&](Engine::Scene, Engine::LoadSceneMode) { ++loads; });
    Engine::LogCapture log;

    AppScene::Load(SceneType::LobbyScene, false);
    // An unforced request for the current scene is ignored entirely: the different sub-scene does
    // not take effect either, and it stays 0.
    AppScene::Load(SceneType::LobbyScene, 3, false);
    Engine::Application::RunFrames(3);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(log.Entries().size(), 0u);
    // The single entry comes from the first load at the top.
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(AppScene::Inst().subSceneType(), 0);

    AppScene::Load(SceneType::LobbyScene, true);
    EXPECT_EQ(loads, 1);
    // A forced load of the current scene is a full reload, with an exit and an enter.
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (std::vector<std::string>{"[SCENE] LobbyScene exit!", "[SCENE] LobbyScene enter!"}));
    // Although the lobby is a back scene, reloading it does not stack it on itself.
    EXPECT_EQ(Stack(), std::vector<SceneType>{});
}

TEST_F(AppSceneTest, RequestsDuringAnAsyncLoadAreDropped) {
    RecordingScene* login = PushSceneObject();
    (void)login;
    ShellSounds sound;
    // Music and a cached asset are put in place so that the forced request further down has
    // something to remove.
    AppSound::PlayBGMSound(BGMSoundType::Main_1, true, 0.0f, 0.0f);
    AssetLoader::resc().AddResc("UI/Cached", std::make_shared<Engine::TextAsset>("Cached", "x"));

    // The load only advances with frames, and none run until FinishLoad, so it stays in progress
    // for all the requests below.
    AppScene::Load(SceneType::LobbyScene, false);
    ASSERT_TRUE(AppScene::Inst().asyncLoad());
    EXPECT_FALSE(AppScene::Inst().asyncLoad()->isDone());
    EXPECT_EQ(AppScene::Inst().loadScene(), SceneType::LobbyScene);

    AppScene::Load(SceneType::CampaignScene, false);
    AppScene::Back(false);
    // Dropped too, but the asset cache and the music go first.
    AppScene::Load(SceneType::GamePlayScene, true);
    EXPECT_FALSE(sound.musicPlays());
    EXPECT_EQ(AssetLoader::resc().count(), 0u);
    // The current scene type already names the target while its load is running, and the dropped
    // requests have not changed it.
    EXPECT_EQ(AppScene::sceneType(), SceneType::LobbyScene);

    FinishLoad();
    EXPECT_EQ(ActiveScene(), "LobbyScene");
    // One entry only: the dropped requests were not announced.
    EXPECT_EQ(changes, (Changes{{SceneType::LobbyScene, 0}}));

    // The finished handle no longer blocks.
    AppScene::Load(SceneType::CampaignScene, false);
    // The type changes with the request; the engine's active scene follows only after FinishLoad.
    EXPECT_EQ(AppScene::sceneType(), SceneType::CampaignScene);
    FinishLoad();
    EXPECT_EQ(ActiveScene(), "CampaignScene");
}

TEST_F(AppSceneTest, UnforcedMoveWithoutSceneObjectLoadsOnApp) {
    AppScene::Load(SceneType::LoginScene, false);
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
    // No scene object was pushed to carry the load, so the "[App]" object must be there to do it.
    EXPECT_NE(Engine::GameObject::Find("[App]"), nullptr);
    FinishLoad();
    EXPECT_EQ(ActiveScene(), "LoginScene");
}

TEST_F(AppSceneTest, UnregisteredSceneIsRefusedButHeldAsCurrent) {
    AppScene::Load(SceneType::LobbyScene, true);
    // The lobby's own change is removed, so an empty list below means that the refused move
    // announced nothing.
    changes.clear();
    AppScene::Load(SceneType::ShopScene, true);
    EXPECT_EQ(ActiveScene(), "LobbyScene");
    EXPECT_EQ(changes, Changes{});
    // The refused scene is still recorded as current, so sceneType() and the engine's active scene
    // differ from here until the next move.
    EXPECT_EQ(AppScene::sceneType(), SceneType::ShopScene);
    // The next move is judged against the unregistered key: the lobby is entered afresh.
    AppScene::Load(SceneType::LobbyScene, false);
    EXPECT_EQ(changes, (Changes{{SceneType::LobbyScene, 0}}));
}

TEST_F(AppSceneTest, BreakSceneEmptiesTheStack) {
    AppScene::Load(SceneType::LobbyScene, true);
    AppScene::Load(SceneType::CampaignScene, true);
    ASSERT_EQ(Stack(), std::vector<SceneType>{SceneType::LobbyScene});
    // The break scene is a root scene, so loading it drops the stacked lobby.
    AppScene::Load(SceneType::BreakScene, true);
    EXPECT_EQ(Stack(), std::vector<SceneType>{});
    // With the stack empty there is nowhere to go back to, and the break scene stays.
    AppScene::Back(true);
    EXPECT_EQ(AppScene::sceneType(), SceneType::BreakScene);
    EXPECT_EQ(ActiveScene(), "BreakScene");
}

TEST_F(AppSceneTest, PushRestoresTimeClearsTheWaitingOverlayAndForgetsDestroyedSceneObjects) {
    auto* overlay = Engine::GameObject::Create("WaitingUI")->AddComponent<WaitingUI>();
    WaitingUI::main = overlay;
    WaitingUI::Active(true);
    WaitingUI::Active(true);  // two requests pending when the scene changes
    ASSERT_EQ(overlay->count(), 2);
    // Time is stopped first so that the push can be seen to set it running at normal speed.
    Engine::Time::SetTimeScale(0.0f);
    RecordingScene* scene = PushSceneObject();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // The push drops both pending requests at once, not just one, and the overlay is hidden.
    EXPECT_EQ(overlay->count(), 0);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(AppScene::scene(), scene);
    // The pointer is static and must not keep pointing to this test's overlay.
    WaitingUI::main = nullptr;

    // Nothing takes the scene object off explicitly; once it is destroyed, scene() must answer
    // null instead of a stale pointer.
    Engine::Object::DestroyImmediate(scene->gameObject());
    EXPECT_EQ(AppScene::scene(), nullptr);
}

}  // namespace AppSceneTestLocal
