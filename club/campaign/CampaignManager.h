#pragma once

#include "base/Singleton.h"
#include "club/campaign/ChapterBase.h"
#include "club/campaign/GameDataLink.h"

#include <memory>
#include <vector>

class PlayerBase;

// The campaign on the client: chapters and stages built from the four campaign tables, the
// progress the server reports, the client's verdict on open terms, the chosen chapter, stage and
// roster, and the chosen stage's match on its way to the shell.
class CampaignManager : public Singleton<CampaignManager> {
public:
    using ChapterList = std::vector<std::shared_ptr<Campaign::ChapterBase>>;

    // Rebuilds the chapters with all progress reset.
    void Initialize();
    void Destroy();

    void SetCurrChapter(int chapterID) { currChapter = chapterID; }
    void SetCurrStage(int stageID) { currStage = stageID; }
    void SetPlayRoster(int rosterNo) { currRoster = rosterNo; }
    void SetPlayerBase(std::shared_ptr<PlayerBase> card) { playerBase = std::move(card); }
    const std::shared_ptr<PlayerBase>& GetPlayerBase() const { return playerBase; }

    std::shared_ptr<Campaign::ChapterBase> FindChapterBase(int chapterID) const;
    std::shared_ptr<Campaign::ChapterBase> GetCurrChapterBase() const { return FindChapterBase(currChapter); }
    // Null when the current chapter is not held.
    const Campaign::ChapterBase::StageList* GetStageBaseList() const;
    // Cleared stages of every chapter, complete or not.
    int GetStageTotalCount() const;

    bool IsOpenSatisfy(const Campaign::OpenTerms& terms) const;
    // Each chapter's client flag becomes the verdict of its open term; a chapter without one
    // keeps its flag.
    void CheckOpenClient();
    // The chapters, in order, that the client sees opened and the server does not know as opened.
    std::vector<int> GetNoneOpenChapterList();

    bool isValid() const { return !lstChapter.empty(); }

    // What the campaign answers report, as their codecs read it. Ids the model does not hold
    // are skipped.
    struct ChapterState {
        int chapterID = 0;
        int clearStage = 0;
        int rewardFlag = 0;  // not 0: the chapter reward was claimed
    };
    struct StageState {
        int stageID = 0;
        int rewardFlag = 0;  // 1: the stage reward was claimed
    };
    // The whole state: counts and reward flags, and each listed chapter open on both sides.
    void ApplyCampaign(const std::vector<ChapterState>& chapters);
    // One chapter's cleared stages; it becomes the current chapter. Unlisted stages keep their flags.
    void ApplyCampaignStage(int chapterID, const std::vector<StageState>& stages);
    // The server now knows these chapters as opened.
    void ApplyNewChapter(const std::vector<int>& chapterIDs);
    // The chapter becomes current; its reward is marked claimed. Null when it is not held.
    std::shared_ptr<Campaign::ChapterBase> ApplyChapterReward(int chapterID);
    // The stage of the current chapter is marked claimed. Null when it is not held there.
    std::shared_ptr<Campaign::StageBase> ApplyStageReward(int stageID);

    ChapterList lstChapter;
    int currChapter = 0;
    int currStage = 0;
    int currRoster = 0;
    // The stage whose match ended without its result reaching the game server (0: none); the
    // stage page tells the user once and clears it.
    int unreportedStage = 0;
    // Where a stage start leaves its match for the shell.
    Campaign::GameDataLink gameDataLink;

private:
    std::shared_ptr<PlayerBase> playerBase;  // kept for the screens; nothing reads it yet

protected:
    CampaignManager() = default;
};
