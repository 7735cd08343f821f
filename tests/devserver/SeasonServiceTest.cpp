#include "GameSession.h"

#include "club/season/SeasonManager.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
using Net::Result;

// A new club's season against the local server, every answer and event read by the client's
// codecs into the season manager.
class SeasonService : public NetTest::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        SeasonManager::Inst().Initialize();
        server_ = std::make_unique<DevServer::LocalServer>(DevServerTest::ServerOptions(folder_.path()));
        session_ = std::make_unique<GameSession>(server_->gamePort());
        login_.userID = "id-season";
        login_.version = "1.0.0";
        session_->CreateClub(login_);
    }
    void TearDown() override {
        session_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        SeasonManager::Inst().Destroy();
        LoadFixture::TearDown();
    }
    Result Ask(const std::function<Result()>& send, Result (*recv)(PacketRead&)) {
        PacketRead reader = GameSession::Reader(session_->ExchangeLast(send));
        const Result result = recv(reader);
        EXPECT_EQ(reader.Remaining(), 0u);
        return result;
    }
    Result Load() { return Ask(GProtocol::OnSend_R_SEASON_LOAD, GProtocol::OnRecv_A_SEASON_LOAD); }
    Result Start(int count) {
        return Ask([count] { return GProtocol::OnSend_R_SEASON_MATCHSTART(static_cast<std::uint8_t>(count)); },
                   GProtocol::OnRecv_A_SEASON_MATCHSTART);
    }
    static SeasonInfo& Info() { return *SeasonManager::Inst().seasonInfo; }

    // Connects to the named match server, logs in with the game's uid and reads the game it
    // streams; the frames as they came.
    std::vector<Net::Frame> PlayOnMatchServer() {
        const MatchSvrInfo& svr = *SeasonManager::Inst().matchSvr;
        EXPECT_EQ(svr.matchSvrPort, server_->matchPort());
        GameSession match(svr.matchSvrPort);
        match.Send([&] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(login_, svr.matchUID); });
        const std::vector<Net::Frame> frames = match.ReceiveUntil(static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_ROUND_END));
        for (const Net::Frame& frame : frames) {
            PacketRead reader(Net::SERVER_TYPE::ASERVER, frame.packetType, frame.body);
            switch (static_cast<PROTOCOL_TYPE_AX>(frame.packetType)) {
                case PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN: EXPECT_TRUE(Result(reader, 0).isOK()); break;
                case PROTOCOL_TYPE_AX::E_MATCH_INFO: GProtocol::OnRecv_E_MATCH_INFO(reader); break;
                case PROTOCOL_TYPE_AX::E_MATCH_TURN: GProtocol::OnRecv_E_MATCH_TURN(reader); break;
                case PROTOCOL_TYPE_AX::E_MATCH_END: GProtocol::OnRecv_E_MATCH_END(reader); break;
                case PROTOCOL_TYPE_AX::E_ROUND_END: GProtocol::OnRecv_E_ROUND_END(reader); break;
                default: ADD_FAILURE() << "unexpected " << frame.packetType;
            }
            EXPECT_EQ(reader.Remaining(), 0u) << frame.packetType;
        }
        return frames;
    }

    DevServerTest::TempFolder folder_{"season"};
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
    GProtocol::LoginFields login_;
};

TEST_F(SeasonService, ANewClubChoosesItsTeamAndLevelBeforeItsGamesMayStart) {
    ASSERT_TRUE(Load().isOK());
    EXPECT_EQ(Info().seriesType, SeasonInfo::SeriesType::NONE);
    EXPECT_EQ(SeasonManager::Inst().seasonRank->teamRanks.size(), 4u);
    EXPECT_FALSE(Start(1).isOK());  // no season begun

    EXPECT_FALSE(Ask([] { return GProtocol::OnSend_R_SEASON_UPDATE_TEAM(999); }, GProtocol::OnRecv_A_SEASON_UPDATE_TEAM).isOK());
    EXPECT_TRUE(Ask([] { return GProtocol::OnSend_R_SEASON_UPDATE_TEAM(202003); }, GProtocol::OnRecv_A_SEASON_UPDATE_TEAM).isOK());
    EXPECT_TRUE(Ask([] { return GProtocol::OnSend_R_SEASON_BEGIN(3); }, GProtocol::OnRecv_A_SEASON_BEGIN).isOK());
    EXPECT_EQ(Info().seriesType, SeasonInfo::SeriesType::PANNENT_RACE);

    ASSERT_TRUE(Start(2).isOK());
    EXPECT_EQ(Info().playCount, 2);
    const auto server = session_->Receive();
    ASSERT_TRUE(server);
    ASSERT_EQ(server->packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::E_MATCH_SERVER));
    PacketRead named = GameSession::Reader(*server);
    EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_SERVER(named).isOK());
    EXPECT_FALSE(Start(1).isOK());  // refused while games are left

    // The match server logs the club in by the game's uid and plays the batch; the first game
    // is read here.
    const std::vector<Net::Frame> frames = PlayOnMatchServer();
    ASSERT_GE(frames.size(), 5u);
    const Match::MatchInfo& match = *SeasonManager::Inst().matchInfo;
    ASSERT_TRUE(match.lstTeam);
    EXPECT_EQ(match.lstTeam->size(), 2u);
    EXPECT_TRUE(match.FindTeam(202003));
    const SeasonRound::Round* mine = SeasonManager::Inst().GetUserRound(0);
    ASSERT_TRUE(mine);
    EXPECT_EQ(Info().matchNo, 0);
    EXPECT_EQ(Info().playCount, 1);

    // Both games' standings were stored with them.
    SeasonManager::Inst().Initialize();
    ASSERT_TRUE(Load().isOK());
    EXPECT_EQ(Info().matchNo, 2);
    EXPECT_EQ(Info().playCount, 0);
    const SeasonRank::Team* own = SeasonManager::Inst().seasonRank->Find(202003);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->winCount + own->loseCount + own->drawCount, 2);
    int games = 0;
    for (const auto& team : SeasonManager::Inst().seasonRank->teamRanks) games += team.winCount + team.loseCount + team.drawCount;
    EXPECT_EQ(games, 4);
}

TEST_F(SeasonService, TheSeasonRosterIsOneTheClubHasAndChangesOnlyBetweenGames) {
    ASSERT_TRUE(Load().isOK());
    const auto roster = [this](int rosterNo) {
        return Ask([=] { return GProtocol::OnSend_R_SEASON_UPDATE_ROSTERNO(static_cast<std::uint8_t>(rosterNo)); },
                   GProtocol::OnRecv_A_SEASON_UPDATE_ROSTERNO);
    };
    EXPECT_EQ(roster(3).server(), 1);  // the club has one roster
    EXPECT_EQ(roster(0).server(), 1);
    ASSERT_TRUE(roster(1).isOK());
    EXPECT_EQ(Info().playRosterNo, 1);

    ASSERT_TRUE(Ask([] { return GProtocol::OnSend_R_SEASON_BEGIN(1); }, GProtocol::OnRecv_A_SEASON_BEGIN).isOK());
    ASSERT_TRUE(Start(2).isOK());
    EXPECT_EQ(roster(1).server(), 2);  // games are waiting
}

TEST_F(SeasonService, TheMatchServerRefusesAGameThatIsNotWaiting) {
    Ask([] { return GProtocol::OnSend_R_SEASON_UPDATE_TEAM(202001); }, GProtocol::OnRecv_A_SEASON_UPDATE_TEAM);
    Ask([] { return GProtocol::OnSend_R_SEASON_BEGIN(1); }, GProtocol::OnRecv_A_SEASON_BEGIN);
    ASSERT_TRUE(Start(1).isOK());
    PacketRead named = GameSession::Reader(*session_->Receive());
    ASSERT_TRUE(GProtocol::OnRecv_E_MATCH_SERVER(named).isOK());
    const std::vector<Net::Frame> first = PlayOnMatchServer();
    EXPECT_EQ(Info().playCount, 0);

    // The batch is played: the same uid logs in no more.
    GameSession again(server_->matchPort());
    const Net::Frame refused = again.ExchangeLast(
        [&] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(login_, SeasonManager::Inst().matchSvr->matchUID); });
    PacketRead reader(Net::SERVER_TYPE::ASERVER, refused.packetType, refused.body);
    EXPECT_FALSE(Result(reader, 0).isOK());
    // The next batch may start now.
    EXPECT_TRUE(Start(1).isOK());
}

}  // namespace
