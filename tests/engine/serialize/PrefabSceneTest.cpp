/*
 * Covers scenes whose objects come from prefab documents. PrefabScene::Register ties a scene name
 * to a JSON document, a prefab asset or a file path, and SceneManager::LoadScene then builds the
 * objects, which the tests read back through RootNames, GameObject::Find and the Watcher log.
 * Files are written into a folder that exists for one test and is removed after it.
 */
#include "engine/asset/PrefabAsset.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/PrefabScene.h"
#include "tests/engine/serialize/SerializeFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace PrefabSceneTestLocal {

using namespace SerializeTest;
using Engine::GameObject;
using Engine::Json;
using Engine::PrefabScene;
using Engine::SceneManager;

namespace {

class PrefabSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        SceneManager::Reset();
        Watcher::Log().clear();
        // ctest runs tests in parallel processes: the folder must be this process's own.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("prefab-scene-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        SceneManager::Reset();
        std::filesystem::remove_all(folder);
        Engine::Debug::SetConsoleEnabled(true);
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. Writing to a name again replaces the old content.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path path = folder / name;
        std::ofstream(path) << text;
        return path;
    }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(go->name());
        return names;
    }

    std::filesystem::path folder;
};

TEST_F(PrefabSceneTest, LoadingTheSceneByNameBuildsItsObjectsUnderTheirOwnNames) {
    // The expected root name is plain "Arena": objects of a scene get no "(Clone)" suffix, unlike
    // those of a default Prefab::Instantiate.
    PrefabScene::Register("Ballpark", Json::parse(R"({
        "name": "Arena",
        "components": [{"type": "Watcher", "fields": {"target": "path:Mound"}}],
        "children": [{"name": "Mound"}]
    })"));
    // A scene document may be an array, and each entry becomes a root object in the order written.
    // Prefab::Instantiate refuses an array.
    PrefabScene::Register("Dugout", std::make_shared<Engine::PrefabAsset>(
                                        "Dugout", Json::parse(R"([{"name": "Bench"}, {"name": "Rack"}])")));

    SceneManager::LoadScene("Ballpark");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Ballpark");
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Arena"});
    EXPECT_NE(GameObject::Find("Arena/Mound"), nullptr);
    EXPECT_EQ(Watcher::Log(), (std::vector<std::string>{"Awake Arena target=Mound other=null children=1",
                                                        "OnEnable Arena"}));

    SceneManager::LoadScene("Dugout");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Bench", "Rack"}));
    // Loading the second scene removed the objects of the first.
    EXPECT_EQ(GameObject::Find("Arena"), nullptr);
}

TEST_F(PrefabSceneTest, ASceneFileIsReadAtEachLoad) {
    std::filesystem::path file = Write("Field.json", R"({"name": "Infield"})");
    PrefabScene::Register("Field", file);
    SceneManager::LoadScene("Field");
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Infield"});

    // The file changes but the scene is not registered again. A document kept from the first load
    // would still give "Infield".
    Write("Field.json", R"({"name": "Outfield"})");
    SceneManager::LoadScene("Field");
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Outfield"});
}

TEST_F(PrefabSceneTest, AnUnreadableSceneFileLoadsAnEmptySceneAndSaysWhy) {
    // The text breaks off after the key, so it is no valid JSON, while "Lost.json" is never
    // written. That gives one file that can be read but not parsed and one that can't be read at
    // all.
    PrefabScene::Register("Torn", Write("Torn.json", R"({"name": )"));
    PrefabScene::Register("Lost", folder / "Lost.json");
    Engine::LogCapture log;
    SceneManager::LoadScene("Torn");
    // The scene still becomes the active one under its name; it just has no objects.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Torn");
    EXPECT_EQ(RootNames(), std::vector<std::string>{});
    SceneManager::LoadScene("Lost");
    EXPECT_EQ(RootNames(), std::vector<std::string>{});
    // Opened after both registrations, the capture holds one error for each load, in load order.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[Scene] the scene file " + (folder / "Torn.json").string() + " is not valid JSON",
                                        "[Scene] cannot read the scene file " + (folder / "Lost.json").string()}));
}

}  // namespace

}  // namespace PrefabSceneTestLocal
