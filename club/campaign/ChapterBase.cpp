/*
 * Builds a chapter's stage objects from the table rows under its id, and answers the level and
 * rating for its entry terms from other classes instead of storing them.
 */
#include "club/campaign/ChapterBase.h"

#include "club/account/UserInfo.h"
#include "club/teambuff/TeamRating.h"

namespace Campaign {

ChapterBase::ChapterBase(const CampaignChapterData* chapterData) : chapterData(chapterData) {
    if (!chapterData) return;
    const CampaignStageDataList* stages = CampaignStageTBL::GetDataList(chapterData->chapterID);
    if (!stages) return;
    lstBase.reserve(stages->lstStages.size());
    // Looping by reference gives each stage the address of the table's own row, not of a copy that
    // ends with the pass.
    for (const CampaignStageData& stage : stages->lstStages) lstBase.push_back(std::make_shared<StageBase>(&stage));
}

std::shared_ptr<StageBase> ChapterBase::GetStageBase(int stageID) const {
    for (const auto& stage : lstBase) {
        if (stage->stageID() == stageID) return stage;
    }
    return nullptr;
}

int ChapterBase::teamLv() const { return UserInfo::accountLevel(); }

int ChapterBase::teamRating() const { return Manage::Rating::TeamRating::GetRatingByTeamManage(); }

}  // namespace Campaign
