/*
 * Tests the pump over a real loopback connection to a Peer, covering the handshake, queue order,
 * framing, failures and resets. Both ends run on the test's own thread: the pump advances only
 * when frames run, and the peer only when its methods are called. Tests that need a live
 * connection start with Connect, then queue messages or let the peer send bytes, step frames, and
 * look at received, actions.calls and the manager's queues. Connect leaves its own "connect ...
 * True" line in actions.calls, which later checks must allow for or clear.
 */
#include "NetTestPeer.h"
#include "NetworkFixture.h"

#include "base/net/body/SystemBodies.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace NetTest {

namespace NetworkPumpTestLocal {

namespace {

using Net::PACKET_ENCRYPT_TYPE;
using Net::PROTOCOL_TYPE;
using Net::SERVER_TYPE;

// The pump against a peer that the test drives byte by byte.
class NetworkPumpTest : public NetworkFixture {
protected:
    // Connects the server to the peer and accepts its handshake with the token.
    void Connect(Peer& peer, SERVER_TYPE server, std::int32_t token = 41) {
        manager->UpdateAddress(server, "127.0.0.1", peer.port());
        manager->ConnectToServerEx(RecordConnect(), server);
        // connected() comes first so that, for a peer that already has its connection, TryAccept
        // is not tried again.
        ASSERT_TRUE(StepUntil([&] { return peer.connected() || peer.TryAccept(); }));
        std::vector<Net::Frame> hello;
        // Taking the NET_CONNECT frame also sets the cipher on the peer's side, so this must
        // happen before the peer can read or write AES frames.
        ASSERT_TRUE(StepUntil([&] {
            for (auto& frame : peer.Take()) hello.push_back(std::move(frame));
            return !hello.empty();
        }));
        ASSERT_EQ(hello.front().packetType, static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT));
        peer.Answer(true, token);
        const std::string done = "connect " + EnumName(server) + " True";
        // Returns only once the callback has run, so callers start from a completed connection.
        // The ASSERTs in here leave just this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(StepUntil([&] { return Called(done); }));
    }

    void Queue(SERVER_TYPE server, PROTOCOL_TYPE type, std::int32_t value) {
        Net::PacketWriter writer = manager->PacketEx(type, PACKET_ENCRYPT_TYPE::pET_AES);
        writer.Serialize(value);
        // GSERVER messages go out through SendPacketEx and those for any other server through
        // SendPacketAx; false marks them as user messages.
        ASSERT_TRUE(server == SERVER_TYPE::GSERVER ? writer.SendPacketEx(false) : writer.SendPacketAx(false));
    }

    // A system message for the game server, by its body type.
    template <Net::MessageBody B>
    bool QueueSystem(const B& body) {
        Net::PacketWriter writer = manager->PacketEx(B::Number, Net::EncryptionOf<B>());
        body.Write(writer);
        // The true is what makes this a system message, kept apart from the user messages that
        // Queue adds.
        return writer.SendPacketEx(true);
    }

    // Everything the peer gets until `count` frames came or the wait ran out.
    std::vector<Net::Frame> TakeAtLeast(Peer& peer, std::size_t count) {
        // No frames run here, so this collects only what the pump has already written. It may
        // return fewer than count after the wait, or more if they arrived together, so callers
        // check the size.
        std::vector<Net::Frame> frames;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (frames.size() < count && std::chrono::steady_clock::now() < deadline) {
            for (auto& frame : peer.Take()) frames.push_back(std::move(frame));
        }
        return frames;
    }

    // Waits until the bytes have reached the client's socket without running a frame, so the next
    // frame finds them all at once. The game server's socket must exist; running out of time is
    // not reported.
    void WaitAvailable(std::size_t bytes) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (manager->Socket(SERVER_TYPE::GSERVER)->mClient->Available() < bytes &&
               std::chrono::steady_clock::now() < deadline) {
            const auto clients = manager->Clients();
            Engine::TcpSocket::WaitAny(clients, 0.002);
        }
    }
};

// Joins frames so they can go out in a single send.
std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A connect whose handshake is never answered fails at its time-out on the pump's clock, as a
// refused connect fails; one answered in time is kept.
TEST_F(NetworkPumpTest, AConnectNotCompletedInItsTimeOutFails) {
    Peer silent;
    manager->SetConnectTimeout(3.0f);
    manager->UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", silent.port());
    Engine::LogCapture log;
    const double start = Engine::Time::realtimeSinceStartup();
    manager->ConnectToServerEx(RecordConnect(), SERVER_TYPE::GSERVER);
    // The handshake comes and gets no answer.
    ASSERT_TRUE(StepUntil([&] { return silent.connected() || silent.TryAccept(); }));
    ASSERT_TRUE(StepUntil([&] { return !silent.Take().empty(); }));
    // The waits above used an unknown number of frames, so the run is measured from start: had
    // they taken 0.1 s, this would run 2.8 s. It ends just before the 3 s time-out, and the next
    // 0.2 s passes it.
    Engine::Application::RunFor(start + 2.9 - Engine::Time::realtimeSinceStartup());
    EXPECT_TRUE(actions.calls.empty());
    Engine::Application::RunFor(0.2);
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"OnConnectFail GSERVER", "connect GSERVER False"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "#Network Connect GSERVER timed out after 3 s"));
    EXPECT_FALSE(manager->IsConnecting());
    // Ten more seconds add no call, so the failure is reported once and is not tried again.
    Engine::Application::RunFor(10.0);
    EXPECT_EQ(actions.calls.size(), 2u);

    Peer answering;
    actions.calls.clear();
    ASSERT_NO_FATAL_FAILURE(Connect(answering, SERVER_TYPE::GSERVER));
    // Well past the 3 s time-out, which shows that a completed handshake ends the countdown.
    Engine::Application::RunFor(10.0);
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"connect GSERVER True"}));
}

// A request sent into a pause leaves only when the steps run again; the watchdog on the pump's
// object counts the same steps, so the pause is no time the answer failed to come in.
TEST_F(NetworkPumpTest, AWatchedLockWaitsOutAPauseWithThePump) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER));
    actions.calls.clear();
    ASSERT_TRUE(Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO));
    Queue(SERVER_TYPE::GSERVER, PROTOCOL_TYPE::R_ACCOUNT_INFO, 1);
    Engine::Time::SetTimeScale(0.0f);
    // With the time scale at zero the fixed steps stop, so even 30 s of frames leave the message
    // in the queue and the lock unreported.
    Engine::Application::RunFor(30.0);
    EXPECT_EQ(manager->SendQ().size(), 1u);
    EXPECT_TRUE(actions.calls.empty());
    Engine::Time::SetTimeScale(1.0f);
    // The send happens in these steps, and 9.5 s of them is still within the lock's limit.
    // Together with the 2 s below, the report must fall between 9.5 and 11.5 s of running steps.
    Engine::Application::RunFor(9.5);
    EXPECT_TRUE(manager->SendQ().empty());
    EXPECT_TRUE(actions.calls.empty());
    // The check a second after the limit is passed reports it.
    Engine::Application::RunFor(2.0);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"OnPacketLock"});
}

TEST_F(NetworkPumpTest, MessagesForOneServerLeaveInOneWriteInOrder) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER));
    // Drops the reads counted during the handshake, so the count below covers only the three
    // messages.
    peer.reads = 0;
    const PROTOCOL_TYPE types[] = {PROTOCOL_TYPE::R_ACCOUNT_INFO, PROTOCOL_TYPE::N_DISCONNECT,
                                   PROTOCOL_TYPE::R_ACCOUNT_INFO};
    for (int i = 0; i < 3; ++i) Queue(SERVER_TYPE::GSERVER, types[i], 100 + i);
    Engine::Application::RunFrame();
    EXPECT_TRUE(manager->SendQ().empty());
    const std::vector<Net::Frame> frames = TakeAtLeast(peer, 3);
    ASSERT_EQ(frames.size(), 3u);
    // One recv returned all three frames; separate writes could have needed several.
    EXPECT_EQ(peer.reads, 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].packetType, Number(types[i]));
        EXPECT_EQ(frames[i].sequence, 2 + i);  // the handshake was 1
        Net::PacketRead reader(SERVER_TYPE::GSERVER, frames[i].packetType, frames[i].body);
        EXPECT_EQ(reader.ReadInt32(), 100 + i);
    }
}

TEST_F(NetworkPumpTest, AMessageForAServerWithoutSocketWaitsWhileOthersFlow) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER));
    // This server was never connected, and its message sits at the head of the queue, so the two
    // behind it leave only if the pump passes over it.
    Queue(SERVER_TYPE::ASERVER, PROTOCOL_TYPE::R_ACCOUNT_INFO, 1);
    Queue(SERVER_TYPE::GSERVER, PROTOCOL_TYPE::N_DISCONNECT, 2);
    Queue(SERVER_TYPE::GSERVER, PROTOCOL_TYPE::N_DISCONNECT, 3);
    Engine::Application::RunFrames(4);
    EXPECT_EQ(TakeAtLeast(peer, 2).size(), 2u);
    ASSERT_EQ(manager->SendQ().size(), 1u);
    EXPECT_EQ(manager->SendQ().front().serverType, SERVER_TYPE::ASERVER);
}

TEST_F(NetworkPumpTest, WhileReconnectingUserMessagesWaitSystemOnesGoAndNoHeartBeat) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER));
    manager->Reconnect(SERVER_TYPE::GSERVER, true);
    Queue(SERVER_TYPE::GSERVER, PROTOCOL_TYPE::R_ACCOUNT_INFO, 7);
    ASSERT_TRUE(QueueSystem(Net::BodySys::NET_RESUME_CHECK_CONNECTION{.connection = 0}));
    // Long enough for a heart beat to fall due. The peer must then hold exactly one frame, the
    // system message, so a heart beat would show up as a second one.
    Engine::Application::RunFor(25.0);
    std::vector<Net::Frame> frames = TakeAtLeast(peer, 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].packetType, static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION));
    EXPECT_EQ(manager->SendQ().size(), 1u);

    manager->Reconnect(SERVER_TYPE::GSERVER, false);
    Engine::Application::RunFrame();
    frames = TakeAtLeast(peer, 1);
    ASSERT_FALSE(frames.empty());
    // Only the last frame is checked, which allows for another message leaving before it once the
    // reconnect mark is gone.
    EXPECT_EQ(frames.back().packetType, Number(PROTOCOL_TYPE::R_ACCOUNT_INFO));
}

TEST_F(NetworkPumpTest, TwoWholeFramesAndHalfAThirdDispatchOnePerStep) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER));
    // The frames are built in the order they are sent, because each call to Frame advances the
    // peer's send counter.
    const auto a = peer.Frame(Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {1});
    const auto b = peer.Frame(Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {2, 2});
    const auto c = peer.Frame(Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {3, 3, 3, 3, 3, 3}, PACKET_ENCRYPT_TYPE::pET_AES);
    const std::size_t half = c.size() / 2;
    const auto first = Concat({a, b, std::vector<std::uint8_t>(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(half))});
    peer.SendRaw(first);
    // Without this wait the first frame might read only part of the bytes, and the buffered size
    // checked below would vary.
    WaitAvailable(first.size());

    Engine::Application::RunFrame();
    EXPECT_EQ(received, (std::vector<Received>{{0, Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {1}}}));
    // Only the cut part of c is still buffered although just a was dispatched: b has already been
    // decoded and waits for the next step.
    EXPECT_EQ(manager->Buffered(SERVER_TYPE::GSERVER), half);
    Engine::Application::RunFrame();
    EXPECT_EQ(received.size(), 2u);
    Engine::Application::RunFrame();
    // The third step has nothing to dispatch, since half a frame is kept until its rest arrives.
    EXPECT_EQ(received.size(), 2u);

    peer.SendRaw(std::vector<std::uint8_t>(c.begin() + static_cast<std::ptrdiff_t>(half), c.end()));
    ASSERT_TRUE(StepUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(received[2].body, (std::vector<std::uint8_t>{3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(manager->Buffered(SERVER_TYPE::GSERVER), 0u);
}

// The stream cuts frames wherever it likes: the part that waits for its rest is a trace line,
// never a warning or an error on the console of a normal session.
TEST_F(NetworkPumpTest, AFrameCutByTheStreamWaitsForItsRestWithATraceLineOnly) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER));
    // Capturing starts after the connect, so the zero counts at the end concern only the cut
    // frame.
    Engine::LogCapture log;
    const auto frame = peer.Frame(Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {5, 6, 7, 8}, PACKET_ENCRYPT_TYPE::pET_AES);
    const std::size_t half = frame.size() / 2;
    peer.SendRaw(std::vector<std::uint8_t>(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(half)));
    WaitAvailable(half);
    Engine::Application::RunFrame();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "##Network : Packet yet =>"));

    // The rest is sent only after the step that saw the first half; sent earlier, both halves
    // could be read together and no waiting would occur.
    peer.SendRaw(std::vector<std::uint8_t>(frame.begin() + static_cast<std::ptrdiff_t>(half), frame.end()));
    ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].body, (std::vector<std::uint8_t>{5, 6, 7, 8}));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(NetworkPumpTest, BadFramesAreDroppedBySizeAndASizeBelowTheHeaderCloses) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER));
    Engine::LogCapture log;
    auto badSum = peer.Frame(Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {1, 2});
    // One flipped bit makes the checksum fail while the frame's size stays intact, so the pump can
    // skip exactly this frame and still find the good one after it.
    badSum[4] ^= 0x01;
    const auto good = peer.Frame(Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {9});
    peer.SendRaw(Concat({badSum, good}));
    ASSERT_TRUE(StepUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, (std::vector<Received>{{0, Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {9}}}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Check sum error"));
    // The last call is still the one Connect left: a bad checksum brings no disconnection and no
    // exception report.
    EXPECT_TRUE(actions.calls.back().starts_with("connect"));

    // The first two bytes give a size of 4, less than the header itself, so the start of a next
    // frame cannot be found and the connection is closed.
    peer.SendRaw(std::vector<std::uint8_t>{4, 0, 14, 3, 0, 0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Called("OnDisconnect GSERVER"); }));
    EXPECT_EQ(manager->Socket(SERVER_TYPE::GSERVER), nullptr);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(NetworkPumpTest, APeerThatClosesIsADisconnectionThatReleasesTheLocks) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::ASERVER));
    Packet::Lock(Net::PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN);
    peer.Drop();
    // Losing ASERVER is reported as OnReStart, where losing GSERVER gives OnDisconnect.
    ASSERT_TRUE(StepUntil([&] { return Called("OnReStart"); }));
    EXPECT_FALSE(Packet::AnyLock());
    EXPECT_EQ(manager->Socket(SERVER_TYPE::ASERVER), nullptr);
}

TEST_F(NetworkPumpTest, AFailingRoutineIsReportedAndAFailingSystemAnswerOnlyLogged) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER));
    // The routine reads four bytes from a body of one, so the read throws inside the pump's
    // dispatch.
    manager->CallBackRecv([](PROTOCOL_TYPE, Net::PacketRead& reader) { reader.ReadInt32(); });
    peer.Send(Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {1});
    // Taking back() relies on the line Connect left, as the list would otherwise be empty while
    // waiting.
    ASSERT_TRUE(StepUntil([&] { return actions.calls.back().starts_with("OnException"); }));
    EXPECT_NE(actions.calls.back().find("Unable to read beyond the end of the stream."), std::string::npos);
    // The fixture points the persistent data path at its temporary folder, so the log file read
    // here belongs to this test alone.
    std::ifstream logFile(persistent / "GameLog.txt");
    const std::string written((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("EndOfStreamException"), std::string::npos) << written;

    const std::size_t callsBefore = actions.calls.size();
    Engine::LogCapture log;
    int reached = 0;
    manager->CallBackRecv([&](PROTOCOL_TYPE, Net::PacketRead&) { ++reached; });
    // A heart beat with a one-byte body cannot be read. The user message sent behind it arrives in
    // order, so once it is reached the bad answer has been dealt with and the pump is shown to
    // have carried on.
    peer.Send(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT), {1});
    peer.Send(Number(PROTOCOL_TYPE::A_ACCOUNT_INFO), {1});
    ASSERT_TRUE(StepUntil([&] { return reached == 1; }));
    EXPECT_EQ(actions.calls.size(), callsBefore);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "#Network system answer 5 from GSERVER dropped"));
}

TEST_F(NetworkPumpTest, TheHandshakeLeavesBeforeAUserMessageQueuedEarlier) {
    Peer peer;
    // Queued before an address or socket exists, so it has to wait in the queue; the handshake is
    // created later and must still leave first, since it carries the key this message is
    // enciphered with.
    Queue(SERVER_TYPE::GSERVER, PROTOCOL_TYPE::R_ACCOUNT_INFO, 3);
    manager->UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", peer.port());
    manager->ConnectToServerEx(RecordConnect(), SERVER_TYPE::GSERVER);
    ASSERT_TRUE(StepUntil([&] { return peer.TryAccept(); }));
    std::vector<Net::Frame> frames;
    ASSERT_TRUE(StepUntil([&] {
        for (auto& frame : peer.Take()) frames.push_back(std::move(frame));
        return frames.size() >= 2;
    }));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].packetType, static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT));
    EXPECT_EQ(frames[0].body.size(), 33u);
    EXPECT_EQ(frames[1].packetType, Number(PROTOCOL_TYPE::R_ACCOUNT_INFO));
    Net::PacketRead reader(SERVER_TYPE::GSERVER, frames[1].packetType, frames[1].body);
    EXPECT_EQ(reader.ReadInt32(), 3);  // deciphered with the key the handshake carried
}

TEST_F(NetworkPumpTest, ARefusedHandshakeIsADisconnection) {
    struct Case {
        SERVER_TYPE server;
        const char* reaction;
    };
    // The exact comparison below also shows that the connect callback has added no line of its own
    // when the reaction arrives.
    for (const Case& c : {Case{SERVER_TYPE::GSERVER, "OnDisconnect GSERVER"}, Case{SERVER_TYPE::ASERVER, "OnReStart"}}) {
        SCOPED_TRACE(EnumName(c.server));
        actions.calls.clear();
        Peer peer;
        manager->UpdateAddress(c.server, "127.0.0.1", peer.port());
        manager->ConnectToServerEx(RecordConnect(), c.server);
        ASSERT_TRUE(StepUntil([&] { return peer.TryAccept(); }));
        ASSERT_TRUE(StepUntil([&] { return !peer.Take().empty(); }));
        peer.Answer(false, 0);
        ASSERT_TRUE(StepUntil([&] { return !actions.calls.empty(); }));
        EXPECT_EQ(actions.calls, (std::vector<std::string>{c.reaction}));
        EXPECT_EQ(manager->Socket(c.server), nullptr);
    }
}

TEST_F(NetworkPumpTest, AMissingAddressLogsAndNeverCallsBack) {
    Engine::LogCapture log;
    // No address was set for this server, so the attempt ends with a log line, and the callback is
    // not called even with False.
    manager->ConnectToServerEx(RecordConnect(), SERVER_TYPE::ASERVER);
    Engine::Application::RunFrames(10);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "#Network Connect Info Not Found ASERVER"));
    EXPECT_TRUE(actions.calls.empty());
}

TEST_F(NetworkPumpTest, AConnectFailureCallsOnConnectFailOnlyForTheGameServer) {
    std::uint16_t closedPort = 0;
    {
        // The peer is given a free port and closes its listening socket at the end of the block,
        // which leaves a port where a connect is refused.
        Peer gone;
        closedPort = gone.port();
    }
    struct Case {
        SERVER_TYPE server;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {SERVER_TYPE::GSERVER, {"OnConnectFail GSERVER", "connect GSERVER False"}},
        {SERVER_TYPE::ASERVER, {"connect ASERVER False"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.server));
        actions.calls.clear();
        manager->UpdateAddress(c.server, "127.0.0.1", closedPort);
        manager->ConnectToServerEx(RecordConnect(), c.server);
        // The connect line is the last one expected in both cases, so by the time it shows, any
        // reaction before it is already recorded.
        ASSERT_TRUE(StepUntil([&] { return !actions.calls.empty() && actions.calls.back().starts_with("connect"); }));
        EXPECT_EQ(actions.calls, c.calls);
    }
}

TEST_F(NetworkPumpTest, ASecondInitializeKeepsReactionsAddressesAndUserQueue) {
    Peer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(peer, SERVER_TYPE::GSERVER, 41));
    // The ticket's update keeps the token from the handshake, 41, which Connect passed as the
    // peer's answer.
    manager->UpdateTicket(SERVER_TYPE::GSERVER, 5, 6);
    EXPECT_EQ(manager->FindTicket(SERVER_TYPE::GSERVER)->GameToken, 41);
    // Sets a reconnect mark on the other server, so the checks below can show that the second
    // Initialize clears it.
    manager->Reconnect(SERVER_TYPE::ASERVER, true);
    Queue(SERVER_TYPE::ASERVER, PROTOCOL_TYPE::R_ACCOUNT_INFO, 1);
    g_NetManager* first = pump();

    RecordingActions other;
    // The second call keeps the pump object, the first reactions, the addresses and the user
    // queue. The connection's own state goes: ticket, game token, reconnect mark and socket.
    manager->Initialize(&other);
    EXPECT_EQ(pump(), first);
    EXPECT_EQ(pump()->_networkAction, &actions);
    EXPECT_TRUE(manager->FindAddress(SERVER_TYPE::GSERVER).has_value());
    EXPECT_EQ(manager->SendQ().size(), 1u);
    EXPECT_FALSE(manager->FindTicket(SERVER_TYPE::GSERVER).has_value());
    EXPECT_EQ(manager->GameToken(SERVER_TYPE::GSERVER), 0);
    EXPECT_FALSE(manager->IsReconnect(SERVER_TYPE::ASERVER));
    EXPECT_EQ(manager->Socket(SERVER_TYPE::GSERVER), nullptr);
}

TEST_F(NetworkPumpTest, AnOversizeBodyIsRefusedWhenQueued) {
    Net::PacketWriter writer = manager->PacketEx(PROTOCOL_TYPE::R_ACCOUNT_INFO, PACKET_ENCRYPT_TYPE::pET_AES);
    // 65,520 plain bytes pad to 65,536 under AES: one block over what a frame carries.
    for (int i = 0; i < 65520 / 4; ++i) writer.Serialize(std::int32_t{i});
    Engine::LogCapture log;
    EXPECT_FALSE(writer.SendPacketEx(false));
    // The refusal happens on queueing, so nothing is left that the pump would fail to send later.
    EXPECT_TRUE(manager->SendQ().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Packet too large"));
}

TEST_F(NetworkPumpTest, ResetQDropsOneServersMessagesAndEventsAndEverySystemMessage) {
    // No frame runs in this test, so the queues hold just what is added here. The GSERVER message
    // lies between two for ASERVER, so entries must be removed on both sides of it.
    Queue(SERVER_TYPE::ASERVER, PROTOCOL_TYPE::R_ACCOUNT_INFO, 1);
    Queue(SERVER_TYPE::GSERVER, PROTOCOL_TYPE::R_ACCOUNT_INFO, 2);
    Queue(SERVER_TYPE::ASERVER, PROTOCOL_TYPE::R_ACCOUNT_INFO, 3);
    manager->AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, true, SERVER_TYPE::ASERVER);
    manager->AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, false, SERVER_TYPE::GSERVER);
    // This goes through the game server's send call, yet a reset for ASERVER drops it too: system
    // messages are cleared whichever server is named.
    QueueSystem(Net::BodySys::HEART_BEAT{.latency = 0});
    manager->ResetQ(SERVER_TYPE::ASERVER);
    ASSERT_EQ(manager->SendQ().size(), 1u);
    EXPECT_EQ(manager->SendQ().front().serverType, SERVER_TYPE::GSERVER);
    ASSERT_EQ(manager->ActionQ().size(), 1u);
    EXPECT_EQ(manager->ActionQ().front().ServerType, SERVER_TYPE::GSERVER);
    EXPECT_TRUE(manager->SystemQ().empty());
}

TEST_F(NetworkPumpTest, SendMessageRunsTheLastRoutineOnceAfterItsDelay) {
    std::vector<int> ran;
    manager->SendMessage([&] { ran.push_back(1); }, 0.5f);
    // Replaces the routine still waiting from the call above, so only 2 is recorded.
    manager->SendMessage([&] { ran.push_back(2); }, 0.5f);
    Engine::Application::RunFor(1.0);
    EXPECT_EQ(ran, (std::vector<int>{2}));
    // The stored routine is cleared after it has run, so it cannot run a second time.
    EXPECT_FALSE(pump()->onEvent);
}

}  // namespace

}  // namespace NetworkPumpTestLocal

}  // namespace NetTest
