#include "GameSession.h"

#include "base/net/body/IngameBodies.h"
#include "club/campaign/CampaignManager.h"
#include "devserver/CampaignReportService.h"
#include "net/requests/GProtocol.h"
#include "tests/devserver/NewClubFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CampaignReportTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
namespace Body = Net::Body;

// A new club's watched campaign matches reported to the local server. In the sample campaign the
// club plays stages 1001 and 1003 at home and stage 1002 away (CampaignStageSetting: the home
// side's computer team, then the away side's).
class CampaignReport : public DevServerTest::NewClubFixture {
protected:
    CampaignReport() : NewClubFixture("campaign-report") {}
    void SetUp() override {
        NewClubFixture::SetUp();
        StartClub("id-campaign-report");
    }
    // A report as the client queues it: no lock, no overlay.
    template <class B>
    void Report(const B& body) {
        session_->Send([&] { return GProtocol::Send(Net::SendSpec::Of<B>().NoLock().NoOverlay(), body); });
    }
    // The game end of a match without changed records or play-by-play.
    void GameEnd(int stageID, int awayRuns, int homeRuns) {
        Report(Body::N_INGAME_GAMEEND{stageID, {}, static_cast<std::int16_t>(awayRuns), static_cast<std::int16_t>(homeRuns)});
    }
    // The chapter's stages as the next A_CAMPAIGN_STAGE lists them; the server has stored every
    // report sent before.
    std::vector<bool> Cleared(int chapter, std::initializer_list<int> stages) {
        PacketRead reader = GameSession::Reader(
            session_->ExchangeLast([chapter] { return GProtocol::OnSend_R_CAMPAIGN_STAGE(chapter); }));
        EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE(reader).isOK());
        std::vector<bool> out;
        for (int stage : stages) out.push_back(CampaignManager::Inst().FindChapterBase(chapter)->GetStageBase(stage)->isComplete);
        return out;
    }
    // One column of the rows of a query, as text.
    std::vector<std::string> Rows(const std::string& sql) const {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::Statement row = db.Prepare(sql);
        std::vector<std::string> out;
        while (row.Step()) out.push_back(row.Text(0));
        return out;
    }
};

TEST_F(CampaignReport, TheGameEndCreditsTheStageItNamesByThatStagesSidesWhenTheStageIsOpen) {
    PacketRead refresh = GameSession::Reader(session_->ExchangeLast(GProtocol::OnSend_R_CAMPAIGN));
    ASSERT_TRUE(GProtocol::OnRecv_A_CAMPAIGN(refresh).isOK());
    Report(Body::N_INGAME_TURNEND{1001, {}});

    struct Case {
        const char* what;
        int stage;
        int away;
        int home;
        std::vector<bool> cleared;  // stages 1001 to 1003 afterwards
    };
    const Case cases[] = {
        {"1001 lost at home", 1001, 3, 1, {false, false, false}},
        {"1003 is not open yet", 1003, 2, 5, {false, false, false}},
        {"1001 won at home", 1001, 2, 5, {true, false, false}},
        // Replaying a cleared stage credits that stage, not the next one unplayed.
        {"1001 replayed and won again", 1001, 1, 4, {true, false, false}},
        {"1002 lost away", 1002, 0, 4, {true, false, false}},
        {"a stage the campaign does not have", 4242, 5, 2, {true, false, false}},
        {"1002 won away", 1002, 6, 2, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameEnd(c.stage, c.away, c.home);
        EXPECT_EQ(Cleared(1, {1001, 1002, 1003}), c.cleared);
    }
    EXPECT_EQ(Rows("SELECT stage_id FROM campaign_reports ORDER BY report_id"),
              (std::vector<std::string>{"1001", "1001", "1003", "1001", "1001", "1002", "4242", "1002"}));
}

TEST_F(CampaignReport, EveryInMatchReportIsStoredAndTheInningChangeIsAnswered) {
    Report(Body::N_INGAME_PLAYTYPE_CHANGE{1});
    Report(Body::N_INGAME_PLAYER_CHANGE{1, {{6, 20022, 20023}, {7, 20023, 20024}}});
    Report(Body::N_INGAME_PLAYER_CHANGE{0, {{8, 30015, 30020}}});
    Report(Body::N_INGAME_HOLDCONDITION{1, 250});
    Body::N_INGAME_HIGHLIGHT_SKIPPED highlight;
    highlight.playInning = 7;
    Report(highlight);
    const Net::Frame answer =
        session_->ExchangeLast([] { return GProtocol::Send(Body::R_INGAME_INNING_CHANGE{1, 5}); });
    PacketRead reader = GameSession::Reader(answer);
    Body::A_INGAME_INNING_CHANGE half;
    EXPECT_TRUE(GProtocol::Recv(reader, {}, half).isOK());
    EXPECT_EQ(half, (Body::A_INGAME_INNING_CHANGE{1, 5}));

    EXPECT_EQ(Rows("SELECT side || ':' || inning || ':' || out_card || '>' || in_card FROM campaign_changes"
                   " ORDER BY change_id"),
              (std::vector<std::string>{"1:6:20022>20023", "1:7:20023>20024", "0:8:30015>30020"}));
    // Kind: the inning, its half, the side and the value.
    EXPECT_EQ(Rows("SELECT kind || ' ' || inning || '/' || inning_type || ' ' || side || ' ' || value"
                   " FROM campaign_reports ORDER BY report_id"),
              (std::vector<std::string>{"2 0/0 0 1", "5 0/0 1 250", "4 7/0 0 0", "3 5/1 0 0"}));
}

TEST_F(CampaignReport, AnAccountKeepsOnlyItsNewestReportsAndSubstitutions) {
    for (std::uint8_t playType : {1, 2, 3}) Report(Body::N_INGAME_PLAYTYPE_CHANGE{playType});
    Report(Body::N_INGAME_PLAYER_CHANGE{1, {{6, 20022, 20023}, {7, 20023, 20024}, {8, 20024, 20025}}});
    Cleared(1, {1001});  // an exchange: every report before it is stored
    ASSERT_EQ(Rows("SELECT value FROM campaign_reports ORDER BY report_id").size(), 3u);

    const std::vector<std::string> users = Rows("SELECT DISTINCT user_key FROM campaign_reports");
    ASSERT_EQ(users.size(), 1u);
    {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::CampaignReportService::KeepNewest(db, std::stoll(users[0]), 2);
    }
    EXPECT_EQ(Rows("SELECT value FROM campaign_reports ORDER BY report_id"), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Rows("SELECT inning FROM campaign_changes ORDER BY change_id"), (std::vector<std::string>{"7", "8"}));
}

}  // namespace

}  // namespace CampaignReportTestLocal
