#include "club/campaign/CampaignSetInfo.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "match/setup/DataManager.h"
#include "tables/content/TeamListTBL.h"

namespace {
// Every campaign stage is played in this stadium.
constexpr int campaignStadiumTID = 220001;
}  // namespace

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
    if (setting->aiTeamID < 1)
        return TeamFactory::Make_Team_ByRosterNo(campaignMgr().currRoster, field, setting->isControl);
    return TeamFactory::Make_Team_ByAiTeamID(setting->aiTeamID, field, setting->isControl);
}

bool CampaignSetInfo::SetMatchData() {
    const CampaignStageSettingData* setting = settingData();
    if (!setting) return false;
    Match::DataManager* data = dataMgr();
    if (!data) {
        Engine::Debug::LogError("[Campaign] the campaign has no match data; was it initialised?");
        return false;
    }
    const auto away = GetMatchTeamInfo(&setting->awayData);
    const auto home = GetMatchTeamInfo(&setting->homeData);
    // A match without both teams would start with the teams of an earlier stage, or none.
    if (!away || !home) {
        const char* sides = !away && !home ? "away and home teams" : !away ? "away team" : "home team";
        Engine::Debug::LogError(
            Text::Format("[Campaign] stage {0}: the {1} could not be built; the match is not set up", selStageID(), sides));
        return false;
    }
    data->teamMgr().Cleanup();
    data->teamMgr().AddTeam(away);  // the away team always comes first
    data->teamMgr().AddTeam(home);
    if (TeamListTBL::GetData(data->homeTeamTID())) data->setInfo().SetStadium(campaignStadiumTID);
    data->SetGameMode(Match::GameMode::Campaign, Match::GameSubMode::Single);
    data->SetPlayType(Match::PlayType::View);
    return campaignMgr().gameDataLink.SetMatchData(campaignMgr().matchDataMgr);
}
