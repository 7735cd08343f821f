#include "devserver/LocalServer.h"
#include "devserver/SiteTable.h"
#include "engine/asset/Md5.h"
#include "engine/log/Debug.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

namespace HttpSiteTestLocal {

namespace {

using DevServerTest::HttpGet;

// One exchange of raw bytes: the request, optionally the end of the sending side, and all the
// server answers until it closes (a few seconds at most).
std::string RawExchange(int port, const std::string& request, bool endSending) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        (void)::send(sock, request.data(), request.size(), MSG_NOSIGNAL);
        if (endSending) ::shutdown(sock, SHUT_WR);
        for (;;) {
            pollfd pfd{sock, POLLIN, 0};
            char buffer[4096];
            if (::poll(&pfd, 1, 5000) <= 0) break;
            const ssize_t n = ::recv(sock, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            answer.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(sock);
    return answer;
}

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

TEST_F(HttpSiteTest, ARequestIsAnsweredOnceWholeAndABodyItCannotTakeIsRefused) {
    DevServer::LocalServer server(DevServerTest::ServerOptions(folder.path()));
    const std::string line = "GET /zorb/100/Other/config.json HTTP/1.1\r\nHost: x\r\n";
    struct Case {
        const char* name;
        std::string request;
        bool endSending;
        const char* status;
    };
    const Case cases[] = {
        {"plain", line + "\r\n", false, "HTTP/1.1 200"},
        {"sent with the end of sending", line + "\r\n", true, "HTTP/1.1 200"},
        {"a small body", line + "Content-Length: 5\r\n\r\nabcde", false, "HTTP/1.1 200"},
        {"a body past the limit", line + "Content-Length: 100000\r\n\r\n", false, "HTTP/1.1 413"},
        {"a chunked body", line + "Transfer-Encoding: chunked\r\n\r\n", false, "HTTP/1.1 411"},
        {"a length that is no number", line + "Content-Length: many\r\n\r\n", false, "HTTP/1.1 400"},
        {"a head past the limit", "GET /" + std::string(9000, 'a'), false, "HTTP/1.1 431"},
        {"ended before it was whole", "GET /zorb", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string answer = RawExchange(server.httpPort(), c.request, c.endSending);
        if (*c.status) {
            EXPECT_EQ(answer.substr(0, std::string(c.status).size()), c.status) << answer.substr(0, 80);
        } else {
            EXPECT_EQ(answer, "");
        }
    }
}

TEST_F(HttpSiteTest, ConnectionsPastTheWaitingCapAreRefusedAtOnce) {
    auto options = DevServerTest::ServerOptions(folder.path());
    options.siteLimits.maxWaiting = 2;
    DevServer::LocalServer server(std::move(options));
    DevServerTest::TestClient first(server.httpPort());
    DevServerTest::TestClient second(server.httpPort());
    first.SendRaw({'G', 'E'});
    second.SendRaw({'G', 'E'});
    Engine::LogCapture log;
    // Past the cap while both wait (they came first): refused, however whole its request.
    const std::string answer = RawExchange(server.httpPort(), "GET /zorb/100/Other/config.json HTTP/1.1\r\n\r\n", false);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 503");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "the most it holds"));
}

TEST_F(HttpSiteTest, MissingContentRefusesToStart) {
    auto options = DevServerTest::ServerOptions(folder.path());
    options.content = folder.path() / "nothing";
    Engine::LogCapture log;
    EXPECT_THROW(DevServer::LocalServer server(std::move(options)), std::exception);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "patch.json"));
}

}  // namespace

}  // namespace HttpSiteTestLocal
