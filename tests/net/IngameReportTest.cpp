/*
 * Checks the packets IngameReport builds for a match: what its send calls leave on the
 * NetworkManager's queue, and the exact bytes its pack helpers write into a bare PacketWriter.
 * Nothing goes over a socket, as the tests read the queue entries and packet bodies directly. The
 * send queue belongs to the process-wide manager, so the fixture empties it both before and after
 * each test to keep entries from leaking between them.
 */
#include "club/card/PlayerBase.h"
#include "match/data/GameKeeper.h"
#include "match/player/Player.h"
#include "match/state/Team.h"
#include "net/IngameReport.h"
#include "net/NetworkManager.h"
#include "tables/PlayerTBL.h"
#include "tests/match/state/MatchFixture.h"

#include <gtest/gtest.h>

#include <vector>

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
        for (int tid = 1100; tid < 1110; ++tid)
            rows += std::to_string(tid) + "," + std::to_string(tid - 600) + ",1,1,2023,1,202301,310101,7,6,0,0,0,photo,cheer,11,1\n";
        Provide("Player", rows);
        Load(PlayerTBL::Inst());
        NetworkManager::Inst().ResetSendQ();
    }
    void TearDown() override {
        NetworkManager::Inst().ResetSendQ();
        MatchFixture::TearDown();
    }
    // The player is bound to a card with the given lineup slot and a relief position; usedStamina
    // is the amount already spent, set directly on the player.
    static std::shared_ptr<Match::Player> Pitcher(int tid, int slot, float usedStamina) {
        auto card = std::make_shared<PlayerBase>(tid);
        card->SetLineupIndex(slot);
        card->SetLineupPosition(PlayerPosition::RP);
        auto player = std::make_shared<Match::Player>(card);
        player->useStaminaTotal = usedStamina;
        return player;
    }
};

TEST_F(IngameReportTest, ABareTurnEndIsSixtyBytesAndIsQueuedForTheGameServer) {
    Match::GameKeeper keeper(nullptr);
    EXPECT_TRUE(IngameReport::OnSend_N_INGAME_TURNEND(Net::PROTOCOL_TYPE::N_INGAME_TURNEND, keeper).isOK());
    EXPECT_TRUE(IngameReport::OnSend_N_INGAME_GAMEEND(Net::PROTOCOL_TYPE::N_INGAME_GAMEEND, keeper).isOK());
    const auto& queue = NetworkManager::Inst().SendQ();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].packetType, 7610);
    EXPECT_EQ(queue[0].serverType, Net::SERVER_TYPE::GSERVER);
    EXPECT_EQ(queue[0].eENC, Net::PACKET_ENCRYPT_TYPE::pET_NONE);
    EXPECT_EQ(queue[0]._buff.size(), 60u);
    EXPECT_EQ(queue[1].packetType, 7611);
    EXPECT_EQ(queue[1]._buff.size(), 64u);  // then the away and home runs
    EXPECT_EQ(IngameReport::OnSend_N_ACCOUNT_INGAME_QUIT().client(), Net::Result::ClientFailed);
}

TEST_F(IngameReportTest, ListsCarryTheLowByteOfTheirSizeAndThatManyEntries) {
    struct Case {
        std::size_t size;
        int count;
    };
    // The count is written as one byte, and only that many entries follow it: 300 & 0xFF is 44, so
    // 44 are written, while 256 wraps to 0 and leaves the count byte alone.
    for (const Case c : {Case{0, 0}, Case{255, 255}, Case{256, 0}, Case{300, 44}}) {
        SCOPED_TRACE(c.size);
        PacketWriter records(0);
        IngameReport::OnPack_MATCH_PLAYER_RECORD(records, std::vector<Match::xPlayerRecord>(c.size, {0, 1101, 3, 2}));
        const Bytes body = Body(records);
        ASSERT_EQ(body.size(), 1u + 6u * c.count);
        EXPECT_EQ(body[0], c.count);
        PacketWriter streaks(0);
        IngameReport::OnPack_MATCH_PLAYER_STREAK_RECORD(streaks,
                                                       std::vector<Match::xStreakRecord>(c.size, {1101, 2, 5}));
        EXPECT_EQ(Body(streaks).size(), 1u + 9u * c.count);
    }
}

TEST_F(IngameReportTest, EveryPitcherAddsSevenBytesWithItsStaminaTruncated) {
    Match::Team team(nullptr);
    ASSERT_TRUE(team.LocatePosition(Pitcher(1101, 14, 12.5f)));
    ASSERT_TRUE(team.LocatePosition(Pitcher(1102, 15, 0.999f)));
    PacketWriter writer(0);
    IngameReport::OnPack_MATCH_PLAYER_STAMINA(writer, &team);
    // After the count of 2 comes a little-endian id (0x044D is 1101), the stamina cut to a whole
    // number, and a hundredfold value in two bytes. 12.5 gives 12 and 1250 (0x04E2); 0.999 gives 0
    // and 99, so neither is rounded up.
    EXPECT_EQ(Body(writer), Bytes({2, 0x4D, 0x04, 0, 0, 12, 0xE2, 0x04, 0x4E, 0x04, 0, 0, 0, 99, 0}));
    PacketWriter none(0);
    // Without a team the count byte is still written, as zero.
    IngameReport::OnPack_MATCH_PLAYER_STAMINA(none, nullptr);
    EXPECT_EQ(Body(none), Bytes({0}));
    PacketWriter noPattern(0);
    IngameReport::OnPack_USER_PLAYPATTERN(noPattern, nullptr);
    EXPECT_EQ(Body(noPattern), Bytes({0, 0}));
}

}  // namespace
