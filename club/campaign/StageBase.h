#pragma once

#include "tables/progression/CampaignStageRewardTBL.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "tables/progression/CampaignStageTBL.h"

namespace Campaign {

// One stage of a chapter and its progress. The rows belong to the campaign tables, which live
// until the app data tear-down; the manager drops its stages there too.
class StageBase {
public:
    // Looks the reward and the setting rows up once; either stays null when missing.
    explicit StageBase(const CampaignStageData* stageData);

    void SetIsComplete(bool value) { isComplete = value; }
    void SetIsReward(bool value) { isReward = value; }
    void SetClearDate(double value) { clearDate = value; }

    bool isValid() const { return stageData != nullptr; }
    int stageID() const { return stageData ? stageData->stageID : 0; }

    const CampaignStageData* stageData = nullptr;
    const CampaignStageRewardData* rewardData = nullptr;
    const CampaignStageSettingData* settingData = nullptr;
    bool isComplete = false;
    bool isReward = false;
    double clearDate = 0.0;  // OLE automation date; nothing fills it yet
};

}  // namespace Campaign
