#include "DevServerFixture.h"
#include "devserver/LocalServer.h"
#include "club/card/PlayerBase.h"
#include "club/records/PitcherRecord.h"
#include "match/data/PlayerRecorder.h"
#include "match/player/Player.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "net/MatchProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "tests/match/flow/FlowFixture.h"
#include "tests/net/NetworkProtocol.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Match::GameStateType;
using Match::MatchPlayerStatus;
using Match::MatchStatus;
using Net::PROTOCOL_TYPE_AX;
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
    void AwaySend(PROTOCOL_TYPE_AX type, const Bytes& body) {
        Net::PacketWriter writer(N(type), Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        for (std::uint8_t b : body) writer.Serialize(b);
        away_->Send(writer);
    }
    // The away user's next frame of `type`, skipping the others.
    Bytes AwayReceive(PROTOCOL_TYPE_AX type) {
        while (auto frame = away_->Receive())
            if (frame->packetType == N(type)) return frame->body;
        ADD_FAILURE() << "no " << N(type) << " for the away user";
        return {};
    }
    // Both users' states, home first: the home user's reaches the room first, so it takes the home seat.
    void SeatBoth() {
        protocol_->OnSend_N_PLAYER_STATUS(MatchPlayerStatus::Play);
        Flush();
        Deliver(PROTOCOL_TYPE_AX::E_PLAYER_STATUS);
        AwaySend(PROTOCOL_TYPE_AX::N_PLAYER_STATUS, {5});
        AwayReceive(PROTOCOL_TYPE_AX::E_PLAYER_STATUS);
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
    EXPECT_EQ(first.back().body, (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 5, 0}));  // away still Init
    AwaySend(PROTOCOL_TYPE_AX::N_PLAYER_STATUS, {5});
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_PLAYER_STATUS), (Bytes{0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 5, 0}));
    Deliver(PROTOCOL_TYPE_AX::E_PLAYER_STATUS);
    Match::GameManager* gm = protocol_->gameMgr();
    EXPECT_EQ(gm->homeTeam()->controlType, Match::ControlType::Player);
    EXPECT_EQ(gm->awayTeam()->controlType, Match::ControlType::Player);
    EXPECT_TRUE(protocol_->isDefenseControl());
    EXPECT_FALSE(protocol_->isAttackControl());

    // Ready from both: Start, which the match echoes; Start from both: Load.
    protocol_->OnSend_N_MATCH_STATUS(MatchStatus::Ready);
    Flush();
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_STATUS, {2});
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_STATUS), Bytes{3});
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_STATUS);
    EXPECT_EQ(protocol_->gameInfo()->matchStatus, MatchStatus::Start);
    const auto echo = Flush();
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].packetType, N(PROTOCOL_TYPE_AX::N_MATCH_STATUS));
    EXPECT_EQ(echo[0]._buff, Bytes{3});
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_STATUS, {3});
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_STATUS), Bytes{4});
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_STATUS);
    EXPECT_EQ(protocol_->gameInfo()->matchStatus, MatchStatus::Load);
}

TEST_F(VersusRoomTest, TheTwoPitchHalvesMakeOneThrowAndNoticesReachTheOtherUser) {
    SeatBoth();
    protocol_->OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    const auto pitch = Flush();
    ASSERT_EQ(pitch.size(), 1u);
    ASSERT_EQ(pitch[0]._buff.size(), 32u);
    EXPECT_TRUE(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_PITCHER_COMPLETE).empty());
    const Bytes steal = {0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0};  // 1.0 s delay, steal and lead at first
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_BATTER_COMPLETE, steal);
    Bytes expected(pitch[0]._buff.begin(), pitch[0]._buff.begin() + 28);
    expected.insert(expected.end(), steal.begin(), steal.end());
    expected.insert(expected.end(), pitch[0]._buff.begin() + 28, pitch[0]._buff.end());
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_THROW), expected);
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_THROW);
    EXPECT_EQ(protocol_->gameMgr()->GetGameState(), GameStateType::ThrowStart);  // no pick-off
    EXPECT_TRUE(protocol_->gameInfo()->steal1Bto2B());
    EXPECT_FLOAT_EQ(protocol_->gameInfo()->stealDelayTime1Bto2B(), 1.0f);

    // The defending side's judgement reaches the other user as its event, byte for byte.
    protocol_->gameMgr()->SetGameState(GameStateType::Control, true);
    protocol_->OnSend_N_MATCH_DEFENDER_BASE_REACH(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_TOTAL,
                                                  Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE, false);
    Flush();
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH), (Bytes{10, 0, 0}));
    // The other user's throw end reaches this match, which applies it.
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_THROWEND, Bytes{14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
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
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_PAUSE), (Bytes{1, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PAUSE);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Pause);
    EXPECT_EQ(gm->homeTeam()->pauseCount, 2);
    EXPECT_TRUE(protocol_->gameInfo()->isMyPause);
    // The away user joins without a count.
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_PAUSE, {0, 1, 1});
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_PAUSE), (Bytes{1, 1, 2, 0, 0, 0, 3, 0, 0, 0}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PAUSE);

    // The home change: 0 with the list; the home match resumes; 2 while the away user still holds the match.
    protocol_->OnSend_N_MATCH_PLAYER_CHANGE(false, {});
    Flush();
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE), (Bytes{0, 0, 0}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE);
    const auto resume = Flush();
    ASSERT_EQ(resume.size(), 1u);
    EXPECT_EQ(resume[0]._buff, (Bytes{0, 0, 0}));  // N_MATCH_PAUSE: no count, resume, home
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE), (Bytes{2, 0}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Pause);
    // The away user resumes: 1, the change is over.
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_PAUSE, {0, 0, 1});
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE), (Bytes{1, 0}));
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE);
    EXPECT_FALSE(protocol_->gameInfo()->pause);
    EXPECT_FALSE(protocol_->gameInfo()->isMyPause);
    const auto complete = Flush();
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].packetType, N(PROTOCOL_TYPE_AX::N_MATCH_STATUS));
    EXPECT_EQ(complete[0]._buff, Bytes{22});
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
    EXPECT_EQ(answer.back().body, (Bytes{0, 1, 1}));  // OK, the bottom of the first
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE));
    EXPECT_EQ(protocol_->gameInfo()->inningType(), Match::InningType::Bottom);

    Match::ChangeData change;
    change.outCardTID = 11;
    change.inCardTID = 12;
    EXPECT_TRUE(protocol_->OnSend_R_MATCH_INGAME_PLAYER_CHANGE(Match::FieldType::Home, {change}).isOK());
    Flush();
    const auto changed = Deliver(PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE);
    EXPECT_EQ(changed.back().body.size(), 1u + 2u + 9u);
    EXPECT_EQ(protocol_->gameMgr()->GetGameState(), GameStateType::ChangePlayer);

    const auto stored = server_->VersusTurnEnds();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].seat, DevServer::VersusRoom::Home);
    EXPECT_EQ(stored[0].body, report[0]._buff);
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
    EXPECT_EQ(notice[0]._buff, (Bytes{0, 1, 4, 0xD5, 0x02}));  // 725 hundredths
    EXPECT_EQ(AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT), (Bytes{0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // The away user's report: 12 pitches, 2 outs, its pitcher 7001 with 3 outs, 1 earned run and
    // 2 hits; a batter's record in the away batters' block is not a pitcher's line.
    Bytes report = {0, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2, 1, 1};
    const Bytes block = {3, 0x59, 0x1B, 0, 0, 1, 3, 0x59, 0x1B, 0, 0, 9, 1, 0x59, 0x1B, 0, 0, 7, 2};
    report.insert(report.end(), {0, 0});                   // home pitchers and batters
    report.insert(report.end(), block.begin(), block.end());  // away pitchers
    report.insert(report.end(), {1, 0x60, 0x1B, 0, 0, 1, 9});  // away batters
    report.insert(report.end(), 1 + 24 + 12 + 1, 0);       // play-by-play, runners, decisions, stamina
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND, report);
    // One more pitch: the home pitcher half and the away batter half.
    protocol_->OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    Flush();
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_BATTER_COMPLETE, Bytes(15, 0));
    AwayReceive(PROTOCOL_TYPE_AX::E_MATCH_THROW);
    Deliver(PROTOCOL_TYPE_AX::E_MATCH_THROW);
    AwaySend(PROTOCOL_TYPE_AX::N_MATCH_BALL_COUNT, {0, 2, 4, 0xD5, 0x02});
    const auto event = Deliver(PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT);
    EXPECT_EQ(event.back().body, (Bytes{2, 2, 4, 13, 0, 3, 1, 2, 0, 0, 0, 0}));
    // This match applies it to its defending pitcher.
    EXPECT_EQ(protocol_->gameInfo()->outCount(), 2);
    EXPECT_EQ(protocol_->gameInfo()->strikeCount(), 2);
    EXPECT_EQ(pitcher->pitchCount, 13);
    EXPECT_EQ(pitcher->recorder->GetRecord(PitcherRecord::Type::Outs), 3);
    EXPECT_EQ(pitcher->recorder->GetRecord(PitcherRecord::Type::ER), 1);
    EXPECT_EQ(pitcher->recorder->GetRecord(PitcherRecord::Type::PHit), 2);
}

}  // namespace
