/*
 * Checks which address a server gives its clients, first as a plain choice between inputs and then
 * on a running server. The choice is tested with made-up machine addresses, so those results do
 * not depend on the computer in use. The last test starts a server on every interface and follows
 * the advertised address through the server list, the login answer and an actual connection.
 */
#include "devserver/AdvertisedAddress.h"

#include "base/net/body/AccountBodies.h"
#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"
#include "net/requests/GProtocol.h"

#include "DevServerFixture.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace AdvertisedAddressTestLocal {

namespace {

// Tries a TCP connection and closes the socket whether or not it succeeded. The address has to be
// a numeric IPv4 one, because inet_pton does not look up names.
bool Reaches(const char* address, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, address, &to.sin_addr);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    ::close(fd);
    return connected;
}

TEST(AdvertisedAddress, TheGivenOneElseTheBoundOneElseTheMachinesFirst) {
    struct Case {
        const char* listen;
        const char* advertise;
        std::vector<std::string> machine;
        const char* address;
        bool warned;
    };
    const Case cases[] = {
        {"127.0.0.1", "", {"10.0.0.7"}, "127.0.0.1", false},
        {"192.168.1.5", "", {"10.0.0.7"}, "192.168.1.5", false},
        // Every interface: no address a client reaches by itself.
        {"0.0.0.0", "", {"10.0.0.7", "172.17.0.1"}, "10.0.0.7", true},
        {"::", "", {"10.0.0.7"}, "10.0.0.7", true},
        {"0.0.0.0", "", {}, "127.0.0.1", true},
        {"0.0.0.0", "game.example", {"10.0.0.7"}, "game.example", false},
        {"127.0.0.1", "10.9.8.7", {}, "10.9.8.7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.listen) + " / " + c.advertise);
        const DevServer::Advertised advertised = DevServer::AdvertisedAddress(c.listen, c.advertise, c.machine);
        EXPECT_EQ(advertised.address, c.address);
        EXPECT_EQ(!advertised.warning.empty(), c.warned);
        // The warning has to name the option that settles the matter.
        if (c.warned) EXPECT_NE(advertised.warning.find("--advertise"), std::string::npos);
    }
}

TEST(AdvertisedAddress, TheMachinesAddressesAreNeitherLoopbackNorEmpty) {
    // Uses the real machine, so the list may be empty, in which case the test passes without a
    // check.
    for (const std::string& address : DevServer::MachineAddresses()) {
        EXPECT_FALSE(address.empty());
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        EXPECT_NE(address.rfind("127.", 0), 0u) << address;
    }
}

// Bound to every interface and told what to advertise, the server hands that address out in the
// server list and in the login answer, and a client reaches it there.
TEST(AdvertisedAddress, AServerOnEveryInterfaceHandsOutTheAdvertisedAddress) {
    Engine::Debug::SetConsoleEnabled(false);
    DevServerTest::TempFolder folder("advertise");
    DevServer::LocalServerOptions options = DevServerTest::ServerOptions(folder.path());
    options.listen = "0.0.0.0";
    options.advertise = "127.0.0.2";
    DevServer::LocalServer server(std::move(options));
    EXPECT_EQ(server.baseAddress().rfind("http://127.0.0.2:", 0), 0u) << server.baseAddress();

    const DevServerTest::HttpAnswer list = DevServerTest::HttpGet(server.baseAddress() + "/server/svr_dev.json");
    // Stops here on a bad status, since parsing an error page as JSON would throw.
    ASSERT_EQ(list.status, 200) << list.body;
    EXPECT_EQ(nlohmann::json::parse(list.body).at("address"), "127.0.0.2");

    DevServerTest::GameSession session(server.gamePort());
    Net::Body::R_ACCOUNT_LOGIN login;
    login.userID = "id-advertised";
    login.version = "1.0.0";
    // The answer is decoded in full, because the address sits in the login body and not in the
    // result byte.
    Net::PacketRead reader =
        DevServerTest::GameSession::Reader(session.ExchangeLast([&] { return Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login); }));
    Net::Body::A_ACCOUNT_LOGIN answer;
    Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer);
    EXPECT_EQ(answer.address, "127.0.0.2");
    EXPECT_TRUE(Reaches("127.0.0.2", server.gamePort()));
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace AdvertisedAddressTestLocal
