#include "club/campaign/GameDataLink.h"

#include "engine/log/Debug.h"

#include <utility>

namespace Campaign {

bool GameDataLink::SetMatchData(std::shared_ptr<Match::DataManager> data) {
    if (!data) {
        Engine::Debug::LogError("[Campaign] no match data to hand over");
        return false;
    }
    handed_ = std::move(data);
    return true;
}

std::shared_ptr<Match::DataManager> GameDataLink::TakeMatchData() { return std::exchange(handed_, nullptr); }

}  // namespace Campaign
