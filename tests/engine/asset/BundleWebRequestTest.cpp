/*
 * Checks how a bundle request ends when its version is cached, when the CRC disagrees and when the
 * address cannot be reached, and how the FTP reader treats addresses it does not serve. The
 * fixture packs a small real bundle and keeps its bytes in memory, so a test can store them in a
 * cache of its own and poll a request without a server. Requests are driven by Poll until it
 * returns true; the outcome is read only after that.
 */
#include "engine/asset/BundleWebRequest.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/Caching.h"
#include "engine/log/Debug.h"
#include "engine/platform/FtpRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace BundleWebRequestTestLocal {

namespace {

using Engine::BundleWebRequest;
using Engine::Hash128;

class BundleWebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        root_ = std::filesystem::temp_directory_path() / ("vesk-bwr-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // Read before the switch, so that TearDown can put back the folder that was set earlier.
        previous_ = Engine::Caching::cacheFolder();
        Engine::Caching::SetCacheFolder(root_ / "cache");
        // A fatal failure here skips the test body, while TearDown still runs and restores the
        // cache folder.
        ASSERT_TRUE(Engine::BundleWriter::Pack({{"a.txt", {'h', 'i'}}}, "tbl", root_ / "tbl.g"));
        std::ifstream in(root_ / "tbl.g", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        bytes_ = text.str();
    }
    void TearDown() override {
        // Bundles are let go before the folder that holds their files is removed.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::Caching::SetCacheFolder(previous_);
        std::filesystem::remove_all(root_);
        Engine::Debug::SetConsoleEnabled(true);
    }
    std::filesystem::path root_, previous_;
    std::string bytes_;
};

TEST_F(BundleWebRequestTest, Crc32IsZlibsAndGoesOn) {
    // This is the well-known check value of the zlib CRC-32 for these nine digits.
    EXPECT_EQ(BundleWebRequest::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(BundleWebRequest::Crc32(""), 0u);
    // Passing the first result as the third argument continues the sum, so "12345" followed by
    // "6789" must equal the whole text in one call.
    const std::uint32_t first = BundleWebRequest::Crc32("12345", 5);
    EXPECT_EQ(BundleWebRequest::Crc32("6789", 4, first), 0xCBF43926u);
}

TEST_F(BundleWebRequestTest, ACachedVersionIsCheckedBeforeItIsOpened) {
    const Hash128 version = Hash128::Compute(bytes_);
    const std::string url = "http://127.0.0.1:1/AOS/tbl";  // nothing answers there
    ASSERT_TRUE(Engine::Caching::Store(url, version, std::vector<std::uint8_t>(bytes_.begin(), bytes_.end())));
    struct Case {
        const char* name;
        std::uint32_t crc;
        bool opened;
    };
    // Zero switches the check off. Flipping the lowest bit gives a value that is certain to differ
    // from the right CRC.
    const Case cases[] = {
        {"the listed CRC", BundleWebRequest::Crc32(bytes_), true},
        {"no CRC to check", 0u, true},
        {"another CRC", BundleWebRequest::Crc32(bytes_) ^ 1u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the bundle opened by the case before, so that each case opens the cached file from
        // the same state.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        BundleWebRequest request(url, version, c.crc);
        // A cached version needs one Poll. A mismatch still counts as coming from the cache, but
        // yields an error and no bundle.
        EXPECT_TRUE(request.Poll());
        EXPECT_TRUE(request.fromCache());
        EXPECT_EQ(request.assetBundle() != nullptr, c.opened);
        EXPECT_EQ(request.failed(), !c.opened);
        if (!c.opened) {
            EXPECT_EQ(request.error(), "CRC mismatch for " + url);
        }
    }
}

TEST_F(BundleWebRequestTest, AnAddressThatCannotBeReachedFailsAndStoresNothing) {
    const Hash128 version = Hash128::Compute(bytes_);
    for (const char* url : {"http://127.0.0.1:1/AOS/tbl", "file:///etc/hostname"}) {
        SCOPED_TRACE(url);
        BundleWebRequest request(url, version, 0);
        // Failure also counts as finished, which is what ends this loop.
        while (!request.Poll()) {
        }
        EXPECT_TRUE(request.failed());
        EXPECT_FALSE(request.assetBundle());
        EXPECT_FALSE(Engine::Caching::IsVersionCached(url, version));
    }
}

TEST(FtpReadTest, OnlyFtpAddressesStartATransfer) {
    // The list holds other schemes, an FTP address without a host, an empty text, and "sftp",
    // which contains "ftp" but is another protocol.
    for (const char* url : {"http://127.0.0.1/x", "file:///etc/hostname", "ftp://", "", "sftp://h/x"}) {
        Engine::FtpRead read(url, "u", "p");
        EXPECT_FALSE(read.isFtp()) << url;
        EXPECT_TRUE(read.failed());
        std::uint8_t buffer[8];
        // A transfer that was not started reads as zero bytes, so a read loop over it ends at
        // once.
        EXPECT_EQ(read.Read(buffer), 0u);
    }
    EXPECT_TRUE(Engine::FtpRead::IsFtpAddress("FTP://127.0.0.1/x"));
    // Here the address is valid and the connection is what fails: isFtp stays true, and the empty
    // text can be told from an empty file by failed() alone.
    Engine::FtpRead refused("ftp://127.0.0.1:1/x", "u", "p");
    EXPECT_TRUE(refused.isFtp());
    EXPECT_EQ(refused.ReadAll(), "");
    EXPECT_TRUE(refused.failed());
}

}  // namespace

}  // namespace BundleWebRequestTestLocal
