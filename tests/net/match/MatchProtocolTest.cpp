/*
 * Runs a real match protocol inside the flow fixture and checks which side it controls, which
 * message numbers it accepts and what it sends. A factory installed before each test makes either
 * the plain protocol or a network variant, according to a flag read when the match is made. The
 * tests then change teams, game state or incoming packets through the protocol that Start returns.
 * The send queue and a log capture serve as the witnesses.
 */
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "net/connection/NetworkManager.h"
#include "net/match/MatchProtocol.h"
#include "tests/match/flow/FlowFixture.h"
#include "tests/net/NetworkProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace MatchProtocolTestLocal {

namespace {

using Match::ControlType;
using Match::GameStateType;
using Match::PlayModuleType;
using Net::PROTOCOL_TYPE_AX;

// A match with its versus protocol, the away team (at bat in the first half) being the user's
// club or not, played by the module a case names.
class MatchProtocolTest : public FlowTest::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The lambda captures the fixture and reads the flag when a match is created, not here. A
        // test must therefore set network before it calls Start; a later change has no effect on a
        // protocol already made.
        Match::Instance::SetProtocolFactory([this](Match::GameManager* gameMgr) -> std::unique_ptr<Match::IMatchProtocol> {
            if (network) return std::make_unique<NetTest::NetworkProtocol>(gameMgr);
            return std::make_unique<Match::MatchProtocol>(gameMgr);
        });
    }
    // Begins a single-play match in view mode and returns the protocol made by the factory. The
    // match instance holds it, so the reference must not be used after Instance::Destroy().
    Match::MatchProtocol& Start(bool awayIsMine) {
        FlowFixture::Start(PlayModuleType::SinglePlay, Match::PlayType::View, awayIsMine);
        // Both kinds the factory can make have to pass this cast, which lets the tests treat a
        // network protocol and a local one alike.
        auto* protocol = dynamic_cast<Match::MatchProtocol*>(Match::Instance::matchProtocol());
        EXPECT_TRUE(protocol);
        return *protocol;
    }

    bool network = false;
};

TEST_F(MatchProtocolTest, TheSideIsControlledHereOnlyInANetworkGameByItsUserOrByTheMainClientsComputer) {
    struct Case {
        const char* name;
        bool network;
        ControlType attack;
        bool attackIsMine;
        ControlType defense;
        bool mainClient;
        bool attackControl;
        bool defenseControl;
    };
    // In "foreign player side" the batting team is not the user's, so the fielding team is, and
    // defence alone is controlled. In "AI on the main client" the fielding AI is controlled
    // because this client is the main one; "AI elsewhere" drops that condition and neither side is
    // controlled. A server side stays uncontrolled even on the main client.
    const Case cases[] = {
        {"local match", false, ControlType::Player, true, ControlType::AI, true, false, false},
        {"own batting side", true, ControlType::Player, true, ControlType::Player, false, true, false},
        {"foreign player side", true, ControlType::Player, false, ControlType::Player, false, false, true},
        {"AI on the main client", true, ControlType::Player, false, ControlType::AI, true, false, true},
        {"AI elsewhere", true, ControlType::AI, true, ControlType::AI, false, false, false},
        {"server side", true, ControlType::Server, true, ControlType::Server, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network = c.network;
        Match::MatchProtocol& protocol = Start(c.attackIsMine);
        protocol.gameInfo()->SetMainClient(c.mainClient);
        ASSERT_TRUE(protocol.attackTeam() && protocol.defenseTeam());
        // The control types are overwritten after Start, so the case's values decide the answer
        // and not what starting the match assigned.
        protocol.attackTeam()->controlType = c.attack;
        protocol.defenseTeam()->controlType = c.defense;
        EXPECT_EQ(protocol.isAttackControl(), c.attackControl);
        EXPECT_EQ(protocol.isDefenseControl(), c.defenseControl);
        // Ends this case's match, so the next Start builds a protocol for the next network value.
        Match::Instance::Destroy();
    }
}

TEST_F(MatchProtocolTest, TheDispatchTakesItsOwnNumbersAndDeclinesTheRest) {
    Match::MatchProtocol& protocol = Start(true);
    const std::vector<int> handled = {10034, 10036, 10040, 10041, 10043, 10044, 10047, 10048, 10051, 10053, 10055,
                                      10057, 10059, 10061, 10063, 10065, 10067, 10069, 10075, 10077, 10079, 10080,
                                      10081, 10084, 10087, 10088, 10090, 10091, 10093, 10097, 10099, 10102, 10103};
    // Handlers without the "Recv - " line: the relayed runner records, the two pitch halves and the play-by-play.
    const std::vector<int> unlogged = {10047, 10059, 10061, 10087, 10103};
    // The range runs past both ends of the handled list, 10034 to 10103, and covers the gaps
    // inside it, so a number taken by mistake shows up as well as one missed.
    for (int number = 10000; number <= 10104; ++number) {
        SCOPED_TRACE(number);
        Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(number), {});
        Engine::LogCapture log;
        const bool expected = std::find(handled.begin(), handled.end(), number) != handled.end();
        // An empty body ends most handlers with the reader's end-of-stream failure, as the pump sees it.
        bool taken = true;
        try {
            // When a handler throws, the assignment does not happen and taken keeps its initial
            // true. Running out of bytes thus counts as taken, while a declined number must return
            // false.
            taken = protocol.OnRecvMessageAx(static_cast<PROTOCOL_TYPE_AX>(number), reader);
        } catch (const Net::EndOfStreamException&) {
        }
        EXPECT_EQ(taken, expected);
        const bool silent = std::find(unlogged.begin(), unlogged.end(), number) != unlogged.end();
        if (expected && !silent) {
            EXPECT_TRUE(log.Contains("Recv - " + EnumName(static_cast<PROTOCOL_TYPE_AX>(number))));
        }
    }
    Net::PacketRead unknown(Net::SERVER_TYPE::ASERVER, 20000, {});
    EXPECT_FALSE(protocol.OnRecvMessageAx(static_cast<PROTOCOL_TYPE_AX>(20000), unknown));
}

TEST_F(MatchProtocolTest, ARelayInControlEndForcesTheMatchBackToControl) {
    Match::MatchProtocol& protocol = Start(true);
    // Puts the match in the state where the relayed tag has an effect; the final check expects it
    // to have moved back to Control.
    protocol.gameMgr()->SetGameState(GameStateType::ControlEnd, true);
    Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, 10090, {});
    EXPECT_TRUE(protocol.OnRecvMessageAx(PROTOCOL_TYPE_AX::E_MATCH_TAG, reader));
    EXPECT_EQ(protocol.gameMgr()->GetGameState(), GameStateType::Control);
}

TEST_F(MatchProtocolTest, ALocalMatchSendsNothingAndLogsNothing) {
    Match::MatchProtocol& protocol = Start(true);
    NetworkManager::Inst().ResetSendQ();
    // The capture starts after the match has begun, so lines logged while starting do not count
    // against the four sends.
    Engine::LogCapture log;
    protocol.OnSend_N_MATCH_STATUS(Match::MatchStatus::Ready);
    protocol.OnSend_N_MATCH_SWING();
    protocol.OnSend_N_MATCH_BALL_COUNT(1);
    protocol.OnSend_N_MATCH_PAUSE(true, true, 0);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

}  // namespace MatchProtocolTestLocal
