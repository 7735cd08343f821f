/*
 * Plays one seeded match to its end over the network protocol and checks the packets that its real
 * players produce. A component ticking inside the match waits for chosen game states, calls the
 * protocol's senders there, takes the bodies out of the shared send queue and feeds one of them
 * back in as a received record. It writes what it saw into a record owned by the function that
 * runs the match, and the test compares that record with expected bytes and values once the match
 * is over. The send queue is global, so it has to be emptied before a sender is called for its
 * packet to be told apart from the match's own.
 */
#include "base/net/PacketRead.h"
#include "base/net/body/VersusBodies.h"
#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "match/hub/GameManager.h"
#include "match/hub/GameStateType.h"
#include "match/hub/Instance.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/catching/DHitCatchManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/throwing/DRunToBaseManager.h"
#include "net/connection/NetworkManager.h"
#include "net/match/MatchProtocol.h"
#include "tests/match/run/SampleContent.h"
#include "tests/net/BodyMessage.h"
#include "tests/net/NetworkProtocol.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VersusWatchedTestLocal {

namespace {

using Match::GameStateType;
using Net::PROTOCOL_TYPE_AX;
using Bytes = std::vector<std::uint8_t>;
namespace Ax = Net::BodyAx;
namespace Mech = Vesk::Mechanism;
using NetTest::ReadWhole;

// What the watcher took from the watched match, each at the first moment the match offered it.
struct Seen {
    struct Stamina {
        float used;
        int strikes, balls;
        Bytes body;
    };
    std::vector<Stamina> ballCounts;
    // No value means the match never offered the moment; a value holding no bytes means the sender
    // was called but queued no packet of that type.
    std::optional<Bytes> swingWithoutCatch;
    std::optional<Bytes> swingWithCatch;
    Ax::SwingCatch expectedCatch;  // who catches, where and when, as the live catch gives it
    // The fielders' records the mechanism itself sent: number, state, body.
    struct Relay {
        std::uint16_t type;
        GameStateType state;
        Bytes body;
    };
    std::vector<Relay> mechanismSends;
    std::optional<Bytes> runToBaseInThrowEnd;
    // Each flag turns true once the expected outcome is seen in its state, and stays true. While
    // it is false, the receive is tried again on every frame in that state.
    bool refusedInThrowEnd = false;
    bool acceptedInControl = false;
    bool acceptedInTurnEnd = false;
};

// Returns the body of the one queued packet of this type, or an empty body if there is none. With
// several, the last one wins and the expectation on the count fails. The whole queue is dropped,
// packets of other types included.
Bytes Take(PROTOCOL_TYPE_AX type) {
    NetworkManager& manager = NetworkManager::Inst();
    Bytes body;
    int n = 0;
    for (const NetworkSend& s : manager.SendQ())
        if (s.packetType == static_cast<std::uint16_t>(type)) {
            body = s._buff;
            ++n;
        }
    manager.ResetSendQ();
    EXPECT_LE(n, 1);
    return body;
}

// The run to first of the match's own first baseman, with fixed times and positions.
Mech::DRunToBaseInfo RunToFirst(Mech::DPlayer* player) {
    Mech::DRunToBaseInfo info;
    info.Player = player;
    info.Base = Mech::MBaseType::Base1;
    info.StartTime = 0.5f;
    info.Time = 1.75f;
    // The heights are not part of the sent record: the test finds only 20 and 22.5 for the start,
    // 19 and 19.5 for the end.
    info.Start_Pos = {20.0f, 0.0f, 22.5f};
    info.End_Pos = {19.0f, 0.0f, 19.5f};
    info.MoveType = 1;
    return info;
}

class Watcher : public Engine::MonoBehaviour {
public:
    void Update() override {
        // The cast gives null while there is no protocol, or one of another kind, so the watcher
        // idles until the match is set up.
        auto* protocol = dynamic_cast<Match::MatchProtocol*>(Match::Instance::matchProtocol());
        if (!protocol || !protocol->gameMgr()) return;
        const GameStateType state = protocol->gameMgr()->GetGameState();
        // Has to run before the other steps. It keeps the mechanism's own throws and runs and
        // empties the queue; otherwise Take would discard them, or count a fielder's real run
        // together with the one sent by RunToBase.
        ReadMechanismSends(state);
        BallCount(*protocol, state);
        Swing(*protocol, state);
        RunToBase(*protocol, state);
    }

    Seen* seen = nullptr;

private:
    void ReadMechanismSends(GameStateType state) {
        for (const NetworkSend& s : NetworkManager::Inst().SendQ())
            if (s.packetType == static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE) ||
                s.packetType == static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW))
                seen->mechanismSends.push_back({s.packetType, state, s._buff});
        NetworkManager::Inst().ResetSendQ();
    }

    // The pitcher's own stamina, set for the send and put back.
    void BallCount(Match::MatchProtocol& protocol, GameStateType state) {
        // Done once, on the first Ready2Hit frame that has a pitcher.
        if (!seen->ballCounts.empty() || state != GameStateType::Ready2Hit) return;
        Match::Player* pitcher = protocol.defenseTeam() ? protocol.defenseTeam()->pitcher() : nullptr;
        if (!pitcher) return;
        const float kept = pitcher->useStaminaTotal;
        // 7.25 gives a plain 725 hundredths, 0.019 gives 1.9 and so tells cutting from rounding,
        // and the last is the value the match itself had reached.
        for (float used : {7.25f, 0.019f, kept}) {
            pitcher->useStaminaTotal = used;
            protocol.OnSend_N_MATCH_BALL_COUNT(0);
            seen->ballCounts.push_back({used, protocol.gameInfo()->strikeCount(), protocol.gameInfo()->ballCount(),
                                        Take(PROTOCOL_TYPE_AX::N_MATCH_BALL_COUNT)});
        }
        pitcher->useStaminaTotal = kept;
    }

    void Swing(Match::MatchProtocol& protocol, GameStateType state) {
        const Mech::DefenseManager* dm = Mech::DefenseManager::Current();
        const auto* hc = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
        if (!hc) return;
        // Only a Throw frame before the catch is set up will do. If none comes, the field stays
        // without a value and the test stops at its assertion.
        if (!seen->swingWithoutCatch && state == GameStateType::Throw && !hc->SetupDone) {
            protocol.OnSend_N_MATCH_SWING();
            seen->swingWithoutCatch = Take(PROTOCOL_TYPE_AX::N_MATCH_SWING);
        }
        // The catch is read only after its setup is done. This half does not depend on the game
        // state: the first frame with a catching player is used.
        const Mech::DHitCatchInfo* c = hc->SetupDone ? hc->GetCatchInfo() : nullptr;
        if (seen->swingWithCatch || !c || !c->Player) return;
        protocol.OnSend_N_MATCH_SWING();
        seen->swingWithCatch = Take(PROTOCOL_TYPE_AX::N_MATCH_SWING);
        // What the live catch says of who catches the ball, where and when.
        Ax::SwingCatch& expected = seen->expectedCatch;
        // Copied in the same frame as the send, so the packet and the expectation describe the
        // same catch.
        expected.role = c->Player->DefenseRole();
        expected.x = c->Position.x;
        expected.z = c->Position.z;
        expected.time = c->Time;
        // A catch without motion info is expected to travel as parameter 0.
        expected.motionParameter = c->MotionInfo ? c->MotionInfo->ParameterValue : 0;
    }

    // Sent in ThrowEnd; received in Control and TurnEnd only. The match controls its defence, so
    // an accepted record reaches the mechanism, which drops it as this client's own side.
    void RunToBase(Match::MatchProtocol& protocol, GameStateType state) {
        Mech::DefenseManager* dm = Mech::DefenseManager::Current();
        auto* first = dm ? dynamic_cast<Mech::DPlayer*>(dm->GetDPlayer(Mech::E_PLAYER_POSITION::ePP_1B)) : nullptr;
        if (!first) return;
        // This send has to come first, since its body is what all three receives use. A Control or
        // TurnEnd frame before the first ThrowEnd is therefore passed over.
        if (!seen->runToBaseInThrowEnd && state == GameStateType::ThrowEnd) {
            protocol.OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(RunToFirst(first));
            seen->runToBaseInThrowEnd = Take(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE);
        }
        if (!seen->runToBaseInThrowEnd || seen->runToBaseInThrowEnd->empty()) return;
        // Picks the flag for the current state; in any other state nothing is received.
        bool* outcome = state == GameStateType::ThrowEnd  ? &seen->refusedInThrowEnd
                        : state == GameStateType::Control ? &seen->acceptedInControl
                        : state == GameStateType::TurnEnd ? &seen->acceptedInTurnEnd
                                                          : nullptr;
        if (!outcome || *outcome) return;
        // Opened just before the receive, so that the lines searched below come from this call.
        Engine::LogCapture log;
        // The body goes back in unchanged; only the record number differs, N_ when sent and E_
        // when received.
        Net::PacketRead reader(Net::SERVER_TYPE::ASERVER,
                               static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE),
                               *seen->runToBaseInThrowEnd);
        protocol.OnRecvMessageAx(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE, reader);
        // The outcome is read from the log alone, so rewording either message breaks the test.
        // ThrowEnd needs the first line without the second, Control and TurnEnd the second without
        // the first.
        const bool refused = log.Contains("Recv_E_MATCH_DEFENDER_RUN_TO_BASE failed - Game Status : ThrowEnd");
        const bool reached = log.Contains("dropped: this client runs");
        *outcome = state == GameStateType::ThrowEnd ? refused && !reached : reached && !refused;
    }
};

// The watcher writes through a pointer to the local record, so the match is played to its end
// before this returns.
Seen Watch(int seed) {
    Seen seen;
    Match::MatchOptions options;
    options.seed = seed;
    Engine::Application::Reset();
    Engine::Random::InitState(seed);
    // Set before the match is built, so that the match gets the network protocol the watcher looks
    // for.
    Match::Instance::SetProtocolFactory([](Match::GameManager* gameMgr) -> std::unique_ptr<Match::IMatchProtocol> {
        return std::make_unique<NetTest::NetworkProtocol>(gameMgr);
    });
    Match::DataManager* data = Match::MatchRunner::BuildMatchData(options);
    // A fatal assertion cannot be used in a function that returns a value, hence the separate
    // check below.
    EXPECT_NE(data, nullptr);
    if (data) {
        Engine::GameObject* go = Engine::GameObject::Create("VersusWatcher");
        // Keeps the watcher alive when the match loads its scenes.
        Engine::Object::DontDestroyOnLoad(go);
        go->AddComponent<Watcher>()->seen = &seen;
        Match::MatchRunner runner(options);
        const Match::MatchRecord record = runner.Play(*data);
        EXPECT_TRUE(record.ended) << record.stallReport;
    }
    // The factory and the queue outlive this call, so both are cleared for whatever test runs next
    // in the process.
    Match::Instance::SetProtocolFactory({});
    NetworkManager::Inst().ResetSendQ();
    return seen;
}

// A seeded watched match played as a network match: the real pitcher, fielders and catch give
// the notices' bytes, and the relay guards hold in the states the match really passes through.
TEST(VersusWatched, TheMatchsOwnPlayersFillTheNoticesAndTheRelayGuardsHold) {
    const MatchTest::SampleContent content;
    ASSERT_TRUE(content.ready);
    // The checks below need this seed's match to pass through each awaited state and to include a
    // catch and a fielder's throw; another seed may not.
    const Seen seen = Watch(1);

    // Stamina used goes in hundredths, cut towards zero.
    ASSERT_EQ(seen.ballCounts.size(), 3u);
    // 7.25 becomes 725 and 0.019 becomes 1, where rounding would give 2. The third depends on the
    // match, so it is worked out from the recorded value.
    const int hundredths[] = {725, 1, static_cast<int>(seen.ballCounts[2].used * 100.0f)};
    for (std::size_t i = 0; i < seen.ballCounts.size(); ++i) {
        const Seen::Stamina& s = seen.ballCounts[i];
        SCOPED_TRACE(s.used);
        EXPECT_EQ(ReadWhole<Ax::N_MATCH_BALL_COUNT>(s.body),
                  (Ax::N_MATCH_BALL_COUNT{false, static_cast<std::uint8_t>(s.strikes), static_cast<std::uint8_t>(s.balls),
                                          static_cast<std::int16_t>(hundredths[i])}));
    }

    // The swing has one length; without a catch its block is zeros.
    ASSERT_TRUE(seen.swingWithoutCatch && seen.swingWithCatch);
    ASSERT_EQ(seen.swingWithoutCatch->size(), 90u);
    ASSERT_EQ(seen.swingWithCatch->size(), 90u);
    // The catch block is the last 45 of the 90 bytes, and the reader takes a block of zeros as no
    // catch.
    EXPECT_EQ(Bytes(seen.swingWithoutCatch->begin() + 45, seen.swingWithoutCatch->end()), Bytes(45, 0));
    EXPECT_FALSE(ReadWhole<Ax::N_MATCH_SWING>(*seen.swingWithoutCatch).catchInfo);
    const auto caught = ReadWhole<Ax::N_MATCH_SWING>(*seen.swingWithCatch).catchInfo;
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->role, seen.expectedCatch.role);
    // Compared exactly, with no tolerance: the floats have to arrive just as the live catch held
    // them.
    EXPECT_EQ(caught->x, seen.expectedCatch.x);
    EXPECT_EQ(caught->z, seen.expectedCatch.z);
    EXPECT_EQ(caught->time, seen.expectedCatch.time);
    EXPECT_EQ(caught->motionParameter, seen.expectedCatch.motionParameter);

    // The run to base: sent in ThrowEnd, refused there on receipt, accepted in Control and TurnEnd.
    ASSERT_TRUE(seen.runToBaseInThrowEnd);
    EXPECT_EQ(ReadWhole<Ax::N_MATCH_DEFENDER_RUN_TO_BASE>(*seen.runToBaseInThrowEnd),
              (Ax::N_MATCH_DEFENDER_RUN_TO_BASE{Mech::E_PLAYER_POSITION::ePP_1B, Mech::MBaseType::Base1, 0.5f, 1.75f,
                                                20.0f, 22.5f, 19.0f, 19.5f, 1}));
    EXPECT_TRUE(seen.refusedInThrowEnd);
    EXPECT_TRUE(seen.acceptedInControl);
    EXPECT_TRUE(seen.acceptedInTurnEnd);
    // The fielders' own throws and runs go out through the protocol, each at its length.
    int throws = 0;
    for (const Seen::Relay& r : seen.mechanismSends) {
        const bool isThrow = r.type == static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW);
        throws += isThrow ? 1 : 0;
        // A throw takes 52 bytes and a run 30.
        EXPECT_EQ(r.body.size(), isThrow ? 52u : 30u) << r.type << " in " << static_cast<int>(r.state);
        if (isThrow) {
            EXPECT_NO_THROW(ReadWhole<Ax::N_MATCH_DEFENDER_THROW>(r.body));  // a fielder throws
        }
    }
    // Without this, the loop above would also pass on an empty list. Runs are not required to
    // occur.
    EXPECT_GT(throws, 0);
}

}  // namespace

}  // namespace VersusWatchedTestLocal
