/*
 * Runs a real server in a forked child, kills it with SIGKILL while writes are under way, and
 * checks that no acknowledged write is lost. The child sends its port through a pipe and then only
 * waits; the parent drives it over one connection and counts the answers. Once the child is
 * reaped, the parent opens the same database and looks for row-0 up to that count, which relies on
 * answers coming in the order of the requests.
 */
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "base/net/PROTOCOL_TYPE.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace CrashTestLocal {

namespace {

constexpr auto R_USER_NAME = static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_USER_NAME);

// The child: a server whose test handler stores the request's text, answering once committed.
[[noreturn]] void ServeUntilKilled(const std::filesystem::path& data, int portPipe) {
    Engine::Debug::SetConsoleEnabled(false);
    auto options = DevServerTest::ServerOptions(data);
    options.gameHandlers.Add(R_USER_NAME, [](DevServer::HandlerCall& call) {
        call.store.Prepare("INSERT INTO accounts (account_key) VALUES (?1)").Bind(1, call.body.ReadString()).Run();
        call.Reply({0});
    });
    DevServer::LocalServer server(std::move(options));
    const int port = server.gamePort();
    // _exit ends the child without running the exit handlers and static destructors it inherited
    // from the test process.
    if (::write(portPipe, &port, sizeof(port)) != sizeof(port)) ::_exit(3);
    for (;;) ::pause();
}

TEST(DevServerCrash, SigkillDuringAcknowledgedWritesLosesNone) {
    DevServerTest::TempFolder folder("crash");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        ServeUntilKilled(folder.path(), pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    int port = 0;
    // Blocks until the child's server has its port. With the parent's write end closed, a child
    // that dies early makes this read return 0 instead of hanging.
    ASSERT_EQ(::read(pipeEnds[0], &port, sizeof(port)), static_cast<ssize_t>(sizeof(port)));
    ::close(pipeEnds[0]);

    int acknowledged = 0;
    {
        DevServerTest::TestClient client(port);
        ASSERT_TRUE(client.Handshake());
        // Requests run ahead of the answers, so the kill lands while writes are under way.
        constexpr int Ahead = 16;
        constexpr int KillAfter = 120;
        int sent = 0;
        auto send = [&] {
            Net::PacketWriter request(R_USER_NAME, Net::PACKET_ENCRYPT_TYPE::pET_AES);
            request.Serialize(std::string_view("row-" + std::to_string(sent++)));
            client.Send(request);
        };
        // Sixteen requests go out first and one more per answer, so after 120 answers 136 rows
        // (row-0 to row-135) have been sent.
        for (int i = 0; i < Ahead; ++i) send();
        while (acknowledged < KillAfter) {
            const auto answer = client.Receive();
            ASSERT_TRUE(answer);
            ASSERT_EQ(answer->packetType, R_USER_NAME + 1);
            ++acknowledged;
            send();
        }
        ::kill(child, SIGKILL);
        // Answers already on their way count as acknowledged too.
        while (const auto answer = client.Receive()) {
            if (answer->packetType == R_USER_NAME + 1) ++acknowledged;
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells death by the signal from a child that exited by itself, such as with code 3.
    EXPECT_TRUE(WIFSIGNALED(status));

    DevServer::Store store(folder.path() / DevServer::LocalServer::DatabaseName);
    // Rows past the count are left unchecked: one may have been committed without its answer
    // arriving, and that is allowed.
    for (int i = 0; i < acknowledged; ++i) {
        auto query = store.Prepare("SELECT count(*) FROM accounts WHERE account_key = ?1");
        query.Bind(1, "row-" + std::to_string(i)).Step();
        ASSERT_EQ(query.Int(0), 1) << "row-" << i << " of " << acknowledged << " acknowledged";
    }
}

}  // namespace

}  // namespace CrashTestLocal
