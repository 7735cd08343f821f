/*
 * Encodes campaign answers into wire bytes, hands them to the GProtocol receive functions and
 * checks what the campaign, card and item managers hold afterwards. Answer() turns a body struct
 * straight into a PacketRead, so no connection is involved, and the small lookup helpers fetch the
 * chapter, stage or item count to compare. The request test works from the other end and inspects
 * the bytes left in the send queue. The managers and the queue are process-wide singletons, so the
 * fixture prepares them before each test and clears them after it.
 */
#include "base/net/body/CampaignBodies.h"
#include "club/campaign/CampaignManager.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace GProtocolCampaignTestLocal {

namespace {

using Net::GProtocol;
using Net::PacketRead;
namespace Body = Net::Body;

// The sample campaign (3 chapters of 6 stages) as a login leaves it, with answers written as the
// server writes them.
class GProtocolCampaign : public NetTest::LoadFixture {
protected:
    void SetUp() override {
        // The base fixture goes up first and, in TearDown, comes down last, so the campaign exists
        // entirely within its lifetime.
        LoadFixture::SetUp();
        CampaignManager::Inst().Initialize();
        // A request left over from another test would break the queue count of 1 expected below.
        NetworkManager::Inst().ResetSendQ();
    }
    void TearDown() override {
        CampaignManager::Inst().Destroy();
        NetworkManager::Inst().ResetSendQ();
        LoadFixture::TearDown();
    }
    // An answer as the server writes it: the result byte where it has one, then the body.
    template <class B>
    static PacketRead Answer(const B& body, std::uint8_t result = 0) {
        return PacketRead(Net::SERVER_TYPE::GSERVER, Net::NumberOf<B>(), Net::MessageBytes(body, result));
    }
    static std::shared_ptr<Campaign::ChapterBase> Chapter(int id) { return CampaignManager::Inst().FindChapterBase(id); }
    // The chapter is dereferenced unchecked, so pass one that the sample campaign holds.
    static std::shared_ptr<Campaign::StageBase> Stage(int chapter, int stage) { return Chapter(chapter)->GetStageBase(stage); }
    // The held count, 0 for an item the inventory lacks.
    static int Held(int itemID) {
        // Null slots are skipped and the first match decides; counts are not summed over several
        // entries.
        for (const auto& item : ItemManager::Inst().itemList)
            if (item && item->itemID() == itemID) return item->itemCount;
        return 0;
    }
};

TEST_F(GProtocolCampaign, TheStateAnswersSkipWhatIsNotHeldAndReadTheirFlagsAsTheirOwn) {
    // Chapter flags: any non-zero value is taken; chapter 99 is not held and still read through.
    PacketRead campaign = Answer(Body::A_CAMPAIGN{{{1, 6, 2}, {99, 4, 1}, {2, 1, 0}}});
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN(campaign).isOK());
    EXPECT_EQ(campaign.Remaining(), 0u);
    EXPECT_TRUE(Chapter(1)->isOpen());
    EXPECT_EQ(Chapter(1)->clearStage(), 6);
    EXPECT_TRUE(Chapter(1)->isRewardRecv);
    EXPECT_TRUE(Chapter(2)->isOpen());
    EXPECT_FALSE(Chapter(2)->isRewardRecv);
    EXPECT_FALSE(Chapter(3)->isOpenServer);

    // Stage flags: only 1 marks the reward; stage 9999 is not the chapter's.
    PacketRead stages = Answer(Body::A_CAMPAIGN_STAGE{1, {{1001, 1, 45000.5}, {9999, 1, 45000.5}, {1002, 2, 45000.5}}});
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE(stages).isOK());
    EXPECT_EQ(stages.Remaining(), 0u);
    EXPECT_EQ(CampaignManager::Inst().currChapter, 1);
    EXPECT_TRUE(Stage(1, 1001)->isComplete);
    EXPECT_TRUE(Stage(1, 1001)->isReward);
    EXPECT_TRUE(Stage(1, 1002)->isComplete);
    EXPECT_FALSE(Stage(1, 1002)->isReward);
    EXPECT_FALSE(Stage(1, 1003)->isComplete);

    // A chapter not held: the entries are read and nothing changes.
    PacketRead other = Answer(Body::A_CAMPAIGN_STAGE{42, {{1003, 1, 1.0}}});
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE(other).isOK());
    EXPECT_EQ(other.Remaining(), 0u);
    EXPECT_FALSE(Stage(1, 1003)->isComplete);
}

TEST_F(GProtocolCampaign, TheNewChapterRequestOfThreeChaptersIsThirteenBytesAndItsAnswerOpensOnTheServerSide) {
    ASSERT_TRUE(GProtocol::OnSend_R_CAMPAIGN_NEW_CHAPTER({1, 2, 3}).isOK());
    // Asserted rather than expected, because front() on an empty queue is undefined.
    ASSERT_EQ(NetworkManager::Inst().SendQCount(), 1);
    const auto& body = NetworkManager::Inst().SendQ().front()._buff;
    // One count byte and three 4-byte IDs: 1 + 3 * 4 = 13.
    EXPECT_EQ(body.size(), 13u);
    PacketRead sent(Net::SERVER_TYPE::GSERVER, Net::NumberOf<Body::R_CAMPAIGN_NEW_CHAPTER>(), body);
    EXPECT_EQ(Net::ReadBody<Body::R_CAMPAIGN_NEW_CHAPTER>(sent).chapterIDs, (std::vector<std::int32_t>{1, 2, 3}));

    // 77 is no chapter of the sample and is passed over; chapter 3 is not listed and stays closed.
    PacketRead answer = Answer(Body::A_CAMPAIGN_NEW_CHAPTER{{2, 77}});
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(answer).isOK());
    EXPECT_TRUE(Chapter(2)->isOpenServer);
    EXPECT_FALSE(Chapter(3)->isOpenServer);

    PacketRead failed = Answer(Body::A_CAMPAIGN_NEW_CHAPTER{}, 3);
    EXPECT_FALSE(GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(failed).isOK());
    EXPECT_FALSE(Chapter(3)->isOpenServer);
}

TEST_F(GProtocolCampaign, RewardAnswersAddOnlyWhatTheRewardIs) {
    CampaignManager::Inst().SetCurrChapter(3);
    const auto card = CardManager::Inst().BuildCard(30026);
    ASSERT_NE(card, nullptr);
    // The card starts with 2 copies and marked as new, so the reward of 3 must bring it to 5 and
    // clear the mark.
    card->playerCount = 2;
    card->SetNewCard(true);
    struct Case {
        const char* what;
        int chapter;
        int stage;
        int rewardID;
        int count;
    };
    // 3006 rewards card 30026, 1006 item 401, 1001 gold: only the item reaches the item manager.
    const Case cases[] = {{"card held", 3, 3006, 30026, 3}, {"item", 1, 1006, 401, 1}, {"gold", 1, 1001, 0, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer names a stage but no chapter, so the current chapter decides where the stage
        // is looked up and must be set before each receive.
        CampaignManager::Inst().SetCurrChapter(c.chapter);
        PacketRead answer = Answer(Body::A_CAMPAIGN_STAGE_REWARD{c.stage, c.rewardID, c.count});
        EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE_REWARD(answer).isOK());
        EXPECT_TRUE(Stage(c.chapter, c.stage)->isReward);
    }
    EXPECT_EQ(card->playerCount, 5);
    EXPECT_FALSE(card->isNewCard);
    EXPECT_EQ(Held(401), 1);
    // Neither the card's ID nor the gold reward's ID 0 may turn up as an item.
    EXPECT_EQ(Held(30026), 0);
    EXPECT_EQ(Held(0), 0);

    // A chapter not held still becomes current and adds nothing.
    PacketRead chapter = Answer(Body::A_CAMPAIGN_CHAPTER_REWARD{42, 101, 1});
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(chapter).isOK());
    EXPECT_EQ(CampaignManager::Inst().currChapter, 42);
    EXPECT_EQ(Held(101), 0);
    // The same item for a held chapter does arrive; a count of exactly 2 also shows that the
    // answer for chapter 42 left nothing behind.
    PacketRead held = Answer(Body::A_CAMPAIGN_CHAPTER_REWARD{1, 101, 2});
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(held).isOK());
    EXPECT_EQ(Held(101), 2);
    EXPECT_TRUE(Chapter(1)->isRewardRecv);
}

}  // namespace

}  // namespace GProtocolCampaignTestLocal
