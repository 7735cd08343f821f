/*
 * Checks where an asset comes from: the cache, then in patch mode the registered bundles, then the
 * built-in resources. The fixture stores a different text in each source under the same name, so
 * the text that comes back shows which one answered. The second fixture runs batches of
 * asynchronous requests on a host object and steps frames by hand until the batch is done. Cache
 * and bundles are shared by the synchronous and the asynchronous path.
 */
#include "core/assets/AssetLoader.h"

#include "base/assets/AsyncAsset.h"
#include "base/assets/Resource.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/TextAsset.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "tests/core/AssetTestFolder.h"

#include <string>
#include <vector>

namespace AssetLoaderTestLocal {

namespace {

// Turns a missing asset into a text, so hits and misses fit the same comparison.
std::string TextOf(const std::shared_ptr<Engine::TextAsset>& asset) { return asset ? asset->text() : "(none)"; }

class AssetLoaderTest : public AssetTestFolder {
protected:
    // Sample exists both built in and in the bundle, and the two OnlyX files in one place each.
    // The icon is built in only, although a bundle carries its folder's key.
    void SetUp() override {
        AssetTestFolder::SetUp();
        WriteResource("TBL/Sample.txt", Bytes("builtin sample"));
        WriteResource("TBL/OnlyBuiltin.txt", Bytes("builtin only"));
        WriteResource("Texture/ItemIcon/Icon_01.png", Png(2, 2));
        RegisterBundle("tbl", {{"Sample.txt", Bytes("bundle sample")}, {"OnlyBundle.txt", Bytes("bundle only")}});
        RegisterBundle("texture_itemicon", {{"Note.txt", Bytes("bundle note")}});
    }
};

TEST_F(AssetLoaderTest, SearchesTheCacheThenBundlesInPatchModeThenBuiltIns) {
    struct Case {
        bool patchMode;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {false, "Sample", "builtin sample"},  {false, "OnlyBundle", "(none)"},
        {false, "OnlyBuiltin", "builtin only"}, {true, "Sample", "bundle sample"},
        {true, "OnlyBundle", "bundle only"},  {true, "OnlyBuiltin", "builtin only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.patchMode ? " in patch mode" : ""));
        // Without this, an asset cached by the previous case would answer before the search under
        // test began.
        AssetLoader::UnLoadResc();
        SetPatchMode(c.patchMode);
        EXPECT_EQ(TextOf(AssetLoader::LoadAsset<Engine::TextAsset>("TBL", c.name)), c.text);
        // A found asset is cached, and the cache answers next whatever the mode.
        if (std::string_view(c.text) == "(none)") continue;
        // The search would now give another answer for Sample, so getting the same text again
        // proves that the cache came first. A miss is skipped above because it leaves nothing in
        // the cache.
        SetPatchMode(!c.patchMode);
        EXPECT_EQ(TextOf(AssetLoader::LoadAsset<Engine::TextAsset>("TBL", c.name)), c.text);
    }
}

TEST_F(AssetLoaderTest, CacheIsSharedAcrossLetterCaseAndSeparators) {
    auto first = AssetLoader::LoadAsset<Engine::Texture2D>("Texture/ItemIcon", "Icon_01");
    ASSERT_TRUE(first);
    // Compares pointers, not contents: the second request has to return the very object loaded
    // first.
    EXPECT_EQ(AssetLoader::LoadAsset<Engine::Texture2D>("texture/itemicon", "ICON_01"), first);
    // No file has this path: only the shared cache key finds it.
    EXPECT_EQ(AssetLoader::LoadAsset<Engine::Texture2D>("Texture_ItemIcon", "Icon_01"), first);
}

// The cache key holds no asset type. Once the icon is cached as a texture, asking for a sprite
// finds that entry and gives nothing instead of loading the file again. The failed request leaves
// the entry in place, and only an emptied cache lets the same file load as a sprite.
TEST_F(AssetLoaderTest, AnotherKindIsNothingUntilTheCacheEmpties) {
    ASSERT_TRUE(AssetLoader::LoadAsset<Engine::Texture2D>("Texture/ItemIcon", "Icon_01"));
    EXPECT_FALSE(AssetLoader::LoadAsset<Engine::Sprite>("Texture/ItemIcon", "Icon_01"));
    EXPECT_TRUE(AssetLoader::LoadAsset<Engine::Texture2D>("Texture/ItemIcon", "Icon_01"));
    AssetLoader::UnLoadResc();
    EXPECT_TRUE(AssetLoader::LoadAsset<Engine::Sprite>("Texture/ItemIcon", "Icon_01"));
}

// The full path "Texture/ItemIcon/Note" splits at its last slash into bundle texture_itemicon and
// asset Note. No built-in file has that path, so the text can only come from the bundle.
TEST_F(AssetLoaderTest, FoldersInTheNameMoveIntoTheBundleKey) {
    SetPatchMode(true);
    EXPECT_EQ(TextOf(AssetLoader::LoadAsset<Engine::TextAsset>("Texture", "ItemIcon/Note")), "bundle note");
    EXPECT_TRUE(AssetLoader::FindBundle("Texture/ItemIcon/Note"));
}

// In patch mode a matching bundle replaces the built-in folder and the two are not merged:
// OnlyBuiltin disappears from the second list.
TEST_F(AssetLoaderTest, LoadAllTakesTheBundleOfThePathInPatchMode) {
    const auto names = [](const std::vector<std::shared_ptr<Engine::TextAsset>>& assets) {
        std::vector<std::string> out;
        for (const auto& a : assets) out.push_back(a->name);
        // Sorted so that the test does not depend on the order in which assets are listed.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(AssetLoader::LoadAllAssets<Engine::TextAsset>("TBL")),
              (std::vector<std::string>{"OnlyBuiltin", "Sample"}));
    SetPatchMode(true);
    EXPECT_EQ(names(AssetLoader::LoadAllAssets<Engine::TextAsset>("TBL")),
              (std::vector<std::string>{"OnlyBundle", "Sample"}));
}

// The first bundle under a key stays in use. The later one is reported and its Sample is never
// served.
TEST_F(AssetLoaderTest, ASecondBundleUnderAKeyIsRefused) {
    Engine::LogCapture log;
    const auto file = root_ / "other.g";
    ASSERT_TRUE(Engine::BundleWriter::Pack({{"Sample.txt", Bytes("other sample")}}, "other", file));
    AssetLoader::LoadBundls("tbl", Engine::AssetBundle::LoadFromFile(file.string()));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"AssetBundle already Loaded tbl"});
    SetPatchMode(true);
    EXPECT_EQ(TextOf(AssetLoader::LoadAsset<Engine::TextAsset>("TBL", "Sample")), "bundle sample");
}

TEST_F(AssetLoaderTest, DestroyEmptiesEverythingAndUnloadsTheBundlesWithTheirAssets) {
    SetPatchMode(true);
    auto fromBundle = AssetLoader::LoadAsset<Engine::TextAsset>("TBL", "Sample");
    ASSERT_TRUE(fromBundle);
    Vesk::Models::Resource::TextureTable().Add("icon", fromBundle, true);

    AssetLoader::Destroy();
    EXPECT_FALSE(AssetLoader::hasHolders());
    // Holding the pointer does not keep the asset usable. Unloading the bundle marks it destroyed,
    // even though the object itself is still there.
    EXPECT_TRUE(fromBundle->isDestroyed());
    EXPECT_EQ(Vesk::Models::Resource::TextureTable().Count(), 0);
    EXPECT_FALSE(Engine::GameObject::Find("[Bundle]"));
    // Made again, empty, on the next use.
    EXPECT_FALSE(AssetLoader::FindBundle("TBL/Sample"));
    // Patch mode is still on, but the bundle is gone, so the search goes on to the built-in file.
    EXPECT_EQ(TextOf(AssetLoader::LoadAsset<Engine::TextAsset>("TBL", "Sample")), "builtin sample");
}

TEST_F(AssetLoaderTest, UnloadBeforeFirstUseMakesNoHolder) {
    // The fixture's SetUp has already made the holders by registering bundles, so they are removed
    // first. Emptying the cache must not create one just to empty it.
    AssetLoader::Destroy();
    AssetLoader::UnLoadResc();
    EXPECT_FALSE(AssetLoader::hasHolders());
}

// A batch of requests run on a host behaviour.
class AsyncAssetTest : public AssetLoaderTest {
protected:
    void SetUp() override {
        AssetLoaderTest::SetUp();
        // The requests run on this component, so its life bounds theirs.
        host_ = Engine::GameObject::Create("Viewer")->AddComponent<Engine::MonoBehaviour>();
    }

    // Builds a callback that notes the request's index and whether an asset arrived. It captures
    // this, so it may run only while the fixture exists.
    AsyncAssetData::dgOnAsyncLoadResult Record() {
        return [this](AsyncAssetData& answered) {
            answers_.push_back(std::to_string(answered.index) + (answered.assetData ? " loaded" : " empty"));
        };
    }
    // The frame limit turns a batch that never ends into a failed check instead of a hanging test.
    bool RunUntilDone(const AsyncAsset& batch, int maxFrames) {
        for (int i = 0; i < maxFrames && !batch.IsDone(); ++i) Frame();
        return batch.IsDone();
    }

    Engine::MonoBehaviour* host_ = nullptr;
    std::vector<std::string> answers_;
};

// With nothing to wait for, the batch is done without a single frame.
TEST_F(AsyncAssetTest, AnEmptyBatchIsDoneAtOnce) {
    AsyncAsset batch(host_);
    batch.StartAsyncLoad();
    EXPECT_TRUE(batch.IsDone());
}

// A request that finds no asset still calls back, with empty data, and counts towards the end of
// the batch. Without that, one missing asset would keep the batch open.
TEST_F(AsyncAssetTest, AFailedRequestIsStillAnswered) {
    SetPatchMode(true);
    Engine::LogCapture log;
    AsyncAsset batch(host_);
    batch.RequestAsset(1, "TBL", "Sample", Record());
    batch.RequestAssetType(2, "TBL", "Missing", 7, Record());
    batch.StartAsyncLoad();
    EXPECT_FALSE(batch.IsDone());
    ASSERT_TRUE(RunUntilDone(batch, 30));

    // The two answers may arrive in either order.
    std::sort(answers_.begin(), answers_.end());
    EXPECT_EQ(answers_, (std::vector<std::string>{"1 loaded", "2 empty"}));
    EXPECT_EQ(TextOf(batch.FindAsset(1)->LoadAsset<Engine::TextAsset>()), "bundle sample");
    // The type number is handed through unchanged, even for a request that failed.
    EXPECT_EQ(batch.FindAsset(2)->assetType, 7);
    EXPECT_FALSE(batch.FindAsset(3));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[Async LoadAsset] Fail!! TBL/Missing Missing"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[Async LoadAsset] progress"));
}

TEST_F(AsyncAssetTest, ACachedRequestAnswersOneFrameLater) {
    auto cached = AssetLoader::LoadAsset<Engine::TextAsset>("TBL", "Sample");
    ASSERT_TRUE(cached);
    AsyncAsset batch(host_);
    batch.RequestAsset(5, "TBL", "Sample", Record());
    batch.StartAsyncLoad();
    // A cached asset could answer at once, but the callback waits for the next frame. Callers can
    // therefore finish their own setup after StartAsyncLoad before an answer arrives.
    EXPECT_TRUE(answers_.empty());
    EXPECT_FALSE(batch.IsDone());
    Frame();
    EXPECT_EQ(answers_, std::vector<std::string>{"5 loaded"});
    EXPECT_TRUE(batch.IsDone());
    EXPECT_EQ(batch.FindAsset(5)->assetData, cached);
}

// Neither request finds the asset cached at the start, so both load it. The second to store its
// result meets the first one's entry, logs a warning and leaves that entry alone, yet both
// requests keep their data.
TEST_F(AsyncAssetTest, TwoRequestsForOnePathKeepTheFirstInTheCache) {
    Engine::LogCapture log;
    AsyncAsset batch(host_);
    batch.RequestAsset(1, "TBL", "Sample", Record());
    batch.RequestAsset(2, "TBL", "Sample", Record());
    batch.StartAsyncLoad();
    ASSERT_TRUE(RunUntilDone(batch, 30));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{"Resc already Loaded tbl_sample"});
    EXPECT_TRUE(batch.FindAsset(1)->assetData && batch.FindAsset(2)->assetData);
    EXPECT_EQ(AssetLoader::resc().FindResc("TBL/Sample"), batch.FindAsset(1)->assetData);
}

// Destroying the host stops the batch for good: no callback runs and IsDone stays false. Code that
// waits for the batch needs another way out when its host can go away. The host_ pointer must not
// be used after this.
TEST_F(AsyncAssetTest, ADestroyedHostNeverAnswers) {
    AsyncAsset batch(host_);
    batch.RequestAsset(1, "TBL", "Sample", Record());
    batch.StartAsyncLoad();
    Engine::Object::DestroyImmediate(host_->gameObject());
    EXPECT_FALSE(RunUntilDone(batch, 10));
    EXPECT_TRUE(answers_.empty());
}

// Reset drops request 1 before it starts, without an answer, and the same batch then takes new
// requests.
TEST_F(AsyncAssetTest, ResetEmptiesTheBatchForReuse) {
    AsyncAsset batch(host_);
    batch.RequestAsset(1, "TBL", "Sample", Record());
    batch.Reset();
    EXPECT_TRUE(batch.loadAssets().empty());
    batch.RequestAsset(2, "TBL", "OnlyBuiltin", Record());
    batch.StartAsyncLoad();
    ASSERT_TRUE(RunUntilDone(batch, 30));
    EXPECT_EQ(answers_, std::vector<std::string>{"2 loaded"});
    EXPECT_EQ(TextOf(batch.FindAsset(2)->LoadAssetInstance<Engine::TextAsset>()), "builtin only");
    // Each call for an instance gives a copy with the same text, not the object that the batch
    // holds.
    EXPECT_NE(batch.FindAsset(2)->LoadAssetInstance<Engine::TextAsset>(), batch.FindAsset(2)->assetData);
}

}  // namespace

}  // namespace AssetLoaderTestLocal
