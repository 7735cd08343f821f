/*
 * Runs a LocalServer on real TCP ports and talks to it through TestClient connections, checking
 * the answers, the logged messages and which connections the server closes. A case usually starts
 * the server with its own handlers in the options, performs the handshake that opens a connection
 * for requests, then sends a frame and reads the answer. Well-formed frames come from the client's
 * codec, while deliberately broken ones are assembled or altered byte by byte. Both ways draw on
 * the same send counter of that codec, so a frame fails only for the fault the case puts in.
 */
#include "devserver/LocalServer.h"
#include "devserver/SessionTable.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace TcpServerTestLocal {

namespace {

using DevServerTest::ExpectHeartBeatAnswered;
using DevServerTest::TestClient;
using Net::PACKET_ENCRYPT_TYPE;

constexpr auto R_USER_NAME = static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_USER_NAME);

// Frames a body by hand with the client's next sequence number, so a test can break one field.
std::vector<std::uint8_t> RawFrame(TestClient& client, std::uint8_t encryption, std::uint16_t type,
                                   const std::vector<std::uint8_t>& body) {
    // The codec is taken by reference, so the count raised here is the one the client's later
    // regular frames continue from. With a copy, the next regular frame would repeat a number.
    Net::FrameCodec& codec = client.codec();
    // The count runs from 1 to 200 and then starts again at 1: 199 becomes 200, and 200 becomes 1.
    // Zero is never produced here.
    codec.m_SendCount = codec.m_SendCount < 200 ? codec.m_SendCount + 1 : 1;
    // The checksum is the plain sum of the body bytes, kept to 16 bits; the header is not part of
    // it. A body of 1, 2, 3 gives 6, and an empty body gives 0.
    std::uint16_t sum = 0;
    for (std::uint8_t b : body) sum = static_cast<std::uint16_t>(sum + b);
    // The size field counts the 8 header bytes as well, so an empty body is sent as size 8 and a
    // body of five bytes as 13.
    const auto size = static_cast<std::uint16_t>(body.size() + 8);
    // The two-byte fields go out low byte first. The order is size, encryption, count, checksum
    // and type, which puts the count at index 3 and the checksum at indexes 4 and 5; cases below
    // that alter an encoded frame rely on these positions. Type 65000, for example, is written as
    // 232 then 253.
    std::vector<std::uint8_t> frame = {static_cast<std::uint8_t>(size & 0xFF), static_cast<std::uint8_t>(size >> 8), encryption,
                                       static_cast<std::uint8_t>(codec.m_SendCount), static_cast<std::uint8_t>(sum & 0xFF),
                                       static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(type & 0xFF),
                                       static_cast<std::uint8_t>(type >> 8)};
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

class TcpServerTest : public ::testing::Test {
protected:
    // The console switch is a static setting that outlives the fixture object, so TearDown has to
    // turn it back on for whatever runs next in the process.
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    // The options are moved into the server when it is constructed, so a case must add its
    // handlers inside the adjust callback; there is no later point at which this fixture could do
    // so. An empty callback leaves the default options.
    std::unique_ptr<DevServer::LocalServer> Start(std::function<void(DevServer::LocalServerOptions&)> adjust = {}) {
        auto options = DevServerTest::ServerOptions(folder.path());
        if (adjust) adjust(options);
        return std::make_unique<DevServer::LocalServer>(std::move(options));
    }

    // Being a fixture member, the folder outlives the server, which is a local of the test body
    // and is therefore destroyed first.
    DevServerTest::TempFolder folder{"tcp"};
};

TEST_F(TcpServerTest, HandshakeAcceptsTheBuildsIdentifierOnBothServersAndRefusesAnother) {
    const auto server = Start();
    for (int port : {server->gamePort(), server->matchPort()}) {
        SCOPED_TRACE(port);
        TestClient right(port);
        const auto accepted = right.Handshake();
        // Two failures are kept apart here: an empty result means no usable answer came, while a
        // refusal is an answer whose accepted flag is false.
        ASSERT_TRUE(accepted);
        EXPECT_TRUE(accepted->accepted);
        EXPECT_GT(accepted->token, 0);
        ExpectHeartBeatAnswered(right);

        TestClient wrong(port);
        // The capture begins after the accepted client has finished, so the warning it is searched
        // for belongs to the refused handshake.
        Engine::LogCapture log;
        const auto refused = wrong.Handshake(*Engine::Guid::Parse("00000000-1111-2222-3333-444444444444"));
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->accepted);
        // The refusal is delivered before the connection ends: the client first reads the answer
        // and then sees the close.
        EXPECT_TRUE(wrong.ClosedByServer());
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "unknown connect identifier"));
    }
}

TEST_F(TcpServerTest, HeartBeatAndResumeCheckAreAnswered) {
    const auto server = Start();
    TestClient client(server->gamePort());
    ASSERT_TRUE(client.Handshake());
    ExpectHeartBeatAnswered(client);
    client.Send(Net::BodySys::NET_RESUME_CHECK_CONNECTION{.connection = Net::BodySys::NET_RESUME_CHECK_CONNECTION::FromGame});
    const auto answer = client.Receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->packetType, Net::NumberOf<Net::BodySys::NET_RESUME_CHECK_CONNECTION_RESULT>());
    // The whole body is compared with the bytes of a default-built result, so an extra, missing or
    // non-default field would fail the case.
    EXPECT_EQ(answer->body, Net::MessageBytes(Net::BodySys::NET_RESUME_CHECK_CONNECTION_RESULT{}));
}

TEST_F(TcpServerTest, ReconnectionResumesAMatchingSessionOnlyOnce) {
    // The handler fills these three through references. It does so before it replies, and the test
    // reads them only after the first client has received that reply. They are declared ahead of
    // the server so that they outlive the handler holding the references.
    std::int32_t userKey = 0;
    std::int32_t firstToken = 0;
    std::int32_t loginToken = 0;
    // A login handler stands in for the account login: it opens a session on its connection.
    const auto server = Start([&](DevServer::LocalServerOptions& options) {
        options.gameHandlers.Add(R_USER_NAME, [&](DevServer::HandlerCall& call) {
            call.store.Prepare("INSERT INTO accounts (account_key) VALUES (?1)").Bind(1, DevServer::Store::AccountKey("dev-a")).Run();
            // The insert does not hand back the new row's key, so it is looked up by the same
            // account key before the session is opened with it.
            auto query = call.store.Prepare("SELECT user_key FROM accounts WHERE account_key = ?1");
            query.Bind(1, DevServer::Store::AccountKey("dev-a")).Step();
            userKey = static_cast<std::int32_t>(query.Int(0));
            firstToken = call.connection.token;
            loginToken = DevServer::SessionTable(call.store).Open(userKey, call.connection.token);
            call.Reply({0});
        });
    });
    {
        // The scope ends the first client's life before any reconnection is tried, so the session
        // is resumed from a fresh connection and not beside the old one.
        TestClient first(server->gamePort());
        ASSERT_TRUE(first.Handshake());
        first.Send(Net::PacketWriter(R_USER_NAME, PACKET_ENCRYPT_TYPE::pET_AES));
        ASSERT_TRUE(first.Receive());
    }
    // Each call opens its own connection, completes a handshake and presents the given ticket. The
    // caller gets a reader placed at the result byte. EXPECT is used throughout because the ASSERT
    // macros return without a value, which does not compile in a lambda that returns one.
    auto reconnect = [&](std::int32_t gameToken, std::int32_t key, std::int32_t login) {
        TestClient again(server->gamePort());
        const auto hello = again.Handshake();
        EXPECT_TRUE(hello && hello->accepted);
        again.Send(Net::BodySys::NET_USER_RECONNECT{.GameToken = gameToken, .TokenKey = key, .LoginToken = login, .deviceTime = 46000.5});
        auto answer = again.Receive();
        EXPECT_TRUE(answer);
        EXPECT_EQ(answer->packetType, static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT));
        return Net::PacketRead(Net::SERVER_TYPE::GSERVER, answer->packetType, answer->body);
    };
    Net::PacketRead ok = reconnect(firstToken, userKey, loginToken);
    // A success is the byte 0 followed by the result body with nothing left over. A failure, as
    // checked below, is the byte 1 alone.
    EXPECT_EQ(ok.ReadByte(), 0);
    const auto resumed = Net::ReadBody<Net::BodySys::NET_USER_RECONNECT_RESULT>(ok);
    EXPECT_EQ(resumed.UserKey, userKey);
    const std::int32_t newLogin = resumed.LoginToken;
    EXPECT_EQ(ok.Remaining(), 0u);

    // The old ticket is spent: the session moved to the new connection and login token.
    Net::PacketRead stale = reconnect(firstToken, userKey, loginToken);
    EXPECT_EQ(stale.ReadByte(), 1);
    EXPECT_EQ(stale.Remaining(), 0u);
    // The login token is the newest one here, yet the user key is one too high: a current login
    // token is not enough by itself.
    Net::PacketRead wrong = reconnect(firstToken, userKey + 1, newLogin);
    EXPECT_EQ(wrong.ReadByte(), 1);
}

TEST_F(TcpServerTest, RequestsWithoutHandlerGetTheirAnswerWithResult255) {
    const auto server = Start();
    struct Case {
        int port;
        std::uint16_t request;
    };
    const Case cases[] = {
        {server->gamePort(), static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_ITEM_TEAM_EXP_USE)},
        {server->matchPort(), static_cast<std::uint16_t>(Net::PROTOCOL_TYPE_AX::R_USER_JOIN)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        TestClient client(c.port);
        ASSERT_TRUE(client.Handshake());
        client.Send(Net::PacketWriter(c.request, PACKET_ENCRYPT_TYPE::pET_AES));
        const auto answer = client.Receive();
        ASSERT_TRUE(answer);
        // An answer carries the number of its request plus one, on the game server and the match
        // server alike.
        EXPECT_EQ(answer->packetType, c.request + 1);
        EXPECT_EQ(answer->body, (std::vector<std::uint8_t>{255}));
    }
}

TEST_F(TcpServerTest, TheAnswerHelperPutsTheResultByteFirstAndOnlyFailuresThatFitIt) {
    const auto server = Start([&](DevServer::LocalServerOptions& options) {
        options.gameHandlers.Add(R_USER_NAME, [](DevServer::HandlerCall& call) {
            // The request itself carries the code, so one handler covers the success and each
            // failure in the table.
            const std::int32_t code = call.body.ReadInt32();
            if (code == 0) {
                call.Answer([](Net::PacketWriter& writer) { writer.Serialize(std::int32_t{9}); });
            } else {
                call.Fail(code);
            }
        });
    });
    struct Case {
        std::int32_t code;
        std::vector<std::uint8_t> body;
        std::size_t errors;
    };
    // Codes 3 and 255 fit the result byte and are sent as they are. 10000 and -1 do not: they go
    // out as 255 with one logged error, where a plain cast would have turned 10000 into 16. For -1
    // the body equals that of a real 255, so only the error count tells them apart. On success the
    // byte 0 comes before the 9, written as four bytes with the lowest first.
    const Case cases[] = {
        {0, {0, 9, 0, 0, 0}, 0}, {3, {3}, 0}, {255, {255}, 0}, {10000, {255}, 1}, {-1, {255}, 1},
    };
    TestClient client(server->gamePort());
    ASSERT_TRUE(client.Handshake());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new capture for each case keeps an error logged for one code out of the next code's
        // count.
        Engine::LogCapture log;
        Net::PacketWriter request(R_USER_NAME, PACKET_ENCRYPT_TYPE::pET_AES);
        request.Serialize(c.code);
        client.Send(request);
        const auto answer = client.Receive();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->packetType, R_USER_NAME + 1);
        EXPECT_EQ(answer->body, c.body);
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
    }
}

TEST_F(TcpServerTest, AHandlersChangeIsCommittedBeforeItsAnswerLeaves) {
    DevServer::Store* seen = nullptr;
    const auto server = Start([&](DevServer::LocalServerOptions& options) {
        options.gameHandlers.Add(R_USER_NAME, [&](DevServer::HandlerCall& call) {
            seen = &call.store;
            call.store.Prepare("INSERT INTO accounts (account_key) VALUES (?1)").Bind(1, call.body.ReadString()).Run();
            Net::PacketWriter answer(R_USER_NAME + 1, PACKET_ENCRYPT_TYPE::pET_AES);
            answer.Serialize(std::uint8_t{0});
            call.Send(answer);
        });
    });
    TestClient client(server->gamePort());
    ASSERT_TRUE(client.Handshake());
    Net::PacketWriter request(R_USER_NAME, PACKET_ENCRYPT_TYPE::pET_AES);
    request.Serialize(std::string_view("club-1"));
    client.Send(request);
    const auto answer = client.Receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->packetType, R_USER_NAME + 1);
    // A second connection to the file sees the row once the answer is in.
    DevServer::Store reader(folder.path() / DevServer::LocalServer::DatabaseName);
    auto query = reader.Prepare("SELECT count(*) FROM accounts WHERE account_key = ?1");
    query.Bind(1, std::string_view("club-1")).Step();
    EXPECT_EQ(query.Int(0), 1);
    // The pointer is set only inside the handler, so this confirms that the handler ran. It is
    // compared and not dereferenced.
    EXPECT_NE(seen, nullptr);
}

TEST_F(TcpServerTest, EachMalformedFrameOrBodyClosesOnlyItsConnection) {
    const auto server = Start([](DevServer::LocalServerOptions& options) {
        options.gameHandlers.Add(R_USER_NAME, [](DevServer::HandlerCall& call) {
            call.body.ReadString();  // a short body throws here
            call.Reply({0});
        });
    });
    using Make = std::function<std::vector<std::uint8_t>(TestClient&)>;
    // Encodes a proper frame with the client's own codec, so that a case can then spoil a single
    // byte, or send a sound frame whose content or timing is the fault.
    auto encoded = [](TestClient& client, Net::PacketWriter& writer) {
        std::vector<std::uint8_t> bytes;
        client.codec().PacketEncrpt(writer, bytes);
        return bytes;
    };
    // The frame is described by a function and not stored as bytes, because it has to be built
    // after the handshake from the codec of the client that will send it.
    struct Case {
        const char* name;
        bool handshake;
        Make make;
    };
    // Each entry breaks one rule. The first frame claims a size of 4, less than its own 8-byte
    // header. The five bytes marked as AES cannot be decrypted, since AES works on whole blocks of
    // 16 bytes.
    const Case cases[] = {
        {"size below the header", true, [](TestClient&) { return std::vector<std::uint8_t>{4, 0, 14, 2, 0, 0, 5, 0}; }},
        {"checksum", true,
         [&](TestClient& c) {
             Net::PacketWriter w(0);
             DevServerTest::WriteBody(w, Net::BodySys::HEART_BEAT{.latency = 7});
             auto bytes = encoded(c, w);
             // Index 4 is the low byte of the checksum. Flipping one bit always changes it,
             // whatever the sum was, while the body stays intact.
             bytes[4] ^= 0x01;
             return bytes;
         }},
        {"sequence", true,
         [&](TestClient& c) {
             Net::PacketWriter w(0);
             DevServerTest::WriteBody(w, Net::BodySys::HEART_BEAT{.latency = 7});
             auto bytes = encoded(c, w);
             // Index 3 is the send count, and 77 is far ahead of what a connection this young has
             // reached.
             bytes[3] = 77;
             return bytes;
         }},
        {"AES body of a bad length", true, [](TestClient& c) { return RawFrame(c, 13, R_USER_NAME, {1, 2, 3, 4, 5}); }},
        {"user message before the handshake", false, [](TestClient& c) { return RawFrame(c, 14, R_USER_NAME, {}); }},
        {"short handshake body", false, [](TestClient& c) { return RawFrame(c, 14, 1, {1, 2, 3}); }},
        {"second handshake", true,
         [&](TestClient& c) {
             Net::PacketWriter w(0);
             // The message is well formed and even uses the connection's current key, so the only
             // thing wrong is that a handshake has already taken place.
             DevServerTest::WriteBody(w, Net::NetConnect::Hello(c.codec().Cipher().GetKey()));
             return encoded(c, w);
         }},
        {"system message no client sends", true, [](TestClient& c) { return RawFrame(c, 14, 10, {}); }},
        {"short heartbeat body", true, [](TestClient& c) { return RawFrame(c, 14, 5, {1, 2}); }},
        {"short reconnection body", true,
         [&](TestClient& c) {
             // A whole reconnection body cut after its first token.
             Net::PacketWriter w(0);
             DevServerTest::WriteBody(w, Net::BodySys::NET_USER_RECONNECT{.GameToken = 1});
             // The cut body keeps the type and encryption of the full message and is framed anew,
             // so its size and checksum agree. The frame passes and the fault shows only when the
             // body is read.
             Net::PacketWriter cut(w._pType(), w._pEnc());
             for (std::size_t i = 0; i < 4; ++i) cut.Serialize(w.Body()[i]);
             return encoded(c, cut);
         }},
        {"unknown message number", true, [](TestClient& c) { return RawFrame(c, 14, 65000, {}); }},
        {"short request body for its handler", true,
         [&](TestClient& c) {
             Net::PacketWriter w(R_USER_NAME, PACKET_ENCRYPT_TYPE::pET_AES);
             w.Serialize(std::uint8_t{9});
             return encoded(c, w);
         }},
    };
    // This client completes its handshake before the first case and stays connected through all of
    // them. Its heartbeat after each case shows that closing the faulty connection left the others
    // working.
    TestClient bystander(server->gamePort());
    ASSERT_TRUE(bystander.Handshake());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestClient client(server->gamePort());
        if (c.handshake) {
            ASSERT_TRUE(client.Handshake());
        }
        Engine::LogCapture log;
        client.SendRaw(c.make(client));
        EXPECT_TRUE(client.ClosedByServer());
        // Other errors may be logged first, so the last one is examined: it must name the game
        // server connection and say that it was closed. The check for an empty list has to come
        // before back() is called.
        const auto errors = log.Messages(Engine::LogType::Error);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find("game server connection "), std::string::npos) << errors.back();
        EXPECT_NE(errors.back().find("connection closed"), std::string::npos) << errors.back();
        ExpectHeartBeatAnswered(bystander);
    }
}

}  // namespace

}  // namespace TcpServerTestLocal
