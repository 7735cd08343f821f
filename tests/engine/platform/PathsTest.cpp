/*
 * Checks how Paths picks its folders from environment variables, explicit settings and the
 * configured source folder, and that it creates the ones it is to write in. Chosen folders are
 * static state, so the fixture resets Paths before and after a test, and files go into a temporary
 * folder.
 */
#include "engine/platform/Paths.h"

#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

namespace PathsTestLocal {

using Engine::Paths;
namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { Paths::Reset(); }
    void TearDown() override { Paths::Reset(); }

    // Returns the permission bits alone, or 0 when stat fails, so a missing folder also fails a
    // comparison with 0700.
    static unsigned ModeOf(const fs::path& path) {
        struct stat info{};
        return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
    }

    TempFolder folder_;
};

}  // namespace

TEST_F(PathsTest, PersistentFolderUnderXdgDataHomeIsMadeOwnerOnly) {
    ScopedEnv xdg("XDG_DATA_HOME", (folder_.path() / "xdg").string());
    const fs::path expected = folder_.path() / "xdg" / "vesk";
    EXPECT_EQ(Paths::persistentDataPath(), expected.string());
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(ModeOf(expected), 0700u);
    // The "xdg" parent did not exist either, and it must be made owner-only as well, not just the
    // last folder.
    EXPECT_EQ(ModeOf(folder_.path() / "xdg"), 0700u);
}

TEST_F(PathsTest, RelativeXdgValuesFallBackToHome) {
    // A relative value is ignored rather than resolved against the working folder, so the lookup
    // goes on to HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
    ScopedEnv cache("XDG_CACHE_HOME", std::nullopt);
    ScopedEnv home("HOME", folder_.path().string());
    EXPECT_EQ(Paths::persistentDataPath(), (folder_.path() / ".local/share/vesk").string());
    EXPECT_EQ(Paths::temporaryCachePath(), (folder_.path() / ".cache/vesk").string());
    EXPECT_TRUE(fs::is_directory(folder_.path() / ".cache/vesk"));
}

TEST_F(PathsTest, SetFoldersWinUntilReset) {
    // Neither level exists yet, so the missing parent has to be created too.
    const fs::path mine = folder_.path() / "mine" / "deeper";
    Paths::SetPersistentDataPath(mine.string());
    EXPECT_EQ(Paths::persistentDataPath(), mine.string());
    EXPECT_TRUE(fs::is_directory(mine));

    Paths::SetDataPath("/srv/content");
    EXPECT_EQ(Paths::dataPath(), "/srv/content");
    // Until it is set itself, the streaming folder is derived from the data folder.
    EXPECT_EQ(Paths::streamingAssetsPath(), "/srv/content/StreamingAssets");
    Paths::SetStreamingAssetsPath("/srv/streaming");
    EXPECT_EQ(Paths::streamingAssetsPath(), "/srv/streaming");
}

// The default is the configured folder, whatever the working folder (here one outside the checkout).
TEST_F(PathsTest, DataFolderIsTheConfiguredOneWhereverTheProcessRuns) {
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so it is changed just for the two reads and
    // restored before the checks.
    fs::current_path(folder_.path());
    const std::string data = Paths::dataPath();
    const std::string streaming = Paths::streamingAssetsPath();
    fs::current_path(before);
    EXPECT_EQ(fs::path(data), fs::path(VESK_SOURCE_DIR) / "data");
    EXPECT_EQ(fs::path(streaming), fs::path(VESK_SOURCE_DIR) / "data" / "StreamingAssets");
}

}  // namespace PathsTestLocal
