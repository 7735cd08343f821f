/*
 * Encodes season answers and match server events into messages, feeds them to the GProtocol
 * receive functions and checks the season info, ranks, records, rounds and live match that result.
 * Message() builds the packet, the receive function writes into the SeasonManager singleton, and
 * the tests read that back through Season(). Tests that send match events without a load answer
 * first call Start with a fresh SeasonInfo. The last test goes the other way, looking at locks and
 * at what two kinds of request leave in the send queue.
 */
#include "base/net/body/SeasonBodies.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/TeamRecord.h"
#include "club/season/SeasonManager.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "net/requests/Packet.h"
#include "tables/card/PlayerTBL.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace GProtocolSeasonTestLocal {

namespace {

using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
namespace Body = Net::Body;
namespace BodyAx = Net::BodyAx;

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
        // Undoes SetUp in reverse, so the season is gone before the base fixture it was built on.
        SeasonManager::Inst().Destroy();
        NetworkManager::Inst().ResetSendQ();
        LoadFixture::TearDown();
    }
    // The whole message as its server writes it: the result byte (where the body has one), then
    // the fields when the result is 0.
    template <Net::MessageBody B>
    static PacketRead Message(const B& body, std::uint8_t result = 0) {
        // The server comes from the body type itself, so the same helper serves game server
        // answers and match server events.
        return PacketRead(B::Server, Net::NumberOf<B>(), Net::MessageBytes(body, result));
    }
    // series, level, team, round, match, play count, speed 2, roster 1.
    static Body::SeasonInfoRecord Info(int series, int level, int team, int round, int match, int plays) {
        // Level and play count are narrowed to one byte each, so an argument above 255 would wrap.
        return {series, static_cast<std::uint8_t>(level), team, round, match, static_cast<std::uint8_t>(plays), 2, 1};
    }
    // With value 0 each counter gets its own position, 1, 2, 3 and so on, which shows where a
    // counter was read from. Any other value fills them all alike; a record of all zeros cannot be
    // made this way.
    static Body::SeasonRecord Record(int teamID, int playerID, int value = 0) {
        Body::SeasonRecord record{teamID, playerID, {}};
        for (std::size_t v = 0; v < record.values.size(); ++v) record.values[v] = value ? value : static_cast<int>(v) + 1;
        return record;
    }
    // Takes the first matching row of the player table among IDs 10001 to 10099, passing over IDs
    // without data. It returns 0 when none fits, which the load test rules out before it uses the
    // IDs.
    static int FirstPlayer(bool pitcher) {
        for (int id = 10001; id < 10100; ++id) {
            const PlayerData* data = PlayerTBL::GetData(id);
            if (data && data->IsPitcher() == pitcher) return id;
        }
        return 0;
    }
    static BodyAx::MatchTeamEntry Side(int teamID, std::array<std::int32_t, 4> buffs = {}) {
        return {teamID, 1, 2, 0, 0, buffs};
    }
    static SeasonManager& Season() { return SeasonManager::Inst(); }
};

TEST_F(GProtocolSeason, TheLoadStartsTheLeagueAndFillsRanksAndRecordsOfItsFourClubs) {
    const int pitcherID = FirstPlayer(true);
    const int batterID = FirstPlayer(false);
    ASSERT_NE(pitcherID, 0);
    ASSERT_NE(batterID, 0);
    // A club outside the league is ignored.
    PacketRead reader = Message(Body::A_SEASON_LOAD{Info(1, 3, 202003, 2, 5, 0),
                                                    {{202003, 1, 4, 1, 0}, {999999, 1, 9, 9, 9}},
                                                    {Record(202003, pitcherID), Record(202001, batterID)}});

    EXPECT_TRUE(GProtocol::OnRecv_A_SEASON_LOAD(reader).isOK());
    EXPECT_EQ(reader.Remaining(), 0u);  // the batter's last 3 values were read and dropped
    const SeasonInfo& held = *Season().seasonInfo;
    // The 1 sent as the series arrives as this enumerator.
    EXPECT_EQ(held.seriesType, SeasonInfo::SeriesType::PANNENT_RACE);
    EXPECT_EQ(std::vector<int>({held.seasonLevel, held.teamID, held.roundNo, held.matchNo, held.playCount,
                                held.playSpeed, held.playRosterNo}),
              std::vector<int>({3, 202003, 2, 5, 0, 2, 1}));
    ASSERT_TRUE(Season().matchInfo);
    const SeasonRank::Team* own = Season().seasonRank->Find(202003);
    ASSERT_TRUE(own);
    EXPECT_EQ(std::vector<int>({own->rank, own->winCount, own->loseCount, own->drawCount}), std::vector<int>({1, 4, 1, 0}));
    EXPECT_FALSE(Season().seasonRank->Find(999999));
    const auto ownBook = Season().seasonRecord->Find(202003);
    ASSERT_TRUE(ownBook);
    // The same ID is passed twice because a record built from the wire uses the player's ID as
    // both its unique ID and its card ID.
    const auto pitcher = ownBook->FindPitcherRecord(pitcherID, pitcherID);
    ASSERT_TRUE(pitcher);
    // The values were filled 1 to 18, so 18 here means the pitcher's last counter came from the
    // last value, while the 15 below shows the batter's sheet ending at the fifteenth.
    EXPECT_EQ(pitcher->GetRecord(PitcherRecord::Type::PError), 18);
    const auto batter = Season().seasonRecord->Find(202001)->FindBatterRecord(batterID, batterID);
    ASSERT_TRUE(batter);
    EXPECT_EQ(batter->GetRecord(BatterRecord::Type::BError), 15);
}

TEST_F(GProtocolSeason, TheResultAnswersApplyOnlyWhenOK) {
    struct Case {
        const char* name;
        PacketRead reader;
        Net::Result (*read)(PacketRead&);
        std::vector<int> expected;  // series, level, team, play count, speed, roster
    };
    // Begin has to move the series from NONE, which counts as 0, to 1, so the starting point is
    // set explicitly.
    Season().seasonInfo->seriesType = SeasonInfo::SeriesType::NONE;
    // The cases run on one shared season and each expected row builds on the one before, so their
    // order matters. The failed start must repeat begin's row unchanged; the good one then sets
    // play count 5 and speed 2, and the roster answer changes the last number alone.
    std::vector<Case> cases;
    cases.push_back({"team", Message(Body::A_SEASON_UPDATE_TEAM{202003, {100, 5}}), &GProtocol::OnRecv_A_SEASON_UPDATE_TEAM,
                     {0, 0, 202003, 0, 0, 0}});
    cases.push_back({"begin from NONE", Message(Body::A_SEASON_BEGIN{3}), &GProtocol::OnRecv_A_SEASON_BEGIN, {1, 3, 202003, 0, 0, 0}});
    cases.push_back({"failed start", Message(Body::A_SEASON_MATCHSTART{}, 7), &GProtocol::OnRecv_A_SEASON_MATCHSTART,
                     {1, 3, 202003, 0, 0, 0}});
    cases.push_back({"start", Message(Body::A_SEASON_MATCHSTART{5, 2}), &GProtocol::OnRecv_A_SEASON_MATCHSTART, {1, 3, 202003, 5, 2, 0}});
    cases.push_back({"roster", Message(Body::A_SEASON_UPDATE_ROSTERNO{2}), &GProtocol::OnRecv_A_SEASON_UPDATE_ROSTERNO,
                     {1, 3, 202003, 5, 2, 2}});
    // Taken by non-const reference because reading advances the case's own reader.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is not checked here, since one case fails on purpose; the season's state
        // afterwards decides. Every message must still be consumed to its end.
        c.read(c.reader);
        EXPECT_EQ(c.reader.Remaining(), 0u);
        const SeasonInfo& i = *Season().seasonInfo;
        EXPECT_EQ(std::vector<int>({static_cast<int>(i.seriesType), i.seasonLevel, i.teamID, i.playCount, i.playSpeed,
                                    i.playRosterNo}),
                  c.expected);
    }
}

TEST_F(GProtocolSeason, TheMatchServerIsStoredOnlyWhenItCanBeReached) {
    PacketRead good = Message(Body::E_MATCH_SERVER{77, 1, "127.0.0.1", 12345});
    EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_SERVER(good).isOK());
    EXPECT_EQ(Season().matchSvr->matchUID, 77);
    EXPECT_EQ(Season().matchSvr->matchSvrAdress, "127.0.0.1");
    EXPECT_EQ(Season().matchSvr->matchSvrPort, 12345);

    Engine::LogCapture log;
    // The result byte is 0, but an empty address with port 0 gives nothing to connect to. The
    // answer is refused and the server stored under 77 has to survive, as it must after the result
    // of 3 below.
    PacketRead bad = Message(Body::E_MATCH_SERVER{78, 1, "", 0});
    EXPECT_FALSE(GProtocol::OnRecv_E_MATCH_SERVER(bad).isOK());
    EXPECT_EQ(Season().matchSvr->matchUID, 77);
    PacketRead failed = Message(Body::E_MATCH_SERVER{}, 3);
    EXPECT_FALSE(GProtocol::OnRecv_E_MATCH_SERVER(failed).isOK());
    EXPECT_EQ(Season().matchSvr->matchUID, 77);
}

TEST_F(GProtocolSeason, TheFullStateAndTheTurnFillTheLiveMatch) {
    Season().Start(std::make_shared<SeasonInfo>());
    BodyAx::E_MATCH_INFO state;
    state.inning = {1, 0, 0, 0, 0};
    state.playSpeed = 2;
    state.playTimeMs = 999;
    state.startDate = 45000.5;
    state.teams = {Side(202003, {1, 2, 3, 4}), Side(202001, {1, 2, 3, 4})};
    state.players = {{202003, 10001, 5, 1, 1, 2, 0}, {555, 10002, 5, 1, 1, 2, 0}};  // no team 555: skipped
    // The player row carries 5 and 1 where the lineup row carries 7 and 3. The check below expects
    // 7 and 3, so the lineup decides the current position and index.
    state.lineup = {{202003, 10001, 7, 3}};
    // Inning 1, half 0, which is the top, with 2 runs.
    state.scores = {{1, 0, 2}};
    PacketRead full = Message(state);
    EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_INFO(full).isOK());
    EXPECT_EQ(full.Remaining(), 0u);
    // This reference is read again after the turn event, so that event must update the match in
    // place; a replaced match would leave it dangling.
    const Match::MatchInfo& match = *Season().matchInfo;
    EXPECT_EQ(match.info.playTime, 0);  // 999 ms is 0 s
    ASSERT_TRUE(match.lstTeam);
    ASSERT_EQ(match.lstTeam->size(), 2u);
    const Match::MatchInfo::Player* player = match.FindTeam(202003)->FindPlayer(10001);
    ASSERT_TRUE(player);
    EXPECT_EQ(std::make_pair(player->current_pos, player->current_idx), std::make_pair(7, 3));
    EXPECT_EQ(match.FindScore(1, Match::InningType::Top)->inningScore, 2);

    // Inning 7, bottom, 2 outs, strike 1, balls 3.
    PacketRead refresh = Message(BodyAx::E_MATCH_TURN{{7, 1, 2, 1, 3}, 61000, {{{202003, 4, 57}, {202001, 2, 12}}}, {}, {}});
    EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_TURN(refresh).isOK());
    EXPECT_EQ(match.info.playTime, 61);
    EXPECT_EQ(match.CountText(), "3-1  2 OUT");  // strikes came before balls on the wire
    EXPECT_EQ(match.PitchText(), "PITCH : 57");  // the away side fields in the bottom half
}

// The match server streams a batch's games one after the other: the next game's full state
// starts its scoreboard afresh, without the runs or runners of the game before.
TEST_F(GProtocolSeason, TheNextGamesFullStateReplacesThePreviousGamesScoresAndRunners) {
    Season().Start(std::make_shared<SeasonInfo>());
    // Delivers one game's opening state: as many top halves as `scores` says, each with 3 runs,
    // and runners on all three bases when there are scores at all.
    const auto fullState = [](int away, int home, int scores) {
        BodyAx::E_MATCH_INFO state;
        state.inning = {1, 0, 0, 0, 0};
        state.playSpeed = 1;
        state.startDate = 45000.5;
        state.teams = {Side(away), Side(home)};
        for (int inning = 1; inning <= scores; ++inning) state.scores.push_back({static_cast<std::uint8_t>(inning), 0, 3});
        // A player ID of 0 leaves the base empty. With 4 scores the bases get 10011, 10012 and
        // 10013; with 0 all three are empty. The array counts bases from 0, while HasRunner counts
        // them from 1.
        for (int base = 0; base < 3; ++base) state.runners[static_cast<std::size_t>(base)] = {1001, scores > 0 ? 10011 + base : 0};
        PacketRead reader = Message(state);
        EXPECT_TRUE(GProtocol::OnRecv_E_MATCH_INFO(reader).isOK());
        EXPECT_EQ(reader.Remaining(), 0u);
    };
    fullState(202003, 202001, 4);
    // Held across the second full state, so the next game has to be filled into this same match
    // object.
    const Match::MatchInfo& match = *Season().matchInfo;
    // 4 innings of 3 runs make 12.
    EXPECT_EQ(match.FindScore(Match::InningType::Top), 12);
    EXPECT_TRUE(match.HasRunner(2));

    fullState(202002, 202003, 0);
    EXPECT_EQ(match.FindScore(Match::InningType::Top), 0);
    // A total of 0 could also come from entries set to zero; the null result shows that the old
    // inning entry is gone.
    EXPECT_EQ(match.FindScore(1, Match::InningType::Top), nullptr);
    for (int base = 1; base <= 3; ++base) EXPECT_FALSE(match.HasRunner(base)) << base;
    // 202003 moved from away to home, so a side kept from the first game would show up here.
    EXPECT_EQ(match.FindTeam(Match::InningType::Top)->teamID, 202002);
}

TEST_F(GProtocolSeason, AGameEndAddsEachSideOnceAndStillAppliesItsRecords) {
    Season().Start(std::make_shared<SeasonInfo>());
    const int batterID = FirstPlayer(false);
    // One number serves as the home side's score and as every counter of the batter's record.
    // Sending 2 and then 3 for the same match number therefore tells which message each stored
    // value came from.
    auto end = [&](int gameValue) {
        return Message(BodyAx::E_MATCH_END{
            4, {{{202003, 5, 0, 10001, 600}, {202001, gameValue, 1, 10002, 600}}}, {Record(202001, batterID, gameValue)}});
    };
    PacketRead first = end(2);
    GProtocol::OnRecv_E_MATCH_END(first);
    PacketRead again = end(3);
    GProtocol::OnRecv_E_MATCH_END(again);

    EXPECT_EQ(Season().seasonInfo->matchNo, 4);
    ASSERT_TRUE(Season().seasonRound->lstRound);
    // Two ends with two sides each still leave two entries, one per side.
    EXPECT_EQ(Season().seasonRound->lstRound->size(), 2u);
    EXPECT_EQ(Season().seasonRound->FindRound(Match::InningType::Bottom, 4)->score, 2);  // the first stays
    const auto batter = Season().seasonRecord->Find(202001)->FindBatterRecord(batterID, batterID);
    ASSERT_TRUE(batter);
    EXPECT_EQ(batter->GetRecord(BatterRecord::Type::Game), 3);  // the second game's season totals were applied

    // Round 3 and play count 2, in the order the check below pairs them.
    PacketRead round = Message(BodyAx::E_ROUND_END{3, 2});
    GProtocol::OnRecv_E_ROUND_END(round);
    EXPECT_EQ(std::make_pair(Season().seasonInfo->roundNo, Season().seasonInfo->playCount), std::make_pair(3, 2));
}

TEST_F(GProtocolSeason, RequestsLockTheirNumberAndTheUserStatusGoesToTheMatchServerUnlocked) {
    EXPECT_TRUE(GProtocol::OnSend_R_SEASON_MATCHSTART(3).isOK());
    // No answer has come in between, so the first request still holds the lock on its number.
    EXPECT_EQ(GProtocol::OnSend_R_SEASON_MATCHSTART(3).client(), Net::Result::ClientLocked);
    EXPECT_TRUE(GProtocol::OnSend_N_USER_STATUS(4).isOK());
    EXPECT_TRUE(GProtocol::OnSend_N_USER_STATUS(4).isOK());
    const auto& queue = NetworkManager::Inst().SendQ();
    // Four sends but three entries: the second match start was refused before it reached the
    // queue, while both status messages went in.
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_SEASON_MATCHSTART));
    EXPECT_EQ(queue[0]._buff, Net::MessageBytes(Body::R_SEASON_MATCHSTART{3}));
    EXPECT_EQ(queue[1].serverType, Net::SERVER_TYPE::ASERVER);
    EXPECT_EQ(queue[1]._buff, Net::MessageBytes(BodyAx::N_USER_STATUS{4}));
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE_AX::N_USER_STATUS));
}

}  // namespace

}  // namespace GProtocolSeasonTestLocal
