#include "GameSession.h"

#include "base/net/body/SeasonBodies.h"
#include "base/net/body/VersusBodies.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/TeamRecord.h"
#include "club/season/SeasonManager.h"
#include "net/match/GamePlaySceneProtocol.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace SeasonServiceTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
using Net::Result;

// A new club's season against the local server, every answer and event read by the client's
// codecs into the season manager. The match server's play clock runs as fast as the test asks:
// by default every message is due at once.
class SeasonService : public NetTest::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        SeasonManager::Inst().Initialize();
        StartServer(0.0);
    }
    void StartServer(double realPerPlay) {
        session_.reset();
        server_.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove_all(entry.path());
        DevServer::LocalServerOptions options = DevServerTest::ServerOptions(folder_.path());
        options.seasonClock.realPerPlay = realPerPlay;
        options.seasonClock.nowMs = [this] { return probeClock_.load(); };
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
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
    // A series of the own club begun and a batch of games started; the match server named.
    void BeginBatch(int games) {
        ASSERT_TRUE(Ask([] { return GProtocol::OnSend_R_SEASON_UPDATE_TEAM(202001); }, GProtocol::OnRecv_A_SEASON_UPDATE_TEAM).isOK());
        ASSERT_TRUE(Ask([] { return GProtocol::OnSend_R_SEASON_BEGIN(1); }, GProtocol::OnRecv_A_SEASON_BEGIN).isOK());
        ASSERT_TRUE(Start(games).isOK());
        const auto named = session_->Receive();
        ASSERT_TRUE(named);
        PacketRead reader = GameSession::Reader(*named);
        ASSERT_TRUE(GProtocol::OnRecv_E_MATCH_SERVER(reader).isOK());
        named_ = *SeasonManager::Inst().matchSvr;
    }
    std::unique_ptr<GameSession> LogInToMatch() {
        auto match = std::make_unique<GameSession>(named_.matchSvrPort);
        match->Exchange([&] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(login_, named_.matchUID); });
        return match;
    }
    void SetPlaySpeed(int speed) {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        db.Prepare("UPDATE season_state SET play_speed = ?1").Bind(1, speed).Run();
    }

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
                case PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN: {
                    EXPECT_TRUE(Result(reader, 0).isOK());
                    const auto answer = Net::ReadBody<Net::BodyAx::A_ACCOUNT_LOGIN>(reader);
                    EXPECT_EQ(answer.port, server_->matchPort());
                    EXPECT_EQ(answer.address, "127.0.0.1");
                    break;
                }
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
    std::atomic<std::int64_t> probeClock_{1000};
    MatchSvrInfo named_;
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
    Net::Body::R_ACCOUNT_LOGIN login_;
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

// What the season's record books hold: batters' games and pitchers' games over all clubs.
std::pair<int, int> RecordedGames() {
    int batterGames = 0;
    int pitcherGames = 0;
    for (const auto& book : SeasonManager::Inst().seasonRecord->teamRecord) {
        for (const auto& batter : book->batterRecords()) batterGames += batter->GetRecord(BatterRecord::Type::Game);
        for (const auto& pitcher : book->pitcherRecords()) pitcherGames += pitcher->GetRecord(PitcherRecord::Type::Game);
    }
    return {batterGames, pitcherGames};
}

// A game's players get their season records: sent with the game's end, kept in the store and
// sent again with the season's load, added up game by game.
TEST_F(SeasonService, TheGamesPlayersKeepTheirSeasonRecords) {
    ASSERT_TRUE(Load().isOK());
    ASSERT_NO_FATAL_FAILURE(BeginBatch(1));
    PlayOnMatchServer();
    // Two lineups of nine batters and a pitcher each played the game.
    EXPECT_EQ(RecordedGames(), std::make_pair(18, 2));
    int hits = 0;
    for (const auto& book : SeasonManager::Inst().seasonRecord->teamRecord)
        for (const auto& batter : book->batterRecords())
            hits += batter->GetRecord(BatterRecord::Type::Hit1) + batter->GetRecord(BatterRecord::Type::Hit2) +
                    batter->GetRecord(BatterRecord::Type::Homerun);
    int allowed = 0;
    for (const auto& book : SeasonManager::Inst().seasonRecord->teamRecord)
        for (const auto& pitcher : book->pitcherRecords()) allowed += pitcher->GetRecord(PitcherRecord::Type::PHit);
    EXPECT_EQ(hits, allowed);

    // The next game against another club; the season loaded afresh carries both games.
    ASSERT_TRUE(Start(1).isOK());
    PacketRead named = GameSession::Reader(*session_->Receive());
    ASSERT_TRUE(GProtocol::OnRecv_E_MATCH_SERVER(named).isOK());
    PlayOnMatchServer();
    SeasonManager::Inst().Initialize();
    ASSERT_TRUE(Load().isOK());
    EXPECT_EQ(RecordedGames(), std::make_pair(36, 4));
    const auto own = SeasonManager::Inst().seasonRecord->Find(202001);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->batterRecords().size(), 9u);
    for (const auto& batter : own->batterRecords()) EXPECT_EQ(batter->GetRecord(BatterRecord::Type::Game), 2);

    // A new series starts its records afresh.
    ASSERT_TRUE(Ask([] { return GProtocol::OnSend_R_SEASON_BEGIN(1); }, GProtocol::OnRecv_A_SEASON_BEGIN).isOK());
    SeasonManager::Inst().Initialize();
    ASSERT_TRUE(Load().isOK());
    EXPECT_EQ(RecordedGames(), std::make_pair(0, 0));
}

// The match server's game uid selects a game, and only its own account watches it: another
// account that has the uid (guessed or seen) is refused, and the owner is still let in.
TEST_F(SeasonService, AnotherAccountWithTheGamesUidIsRefused) {
    ASSERT_NO_FATAL_FAILURE(BeginBatch(1));
    Net::Body::R_ACCOUNT_LOGIN other = login_;
    other.userID = "id-season-other";
    GameSession(server_->gamePort()).CreateClub(other);

    GameSession thief(named_.matchSvrPort);
    const Net::Frame refused = thief.ExchangeLast([&] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(other, named_.matchUID); });
    PacketRead reader(Net::SERVER_TYPE::ASERVER, refused.packetType, refused.body);
    EXPECT_FALSE(Result(reader, 0).isOK());
    EXPECT_EQ(reader.Remaining(), 0u);

    const auto owner = LogInToMatch();
    const auto first = owner->Receive();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_INFO));
}

// Each batch gets a uid of its own, drawn afresh: none is handed out twice.
TEST_F(SeasonService, EveryBatchGetsAUidNeverHandedOutBefore) {
    std::vector<std::int32_t> uids;
    ASSERT_NO_FATAL_FAILURE(BeginBatch(1));
    for (int batch = 0; batch < 4; ++batch) {
        if (batch > 0) {
            ASSERT_TRUE(Start(1).isOK());
            PacketRead named = GameSession::Reader(*session_->Receive());
            ASSERT_TRUE(GProtocol::OnRecv_E_MATCH_SERVER(named).isOK());
        }
        uids.push_back(SeasonManager::Inst().matchSvr->matchUID);
        PlayOnMatchServer();
    }
    std::vector<std::int32_t> distinct = uids;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(distinct.size(), uids.size());
    EXPECT_EQ(std::count(uids.begin(), uids.end(), 0), 0);
}

std::int32_t PlayTime(const Net::Frame& turn) {
    PacketRead reader(Net::SERVER_TYPE::ASERVER, turn.packetType, turn.body);
    return Net::ReadBody<Net::BodyAx::E_MATCH_TURN>(reader).playTimeMs;
}

// Each turn leaves when its play time comes, a turn's time apart at the play speed; the game's
// end and the round's end follow the last one.
TEST_F(SeasonService, EachTurnIsStreamedWhenItsTimeComesAtThePlaySpeed) {
    constexpr double RealPerPlay = 6e-4;  // 3 ms a turn at speed 4
    StartServer(RealPerPlay);
    ASSERT_NO_FATAL_FAILURE(BeginBatch(1));
    SetPlaySpeed(4);
    const auto begun = std::chrono::steady_clock::now();
    const auto match = LogInToMatch();
    std::vector<std::pair<Net::Frame, double>> frames;  // with the milliseconds since the login
    while (frames.empty() || frames.back().first.packetType != static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_ROUND_END)) {
        auto next = match->Receive();
        ASSERT_TRUE(next);
        frames.emplace_back(std::move(*next),
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
    }
    ASSERT_GE(frames.size(), 30u);
    EXPECT_EQ(frames.front().first.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_INFO));
    EXPECT_EQ(frames[frames.size() - 2].first.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_END));
    PacketRead info(Net::SERVER_TYPE::ASERVER, frames.front().first.packetType, frames.front().first.body);
    GProtocol::OnRecv_E_MATCH_INFO(info);
    EXPECT_EQ(SeasonManager::Inst().matchInfo->info.playSpeed, 4);
    for (std::size_t i = 1; i + 2 < frames.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(frames[i].first.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_TURN));
        EXPECT_EQ(PlayTime(frames[i].first), static_cast<std::int32_t>(i) * 5000);  // 20 s a turn at speed 4
        // Never before its time (the server's start follows the login sent here).
        EXPECT_GE(frames[i].second, static_cast<double>(i) * 5000 * RealPerPlay);
    }
    // The game's play seconds are the last turn's time.
    PacketRead end(Net::SERVER_TYPE::ASERVER, frames[frames.size() - 2].first.packetType, frames[frames.size() - 2].first.body);
    GProtocol::OnRecv_E_MATCH_END(end);
    const SeasonRound::Round* mine = SeasonManager::Inst().GetUserRound(0);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->playSecond, static_cast<int>((frames.size() - 3) * 5));
}

// A connection that closes stops its stream: the game under way is neither stored nor counted,
// the one that ended is, and the same game is played again from its start on the next login.
TEST_F(SeasonService, ADisconnectStopsTheStreamAndTheStoreKeepsOnlyTheEndedGames) {
    StartServer(1e-4);  // 2 ms a turn
    ASSERT_NO_FATAL_FAILURE(BeginBatch(2));
    std::vector<Net::Frame> second;
    {
        const auto match = LogInToMatch();
        match->ReceiveUntil(static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_ROUND_END));
        second = match->ReceiveUntil(static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_TURN));
    }
    const auto stored = [this](int matchNo, int playCount, int games) {
        SeasonManager::Inst().Initialize();
        ASSERT_TRUE(Load().isOK());
        EXPECT_EQ(Info().matchNo, matchNo);
        EXPECT_EQ(Info().playCount, playCount);
        int sides = 0;
        for (const auto& team : SeasonManager::Inst().seasonRank->teamRanks) sides += team.winCount + team.loseCount + team.drawCount;
        EXPECT_EQ(sides, 2 * games);
    };
    stored(1, 1, 1);
    // Long after the stopped game would have ended, nothing more was stored.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    stored(1, 1, 1);

    const auto again = LogInToMatch();
    const std::vector<Net::Frame> replay = again->ReceiveUntil(static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_ROUND_END));
    ASSERT_GE(replay.size(), 2u);
    EXPECT_EQ(replay[1].body, second[1].body);  // the same first turn
    stored(2, 0, 2);
}

// A stream waiting for its next turn does not hold the server's shutdown: at real time a turn is
// 20 seconds away.
TEST_F(SeasonService, TheServerStopsWithoutWaitingForAStreamsNextTurn) {
    StartServer(1.0);
    ASSERT_NO_FATAL_FAILURE(BeginBatch(3));
    const auto match = LogInToMatch();
    const auto info = match->Receive();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_INFO));
    const auto stopping = std::chrono::steady_clock::now();
    session_.reset();
    server_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(5));
    EXPECT_TRUE(match->ClosedByServer());
}

// A client that plays the game itself (not the season's watcher) gets a latency probe before
// every turn and answers it through its game-play scene; the next probe carries the round trip
// in the server's milliseconds, which the client's watch compares as it comes.
TEST_F(SeasonService, WhileTheClientPlaysEveryTurnGoesWithAProbeTheWatchAnswers) {
    StartServer(2.5e-3);  // 50 ms a turn
    ASSERT_NO_FATAL_FAILURE(BeginBatch(1));
    const auto match = LogInToMatch();
    match->Send([] { return GProtocol::OnSend_N_USER_STATUS(3); });  // Play

    GamePlaySceneServices services;
    std::vector<std::string> boxes;
    services.showBox = [&](const std::string& text) { boxes.push_back(text); };
    services.gameState = [] { return Match::GameStateType::Control; };
    services.matchProtocol = [] { return nullptr; };
    services.globalRecvAx = [](PROTOCOL_TYPE_AX type, PacketRead&) { ADD_FAILURE() << "fallback " << static_cast<int>(type); };
    services.limits = {200.0f, 300.0f, 3.0f};
    GamePlaySceneProtocol watch(std::move(services));

    std::vector<std::uint32_t> probes;
    std::vector<std::uint32_t> figures;
    std::vector<std::size_t> boxesAt;
    bool probed = false;  // the turn just read came after a probe
    int turnsProbed = 0;
    while (probes.size() < 6) {
        const auto frame = match->Receive();
        ASSERT_TRUE(frame);
        const auto type = static_cast<PROTOCOL_TYPE_AX>(frame->packetType);
        if (type == PROTOCOL_TYPE_AX::E_MATCH_INFO) continue;
        if (type == PROTOCOL_TYPE_AX::E_MATCH_TURN) {
            if (probed) {
                ++turnsProbed;
            } else {
                EXPECT_TRUE(probes.empty()) << "a turn without its probe";
            }
            probed = false;
            continue;
        }
        ASSERT_EQ(type, PROTOCOL_TYPE_AX::E_MATCH_LATENCY);
        PacketRead peek(Net::SERVER_TYPE::ASERVER, frame->packetType, frame->body);
        const auto probe = Net::ReadBody<Net::BodyAx::E_MATCH_LATENCY>(peek);
        probes.push_back(probe.probe);
        figures.push_back(probe.latency);
        probed = true;
        // The answer takes 350 of the server's milliseconds.
        probeClock_ += 350;
        const std::size_t before = boxes.size();
        match->Send([&] {
            PacketRead reader(Net::SERVER_TYPE::ASERVER, frame->packetType, frame->body);
            watch.OnRecvMessageAx(type, reader);
            return Net::Result::OK;
        });
        if (boxes.size() > before) boxesAt.push_back(probes.size());
    }
    EXPECT_EQ(probes, std::vector<std::uint32_t>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(figures, std::vector<std::uint32_t>({0, 350, 350, 350, 350, 350}));
    EXPECT_GE(turnsProbed, 5);
    // Three reports above the force-move ping in a row, from the second probe on.
    EXPECT_EQ(boxesAt, std::vector<std::size_t>({4, 5, 6}));
    for (const std::string& box : boxes) EXPECT_EQ(box, GamePlaySceneProtocol::ForceMoveText);
    EXPECT_EQ(watch.pingInsecurityLimitCount(), 5);
}

}  // namespace

}  // namespace SeasonServiceTestLocal
