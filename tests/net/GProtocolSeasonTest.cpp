/*
 * Feeds hand-built season answers and match server events to GProtocol and checks the state they
 * leave in SeasonManager. A WireBody collects the fields in wire order, Game or Match wraps its
 * bytes as a packet from the game server or the match server, and a handler reads it into the
 * season info, ranks, records, rounds or live match. The match event tests call Start first so
 * that they have a season without a load answer. The last test goes the other way and inspects
 * queued requests. The season and the queue are process-wide, so the fixture resets them around
 * each test.
 */
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/TeamRecord.h"
#include "club/season/SeasonManager.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "tables/PlayerTBL.h"
#include "tests/net/LoadFixture.h"
#include "tests/net/WireBody.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
using NetTest::WireBody;

// The season answers and the match server's season events as the servers write them, read into
// the season manager of a loaded client.
class GProtocolSeason : public NetTest::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        SeasonManager::Inst().Initialize();
        NetworkManager::Inst().ResetSendQ();
    }
    void TearDown() override {
        // The season is destroyed before the base fixture is torn down, the reverse of the order
        // in SetUp.
        SeasonManager::Inst().Destroy();
        NetworkManager::Inst().ResetSendQ();
        LoadFixture::TearDown();
    }
    static PacketRead Game(PROTOCOL_TYPE type, const WireBody& body) {
        return PacketRead(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type), body.bytes);
    }
    // Match events have their own number type, PROTOCOL_TYPE_AX, and come from ASERVER. The server
    // type is passed along with the number, since both enums are cast to the same 16 bits.
    static PacketRead Match(PROTOCOL_TYPE_AX type, const WireBody& body) {
        return PacketRead(Net::SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(type), body.bytes);
    }
    // series, level, team, round, match, play count, speed, roster.
    static WireBody& Info(WireBody& body, int series, int level, int team, int round, int match, int plays) {
        // The fields add up to 4 + 1 + 4 + 4 + 4 + 1 + 4 + 1 = 23 bytes. Speed 2 and roster 1 are
        // fixed here, which is where the load test gets the last two values it expects.
        return body.i32(series).u8(level).i32(team).i32(round).i32(match).u8(plays).i32(2).u8(1);
    }
    static WireBody& Record(WireBody& body, int teamID, int playerID) {
        body.i32(teamID).i32(playerID);
        // Each value equals its position from 1 to 18, so a check on a record tells which wire
        // slot it was read from.
        for (int v = 1; v <= 18; ++v) body.i32(v);
        return body;
    }
    // Returns the first player of the wanted kind with a number from 10001 to 10099, or 0 when the
    // table has none. Callers that need a real player should check for 0, as the load test does.
    static int FirstPlayer(bool pitcher) {
        for (int id = 10001; id < 10100; ++id) {
            const PlayerData* data = PlayerTBL::GetData(id);
            if (data && data->IsPitcher() == pitcher) return id;
        }
        return 0;
    }
    // Strikes are written before balls, the reverse of how the count is displayed. Passing 1
    // strike and 3 balls must therefore show as 3-1.
    static WireBody& InningState(WireBody& body, int inning, int half, int outs, int strikes, int balls) {
        return body.u8(inning).u8(half).u8(outs).u8(strikes).u8(balls);
    }
    static WireBody& EmptyBases(WireBody& body) {
        // Three bases with a team and a player each make six zeros, 24 bytes in all.
        for (int i = 0; i < 6; ++i) body.i32(0);
        return body;
    }
    static SeasonManager& Season() { return SeasonManager::Inst(); }
};

TEST_F(GProtocolSeason, TheLoadStartsTheLeagueAndFillsRanksAndRecordsOfItsFourClubs) {
    const int pitcherID = FirstPlayer(true);
    const int batterID = FirstPlayer(false);
    ASSERT_NE(pitcherID, 0);
    ASSERT_NE(batterID, 0);
    WireBody info;
    Info(info, 1, 3, 202003, 2, 5, 0);
    ASSERT_EQ(info.bytes.size(), 23u);  // the info record
    // Copying the info keeps the 23-byte record apart from the rest of the answer, which is
    // appended to the copy only.
    WireBody body = info;
    // Two rank entries follow, each with team, rank, wins, losses and draws: this club is first
    // with 4 wins, 1 loss and no draw.
    body.u8(2).i32(202003).i32(1).u8(4).u8(1).u8(0);
    body.i32(999999).i32(1).u8(9).u8(9).u8(9);  // a club outside the league is ignored
    // The count of player records. Both have the same 18 values on the wire, although one is for a
    // pitcher and the other for a batter.
    body.u8(2);
    Record(body, 202003, pitcherID);
    Record(body, 202001, batterID);
    PacketRead reader = Game(PROTOCOL_TYPE::A_SEASON_LOAD, body);

    EXPECT_TRUE(GProtocol::OnRecv_A_SEASON_LOAD(reader).isOK());
    EXPECT_EQ(reader.Remaining(), 0u);  // the batter's last 3 values were read and dropped
    const SeasonInfo& held = *Season().seasonInfo;
    EXPECT_EQ(held.seriesType, SeasonInfo::SeriesType::PANNENT_RACE);
    EXPECT_EQ(std::vector<int>({held.seasonLevel, held.teamID, held.roundNo, held.matchNo, held.playCount,
                                held.playSpeed, held.playRosterNo}),
              std::vector<int>({3, 202003, 2, 5, 0, 2, 1}));
    ASSERT_TRUE(Season().matchInfo);
    const SeasonRank::Team* own = Season().seasonRank->Find(202003);
    ASSERT_TRUE(own);
    EXPECT_EQ(std::vector<int>({own->rank, own->winCount, own->loseCount, own->drawCount}), std::vector<int>({1, 4, 1, 0}));
    // Skipping the unknown club must still consume its entry, or the records after it would be
    // misread.
    EXPECT_FALSE(Season().seasonRank->Find(999999));
    const auto ownBook = Season().seasonRecord->Find(202003);
    ASSERT_TRUE(ownBook);
    const auto pitcher = ownBook->FindPitcherRecord(pitcherID, pitcherID);
    ASSERT_TRUE(pitcher);
    // A pitcher's record takes all 18 values, so its last field holds 18, while the batter's last
    // field below holds 15.
    EXPECT_EQ(pitcher->GetRecord(PitcherRecord::Type::PError), 18);
    const auto batter = Season().seasonRecord->Find(202001)->FindBatterRecord(batterID, batterID);
    ASSERT_TRUE(batter);
    EXPECT_EQ(batter->GetRecord(BatterRecord::Type::BError), 15);
}

TEST_F(GProtocolSeason, TheResultAnswersApplyOnlyWhenOK) {
    struct Case {
        const char* name;
        PROTOCOL_TYPE type;
        WireBody body;
        Net::Result (*read)(PacketRead&);
        std::vector<int> expected;  // series, level, team, play count, speed, roster
    };
    // The series starts from NONE, so the 1 expected after the begin case can only come from that
    // answer.
    Season().seasonInfo->seriesType = SeasonInfo::SeriesType::NONE;
    const std::vector<Case> cases = {
        {"team", PROTOCOL_TYPE::A_SEASON_UPDATE_TEAM, WireBody().u8(0).i32(202003).i32(100).i32(5),
         &GProtocol::OnRecv_A_SEASON_UPDATE_TEAM, {0, 0, 202003, 0, 0, 0}},
        {"begin from NONE", PROTOCOL_TYPE::A_SEASON_BEGIN, WireBody().u8(0).u8(3), &GProtocol::OnRecv_A_SEASON_BEGIN,
         {1, 3, 202003, 0, 0, 0}},
        {"failed start", PROTOCOL_TYPE::A_SEASON_MATCHSTART, WireBody().u8(7), &GProtocol::OnRecv_A_SEASON_MATCHSTART,
         {1, 3, 202003, 0, 0, 0}},
        {"start", PROTOCOL_TYPE::A_SEASON_MATCHSTART, WireBody().u8(0).u8(5).i32(2),
         &GProtocol::OnRecv_A_SEASON_MATCHSTART, {1, 3, 202003, 5, 2, 0}},
        {"roster", PROTOCOL_TYPE::A_SEASON_UPDATE_ROSTERNO, WireBody().u8(0).u8(2),
         &GProtocol::OnRecv_A_SEASON_UPDATE_ROSTERNO, {1, 3, 202003, 5, 2, 2}},
    };
    // The cases share one season info and build on each other, so their order matters: the team
    // set by the first is still expected in the last. The failed start expects the same values as
    // the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PacketRead reader = Game(c.type, c.body);
        // The result is not checked, because one case fails on purpose; what counts is the state
        // left behind.
        c.read(reader);
        const SeasonInfo& i = *Season().seasonInfo;
        EXPECT_EQ(std::vector<int>({static_cast<int>(i.seriesType), i.seasonLevel, i.teamID, i.playCount, i.playSpeed,
                                    i.playRosterNo}),
                  c.expected);
    }
}

TEST_F(GProtocolSeason, TheMatchServerIsStoredOnlyWhenItCanBeReached) {
    // The port is two little-endian bytes: 39 30 is 0x3039, or 12345.
    PacketRead good = Game(PROTOCOL_TYPE::E_MATCH_SERVER, WireBody().u8(0).i32(77).u8(1).ascii("127.0.0.1").u8(0x39).u8(0x30));
    EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_SERVER(good).isOK());
    EXPECT_EQ(Season().matchSvr->matchUID, 77);
    EXPECT_EQ(Season().matchSvr->matchSvrAdress, "127.0.0.1");
    EXPECT_EQ(Season().matchSvr->matchSvrPort, 12345);

    Engine::LogCapture log;
    // The result byte is 0 as in the good answer, yet the answer must be refused, and match 78
    // must not replace the stored 77.
    PacketRead bad = Game(PROTOCOL_TYPE::E_MATCH_SERVER, WireBody().u8(0).i32(78).u8(1).ascii("").u8(0).u8(0));
    EXPECT_FALSE(GProtocol::OnRecv_E_MATCH_SERVER(bad).isOK());
    EXPECT_EQ(Season().matchSvr->matchUID, 77);
    PacketRead failed = Game(PROTOCOL_TYPE::E_MATCH_SERVER, WireBody().u8(3));
    EXPECT_FALSE(GProtocol::OnRecv_E_MATCH_SERVER(failed).isOK());
    EXPECT_EQ(Season().matchSvr->matchUID, 77);
}

TEST_F(GProtocolSeason, TheFullStateAndTheTurnFillTheLiveMatch) {
    Season().Start(std::make_shared<SeasonInfo>());
    WireBody info;
    InningState(info, 1, 0, 0, 0, 0).i32(2).i32(999).f64(45000.5);
    // Each side is a team, two ints, three bytes and four buff values, 31 bytes in all.
    for (int team : {202003, 202001}) {
        info.i32(team).i32(1).i32(2).u8(0).u8(0).u8(0);
        for (int buff = 0; buff < 4; ++buff) info.i32(buff + 1);
    }
    // The count covers both player entries, including the one whose team is unknown, so that one
    // has to be read through before it is dropped.
    info.u8(2).i32(202003).i32(10001).i32(5).i32(1).i32(1).u8(2).u8(0);
    info.i32(555).i32(10002).i32(5).i32(1).i32(1).u8(2).u8(0);  // no such team: skipped
    // A second list gives the player's current position and index; the 7 and 3 checked below come
    // from here.
    info.u8(1).i32(202003).i32(10001).u8(7).u8(3);
    // One score entry: inning 1, half 0 for the top, 2 runs. The leading 1 is the count.
    info.u8(1).u8(1).u8(0).u8(2);
    EmptyBases(info);
    PacketRead full = Match(PROTOCOL_TYPE_AX::E_MATCH_INFO, info);
    EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_INFO(full).isOK());
    EXPECT_EQ(full.Remaining(), 0u);
    // The reference is kept across the turn event below, so that event must update this same match
    // object in place.
    const Match::MatchInfo& match = *Season().matchInfo;
    EXPECT_EQ(match.info.playTime, 0);  // 999 ms is 0 s
    ASSERT_TRUE(match.lstTeam);
    ASSERT_EQ(match.lstTeam->size(), 2u);
    const Match::MatchInfo::Player* player = match.FindTeam(202003)->FindPlayer(10001);
    ASSERT_TRUE(player);
    EXPECT_EQ(std::make_pair(player->current_pos, player->current_idx), std::make_pair(7, 3));
    EXPECT_EQ(match.FindScore(1, Match::InningType::Top)->inningScore, 2);

    WireBody turn;
    InningState(turn, 7, 1, 2, 1, 3).i32(61000);
    turn.i32(202003).u8(4).u8(57).u8(0);
    turn.i32(202001).u8(2).u8(12).u8(0);
    turn.u8(0);
    EmptyBases(turn);
    // State 5, time 4, two sides of 7, one byte and the bases' 24 add up to 48.
    ASSERT_EQ(turn.bytes.size(), 48u);
    PacketRead refresh = Match(PROTOCOL_TYPE_AX::E_MATCH_TURN, turn);
    EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_TURN(refresh).isOK());
    // Play time arrives in milliseconds and is held in whole seconds: 61000 becomes 61.
    EXPECT_EQ(match.info.playTime, 61);
    EXPECT_EQ(match.CountText(), "3-1  2 OUT");  // strikes came before balls on the wire
    EXPECT_EQ(match.PitchText(), "PITCH : 57");  // the away side fields in the bottom half
}

// The match server streams a batch's games one after the other: the next game's full state
// starts its scoreboard afresh, without the runs or runners of the game before.
TEST_F(GProtocolSeason, TheNextGamesFullStateReplacesThePreviousGamesScoresAndRunners) {
    Season().Start(std::make_shared<SeasonInfo>());
    // Sends a full state with the given number of scored innings, 3 runs in the top of each. Any
    // scores also put a runner on all three bases, so one argument switches between a game under
    // way and a fresh one.
    const auto fullState = [](int away, int home, int scores) {
        WireBody info;
        InningState(info, 1, 0, 0, 0, 0).i32(1).i32(0).f64(45000.5);
        for (int team : {away, home}) {
            info.i32(team).i32(1).i32(2).u8(0).u8(0).u8(0);
            for (int buff = 0; buff < 4; ++buff) info.i32(0);
        }
        // Both player lists are empty here, and the third byte is the score count.
        info.u8(0).u8(0).u8(static_cast<std::uint8_t>(scores));
        for (int inning = 1; inning <= scores; ++inning) info.u8(static_cast<std::uint8_t>(inning)).u8(0).u8(3);
        // The team number is sent even for an empty base, so a player number of 0 is what must
        // mean that nobody is on it.
        for (int base = 1; base <= 3; ++base) info.i32(1001).i32(scores > 0 ? 10010 + base : 0);
        PacketRead reader = Match(PROTOCOL_TYPE_AX::E_MATCH_INFO, info);
        EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_INFO(reader).isOK());
        EXPECT_EQ(reader.Remaining(), 0u);
    };
    fullState(202003, 202001, 4);
    // Taken before the second full state and read after it, so the handler must refill this object
    // instead of putting a new one in its place.
    const Match::MatchInfo& match = *Season().matchInfo;
    // Four innings of 3 runs each give 12; the call without an inning returns the total for that
    // half.
    EXPECT_EQ(match.FindScore(Match::InningType::Top), 12);
    EXPECT_TRUE(match.HasRunner(2));

    fullState(202002, 202003, 0);
    EXPECT_EQ(match.FindScore(Match::InningType::Top), 0);
    // The entry itself must be gone, not merely set to zero, hence the null check beside the
    // total.
    EXPECT_EQ(match.FindScore(1, Match::InningType::Top), nullptr);
    for (int base = 1; base <= 3; ++base) EXPECT_FALSE(match.HasRunner(base)) << base;
    EXPECT_EQ(match.FindTeam(Match::InningType::Top)->teamID, 202002);
}

TEST_F(GProtocolSeason, AGameEndAddsEachSideOnceAndStillAppliesItsRecords) {
    Season().Start(std::make_shared<SeasonInfo>());
    const int batterID = FirstPlayer(false);
    // Builds the end of match 4. The given value is both the bottom side's score and all 18 values
    // of the batter's record, so one number shows which of the two events each of them came from.
    auto end = [&](int gameValue) {
        WireBody body;
        body.i32(4);
        body.i32(202003).i32(5).u8(0).i32(10001).i32(600);
        body.i32(202001).i32(gameValue).u8(1).i32(10002).i32(600);
        body.u8(1).i32(202001).i32(batterID);
        for (int v = 0; v < 18; ++v) body.i32(gameValue);
        return body;
    };
    PacketRead first = Match(PROTOCOL_TYPE_AX::E_MATCH_END, end(2));
    GProtocol::OnRecv_E_MATCH_END(first);
    PacketRead again = Match(PROTOCOL_TYPE_AX::E_MATCH_END, end(3));
    GProtocol::OnRecv_E_MATCH_END(again);

    EXPECT_EQ(Season().seasonInfo->matchNo, 4);
    ASSERT_TRUE(Season().seasonRound->lstRound);
    // Two events with two sides each would make four entries; the repeat of match 4 must not add
    // its own.
    EXPECT_EQ(Season().seasonRound->lstRound->size(), 2u);
    EXPECT_EQ(Season().seasonRound->FindRound(Match::InningType::Bottom, 4)->score, 2);  // the first stays
    const auto batter = Season().seasonRecord->Find(202001)->FindBatterRecord(batterID, batterID);
    ASSERT_TRUE(batter);
    EXPECT_EQ(batter->GetRecord(BatterRecord::Type::Game), 3);  // the second game's season totals were applied

    // The round end carries the next values directly: round number 3, then play count 2 as a byte.
    PacketRead round = Match(PROTOCOL_TYPE_AX::E_ROUND_END, WireBody().i32(3).u8(2));
    GProtocol::OnRecv_E_ROUND_END(round);
    EXPECT_EQ(std::make_pair(Season().seasonInfo->roundNo, Season().seasonInfo->playCount), std::make_pair(3, 2));
}

TEST_F(GProtocolSeason, RequestsLockTheirNumberAndTheUserStatusGoesToTheMatchServerUnlocked) {
    EXPECT_TRUE(GProtocol::OnSend_R_SEASON_MATCHSTART(3).isOK());
    // The first request is still unanswered, so its number is locked and the second is refused on
    // the client side.
    EXPECT_EQ(GProtocol::OnSend_R_SEASON_MATCHSTART(3).client(), Net::Result::ClientLocked);
    EXPECT_TRUE(GProtocol::OnSend_N_USER_STATUS(4).isOK());
    EXPECT_TRUE(GProtocol::OnSend_N_USER_STATUS(4).isOK());
    const auto& queue = NetworkManager::Inst().SendQ();
    // One match start and two user statuses; the refused request must not have been queued.
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_SEASON_MATCHSTART));
    EXPECT_EQ(queue[0]._buff, std::vector<std::uint8_t>({3}));
    EXPECT_EQ(queue[1].serverType, Net::SERVER_TYPE::ASERVER);
    EXPECT_EQ(queue[1]._buff, std::vector<std::uint8_t>({4}));
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE_AX::N_USER_STATUS));
}

}  // namespace
