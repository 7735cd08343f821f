#include "GameSession.h"

#include "club/campaign/CampaignManager.h"
#include "match/data/GameKeeper.h"
#include "net/IngameReport.h"
#include "tests/devserver/NewClubFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::Result;

// A new club's watched campaign matches reported to the local server. In the sample campaign the
// club plays stage 1001 away and stage 1002 at home.
class CampaignReport : public DevServerTest::NewClubFixture {
protected:
    CampaignReport() : NewClubFixture("campaign-report") {}
    void SetUp() override {
        NewClubFixture::SetUp();
        StartClub("id-campaign-report");
    }
    // The game end of a match without changed records or play-by-play: the bare turn end, then
    // the runs of both sides.
    static Result GameEnd(int awayRuns, int homeRuns) {
        Net::PacketWriter writer =
            NetworkManager::Inst().PacketEx(PROTOCOL_TYPE::N_INGAME_GAMEEND, Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        for (int i = 0; i < 60; ++i) writer.Serialize(std::uint8_t{0});
        writer.Serialize(static_cast<std::int16_t>(awayRuns));
        writer.Serialize(static_cast<std::int16_t>(homeRuns));
        return writer.SendPacketEx(false) ? Result::OK : Result::Failed;
    }
    // The chapter's stages as the next A_CAMPAIGN_STAGE lists them.
    std::vector<bool> Cleared(int chapter, std::initializer_list<int> stages) {
        PacketRead reader = GameSession::Reader(
            session_->ExchangeLast([chapter] { return GProtocol::OnSend_R_CAMPAIGN_STAGE(chapter); }));
        EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE(reader).isOK());
        std::vector<bool> out;
        for (int stage : stages) out.push_back(CampaignManager::Inst().FindChapterBase(chapter)->GetStageBase(stage)->isComplete);
        return out;
    }
    int StoredReports() const {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::Statement row = db.Prepare("SELECT COUNT(*) FROM campaign_reports");
        return row.Step() ? static_cast<int>(row.Int(0)) : -1;
    }
};

TEST_F(CampaignReport, AWonStageIsClearedAndListedAndALostOneIsNot) {
    PacketRead refresh = GameSession::Reader(session_->ExchangeLast(GProtocol::OnSend_R_CAMPAIGN));
    ASSERT_TRUE(GProtocol::OnRecv_A_CAMPAIGN(refresh).isOK());
    Match::GameKeeper keeper(nullptr);
    session_->Send([&] { return Net::IngameReport::OnSend_N_INGAME_TURNEND(PROTOCOL_TYPE::N_INGAME_TURNEND, keeper); });

    struct Case {
        const char* what;
        int away;
        int home;
        std::vector<bool> cleared;  // stages 1001 to 1003 afterwards
    };
    const Case cases[] = {
        {"stage 1001 lost away", 1, 3, {false, false, false}},
        {"stage 1001 won away", 5, 2, {true, false, false}},
        {"stage 1002 lost at home", 4, 0, {true, false, false}},
        {"stage 1002 won at home", 2, 6, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session_->Send([&] { return GameEnd(c.away, c.home); });
        EXPECT_EQ(Cleared(1, {1001, 1002, 1003}), c.cleared);
    }
    EXPECT_EQ(StoredReports(), 5);
}

}  // namespace
