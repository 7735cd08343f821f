/*
 * Checks the helpers the login stands on: loading a text over HTTP or from the built-in resources,
 * escaping an address segment, reading market and maintenance data, and the environment's values
 * by platform. The loads are coroutines, so their fixture starts them on a host object and runs
 * the application loop until the callback has delivered; the parsers are called directly. Server
 * name, resource root, clock and platform belong to the whole process, so a test that changes one
 * sets it back at its end.
 */
#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/settings/Config.h"
#include "boot/login/MarketData.h"
#include "boot/login/Request.h"
#include "boot/service/ServiceKit.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "ui/message/MaintanceData.h"

#include "tests/boot/LocalServerSite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace RequestTestLocal {

namespace {

class RequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // A coroutine needs a component to run on. The host is created after the reset, so it
        // belongs to the loop that the test then runs.
        host = Engine::GameObject::Create("Host")->AddComponent<Engine::MonoBehaviour>();
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Platform::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }
    // Runs the load to its end; the callback's results in order.
    std::vector<www::Result> Run(Engine::Task task) {
        host->StartCoroutine(std::move(task));
        Engine::Application::RunUntil([&] { return !results.empty(); }, 5000000);
        // A few frames more, so that a callback called a second time would show up as a second
        // result; the tests expect exactly one.
        Engine::Application::RunFrames(3);
        // The results pile up in the fixture. A test that calls Run again has to clear them first,
        // or the wait above ends at once on the old one.
        return results;
    }
    www::Request::Callback Collect() {
        return [this](const www::Result& r) { results.push_back(r); };
    }

    Engine::MonoBehaviour* host = nullptr;
    std::vector<www::Result> results;
};

TEST_F(RequestTest, RemoteLoadGivesTheBodyOnceAndLogsTheAddress) {
    // The published text starts with the three bytes EF BB BF, the UTF-8 byte order mark; the
    // result has to come without them, since a JSON parser may refuse them.
    LocalServerSite server({{"marketJsonName", {"m1", "\xEF\xBB\xBF{\"a\":1}"}}});
    Engine::LogCapture log;
    const auto got = Run(www::Request::LoadRemoteUri(server.base() + "/market/m1.json", Collect()));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].isOk);
    EXPECT_EQ(got[0].resultStr, "{\"a\":1}");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "LoadRemoteUri : " + server.base() + "/market/m1.json"));
}

TEST_F(RequestTest, RemoteFailuresGiveTheClientsErrorText) {
    LocalServerSite server;
    struct Case {
        std::string uri;
        std::string fragment;
    };
    const Case cases[] = {
        {server.root() + "/missing.json", "404"},
        {"file:///etc/passwd", "file"},  // only http and https are fetched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        results.clear();
        const auto got = Run(www::Request::LoadRemoteUri(c.uri, Collect()));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_FALSE(got[0].isOk);
        EXPECT_NE(got[0].resultStr.find(c.fragment), std::string::npos) << got[0].resultStr;
    }
}

TEST_F(RequestTest, TheLocalServerPublishesTheCommonConfigurationUnderTheAppsVersionAndMarket) {
    // The server publishes under the app's own short version, so the address built below from the
    // same version leads to its file.
    LocalServerSite server({}, ServiceKit::getEnv().VersionNameShort());
    const std::string previous = Config::svrName;
    Config::svrName = server.base();
    const std::string address = Text::Format("{0}/{1}/{2}/{3}.{4}", Config::svrName, ServiceKit::getEnv().VersionNameShort(),
                                             EnumName(ServiceKit::getEnv().MarketCode()), Config::name, Config::extName);
    const auto got = Run(www::Request::LoadRemoteUri(address, Collect()));
    // Set back before the checks, because a failed ASSERT leaves the test at once.
    Config::svrName = previous;
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0].isOk) << got[0].resultStr;
    EXPECT_NE(got[0].resultStr.find("\"patchMode\":true"), std::string::npos) << got[0].resultStr;
}

TEST_F(RequestTest, LocalLoadReadsABuiltInTextOrSaysItIsMissing) {
    const auto folder = std::filesystem::temp_directory_path() / ("vesk-request-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "market");
    std::ofstream(folder / "market/m1.json") << "{\"marketList\":[]}";
    const auto previous = Engine::Resources::root();
    Engine::Resources::SetRoot(folder);
    // The name is given without its ending: "market/m1" finds m1.json under the root set above.
    auto got = Run(www::Request::LoadLocalUri("market/m1", Collect()));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].isOk);
    EXPECT_EQ(got[0].resultStr, "{\"marketList\":[]}");
    results.clear();
    got = Run(www::Request::LoadLocalUri("market/m2", Collect()));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].isOk);
    EXPECT_EQ(got[0].resultStr, "market/m2 not exists asset");
    Engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(folder);
}

TEST(Request, EscapeSegmentKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(www::Request::EscapeSegment("a-b_c.d~9"), "a-b_c.d~9");
    // The slash is escaped as well, so the text stays one segment of the address; the dots are
    // unreserved and stay as they are.
    EXPECT_EQ(www::Request::EscapeSegment("a b/../?x=#"), "a%20b%2F..%2F%3Fx%3D%23");
    // Escaping works on the UTF-8 bytes: two characters of three bytes each become six escapes.
    EXPECT_EQ(www::Request::EscapeSegment("점검"), "%EC%A0%90%EA%B2%80");
}

TEST(MarketData, ReadsEntriesAndGivesTheFirstAddressOfAMarket) {
    // Market 1 is listed twice and its first address counts, so the answer is "a" and not "c". A
    // market that is not listed gives an empty text.
    const auto data = CFG::MarketData::Parse(
        R"({"marketList":[{"market":1,"uri":"a"},{"market":9,"uri":"b"},{"market":1,"uri":"c"}],"x":0})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->getUri(service::Market::Android), "a");
    EXPECT_EQ(data->getUri(service::Market::Other), "b");
    EXPECT_EQ(data->getUri(service::Market::IOS), "");
    // A missing list is accepted, while a list of the wrong type is refused below.
    EXPECT_TRUE(CFG::MarketData::Parse("{}"));
    Engine::Debug::SetConsoleEnabled(false);
    for (const char* bad : {"", "[]", "not json", R"({"marketList":5})", R"({"marketList":[{"uri":3}]})"}) {
        SCOPED_TRACE(bad);
        // A new capture for each text, so the count of one error belongs to this parse alone.
        Engine::LogCapture log;
        EXPECT_FALSE(CFG::MarketData::Parse(bad));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    }
    Engine::Debug::SetConsoleEnabled(true);
}

TEST(MaintanceData, TextByLanguageAndSecondsToTheEnd) {
    // The time is written as year, month, day, hour, minute and second without separators: ten
    // seconds past midnight on the first of January 2027. With the clock set to that midnight, 10
    // seconds remain. Language 1 appears twice and its first text counts.
    const auto data = CFG::MaintanceData::Parse(
        R"({"utc_time":"20270101000010","maintanceList":[{"language":1,"text":"cn"},{"language":1,"text":"cn2"}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->getText(GameSetting::LANGUAGE::CHI), "cn");
    EXPECT_EQ(data->getText(GameSetting::LANGUAGE::KOR), "");
    Engine::WallClock::Set(Engine::DateTime(2027, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
    ASSERT_TRUE(data->getRemainSecond());
    EXPECT_NEAR(*data->getRemainSecond(), 10.0, 0.01);
    CFG::MaintanceData wrong;
    // A time in another form gives no value at all, which a caller can tell from zero seconds
    // left.
    wrong.Time("2027-01-01");
    EXPECT_FALSE(wrong.getRemainSecond());
    Engine::WallClock::Reset();
}

TEST(ServiceKit, EnvironmentByPlatform) {
    ServiceKit::Init();
    // The reference is taken once and the platform changed afterwards, so the market has to be
    // worked out at each call. The short version is the version without its dots.
    service::IEnvironment& env = ServiceKit::getEnv();
    Engine::Platform::SetVersion("1.2.3");
    EXPECT_EQ(env.VersionNameShort(), "123");
    EXPECT_EQ(env.MarketCode(), service::Market::Other);
    Engine::Platform::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_EQ(env.MarketCode(), service::Market::Android);
    Engine::Platform::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(env.MarketCode(), service::Market::IOS);
    Engine::Platform::Reset();
}

}  // namespace

}  // namespace RequestTestLocal
