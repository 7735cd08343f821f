/*
 * Starts the local server on a temporary folder with one sample account and checks the campaign
 * rows it writes by reading the database directly, without a client. Start() must come before
 * Rows(), which queries the server's database file. Stopping the server and starting it again over
 * the same folder shows what a second start leaves alone.
 */
#include "DevServerFixture.h"

#include "devserver/LocalServer.h"
#include "devserver/Store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CampaignSampleTestLocal {

namespace {

// The sample club's campaign as the local server seeds it.
class CampaignSample : public ::testing::Test {
protected:
    void Start() {
        auto options = DevServerTest::ServerOptions(folder_.path());
        options.sampleAccounts = {"sample-campaign"};
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
    }
    // Joins the first two integer columns of each row as "a:b", so stage 1001 with its reward
    // untaken reads "1001:0".
    std::vector<std::string> Rows(const std::string& sql) {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::Statement rows = db.Prepare(sql);
        std::vector<std::string> out;
        while (rows.Step()) out.push_back(std::to_string(rows.Int(0)) + ":" + std::to_string(rows.Int(1)));
        return out;
    }

    DevServerTest::TempFolder folder_{"campaign-sample"};
    // Declared after folder_, so it is destroyed first and the server is gone before its folder.
    std::unique_ptr<DevServer::LocalServer> server_;
};

TEST_F(CampaignSample, EveryChapterOpenTheFirstAndLastClearedWithTheirRewardsToClaimOnce) {
    Start();
    const std::vector<std::string> chapters{"1:0", "2:0", "3:0"};
    EXPECT_EQ(Rows("SELECT chapter_id, reward_taken FROM campaign_chapters WHERE opened = 1 ORDER BY chapter_id"), chapters);
    const std::vector<std::string> stages{"1001:0", "1002:0", "1003:0", "1004:0", "1005:0", "1006:0",
                                          "3001:0", "3002:0", "3003:0", "3004:0", "3005:0", "3006:0"};
    EXPECT_EQ(Rows("SELECT stage_id, reward_taken FROM campaign WHERE cleared = 1 ORDER BY stage_id"), stages);

    // A later start keeps the club's own progress.
    server_.reset();
    {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        db.Prepare("UPDATE campaign SET cleared = 0 WHERE stage_id = 3006").Run();
    }
    // Seeding that overwrote existing rows would set 3006 back to cleared and give "3006:1" here.
    Start();
    EXPECT_EQ(Rows("SELECT stage_id, cleared FROM campaign WHERE stage_id = 3006"), std::vector<std::string>{"3006:0"});
}

}  // namespace

}  // namespace CampaignSampleTestLocal
