#include "match/game/GameManager.h"

#include "match/acts/GameAct.h"
#include "match/acts/GameForceSystem.h"
#include "match/data/GameRecorder.h"
#include "match/data/SetInfo.h"
#include "match/data/TeamInfo.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "mechanism/hub/Instance.h"

namespace Match {

GameManager::GameManager() = default;

GameManager::~GameManager() = default;

bool GameManager::Initialize(const SetInfo& setInfo, std::shared_ptr<const TeamInfo> away,
                             std::shared_ptr<const TeamInfo> home) {
    Vesk::Mechanism::Instance::Initialize();
    gameInfo_ = std::make_unique<GameInfo>();
    gameInfo_->Reset(setInfo);
    gameRecorder_ = std::make_unique<GameRecorder>();
    awayTeam_ = std::make_unique<Team>(this);
    homeTeam_ = std::make_unique<Team>(this);
    if (!awayTeam_->Initialize(std::move(away)) || !homeTeam_->Initialize(std::move(home))) return false;
    gameAct_ = std::make_unique<GameAct>(this);
    gameForce_ = std::make_unique<GameForceSystem>();
    return true;
}

void GameManager::Destroy() {
    if (homeTeam_) homeTeam_->Destroy();
    if (awayTeam_) awayTeam_->Destroy();
    gameForce_.reset();
    gameAct_.reset();
    homeTeam_.reset();
    awayTeam_.reset();
    gameRecorder_.reset();
    gameInfo_.reset();
    Vesk::Mechanism::Instance::Destroy();
}

Team* GameManager::attackTeam() const {
    if (!gameInfo_) return nullptr;
    return gameInfo_->inningType() == InningType::Bottom ? homeTeam_.get() : awayTeam_.get();
}

Team* GameManager::defenseTeam() const {
    if (!gameInfo_) return nullptr;
    return gameInfo_->inningType() == InningType::Bottom ? awayTeam_.get() : homeTeam_.get();
}

bool GameManager::isAllStar() const { return gameInfo_ && gameInfo_->isAllStar; }
bool GameManager::isWithDH() const { return gameInfo_ && gameInfo_->isWithDH; }

}  // namespace Match
