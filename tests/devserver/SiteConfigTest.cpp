/*
 * Runs a local server for each test and checks over HTTP the configuration files it publishes.
 * Configure gives the server a run's values, and the next requests show them laid over those of
 * config.json. The names inside the fetched configuration decide the paths of the other files, so
 * the tests read it first and build their requests from it.
 */
#include "devserver/LocalServer.h"
#include "devserver/SiteTable.h"
#include "engine/log/Debug.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace SiteConfigTestLocal {

namespace {

using DevServer::ConfigFile;
using DevServer::FileFault;
using DevServerTest::HttpGet;

class SiteConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    // Fetches the file anew on each call, so it shows the latest Configure. It needs a valid JSON
    // body, because parse throws on anything else.
    nlohmann::json Config() const { return nlohmann::json::parse(HttpGet(server.baseAddress() + "/100/Other/config.json").body); }

    // Declared before the server, which is given its path: the folder is made first and removed
    // only after the server is gone.
    DevServerTest::TempFolder folder{"siteconfig"};
    DevServer::LocalServer server{DevServerTest::ServerOptions(folder.path())};
};

TEST_F(SiteConfigTest, ARunsValuesReplaceThoseOfTheConfigurationFile) {
    DevServer::SiteConfig run;
    run.service = 7;
    run.maintance = true;
    run.whiteList = std::vector<std::string>{"ABC", "DEF"};
    run.whitelistJsonName = "wl_run";
    server.Configure(run);

    const auto config = Config();
    EXPECT_EQ(config.at("service"), 7);
    EXPECT_EQ(config.at("maintance"), true);
    EXPECT_EQ(config.at("whitelistJsonName"), "wl_run");
    EXPECT_EQ(config.at("patchMode"), true);  // untouched values stay those of config.json
    const auto list = nlohmann::json::parse(HttpGet(server.baseAddress() + "/whitelist/wl_run.json").body);
    EXPECT_EQ(list, (nlohmann::json{{"whiteList", {"ABC", "DEF"}}}));

    // Configuring again starts from config.json, not from the last run's values.
    server.Configure({});
    EXPECT_EQ(Config().at("service"), 0);
}

TEST_F(SiteConfigTest, EachFileCanAnswer404AnEmptyBodyOrBadJson) {
    const std::string base = server.baseAddress();
    // Read before any fault is set, since the first faulted path is this very file and its names
    // build the other four paths.
    const auto config = Config();
    struct Path {
        ConfigFile file;
        std::string path;
    };
    const Path paths[] = {
        {ConfigFile::Common, "/100/Other/config.json"},
        {ConfigFile::WhiteList, "/whitelist/" + config.at("whitelistJsonName").get<std::string>() + ".json"},
        {ConfigFile::Market, "/market/" + config.at("marketJsonName").get<std::string>() + ".json"},
        {ConfigFile::Maintance, "/100/" + config.at("maintanceJsonName").get<std::string>() + ".json"},
        {ConfigFile::ServerList, "/server/" + config.at("svrJsonName").get<std::string>() + ".json"},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.path);
        for (const FileFault fault : {FileFault::NotFound, FileFault::EmptyBody, FileFault::BadJson}) {
            DevServer::SiteConfig run;
            run.faults[p.file] = fault;
            server.Configure(run);
            const auto answer = HttpGet(base + p.path);
            EXPECT_EQ(answer.status, fault == FileFault::NotFound ? 404 : 200);
            if (fault == FileFault::EmptyBody) {
                EXPECT_EQ(answer.body, "");
            }
            if (fault == FileFault::BadJson) {
                // With exceptions turned off, parse returns a discarded value for bad JSON, so the
                // test can check it instead of catching.
                EXPECT_TRUE(nlohmann::json::parse(answer.body, nullptr, false).is_discarded());
            }
        }
        // An empty run drops the last fault, so the next path starts from a server that answers
        // normally.
        server.Configure({});
        EXPECT_EQ(HttpGet(base + p.path).status, 200);
    }
}

TEST_F(SiteConfigTest, AnUnsafeNameIsPassedOnButPublishesNothingAndRequestsAreRecorded) {
    DevServer::SiteConfig run;
    run.marketJsonName = "../market_dev";
    server.Configure(run);
    server.ClearRequests();
    EXPECT_EQ(Config().at("marketJsonName"), "../market_dev");
    // The client sends the slash as %2F and the server records it decoded, so the list below shows
    // "../" although the request did not spell it that way.
    EXPECT_EQ(HttpGet(server.baseAddress() + "/market/..%2Fmarket_dev.json").status, 404);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/zorb/100/Other/config.json", "/zorb/market/../market_dev.json"}));
}

}  // namespace

}  // namespace SiteConfigTestLocal
