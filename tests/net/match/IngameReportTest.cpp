/*
 * Checks the in-match messages in both directions: reports are sent and read back from the send
 * queue by their body type, or packed and compared byte by byte, while incoming bodies are written
 * by hand and given to the readers. A reader is expected to stop at the last byte of its body,
 * which is how a wrong field width or a missed field shows. The tests also cover the state that
 * reports touch: packet locks, the pause for an inning change, the static GameKeeper hooks and the
 * campaign's unreported stage. Since that state outlives a single call, loops set it up and undo
 * it on each pass.
 */
#include "base/EnumNames.h"
#include "club/campaign/CampaignManager.h"
#include "club/card/PlayerBase.h"
#include "club/records/UserPlayPattern.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"
#include "match/data/GameSituation.h"
#include "match/hub/Instance.h"
#include "match/record/GameKeeper.h"
#include "match/setup/DataManager.h"
#include "match/setup/GameLoader.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "net/connection/NetworkManager.h"
#include "net/match/IngameReport.h"
#include "net/requests/Packet.h"
#include "tables/card/PlayerTBL.h"
#include "tests/match/state/MatchFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace IngameReportTestLocal {

namespace {

using Net::IngameReport;
using Net::PacketWriter;
using Bytes = std::vector<std::uint8_t>;

Bytes Body(const PacketWriter& writer) { return Bytes(writer.Body().begin(), writer.Body().end()); }

class IngameReportTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        std::string rows;
        // Ten cards, 1100 to 1109, whose second column is the number less 600, so 1101 goes with
        // 501. The pitchers below take their numbers from this range.
        for (int tid = 1100; tid < 1110; ++tid)
            rows += std::to_string(tid) + "," + std::to_string(tid - 600) + ",1,1,2023,1,202301,310101,7,6,0,0,0,photo,cheer,11,1\n";
        Provide("Player", rows);
        Load(PlayerTBL::Inst());
        NetworkManager::Inst().ResetSendQ();
    }
    void TearDown() override {
        // Empties the queue first, while the base fixture is still set up; the base goes down
        // last, the reverse of SetUp.
        NetworkManager::Inst().ResetSendQ();
        MatchFixture::TearDown();
    }
    static std::shared_ptr<Match::Player> Pitcher(int tid, int slot, float usedStamina) {
        auto card = std::make_shared<PlayerBase>(tid);
        card->SetLineupIndex(slot);
        card->SetLineupPosition(PlayerPosition::RP);
        auto player = std::make_shared<Match::Player>(card);
        // Set directly, so the stamina test can choose fractions without playing a match.
        player->useStaminaTotal = usedStamina;
        return player;
    }
};

// The queued message, read by its body type to its last byte.
template <class B>
B Queued(std::size_t index) {
    const auto& queue = NetworkManager::Inst().SendQ();
    // ASSERT_GT cannot be used in a function that returns a value, so a short queue is recorded as
    // a failure here and a default body is returned instead of indexing past the end.
    EXPECT_GT(queue.size(), index);
    if (queue.size() <= index) return {};
    const NetworkSend& sent = queue[index];
    EXPECT_EQ(sent.packetType, Net::NumberOf<B>());
    EXPECT_EQ(sent.serverType, Net::SERVER_TYPE::GSERVER);
    EXPECT_EQ(sent.eENC, Net::PACKET_ENCRYPT_TYPE::pET_NONE);
    Net::PacketRead reader(Net::SERVER_TYPE::GSERVER, sent.packetType, sent._buff);
    B body = Net::ReadBody<B>(reader);
    // Bytes left over would mean that sender and body type disagree about the layout, even if the
    // fields read so far look right.
    EXPECT_EQ(reader.Remaining(), 0u);
    return body;
}

TEST_F(IngameReportTest, TurnAndGameEndsNameTheirStageAndAreQueuedForTheGameServer) {
    // A keeper without a match is enough for both reports: the stage comes from the argument, and
    // the turn report equals a default one.
    Match::GameKeeper keeper(nullptr);
    EXPECT_TRUE(IngameReport::OnSend_N_INGAME_TURNEND(keeper, 1001).isOK());
    EXPECT_TRUE(IngameReport::OnSend_N_INGAME_GAMEEND(keeper, 1001).isOK());
    EXPECT_FALSE(Packet::IsLock(Net::PROTOCOL_TYPE::N_INGAME_TURNEND));
    const auto turn = Queued<Net::Body::N_INGAME_TURNEND>(0);
    EXPECT_EQ(turn.stageID, 1001);
    EXPECT_EQ(turn.turn, Net::Body::TurnReport{});
    const auto end = Queued<Net::Body::N_INGAME_GAMEEND>(1);
    EXPECT_EQ(end.stageID, 1001);
    // Unlike the two reports above, leaving the game fails on the client side here.
    EXPECT_EQ(IngameReport::OnSend_N_ACCOUNT_INGAME_QUIT().client(), Net::Result::ClientFailed);
}

TEST_F(IngameReportTest, TheOtherReportsAndTheirQueue) {
    Match::GameKeeper keeper(nullptr);
    EXPECT_TRUE(IngameReport::OnSend_N_INGAME_HIGHLIGHT_SKIPPED(keeper).isOK());
    EXPECT_TRUE(IngameReport::OnSend_N_INGAME_PLAYTYPE_CHANGE(1).isOK());
    // A change comes in and goes out; the wire names the outgoing card first.
    EXPECT_TRUE(IngameReport::OnSend_N_INGAME_PLAYER_CHANGE(Match::FieldType::Home, {{6, 20023, 20022}}).isOK());
    {
        Engine::LogCapture log;  // no match is running: nothing to read the hold condition or the half from
        EXPECT_FALSE(IngameReport::OnSend_N_INGAME_HOLDCONDITION(1).isOK());
        EXPECT_FALSE(IngameReport::OnSend_R_INGAME_INNING_CHANGE().isOK());
        // One logged error for each of the two calls, so neither fails silently.
        EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
    }
    // A request that could not be sent must not leave its lock behind, or later requests would
    // find it taken.
    EXPECT_FALSE(Packet::IsLock(Net::PROTOCOL_TYPE::R_INGAME_INNING_CHANGE));
    // The two failed calls queued nothing, so indexes 0 to 2 below are the three accepted reports
    // in the order of sending.
    ASSERT_EQ(NetworkManager::Inst().SendQCount(), 3);
    EXPECT_EQ(Queued<Net::Body::N_INGAME_HIGHLIGHT_SKIPPED>(0), Net::Body::N_INGAME_HIGHLIGHT_SKIPPED{});
    EXPECT_EQ(Queued<Net::Body::N_INGAME_PLAYTYPE_CHANGE>(1).playType, 1);
    const auto change = Queued<Net::Body::N_INGAME_PLAYER_CHANGE>(2);
    EXPECT_EQ(change.side, 1);
    EXPECT_EQ(change.changes, (std::vector<Net::Body::PlayerChangeEntry>{{6, 20022, 20023}}));
}

// A campaign match reports its turns, end, play type and substitutions, and asks for no inning
// change (the match would wait for the answer); no other mode reports. A game end that could not
// go out is left with the campaign for the stage page.
TEST_F(IngameReportTest, OnlyACampaignMatchBindsItsReportsAndAnUnsentGameEndIsLeftWithTheCampaign) {
    using Match::GameKeeper;
    // Season comes first and must bind nothing. The hooks are static, so each pass has to clean up
    // after itself for the next one to prove anything.
    for (const Match::GameMode mode : {Match::GameMode::Season, Match::GameMode::Campaign}) {
        SCOPED_TRACE(EnumName(mode));
        Match::DataManager data(mode, Match::GameSubMode::Single, Match::PlayType::View);
        Match::Instance::dataMgr(&data);
        CampaignManager::Inst().currStage = 1003;
        IngameReport::BindCampaignReports();
        const bool campaign = mode == Match::GameMode::Campaign;
        EXPECT_EQ(static_cast<bool>(GameKeeper::onSendTurnEnd), campaign);
        EXPECT_EQ(static_cast<bool>(GameKeeper::onSendPlayType), campaign);
        EXPECT_EQ(static_cast<bool>(GameKeeper::onSendPlayerChange), campaign);
        EXPECT_FALSE(GameKeeper::onSendInningChange);
        if (campaign) {
            Engine::LogCapture log;  // no match runs: the game end has no keeper to report from
            EXPECT_FALSE(GameKeeper::OnSend_INGAME_GAMEEND().isOK());
            // The stage number comes from currStage, set to 1003 above; the hook records it when
            // the report fails.
            EXPECT_EQ(CampaignManager::Inst().unreportedStage, 1003);
            EXPECT_TRUE(GameKeeper::OnSend_INGAME_PLAYER_CHANGE(Match::FieldType::Away, {{2, 1102, 1101}}).isOK());
            // Index 0, because the failed game end put nothing in the queue. Away is side 0, as
            // Home is side 1 in the test before.
            EXPECT_EQ(Queued<Net::Body::N_INGAME_PLAYER_CHANGE>(0).side, 0);
        }
        GameKeeper(nullptr).Clear();
        // The instance was given the address of data, a local of this pass, so it has to let go
        // before data is destroyed.
        Match::Instance::dataMgr(nullptr);
        CampaignManager::Inst().unreportedStage = 0;
    }
}

TEST_F(IngameReportTest, AnInningChangeAnswerReleasesItsLockWhateverItSays) {
    constexpr auto Request = Net::PROTOCOL_TYPE::R_INGAME_INNING_CHANGE;
    struct Case {
        Bytes body;
        std::uint16_t server;
        std::uint16_t client;
        std::size_t left;
    };
    // The first byte is the server's result. With 0 the two bytes after it are read too, and the
    // failure comes from the client because no match runs. With 2 the reader stops at once, which
    // leaves 2 bytes and a client code of 0.
    const std::vector<Case> cases = {
        {{0, 1, 5}, 0, 1001, 0},  // OK without a match: read whole, the client's own failure
        {{2, 1, 5}, 2, 0, 2},     // the server's refusal as it came, nothing after it read
    };
    for (const Case& c : cases) {
        // Taken anew for each case, since the answer before released it. The lock and the pause
        // must both end on success and on refusal, or the match would go on waiting.
        ASSERT_TRUE(Packet::Lock(Request));
        Match::GameKeeper::isPauseInningChange = true;
        Net::PacketRead answer(Net::SERVER_TYPE::GSERVER, Net::NumberOf<Net::Body::A_INGAME_INNING_CHANGE>(), c.body);
        const Net::Result result = IngameReport::OnRead_A_INGAME_INNING_CHANGE(answer);
        EXPECT_EQ(result.server(), c.server);
        EXPECT_EQ(result.client(), c.client);
        EXPECT_EQ(answer.Remaining(), c.left);
        EXPECT_FALSE(Packet::IsLock(Request));
        EXPECT_FALSE(Match::GameKeeper::isPauseInningChange);
    }
}

// A count byte carries at most 255 entries: a longer list refuses the body rather than sending a
// count that misstates it.
TEST_F(IngameReportTest, AListOverTwoHundredFiftyFiveEntriesRefusesItsReport) {
    // 255 is the last size that fits and 256 the first that does not. Cut to a byte, 256 would
    // read as 0 and 300 as 44, so the entries would no longer match their count.
    for (const std::size_t size : {std::size_t{0}, std::size_t{255}, std::size_t{256}, std::size_t{300}}) {
        SCOPED_TRACE(size);
        PacketWriter records(0);
        IngameReport::OnPack_MATCH_PLAYER_RECORD(records, std::vector<Match::xPlayerRecord>(size, {0, 1101, 3, 2}));
        EXPECT_EQ(records.IsRefused(), size > 255);
        if (size <= 255) {
            // One count byte and six bytes a record: 255 records make 1531 bytes.
            EXPECT_EQ(Body(records).size(), 1u + 6u * size);
        }
    }
    Match::GameKeeper keeper(nullptr);
    // A single oversized list is enough to stop the whole turn report: nothing is queued, and the
    // records stay with the team.
    keeper.awayTeamData()->pitcherRecords.assign(256, {0, 1101, 3, 2});
    Engine::LogCapture log;
    EXPECT_FALSE(IngameReport::OnSend_N_INGAME_TURNEND(keeper, 1001).isOK());
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
    EXPECT_EQ(keeper.awayTeamData()->pitcherRecords.size(), 256u);  // kept for the next report
}

TEST_F(IngameReportTest, EveryPitcherAddsSevenBytesWithItsStaminaTruncated) {
    Match::Team team(nullptr);
    ASSERT_TRUE(team.LocatePosition(Pitcher(1101, 14, 12.5f)));
    ASSERT_TRUE(team.LocatePosition(Pitcher(1102, 15, 0.999f)));
    PacketWriter writer(0);
    IngameReport::OnPack_MATCH_PLAYER_STAMINA(writer, &team);
    // After the count 2, each pitcher has four bytes of card number, one of whole stamina and two
    // of stamina times 100, low byte first. 12.5 gives 12 and 0x04E2, which is 1250. 0.999 gives 0
    // and 99, as 99.9 is cut and not rounded to 100.
    EXPECT_EQ(Body(writer), Bytes({2, 0x4D, 0x04, 0, 0, 12, 0xE2, 0x04, 0x4E, 0x04, 0, 0, 0, 99, 0}));
    PacketWriter none(0);
    IngameReport::OnPack_MATCH_PLAYER_STAMINA(none, nullptr);
    EXPECT_EQ(Body(none), Bytes({0}));
    PacketWriter noPattern(0);
    IngameReport::OnPack_USER_PLAYPATTERN(noPattern, nullptr);
    // Two zero bytes, one for each of the two lists a play pattern carries, so a reader finds both
    // counts even without a pattern.
    EXPECT_EQ(Body(noPattern), Bytes({0, 0}));
}

}  // namespace

namespace {

using Net::PacketRead;

// Writes test bodies through PacketWriter, so they get the byte order of real messages. The
// message number is 0 because the tests call the readers directly.
PacketRead Reader(const std::function<void(Net::PacketWriter&)>& write) {
    Net::PacketWriter writer(0);
    write(writer);
    return PacketRead(Net::SERVER_TYPE::ASERVER, 0, Bytes(writer.Body().begin(), writer.Body().end()));
}

TEST(IngameResultReaders, ChangesAreSortedAndUnnumberedPlaysFollowTheHighest) {
    PacketRead changes = Reader([](Net::PacketWriter& w) {
        w.Serialize(std::uint8_t{3});
        // Sent out of order on purpose. The card numbers are built from the sequence number, so
        // out 101 and in 201 at index 0 show that whole entries moved, not just their numbers.
        for (int seq : {3, 1, 2}) {
            w.Serialize(static_cast<std::int32_t>(seq));
            w.Serialize(std::uint8_t{5});
            w.Serialize(static_cast<std::int32_t>(100 + seq));
            w.Serialize(static_cast<std::int32_t>(200 + seq));
        }
    });
    std::vector<Match::xChangeData> list;
    Net::IngameReport::OnRead_E_MATCH_PLAYER_CHANGE_LIST(changes, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ((std::vector<int>{list[0].seqNO, list[1].seqNO, list[2].seqNO}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list[0].outCardTID, 101);
    EXPECT_EQ(list[0].inCardTID, 201);

    PacketRead plays = Reader([](Net::PacketWriter& w) {
        w.Serialize(std::uint8_t{3});
        // 0 marks a play without a number. The highest number is 4, so that play becomes 5 and
        // sorts last: 4, 0, 2 turns into 2, 4, 5.
        for (int seq : {4, 0, 2}) {
            w.Serialize(static_cast<std::int32_t>(seq));
            w.Serialize(std::int32_t{1101});
            for (int b = 0; b < 8; ++b) w.Serialize(std::uint8_t{0});
        }
    });
    const auto situation = Net::IngameReport::OnRead_E_MATCH_GAME_SITUATION(plays);
    ASSERT_EQ(situation->count(), 3);
    EXPECT_EQ(((std::vector<int>{(*situation)[0]->sequence, (*situation)[1]->sequence, (*situation)[2]->sequence})),
              (std::vector<int>{2, 4, 5}));
}

TEST(IngameMatchReaders, PlayPatternsInBothWidthsAndADirectionPastBothSidesFails) {
    const auto write = [](bool wide, int pathIndex) {
        return Reader([=](Net::PacketWriter& w) {
            // The two messages share one layout and differ only in the width of these values, four
            // bytes or two. Counts, flags and the path index stay single bytes in both.
            const auto value = [&](int v) {
                if (wide) w.Serialize(static_cast<std::int32_t>(v));
                else w.Serialize(static_cast<std::int16_t>(v));
            };
            w.Serialize(std::uint8_t{1});
            w.Serialize(std::uint8_t{1});  // pitching
            w.Serialize(std::uint8_t{0});  // right-handed
            // Nine zones, each a total and then a count. Zone 8 gets 10 + 8 = 18 as its total and
            // zone 3 gets 3 as its count, so swapped fields or a shifted zone would show.
            for (int i = 0; i < 9; ++i) {
                value(10 + i);
                value(i);
            }
            w.Serialize(std::uint8_t{1});
            w.Serialize(static_cast<std::uint8_t>(pathIndex));
            for (int v : {4, 5, 6}) value(v);
        });
    };
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide);
        PacketRead body = write(wide, 1);
        std::shared_ptr<UserPlayPattern> pattern;
        if (wide) IngameReport::OnRead_USER_PLAYPATTERN(body, pattern);
        else IngameReport::OnRead_A_MATCH_PLAYPATTERN(body, pattern);
        ASSERT_TRUE(pattern);
        EXPECT_EQ(body.Remaining(), 0u);
        const auto zone = pattern->GetHotColdData(true, false);
        EXPECT_EQ(zone->total[8], 18);
        EXPECT_EQ(zone->count[3], 3);
        EXPECT_EQ(pattern->directionHitBall()[1].direction, (std::array<int, 3>{4, 5, 6}));

        // The path index selects one of two sides, so 1 is the last valid value and 2 must throw
        // rather than write past them.
        PacketRead beyond = write(wide, 2);
        std::shared_ptr<UserPlayPattern> other;
        if (wide) EXPECT_THROW(IngameReport::OnRead_USER_PLAYPATTERN(beyond, other), Engine::IndexOutOfRangeException);
        else EXPECT_THROW(IngameReport::OnRead_A_MATCH_PLAYPATTERN(beyond, other), Engine::IndexOutOfRangeException);
    }
}

TEST(IngameMatchReaders, PlayerListsOfTheJoinTheQuickMatchAndTheNetworkEntry) {
    PacketRead join = Reader([](Net::PacketWriter& w) {
        w.Serialize(std::uint8_t{1});
        w.Serialize(std::int32_t{77});
        w.Serialize(std::int32_t{1101});
        // The last four bytes are position, batting index, rank and level. The nine values all
        // differ, so two swapped fields cannot pass unnoticed.
        for (int b : {40, 9, 3, 1, 0, 7, 4, 2, 5}) w.Serialize(static_cast<std::uint8_t>(b));
    });
    std::vector<Match::xPlayerData> joined;
    IngameReport::OnRead_A_USER_JOIN_P_LIST(join, 0, joined);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(join.Remaining(), 0u);
    EXPECT_EQ(joined[0].uniqueID, 77);
    EXPECT_EQ(joined[0].useStamina, 40);
    EXPECT_EQ(joined[0].condition, ConditionState::Good);
    EXPECT_EQ(joined[0].batter_pos, PlayerPosition::LF);
    EXPECT_EQ(joined[0].batter_idx, 4);
    EXPECT_EQ(joined[0].cardRank, 2);
    EXPECT_EQ(joined[0].cardLv, 5);

    PacketRead quick = Reader([](Net::PacketWriter& w) {
        w.Serialize(std::uint8_t{1});
        for (int v : {78, 1102, 999}) w.Serialize(static_cast<std::int32_t>(v));
        // The quick list has its own order: stamina is the second of these bytes, not the first as
        // in the join list, and the batting index is the last.
        for (int b : {9, 30, 9, 2, 1, 0, 2, 3}) w.Serialize(static_cast<std::uint8_t>(b));
    });
    std::vector<Match::xPlayerData> quickList;
    IngameReport::OnRead_A_MATCH_PLAYER_LIST_QUICK(quick, quickList);
    ASSERT_EQ(quickList.size(), 1u);
    EXPECT_EQ(quick.Remaining(), 0u);
    EXPECT_EQ(quickList[0].useStamina, 30);
    EXPECT_EQ(quickList[0].condition, ConditionState::Normal);
    EXPECT_EQ(quickList[0].batter_pos, PlayerPosition::C);
    EXPECT_EQ(quickList[0].batter_idx, 3);

    // The starter (pitcher index 0) and a reliever, each with a batting slot in the body.
    const auto entry = [] {
        return Reader([](Net::PacketWriter& w) {
            w.Serialize(std::uint8_t{2});
            for (int pitcherIdx : {0, 1}) {
                w.Serialize(std::int32_t{5});
                w.Serialize(std::int32_t{1103});
                for (int b : {20, 0, 4}) w.Serialize(static_cast<std::uint8_t>(b));
                w.Serialize(std::int16_t{300});
                for (int b : {1, pitcherIdx, 3, 2, 1, 1}) w.Serialize(static_cast<std::uint8_t>(b));
                for (int stat = 0; stat < 10; ++stat) w.Serialize(static_cast<std::uint8_t>(stat));
            }
        });
    };
    // Without a designated hitter the starter's slot from the body is overridden: he bats as P at
    // index 8. With one, the body's values 3 and 2 stand, giving FB and index 2. The reliever
    // keeps FB either way.
    for (const bool useDH : {false, true}) {
        SCOPED_TRACE(useDH);
        PacketRead body = entry();
        std::vector<Match::xPlayerData> players;
        IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(body, useDH, 0, players);
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(body.Remaining(), 0u);
        EXPECT_EQ(players[0].nStaminaValue, 300);
        EXPECT_EQ(players[0].batter_pos, useDH ? PlayerPosition::FB : PlayerPosition::P);
        EXPECT_EQ(players[0].batter_idx, useDH ? 2 : 8);
        EXPECT_EQ(players[1].batter_pos, PlayerPosition::FB);
        ASSERT_TRUE(players[1].addStats.contains(0));
        // The ten stat bytes hold their own index, so a 9 at place 9 shows that the block was read
        // in full and in order.
        EXPECT_EQ(players[1].addStats.at(0)[9], 9);
    }
}

TEST(IngameResultReaders, AGameResultSkipsScoresOfAnUnknownSideAndReadsOnInOrder) {
    PacketRead result = Reader([](Net::PacketWriter& w) {
        for (int b : {0, 0, 0, 0, 1, 9, 0}) w.Serialize(static_cast<std::uint8_t>(b));
        w.Serialize(std::int16_t{3});
        // Side 0 is away and side 1 is home. The middle row names side 2, so its 7 runs must
        // appear in neither team, while its four bytes are still read to keep the home row in
        // place.
        for (auto [inning, side, runs] : {std::tuple{1, 0, 2}, std::tuple{1, 2, 7}, std::tuple{2, 1, 1}}) {
            w.Serialize(static_cast<std::uint8_t>(inning));
            w.Serialize(static_cast<std::uint8_t>(side));
            w.Serialize(static_cast<std::int16_t>(runs));
        }
        // Eight empty lists, a zero count each; one too few or too many would shift the pitcher
        // numbers that follow.
        for (int block = 0; block < 8; ++block) w.Serialize(std::uint8_t{0});  // players, changes, records
        for (int id : {1101, 1102, 0}) w.Serialize(static_cast<std::int32_t>(id));
        w.Serialize(std::uint8_t{0});  // play-by-play
        for (int v : {10, 20, 1105, 3, 4}) w.Serialize(static_cast<std::int32_t>(v));
    });
    const auto loader = Net::IngameReport::OnRecv_E_MATCH_GAME_RESULT(result, nullptr);
    EXPECT_EQ(result.Remaining(), 0u);
    EXPECT_EQ(loader->awayTeamInfo.inningScore, (std::vector<Match::xInningScore>{{1, 2}}));
    EXPECT_EQ(loader->homeTeamInfo.inningScore, (std::vector<Match::xInningScore>{{2, 1}}));
    EXPECT_EQ(loader->playInningType, Match::InningType::Bottom);
    EXPECT_EQ(loader->playInning, 9);
    EXPECT_EQ(loader->winPitcherID, 1101);
    EXPECT_EQ(loader->mvpPlayerID, 1105);
}

}  // namespace

}  // namespace IngameReportTestLocal
