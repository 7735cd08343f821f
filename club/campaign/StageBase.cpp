/*
 * Binds a stage to its table rows by the stage row's own id; without that row all three pointers
 * stay null.
 */
#include "club/campaign/StageBase.h"

namespace Campaign {

StageBase::StageBase(const CampaignStageData* stageData) : stageData(stageData) {
    if (!stageData) return;
    rewardData = CampaignStageRewardTBL::GetData(stageData->stageID);
    settingData = CampaignStageSettingTBL::GetData(stageData->stageID);
}

}  // namespace Campaign
