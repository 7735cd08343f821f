/*
 * Requests campaign progress and rewards, and feeds the answers to CampaignManager. The progress
 * answers are read into plain state lists first and applied in one call. The reward answers ask
 * the manager to record the claim, and only then hand out items or cards and open the matching
 * box. The two progress lists carry no result byte, while the new-chapter and reward answers do.
 */
#include "net/GProtocol.h"

#include "club/campaign/CampaignManager.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "engine/platform/DateTime.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "ui/items/ItemPackageOpenBoxUI.h"
#include "ui/items/ItemReceiveBoxUI.h"

namespace Net {

namespace {

Result SendID(PROTOCOL_TYPE type, std::int32_t id) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) { writer.Serialize(id); });
}

// For display only: the temporary item holds the amount gained, not the total owned. The caller
// must add the count to the inventory itself.
void ShowReceived(int itemID, int count) {
    ItemReceiveBoxUI::Open(std::vector<std::shared_ptr<ItemBase>>{std::make_shared<ItemBase>(itemID, count, 0)});
}

// A card reward: a held card counts up, any other is built as a new card.
void ReceiveCard(int cardID, int count) {
    CardManager& cards = CardManager::Inst();
    if (const auto held = cards.FindCard(cardID)) {
        // Copies add up: a card with 2 copies that receives 3 ends with 5, and it loses its new
        // mark.
        held->playerCount += count;
        held->SetNewCard(false);
        return;
    }
    const auto card = cards.BuildCard(cardID);
    // An id that yields no card is dropped without any change.
    if (!card) return;
    card->playerCount = count;
    // A fresh card starts with the skill in slot 0 at level 1.
    if (PlayerBase::SkillBase* skill = card->playerSkill()) skill->AddSkill(0, 1);
    card->createData = Engine::DateTime::UtcNow();
    card->SetNewCard(true);
}

}  // namespace

// The null writer stands for a request without fields.
Result GProtocol::OnSend_R_CAMPAIGN() { return Send(SendSpec::Game(PROTOCOL_TYPE::R_CAMPAIGN), {}, nullptr); }

Result GProtocol::OnSend_R_CAMPAIGN_STAGE(std::int32_t chapterID) { return SendID(PROTOCOL_TYPE::R_CAMPAIGN_STAGE, chapterID); }

Result GProtocol::OnSend_R_CAMPAIGN_NEW_CHAPTER(const std::vector<std::int32_t>& chapterIDs) {
    // The length is passed ahead of the writer so that a list of 256, too long for the one-byte
    // count, fails before anything is written.
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_CAMPAIGN_NEW_CHAPTER), {chapterIDs.size()}, [&](PacketWriter& writer) {
        WriteList(writer, chapterIDs, [](PacketWriter& w, std::int32_t id) { w.Serialize(id); });
    });
}

Result GProtocol::OnSend_R_CAMPAIGN_CHAPTER_REWARD(std::int32_t chapterID) {
    return SendID(PROTOCOL_TYPE::R_CAMPAIGN_CHAPTER_REWARD, chapterID);
}

Result GProtocol::OnSend_R_CAMPAIGN_STAGE_REWARD(std::int32_t stageID) {
    return SendID(PROTOCOL_TYPE::R_CAMPAIGN_STAGE_REWARD, stageID);
}

Result GProtocol::OnRecv_A_CAMPAIGN(PacketRead& reader) {
    // Without this flag the first byte of the body, the chapter count, would be taken as a result.
    return Recv(reader, {.resultByte = false}, [](PacketRead& r) {
        const auto chapters = ReadList(r, [](PacketRead& e) {
            CampaignManager::ChapterState state;
            state.chapterID = e.ReadInt32();
            state.clearStage = e.ReadInt32();
            state.rewardFlag = e.ReadByte();
            return state;
        });
        CampaignManager::Inst().ApplyCampaign(chapters);
    });
}

Result GProtocol::OnRecv_A_CAMPAIGN_STAGE(PacketRead& reader) {
    return Recv(reader, {.resultByte = false}, [](PacketRead& r) {
        const std::int32_t chapterID = r.ReadInt32();
        const auto stages = ReadList(r, [](PacketRead& e) {
            CampaignManager::StageState state;
            state.stageID = e.ReadInt32();
            state.rewardFlag = e.ReadByte();
            // The value must still be read to stay in step. A stage takes 4 + 1 + 8 = 13 bytes, so
            // skipping the date would start the next stage 8 bytes early.
            e.ReadDouble();  // the clear date, which the client does not show
            return state;
        });
        CampaignManager::Inst().ApplyCampaignStage(chapterID, stages);
    });
}

Result GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(PacketRead& reader) {
    // The ids are read and applied only when the result is OK.
    return Recv(reader, {}, [](PacketRead& r) {
        const auto ids = ReadList(r, [](PacketRead& e) { return static_cast<int>(e.ReadInt32()); });
        CampaignManager::Inst().ApplyNewChapter(ids);
    });
}

Result GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::int32_t chapterID = r.ReadInt32();
        const std::int32_t itemID = r.ReadInt32();
        const std::int32_t count = r.ReadInt32();
        // The claim is recorded first. When the manager turns it down, neither the item count nor
        // the box follows, though the result returned is still OK.
        if (!CampaignManager::Inst().ApplyChapterReward(chapterID)) return;
        ItemManager::Inst().AddCount(itemID, count);
        ShowReceived(itemID, count);
    });
}

Result GProtocol::OnRecv_A_CAMPAIGN_STAGE_REWARD(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::int32_t stageID = r.ReadInt32();
        const std::int32_t rewardID = r.ReadInt32();
        const std::int32_t count = r.ReadInt32();
        const auto stage = CampaignManager::Inst().ApplyStageReward(stageID);
        // Without the stage or its reward row there is no way to tell what rewardID refers to, so
        // nothing is handed out.
        if (!stage || !stage->rewardData) return;
        // Only an item reward is an item: card, money and experience ids are other tables' ids.
        switch (stage->rewardData->rewardType) {
            // The kind of reward comes from the stage's table row, since the answer carries just
            // an id and a count. An item row with count 3 adds 3 to the inventory and shows 3 in
            // the box.
            case CampaignStageRewardData::RewardType::Item:
                ItemManager::Inst().AddCount(rewardID, count);
                ShowReceived(rewardID, count);
                break;
            case CampaignStageRewardData::RewardType::Player:
                ReceiveCard(rewardID, count);
                ItemPackageOpenBoxUI::Open({PackageContentInfo(PackageContentType::PlayerCard, rewardID, count)}, false);
                break;
            default:
                // Other kinds leave the inventory and cards alone here and open no box.
                break;
        }
    });
}

}  // namespace Net
