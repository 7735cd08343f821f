/*
 * Drives the versus match protocol with messages instead of a connection: notices it sends are
 * taken from the send queue and compared with expected bodies, and events are fed in as encoded
 * bytes through the dispatch. Each case starts a match with Start, puts it in a known state, sends
 * or receives, then looks at the queue, the match state, the mechanism's info container, the log
 * or the journal. The match lives in one shared instance, so table-driven tests destroy it before
 * the next case starts another.
 */
#include "base/net/body/VersusBodies.h"
#include "club/card/PlayerBase.h"
#include "club/records/BatterRecord.h"
#include "match/acts/GameAct.h"
#include "match/acts/OverLead.h"
#include "match/acts/Steal.h"
#include "match/data/BaseRecord.h"
#include "match/data/GameScoreboard.h"
#include "match/record/GameKeeper.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/ball/DThrowRoundingInfo.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/throwing/DThrowCatchInfo.h"
#include "mechanism/throwing/DThrowInfo.h"
#include "net/connection/NetworkManager.h"
#include "net/match/MatchProtocol.h"
#include "net/requests/Packet.h"
#include "tables/card/PlayerTBL.h"
#include "tests/match/flow/FlowFixture.h"
#include "tests/net/BodyMessage.h"
#include "tests/net/NetworkProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace VersusMessageTestLocal {

namespace {

using Match::ControlType;
using Match::GameStateType;
using Match::MatchPlayerStatus;
using Match::MatchStatus;
using Match::PlayModuleType;
using Net::PROTOCOL_TYPE_AX;
using Bytes = std::vector<std::uint8_t>;
namespace Ax = Net::BodyAx;
namespace Mech = Vesk::Mechanism;
using Role = Mech::E_PLAYER_POSITION;

// Encodes a body into the bytes it has on the wire, for use as an expected value or as input. The
// qualified NetTest::Bytes is a function; plain Bytes is the vector alias above.
template <Net::MessageBody B>
Bytes Of(const B& body) {
    return NetTest::Bytes(body);
}

// A versus match; the away team (at bat in the first half) is
// this user's club or the other user's.
class VersusMessageTest : public FlowTest::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The factory must be in place before a match starts, because Start expects the instance
        // to hold a protocol that is a Match::MatchProtocol.
        Match::Instance::SetProtocolFactory([](Match::GameManager* gameMgr) -> std::unique_ptr<Match::IMatchProtocol> {
            return std::make_unique<NetTest::NetworkProtocol>(gameMgr);
        });
    }
    // Starts a single-play match and hands back its protocol. It hides the base fixture's Start,
    // hence the qualified call. The reference is only good until Match::Instance::Destroy, so each
    // round of a loop asks for a new one.
    Match::MatchProtocol& Start(bool awayIsMine) {
        FlowFixture::Start(PlayModuleType::SinglePlay, Match::PlayType::Play, awayIsMine);
        auto* protocol = dynamic_cast<Match::MatchProtocol*>(Match::Instance::matchProtocol());
        EXPECT_TRUE(protocol);
        protocol->gameInfo()->SetMainClient(false);  // only the users' states make a main client
        // Whatever starting the match has queued is dropped, so that Sent returns just what the
        // test caused.
        NetworkManager::Inst().ResetSendQ();
        return *protocol;
    }
    // Copies the queue before resetting it, so each call returns the messages since the last one,
    // and an empty result means nothing new was queued.
    static std::vector<NetworkSend> Sent() {
        const auto& q = NetworkManager::Inst().SendQ();
        std::vector<NetworkSend> out(q.begin(), q.end());
        NetworkManager::Inst().ResetSendQ();
        return out;
    }
    // Feeds one event through the dispatch as if ASERVER had sent it. The assertion says only that
    // the message type was taken: a refused or malformed body also returns true here, and tests
    // must look at the log or the state to tell.
    static void Receive(Match::MatchProtocol& p, PROTOCOL_TYPE_AX type, const Bytes& body) {
        Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(type), body);
        ASSERT_TRUE(p.OnRecvMessageAx(type, reader));
    }
    template <Net::MessageBody B>
    static void Receive(Match::MatchProtocol& p, const B& body) {
        Receive(p, B::Number, Of(body));
    }
};

TEST_F(VersusMessageTest, EveryNoticeWritesItsBodyByteForByte) {
    struct Case {
        const char* name;
        std::function<void(Match::MatchProtocol&)> send;
        PROTOCOL_TYPE_AX type;
        Bytes body;
    };
    // The end time goes out as a sum: start 1.0 plus 0.5 gives the 1.5 in the expected body. The
    // sixth field is 32 with the look-at and 132 without it, so the missing look-at adds 100.
    Mech::ORunnerMoveInfo moveFar;
    moveFar.runnerRole = Mech::E_PLAYER_POSITION::ePP_RUNNER_1B;
    moveFar.targetBase = Mech::MBaseType::Base2;
    moveFar.moveType = 3;
    moveFar.startTime = 1.0f;
    moveFar.endTime = 0.5f;
    moveFar.endPos = {1, 2, 3};
    Mech::ORunnerMoveInfo moveLook = moveFar;
    moveLook.isLookAt = true;
    const Case cases[] = {
        {"player status", [](auto& p) { p.OnSend_N_PLAYER_STATUS(MatchPlayerStatus::Loading); },
         PROTOCOL_TYPE_AX::N_PLAYER_STATUS, Of(Ax::N_PLAYER_STATUS{MatchPlayerStatus::Loading})},
        {"match status", [](auto& p) { p.OnSend_N_MATCH_STATUS(MatchStatus::Start); }, PROTOCOL_TYPE_AX::N_MATCH_STATUS,
         Of(Ax::N_MATCH_STATUS{MatchStatus::Start})},
        {"pause counted", [](auto& p) { p.OnSend_N_MATCH_PAUSE(true, true, 1); }, PROTOCOL_TYPE_AX::N_MATCH_PAUSE,
         Of(Ax::N_MATCH_PAUSE{true, true, 1})},
        {"resume", [](auto& p) { p.OnSend_N_MATCH_PAUSE(false, false, 0); }, PROTOCOL_TYPE_AX::N_MATCH_PAUSE,
         Of(Ax::N_MATCH_PAUSE{false, false, 0})},
        {"empty change list", [](auto& p) { p.OnSend_N_MATCH_PLAYER_CHANGE(true, {}); },
         PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE, Of(Ax::N_MATCH_PLAYER_CHANGE{true, {}})},
        {"one change",
         [](auto& p) {
             // The entry carries the outgoing card before the incoming one, 7 then 9.
             Match::ChangeData c;
             c.outCardTID = 7;
             c.inCardTID = 9;
             p.OnSend_N_MATCH_PLAYER_CHANGE(false, {c});
         },
         PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE, Of(Ax::N_MATCH_PLAYER_CHANGE{false, {{1, 7, 9}}})},
        {"emoticon", [](auto& p) { p.OnSend_N_MATCH_EMOTICON(5, true); }, PROTOCOL_TYPE_AX::N_MATCH_EMOTICON,
         Of(Ax::N_MATCH_EMOTICON{5, true})},
        {"move, no look-at", [moveFar](auto& p) { p.OnSend_N_MATCH_ATTACKER_MOVE(moveFar); },
         PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE,
         Of(Ax::N_MATCH_ATTACKER_CHANGE_TOBASE{1, 50, 1, 2, 3, 132, 1.0f, 1.5f})},
        {"move, look-at", [moveLook](auto& p) { p.OnSend_N_MATCH_ATTACKER_MOVE(moveLook); },
         PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE, Of(Ax::N_MATCH_ATTACKER_CHANGE_TOBASE{1, 50, 1, 2, 3, 32, 1.0f, 1.5f})},
        {"motion",
         [](auto& p) {
             // A motion travels in the same message type as a move. Its play time and two
             // parameters take the three places of the end position, the motion type 4 takes the
             // place of the sixth field, and the batter is index 0 where the runner from first is
             // 1.
             Mech::ORunnerMotionInfo m;
             m.runnerRole = Mech::E_PLAYER_POSITION::ePP_BATTER;
             m.motionType = 4;
             m.playTime = 0.25f;
             m.param1 = 2;
             m.param2 = -1;
             p.OnSend_N_MATCH_ATTACKER_MOTION(m);
         },
         PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE, Of(Ax::N_MATCH_ATTACKER_CHANGE_TOBASE{0, 75, 0.25f, 2, -1, 4, 0, 0})},
        {"hit", [](auto& p) { p.OnSend_N_MATCH_HIT(); }, PROTOCOL_TYPE_AX::N_MATCH_HIT,
         Of(Ax::N_MATCH_HIT{Match::HitResult::None})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match::MatchProtocol& p = Start(true);
        // Control is a state in which all of these notices may go out; in Hit, for example, the
        // change-to-base notice is refused.
        p.gameMgr()->SetGameState(GameStateType::Control, true);
        c.send(p);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].packetType, static_cast<std::uint16_t>(c.type));
        EXPECT_EQ(sent[0].serverType, Net::SERVER_TYPE::ASERVER);
        EXPECT_EQ(sent[0]._buff, c.body);
        Match::Instance::Destroy();
    }
}

// The counterpart of the test above: here this client fields, so the fielding notices go out and
// the batting side's hit notice does not.
TEST_F(VersusMessageTest, DefendingSideNoticesAndTheirLengths) {
    Match::MatchProtocol& p = Start(false);  // home is mine and fields first
    p.gameMgr()->SetGameState(GameStateType::Control, true);
    // A judgement without a runner goes out with index 10.
    p.OnSend_N_MATCH_DEFENDER_BASE_REACH(Mech::E_PLAYER_POSITION::ePP_RUNNER_TOTAL, Mech::E_PLAYER_POSITION::ePP_NONE,
                                         true);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]._buff, Of(Ax::N_MATCH_DEFENDER_BASE_REACH{10, 0, true}));
    // A rounding throw is as long as a throw; only the last bool differs.
    Mech::DThrowInfo thrown;
    Mech::DThrowCatchInfo caught;
    p.OnSend_N_MATCH_DEFENDER_THROW(thrown, caught);
    p.OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(
        Mech::DThrowRoundingInfo(Mech::E_PLAYER_POSITION::ePP_CF, Mech::E_PLAYER_POSITION::ePP_SS, 2.0f, 4));
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // Both kinds share one layout of 52 bytes, and the last byte tells them apart: 0 for a plain
    // throw, set for a rounding one.
    EXPECT_EQ(sent[0]._buff.size(), 52u);
    EXPECT_EQ(sent[1]._buff.size(), sent[0]._buff.size());
    EXPECT_EQ(sent[0]._buff.back(), 0);
    // Only what the rounding info supplies is set; the other fields stay at their defaults, so the
    // comparison also shows that the notice leaves them alone.
    Ax::N_MATCH_DEFENDER_THROW rounding;
    rounding.throwPlayer = Role::ePP_CF;
    rounding.targetPlayer = Role::ePP_SS;
    rounding.time = 2.0f;
    rounding.motionParameter = 4;
    rounding.isRounding = true;
    EXPECT_EQ(sent[1]._buff, Of(rounding));
    // Runner notices are not this side's: nothing goes out.
    p.OnSend_N_MATCH_HIT();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(VersusMessageTest, TheSwingBodyHasOneLengthWithOrWithoutACatch) {
    Match::MatchProtocol& p = Start(true);
    p.OnSend_N_MATCH_SWING();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]._buff.size(), 90u);
    // No catch set up: the flag and the whole catch block are zeros.
    EXPECT_FALSE(NetTest::ReadWhole<Ax::N_MATCH_SWING>(sent[0]._buff).catchInfo);
    // The body splits in half: 45 bytes of swing, then 45 for the catch flag and its block. The
    // block is written even when empty, which keeps the length at 90.
    EXPECT_EQ(Bytes(sent[0]._buff.begin() + 45, sent[0]._buff.end()), Bytes(45, 0));
}

TEST_F(VersusMessageTest, TheTurnEndReportGoesEncryptedWithSixZeroRunnerFields) {
    Match::MatchProtocol& p = Start(true);
    EXPECT_TRUE(p.OnSend_N_MATCH_INGAME_TURNEND().isOK());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].eENC, Net::PACKET_ENCRYPT_TYPE::pET_AES);
    const auto report = NetTest::ReadWhole<Ax::N_MATCH_INGAME_TURNEND>(sent[0]._buff);
    // Nothing happened yet: empty records and play-by-play, and no runners.
    EXPECT_TRUE(report.homePitchers.empty() && report.homeBatters.empty() && report.awayPitchers.empty() &&
                report.awayBatters.empty() && report.situations.empty());
    // A value-initialised array: the three runners are present in the body with all their fields
    // zero rather than left out.
    EXPECT_EQ(report.runners, (std::array<Ax::N_MATCH_INGAME_TURNEND::Runner, 3>{}));
}

TEST_F(VersusMessageTest, UsersStatesSetControlAndTheMainClient) {
    struct Case {
        const char* name;
        bool awayIsMine;
        MatchPlayerStatus away, home;
        ControlType awayControl, homeControl;
        bool mainClient;
        std::vector<MatchPlayerStatus> sent;  // the N_PLAYER_STATUS notices
        Mech::MControlType defense, offense;  // what the mechanism was told
    };
    // Control goes to the players only while both play; in the other rows both teams are on AI.
    // The mechanism is told only about what this client runs: its own batting side when both play,
    // both sides when it is the main client, otherwise nothing. With both users viewing, the home
    // client becomes the main one and the away client does not.
    const Case cases[] = {
        {"both play", true, MatchPlayerStatus::Play, MatchPlayerStatus::Play, ControlType::Player, ControlType::Player,
         false, {}, Mech::MControlType::None, Mech::MControlType::Player},
        {"home gone, away ready", true, MatchPlayerStatus::Ready, MatchPlayerStatus::Disconnect, ControlType::AI,
         ControlType::AI, false, {}, Mech::MControlType::None, Mech::MControlType::None},
        {"home gone, away waiting", true, MatchPlayerStatus::Wait, MatchPlayerStatus::Disconnect, ControlType::AI,
         ControlType::AI, false, {MatchPlayerStatus::Play}, Mech::MControlType::None, Mech::MControlType::None},
        {"both view on the home client", false, MatchPlayerStatus::View, MatchPlayerStatus::View, ControlType::AI,
         ControlType::AI, true, {}, Mech::MControlType::AI, Mech::MControlType::AI},
        {"both view on the away client", true, MatchPlayerStatus::View, MatchPlayerStatus::View, ControlType::AI,
         ControlType::AI, false, {}, Mech::MControlType::None, Mech::MControlType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match::MatchProtocol& p = Start(c.awayIsMine);
        // The away user's state precedes the home user's in this body; swapping them would still
        // pass the rows where both are equal.
        Receive(p, Ax::E_PLAYER_STATUS{0, c.away, 3, 0, c.home, 4});
        Match::GameManager* gm = p.gameMgr();
        EXPECT_EQ(gm->awayTeam()->matchPlayerState, c.away);
        EXPECT_EQ(gm->homeTeam()->matchPlayerState, c.home);
        EXPECT_EQ(gm->awayTeam()->controlType, c.awayControl);
        EXPECT_EQ(gm->homeTeam()->controlType, c.homeControl);
        EXPECT_EQ(gm->gameInfo()->mainClient(), c.mainClient);
        std::vector<MatchPlayerStatus> statuses;
        // Other notices may be in the queue too; only the player status ones are compared, in
        // sending order.
        for (const auto& s : Sent())
            if (s.packetType == Net::NumberOf<Ax::N_PLAYER_STATUS>()) statuses.push_back(NetTest::ReadWhole<Ax::N_PLAYER_STATUS>(s._buff).status);
        EXPECT_EQ(statuses, c.sent);
        const Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER();
        ASSERT_TRUE(board);
        EXPECT_EQ(board->DefenseControlType, c.defense);
        EXPECT_EQ(board->OffenseControlType, c.offense);
        Match::Instance::Destroy();
    }
}

TEST_F(VersusMessageTest, TheServersPhaseAnswersAndForcesStates) {
    struct Case {
        const char* name;
        MatchStatus before;
        MatchStatus phase;
        MatchStatus after;
        GameStateType state;  // None: unchanged
        std::vector<std::pair<PROTOCOL_TYPE_AX, Bytes>> sent;
    };
    // Three kinds of answer: before any phase is known (Max) the event is ignored; Ready after
    // Buff is answered with this user's Loading and Start with an echo, the game state staying as
    // it was; from Intro on the phase is stored, a game state is forced and nothing is sent.
    const Case cases[] = {
        {"no phase yet", MatchStatus::Max, MatchStatus::Start, MatchStatus::Max, GameStateType::None, {}},
        {"ready after buff", MatchStatus::Buff, MatchStatus::Ready, MatchStatus::Ready, GameStateType::None,
         {{PROTOCOL_TYPE_AX::N_PLAYER_STATUS, Of(Ax::N_PLAYER_STATUS{MatchPlayerStatus::Loading})}}},
        {"start echo", MatchStatus::Ready, MatchStatus::Start, MatchStatus::Start, GameStateType::None,
         {{PROTOCOL_TYPE_AX::N_MATCH_STATUS, Of(Ax::N_MATCH_STATUS{MatchStatus::Start})}}},
        {"intro", MatchStatus::Start, MatchStatus::Intro, MatchStatus::Intro, GameStateType::StadiumIntro, {}},
        {"prepare to throw", MatchStatus::Intro, MatchStatus::Prepare2Throw, MatchStatus::Prepare2Throw,
         GameStateType::Ready2Hit, {}},
        {"turn end", MatchStatus::Throw, MatchStatus::TurnEnd, MatchStatus::TurnEnd, GameStateType::TurnEnd, {}},
        {"end", MatchStatus::Throw, MatchStatus::End, MatchStatus::End, GameStateType::GameEnd, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match::MatchProtocol& p = Start(true);
        // Read before the event, since None in the table means the state must still be this one.
        const GameStateType was = p.gameMgr()->GetGameState();
        p.gameInfo()->matchStatus = c.before;
        Receive(p, Ax::E_MATCH_STATUS{{c.phase}});
        EXPECT_EQ(p.gameInfo()->matchStatus, c.after);
        EXPECT_EQ(p.gameMgr()->GetGameState(), c.state == GameStateType::None ? was : c.state);
        std::vector<std::pair<PROTOCOL_TYPE_AX, Bytes>> sent;
        for (const auto& s : Sent()) sent.emplace_back(static_cast<PROTOCOL_TYPE_AX>(s.packetType), s._buff);
        EXPECT_EQ(sent, c.sent);
        Match::Instance::Destroy();
    }
}

TEST_F(VersusMessageTest, PauseCountsFallByAtLeastOneAndNeverRise) {
    struct Case {
        int received;
        int stored;
    };
    // Each round starts from a stored 3. An equal 3 leaves it, 1 is taken as it is, a higher 5 is
    // stored as 3 - 1 = 2, and -1 stops at 0.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{5, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.received);
        Match::MatchProtocol& p = Start(true);
        p.gameMgr()->homeTeam()->pauseCount = 3;
        p.gameMgr()->awayTeam()->pauseCount = 3;
        const GameStateType was = p.gameMgr()->GetGameState();
        Receive(p, Ax::E_MATCH_PAUSE{false, false, c.received, 3});
        EXPECT_EQ(p.gameMgr()->homeTeam()->pauseCount, c.stored);
        EXPECT_EQ(p.gameMgr()->GetGameState(), was);  // both flags 0: no pause
        Match::Instance::Destroy();
    }
}

TEST_F(VersusMessageTest, ThrowEndAndThrowForceTheirStates) {
    struct Case {
        const char* name;
        PROTOCOL_TYPE_AX type;
        Bytes body;
        GameStateType state;
    };
    // A pitch with a steal and over-lead at first; the pick-off base as given.
    const auto throwBody = [](Match::BaseType holdBase) {
        Ax::E_MATCH_THROW pitch;
        pitch.pitchTID = 1;
        pitch.ballReachTime = 0.5f;
        pitch.ballMovement = 0.1f;
        pitch.pitchX = 0.2f;
        pitch.pitchY = 0.3f;
        // One code per base, first base first. Code 3 means both the steal and the lead: the
        // checks after the loop find both set for first and neither for second, whose code is 0.
        pitch.stealCode = {3, 0, 0};
        pitch.pitchRelease = Match::PitchRelease::Normal;
        pitch.holdBase = holdBase;
        return Of(pitch);
    };
    const auto throwEnd = [](Match::HitResult result, bool wild) {
        // The result and the wild flag are separate inputs, because the flag decides between
        // ThrowWildPitch and ThrowEnd for the same Ball.
        return Of(Ax::E_MATCH_THROWEND{{result, wild, 1, 2, 3, 4, 5}});
    };
    // Only a real base to pick off leads to Hold: Base_H is treated like Max, as no pick-off, and
    // the pitch goes on to ThrowStart.
    const Case cases[] = {
        {"not out", PROTOCOL_TYPE_AX::E_MATCH_THROWEND, throwEnd(Match::HitResult::NotOut, false), GameStateType::NotOut},
        {"wild pitch", PROTOCOL_TYPE_AX::E_MATCH_THROWEND, throwEnd(Match::HitResult::Ball, true),
         GameStateType::ThrowWildPitch},
        {"plain ball", PROTOCOL_TYPE_AX::E_MATCH_THROWEND, throwEnd(Match::HitResult::Ball, false), GameStateType::ThrowEnd},
        {"no pick-off", PROTOCOL_TYPE_AX::E_MATCH_THROW, throwBody(Match::BaseType::Max), GameStateType::ThrowStart},
        {"home", PROTOCOL_TYPE_AX::E_MATCH_THROW, throwBody(Match::BaseType::Base_H), GameStateType::ThrowStart},
        {"pick-off at second", PROTOCOL_TYPE_AX::E_MATCH_THROW, throwBody(Match::BaseType::Base_2), GameStateType::Hold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match::MatchProtocol& p = Start(true);
        Receive(p, c.type, c.body);
        EXPECT_EQ(p.gameMgr()->GetGameState(), c.state);
        Match::Instance::Destroy();
    }
    // A new match, as the loop has destroyed its own; this one looks at the runner flags that the
    // state checks pass over.
    Match::MatchProtocol& p = Start(true);
    Receive(p, PROTOCOL_TYPE_AX::E_MATCH_THROW, throwBody(Match::BaseType::Max));
    EXPECT_TRUE(p.gameInfo()->steal1Bto2B());
    EXPECT_TRUE(p.gameInfo()->isOverLead1B());
    EXPECT_FALSE(p.gameInfo()->steal2Bto3B());
    EXPECT_FALSE(p.gameInfo()->isOverLead2B());
}

TEST_F(VersusMessageTest, RelayGuardsRefuseWithTheirWarnings) {
    struct Case {
        const char* name;
        PROTOCOL_TYPE_AX type;
        GameStateType state;
        const char* warning;  // null: accepted
    };
    // The guard depends on the message as well as the state: Hit accepts a change to base but
    // refuses a defender's throw. A refused event is consumed with a warning, not reported as
    // unhandled.
    const Case cases[] = {
        {"change to base in Hit", PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE, GameStateType::Hit, nullptr},
        {"change to base in GameEnd", PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE, GameStateType::GameEnd,
         "Recv failed - Game Status : GameEnd"},
        {"run to base in ThrowEnd", PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE, GameStateType::ThrowEnd,
         "Recv_E_MATCH_DEFENDER_RUN_TO_BASE failed - Game Status : ThrowEnd"},
        {"tag in Throw", PROTOCOL_TYPE_AX::E_MATCH_TAG, GameStateType::Throw, "Recv_E_MATCH_TAG failed - Game Status : Throw"},
        {"throw in Hit", PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW, GameStateType::Hit,
         "Recv_E_MATCH_DEFENDER_THROW failed - Game Status : Hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match::MatchProtocol& p = Start(true);
        p.gameMgr()->SetGameState(c.state, true);
        Engine::LogCapture log;
        // The same 64 zero bytes do for each message, because the state decides the outcome here,
        // not the content.
        Receive(p, c.type, Bytes(64, 0));
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        } else {
            EXPECT_FALSE(log.Contains("failed - Game Status"));
        }
        Match::Instance::Destroy();
    }
    // Runner records are the attacking side's: the fielding client sends none.
    Match::MatchProtocol& p = Start(false);
    p.gameMgr()->SetGameState(GameStateType::ThrowEnd, true);
    p.OnSend_N_MATCH_ATTACKER_MOVE({});
    EXPECT_TRUE(Sent().empty());
}

// Each body has the right layout and one value outside its range, so the drop can only come from
// the value check. A body must be judged whole before its first field is applied, or a bad one
// would leave the match half changed.
TEST_F(VersusMessageTest, MalformedRelayedBodiesAreDroppedBeforeAnythingIsApplied) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        PROTOCOL_TYPE_AX type;
        Bytes body;
    };
    // Value-initialised, so each swing has just one bad field: a swing type of 7 in one, a NaN in
    // the other.
    Ax::E_MATCH_SWING swing{};
    swing.swing.swingType = static_cast<Mech::batter_swing>(7);
    Ax::E_MATCH_SWING nanSwing{};
    nanSwing.swing.hitX = nan;
    Ax::E_MATCH_THROW pickOff{};
    pickOff.holdBase = static_cast<Match::BaseType>(7);
    Ax::E_MATCH_DEFENDER_THROW farThrow{};
    // Two valid fielders, so that base 9 is the only thing to object to.
    farThrow.throwPlayer = Role::ePP_SS;
    farThrow.targetPlayer = Role::ePP_1B;
    farThrow.targetBase = static_cast<Mech::MBaseType>(9);
    const Case cases[] = {
        {"phase outside MatchStatus", PROTOCOL_TYPE_AX::E_MATCH_STATUS, Of(Ax::E_MATCH_STATUS{{static_cast<MatchStatus>(29)}})},
        {"user state outside MatchPlayerStatus", PROTOCOL_TYPE_AX::E_PLAYER_STATUS,
         Of(Ax::E_PLAYER_STATUS{0, static_cast<MatchPlayerStatus>(8), 0, 0, MatchPlayerStatus::Play, 0})},
        {"hit result outside HitResult", PROTOCOL_TYPE_AX::E_MATCH_THROWEND,
         Of(Ax::E_MATCH_THROWEND{{static_cast<Match::HitResult>(15), false, 0, 0, 0, 0, 0}})},
        {"non-finite wild pitch", PROTOCOL_TYPE_AX::E_MATCH_THROWEND,
         Of(Ax::E_MATCH_THROWEND{{Match::HitResult::NotOut, true, inf, 0, 0, 0, 0}})},
        {"bunt type", PROTOCOL_TYPE_AX::E_MATCH_BUNT, Of(Ax::E_MATCH_BUNT{{true, static_cast<Match::BuntType>(2)}})},
        {"swing type", PROTOCOL_TYPE_AX::E_MATCH_SWING, Of(swing)},
        {"swing NaN", PROTOCOL_TYPE_AX::E_MATCH_SWING, Of(nanSwing)},
        {"pick-off base", PROTOCOL_TYPE_AX::E_MATCH_THROW, Of(pickOff)},
        {"tag by a runner", PROTOCOL_TYPE_AX::E_MATCH_TAG,
         Of(Ax::E_MATCH_TAG{{Role::ePP_RUNNER_2B, Mech::MBaseType::Base1, Mech::BASE_TAG_TYPE::Base_Tag_Cast,
                             Role::ePP_NONE, 0, 0, 0}})},
        {"run to base, infinite time", PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE,
         Of(Ax::E_MATCH_DEFENDER_RUN_TO_BASE{{Role::ePP_1B, Mech::MBaseType::Base1, inf, 0, 0, 0, 0, 0, 0}})},
        {"throw to base 9", PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW, Of(farThrow)},
        {"runner index 7", PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE,
         Of(Ax::E_MATCH_ATTACKER_CHANGE_TOBASE{{7, 50, 0, 0, 0, 0, 0, 0}})},
        {"play-by-play position", PROTOCOL_TYPE_AX::E_MATCH_SITUATION,
         Of(Ax::E_MATCH_SITUATION{
             {{1, {2, 1, Match::InningType::Top, 0, 0, static_cast<PlayerPosition>(20), 0, 0, 0}}}})},
        {"formation action", PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV,
         Of(Ax::E_MATCH_FORMATION_BEHAV{
             {Role::ePP_3B, static_cast<Mech::FIELD_FORMATION_BEHAVIOUR>(200), 0, 0, 0, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match::MatchProtocol& p = Start(true);
        p.gameMgr()->SetGameState(GameStateType::Control, true);
        // A known phase, the away side's control and the play-by-play count are noted before the
        // event; afterwards all must be unchanged.
        p.gameInfo()->matchStatus = MatchStatus::Ready;
        const ControlType awayControl = p.gameMgr()->awayTeam()->controlType;
        const int situations = p.gameMgr()->gameSituation()->count();
        Engine::LogCapture log;
        Receive(p, c.type, c.body);
        EXPECT_TRUE(log.Contains(" dropped, bad "));
        EXPECT_FALSE(log.Contains("PacketHandler: no reader"));  // nothing reached the mechanism
        EXPECT_EQ(p.gameMgr()->GetGameState(), GameStateType::Control);
        EXPECT_EQ(p.gameInfo()->matchStatus, MatchStatus::Ready);
        EXPECT_EQ(p.gameMgr()->awayTeam()->controlType, awayControl);
        EXPECT_EQ(p.gameMgr()->gameSituation()->count(), situations);
        Match::Instance::Destroy();
    }
}

TEST_F(VersusMessageTest, StealCodesAndTheOverLeadingHold) {
    Match::MatchProtocol& p = Start(true);
    p.gameMgr()->SetGameState(GameStateType::Control, true);
    Match::GameAct* act = p.gameMgr()->gameAct();
    // The steal and the lead at first base merge into the single code 3, the same value that the
    // throw event is decoded from; the delay 0.5 goes in its own list.
    act->steal()->isSteal1Bto2B = true;
    act->steal()->delayTime1Bto2B = 0.5f;
    act->overLead()->isOverLead1B = true;
    p.OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]._buff, Of(Ax::N_MATCH_PREPARE2THROW_BATTER_COMPLETE{{0.5f, 0, 0}, {3, 0, 0}}));

    Mech::ORunnerStateInfo hold;
    hold.runnerRole = Mech::E_PLAYER_POSITION::ePP_RUNNER_2B;
    hold.runnerState = 7;
    hold.runDirection = 2;
    // The lead is marked in the mechanism's info container, not in the state info, and it is what
    // the target 17 below depends on.
    Mech::Instance::INFO_CONTAINER()->SetRunnerOverLead(hold.runnerRole, true);
    p.OnSend_N_MATCH_ATTACKER_SET_STATE(hold);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // A state change travels as a change-to-base record. The run direction 2 lands in runState,
    // while runnerState 7 does not appear there; the runner from second has index 2.
    const auto record = NetTest::ReadWhole<Ax::N_MATCH_ATTACKER_CHANGE_TOBASE>(sent[0]._buff);
    EXPECT_EQ(record.runnerIndex, 2);
    EXPECT_EQ(record.runState, 2);     // the run direction
    EXPECT_EQ(record.targetBase, 17);  // an over-leading runner's hold
    // The change-to-base notice is refused in Hit, where its event is still accepted.
    p.gameMgr()->SetGameState(GameStateType::Hit, true);
    Engine::LogCapture log;
    p.OnSend_N_MATCH_ATTACKER_SET_STATE(hold);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(log.Contains("Send failed - Game Status : Hit"));
}

TEST_F(VersusMessageTest, BatterAdmissionInningChangeScoreAndTeamAdjust) {
    Match::MatchProtocol& p = Start(true);
    Match::GameManager* gm = p.gameMgr();
    // A batting index of 9 or more becomes 0.
    gm->awayTeam()->SetBattingOrder(4);
    // The order was set to 4 first, so the 0 can only come from the event and not from a fresh
    // match.
    Receive(p, Ax::E_MATCH_BATTER_ADMISSION{9, {}, {}, 1, Match::InningType::Top});
    EXPECT_EQ(gm->awayTeam()->curBattingOrder(), 0);
    EXPECT_EQ(gm->GetGameState(), GameStateType::BatterAdmission);
    // Runs equal to the current scores add nothing.
    const int away = p.gameInfo()->awayScore();
    const int home = p.gameInfo()->homeScore();
    // The event carries total scores, not runs to add. The batting index 2 and the record {5, 1,
    // 2} go to the away side; the record's first number, 5, is the hits.
    Receive(p, Ax::E_MATCH_INNING_CHANGE{2, 0, 0, {5, 1, 2}, {0, 0, 0}, static_cast<std::uint8_t>(away),
                                         static_cast<std::uint8_t>(home)});
    EXPECT_EQ(p.gameInfo()->awayScore(), away);
    EXPECT_EQ(p.gameInfo()->homeScore(), home);
    EXPECT_EQ(gm->awayTeam()->curBattingOrder(), 2);
    EXPECT_EQ(gm->GetGameState(), GameStateType::ChangeInning);
    EXPECT_EQ(p.gameInfo()->gameScore()->awayRecord()->hits, 5);
    // Two runs for the batting away side.
    Receive(p, Ax::E_MATCH_GAME_SCORE{static_cast<std::uint8_t>(away + 2), static_cast<std::uint8_t>(home)});
    // Again a total: away + 2 against the stored score gives two runs, and this event moves the
    // match to the Score state.
    EXPECT_EQ(p.gameInfo()->awayScore(), away + 2);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Score);
    // A lineup for a team this client does not run, no change pending: nothing is sent; an unknown
    // position skips its entry.
    Engine::LogCapture log;
    // Card 5 comes with position 40, which is no known position, so the entry is skipped with a
    // log line rather than placed.
    Receive(p, Ax::E_MATCH_TEAM_ADJUST{1, {{5, 40, 1, 0, 0}}, {}});
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(log.Contains("skips card 5"));
}

TEST_F(VersusMessageTest, AChangeOverWhileThisClubStillLoadsRebuildsThePlayers) {
    Match::MatchProtocol& p = Start(true);
    Match::GameManager* gm = p.gameMgr();
    // Sets up the late loader: this club's user is still Loading and the match is paused when the
    // change event arrives.
    gm->awayTeam()->matchPlayerState = MatchPlayerStatus::Loading;
    p.gameInfo()->pause = true;
    Receive(p, Ax::E_MATCH_PLAYER_CHANGE{1, true, {}});
    EXPECT_FALSE(p.gameInfo()->pause);
    const auto journal = FlowTest::Take();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Players.CreatePitcher"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Players.CreateBatter"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Players.CreateDefender"), journal.end());
    EXPECT_TRUE(Sent().empty());  // no resume, no phase
}

TEST_F(VersusMessageTest, AJudgementWithoutARunnerIsIgnored) {
    Match::MatchProtocol& p = Start(true);
    p.gameMgr()->SetGameState(GameStateType::Control, true);
    // Throws away what starting the match recorded, so the empty journal at the end speaks for
    // this event alone.
    FlowTest::Take();
    Engine::LogCapture log;
    // Index 10 is what the fielding side sends when there is no runner to judge, so it is a normal
    // message and must not log a failure either.
    Receive(p, Ax::E_MATCH_DEFENDER_BASE_REACH{{10, 0, true}});
    EXPECT_EQ(p.gameMgr()->GetGameState(), GameStateType::Control);
    EXPECT_FALSE(log.Contains("failed"));
    EXPECT_TRUE(FlowTest::Take().empty());
}

// A count byte holds at most 255: a longer change list used to go out with its count's low 8 bits
// and 255 entries, a body the server misreads. Now nothing goes out, and the request's lock is free.
TEST_F(VersusMessageTest, AChangeListTooLongForItsCountSendsNothing) {
    Match::MatchProtocol& p = Start(true);
    // One more than a byte can count: the low 8 bits of 256 are 0, so the body would have claimed
    // no entries at all.
    const std::vector<Match::ChangeData> changes(256);
    Engine::LogCapture log;
    p.OnSend_N_MATCH_PLAYER_CHANGE(true, changes);
    EXPECT_TRUE(Sent().empty());
    // The request has more to undo than the notice: it reports failure in its result and must not
    // keep its lock, or the lock would stay with no answer coming to release it.
    EXPECT_FALSE(p.OnSend_R_MATCH_INGAME_PLAYER_CHANGE(Match::FieldType::Away, changes).isOK());
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "a list of 256 entries refused"));
}

// The versus snapshot of a client that joins: no dispatch reaches it, its own reader applies it.
TEST_F(VersusMessageTest, TheSnapshotSetsTheWholeMatchAndAnswersWithThisUsersState) {
    Match::MatchProtocol& p = Start(true);
    Match::GameManager* gm = p.gameMgr();
    // The away team's lead-off batter, card 7101.
    Provide("Player", "7101,6501,1,1,2023,1,202301,310101,7,6,0,0,0,photo,cheer,11,1\n");
    Load(PlayerTBL::Inst());
    auto card = std::make_shared<PlayerBase>(7101);
    card->SetLineupIndex(0);
    card->SetLineupPosition(PlayerPosition::C);
    auto batter = std::make_shared<Match::Player>(card);
    // The recorder is made by hand because the snapshot writes batting results into it; without a
    // record there would be nothing to check at the end.
    batter->recorder = std::make_shared<Match::PlayerRecorder>();
    batter->recorder->batterRecord = std::make_shared<BatterRecord>(7101, 7101, 1);
    // The batter must stand in the away team for the snapshot's entry for card 7101 to reach him.
    ASSERT_TRUE(gm->awayTeam()->LocatePosition(batter));

    Ax::E_MATCH_INFO_VERSUS info;
    // Makes this user a watcher, which is why View and not Loading is the answer below.
    info.watch = 1;
    info.matchStatus = MatchStatus::Ready;
    info.homeBattingIndex = 9;  // 9 or more: the top of the order
    info.awayBattingIndex = 4;
    info.inningType = Match::InningType::Bottom;
    info.inning = 3;
    info.outs = 2;
    info.strikes = 1;
    info.balls = 3;
    // Each entry is inning, half and runs: 2 in the top of the first, 1 in the bottom of the
    // second, and 5 for half 7, which is neither and is passed over.
    info.scores = {{1, 0, 2}, {2, 1, 1}, {2, 7, 5}};  // a half other than top and bottom is ignored
    // Card, record type and count. Card 9999 is not placed in the team by this test, so its entry
    // must not disturb the others.
    info.awayBatters = {{7101, static_cast<std::uint8_t>(BatterRecord::Type::Hit1), 2}, {9999, 1, 1}};
    info.homePauseCount = 1;
    info.awayPauseCount = 2;
    FlowTest::Take();
    // Built by hand, since Receive asserts that the dispatch takes the message and here it must
    // not. The refusal leaves the reader usable: the direct call below reads the whole body from
    // the same one.
    Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, Net::NumberOf<Ax::E_MATCH_INFO_VERSUS>(), Of(info));
    EXPECT_FALSE(p.OnRecvMessageAx(PROTOCOL_TYPE_AX::E_MATCH_INFO, reader));  // not in the dispatch
    p.Recv_E_MATCH_INFO(reader);

    // A watcher answers View; the phase Ready is echoed and the match waits to start.
    std::vector<std::pair<PROTOCOL_TYPE_AX, Bytes>> sent;
    for (const auto& s : Sent()) sent.emplace_back(static_cast<PROTOCOL_TYPE_AX>(s.packetType), s._buff);
    EXPECT_EQ(sent, (std::vector<std::pair<PROTOCOL_TYPE_AX, Bytes>>{
                        {PROTOCOL_TYPE_AX::N_PLAYER_STATUS, Of(Ax::N_PLAYER_STATUS{MatchPlayerStatus::View})},
                        {PROTOCOL_TYPE_AX::N_MATCH_STATUS, Of(Ax::N_MATCH_STATUS{MatchStatus::Ready})}}));
    EXPECT_EQ(p.gameInfo()->matchStatus, MatchStatus::Ready);
    EXPECT_EQ(p.gameInfo()->inning(), 3);
    EXPECT_EQ(p.gameInfo()->inningType(), Match::InningType::Bottom);
    EXPECT_EQ(p.gameInfo()->outCount(), 2);
    EXPECT_EQ(p.gameInfo()->strikeCount(), 1);
    EXPECT_EQ(p.gameInfo()->ballCount(), 3);
    EXPECT_EQ(gm->homeTeam()->curBattingOrder(), 0);
    EXPECT_EQ(gm->awayTeam()->curBattingOrder(), 4);
    const Match::GameScoreboard* board = p.gameInfo()->gameScore();
    EXPECT_EQ(board->GetInningScore(1, Match::InningType::Top), 2);
    EXPECT_EQ(board->GetInningScore(2, Match::InningType::Bottom), 1);
    EXPECT_EQ(batter->recorder->batterRecord->GetRecord(BatterRecord::Type::Hit1), 2);
    EXPECT_EQ(gm->homeTeam()->pauseCount, 1);
    EXPECT_EQ(gm->awayTeam()->pauseCount, 2);
    // The match's players are made again for the new state.
    const auto journal = FlowTest::Take();
    for (const char* made : {"Players.CreatePitcher", "Players.CreateBatter", "Players.CreateDefender"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), made), journal.end()) << made;
}

}  // namespace

}  // namespace VersusMessageTestLocal
