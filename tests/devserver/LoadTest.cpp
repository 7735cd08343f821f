#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"
#include "base/net/PROTOCOL_TYPE.h"

#include "DevServerFixture.h"
#include "base/net/body/AccountBodies.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace LoadTestLocal {

namespace {

// The answer of the given number, skipping nothing: false when another frame came first.
bool Expect(DevServerTest::TestClient& client, Net::PROTOCOL_TYPE type, int result = -1) {
    const auto frame = client.Receive();
    if (!frame || frame->packetType != static_cast<std::uint16_t>(type)) return false;
    return result < 0 || (!frame->body.empty() && frame->body[0] == result);
}

// A new account's login (code 4), its club, and the four loads in their numbered order.
bool LogInAndLoad(DevServerTest::TestClient& client, int i) {
    Net::Body::R_ACCOUNT_LOGIN login;
    login.userID = "load-client-" + std::to_string(i);
    login.version = "1.0.0";
    login.deviceName = "load";
    login.deviceTime = 46000.0;
    client.Send(login);
    if (!Expect(client, Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN, 4)) return false;
    client.Send(Net::Body::R_ACCOUNT_CREATE{.teamGroupTID = 1});
    if (!Expect(client, Net::PROTOCOL_TYPE::A_ACCOUNT_CREATE, 0)) return false;
    for (auto load : {Net::PROTOCOL_TYPE::E_LOAD_GAMEDATA, Net::PROTOCOL_TYPE::E_LOAD_ITEMDATA, Net::PROTOCOL_TYPE::E_LOAD_BUFFDATA,
                      Net::PROTOCOL_TYPE::E_LOAD_CARDDATA})
        if (!Expect(client, load)) return false;
    return true;
}

// 200 clients at once, each: handshake, three heartbeats, the configuration and the patch list,
// then a login with its club and the four loads. Every step waits at most a few seconds, so a
// lost answer fails the count, not the clock.
TEST(DevServerLoad, TwoHundredConcurrentClientsAreAllServed) {
    Engine::Debug::SetConsoleEnabled(false);
    DevServerTest::TempFolder folder("load");
    DevServer::LocalServer server(DevServerTest::ServerOptions(folder.path()));
    constexpr int Clients = 200;
    std::atomic<int> served{0};
    std::vector<std::thread> clients;
    clients.reserve(Clients);
    for (int i = 0; i < Clients; ++i) {
        clients.emplace_back([&, i] {
            try {
                DevServerTest::TestClient client(server.gamePort());
                const auto hello = client.Handshake();
                if (!hello || !hello->accepted) return;
                for (int beat = 0; beat < 3; ++beat) {
                    client.Send(Net::BodySys::HEART_BEAT{.latency = beat});
                    const auto answer = client.Receive();
                    if (!answer || answer->packetType != static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT)) return;
                }
                if (DevServerTest::HttpGet(server.baseAddress() + "/100/Other/config.json").status != 200) return;
                if (DevServerTest::HttpGet(server.baseAddress() + "/100/Other/patch.json").status != 200) return;
                if (!LogInAndLoad(client, i)) return;
                ++served;
            } catch (const std::exception&) {
            }
        });
    }
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(served.load(), Clients);
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace LoadTestLocal
