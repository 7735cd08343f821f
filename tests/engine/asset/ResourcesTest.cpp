/*
 * Checks loading by path from a resources folder: lookup, path rules, folder listings, queued
 * loads, unloading and refreshing. Each fixture writes its files first, then makes them the root,
 * and clears the root before the folder goes. Loaded objects are shared, so many checks compare
 * pointers, and the unloading test watches lifetimes through weak pointers. Async loads and the
 * sweep of unused assets complete when AssetLoadQueue::Pump runs, so tests call it between
 * starting such work and looking at the result.
 */
#include "engine/asset/Resources.h"

#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Cubemap.h"
#include "engine/asset/LightProbes.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/ResourceRequest.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "tests/engine/asset/AssetTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace ResourcesTestLocal {

namespace {

using namespace Engine;

class ResourcesTest : public AssetTest::AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        Write("res/TBL/Teams.txt", "1\tGulls\n");
        Write("res/TBL/Rules.csv", "a,b\n");
        Write("res/TBL/Extra/Deep.txt", "deep");
        Write("res/UI/Card.prefab.json", R"({"name":"Card"})");
        WriteBytes("res/Texture/ItemIcon/Glove.png", AssetTest::GradientPng(3, 3));
        WriteBytes("res/Texture/Sheet.png", AssetTest::GradientPng(4, 2));
        // Lists b before a, so a result in the order a, b shows that the listing was sorted and
        // not taken from the file.
        Write("res/Texture/Sheet.sprites.json",
              R"({"sprites":[{"name":"b","rect":[2,0,2,2]},{"name":"a","rect":[0,0,2,2]}]})");
        // A real file just above the root, so that "../outside" is turned down for its form and
        // not because nothing is there.
        Write("outside.txt", "secret");
        Resources::SetRoot(dir / "res");
    }

    void TearDown() override {
        Resources::SetRoot({});
        AssetFixture::TearDown();
    }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionInAnyCase) {
    auto teams = Resources::Load<TextAsset>("TBL/Teams");
    ASSERT_TRUE(teams);
    EXPECT_EQ(teams->text(), "1\tGulls\n");
    // A pointer comparison: the second spelling must return the object already loaded, not an
    // equal one.
    EXPECT_EQ(Resources::Load<TextAsset>("tbl/teams"), teams) << "one object per file";
    auto card = Resources::Load<PrefabAsset>("ui/CARD");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->document().at("name"), "Card");

    auto glove = Resources::Load<Texture2D>("Texture/ItemIcon/Glove");
    // One PNG answers to two types under the same path, and the sprite refers to the very texture
    // that was loaded.
    auto sprite = Resources::Load<Sprite>("Texture/ItemIcon/Glove");
    ASSERT_TRUE(glove);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), glove) << "a texture without a sprite sheet is one whole sprite";
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 3, 3));

    LogCapture log;
    EXPECT_FALSE(Resources::Load("TBL/Missing"));
    EXPECT_FALSE(Resources::Load("Teams")) << "the folder is part of the path";
    EXPECT_FALSE(Resources::Load("TBL/Teams.txt")) << "paths carry no extension";
    EXPECT_TRUE(log.Entries().empty()) << "a miss is not logged";
    // Asking for the wrong kind is logged, unlike a miss, so this has to come after the check for
    // an empty log.
    EXPECT_FALSE(Resources::Load("TBL/Teams", AssetKind::Texture));
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{"Resources: asset 'TBL/Teams' is Text, not Texture"}));
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
    // The form decides: "TBL/./Teams" and "TBL//Teams" would stay inside the folder, yet they are
    // refused like those that climb out, as are backslashes, drive letters and an empty path.
    const char* paths[] = {"../outside", "/etc/passwd", "TBL/../../outside", "TBL/./Teams", "TBL\\Teams", "TBL//Teams",
                           "C:/x", ""};
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        LogCapture log;
        EXPECT_FALSE(Resources::Load(p));
        EXPECT_TRUE(log.Contains(LogType::Error, "is not inside the resources folder"));
    }
    LogCapture log;
    EXPECT_TRUE(Resources::LoadAll("../").empty());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderAndTheFoldersBelow) {
    auto names = [](const auto& assets) {
        std::vector<std::string> out;
        for (const auto& a : assets) out.push_back(a->name);
        return out;
    };
    EXPECT_EQ(names(Resources::LoadAll<TextAsset>("TBL")), (std::vector<std::string>{"Deep", "Rules", "Teams"}));
    EXPECT_EQ(names(Resources::LoadAll<Asset>("tbl/extra")), (std::vector<std::string>{"Deep"}));
    // Names are sorted without regard to case, as "a" comes before "Glove". Glove appears twice,
    // as a texture and as its whole-image sprite, while Sheet has its own a and b in place of one.
    EXPECT_EQ(names(Resources::LoadAll("Texture")), (std::vector<std::string>{"a", "b", "Glove", "Glove", "Sheet"}));
    EXPECT_EQ(names(Resources::LoadAll<Sprite>("texture/sheet")), (std::vector<std::string>{"a", "b"}))
        << "a file's path gives the sprites of its sheet";
    // An empty path means the whole root here, although Load refuses it.
    EXPECT_EQ(names(Resources::LoadAll<PrefabAsset>("")), (std::vector<std::string>{"Card"}));
    EXPECT_TRUE(Resources::LoadAll("TB").empty()) << "a folder is matched whole, not by prefix";
}

TEST_F(ResourcesTest, AsyncLoadIsDoneOnTheNextPump) {
    auto request = Resources::LoadAsync<TextAsset>("TBL/Rules");
    auto missing = Resources::LoadAsync("TBL/Nothing");
    EXPECT_FALSE(request->isDone());
    // One Pump finishes both requests; the missing one also ends as done, with a null asset.
    AssetLoadQueue::Pump();
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(missing->isDone());
    EXPECT_EQ(request->GetAsset<TextAsset>(), Resources::Load<TextAsset>("TBL/Rules"));
    EXPECT_FALSE(missing->asset);
}

TEST_F(ResourcesTest, UnloadingForgetsOnlyWhatNobodyHolds) {
    // The returned pointer dies with this statement, so from here the resources alone keep the
    // asset alive.
    std::weak_ptr<Asset> dropped = Resources::Load("TBL/Teams");
    auto held = Resources::Load("TBL/Rules");
    auto op = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(dropped.expired()) << "the sweep runs on the next Pump";
    AssetLoadQueue::Pump();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(dropped.expired());
    // Equal pointers show that the sweep kept the entry that was still held and did not read the
    // file again.
    EXPECT_EQ(Resources::Load("TBL/Rules"), held);

    std::weak_ptr<Asset> old = held;
    // Makes the resources give up their reference, so the reset of held below releases the last
    // one and the weak pointer expires.
    Resources::UnloadAsset(held);
    held.reset();
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(Resources::Load("TBL/Rules")) << "an unloaded asset is read again";
}

TEST_F(ResourcesTest, FilesAddedLaterAppearAfterRefresh) {
    // This first miss matters: the file written next stays unseen until Refresh, because lookups
    // do not go back to the disk for new names.
    EXPECT_FALSE(Resources::Load("TBL/Later"));
    Write("res/TBL/Later.txt", "x");
    EXPECT_FALSE(Resources::Load("TBL/Later"));
    Resources::Refresh();
    EXPECT_TRUE(Resources::Load("TBL/Later"));
}

}  // namespace

namespace {

// Sky and baked-lighting descriptors load as their own asset types; a bad one loads as nothing.
class LightingAssetsTest : public AssetTest::AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        Write("res/Sky/Day.cubemap.json", R"({"size":64})");
        // A negative size is the fault here; the other bad file is valid JSON but an array where
        // an object is expected.
        Write("res/Sky/Broken.cubemap.json", R"({"size":-1})");
        Write("res/Sky/Bright.lightprobes.json", R"({"count":12})");
        Write("res/Sky/Bad.lightprobes.json", R"([1,2])");
        Engine::Resources::SetRoot(dir / "res");
    }
    void TearDown() override {
        Engine::Resources::SetRoot({});
        AssetFixture::TearDown();
    }
};

TEST_F(LightingAssetsTest, DescriptorsGiveCubeMapsAndProbeSets) {
    // Asked for as the base type; the cast below shows that the object is really a cube map, whose
    // width is the size from its descriptor.
    auto day = Engine::Resources::Load<Engine::Texture>("Sky/Day");
    ASSERT_NE(day, nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<Engine::Cubemap>(day), nullptr);
    EXPECT_EQ(day->width(), 64);
    EXPECT_EQ(Engine::Resources::Load<Engine::Sprite>("Sky/Day"), nullptr) << "a cube map is no sprite";
    auto probes = std::dynamic_pointer_cast<Engine::LightProbes>(Engine::Resources::Load("Sky/Bright"));
    ASSERT_NE(probes, nullptr);
    EXPECT_EQ(probes->count, 12);

    // Started after the good loads, so the two errors counted below come from the two bad
    // descriptors, one each.
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Resources::Load<Engine::Texture>("Sky/Broken"), nullptr);
    EXPECT_EQ(Engine::Resources::Load("Sky/Bad"), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
}

}  // namespace

}  // namespace ResourcesTestLocal
