/*
 * Turns the chosen chapter and stage into a match for the shell. The chosen numbers are written to
 * the shared manager, while the objects found for them are held here. A chapter must be chosen
 * before a stage, and a stage before SetMatchData, which hands a match over only when both teams
 * were built.
 */
#include "club/campaign/CampaignSetInfo.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"

namespace {
// Every campaign stage is played in this stadium.
constexpr int campaignStadiumTID = 220001;
}  // namespace

// Starts from the manager's current chapter, so a new visit resumes the last one chosen.
CampaignSetInfo::CampaignSetInfo() { SetChapter(campaignMgr().currChapter); }

void CampaignSetInfo::SetChapter(int chapterID) {
    campaignMgr().SetCurrChapter(chapterID);
    chapterBase = campaignMgr().FindChapterBase(chapterID);
}

void CampaignSetInfo::SetStage(const std::shared_ptr<Campaign::ChapterBase>& chapter) {
    Reset();
    if (chapter) chapterBase = chapter;
}

void CampaignSetInfo::SetStage(int stageID) {
    if (!chapterBase) return;
    // The number is stored even if the chapter lacks the stage; selStage is then null and
    // SetMatchData returns false.
    campaignMgr().SetCurrStage(stageID);
    selStage = chapterBase->GetStageBase(stageID);
}

void CampaignSetInfo::Reset() {
    selPlayer.reset();
    selRoster = 0;
}

std::shared_ptr<Match::TeamInfo> CampaignSetInfo::GetMatchTeamInfo(const Campaign::TeamSettingData* setting) {
    if (!setting) return nullptr;
    const auto field = static_cast<Match::FieldType>(setting->fieldType);
    // An id of 0 or less means the user's side. The roster number is read from the manager at this
    // moment, so SetRoster must come earlier.
    if (setting->aiTeamID < 1)
        return TeamFactory::Make_Team_ByRosterNo(campaignMgr().currRoster, field, setting->isControl);
    return TeamFactory::Make_Team_ByAiTeamID(setting->aiTeamID, field, setting->isControl);
}

bool CampaignSetInfo::SetMatchData() {
    Campaign::GameDataLink& link = campaignMgr().gameDataLink;
    // Whatever an earlier start left untaken is not this stage's match.
    link.Clear();
    const CampaignStageSettingData* setting = settingData();
    if (!setting) return false;
    // Braced initialisers run left to right, so the away team is built first.
    Campaign::StageMatch match{GetMatchTeamInfo(&setting->awayData), GetMatchTeamInfo(&setting->homeData),
                               campaignStadiumTID};
    if (!match.away || !match.home) {
        const char* sides = !match.away && !match.home ? "away and home teams" : !match.away ? "away team" : "home team";
        Engine::Debug::LogError(
            Text::Format("[Campaign] stage {0}: the {1} could not be built; the match is not set up", selStageID(), sides));
        return false;
    }
    return link.SetMatchData(std::move(match));
}
