/*
 * Keeps one prepared match in a static shared pointer that outlives scene changes. OnMatchMode
 * clears or replaces it, and for a campaign it takes the stage match from CampaignManager and
 * builds the data from both teams.
 */
#include "boot/scenes/GameData.h"

#include "base/Format.h"
#include "club/campaign/CampaignManager.h"
#include "club/campaign/StageMatch.h"
#include "engine/log/Debug.h"
#include "match/setup/DataManager.h"
#include "tables/content/TeamListTBL.h"

Match::GameMode GameData::matchMode() {
    return matchDataMgr_ ? matchDataMgr_->gameMode() : Match::GameMode::Editor;
}

Match::GameSubMode GameData::matchSubMode() {
    return matchDataMgr_ ? matchDataMgr_->gameSubMode() : Match::GameSubMode::None;
}

void GameData::OnMatchMode(Match::GameMode mode) {
    // Logged before the change, so matchMode() still gives the old mode.
    Engine::Debug::Log(Text::Format("[GAME MODE] Match.GameMode change! ({0} > {1})", EnumName(matchMode()), EnumName(mode)));
    if (mode == Match::GameMode::Editor) {
        matchDataMgr_.reset();
    } else if (mode == Match::GameMode::Campaign) {
        // A stage match without both teams also ends as null here, so an earlier prepared match
        // never remains in its place.
        const auto stage = CampaignManager::Inst().gameDataLink.TakeMatchData();
        matchDataMgr_ = stage ? MakeStageMatchData(*stage) : nullptr;
    }
    if (!matchDataMgr_)
        Engine::Debug::LogError(Text::Format("[GAME MODE] Match.DataManager({0}) is null pointer.", EnumName(matchMode())));
}

std::shared_ptr<Match::DataManager> GameData::MakeStageMatchData(const Campaign::StageMatch& match) {
    if (!match.away || !match.home) {
        Engine::Debug::LogError("[GAME MODE] a stage match needs both teams");
        return nullptr;
    }
    auto data = std::make_shared<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                     Match::PlayType::View);
    data->Initialize();
    data->teamMgr().AddTeam(match.away);  // the away team always comes first
    data->teamMgr().AddTeam(match.home);
    // The home team can only be looked up after both teams are added. If it is not listed, the
    // stadium setting is left as Initialize made it.
    if (TeamListTBL::GetData(data->homeTeamTID())) data->setInfo().SetStadium(match.stadiumTID);
    return data;
}
