/*
 * Sends the campaign requests and applies their answers to the campaign state, the items and the
 * card collection. The state answers are copied into CampaignManager's own types and handed over
 * whole. A reward answer goes to CampaignManager first, and goods are handed out and shown only
 * when it accepts the chapter or finds the stage with its reward data. A reward that is not
 * accepted still returns the server's OK.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/CampaignBodies.h"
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

// The ItemBase made here exists only for the box and holds the amount gained, not the total owned.
// The caller adds the count to ItemManager separately.
void ShowReceived(int itemID, int count) {
    ItemReceiveBoxUI::Open(std::vector<std::shared_ptr<ItemBase>>{std::make_shared<ItemBase>(itemID, count, 0)});
}

// A card reward: a held card counts up, any other is built as a new card.
void ReceiveCard(int cardID, int count) {
    CardManager& cards = CardManager::Inst();
    if (const auto held = cards.FindCard(cardID)) {
        // Copies add up: a card held with 2 copies and a reward of 3 ends at 5. A card not held
        // takes the path below and starts at 3.
        held->playerCount += count;
        held->SetNewCard(false);
        return;
    }
    const auto card = cards.BuildCard(cardID);
    // Without a built card the reward adds nothing to the collection.
    if (!card) return;
    card->playerCount = count;
    // The arguments are slot and level, so a new card starts with the skill of slot 0 at level 1.
    if (PlayerBase::SkillBase* skill = card->playerSkill()) skill->AddSkill(0, 1);
    card->createData = Engine::DateTime::UtcNow();
    card->SetNewCard(true);
}

}  // namespace

Result GProtocol::OnSend_R_CAMPAIGN() { return Send(Body::R_CAMPAIGN{}); }

Result GProtocol::OnSend_R_CAMPAIGN_STAGE(std::int32_t chapterID) { return Send(Body::R_CAMPAIGN_STAGE{chapterID}); }

Result GProtocol::OnSend_R_CAMPAIGN_NEW_CHAPTER(const std::vector<std::int32_t>& chapterIDs) {
    return Send(Body::R_CAMPAIGN_NEW_CHAPTER{chapterIDs});
}

Result GProtocol::OnSend_R_CAMPAIGN_CHAPTER_REWARD(std::int32_t chapterID) {
    return Send(Body::R_CAMPAIGN_CHAPTER_REWARD{chapterID});
}

Result GProtocol::OnSend_R_CAMPAIGN_STAGE_REWARD(std::int32_t stageID) { return Send(Body::R_CAMPAIGN_STAGE_REWARD{stageID}); }

Result GProtocol::OnRecv_A_CAMPAIGN(PacketRead& reader) {
    Body::A_CAMPAIGN answer;
    // This answer has no result byte, so the body is read at once and the result needs no test
    // before it is applied.
    const Result result = Recv(reader, {}, answer);
    std::vector<CampaignManager::ChapterState> chapters;
    // Field order matters in this positional initialisation: chapter, clear stage, reward flag.
    for (const auto& chapter : answer.chapters) chapters.push_back({chapter.chapterID, chapter.clearStage, chapter.rewardFlag});
    CampaignManager::Inst().ApplyCampaign(chapters);
    return result;
}

Result GProtocol::OnRecv_A_CAMPAIGN_STAGE(PacketRead& reader) {
    Body::A_CAMPAIGN_STAGE answer;
    const Result result = Recv(reader, {}, answer);
    // The clear date is not shown by the client.
    std::vector<CampaignManager::StageState> stages;
    for (const auto& stage : answer.stages) stages.push_back({stage.stageID, stage.rewardFlag});
    // The chapter id travels with the list because the stage entries do not name their chapter. An
    // empty list is passed on too.
    CampaignManager::Inst().ApplyCampaignStage(answer.chapterID, stages);
    return result;
}

Result GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(PacketRead& reader) {
    Body::A_CAMPAIGN_NEW_CHAPTER answer;
    const Result result = Recv(reader, {}, answer);
    // The braces build the manager's parameter from the range of ids in the answer. A refused
    // answer has an unread body, so it must not get here.
    if (result.isOK()) CampaignManager::Inst().ApplyNewChapter({answer.chapterIDs.begin(), answer.chapterIDs.end()});
    return result;
}

Result GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(PacketRead& reader) {
    Body::A_CAMPAIGN_CHAPTER_REWARD answer;
    const Result result = Recv(reader, {}, answer);
    // The order of the two tests matters: ApplyChapterReward must not run for a refused answer,
    // whose chapter id was never read. When it returns false, no item is added and no box opens.
    if (!result.isOK() || !CampaignManager::Inst().ApplyChapterReward(answer.chapterID)) return result;
    ItemManager::Inst().AddCount(answer.itemID, answer.count);
    ShowReceived(answer.itemID, answer.count);
    return result;
}

Result GProtocol::OnRecv_A_CAMPAIGN_STAGE_REWARD(PacketRead& reader) {
    Body::A_CAMPAIGN_STAGE_REWARD answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // The answer gives only an id and a count. What kind of thing the id names comes from the
    // stage's reward data, so the stage has to be found first.
    const auto stage = CampaignManager::Inst().ApplyStageReward(answer.stageID);
    if (!stage || !stage->rewardData) return result;
    // Only an item reward is an item: card, money and experience ids are other tables' ids.
    switch (stage->rewardData->rewardType) {
        case CampaignStageRewardData::RewardType::Item:
            ItemManager::Inst().AddCount(answer.rewardID, answer.count);
            ShowReceived(answer.rewardID, answer.count);
            break;
        case CampaignStageRewardData::RewardType::Player:
            ReceiveCard(answer.rewardID, answer.count);
            // The content type tells the box to take the id as a card id. The count is the amount
            // gained, not the copies now held.
            ItemPackageOpenBoxUI::Open({PackageContentInfo(PackageContentType::PlayerCard, answer.rewardID, answer.count)},
                                       false);
            break;
        // Other kinds change neither items nor cards here and open no box, though ApplyStageReward
        // has already run for them.
        default:
            break;
    }
    return result;
}

}  // namespace Net
