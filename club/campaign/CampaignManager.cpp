/*
 * Builds the chapter list from the chapter table and then keeps it in step with the server's
 * answers. The Apply calls find chapters and stages by id and write counts and flags into the
 * shared objects. Open terms are judged against those cleared counts, and a chapter that the
 * client opens first is listed by GetNoneOpenChapterList until an answer marks it open on the
 * server's side too. Initialize must run before the answers are applied, since with an empty list
 * they find nothing to write to.
 */
#include "club/campaign/CampaignManager.h"

#include "club/card/PlayerBase.h"

using Campaign::ChapterBase;
using Campaign::OpenTerms;
using Campaign::OpenTermsType;

void CampaignManager::Initialize() {
    lstChapter.clear();
    unreportedStage = 0;
    // Each chapter keeps the address of its table row, hence the loop by reference; the rows must
    // outlive the list. The current chapter, stage and roster numbers are not reset here.
    for (const CampaignChapterData& row : CampaignChapterTBL::GetDataList())
        lstChapter.push_back(std::make_shared<ChapterBase>(&row));
}

void CampaignManager::Destroy() {
    lstChapter.clear();
    gameDataLink.Clear();
}

std::shared_ptr<ChapterBase> CampaignManager::FindChapterBase(int chapterID) const {
    for (const auto& chapter : lstChapter) {
        if (chapter->chapterID() == chapterID) return chapter;
    }
    return nullptr;
}

const ChapterBase::StageList* CampaignManager::GetStageBaseList() const {
    const auto chapter = GetCurrChapterBase();
    // The pointer stays good after the local shared pointer ends because lstChapter also owns the
    // chapter. Initialize and Destroy drop that hold, so it should not be kept across them.
    return chapter ? &chapter->lstBase : nullptr;
}

int CampaignManager::GetStageTotalCount() const {
    int total = 0;
    for (const auto& chapter : lstChapter) total += chapter->clearStage();
    return total;
}

bool CampaignManager::IsOpenSatisfy(const OpenTerms& terms) const {
    switch (terms.termsType) {
        case OpenTermsType::None: return true;
        case OpenTermsType::Chapter:
            for (const auto& chapter : lstChapter) {
                // Complete means the cleared count has reached the row's completeCount, whether or
                // not the reward was claimed.
                if (chapter->chapterID() == terms.termsValue && chapter->isComplete()) return true;
            }
            return false;
        // Chapters with 10 and 4 cleared stages total 14, which meets a value of 14 but not 15.
        case OpenTermsType::TotalStage: return GetStageTotalCount() >= terms.termsValue;
        case OpenTermsType::Max: return false;
    }
    // Reached only by a value that has no case above; such a term counts as met.
    return true;
}

void CampaignManager::CheckOpenClient() {
    for (const auto& chapter : lstChapter) {
        const auto* terms = chapter->lstOpenTerms();
        if (!terms) continue;
        for (const OpenTerms& term : *terms) chapter->SetIsOpenClient(IsOpenSatisfy(term));
    }
}

std::vector<int> CampaignManager::GetNoneOpenChapterList() {
    std::vector<int> ids;
    if (!isValid()) return ids;
    // The verdicts depend only on cleared counts, so one pass serves every chapter.
    CheckOpenClient();
    for (const auto& chapter : lstChapter) {
        if (chapter->isOpenClient && !chapter->isOpenServer) ids.push_back(chapter->chapterID());
    }
    return ids;
}

void CampaignManager::ApplyCampaign(const std::vector<ChapterState>& chapters) {
    for (const ChapterState& state : chapters) {
        const auto chapter = FindChapterBase(state.chapterID);
        if (!chapter) continue;
        chapter->SetClearStage(state.clearStage);
        chapter->SetIsReward(state.rewardFlag != 0);
        chapter->SetIsOpenSever(true);
        // Opened without judging the terms; for a chapter that has open terms, the next
        // CheckOpenClient sets this flag anew.
        chapter->SetIsOpenClient(true);
    }
}

void CampaignManager::ApplyCampaignStage(int chapterID, const std::vector<StageState>& stages) {
    // Set before the lookup, so an id that is not held still becomes current and
    // GetCurrChapterBase then gives null.
    SetCurrChapter(chapterID);
    const auto chapter = FindChapterBase(chapterID);
    if (!chapter) return;
    for (const StageState& state : stages) {
        const auto stage = chapter->GetStageBase(state.stageID);
        if (!stage) continue;
        // Being listed is what marks a stage as cleared. The chapter's cleared count is not
        // touched here; it comes from ApplyCampaign.
        stage->SetIsComplete(true);
        stage->SetIsReward(state.rewardFlag == 1);
    }
}

void CampaignManager::ApplyNewChapter(const std::vector<int>& chapterIDs) {
    for (int id : chapterIDs) {
        if (const auto chapter = FindChapterBase(id)) chapter->SetIsOpenSever(true);
    }
}

std::shared_ptr<ChapterBase> CampaignManager::ApplyChapterReward(int chapterID) {
    SetCurrChapter(chapterID);
    const auto chapter = FindChapterBase(chapterID);
    if (chapter) chapter->SetIsReward(true);
    return chapter;
}

std::shared_ptr<Campaign::StageBase> CampaignManager::ApplyStageReward(int stageID) {
    // Only a stage id is given, so the current chapter decides where to look. It must still be the
    // stage's own chapter when this runs.
    const auto chapter = GetCurrChapterBase();
    const auto stage = chapter ? chapter->GetStageBase(stageID) : nullptr;
    if (stage) stage->SetIsReward(true);
    return stage;
}
