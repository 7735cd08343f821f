/*
 * Checks the helpers behind bundle loading: turning an asset path into bundle, asset and cache
 * keys, printing patch sizes, hashing, accepting bundle file names and reading the patch list.
 * Most tests run a table of inputs against expected results. The patch list tests write a real
 * file into a temporary folder and separate a missing file, a malformed one and a list without
 * entries.
 */
#include "core/assets/ABUtil.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ABUtilTestLocal {

namespace {

// The last slash divides the path. What precedes it becomes the bundle key, lower-cased and with
// slashes turned into underscores; what follows is the asset name in its own case. The cache key
// covers the whole path: "Texture/ItemIcon/Icon_01" gives texture_itemicon, Icon_01 and
// texture_itemicon_icon_01.
TEST(ABUtil, KeysFollowTheWorkedExamples) {
    struct Case {
        const char* path;
        const char* name;
        const char* bundleKey;
        std::optional<std::string> assetName;
        const char* rescKey;
    };
    const Case cases[] = {
        {"TBL", "AssetBundleLoad", "tbl", "AssetBundleLoad", "tbl_assetbundleload"},
        {"Texture/ItemIcon", "Icon_01", "texture_itemicon", "Icon_01", "texture_itemicon_icon_01"},
        {"UI/PlayerCard", "PlayerCard", "ui_playercard", "PlayerCard", "ui_playercard_playercard"},
        // A name holding folders moves its leading parts into the bundle key.
        {"Texture", "ItemIcon/N", "texture_itemicon", "N", "texture_itemicon_n"},
    };
    for (const Case& c : cases) {
        const std::string full = std::string(c.path) + "/" + c.name;
        SCOPED_TRACE(full);
        EXPECT_EQ(AB::ABUtil::MakeBundleKey(full), c.bundleKey);
        EXPECT_EQ(AB::ABUtil::MakeAssetName(full), c.assetName);
        EXPECT_EQ(AB::ABUtil::MakeRescKey(full), c.rescKey);
    }
    // Without a slash there is no folder part, so the bundle key is empty and the asset name is
    // absent, not equal to the input.
    EXPECT_EQ(AB::ABUtil::MakeBundleKey("NoFolder"), "");
    EXPECT_EQ(AB::ABUtil::MakeAssetName("NoFolder"), std::nullopt);
}

// Both paths become ui_player_card. Paths that differ only in case or in slash against underscore
// therefore share one cache entry.
TEST(ABUtil, CacheKeysShareAcrossCaseAndSeparator) {
    EXPECT_EQ(AB::ABUtil::MakeRescKey("Ui/Player_Card"), AB::ABUtil::MakeRescKey("UI/player/card"));
}

// The unit changes above 1000, but each step divides by 1024. So 1001 becomes 1001 / 1024 =
// 0.98KB, and 1025000 gives 1000.98, still above 1000, and is divided once more to 0.98MB.
TEST(ABUtil, PatchSizeChangesUnitAboveOneThousand) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0bytes"},
        {1000, "1000bytes"},
        {1001, "0.98KB"},
        {1500, "1.46KB"},
        {1000000, "976.56KB"},
        {1024000, "1,000.00KB"},  // exactly 1000 after one division: not above, so it stays in KB
        {1025000, "0.98MB"},
        {1048576, "1.00MB"},
        {1100000, "1.05MB"},
        {1100000000, "1.02GB"},
        {2199023255552, "2199023255552bytes"},  // a fourth division falls back to the byte count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(AB::ABUtil::GetPatchSize(c.bytes), c.text);
    }
}

TEST(ABUtil, FileHashIsLowerCaseHexMd5) {
    EXPECT_EQ(AB::ABUtil::FileHash(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    // A plain array of three bytes, since one made from a string literal would also hash the
    // closing zero. It exercises the byte overload, while the check above uses the text one.
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(AB::ABUtil::FileHash(std::span<const std::uint8_t>(abc)), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(ABUtil, OnlyPlainBundleNamesResolveInsideTheBundleFolder) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::LogCapture log;
    const std::pair<const char*, bool> names[] = {
        {"tbl", true},       {"ui_playercard", true}, {"a.b", true},      {"", false},
        {".", false},        {"..", false},           {"../x", false},    {"a/b", false},
        {"a\\b", false},     {"/etc/passwd", false},  {"c:x", false},     {"bad\nname", false},
    };
    for (const auto& [name, plain] : names) {
        SCOPED_TRACE(name);
        // Cleared for each name, so the count below covers this name alone: one error for a
        // refused name, none for an accepted one.
        log.Clear();
        EXPECT_EQ(AB::ABUtil::IsPlainFileName(name), plain);
        auto path = AB::ABUtil::LocalBundlePath(name);
        // Fatal because the checks below dereference path.
        ASSERT_EQ(path.has_value(), plain);
        EXPECT_EQ(log.Count(Engine::LogType::Error), plain ? 0u : 1u);
        if (plain) {
            EXPECT_EQ(path->filename(), name);
            EXPECT_EQ(path->parent_path().filename(), "AssetBundles");
        }
    }
}

class ABUtilLoadJson : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("abutil-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Overwrites the same file on each call. The stream is closed by the end of its statement, so
    // the text is on disk when the path is returned.
    std::filesystem::path Write(const std::string& text) {
        const auto path = dir_ / "patch.json";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(ABUtilLoadJson, ReadsEntriesInFileOrder) {
    const auto path = Write(R"({"patchData":[
        {"dir":"a","bundleName":"tbl","hash1":"h1","hash2":"h2","bytes":12},
        {"dir":"b","bundleName":"ui_common","hash1":"x","hash2":"","bytes":3}]})");
    auto list = AB::ABUtil::LoadJson(path);
    // Both the list and its patchData are optional, and the lines below dereference both.
    ASSERT_TRUE(list && list->patchData);
    ASSERT_EQ(list->patchData->size(), 2u);
    EXPECT_EQ((*list->patchData)[0].bundleName, "tbl");
    EXPECT_EQ((*list->patchData)[0].hash1, "h1");
    EXPECT_EQ((*list->patchData)[0].bytes, 12);
    EXPECT_EQ((*list->patchData)[1].dir, "b");
}

// An absent patch list is an ordinary state: no result and no log line, unlike a file that exists
// but cannot be parsed.
TEST_F(ABUtilLoadJson, MissingFileIsNothingAndSilent) {
    Engine::LogCapture log;
    EXPECT_FALSE(AB::ABUtil::LoadJson(dir_ / "absent.json"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ABUtilLoadJson, MalformedFileIsALoggedFailure) {
    // In turn: text that is cut off, a number given as a string, 4294967296, which is one more
    // than 32 unsigned bits can hold, and an array where an object is expected.
    const char* texts[] = {R"({"patchData":[{"bundleName":"tbl")", R"({"patchData":[{"bytes":"12"}]})",
                           R"({"patchData":[{"bytes":4294967296}]})", "[]"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Engine::LogCapture log;
        EXPECT_FALSE(AB::ABUtil::LoadJson(Write(text)));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[AB] patch list is malformed"));
    }
}

// An object without patchData is still read successfully. Callers have to check the inner list
// separately from the outer result.
TEST_F(ABUtilLoadJson, ListWithoutPatchDataHasNoList) {
    auto list = AB::ABUtil::LoadJson(Write("{}"));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->patchData);
}

}  // namespace

}  // namespace ABUtilTestLocal
