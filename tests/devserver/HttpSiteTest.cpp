#include "devserver/LocalServer.h"
#include "devserver/SiteTable.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using DevServerTest::HttpGet;

class HttpSiteTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    DevServerTest::TempFolder folder{"http"};
};

TEST_F(HttpSiteTest, PublishesEveryConfigurationFileAndTheLiveGamePort) {
    DevServer::LocalServer server(DevServerTest::ServerOptions(folder.path()));
    const std::string base = server.baseAddress();
    ASSERT_EQ(base, "http://127.0.0.1:" + std::to_string(server.httpPort()) + "/zorb");

    const auto config = nlohmann::json::parse(HttpGet(base + "/100/Other/config.json").body);
    EXPECT_EQ(config.at("service"), 0);
    EXPECT_EQ(config.at("maintance"), false);
    EXPECT_EQ(config.at("patchMode"), true);

    const auto list = nlohmann::json::parse(HttpGet(base + "/server/" + config.at("svrJsonName").get<std::string>() + ".json").body);
    EXPECT_EQ(list, (nlohmann::json{{"address", "127.0.0.1"}, {"port", server.gamePort()}}));

    const auto market = nlohmann::json::parse(HttpGet(base + "/market/" + config.at("marketJsonName").get<std::string>() + ".json").body);
    bool hasOther = false;
    for (const auto& entry : market.at("marketList")) hasOther |= entry.at("market") == 9;
    EXPECT_TRUE(hasOther);
    const auto whitelist =
        nlohmann::json::parse(HttpGet(base + "/whitelist/" + config.at("whitelistJsonName").get<std::string>() + ".json").body);
    EXPECT_FALSE(whitelist.at("whiteList").empty());
    const auto notice = nlohmann::json::parse(HttpGet(base + "/100/" + config.at("maintanceJsonName").get<std::string>() + ".json").body);
    EXPECT_EQ(notice.at("utc_time").get<std::string>().size(), 14u);
}

TEST_F(HttpSiteTest, BundlesOfThePatchListMatchTheirDigests) {
    DevServer::LocalServer server(DevServerTest::ServerOptions(folder.path()));
    const std::string folderAddress = server.baseAddress() + "/100/Other";
    const DevServerTest::HttpAnswer list = HttpGet(folderAddress + "/patch.json");
    ASSERT_EQ(list.status, 200);
    const auto patch = nlohmann::json::parse(list.body);
    ASSERT_FALSE(patch.at("patchData").empty());
    for (const auto& entry : patch.at("patchData")) {
        const std::string address = folderAddress + "/" + entry.at("dir").get<std::string>() + "/" +
                                    entry.at("bundleName").get<std::string>() + ".g";
        SCOPED_TRACE(address);
        const auto bundle = HttpGet(address);
        ASSERT_EQ(bundle.status, 200);
        EXPECT_EQ(Engine::Md5::Hex(bundle.body), entry.at("hash1").get<std::string>());
        EXPECT_EQ(static_cast<int>(bundle.body.size()), entry.at("bytes").get<int>());
    }
}

TEST_F(HttpSiteTest, UnknownAndTraversalPathsAre404) {
    DevServer::LocalServer server(DevServerTest::ServerOptions(folder.path()));
    const std::string root = "http://127.0.0.1:" + std::to_string(server.httpPort());
    for (const char* path : {"/", "/zorb", "/zorb/100/Other/", "/zorb/100/Android/config.json", "/zorb/101/Other/config.json",
                             "/zorb/100/Other/bundles/tbl", "/zorb/100/Other/bundles/nothing.g",
                             "/zorb/100/Other/../../../etc/passwd", "/zorb/100/Other/bundles/../patch.json",
                             "/zorb/100/Other/bundles/..%2f..%2fpatch.json", "/zorb/market/../100/Other/config.json",
                             "/zorb/server/config.json", "/zorb//100/Other/config.json", "/etc/passwd",
                             "/zorb/100/Other/%2e%2e/%2e%2e/server/config.json"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(HttpGet(root + path).status, 404);
    }
}

TEST_F(HttpSiteTest, PatchListNamesThatWouldLeaveTheFolderAreNotPublished) {
    DevServerTest::TempFolder content("content");
    std::filesystem::create_directories(content.path() / "bundles");
    std::ofstream(content.path() / "bundles" / "ok.g") << "bundle";
    std::ofstream(content.path() / "patch.json")
        << R"({"patchData":[{"dir":"bundles","bundleName":"ok"},{"dir":"..","bundleName":"x"},)"
           R"({"dir":"bundles","bundleName":"../../patch"},{"dir":"a/b","bundleName":"c"}]})";
    DevServer::SiteSource source;
    source.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
    source.content = content.path();
    source.versionShort = "100";
    Engine::LogCapture log;
    const auto table = DevServer::SiteTable::Build(source);
    ASSERT_TRUE(table);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    std::vector<std::string> bundles;
    for (const auto& [path, entry] : table->entries()) {
        if (path.ends_with(".g")) bundles.push_back(path);
    }
    EXPECT_EQ(bundles, (std::vector<std::string>{"/zorb/100/Other/bundles/ok.g"}));
}

TEST_F(HttpSiteTest, MissingContentRefusesToStart) {
    auto options = DevServerTest::ServerOptions(folder.path());
    options.content = folder.path() / "nothing";
    Engine::LogCapture log;
    EXPECT_THROW(DevServer::LocalServer server(std::move(options)), std::exception);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "patch.json"));
}

}  // namespace
