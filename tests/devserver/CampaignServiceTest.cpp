/*
 * Drives campaign requests over a session and checks the outcomes in the client's managers, which
 * the answer codecs fill, and for items and sessions also in the server's database. Ask() is the
 * path for requests that have an answer; Refresh() and Stages() are built on it and bring chapter
 * and stage state to the client. Clear() changes the server directly, so a test has to refresh
 * before the client's objects show it. The chapter and reward tests run their claims in sequence,
 * each on the state the one before left.
 */
#include "GameSession.h"

#include "boot/scenes/LobbyScene.h"
#include "club/campaign/CampaignManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "devserver/CampaignService.h"
#include "tests/devserver/NewClubFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CampaignServiceTestLocal {

namespace {

using DevServer::CampaignFailure;
using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::Result;

constexpr std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }

// A new club against the local server, its campaign answers read by the client's codecs into
// the sample campaign (3 chapters of 6 stages; chapter 2 opens when chapter 1 is complete,
// chapter 3 at 10 stages cleared in all).
class CampaignService : public DevServerTest::NewClubFixture {
protected:
    CampaignService() : NewClubFixture("campaign") {}
    void SetUp() override {
        NewClubFixture::SetUp();
        StartClub("id-campaign");
    }

    // The answer of a request, read by its codec.
    Result Ask(const std::function<Result()>& send, const std::function<Result(PacketRead&)>& recv) {
        // The last frame of the exchange is taken as the answer. The codec runs for refusals too,
        // and zero bytes remaining shows that it consumed the whole body in either case.
        PacketRead reader = GameSession::Reader(session_->Exchange(send).back());
        const Result result = recv(reader);
        EXPECT_EQ(reader.Remaining(), 0u);
        return result;
    }
    Result Refresh() { return Ask(GProtocol::OnSend_R_CAMPAIGN, GProtocol::OnRecv_A_CAMPAIGN); }
    Result Stages(int chapter) {
        return Ask([chapter] { return GProtocol::OnSend_R_CAMPAIGN_STAGE(chapter); }, GProtocol::OnRecv_A_CAMPAIGN_STAGE);
    }
    void Clear(std::initializer_list<int> stages) {
        // A failed ASSERT leaves only Clear(); the calling test records the failure and goes on.
        for (int stage : stages) ASSERT_TRUE(server_->CompleteStage(userKey_, stage));
    }
    // Looks the chapter up on each call, so no test keeps a pointer across CampaignManager's
    // Initialize().
    static std::shared_ptr<Campaign::ChapterBase> Chapter(int id) { return CampaignManager::Inst().FindChapterBase(id); }
    static int Held(int itemID) {
        for (const auto& item : ItemManager::Inst().itemList)
            if (item && item->itemID() == itemID) return item->itemCount;
        return 0;
    }
    // Reads the server's side through a connection of its own. A missing row counts as 0, just as
    // a missing entry does in Held(), so the two counts can be compared directly.
    int StoredItem(int itemID) const {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::Statement row = db.Prepare("SELECT count FROM items WHERE user_key = ?1 AND item_id = ?2");
        row.Bind(1, userKey_).Bind(2, itemID);
        return row.Step() ? static_cast<int>(row.Int(0)) : 0;
    }
};

TEST_F(CampaignService, ANewClubHasTheFirstChapterOpenAndClearedStagesComeFromTheTestApi) {
    EXPECT_TRUE(Refresh().isOK());
    EXPECT_TRUE(Chapter(1)->isOpen());
    EXPECT_FALSE(Chapter(2)->isOpenServer);
    EXPECT_FALSE(Chapter(3)->isOpenServer);
    EXPECT_EQ(Chapter(1)->clearStage(), 0);

    Clear({1001, 1002});
    EXPECT_FALSE(server_->CompleteStage(userKey_, 4242));
    Refresh();
    // The count of cleared stages is already right after Refresh(); the flags of the single stages
    // are checked only once Stages() has listed them.
    EXPECT_EQ(Chapter(1)->clearStage(), 2);
    EXPECT_TRUE(Stages(1).isOK());
    EXPECT_TRUE(Chapter(1)->GetStageBase(1001)->isComplete);
    EXPECT_TRUE(Chapter(1)->GetStageBase(1002)->isComplete);
    EXPECT_FALSE(Chapter(1)->GetStageBase(1003)->isComplete);
    // A chapter the server has not opened lists no stages.
    Clear({2001});
    EXPECT_TRUE(Stages(2).isOK());
    EXPECT_FALSE(Chapter(2)->GetStageBase(2001)->isComplete);
}

TEST_F(CampaignService, NewChaptersOpenOnlyByTheServersOwnClearCounts) {
    Refresh();
    struct Case {
        const char* what;
        std::vector<int> cleared;
        std::vector<bool> serverOpen;  // chapters 2 and 3 after claiming both
    };
    // The cases build on each other, as clears are not undone between them: the second brings the
    // total to 6 stages, and the third adds 4 of chapter 2 to reach the 10 that chapter 3 needs.
    const Case cases[] = {
        {"nothing cleared: the claim is refused", {}, {false, false}},
        {"chapter 1 complete opens chapter 2", {1001, 1002, 1003, 1004, 1005, 1006}, {true, false}},
        {"ten stages in all open chapter 3", {2001, 2002, 2003, 2004}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int stage : c.cleared) ASSERT_TRUE(server_->CompleteStage(userKey_, stage));
        // The client's claim names both, whatever it believes.
        const Result result = Ask([] { return GProtocol::OnSend_R_CAMPAIGN_NEW_CHAPTER({2, 3, 2}); },
                                  GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER);
        // The answer is OK even in the first case, where no chapter opens, so a refusal shows only
        // in the open flags below. The claim also names chapter 2 twice, which must not turn it
        // into an error.
        EXPECT_TRUE(result.isOK());
        // Resets the client's campaign first, so the flags compared come from the fresh answer and
        // not from what the claim left behind.
        CampaignManager::Inst().Initialize();
        Refresh();
        EXPECT_EQ((std::vector<bool>{Chapter(2)->isOpenServer, Chapter(3)->isOpenServer}), c.serverOpen);
    }
}

TEST_F(CampaignService, EachRewardIsGrantedOnceAndASecondClaimIsRefused) {
    Refresh();
    const auto chapterReward = [] { return GProtocol::OnSend_R_CAMPAIGN_CHAPTER_REWARD(1); };
    Result early = Ask(chapterReward, GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD);
    // server() carries the refusal code, which tells a claim made too early from a repeated one.
    EXPECT_EQ(early.server(), static_cast<int>(CampaignFailure::NotComplete));
    EXPECT_EQ(Held(101), 0);

    Clear({1001, 1002, 1003, 1004, 1005, 1006});
    Refresh();
    Stages(1);
    EXPECT_TRUE(Ask(chapterReward, GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD).isOK());
    EXPECT_TRUE(Chapter(1)->isRewardRecv);
    EXPECT_EQ(Held(101), 1);
    EXPECT_EQ(StoredItem(101), 1);
    EXPECT_EQ(Ask(chapterReward, GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD).server(),
              static_cast<int>(CampaignFailure::Claimed));
    EXPECT_EQ(Held(101), 1);
    EXPECT_EQ(StoredItem(101), 1);

    // 1001 and 1006 both give one of item 401; 1002 gives nothing.
    struct Case {
        int stage;
        int code;
        int held;
    };
    // The order matters, since held is the running total of item 401: the first claim of 1006
    // makes it 1, three refusals leave it there, and 1001 makes it 2. Code 0 means granted. 2006
    // is refused as not complete because only chapter 1 was cleared.
    const Case stages[] = {{1006, 0, 1},
                           {1006, static_cast<int>(CampaignFailure::Claimed), 1},
                           {1002, static_cast<int>(CampaignFailure::NoReward), 1},
                           {2006, static_cast<int>(CampaignFailure::NotComplete), 1},
                           {1001, 0, 2},
                           {1001, static_cast<int>(CampaignFailure::Claimed), 2}};
    for (const Case& c : stages) {
        SCOPED_TRACE(c.stage);
        const Result result = Ask([&] { return GProtocol::OnSend_R_CAMPAIGN_STAGE_REWARD(c.stage); },
                                  GProtocol::OnRecv_A_CAMPAIGN_STAGE_REWARD);
        EXPECT_EQ(result.server(), c.code);
        EXPECT_EQ(Held(401), c.held);
        EXPECT_EQ(StoredItem(401), c.held);
    }
    // The answers of a new login agree with the store.
    Refresh();
    Stages(1);
    EXPECT_TRUE(Chapter(1)->GetStageBase(1006)->isReward);
    EXPECT_TRUE(Chapter(1)->isRewardRecv);
}

TEST_F(CampaignService, TheDisconnectNoticeEndsTheSession) {
    session_->Send(LobbySceneProtocol::OnSend_N_DISCONNECT);
    // The notice is sent without waiting for an answer, so the closed connection is the sign that
    // the server has handled it; only then is the sessions table read.
    EXPECT_TRUE(session_->ClosedByServer());
    DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
    DevServer::Statement sessions = db.Prepare("SELECT COUNT(*) FROM sessions WHERE user_key = ?1");
    sessions.Bind(1, userKey_);
    // COUNT(*) yields one row even when nothing matches, so the step must succeed and the 0 is
    // read from that row.
    ASSERT_TRUE(sessions.Step());
    EXPECT_EQ(sessions.Int(0), 0);
}

}  // namespace

}  // namespace CampaignServiceTestLocal
