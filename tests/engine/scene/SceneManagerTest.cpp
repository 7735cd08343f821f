/*
 * Registers three small scenes and follows what loading, unloading and awaiting them does to
 * objects, to the active scene and to the level clock. Objects from Make write their callbacks
 * into a journal, and the scene events hooked up in SetUp add lines to the same journal, so a test
 * can compare the order of both. Tests empty it with TakeJournal before the step they examine, and
 * run frames where the work is asynchronous. The last test covers the unloaders of unused assets
 * and needs no scene.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UnusedAssets.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EngineTest {

namespace SceneManagerTestLocal {

namespace {

using Engine::Application;
using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneManager;
using Lines = std::vector<std::string>;

class Scenes : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registration order gives the build index: Lobby is second, hence the buildIndex of 1
        // expected below. The lambda keeps the pointer itself, which stays valid after the loop
        // because it points to a string literal.
        for (const char* name : {"Logo", "Lobby", "Overlay"}) {
            SceneManager::RegisterScene(name, [name](Scene) { Make(std::string(name) + "Root"); });
        }
        SceneManager::sceneLoaded.Add([](Scene s, LoadSceneMode) { Note("loaded " + s.name()); });
        SceneManager::sceneUnloaded.Add([](Scene) { Note("unloaded"); });
        SceneManager::activeSceneChanged.Add([](Scene, Scene to) { Note("active " + to.name()); });
    }

    // Lists scene names by index, so the comparisons also check the order of the loaded scenes.
    static Lines Loaded() {
        Lines out;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) out.push_back(SceneManager::GetSceneAt(i).name());
        return out;
    }
};

TEST_F(Scenes, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    SceneManager::LoadScene("Logo");
    // A Ref can be tested after its object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> logoRoot = GameObject::Find("LogoRoot");
    Recorder* app = Make("[App]");
    Engine::Object::DontDestroyOnLoad(app);
    // Drops the lines of the setup, so the next journal holds the second load alone.
    TakeJournal();

    SceneManager::LoadScene("Lobby");
    // The old scene is torn down before the new root wakes, and the active scene changes before
    // sceneLoaded fires. [App] has no line here because it outlives the load.
    EXPECT_EQ(TakeJournal(), (Lines{"LogoRoot.OnDisable", "LogoRoot.OnDestroy", "unloaded", "LobbyRoot.Awake",
                                    "LobbyRoot.OnEnable", "active Lobby", "loaded Lobby"}));
    EXPECT_FALSE(logoRoot);
    ASSERT_NE(GameObject::Find("[App]"), nullptr);
    EXPECT_EQ(app->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(Loaded(), (Lines{"Lobby"}));
}

TEST_F(Scenes, LoadAskedInsideAFrameHappensAtItsEnd) {
    SceneManager::LoadScene("Logo");
    Recorder* root = GameObject::Find("LogoRoot")->GetComponent<Recorder>();
    root->onUpdate = [](Recorder& self) {
        SceneManager::LoadScene("Lobby");
        self.onUpdate = nullptr;
    };
    TakeJournal();
    // LateUpdate of the old root still runs after the request made in Update; the swap comes once
    // the frame's callbacks are over. LobbyRoot wakes in this frame but gets no Start or Update
    // yet.
    Application::RunFrame();
    EXPECT_EQ(TakeJournal(),
              (Lines{"LogoRoot.Start", "LogoRoot.Update", "LogoRoot.LateUpdate", "LogoRoot.OnDisable",
                     "LogoRoot.OnDestroy", "unloaded", "LobbyRoot.Awake", "LobbyRoot.OnEnable", "active Lobby",
                     "loaded Lobby"}));
}

TEST_F(Scenes, AdditiveScenesStackAndUnload) {
    SceneManager::LoadScene("Lobby");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(Loaded(), (Lines{"Lobby", "Overlay"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    // New objects go to the active scene, not to the one loaded last: first Lobby, then Overlay
    // once that is made active.
    GameObject* made = GameObject::Create("Made");
    EXPECT_EQ(made->scene().name(), "Lobby");
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Overlay")));
    EXPECT_EQ(GameObject::Create("Later")->scene().name(), "Overlay");
    TakeJournal();

    auto op = SceneManager::UnloadSceneAsync("Overlay");
    ASSERT_NE(op, nullptr);
    Application::RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Loaded(), (Lines{"Lobby"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    const Lines journal = TakeJournal();
    // The frame's update callbacks come first in the journal, so just the last four lines are
    // compared. Unloading the active scene makes the remaining one active, after the unload is
    // reported.
    EXPECT_EQ((Lines(journal.end() - 4, journal.end())),
              (Lines{"OverlayRoot.OnDisable", "OverlayRoot.OnDestroy", "unloaded", "active Lobby"}));
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("Logo");
    auto op = SceneManager::LoadSceneAsync("Lobby");
    ASSERT_NE(op, nullptr);
    // Has to be set before any frame runs, or the fourth frame would activate the scene. Progress
    // then climbs 0.3, 0.6, 0.9 and stays there while Logo remains active.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Application::RunFrame();
        progress.push_back(op->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Logo");

    op->allowSceneActivation = true;
    Application::RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(GameObject::Find("LogoRoot"), nullptr);
}

// Takes the operation by value, so the coroutine itself keeps it alive while suspended.
Engine::Task LoadAndNote(std::shared_ptr<Engine::AsyncOperation> op) {
    co_await op;
    Note("resumed@" + std::to_string(Engine::Time::frameCount()));
}

TEST_F(Scenes, TaskAwaitingALoadResumesTheFrameAfterActivation) {
    Recorder* keeper = Make("Keeper");
    // The coroutine runs on Keeper, which must therefore survive the single load it waits for.
    Engine::Object::DontDestroyOnLoad(keeper);
    auto op = SceneManager::LoadSceneAsync("Lobby");
    keeper->StartCoroutine(LoadAndNote(op));
    // Three frames bring the load to 0.9, the fourth activates the scene and the fifth resumes the
    // task. Six frames leave one to spare.
    Application::RunFrames(6);
    Lines seen;
    for (const std::string& line : TakeJournal()) {
        // rfind with position 0 tests for a prefix, so "unloaded" does not pass for "loaded".
        if (line.rfind("resumed", 0) == 0 || line.rfind("loaded", 0) == 0) seen.push_back(line);
    }
    EXPECT_EQ(seen, (Lines{"loaded Lobby", "resumed@5"}));
    EXPECT_EQ(op->completedFrame(), 4);
}

TEST_F(Scenes, UnknownSceneLogsAndLoadsNothing) {
    Engine::LogCapture log;
    SceneManager::LoadScene("Logo");
    TakeJournal();
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Logo"), nullptr);  // the last loaded scene stays
    EXPECT_EQ(TakeJournal(), Lines{});
    EXPECT_EQ(Loaded(), (Lines{"Logo"}));
    const Lines errors = log.Messages(Engine::LogType::Error);
    // One error for each refused call: the two loads of Nowhere and the unload of Logo.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0],
              "Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings or the "
              "AssetBundle has not been loaded.");
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsOnSingleLoadsOnly) {
    SceneManager::LoadScene("Logo");
    // Thirty frames make 0.5 s, so a frame lasts 1/60 s. After the single load six frames give
    // 0.1; without a restart it would be 0.6.
    Application::RunFrames(30);
    EXPECT_NEAR(Engine::Time::timeSinceLevelLoad(), 0.5f, 1e-4);
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_NEAR(Engine::Time::timeSinceLevelLoad(), 0.5f, 1e-4);
    SceneManager::LoadScene("Lobby");
    Application::RunFrames(6);
    EXPECT_NEAR(Engine::Time::timeSinceLevelLoad(), 0.1f, 1e-4);
}

TEST_F(Scenes, UnusedAssetUnloadRunsEveryRegisteredUnloader) {
    int first = 0;
    int second = 0;
    Engine::UnusedAssets::AddUnloader([&] { ++first; });
    const int token = Engine::UnusedAssets::AddUnloader([&] { ++second; });
    auto op = Engine::UnusedAssets::Unload();
    // The second unloader is removed between the two calls, so it runs once and the first twice.
    Engine::UnusedAssets::RemoveUnloader(token);
    Engine::UnusedAssets::Unload();
    // The unloaders hold references to this test's locals, so none may stay registered after it
    // returns.
    Engine::UnusedAssets::Clear();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

}  // namespace

}  // namespace SceneManagerTestLocal

}  // namespace EngineTest
