/*
 * Packs a small source tree into bundles with a patch list and checks that the output is
 * repeatable, correctly listed and loadable. The fixture writes the tree, Pack turns it into
 * archives under a named output folder, and the tests compare files, parse the list or open a
 * bundle again. Giving each run its own output folder lets two packs of one tree be compared. The
 * bad-file test depends on each case cleaning up after itself, since all of its cases share the
 * tree.
 */
#include "engine/asset/DataPacker.h"

#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/Md5.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/TextAsset.h"
#include "tests/engine/asset/AssetTestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace DataPackerTestLocal {

namespace {

using namespace Engine;
namespace fs = AssetTest::fs;

// The bundle folders have capitals in their names while the bundles come out in lower case. Hidden
// entries and the resources folder are there to prove that they do not end up in a bundle.
class DataPackerTest : public AssetTest::AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        Write("data/bundles/TBL/Teams.txt", "1\tGulls\n");
        Write("data/bundles/TBL/Rules.csv", "a,b\n");
        Write("data/bundles/UI_Common/Card.prefab.json", R"({"name":"Card"})");
        WriteBytes("data/bundles/UI_Common/Icons.png", AssetTest::GradientPng(4, 4));
        Write("data/bundles/UI_Common/sub/Help.txt", "help");
        Write("data/bundles/UI_Common/.DS_Store", "junk");
        Write("data/bundles/.git/config", "junk");
        Write("data/resources/ignored.txt", "not packed");
    }

    // Gives the patch entries, or nothing when packing fails. The progress lines are collected
    // only if a vector is passed; null drops them.
    std::optional<std::vector<PatchEntry>> Pack(const std::string& out, std::vector<std::string>* lines = nullptr) {
        return DataPacker::PackAll(dir / "data", dir / out, {}, [lines](const std::string& l) {
            if (lines) lines->push_back(l);
        });
    }
};

TEST_F(DataPackerTest, PackingTwiceGivesIdenticalBytes) {
    ASSERT_TRUE(Pack("first"));
    // Time stamps and listing order must not reach the archives.
    fs::last_write_time(dir / "data/bundles/TBL/Teams.txt", fs::file_time_type::clock::now() - std::chrono::hours(50));
    // Moving a file away and back leaves its content alone but may change the order in which the
    // folder is listed.
    fs::rename(dir / "data/bundles/TBL/Rules.csv", dir / "data/bundles/TBL/tmp");
    fs::rename(dir / "data/bundles/TBL/tmp", dir / "data/bundles/TBL/Rules.csv");
    ASSERT_TRUE(Pack("second"));
    for (const char* file : {"patch.json", "bundles/tbl.g", "bundles/ui_common.g"}) {
        SCOPED_TRACE(file);
        const auto a = ReadBytes(dir / "first" / file);
        // ReadBytes gives an empty vector for a missing file, so without this check two missing
        // files would pass as identical.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, ReadBytes(dir / "second" / file));
    }
}

TEST_F(DataPackerTest, PatchListNamesEveryBundleWithItsSizeAndDigest) {
    std::vector<std::string> lines;
    const auto entries = Pack("out", &lines);
    ASSERT_TRUE(entries);
    const auto text = ReadBytes(dir / "out/patch.json");
    // The ordered variant keeps the keys as they stand in the file; the plain json type would sort
    // them and hide a wrong field order.
    const auto doc = nlohmann::ordered_json::parse(text.begin(), text.end());
    ASSERT_EQ(doc.size(), 1u);
    const auto& list = doc.at("patchData");
    ASSERT_EQ(list.size(), 2u);
    std::vector<std::string> names;
    for (const auto& e : list) {
        SCOPED_TRACE(e.dump());
        std::vector<std::string> keys;
        for (const auto& [k, v] : e.items()) keys.push_back(k);
        EXPECT_EQ(keys, (std::vector<std::string>{"dir", "bundleName", "hash1", "hash2", "bytes"}));
        const std::string name = e.at("bundleName");
        names.push_back(name);
        // The dir and bundleName fields together must lead to the archive, here out/bundles/tbl.g
        // for the first entry.
        const fs::path file = dir / "out" / e.at("dir").get<std::string>() / (name + ".g");
        EXPECT_EQ(e.at("dir"), "bundles");
        // hash1 is the MD5 of the finished archive. The fallback text makes an unreadable file
        // show up as a mismatch.
        EXPECT_EQ(e.at("hash1"), Md5::FileHex(file).value_or("missing"));
        EXPECT_EQ(e.at("bytes").get<std::int64_t>(), static_cast<std::int64_t>(fs::file_size(file)));
        // Only the length of hash2 is checked here; the test on content changes covers how it
        // behaves.
        EXPECT_EQ(e.at("hash2").get<std::string>().size(), 32u);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"tbl", "ui_common"}));
    EXPECT_EQ(std::string(text.begin(), text.end()), DataPacker::PatchListJson(*entries)) << "compact, in field order";
    EXPECT_EQ(lines.size(), 3u) << "a line per bundle and one for the list";

    auto ui = AssetBundle::LoadFromFile((dir / "out/bundles/ui_common.g").string());
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->name, "ui_common");
    EXPECT_EQ(ui->GetAllAssetNames(), (std::vector<std::string>{"Card", "Help", "Icons"})) << "hidden files stay out";
    // The lookup ignores case, and the asset from the "sub" folder is found by its bare name.
    EXPECT_EQ(ui->LoadAsset<TextAsset>("help")->text(), "help");
}

TEST_F(DataPackerTest, OnlyTheContentChangesTheContentDigest) {
    const auto before = Pack("a");
    // "Foxes" is as long as "Gulls", so the size of the text stays the same and the digests have
    // to pick up the change.
    Write("data/bundles/TBL/Teams.txt", "1\tFoxes\n");
    const auto after = Pack("b");
    ASSERT_TRUE(before && after);
    // Entries are sorted by bundle name: index 0 is "tbl", which changed, and index 1 is
    // "ui_common", which must keep both digests.
    EXPECT_NE((*before)[0].hash1, (*after)[0].hash1);
    EXPECT_NE((*before)[0].hash2, (*after)[0].hash2);
    EXPECT_EQ((*before)[1].hash1, (*after)[1].hash1);
    EXPECT_EQ((*before)[1].hash2, (*after)[1].hash2);
}

TEST_F(DataPackerTest, ABadFileFailsThePackAndNamesTheFile) {
    struct Case {
        const char* file;
        const char* content;
        const char* error;
    };
    // Each case adds one file to the good tree. Teams.csv clashes with Teams.txt because the
    // extension is not part of an asset's name, and the 5x5 sprite does not fit the 4x4 Icons.png.
    const Case cases[] = {
        {"data/bundles/TBL/Broken.prefab.json", "{not json", "Broken.prefab.json: not valid JSON"},
        {"data/bundles/TBL/Teams.csv", "clash", "two Text assets are named 'Teams'"},
        {"data/bundles/TBL/Fake.png", "not a png", "Fake.png: not a readable PNG"},
        {"data/bundles/UI_Common/Icons.sprites.json", R"({"sprites":[{"name":"big","rect":[0,0,5,5]}]})",
         "sprite 'big' lies outside its 4x4 texture"},
        {"data/bundles/UI_Common/Set.atlas.json", R"({"packables":["Nowhere"]})",
         "packable 'Nowhere' is no texture here"},
        {"data/bundles/UI_Common/Odd.mat.json", R"({"floats":{"_X":"high"}})", "malformed material"},
        {"data/bundles/bad key!/a.txt", "x", "'bad key!' is not a bundle key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = Write(c.file, c.content);
        // A new capture per case, so an error logged by an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(Pack("out"));
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        EXPECT_FALSE(fs::exists(dir / "out/patch.json")) << "no list names a failed pack";
        fs::remove(file);
        // Removing the file leaves its folder behind, and the folder name is itself the error. For
        // the other cases the path does not exist and the call does nothing.
        fs::remove_all(dir / "data/bundles/bad key!");
    }
    // The cleaned tree packs again, which shows that the added files caused the failures above.
    EXPECT_TRUE(Pack("out"));
}

TEST_F(DataPackerTest, TheSampleContentPacksAndLoads) {
    // Uses the project's real data folder, so renaming or editing the sample assets named below
    // breaks this test.
    const fs::path data = fs::path(VESK_SOURCE_DIR) / "data";
    ASSERT_TRUE(DataPacker::PackAll(data, dir / "out", {}));
    auto sample = AssetBundle::LoadFromFile((dir / "out/bundles/sample.g").string());
    ASSERT_TRUE(sample);
    auto atlas = sample->LoadAsset<SpriteAtlas>("sample_icons");
    ASSERT_TRUE(atlas);
    // The atlas hands out a copy of the sprite, marked by the suffix on its name.
    EXPECT_EQ(atlas->GetSprite("icon_bat")->name, "icon_bat(Clone)");
    EXPECT_TRUE(sample->LoadAsset<PrefabAsset>("scoreboard"));
    EXPECT_EQ(sample->LoadAsset<TextAsset>("greeting")->text(), "Welcome to the ballpark.\n");
}

}  // namespace

}  // namespace DataPackerTestLocal
