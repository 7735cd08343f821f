/*
 * Exercises the bundle cache on a folder inside the test's own folder: storing and finding
 * versions, refusing unusable names, and clearing without touching foreign files. Versions are
 * filed under a bundle name and a hash, and a full address is first reduced to its bundle name, so
 * plain names and addresses meet in the same entry. The cache folder is global state, so the
 * fixture sets it after the base has made the test folder and clears it before the base removes
 * that folder.
 */
#include "engine/asset/Caching.h"

#include "tests/engine/asset/AssetTestSupport.h"

#include <gtest/gtest.h>

namespace CachingTestLocal {

namespace {

using namespace Engine;

class CachingTest : public AssetTest::AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        Caching::SetCacheFolder(dir / "cache");
    }
    void TearDown() override {
        // An empty path leaves the cache without a folder, the state that the last test relies on
        // too.
        Caching::SetCacheFolder({});
        AssetFixture::TearDown();
    }

    static std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
};

TEST_F(CachingTest, VersionsAreKeptByNameAndHash) {
    const auto v1 = Hash128::Compute("one");
    const auto v2 = Hash128::Compute("two");
    EXPECT_FALSE(Caching::IsVersionCached("ui_common", v1));
    ASSERT_TRUE(Caching::Store("ui_common", v1, Bytes("one")));
    // The name is the last path segment without its query, so this lands beside v1 under
    // "ui_common".
    ASSERT_TRUE(Caching::Store("https://cdn.example/100/Android/ui/ui_common?token=x", v2, Bytes("two")));
    EXPECT_TRUE(Caching::IsVersionCached("ui_common", v1));
    EXPECT_TRUE(Caching::IsVersionCached("http://other/ui_common", v2)) << "an address counts by its last segment";
    EXPECT_FALSE(Caching::IsVersionCached("ui_other", v1));
    const auto file = Caching::CachedFile("ui_common", v2);
    ASSERT_TRUE(file);
    EXPECT_EQ(ReadBytes(*file), Bytes("two"));

    // Versions are listed in ascending order, not in the order stored, and which digest is smaller
    // is not obvious from the texts.
    auto expected = std::vector<Hash128>{v1, v2};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Caching::GetCachedVersions("ui_common"), expected);
    EXPECT_TRUE(Caching::ClearOtherCachedVersions("ui_common", v2));
    EXPECT_EQ(Caching::GetCachedVersions("ui_common"), (std::vector<Hash128>{v2}));
    EXPECT_TRUE(Caching::ClearCachedVersion("ui_common", v2));
    EXPECT_FALSE(Caching::IsVersionCached("ui_common", v2));
}

TEST_F(CachingTest, NamesThatAreNoPlainFileNameAreRefused) {
    LogCapture log;
    // Judged after the address is cut down: the second gives "..", and the last, with its closing
    // slash, gives an empty name.
    for (const char* name : {"..", "https://host/a/..", "a b", "", "https://host/dir/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Caching::BundleNameOf(name));
        EXPECT_FALSE(Caching::Store(name, Hash128::Compute("x"), Bytes("x")));
    }
    // One error for each of the five names, although each is passed to two calls.
    EXPECT_EQ(log.Count(LogType::Error), 5u);
    EXPECT_FALSE(AssetTest::fs::exists(dir / "x")) << "nothing is written outside the cache";
}

TEST_F(CachingTest, ClearCacheRemovesOnlyCachedVersions) {
    ASSERT_TRUE(Caching::Store("tbl", Hash128::Compute("t"), Bytes("t")));
    ASSERT_TRUE(Caching::Store("ui", Hash128::Compute("u"), Bytes("u")));
    // The cache may share its folder with the game's own files.
    Write("cache/patch.json", "{}");
    // Shares the name "tbl" with a cached bundle but lies one level deeper, so matching by name
    // alone would delete it.
    Write("cache/AssetBundles/tbl", "bundle");
    // Lies in the folder named after a cached bundle: the version must go while the folder stays,
    // unlike "tbl", which disappears once empty.
    Write("cache/ui/notes.txt", "kept");
    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_FALSE(Caching::IsVersionCached("tbl", Hash128::Compute("t")));
    EXPECT_FALSE(Caching::IsVersionCached("ui", Hash128::Compute("u")));
    EXPECT_FALSE(AssetTest::fs::exists(dir / "cache" / "tbl"));
    EXPECT_TRUE(AssetTest::fs::exists(dir / "cache" / "patch.json"));
    EXPECT_TRUE(AssetTest::fs::exists(dir / "cache" / "AssetBundles" / "tbl"));
    EXPECT_TRUE(AssetTest::fs::exists(dir / "cache" / "ui" / "notes.txt"));
}

TEST_F(CachingTest, NothingIsCachedWithoutAFolder) {
    // Undoes what the fixture set; from here a store is an error, and a lookup simply finds
    // nothing.
    Caching::SetCacheFolder({});
    LogCapture log;
    EXPECT_FALSE(Caching::ready());
    EXPECT_FALSE(Caching::Store("tbl", Hash128::Compute("t"), Bytes("t")));
    EXPECT_FALSE(Caching::IsVersionCached("tbl", Hash128::Compute("t")));
    EXPECT_TRUE(log.Contains(LogType::Error, "no cache folder"));
}

}  // namespace

}  // namespace CachingTestLocal
