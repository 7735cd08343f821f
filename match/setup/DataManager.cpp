/*
 * Holds one match's description and keeps the play module in step with the play type. The
 * constructor, SetPlayType and ApplyGameLoader work the module out through GetModuleType, which
 * reads the stored mode. Initialize and Destroy clear the result and the teams but leave the mode,
 * loader and recent records alone.
 */
#include "match/setup/DataManager.h"

#include "base/Format.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "match/data/GameReward.h"
#include "tables/presentation/StadiumTBL.h"

namespace Match {

DataManager::DataManager(GameMode mode, GameSubMode subMode, PlayType type)
    : gameMode_(mode), gameSubMode_(subMode), playTypeBegin_(PlayType::Play), playType_(type) {
    // GetModuleType reads gameMode_, so the initializer list must have set it by now.
    moduleType_ = GetModuleType(subMode, type);
}

bool DataManager::Initialize() {
    setInfo_.Reset();
    gameResult_.Clear();
    teamMgr_.Initialize();
    return true;
}

void DataManager::Destroy() {
    gameResult_.Clear();
    teamMgr_.Destroy();
}

void DataManager::SetGameMode(GameMode mode, GameSubMode subMode) {
    gameMode_ = mode;
    gameSubMode_ = subMode;
}

void DataManager::SetPlayType(PlayType type) {
    if (type == playType_) return;
    playType_ = type;
    RefreshModuleType();
}

bool DataManager::ApplyGameLoader(std::shared_ptr<IGameLoader> loader) {
    if (!loader) return false;
    gameLoader_ = std::move(loader);
    // The begin type is taken from every loader, but the module is worked out again only if the
    // loader's play type differs from the current one.
    playTypeBegin_ = gameLoader_->playTypeBegin();
    if (gameLoader_->playType() != playType_) {
        playType_ = gameLoader_->playType();
        RefreshModuleType();
    }
    return true;
}

void DataManager::SetStartPitcher(FieldType fieldType, int index) {
    if (const std::shared_ptr<TeamInfo> team = teamMgr_.GetTeam(fieldType)) team->starter = index;
}

void DataManager::SetRecentRecords(bool away, const RecentRecordData& data) {
    (away ? awayTeamRecentRecords_ : homeTeamRecentRecords_).push_back(data);
}

std::string DataManager::GetStadiumRes() const {
    const StadiumData* row = StadiumTBL::GetData(setInfo_.stadiumTID());
    return row ? row->resource : std::string();
}

DataManager::InningMissionCount DataManager::GetInningPerMissionCount() const {
    // A match that starts in inning 6 has 3 missions and converts at inning 4.
    switch (setInfo_.startInning) {
        case 9: return {1, 1};
        case 6: return {3, 4};
        case 1: return {5, 9};
        default: return {0, 0};
    }
}

void DataManager::UpdateInGameMission(GameManager* gMgr, bool isMatchEnd) {
    if (gameMission_.isUseMission()) gameMission_.Update(gMgr, isMatchEnd);
}

PlayModuleType DataManager::GetModuleType(GameSubMode subMode, PlayType type) const {
    // Editor wins whatever the sub-mode and type. Campaign has a module only for Single with View;
    // Single with Play, for example, logs the error and gives Max.
    if (gameMode_ == GameMode::Editor) return PlayModuleType::SinglePlay;
    if (gameMode_ == GameMode::Campaign && subMode == GameSubMode::Single && type == PlayType::View)
        return PlayModuleType::CampaignSingleView;
    Engine::Debug::LogError(Text::Format("not exist gamemode : {0}", EnumName(gameMode_)));
    return PlayModuleType::Max;
}

GameReward& DataManager::EnsureGameReward() {
    // Made on the first call; later calls return the same object, so values already written to it
    // are kept.
    if (!gameReward_) gameReward_ = std::make_shared<GameReward>();
    return *gameReward_;
}

}  // namespace Match
