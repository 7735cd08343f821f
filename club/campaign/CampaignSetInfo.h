#pragma once

#include "club/campaign/CampaignManager.h"

#include <memory>
#include <vector>

class PlayerBase;
namespace Match {
class TeamInfo;
}

// The campaign scene's selection for one visit: chapter, stage and card. The chosen chapter,
// stage and roster numbers live in the campaign manager.
class CampaignSetInfo {
public:
    CampaignSetInfo();

    // The manager's current chapter becomes the id; no chapter when the id is not one.
    void SetChapter(int chapterID);
    // Clears the card and roster choice; a given chapter becomes the chosen one.
    void SetStage(const std::shared_ptr<Campaign::ChapterBase>& chapter);
    // Only with a chosen chapter.
    void SetStage(int stageID);
    void Reset();
    void SetRoster(int rosterNo) { campaignMgr().SetPlayRoster(rosterNo); }
    void SetPlayer(std::shared_ptr<PlayerBase> card) { selPlayer = std::move(card); }
    std::vector<int> GetNoneOpenChapterList() { return campaignMgr().GetNoneOpenChapterList(); }

    // The user's roster for a side without a computer team, else the computer team; null for
    // none or when the team cannot be built.
    static std::shared_ptr<Match::TeamInfo> GetMatchTeamInfo(const Campaign::TeamSettingData* setting);
    // Builds the chosen stage's match (away team first, the campaign's stadium) and hands it to
    // the shell through the manager's link. False, with nothing handed over and an untaken
    // earlier hand-over dropped, without a stage or setting row or when either team cannot be
    // built (logged, naming the side).
    bool SetMatchData();

    int selChapterID() const { return chapterBase ? chapterBase->chapterID() : 0; }
    const Campaign::ChapterBase::StageList* lstStages() const { return chapterBase ? &chapterBase->lstBase : nullptr; }
    int selStageID() const { return selStage ? selStage->stageID() : 0; }
    const CampaignStageSettingData* settingData() const { return selStage ? selStage->settingData : nullptr; }
    static CampaignManager& campaignMgr() { return CampaignManager::Inst(); }
    static const CampaignManager::ChapterList& lstChapters() { return campaignMgr().lstChapter; }

    std::shared_ptr<Campaign::ChapterBase> chapterBase;
    std::shared_ptr<Campaign::StageBase> selStage;
    int selRoster = 0;
    std::shared_ptr<PlayerBase> selPlayer;  // kept; the match set-up does not use it
};
