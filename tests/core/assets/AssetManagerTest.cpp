/*
 * Exercises the patch list, atlas requests and bundle lookup of the asset singleton against files
 * written into a test folder. A load tries the bundles first and falls back to the built-in
 * resources, and the captured log messages show which way it went. The manager outlives each test,
 * so the fixture empties its patch list on both sides. Bundles are tried out in a registry local
 * to one test for the same reason.
 */
#include "core/assets/AssetManager.h"

#include "boot/patch/AssetBundleLoader.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/TextAsset.h"
#include "engine/ui/SpriteAtlasManager.h"
#include "tests/core/AssetTestFolder.h"

#include <string>
#include <vector>

namespace AssetManagerTestLocal {

namespace {

// AssetManager::Inst() is one object for the whole run, so a list read by one test would still be
// there for the next. Reading "[]" replaces it with an empty list.
class AssetManagerTest : public AssetTestFolder {
protected:
    void SetUp() override {
        AssetTestFolder::SetUp();
        AssetManager::Inst().ReadPatchList("[]");
    }
    void TearDown() override {
        // Done before the base class takes its folder down, in the reverse order of SetUp.
        AssetManager::Inst().ReadPatchList("[]");
        AssetTestFolder::TearDown();
    }
};

TEST_F(AssetManagerTest, ReadsAPatchListAndKeepsItWhenTheNextIsMalformed) {
    auto& manager = AssetManager::Inst();
    ASSERT_TRUE(manager.ReadPatchList(R"([{"url":"u","name":"ui_uiatlas","bytes":10,"crc":7,"phase":1,
        "dependencies":["tbl"],"isStatic":true},{"name":"tbl"}])"));
    ASSERT_EQ(manager.patchData().patchListCount(), 2);
    EXPECT_EQ(manager.patchData().Get(0)->dependencies, std::vector<std::string>{"tbl"});
    // Two entries have indexes 0 and 1, so index 2 is the first past the end and gives an empty
    // result.
    EXPECT_FALSE(manager.patchData().Get(2));
    // Names are matched by case: the list holds "tbl".
    EXPECT_FALSE(manager.patchData().Get2Name("TBL"));

    Engine::LogCapture log;
    // JSON null, an object where an array is expected, and a text where bytes needs a number. Each
    // is refused and adds to the three errors counted below, while the two entries read before
    // stay.
    for (const char* bad : {"null", "{\"name\":\"x\"}", "[{\"bytes\":\"ten\"}]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(manager.ReadPatchList(bad));
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    EXPECT_TRUE(log.Contains("[ JSON LOADER ] jsonClass is Null!"));
    EXPECT_EQ(manager.patchData().patchListCount(), 2);
}

TEST_F(AssetManagerTest, AnAtlasRequestEndsInTheBuiltInsAfterTwoWarnings) {
    WriteResource("UI/UIAtlas/lobby_icons.png", Png(4, 4));
    WriteResource("UI/UIAtlas/Lobby.atlas.json", Bytes(R"({ "packables": ["lobby_icons"] })"));
    std::vector<std::string> answered;
    const auto callback = [&](std::shared_ptr<Engine::SpriteAtlas> atlas) { answered.push_back(atlas->name); };

    Engine::LogCapture log;
    AssetManager::Inst().RequestAtlas("Lobby", callback);
    EXPECT_EQ(answered, std::vector<std::string>{"Lobby"});
    // The first warning names the bundle, with folder and type joined by an underscore; the second
    // names the path. The built-in atlas has already answered by then, so neither is a failure of
    // the request.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (std::vector<std::string>{"[LoadAsset] AssetBundle Load Failed. Not Found Bundle UI_UIAtlas / Lobby",
                                        "[LoadAsset] AssetBundle Load Failed - UI/UIAtlas / Lobby"}));

    log.Clear();
    AssetManager::Inst().RequestAtlas("Missing", callback);
    // The callback is not run for an atlas found nowhere; the count is still the one from Lobby.
    EXPECT_EQ(answered.size(), 1u);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[LoadAsset] Load Failed - UI/UIAtlas / Missing"});
}

TEST_F(AssetManagerTest, TheEnginesLateBoundAtlasRequestIsAnsweredAndRegistered) {
    WriteResource("UI/UIAtlas/lobby_icons.png", Png(4, 4));
    WriteResource("UI/UIAtlas/Lobby.atlas.json", Bytes(R"({ "packables": ["lobby_icons"] })"));
    AssetManager::Inst();  // subscribes for the run
    // Empties the engine's registry, so that Find below can only return what this request
    // registered.
    Engine::SpriteAtlasManager::Clear();

    Engine::LogCapture log;
    const auto atlas = Engine::SpriteAtlasManager::RequestAtlas("Lobby");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(Engine::SpriteAtlasManager::Find("Lobby"), atlas);
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "Registered Lobby."));
    Engine::SpriteAtlasManager::Clear();
}

TEST_F(AssetManagerTest, TheSecondRegistryLoadsTheLastPartOfAFileFromTheFlattenedPath) {
    const auto file = root_ / "ui_uiatlas.g";
    ASSERT_TRUE(Engine::BundleWriter::Pack({{"z.txt", Bytes("bundle z")}}, "ui_uiatlas", file));
    // A registry of the test's own: nothing removes a bundle from the manager's, and later tests
    // must not find this one there.
    AssetBundleLoader registry(AssetManager::Inst());
    registry.Add("ui_uiatlas", Engine::AssetBundle::LoadFromFile(file.string()));
    // A second Add under the same name, here with null, must not displace the bundle: the load
    // below still reads from it.
    registry.Add("ui_uiatlas", nullptr);
    EXPECT_TRUE(registry.IsContains("ui_uiatlas"));

    // UI and "UIAtlas" give the bundle name ui_uiatlas, and of "x/y/z" just the last part, z, is
    // looked up, which matches z.txt.
    auto asset = registry.LoadAssetRes<Engine::TextAsset>(RESOURCE_TYPE::UI, "UIAtlas", "x/y/z");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), "bundle z");
}

TEST_F(AssetManagerTest, PatchModeIgnoresTheSubPathOfAListedFolder) {
    WriteResource("UI/UIAtlas/Sub/icon.txt", Bytes("in the sub folder"));
    WriteResource("UI/UIAtlas/icon.txt", Bytes("in the folder"));
    auto& manager = AssetManager::Inst();
    EXPECT_EQ(manager.LoadAssetRes<Engine::TextAsset>(RESOURCE_TYPE::UI, "UIAtlas", "Sub", "icon")->text(),
              "in the sub folder");
    SetPatchMode(true);
    // Once ui_uiatlas is listed in patch mode, "Sub" drops out of the path, so the same call now
    // reads UIAtlas/icon.txt.
    ASSERT_TRUE(manager.ReadPatchList(R"([{"name":"ui_uiatlas"}])"));
    EXPECT_EQ(manager.LoadAssetRes<Engine::TextAsset>(RESOURCE_TYPE::UI, "UIAtlas", "Sub", "icon")->text(),
              "in the folder");
}

}  // namespace

}  // namespace AssetManagerTestLocal
