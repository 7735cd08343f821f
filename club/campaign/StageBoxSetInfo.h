#pragma once

#include "club/campaign/StageBase.h"

#include <memory>
#include <string>
#include <vector>

class PlayerBase;

// The stage box's state for one stage: the stage, the sides, the chosen roster and card.
class StageBoxSetInfo {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;

    // The roster starts as the campaign manager's.
    StageBoxSetInfo();

    void SetStageBase(std::shared_ptr<Campaign::StageBase> stage) { stageBase = std::move(stage); }
    void SetPlayerBase(std::shared_ptr<PlayerBase> card) { playerBase = std::move(card); }
    void SetRoster(int rosterNo) { currRoster = rosterNo; }

    const CampaignStageData* stageData() const { return stageBase ? stageBase->stageData : nullptr; }
    const CampaignStageRewardData* rewardData() const { return stageBase ? stageBase->rewardData : nullptr; }
    const CampaignStageSettingData* settingData() const { return stageBase ? stageBase->settingData : nullptr; }
    Campaign::ModeType type() const;
    const Campaign::TeamSettingData* myTeamData() const;
    const Campaign::TeamSettingData* aiTeamData() const;

    // Pitchers of the collection for a pitcher stage, else its batters; highest rating first,
    // ties by lower card id. Made anew on every call.
    CardList GetPlayerList() const;
    CardList lstPlayer() const { return GetPlayerList(); }
    // The chosen card, else the first candidate; null without either.
    std::shared_ptr<PlayerBase> pBase() const;
    // Empty when the current chapter is not held.
    std::string GetChapterString() const;

    std::shared_ptr<Campaign::StageBase> stageBase;
    std::shared_ptr<PlayerBase> playerBase;
    int currRoster = 0;
};
