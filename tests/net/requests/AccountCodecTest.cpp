/*
 * Feeds account answers, placeholder codecs and a card record to the protocol functions and checks
 * the results, the bytes consumed, the locks and the log. Answers are built from typed bodies,
 * turned into bytes and read back through a packet reader, so the codec sees a body as it would
 * arrive. The tables and managers these codecs consult come from the shared load fixture.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/AccountBodies.h"
#include "base/net/body/Records.h"
#include "club/card/PlayerBase.h"
#include "club/roster/UserTeamData.h"
#include "net/requests/Packet.h"
#include "tables/GameGlobal.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetTest {

namespace AccountCodecTestLocal {

namespace {

using Net::GProtocol;
using Net::PacketRead;
using Net::Result;

// Server and message number both come from the body type, so a test cannot pair a body with the
// wrong number.
template <Net::MessageBody B>
PacketRead AnswerOf(const B& body) {
    return PacketRead(B::Server, Net::NumberOf<B>(), Net::MessageBytes(body));
}

// Varies nothing but the result code; the address and port stay the same for accepted and refused
// logins.
Net::Body::A_ACCOUNT_LOGIN LoginAnswer(std::uint8_t code) {
    Net::Body::A_ACCOUNT_LOGIN answer;
    answer.code = code;
    answer.address = "127.0.0.1";
    answer.port = 9000;
    return answer;
}

class AccountCodec : public LoadFixture {};

// Codes 0 (a known club) and 4 (a new account) are logins; the others are refusals, worth a
// warning with the result's text.
TEST_F(AccountCodec, TheLoginAnswerWarnsOnlyOfARefusal) {
    struct Case {
        std::uint8_t code;
        bool warned;
    };
    const Case cases[] = {{0, false}, {4, false}, {1, true}, {2, true}, {3, true}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // The lock is taken by hand as if a request were pending. Without it the later IsLock
        // check would pass even if the answer released nothing.
        Packet::Lock(Net::PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
        Engine::LogCapture log;
        PacketRead reader = AnswerOf(LoginAnswer(c.code));
        Net::Body::A_ACCOUNT_LOGIN answer;
        // The code has to come back unchanged as the server result, for refusals too, since
        // callers tell the cases apart by it.
        EXPECT_EQ(GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer).server(), c.code);
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_FALSE(Packet::IsLock(Net::PROTOCOL_TYPE::R_ACCOUNT_LOGIN));
        EXPECT_EQ(log.Contains(Engine::LogType::Warning, "#Network : OnRecv_PROTOCOL_TYPE.A_ACCOUNT_LOGIN Error"), c.warned);
    }
}

// Without a message number they touch neither the network nor the locks; each gives what its
// out-parameter is documented to hold.
TEST_F(AccountCodec, ThePlaceholderCodecsAnswerWithoutTouchingAnything) {
    // Three unread bytes act as a tripwire: a codec that read from the body would leave fewer than
    // 3 remaining at the end.
    PacketRead reader(Net::SERVER_TYPE::GSERVER, 0, {1, 2, 3});
    // The out-parameters start with values that differ from the expected ones, so the resets are
    // visible: the text becomes empty, 7 becomes 0 and the null team becomes an object with group
    // 0.
    std::string teamName = "left over";
    std::shared_ptr<User::UserTeamData> team;
    int serverState = 7;
    const std::vector<std::pair<const char*, Result>> results = {
        {"R_TEAM_NAME_CHECK", GProtocol::OnSend_R_TEAM_NAME_CHECK("Aces")},
        {"A_TEAM_NAME_CHECK", GProtocol::OnRecv_A_TEAM_NAME_CHECK(reader, teamName)},
        {"E_USER_GOLDENBALL_UPDATE", GProtocol::OnRecv_E_USER_GOLDENBALL_UPDATE(reader)},
        {"R_GAME_USER_TEAM_INFO", GProtocol::OnSend_R_GAME_USER_TEAM_INFO(3)},
        {"A_GAME_USER_TEAM_INFO", GProtocol::OnRecv_A_GAME_USER_TEAM_INFO(reader, team)},
        {"E_SERVER_STATUS", GProtocol::OnRecv_E_SERVER_STATUS(reader, serverState)},
    };
    for (const auto& [name, result] : results) {
        SCOPED_TRACE(name);
        EXPECT_EQ(result.client(), Result::Failed.client());
    }
    // The cheat notice is the exception among these codecs: it reports success where the six above
    // report a client failure.
    EXPECT_TRUE(GProtocol::OnSend_N_COMMAND_CHEAT("/gold 5").isOK());
    EXPECT_EQ(teamName, "");
    ASSERT_TRUE(team);
    EXPECT_EQ(team->teamGroupTID, 0);
    EXPECT_EQ(serverState, 0);
    EXPECT_EQ(reader.Remaining(), 3u);
    EXPECT_FALSE(Packet::AnyLock());
}

TEST_F(AccountCodec, APlayerCardIsBuiltFromItsTableRowOrNotAtAll) {
    // 10001 has a row in the sample tables and 99999 has none, so the second pass must leave the
    // card null.
    for (const auto& [tableID, built] : std::vector<std::pair<int, bool>>{{10001, true}, {99999, false}}) {
        SCOPED_TRACE(tableID);
        PacketRead reader = PacketRead(Net::SERVER_TYPE::GSERVER, 0,
                                       [&] {
                                           Net::PacketWriter writer(0);
                                           Net::Body::PlayerCardRecord{.cardUID = 5, .cardTID = tableID}.Write(writer);
                                           return std::vector<std::uint8_t>(writer.Body().begin(), writer.Body().end());
                                       }());
        std::shared_ptr<PlayerBase> card;
        GProtocol::OnRead_PLAYER_CARD(reader, card);
        // The record is consumed in full even when no card is built. Stopping early would leave
        // the reader in the middle of a record.
        EXPECT_EQ(reader.Remaining(), 0u);
        ASSERT_EQ(card != nullptr, built);
        if (card) EXPECT_EQ(card->playerTID(), tableID);
    }
}

TEST_F(AccountCodec, TheDeviceIdIsTheGamesAndItsTraceNamesTheServer) {
    Engine::LogCapture log;
    EXPECT_EQ(GProtocol::GetDeviceID(Net::SERVER_TYPE::ASERVER), GameGlobal::GetDeviceID());
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, " [ASERVER] Try to login !! DeviceID = " + GameGlobal::GetDeviceID()));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

}  // namespace AccountCodecTestLocal

}  // namespace NetTest
