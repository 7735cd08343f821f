#include "boot/scenes/GameData.h"

#include "base/Format.h"
#include "club/campaign/CampaignManager.h"
#include "engine/log/Debug.h"
#include "match/setup/DataManager.h"

Match::GameMode GameData::matchMode() {
    return matchDataMgr_ ? matchDataMgr_->gameMode() : Match::GameMode::Editor;
}

Match::GameSubMode GameData::matchSubMode() {
    return matchDataMgr_ ? matchDataMgr_->gameSubMode() : Match::GameSubMode::None;
}

void GameData::OnMatchMode(Match::GameMode mode) {
    Engine::Debug::Log(Text::Format("[GAME MODE] Match.GameMode change! ({0} > {1})", EnumName(matchMode()), EnumName(mode)));
    if (mode == Match::GameMode::Editor) matchDataMgr_.reset();
    else if (mode == Match::GameMode::Campaign) matchDataMgr_ = CampaignManager::Inst().matchDataMgr;
    if (!matchDataMgr_)
        Engine::Debug::LogError(Text::Format("[GAME MODE] Match.DataManager({0}) is null pointer.", EnumName(matchMode())));
}
