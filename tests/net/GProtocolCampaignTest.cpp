/*
 * Drives the campaign handlers of GProtocol without a server and checks what they leave in the
 * singleton managers. Each test writes an answer's fields with a PacketWriter, wraps the bytes in
 * a PacketRead, hands that to a handler and then reads chapters, stages, cards and items back.
 * Requests go the other way and are inspected in the send queue. Because the managers are shared
 * by the whole process, the fixture initializes the campaign and empties the queue before a test
 * and clears both afterwards.
 */
#include "club/campaign/CampaignManager.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Net::GProtocol;
using Net::PacketRead;
using Net::PacketWriter;
using Net::PROTOCOL_TYPE;

// The sample campaign (3 chapters of 6 stages) as a login leaves it, with answers written as the
// server writes them.
class GProtocolCampaign : public NetTest::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        // The base fixture is set up first and torn down last, so the campaign exists only inside
        // the base fixture's lifetime.
        CampaignManager::Inst().Initialize();
        // The queue is emptied so that a test can count on finding just its own requests, as the
        // check for a count of 1 does.
        NetworkManager::Inst().ResetSendQ();
    }
    void TearDown() override {
        CampaignManager::Inst().Destroy();
        NetworkManager::Inst().ResetSendQ();
        LoadFixture::TearDown();
    }
    // Builds the reader from a copy of the writer's body, so it does not depend on the local
    // writer after the return. The callback must write the fields in wire order, since nothing in
    // the bytes names them.
    static PacketRead Answer(PROTOCOL_TYPE type, const std::function<void(PacketWriter&)>& fields) {
        PacketWriter writer(static_cast<std::uint16_t>(type), Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        fields(writer);
        return PacketRead(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type),
                          std::vector<std::uint8_t>(writer.Body().begin(), writer.Body().end()));
    }
    static std::shared_ptr<Campaign::ChapterBase> Chapter(int id) { return CampaignManager::Inst().FindChapterBase(id); }
    // The chapter is dereferenced unchecked, so pass only a held one: 1 to 3 in the sample
    // campaign.
    static std::shared_ptr<Campaign::StageBase> Stage(int chapter, int stage) { return Chapter(chapter)->GetStageBase(stage); }
    static void I32(PacketWriter& w, std::int32_t v) { w.Serialize(v); }
    // The cast picks the one-byte write; an int passed straight to Serialize would not be written
    // as a single byte.
    static void U8(PacketWriter& w, int v) { w.Serialize(static_cast<std::uint8_t>(v)); }
    // The held count, 0 for an item the inventory lacks.
    static int Held(int itemID) {
        for (const auto& item : ItemManager::Inst().itemList)
            if (item && item->itemID() == itemID) return item->itemCount;
        return 0;
    }
};

TEST_F(GProtocolCampaign, TheStateAnswersSkipWhatIsNotHeldAndReadTheirFlagsAsTheirOwn) {
    // Chapter flags: any non-zero value is taken; chapter 99 is not held and still read through.
    PacketRead campaign = Answer(PROTOCOL_TYPE::A_CAMPAIGN, [](PacketWriter& w) {
        U8(w, 3);
        // Each entry is chapter, cleared stage and reward flag. The comma operator runs the writes
        // left to right, which keeps the fields in order.
        I32(w, 1), I32(w, 6), U8(w, 2);
        I32(w, 99), I32(w, 4), U8(w, 1);
        I32(w, 2), I32(w, 1), U8(w, 0);
    });
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN(campaign).isOK());
    // Nothing left over proves that the entry for chapter 99 was consumed whole; otherwise chapter
    // 2 after it would be read from the wrong offset.
    EXPECT_EQ(campaign.Remaining(), 0u);
    EXPECT_TRUE(Chapter(1)->isOpen());
    EXPECT_EQ(Chapter(1)->clearStage(), 6);
    EXPECT_TRUE(Chapter(1)->isRewardRecv);
    EXPECT_TRUE(Chapter(2)->isOpen());
    EXPECT_FALSE(Chapter(2)->isRewardRecv);
    // Chapter 3 was not in the answer, so it must stay as it was.
    EXPECT_FALSE(Chapter(3)->isOpenServer);

    // Stage flags: only 1 marks the reward; stage 9999 is not the chapter's.
    PacketRead stages = Answer(PROTOCOL_TYPE::A_CAMPAIGN_STAGE, [](PacketWriter& w) {
        I32(w, 1);
        U8(w, 3);
        // The literal is a double and takes 8 bytes, which makes an entry 4 + 1 + 8 = 13 bytes.
        I32(w, 1001), U8(w, 1), w.Serialize(45000.5);
        I32(w, 9999), U8(w, 1), w.Serialize(45000.5);
        I32(w, 1002), U8(w, 2), w.Serialize(45000.5);
    });
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE(stages).isOK());
    EXPECT_EQ(stages.Remaining(), 0u);
    EXPECT_EQ(CampaignManager::Inst().currChapter, 1);
    EXPECT_TRUE(Stage(1, 1001)->isComplete);
    EXPECT_TRUE(Stage(1, 1001)->isReward);
    EXPECT_TRUE(Stage(1, 1002)->isComplete);
    EXPECT_FALSE(Stage(1, 1002)->isReward);
    EXPECT_FALSE(Stage(1, 1003)->isComplete);

    // A chapter not held: the entries are read and nothing changes.
    PacketRead other = Answer(PROTOCOL_TYPE::A_CAMPAIGN_STAGE, [](PacketWriter& w) {
        I32(w, 42);
        U8(w, 1);
        // Stage 1003 belongs to chapter 1, which the answer before made current, so this also
        // shows that entries for chapter 42 do not land there.
        I32(w, 1003), U8(w, 1), w.Serialize(1.0);
    });
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE(other).isOK());
    EXPECT_EQ(other.Remaining(), 0u);
    EXPECT_FALSE(Stage(1, 1003)->isComplete);
}

TEST_F(GProtocolCampaign, TheNewChapterRequestOfThreeChaptersIsThirteenBytesAndItsAnswerOpensOnTheServerSide) {
    ASSERT_TRUE(GProtocol::OnSend_R_CAMPAIGN_NEW_CHAPTER({1, 2, 3}).isOK());
    ASSERT_EQ(NetworkManager::Inst().SendQCount(), 1);
    const auto& body = NetworkManager::Inst().SendQ().front()._buff;
    // One count byte and three 4-byte chapter numbers: 1 + 3 * 4 = 13.
    EXPECT_EQ(body.size(), 13u);
    EXPECT_EQ(body[0], 3);

    PacketRead answer = Answer(PROTOCOL_TYPE::A_CAMPAIGN_NEW_CHAPTER, [](PacketWriter& w) {
        U8(w, 0);
        U8(w, 2);
        // Chapter 77 is not in the sample campaign and must be passed over without failing the
        // answer.
        I32(w, 2), I32(w, 77);
    });
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(answer).isOK());
    EXPECT_TRUE(Chapter(2)->isOpenServer);
    EXPECT_FALSE(Chapter(3)->isOpenServer);

    // A failed answer carries the result byte alone, so the handler must stop there and open
    // nothing.
    PacketRead failed = Answer(PROTOCOL_TYPE::A_CAMPAIGN_NEW_CHAPTER, [](PacketWriter& w) { U8(w, 3); });
    EXPECT_FALSE(GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(failed).isOK());
    EXPECT_FALSE(Chapter(3)->isOpenServer);
}

TEST_F(GProtocolCampaign, RewardAnswersAddOnlyWhatTheRewardIs) {
    CampaignManager::Inst().SetCurrChapter(3);
    const auto card = CardManager::Inst().BuildCard(30026);
    ASSERT_NE(card, nullptr);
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
        // The answer names a stage but no chapter, so the stage's chapter has to be current before
        // it is read.
        CampaignManager::Inst().SetCurrChapter(c.chapter);
        PacketRead answer = Answer(PROTOCOL_TYPE::A_CAMPAIGN_STAGE_REWARD, [&](PacketWriter& w) {
            U8(w, 0);
            I32(w, c.stage), I32(w, c.rewardID), I32(w, c.count);
        });
        EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE_REWARD(answer).isOK());
        EXPECT_TRUE(Stage(c.chapter, c.stage)->isReward);
    }
    // The 2 copies held plus the 3 rewarded make 5, and the reward also clears the new mark set
    // above.
    EXPECT_EQ(card->playerCount, 5);
    EXPECT_FALSE(card->isNewCard);
    EXPECT_EQ(Held(401), 1);
    EXPECT_EQ(Held(30026), 0);
    // The gold case sends reward number 0 with count 500, which must not turn into an item
    // numbered 0.
    EXPECT_EQ(Held(0), 0);

    // A chapter not held still becomes current and adds nothing.
    PacketRead chapter = Answer(PROTOCOL_TYPE::A_CAMPAIGN_CHAPTER_REWARD, [](PacketWriter& w) {
        U8(w, 0);
        I32(w, 42), I32(w, 101), I32(w, 1);
    });
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(chapter).isOK());
    EXPECT_EQ(CampaignManager::Inst().currChapter, 42);
    EXPECT_EQ(Held(101), 0);
    PacketRead held = Answer(PROTOCOL_TYPE::A_CAMPAIGN_CHAPTER_REWARD, [](PacketWriter& w) {
        U8(w, 0);
        I32(w, 1), I32(w, 101), I32(w, 2);
    });
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(held).isOK());
    // Exactly 2 also confirms that the answer for chapter 42 added none of item 101.
    EXPECT_EQ(Held(101), 2);
    EXPECT_TRUE(Chapter(1)->isRewardRecv);
}

}  // namespace
