#include "ui/campaign/CampaignStageIconUI.h"

#include "club/campaign/StageBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/PlayerTBL.h"
#include "tables/Utility.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"

#include <string>

VESK_COMPONENT(CampaignStageIconUI, "CampaignStageIconUI", UIBase) {
    f.Field("rewardObj", &CampaignStageIconUI::rewardObj);
    f.Field("label_Item", &CampaignStageIconUI::label_Item);
    f.Field("isLockObj", &CampaignStageIconUI::isLockObj);
    f.Field("isReceiveObj", &CampaignStageIconUI::isReceiveObj);
    f.Field("rewardCard", &CampaignStageIconUI::rewardCard);
    f.Field("selectReward", &CampaignStageIconUI::selectReward);
    f.Field("label_Rec", &CampaignStageIconUI::label_Rec);
    f.Field("rewardItem", &CampaignStageIconUI::rewardItem);
    f.Field("currStageIcon", &CampaignStageIconUI::currStageIcon);
    f.Field("lineObj", &CampaignStageIconUI::lineObj);
    f.Field("isLineOnObj", &CampaignStageIconUI::isLineOnObj);
    f.Field("isClearObj", &CampaignStageIconUI::isClearObj);
}

namespace {
[[maybe_unused]] const bool stageIconMethods =
    (Engine::Methods<CampaignStageIconUI>::Register("OnClickStage", &CampaignStageIconUI::OnClickStage),
     Engine::Methods<CampaignStageIconUI>::Register("OnClickItem", &CampaignStageIconUI::OnClickItem),
     Engine::Methods<CampaignStageIconUI>::Register("OnClickCardSelect", &CampaignStageIconUI::OnClickCardSelect),
     Engine::Methods<CampaignStageIconUI>::Register("OnClickCard", &CampaignStageIconUI::OnClickCard),
     Engine::Methods<CampaignStageIconUI>::Register("OnClickFinishReward", &CampaignStageIconUI::OnClickFinishReward),
     true);

using RewardType = CampaignStageRewardData::RewardType;

void Show(const Engine::Ref<Engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

constexpr float ToastSeconds = 2.0f;
}  // namespace

void CampaignStageIconUI::Apply(const std::shared_ptr<Campaign::StageBase>& stage, int stageIndex, bool isOpen,
                                bool isLastUnit) {
    if (!stage) return;
    sBase = stage;
    index = stageIndex;
    isOpenStage = isOpen;
    const CampaignStageRewardData* reward = stage->rewardData;
    const ItemUnit added = reward ? reward->addRewardItem : ItemUnit();
    Show(rewardObj, added.itemTID != 0);
    Show(currStageIcon, isOpen && !stage->isComplete);
    Show(rewardCard, reward && reward->rewardType == RewardType::Player);
    Show(rewardItem, reward && reward->rewardType == RewardType::Item);
    Show(selectReward, reward && reward->rewardType == RewardType::Player && stage->isComplete && !stage->isReward);
    UIUtil::SetText(label_Rec.get(), 1061039);
    if (reward && reward->rewardType == RewardType::Item) {
        UIUtil::SetText(label_Item.get(), 1061028, ItemTBL::GetItemNameByTID(added.itemTID), std::to_string(added.itemCount));
    } else if (reward && reward->rewardType == RewardType::Player) {
        if (const PlayerData* player = PlayerTBL::GetData(added.itemTID))
            UIUtil::SetText(label_Item.get(), 1061028, player->name(), std::to_string(added.itemCount));
    }
    Show(isLockObj, !stage->isComplete);
    Show(isReceiveObj, stage->isReward);
    Show(isClearObj, stage->isComplete);
    Show(lineObj, !isLastUnit);
    if (!isLastUnit) Show(isLineOnObj, stage->isComplete);
}

void CampaignStageIconUI::OnClickStage() {
    if (!sBase) return;
    if (!isOpenStage) {
        ToastUI::Active(1061032, ToastSeconds);
        return;
    }
    if (onClickStage) onClickStage(sBase);
}

bool CampaignStageIconUI::RewardClaimable() const {
    if (!sBase) return false;
    if (!sBase->isComplete) {
        ToastUI::Active(1061030, ToastSeconds);
        return false;
    }
    if (sBase->isReward) {
        ToastUI::Active(1061029, ToastSeconds);
        return false;
    }
    return true;
}

void CampaignStageIconUI::OnClickItem() {
    if (RewardClaimable() && onClickRewardItem) onClickRewardItem(sBase->stageID());
}

void CampaignStageIconUI::OnClickCard() { RewardClaimable(); }

void CampaignStageIconUI::OnClickCardSelect() {
    if (sBase && onClickRewardItem) onClickRewardItem(sBase->stageID());
}

void CampaignStageIconUI::OnClickFinishReward() { ToastUI::Active(1061029, ToastSeconds); }
