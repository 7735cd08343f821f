/*
 * Covers the fallbacks of a registry that holds no bundles, built fresh in each test on the shared
 * manager. In full mode a miss is answered from the built-in resources, with warnings for a single
 * load. In patch mode, loading a whole folder gives an empty result and no log entry.
 */
#include "boot/patch/AssetBundleLoader.h"
#include "core/assets/AssetManager.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/TextAsset.h"
#include "tests/core/AssetTestFolder.h"

#include <string>
#include <vector>

namespace AssetRegistryEdgeTestLocal {

namespace {

class AssetRegistryEdgeTest : public AssetTestFolder {
protected:
    void TearDown() override {
        // The manager is shared with the other tests of the run, so its patch list is left empty.
        AssetManager::Inst().ReadPatchList("[]");
        AssetTestFolder::TearDown();
    }
};

TEST_F(AssetRegistryEdgeTest, AFileWithFoldersFallsBackToTheBuiltInUnderItsWholePath) {
    WriteResource("UI/UIAtlas/x/y/z.txt", Bytes("built in z"));
    AssetBundleLoader registry(AssetManager::Inst());
    Engine::LogCapture log;
    auto asset = registry.LoadAssetRes<Engine::TextAsset>(RESOURCE_TYPE::UI, "UIAtlas", "x/y/z");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), "built in z");
    // The bundle lookup is reported under the last part, z, but the fallback keeps the whole path
    // x/y/z. With the short name it would miss the file written above.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (std::vector<std::string>{"[LoadAsset] AssetBundle Load Failed. Not Found Bundle UI_UIAtlas / z",
                                        "[LoadAsset] AssetBundle Load Failed - UI/UIAtlas / x/y/z"}));
}

TEST_F(AssetRegistryEdgeTest, LoadAllInPatchModeOfAnUnregisteredBundleIsQuiet) {
    WriteResource("UI/Lobby/a.txt", Bytes("a"));
    AssetBundleLoader registry(AssetManager::Inst());
    EXPECT_EQ(registry.LoadAllAsset<Engine::TextAsset>("UI/Lobby").size(), 1u);  // full mode: the built-ins
    SetPatchMode(true);
    // Captured from here on, so that messages of the full mode load above are not counted.
    Engine::LogCapture log;
    EXPECT_TRUE(registry.LoadAllAsset<Engine::TextAsset>("UI/Lobby").empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AssetRegistryEdgeTest, TheShippedBuiltInAtlasAnswersTheRegistrysFallback) {
    // Points the resources at the data in the source tree, so this test depends on Common_New
    // being kept there.
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data" / "resources");
    AssetBundleLoader registry(AssetManager::Inst());
    auto atlas = registry.LoadAssetRes<Engine::SpriteAtlas>(RESOURCE_TYPE::UI, "UIAtlas", "Common_New");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name, "Common_New");
}

}  // namespace

}  // namespace AssetRegistryEdgeTestLocal
