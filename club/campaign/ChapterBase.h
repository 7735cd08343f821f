#pragma once

#include "club/campaign/StageBase.h"
#include "tables/progression/CampaignChapterTBL.h"
#include "tables/progression/ITerms.h"

#include <memory>
#include <string>
#include <vector>

namespace Campaign {

// One chapter: its stages in the stage table's order and the progress the server reports. The
// chapter answers its own entry terms with the account level and the team rating.
class ChapterBase : public ITerms {
public:
    using StageList = std::vector<std::shared_ptr<StageBase>>;

    // A chapter without stage rows has an empty list (the stage table logs the miss).
    explicit ChapterBase(const CampaignChapterData* chapterData);

    void SetClearStage(int count) { clearStage_ = count; }
    void SetIsReward(bool value) { isRewardRecv = value; }
    void SetIsOpenSever(bool value) { isOpenServer = value; }
    void SetIsOpenClient(bool value) { isOpenClient = value; }
    // Null for an empty list or a stage the chapter lacks.
    std::shared_ptr<StageBase> GetStageBase(int stageID) const;

    int chapterID() const override { return chapterData ? chapterData->chapterID : 0; }
    int clearStage() const override { return clearStage_; }
    int teamLv() const override;
    // Computed on every read.
    int teamRating() const override;

    std::string chapterIcon() const { return chapterData ? chapterData->icon : std::string(); }
    int chapterName() const { return chapterData ? chapterData->nameID : 0; }
    int completeCount() const { return chapterData ? chapterData->completeCount : 0; }
    // Null without a row.
    const std::vector<OpenTerms>* lstOpenTerms() const { return chapterData ? &chapterData->lstOpenTerms : nullptr; }
    const std::vector<EnterTerms>* lstEnterTerms() const { return chapterData ? &chapterData->lstEnterTemrs : nullptr; }

    bool isComplete() const { return clearStage_ >= completeCount(); }
    bool isOpen() const { return isOpenClient && isOpenServer; }
    bool isEnter() const { return chapterData && chapterData->IsEnterSatisfy(*this); }
    bool IsEnter() const { return isEnter(); }

    const CampaignChapterData* chapterData = nullptr;
    StageList lstBase;
    bool isRewardRecv = false;
    bool isOpenClient = false;
    bool isOpenServer = false;

private:
    int clearStage_ = 0;
};

}  // namespace Campaign
