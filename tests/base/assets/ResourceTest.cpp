/*
 * Exercises the resource tables: loading through a key, finding, adding, removing, cloning and
 * clearing. Files are written into a test folder, loaded through a table and then looked up again
 * by key, while other tests add assets built in memory and need no file. All tables hang off one
 * shared cache manager, so it is emptied before and after each test. Most calls take a final flag
 * that decides how loudly a failure or a duplicate is reported, and several tests compare both
 * settings.
 */
#include "base/assets/Resource.h"

#include "engine/asset/PrefabAsset.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/core/AssetTestFolder.h"

#include <string>
#include <vector>

namespace ResourceTestLocal {

namespace {

using Vesk::Models::Resource;

class ResourceTest : public AssetTestFolder {
protected:
    void SetUp() override {
        AssetTestFolder::SetUp();
        // The tables outlive a single test, so an entry left by an earlier one would turn the
        // misses expected here into hits.
        Resource::cacheMgr().Clear();
        WriteResource("Texture/Face/face_01.png", Png(4, 2));
        WriteResource("Text/note.txt", Bytes("note"));
    }
    void TearDown() override {
        Resource::cacheMgr().Clear();
        AssetTestFolder::TearDown();
    }
};

TEST_F(ResourceTest, LoadCachesOnAMissAndFindsByKeyAfter) {
    auto& textures = Resource::TextureTable();
    // With three arguments the asset name doubles as the key, so this entry is stored under
    // "face_01".
    auto loaded = textures.Load<Engine::Texture2D>("Texture/Face", "face_01", true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 4);
    // Keyed by the file name, so the four-argument form finds the same entry.
    EXPECT_EQ(textures.Load<Engine::Texture2D>("face_01", "Elsewhere", "face_01", true), loaded);
    // The call before this one named a folder where nothing was written and still got the same
    // pointer, so a present key is answered without looking at the path.
    EXPECT_EQ(textures.Find<Engine::Texture2D>("face_01"), loaded);
    EXPECT_EQ(textures.Count(), 1);
    EXPECT_TRUE(textures.ContainsValue(loaded));
}

// A table accepts assets of different kinds, whatever its own name says, which is why a text can
// sit in the material table. The texture asked for under "k" does exist on disk, but the key is
// taken, so the call answers nothing instead of loading it or replacing the text.
TEST_F(ResourceTest, AnotherKindUnderAKeyIsNothingAndTheEntryStays) {
    auto& table = Resource::MaterialTable();
    ASSERT_TRUE(table.Load<Engine::TextAsset>("k", "Text", "note", true));
    EXPECT_FALSE(table.Load<Engine::Texture2D>("k", "Texture/Face", "face_01", true));
    EXPECT_FALSE(table.Find<Engine::Texture2D>("k"));
    EXPECT_EQ(table.Find<Engine::TextAsset>("k")->text(), "note");
}

TEST_F(ResourceTest, AFailedLoadIsLoggedOnlyWhenAskedAndNotRemembered) {
    auto& fonts = Resource::FontTable();
    Engine::LogCapture log;
    // The final false keeps the table from logging an error of its own; the same call with true
    // adds exactly one.
    EXPECT_FALSE(fonts.Load<Engine::TextAsset>("Text", "later", false));
    // The cache stays quiet; only the loader's own warning names the miss.
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"[AssetLoader] asset not found : Text/later"});
    EXPECT_FALSE(fonts.Load<Engine::TextAsset>("Text", "later", true));
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the start and the end of the line are compared, since the part between them is left
    // open.
    EXPECT_TRUE(errors[0].starts_with("[G]["));
    EXPECT_TRUE(errors[0].ends_with("][M.RESC][CACHE] : resource load failed! : Text, later"));

    WriteResource("Text/later.txt", Bytes("arrived"));
    // The file did not exist for the two failed loads. The loader is unloaded after the file is
    // written, and the third request then succeeds, so the table kept no empty entry for the key.
    AssetLoader::UnLoadResc();
    EXPECT_TRUE(fonts.Load<Engine::TextAsset>("Text", "later", true));
}

TEST_F(ResourceTest, OneAssetUnderTwoKeysIsHeldTwice) {
    auto& models = Resource::ModelTable();
    auto asset = std::make_shared<Engine::TextAsset>("shared", "x");
    EXPECT_TRUE(models.Add("a", asset, true));
    EXPECT_TRUE(models.Add("b", asset, true));
    // Removing one key drops that entry alone. The other key still holds the shared asset, so it
    // remains findable.
    models.Remove("a");
    EXPECT_FALSE(models.ContainsKey("a"));
    EXPECT_EQ(models.Find<Engine::TextAsset>("b"), asset);
}

TEST_F(ResourceTest, AddToAPresentKeyKeepsTheFirst) {
    auto& shaders = Resource::ShaderTable();
    auto first = std::make_shared<Engine::TextAsset>("first", "1");
    ASSERT_TRUE(shaders.Add("s", first, true));
    Engine::LogCapture log;
    // A taken key makes Add return false with either flag. With true it is silent, with false it
    // logs one error, and in both cases the first asset stays.
    EXPECT_FALSE(shaders.Add("s", std::make_shared<Engine::TextAsset>("second", "2"), true));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(shaders.Add("s", std::make_shared<Engine::TextAsset>("third", "3"), false));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(shaders.Find<Engine::TextAsset>("s"), first);
}

// Each clone is a new object named after the original with "(Clone)" added, and renaming one must
// not reach the cached original.
TEST_F(ResourceTest, CloneGivesADistinctCopyEachTime) {
    auto& animations = Resource::AnimationTable();
    auto original = std::make_shared<Engine::TextAsset>("clip", "frames");
    animations.Add("clip", original, true);
    auto one = animations.Clone<Engine::TextAsset>("clip");
    auto two = animations.Clone<Engine::TextAsset>("clip");
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_NE(one, original);
    EXPECT_EQ(one->name, "clip(Clone)");
    one->name = "changed";
    EXPECT_EQ(original->name, "clip");

    Engine::LogCapture log;
    EXPECT_FALSE(animations.Clone<Engine::TextAsset>("absent"));
    // The key exists but holds a text, so cloning it as a texture fails and is logged just like
    // the absent key before it, giving two errors.
    EXPECT_FALSE(animations.Clone<Engine::Texture2D>("clip"));
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].ends_with("[M.RESC][CACHE] : resource clone failed! : absent"));
}

TEST_F(ResourceTest, CloningAModelMakesAGameObjectFromItsTemplate) {
    WriteResource("Model/Body/body_01.prefab.json", Bytes(R"({ "name": "body_01", "children": [ { "name": "Head" } ] })"));
    auto& models = Resource::ModelTable();
    ASSERT_TRUE(models.Load<Engine::PrefabAsset>("Model/Body", "body_01", true));
    // The table holds a prefab asset, but the clone is requested as a GameObject. Each call builds
    // a new object with the template's children, here the single "Head".
    Engine::GameObject* first = models.Clone<Engine::GameObject>("body_01");
    Engine::GameObject* second = models.Clone<Engine::GameObject>("body_01");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "body_01(Clone)");
    EXPECT_EQ(first->transform()->childCount(), 1);
}

TEST_F(ResourceTest, ClearingOneTableLeavesTheOthers) {
    auto asset = std::make_shared<Engine::TextAsset>("a", "a");
    const Resource::CacheType types[] = {Resource::CacheType::Font,    Resource::CacheType::Model,
                                         Resource::CacheType::Shader,  Resource::CacheType::Texture,
                                         Resource::CacheType::Material, Resource::CacheType::Animation};
    for (auto type : types) Resource::cacheMgr()[type].Add("a", asset, true);
    Resource::TextureTable().Clear();
    std::vector<int> counts;
    for (auto type : types) counts.push_back(Resource::cacheMgr()[type].Count());
    // The counts follow the order of types above. Texture is fourth, so only the fourth number
    // falls to 0.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 0, 1, 1}));
    // Clearing removes the entries but must leave the table's own type in place.
    EXPECT_EQ(Resource::TextureTable().type, Resource::CacheType::Texture);
}

}  // namespace

}  // namespace ResourceTestLocal
