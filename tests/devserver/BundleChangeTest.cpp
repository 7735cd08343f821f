/*
 * Checks that a bundle on a running server can be swapped or made to fail, by fetching it over
 * HTTP and comparing it with its entry in the patch list.
 */
#include "devserver/LocalServer.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace BundleChangeTestLocal {

namespace {

using DevServerTest::HttpGet;

class BundleChangeTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    // Fetches the list again on each call, so the entry is the one served now. A name that is not
    // listed gives a null value.
    nlohmann::json Listed(const std::string& name) const {
        const auto list = nlohmann::json::parse(HttpGet(server.baseAddress() + "/100/Other/patch.json").body);
        for (const auto& entry : list.at("patchData"))
            if (entry.at("bundleName") == name) return entry;
        return {};
    }

    // Declared before the server, so the folder exists when the server starts and is removed only
    // after it has gone.
    DevServerTest::TempFolder folder{"bundlechange"};
    DevServer::LocalServer server{DevServerTest::ServerOptions(folder.path())};
};

TEST_F(BundleChangeTest, ABundleIsReplacedWithOrWithoutItsListedDigestOrFailsWithAStatus) {
    const nlohmann::json packed = Listed("sample");
    ASSERT_FALSE(packed.is_null());
    const std::string address = server.baseAddress() + "/100/Other/bundles/sample.g";

    server.ReplaceBundle("sample", "new bytes");
    EXPECT_EQ(HttpGet(address).body, "new bytes");
    EXPECT_EQ(Listed("sample").at("hash1"), Engine::Md5::Hex(std::string_view("new bytes")));
    // "new bytes" is 9 characters long, so the entry follows the new content in both digest and
    // size.
    EXPECT_EQ(Listed("sample").at("bytes"), 9);

    server.ReplaceBundle("sample", "damaged", false);
    EXPECT_EQ(HttpGet(address).body, "damaged");
    // With false the entry goes back to the one first packed, not to that of "new bytes", so the
    // served content no longer matches its listed digest.
    EXPECT_EQ(Listed("sample"), packed);

    server.FailBundle("sample", 503);
    EXPECT_EQ(HttpGet(address).status, 503);
    // The other bundles are served as packed.
    EXPECT_EQ(HttpGet(server.baseAddress() + "/100/Other/bundles/tbl.g").status, 200);
}

}  // namespace

}  // namespace BundleChangeTestLocal
