#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// 200 clients at once, each: handshake, three heartbeats, the configuration and the patch list.
// Every step waits at most a few seconds, so a lost answer fails the count, not the clock.
TEST(DevServerLoad, TwoHundredConcurrentClientsAreAllServed) {
    Engine::Debug::SetConsoleEnabled(false);
    DevServerTest::TempFolder folder("load");
    DevServer::LocalServer server(DevServerTest::ServerOptions(folder.path()));
    constexpr int Clients = 200;
    std::atomic<int> served{0};
    std::vector<std::thread> clients;
    clients.reserve(Clients);
    for (int i = 0; i < Clients; ++i) {
        clients.emplace_back([&] {
            try {
                DevServerTest::TestClient client(server.gamePort());
                const auto hello = client.Handshake();
                if (!hello || !hello->accepted) return;
                for (int beat = 0; beat < 3; ++beat) {
                    Net::PacketWriter writer = DevServerTest::SystemMessage(PROTOCOL_SYSTEM::HEART_BEAT);
                    writer.Serialize(std::int32_t{beat});
                    client.Send(writer);
                    const auto answer = client.Receive();
                    if (!answer || answer->packetType != static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT)) return;
                }
                if (DevServerTest::HttpGet(server.baseAddress() + "/100/Other/config.json").status != 200) return;
                if (DevServerTest::HttpGet(server.baseAddress() + "/100/Other/patch.json").status != 200) return;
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
