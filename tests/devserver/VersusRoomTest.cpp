#include "DevServerFixture.h"
#include "base/net/body/VersusBodies.h"
#include "club/card/PlayerBase.h"
#include "club/records/PitcherRecord.h"
#include "devserver/LocalServer.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "net/connection/NetworkManager.h"
#include "net/match/MatchProtocol.h"
#include "net/requests/Packet.h"
#include "tests/match/flow/FlowFixture.h"
#include "tests/net/BodyMessage.h"
#include "tests/net/NetworkProtocol.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace VersusRoomTestLocal {

namespace {

using Match::GameStateType;
using Match::MatchPlayerStatus;
using Match::MatchStatus;
using Net::PROTOCOL_TYPE_AX;
namespace Ax = Net::BodyAx;
using Bytes = std::vector<std::uint8_t>;

std::uint16_t N(PROTOCOL_TYPE_AX type) { return static_cast<std::uint16_t>(type); }

// A fixture match of the home user against the local server's versus room: what its protocol
// queues goes to the room on the home connection, byte for byte, and what the room sends back is
// dispatched to the protocol. The test plays the away user on a second match-server connection.
class VersusRoomTest : public FlowTest::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Match::Instance::SetProtocolFactory([](Match::GameManager* gameMgr) -> std::unique_ptr<Match::IMatchProtocol> {
            return std::make_unique<NetTest::NetworkProtocol>(gameMgr);
        });
        server_ = std::make_unique<DevServer::LocalServer>(DevServerTest::ServerOptions(folder_.path()));
        server_->OpenVersusRoom(3);
        home_ = Connect();
        away_ = Connect();
        protocol_ = &StartHome();
    }
    void TearDown() override {
        home_.reset();
        away_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        Packet::UnlockAllAX();
        FlowFixture::TearDown();
    }

    std::unique_ptr<DevServerTest::TestClient> Connect() {
        auto client = std::make_unique<DevServerTest::TestClient>(server_->matchPort());
        const auto hello = client->Handshake();
        EXPECT_TRUE(hello && hello->accepted);
        return client;
    }

    // The home user's match: the home team fields in the first half.
    Match::MatchProtocol& StartHome() {
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                    Match::PlayType::Play);
        data->Initialize();
        auto away = std::make_shared<Match::TeamInfo>();
        away->fieldType = Match::FieldType::Away;
        away->userCode = 1;
        auto home = std::make_shared<Match::TeamInfo>();
        home->fieldType = Match::FieldType::Home;
        home->myTeam = true;
        home->userCode = 2;
        data->teamMgr().AddTeam(away);
        data->teamMgr().AddTeam(home);
        ApplyParts();
        EXPECT_TRUE(Match::Instance::Initialize(data.get(), nullptr, false, parts));
        Match::Instance::Loading();
        Match::Instance::ChangePlayModule(Match::PlayModuleType::SinglePlay, true);
        FlowTest::Take();
        auto* protocol = dynamic_cast<Match::MatchProtocol*>(Match::Instance::matchProtocol());
        EXPECT_TRUE(protocol);
        protocol->gameInfo()->SetMainClient(false);
        NetworkManager::Inst().ResetSendQ();
        return *protocol;
    }

    // Sends what the match queued; the bodies as they left.
    std::vector<NetworkSend> Flush() {
        NetworkManager& manager = NetworkManager::Inst();
        std::vector<NetworkSend> sent(manager.SendQ().begin(), manager.SendQ().end());
        manager.ResetSendQ();
        for (const NetworkSend& s : sent) {
            std::vector<std::uint8_t> frame;
            EXPECT_TRUE(home_->codec().PacketEncrpt(s.packetType, s.eENC, s._buff, frame));
            home_->SendRaw(frame);
        }
        return sent;
    }
    // Home frames up to one of `type`, each dispatched to the match's protocol.
    std::vector<Net::Frame> Deliver(PROTOCOL_TYPE_AX type) {
        std::vector<Net::Frame> frames;
        while (auto frame = home_->Receive()) {
            Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, frame->packetType, frame->body);
            EXPECT_TRUE(protocol_->OnRecvMessageAx(static_cast<PROTOCOL_TYPE_AX>(frame->packetType), reader))
                << frame->packetType;
            frames.push_back(std::move(*frame));
            if (frames.back().packetType == N(type)) return frames;
        }
        ADD_FAILURE() << "no " << N(type) << " for the home user";
        return frames;
    }
    template <Net::MessageBody B>
    void AwaySend(const B& body) {
        Net::PacketWriter writer(Net::NumberOf<B>(), Net::EncryptionOf<B>());
        Net::WriteMessage(writer, body);
        away_->Send(writer);
    }
    // The away user's next message of that type, skipping the others, read whole.
    template <Net::MessageBody B>
    B AwayReceive() {
        while (auto frame = away_->Receive()) {
            if (frame->packetType != Net::NumberOf<B>()) continue;
            return Read<B>(frame->body);
        }
        ADD_FAILURE() << "no " << Net::NumberOf<B>() << " for the away user";
        return {};
    }
    template <Net::MessageBody B>
    static B Read(const Bytes& body) {
        return NetTest::ReadWhole<B>(body);
    }
    // Both users' states, home first: the home user's reaches the room first, so it takes the home seat.
    void SeatBoth() {
        protocol_->OnSend_N_PLAYER_STATUS(MatchPlayerStatus::Play);
        Flush();
        Deliver(PROTOCOL_TYPE_AX::E_PLAYER_STATUS);
        AwaySend(Ax::N_PLAYER_STATUS{MatchPlayerStatus::Play});
        AwayReceive<Ax::E_PLAYER_STATUS>();
        Deliver(PROTOCOL_TYPE_AX::E_PLAYER_STATUS);
    }

    DevServerTest::TempFolder folder_{"versus"};
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<DevServerTest::TestClient> home_;
    std::unique_ptr<DevServerTest::TestClient> away_;
    Match::MatchProtocol* protocol_ = nullptr;
};

TEST_F(VersusRoomTest, BothUsersStatesMakeThePlayerStatusAndBothPhasesTheNextPhase) {
    protocol_->OnSend_N_PLAYER_STATUS(MatchPlayerStatus::Play);
    Flush();
    const auto first = Deliver(PROTOCOL_TYPE_AX::E_PLAYER_STATUS);
    // The away user still Init.
    EXPECT_EQ(Read<Ax::E_PLAYER_STATUS>(first.back().body),
              (Ax::E_PLAYER_STATUS{0, MatchPlayerStatus::Init, 0, 0, MatchPlayerStatus::Play, 0}));
    AwaySend(Ax::N_PLAYER_STATUS{MatchPlayerStatus::Play});
    EXPECT_EQ(AwayReceive<Ax::E_PLAYER_STATUS>(),
              (Ax::E_PLAYER_STATUS{0, MatchPlayerStatus::Play, 0, 0, MatchPlayerStatus::Play, 0}));
    Deliver(PROTOCOL_TYPE_AX::E_PLAYER_STATUS);
    Match::GameManager* gm = protocol_->gameMgr();
    EXPECT_EQ(gm->homeTeam()->controlType, Match::ControlType::Player);
    EXPECT_EQ(gm->awayTeam()->controlType, Match::ControlType::Player);
    EXPECT_TRUE(protocol_->isDefenseControl());
    EXPECT_FALSE(protocol_->isAttackControl());

    // Ready from both: Start, which the match echoes; Start from both: Load.
    protocol_->OnSend_N_MATCH_STATUS(MatchStatus::Ready);
    Flush();
    AwaySend(Ax::N_MATCH_STATUS{MatchStatus::Ready});
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_STATUS>().status, MatchStatus::Start);
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_STATUS);
    EXPECT_EQ(protocol_->gameInfo()->matchStatus, MatchStatus::Start);
    const auto echo = Flush();
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].packetType, N(PROTOCOL_TYPE_AX::N_MATCH_STATUS));
    EXPECT_EQ(Read<Ax::N_MATCH_STATUS>(echo[0]._buff).status, MatchStatus::Start);
    AwaySend(Ax::N_MATCH_STATUS{MatchStatus::Start});
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_STATUS>().status, MatchStatus::Load);
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_STATUS);
    EXPECT_EQ(protocol_->gameInfo()->matchStatus, MatchStatus::Load);
}

TEST_F(VersusRoomTest, TheTwoPitchHalvesMakeOneThrowAndNoticesReachTheOtherUser) {
    SeatBoth();
    protocol_->OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    const auto pitch = Flush();
    ASSERT_EQ(pitch.size(), 1u);
    const auto pitcherHalf = Read<Ax::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE>(pitch[0]._buff);
    AwayReceive<Ax::E_MATCH_PREPARE2THROW_PITCHER_COMPLETE>();
    const Ax::N_MATCH_PREPARE2THROW_BATTER_COMPLETE steal{{1.0f, 0, 0}, {3, 0, 0}};  // steal and lead at first
    AwaySend(steal);
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_THROW>(), Ax::E_MATCH_THROW::Combine(pitcherHalf, steal));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_THROW);
    EXPECT_EQ(protocol_->gameMgr()->GetGameState(), GameStateType::ThrowStart);  // no pick-off
    EXPECT_TRUE(protocol_->gameInfo()->steal1Bto2B());
    EXPECT_FLOAT_EQ(protocol_->gameInfo()->stealDelayTime1Bto2B(), 1.0f);

    // The defending side's judgement reaches the other user as its event, byte for byte.
    protocol_->gameMgr()->SetGameState(GameStateType::Control, true);
    protocol_->OnSend_N_MATCH_DEFENDER_BASE_REACH(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_TOTAL,
                                                  Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE, false);
    Flush();
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_DEFENDER_BASE_REACH>(), (Ax::E_MATCH_DEFENDER_BASE_REACH{{10, 0, false}}));
    // The other user's throw end reaches this match, which applies it.
    AwaySend(Ax::N_MATCH_THROWEND{Match::HitResult::NotOut, false, 0, 0, 0, 0, 0});
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_THROWEND);
    EXPECT_EQ(protocol_->gameMgr()->GetGameState(), GameStateType::NotOut);
}

TEST_F(VersusRoomTest, PausesAreCountedAndAChangeIsAnsweredZeroThenOneOrTwo) {
    SeatBoth();
    Match::GameManager* gm = protocol_->gameMgr();
    gm->homeTeam()->pauseCount = 3;
    gm->awayTeam()->pauseCount = 3;
    // The home user calls time: counted against home.
    protocol_->OnSend_N_MATCH_PAUSE(true, false, 1);
    Flush();
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_PAUSE>(), (Ax::E_MATCH_PAUSE{true, false, 2, 3}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PAUSE);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Pause);
    EXPECT_EQ(gm->homeTeam()->pauseCount, 2);
    EXPECT_TRUE(protocol_->gameInfo()->isMyPause);
    // The away user joins without a count.
    AwaySend(Ax::N_MATCH_PAUSE{false, true, 1});
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_PAUSE>(), (Ax::E_MATCH_PAUSE{true, true, 2, 3}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PAUSE);

    // The home change: 0 with the list; the home match resumes; 2 while the away user still holds the match.
    protocol_->OnSend_N_MATCH_PLAYER_CHANGE(false, {});
    Flush();
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_PLAYER_CHANGE>(), (Ax::E_MATCH_PLAYER_CHANGE{0, false, {}}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE);
    const auto resume = Flush();
    ASSERT_EQ(resume.size(), 1u);
    // No count, resume, home.
    EXPECT_EQ(Read<Ax::N_MATCH_PAUSE>(resume[0]._buff), (Ax::N_MATCH_PAUSE{false, false, 0}));
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_PLAYER_CHANGE>(), (Ax::E_MATCH_PLAYER_CHANGE{2, false, {}}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Pause);
    // The away user resumes: 1, the change is over.
    AwaySend(Ax::N_MATCH_PAUSE{false, false, 1});
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_PLAYER_CHANGE>(), (Ax::E_MATCH_PLAYER_CHANGE{1, false, {}}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE);
    EXPECT_FALSE(protocol_->gameInfo()->pause);
    EXPECT_FALSE(protocol_->gameInfo()->isMyPause);
    const auto complete = Flush();
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].packetType, N(PROTOCOL_TYPE_AX::N_MATCH_STATUS));
    EXPECT_EQ(Read<Ax::N_MATCH_STATUS>(complete[0]._buff).status, MatchStatus::ChangePlayerComplete);
}

TEST_F(VersusRoomTest, TheInGameRequestsAreAnsweredAndTheTurnEndReportIsStored) {
    SeatBoth();
    EXPECT_TRUE(protocol_->OnSend_N_MATCH_INGAME_TURNEND().isOK());
    const auto report = Flush();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].eENC, Net::PACKET_ENCRYPT_TYPE::pET_AES);

    EXPECT_TRUE(protocol_->OnSend_R_MATCH_INGAME_INNING_CHANGE().isOK());
    EXPECT_FALSE(protocol_->OnSend_R_MATCH_INGAME_INNING_CHANGE().isOK());  // locked until its answer
    const auto request = Flush();
    ASSERT_EQ(request.size(), 1u);
    const auto answer = Deliver(PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE);
    // OK, the bottom of the first.
    EXPECT_EQ(Read<Ax::A_MATCH_INGAME_INNING_CHANGE>(answer.back().body),
              (Ax::A_MATCH_INGAME_INNING_CHANGE{Match::InningType::Bottom, 1}));
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE));
    EXPECT_EQ(protocol_->gameInfo()->inningType(), Match::InningType::Bottom);

    Match::ChangeData change;
    change.outCardTID = 11;
    change.inCardTID = 12;
    EXPECT_TRUE(protocol_->OnSend_R_MATCH_INGAME_PLAYER_CHANGE(Match::FieldType::Home, {change}).isOK());
    Flush();
    const auto changed = Deliver(PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE);
    EXPECT_EQ(Read<Ax::A_MATCH_INGAME_PLAYER_CHANGE>(changed.back().body),
              (Ax::A_MATCH_INGAME_PLAYER_CHANGE{1, {{1, 11, 12}}}));
    EXPECT_EQ(protocol_->gameMgr()->GetGameState(), GameStateType::ChangePlayer);

    const auto stored = server_->VersusTurnEnds();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].seat, DevServer::VersusRoom::Home);
    EXPECT_EQ(stored[0].report, Read<Ax::N_MATCH_INGAME_TURNEND>(report[0]._buff));
}

// The defending user's count after an intentional walk reaches the other user as the event, with
// the outs, the pitches and the pitcher's line the room took from the turn-end reports and the
// throws since.
TEST_F(VersusRoomTest, TheBallCountReachesTheOtherUserWithTheCountTheRoomKeeps) {
    SeatBoth();
    Match::GameManager* gm = protocol_->gameMgr();
    // The fielding home team's pitcher, at first in the lineup.
    auto card = std::make_shared<PlayerBase>(7001, static_cast<const PlayerData*>(nullptr));
    card->SetLineupIndex(0);
    card->SetLineupPosition(PlayerPosition::P);
    auto placed = std::make_shared<Match::Player>(card);
    placed->recorder = std::make_shared<Match::PlayerRecorder>();
    placed->recorder->pitcherRecord = std::make_shared<PitcherRecord>(7001, 1, 1);
    ASSERT_TRUE(gm->defenseTeam()->LocatePosition(placed));
    Match::Player* pitcher = gm->defenseTeam()->pitcher();
    ASSERT_EQ(pitcher, placed.get());
    pitcher->useStaminaTotal = 7.25f;
    protocol_->gameInfo()->SetStrikeCount(1);
    protocol_->gameInfo()->SetBallCount(4);
    protocol_->OnSend_N_MATCH_BALL_COUNT(0);
    const auto notice = Flush();
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(Read<Ax::N_MATCH_BALL_COUNT>(notice[0]._buff), (Ax::N_MATCH_BALL_COUNT{false, 1, 4, 725}));
    EXPECT_EQ(AwayReceive<Ax::E_MATCH_BALL_COUNT>(), (Ax::E_MATCH_BALL_COUNT{0, 1, 4, 0, {}}));

    // The away user's report: 12 pitches, 2 outs, its pitcher 7001 with 3 outs, 1 earned run and
    // 2 hits; a batter's record in the away batters' block is not a pitcher's line.
    Ax::N_MATCH_INGAME_TURNEND report;
    report.pitchCount = 12;
    report.outCount = 2;
    report.strikeCount = 1;
    report.ballCount = 1;
    report.awayPitchers = {{7001, 1, 3}, {7001, 9, 1}, {7001, 7, 2}};
    report.awayBatters = {{7008, 1, 9}};
    AwaySend(report);
    // One more pitch: the home pitcher half and the away batter half.
    protocol_->OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    Flush();
    AwaySend(Ax::N_MATCH_PREPARE2THROW_BATTER_COMPLETE{});
    AwayReceive<Ax::E_MATCH_THROW>();
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_THROW);
    AwaySend(Ax::N_MATCH_BALL_COUNT{false, 2, 4, 725});
    const auto event = Deliver(PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT);
    EXPECT_EQ(Read<Ax::E_MATCH_BALL_COUNT>(event.back().body),
              (Ax::E_MATCH_BALL_COUNT{2, 2, 4, 13, {3, 1, 2, 0, 0, 0, 0}}));
    // This match applies it to its defending pitcher.
    EXPECT_EQ(protocol_->gameInfo()->outCount(), 2);
    EXPECT_EQ(protocol_->gameInfo()->strikeCount(), 2);
    EXPECT_EQ(pitcher->pitchCount, 13);
    EXPECT_EQ(pitcher->recorder->GetRecord(PitcherRecord::Type::Outs), 3);
    EXPECT_EQ(pitcher->recorder->GetRecord(PitcherRecord::Type::ER), 1);
    EXPECT_EQ(pitcher->recorder->GetRecord(PitcherRecord::Type::PHit), 2);
}

}  // namespace

}  // namespace VersusRoomTestLocal
