#include "base/net/PROTOCOL_TYPE.h"
#include "devserver/LocalServer.h"
#include "devserver/ServerClock.h"
#include "engine/log/Debug.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace HostilePeerTestLocal {

// Peers that misbehave on purpose, on loopback: each case ends with the server serving a normal
// client at once and holding no more output than its bound. The deadlines run on a clock the
// test moves, so no case waits for a time-out.
namespace {

using DevServerTest::ClientSocket;
using DevServerTest::TestClient;
using Net::SERVER_TYPE;

class HandClock : public DevServer::ServerClock {
public:
    double Now() const override { return now_.load(); }
    void Advance(double seconds) { now_ = now_.load() + seconds; }

private:
    std::atomic<double> now_{1000.0};
};

class HostilePeerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    std::unique_ptr<DevServer::LocalServer> Start(const std::function<void(DevServer::LocalServerOptions&)>& adjust = {}) {
        auto options = DevServerTest::ServerOptions(folder.path());
        options.limits = limits;
        options.siteLimits = siteLimits;
        options.clock = clock;
        if (adjust) adjust(options);
        return std::make_unique<DevServer::LocalServer>(std::move(options));
    }

    static std::vector<std::uint8_t> HeartBeats(TestClient& client, int count) {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < count; ++i) {
            Net::PacketWriter beat(0);
            DevServerTest::WriteBody(beat, Net::BodySys::HEART_BEAT{.latency = 0});
            client.codec().PacketEncrpt(beat, bytes);  // appends the frame
        }
        return bytes;
    }

    // A new client's handshake and heartbeat are answered, and the config over HTTP.
    void ExpectServed(DevServer::LocalServer& server) {
        TestClient client(server.gamePort());
        const auto hello = client.Handshake();
        ASSERT_TRUE(hello && hello->accepted);
        DevServerTest::ExpectHeartBeatAnswered(client);
        EXPECT_EQ(DevServerTest::HttpGet(server.baseAddress() + "/100/Other/config.json").status, 200);
    }

    DevServerTest::TempFolder folder{"hostile"};
    std::shared_ptr<HandClock> clock = std::make_shared<HandClock>();
    DevServer::ConnectionLimits limits;
    DevServer::SiteLimits siteLimits;
};

TEST_F(HostilePeerTest, AClientThatTakesNoAnswersIsReadNoFurtherAndClosedOnceItStaysOverTheCap) {
    limits.maxQueuedBytes = 64 * 1024;
    const auto server = Start();
    TestClient flood(server->gamePort(), ClientSocket{"", 4096});
    ASSERT_TRUE(flood.Handshake());
    // Heartbeats as fast as the server takes them, never reading: it must stop taking them.
    bool refused = false;
    std::size_t sent = 0;
    while (!refused && sent < 64u * 1024 * 1024) {
        const auto beats = HeartBeats(flood, 1000);
        refused = !flood.SendWithin(beats, 1000);
        sent += beats.size();
    }
    ASSERT_TRUE(refused) << sent << " bytes sent and all taken";
    const auto held = server->Connections(SERVER_TYPE::GSERVER);
    EXPECT_EQ(held.open, 1);
    EXPECT_LE(held.queuedBytes, limits.maxQueuedBytes + 64 * 1024);

    Engine::LogCapture log;
    clock->Advance(limits.stallSeconds - 1);
    server->CheckDeadlines(SERVER_TYPE::GSERVER);
    EXPECT_EQ(server->Connections(SERVER_TYPE::GSERVER).open, 1);
    clock->Advance(1);
    server->CheckDeadlines(SERVER_TYPE::GSERVER);
    EXPECT_TRUE(flood.ClosedByServer());
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("answers not taken"), std::string::npos) << errors.front();
    EXPECT_EQ(server->Connections(SERVER_TYPE::GSERVER).queuedBytes, 0u);
    ExpectServed(*server);
}

TEST_F(HostilePeerTest, AnswersPastFourTimesTheCapCloseTheirConnectionAtOnce) {
    limits.maxQueuedBytes = 16 * 1024;
    // One request whose answers pass the hard bound before any of them can leave.
    const auto request = static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_USER_NAME);
    const auto server = Start([&](DevServer::LocalServerOptions& options) {
        options.gameHandlers.Add(request, [](DevServer::HandlerCall& call) {
            for (int i = 0; i < 80; ++i) call.Reply(std::vector<std::uint8_t>(1000, 0), Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        });
    });
    TestClient client(server->gamePort());
    ASSERT_TRUE(client.Handshake());
    Engine::LogCapture log;
    client.Send(Net::PacketWriter(request, Net::PACKET_ENCRYPT_TYPE::pET_AES));
    EXPECT_TRUE(client.ClosedByServer());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "past the limit of 65536"));
    EXPECT_EQ(server->Connections(SERVER_TYPE::GSERVER).queuedBytes, 0u);
    ExpectServed(*server);
}

TEST_F(HostilePeerTest, SilentConnectionsCloseAtTheHandshakeAndIdleDeadlinesOnBothServers) {
    const auto server = Start();
    for (const SERVER_TYPE type : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER}) {
        SCOPED_TRACE(static_cast<int>(type));
        const int port = type == SERVER_TYPE::GSERVER ? server->gamePort() : server->matchPort();
        std::vector<std::unique_ptr<TestClient>> mute;      // never send a byte
        std::vector<std::unique_ptr<TestClient>> greeted;   // shake hands, then nothing
        for (int i = 0; i < 5; ++i) {
            mute.push_back(std::make_unique<TestClient>(port));
            mute.back()->SendRaw({8, 0});  // half a frame header
            greeted.push_back(std::make_unique<TestClient>(port));
            ASSERT_TRUE(greeted.back()->Handshake());
        }
        ASSERT_EQ(server->Connections(type).open, 10);
        Engine::LogCapture log;
        clock->Advance(limits.handshakeSeconds - 1);
        server->CheckDeadlines(type);
        for (auto& client : mute) EXPECT_TRUE(client->Silent());
        clock->Advance(1);
        server->CheckDeadlines(type);
        for (auto& client : mute) EXPECT_TRUE(client->ClosedByServer());
        for (auto& client : greeted) EXPECT_TRUE(client->Silent());
        EXPECT_EQ(server->Connections(type).open, 5);

        clock->Advance(limits.idleSeconds - limits.handshakeSeconds - 1);
        server->CheckDeadlines(type);
        for (auto& client : greeted) EXPECT_TRUE(client->Silent());
        clock->Advance(1);
        server->CheckDeadlines(type);
        for (auto& client : greeted) EXPECT_TRUE(client->ClosedByServer());
        EXPECT_EQ(server->Connections(type).open, 0);
        // One line for each crowd, not one for each connection.
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "5 connections closed, no connect handshake"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "5 connections closed, no frame for"));
    }
    ExpectServed(*server);
}

TEST_F(HostilePeerTest, TwoHundredSlowHttpRequestsDelayNoNormalOneAndEndAtTheirDeadline) {
    const auto server = Start();
    const std::string half = "GET /zorb/100/Other/config.json HT";
    std::vector<std::unique_ptr<TestClient>> slow;
    for (int i = 0; i < 200; ++i) {
        slow.push_back(std::make_unique<TestClient>(server->httpPort()));
        slow.back()->SendRaw({half.begin(), half.end()});
    }
    // Answered while every slow request is still held: it waited for none of them.
    const auto normal = DevServerTest::HttpGet(server->baseAddress() + "/100/Other/config.json");
    EXPECT_EQ(normal.status, 200);
    int held = 0;
    for (auto& peer : slow) held += peer->Silent() ? 1 : 0;
    EXPECT_EQ(held, 200);

    clock->Advance(siteLimits.headSeconds);
    int closed = 0;
    for (auto& peer : slow) closed += peer->ClosedByServer() ? 1 : 0;
    EXPECT_EQ(closed, 200);
    ExpectServed(*server);
}

TEST_F(HostilePeerTest, ConnectionsPastTheCapsAreClosedAsTheyComeAndLoggedOnce) {
    limits.maxPerAddress = 8;
    limits.maxConnections = 12;
    const auto server = Start();
    Engine::LogCapture log;
    // One address past its share: its extra connections close, other addresses are served.
    std::vector<std::unique_ptr<TestClient>> crowd;
    for (int i = 0; i < 20; ++i) crowd.push_back(std::make_unique<TestClient>(server->gamePort(), ClientSocket{"127.0.0.2"}));
    for (int i = 8; i < 20; ++i) EXPECT_TRUE(crowd[static_cast<size_t>(i)]->ClosedByServer()) << i;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(crowd[static_cast<size_t>(i)]->Silent()) << i;
    EXPECT_EQ(server->Connections(SERVER_TYPE::GSERVER).open, 8);
    ExpectServed(*server);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "127.0.0.2 holds 8 connections"));

    // The listener full: every new connection closes until one of the open ones ends.
    std::vector<std::unique_ptr<TestClient>> others;
    for (int i = 0; i < 4; ++i) others.push_back(std::make_unique<TestClient>(server->gamePort(), ClientSocket{"127.0.0.3"}));
    for (int i = 0; i < 6; ++i) {
        TestClient extra(server->gamePort(), ClientSocket{"127.0.0.4"});
        EXPECT_TRUE(extra.ClosedByServer()) << i;
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "12 connections open, the most it takes"));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
    crowd.clear();
    others.clear();
    // The peers' closes reach the server a moment after they leave.
    for (int i = 0; i < 1000 && server->Connections(SERVER_TYPE::GSERVER).open > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ExpectServed(*server);
    EXPECT_EQ(server->Connections(SERVER_TYPE::GSERVER).queuedBytes, 0u);
}

}  // namespace

}  // namespace HostilePeerTestLocal
