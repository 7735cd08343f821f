/*
 * Runs the client's network manager against a local server and checks heartbeats, latency,
 * reconnection tickets, the check after a pause and the packet lock. The fixture starts the
 * server, points both server addresses at it and records callbacks as text, which the tests wait
 * for by stepping frames. A resumed session goes through Connect, Login, LoseGameServer and
 * TouchReconnect in that order, since the ticket that resumes it only exists after the login
 * answer.
 */
#include "LocalServerSession.h"
#include "NetTestPeer.h"
#include "NetworkFixture.h"

#include "devserver/LocalServer.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/SystemBodies.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace NetTest {

namespace SystemProtocolTestLocal {

namespace {

using Net::PACKET_ENCRYPT_TYPE;
using Net::PROTOCOL_TYPE;
using Net::SERVER_TYPE;

constexpr std::int32_t UserKey = 77;

// The client against the local server with the shared session controls; R_ACCOUNT_INFO answers
// 50 ms late.
class SystemProtocolTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        DevServer::LocalServerOptions options = SessionServerOptions(persistent / "server");
        options.gameHandlers.Add(Number(PROTOCOL_TYPE::R_ACCOUNT_INFO), [](DevServer::HandlerCall& call) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            call.Reply({0});
        });
        // The server must exist before the addresses are set, because its ports are asked from the
        // object itself.
        server = std::make_unique<DevServer::LocalServer>(std::move(options));
        manager->UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", static_cast<std::uint16_t>(server->gamePort()));
        manager->UpdateAddress(SERVER_TYPE::ASERVER, "127.0.0.1", static_cast<std::uint16_t>(server->matchPort()));
        // The game server's login answer updates the ticket, as the login scene does.
        manager->CallBackRecv([this](PROTOCOL_TYPE type, Net::PacketRead& reader) {
            received.push_back({0, static_cast<int>(type), {}});
            TakeLoginTicket(*manager, type, reader);
            // Without this the watchdog test's wait for AnyLock to turn false would run out of
            // frames.
            if (type == PROTOCOL_TYPE::A_ACCOUNT_INFO) Packet::Unlock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
        });
    }
    // Takes things down in reverse: the client goes while its server still exists, and the base
    // fixture goes last.
    void TearDown() override {
        Engine::Application::Reset();
        manager.reset();
        server.reset();
        NetworkFixture::TearDown();
    }

    // The parameter hides the member of the same name. A failed ASSERT leaves only this helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well. The awaited text is, for
    // example, connect GSERVER True.
    void Connect(SERVER_TYPE server) {
        manager->ConnectToServerEx(RecordConnect(), server);
        const std::string done = "connect " + EnumName(server) + " True";
        ASSERT_TRUE(StepUntil([&] { return Called(done); }));
    }

    void Send(PROTOCOL_TYPE type, std::int32_t value) {
        Net::PacketWriter writer = manager->PacketEx(type, PACKET_ENCRYPT_TYPE::pET_AES);
        writer.Serialize(value);
        ASSERT_TRUE(writer.SendPacketEx(false));
    }

    // Needs an open game connection. The ticket appears through the receive callback of SetUp, so
    // its presence means the login answer has been handled.
    void Login() {
        ASSERT_TRUE(SendBody(*manager, SessionLogin(UserKey)));
        ASSERT_TRUE(StepUntil([&] { return manager->FindTicket(SERVER_TYPE::GSERVER).has_value(); }));
    }

    // The game server drops the connection; the pump reports it.
    void LoseGameServer() {
        ASSERT_TRUE(SendBody(*manager, Net::Body::R_ACCOUNT_CREATE{.teamGroupTID = 0}));
        ASSERT_TRUE(StepUntil([&] { return Called("OnDisconnect GSERVER"); }));
    }

    // The reconnection overlay's touch.
    void TouchReconnect() {
        // Old entries go first, so that tests can compare the whole call list with what the
        // reconnection alone caused.
        actions.calls.clear();
        manager->Reconnect(SERVER_TYPE::GSERVER, true);
        manager->ConnectToServerEx(nullptr, SERVER_TYPE::GSERVER);
    }

    std::unique_ptr<DevServer::LocalServer> server;
};

TEST_F(SystemProtocolTest, TheFirstHeartBeatLeavesTenSecondsAfterArmingWithLatencyZero) {
    ASSERT_NO_FATAL_FAILURE(Connect(SERVER_TYPE::GSERVER));
    NetworkSocket* socket = manager->Socket(SERVER_TYPE::GSERVER);
    // fHeartBeat is the time the beat is due, so the arming time is ten seconds earlier: due at
    // 12.0 means armed at 2.0, and the beat must be queued between 12.0 and 12.05.
    const float armed = socket->fHeartBeat - 10.0f;
    ASSERT_GT(socket->fHeartBeat, 0.0f);
    float queuedAt = 0.0f;
    // Stops on the frame that queues the beat, so queuedAt is that frame's time; the limit of 1000
    // frames turns a missing beat into the failed size check below.
    for (int i = 0; i < 1000 && manager->SystemQ().empty(); ++i) {
        Engine::Application::RunFrame();
        queuedAt = Engine::Time::realtimeSinceStartup();
    }
    ASSERT_EQ(manager->SystemQ().size(), 1u);
    // A reference into the queue, so it is read before StepUntil runs more frames, which may empty
    // the queue.
    const NetworkSend& beat = manager->SystemQ().front();
    EXPECT_EQ(beat.packetType, static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT));
    EXPECT_EQ(beat._buff, Net::MessageBytes(Net::BodySys::HEART_BEAT{.latency = 0}));
    EXPECT_GT(queuedAt - armed, 10.0f);
    EXPECT_LT(queuedAt - armed, 10.05f);

    ASSERT_TRUE(StepUntil([&] { return socket->fLatencyCheckTime > 0.0f; }));
    EXPECT_EQ(manager->sendLatency(SERVER_TYPE::GSERVER), 0);
}

TEST_F(SystemProtocolTest, LatencyCountsWhatPassedBeyondTheTenSecondInterval) {
    ASSERT_NO_FATAL_FAILURE(Connect(SERVER_TYPE::GSERVER));
    // The first call sets the starting time, 100. Then 110.25 is 10.25 s later, 0.25 s over the
    // interval, so 250 ms; 120.05 is only 9.8 s after that and gives 0, not a negative number;
    // 131.05 is 11 s later and gives 1000.
    manager->UpdateLatency(SERVER_TYPE::GSERVER, 100.0f, 0);
    struct Case {
        float now;
        int serverLatency;
        int rLatency;
    };
    const Case cases[] = {{110.25f, 3, 250}, {120.05f, 0, 0}, {131.05f, 9, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        manager->UpdateLatency(SERVER_TYPE::GSERVER, c.now, c.serverLatency);
        EXPECT_EQ(manager->recvLatency(SERVER_TYPE::GSERVER), c.rLatency);
        EXPECT_EQ(manager->sendLatency(SERVER_TYPE::GSERVER), c.serverLatency);
    }
}

TEST_F(SystemProtocolTest, AReconnectionResumesTheSessionWithANewTicket) {
    ASSERT_NO_FATAL_FAILURE(Connect(SERVER_TYPE::GSERVER));
    const std::int32_t firstToken = manager->GameToken(SERVER_TYPE::GSERVER);
    ASSERT_NO_FATAL_FAILURE(Login());
    const ReconnectTicket before = *manager->FindTicket(SERVER_TYPE::GSERVER);
    EXPECT_EQ(before.GameToken, firstToken);
    EXPECT_EQ(before.TokenKey, UserKey);
    ASSERT_NO_FATAL_FAILURE(LoseGameServer());

    TouchReconnect();
    // OnBreakGamePlay is the last of the two expected calls, so the exact list can be compared
    // once it is there.
    ASSERT_TRUE(StepUntil([&] { return Called("OnBreakGamePlay"); }));
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"OnReconnected", "OnBreakGamePlay"}));
    const ReconnectTicket after = *manager->FindTicket(SERVER_TYPE::GSERVER);
    EXPECT_EQ(after.GameToken, manager->GameToken(SERVER_TYPE::GSERVER));
    // The new connection has its own game token and a new login token; only the user's key carries
    // over.
    EXPECT_NE(after.GameToken, firstToken);
    EXPECT_EQ(after.TokenKey, UserKey);
    EXPECT_NE(after.LoginToken, before.LoginToken);
    EXPECT_FALSE(manager->IsReconnect(SERVER_TYPE::GSERVER));

    // The held user messages flow again.
    Send(PROTOCOL_TYPE::R_ACCOUNT_INFO, 0);
    ASSERT_TRUE(StepUntil([&] { return !received.empty() && received.back().packetType == Number(PROTOCOL_TYPE::A_ACCOUNT_INFO); }));
}

TEST_F(SystemProtocolTest, ARefusedOrTicketlessReconnectionRestartsAtLogin) {
    struct Case {
        const char* name;
        bool ticket;
    };
    // Both cases end alike: one OnReStart, no OnReconnected, and the reconnect flag still set,
    // which is why the manager is initialised again before the next round.
    for (const Case c : {Case{"refused", true}, Case{"no ticket", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Connect(SERVER_TYPE::GSERVER));
        if (c.ticket) manager->UpdateTicket(SERVER_TYPE::GSERVER, 999, 123);  // unknown to the server
        ASSERT_NO_FATAL_FAILURE(LoseGameServer());
        TouchReconnect();
        ASSERT_TRUE(StepUntil([&] { return Called("OnReStart"); }));
        EXPECT_EQ(actions.calls, (std::vector<std::string>{"OnReStart"}));
        EXPECT_TRUE(manager->IsReconnect(SERVER_TYPE::GSERVER));
        manager->Initialize(&actions);  // the login scene's
        actions.calls.clear();
    }
}

TEST_F(SystemProtocolTest, AnAnsweredResumeCheckEndsAndLaterResumesAreCheckedAgain) {
    ASSERT_NO_FATAL_FAILURE(Connect(SERVER_TYPE::GSERVER));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Engine::LogCapture log;
        // The check asks only about connections marked here before the pause. It starts on return
        // from the pause, and once it is over the mark is gone, so the second round has to set it
        // again.
        manager->OnPauseConnectionState(SERVER_TYPE::GSERVER);
        Engine::Application::Pause(true);
        Engine::Application::Pause(false);
        EXPECT_TRUE(pump()->bOnResumeConnectionStatus);
        ASSERT_TRUE(StepUntil([&] { return !pump()->bOnResumeConnectionStatus; }));
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "##Network ResumeConnectionStatus = False"));
        EXPECT_FALSE(manager->GetResumeConnectionState(SERVER_TYPE::GSERVER));
    }
    // Nothing marked paused: nothing is asked and the check is over at once.
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    EXPECT_FALSE(pump()->bOnResumeConnectionStatus);
    EXPECT_TRUE(manager->SystemQ().empty());
}

TEST_F(SystemProtocolTest, AnUnansweredResumeCheckDisconnectsBothAndRestarts) {
    // Stands in for the match server: it accepts and answers the connection request by hand, then
    // stays quiet, so the resume check gets no reply.
    Peer silent;
    manager->UpdateAddress(SERVER_TYPE::ASERVER, "127.0.0.1", silent.port());
    ASSERT_NO_FATAL_FAILURE(Connect(SERVER_TYPE::GSERVER));
    manager->ConnectToServerEx(RecordConnect(), SERVER_TYPE::ASERVER);
    ASSERT_TRUE(StepUntil([&] { return silent.TryAccept(); }));
    ASSERT_TRUE(StepUntil([&] { return !silent.Take().empty(); }));
    silent.Answer(true, 5);
    ASSERT_TRUE(StepUntil([&] { return Called("connect ASERVER True"); }));

    manager->OnPauseConnectionState(SERVER_TYPE::ASERVER);
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    // Brackets the time limit: nothing has happened after 4.9 s, and the restart must have come by
    // 5.2 s. The game connection is closed too, although only ASERVER was marked.
    Engine::Application::RunFor(4.9);
    EXPECT_FALSE(Called("OnReStart"));
    Engine::LogCapture log;
    Engine::Application::RunFor(0.3);
    EXPECT_TRUE(Called("OnReStart"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "#Network : Resume Check Error!!"));
    EXPECT_EQ(manager->Socket(SERVER_TYPE::GSERVER), nullptr);
    EXPECT_EQ(manager->Socket(SERVER_TYPE::ASERVER), nullptr);
    EXPECT_FALSE(pump()->bOnResumeConnectionStatus);
}

TEST_F(SystemProtocolTest, AnAnswerDelayedFiftyMillisecondsNeverTripsTheWatchdogHeadless) {
    pump()->bPacingHold = true;
    ASSERT_NO_FATAL_FAILURE(Connect(SERVER_TYPE::GSERVER));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Locking succeeds again in each round because the receive callback released the lock on
        // the previous answer.
        ASSERT_TRUE(Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO));
        Send(PROTOCOL_TYPE::R_ACCOUNT_INFO, 0);
        // Flat out, without waiting for anything between frames.
        ASSERT_TRUE(Engine::Application::RunUntil([&] { return !Packet::AnyLock(); }, 100000));
        EXPECT_FALSE(Called("OnPacketLock"));
    }
}

}  // namespace

}  // namespace SystemProtocolTestLocal

}  // namespace NetTest
