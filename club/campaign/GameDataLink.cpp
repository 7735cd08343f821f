#include "club/campaign/GameDataLink.h"

#include "engine/log/Debug.h"

namespace Campaign {

namespace {
GameDataLink::Taker& TakerSlot() {
    static GameDataLink::Taker taker;
    return taker;
}
}  // namespace

void GameDataLink::SetTaker(Taker taker) { TakerSlot() = std::move(taker); }

bool GameDataLink::hasTaker() { return static_cast<bool>(TakerSlot()); }

bool GameDataLink::SetMatchData(Match::DataManager* data) {
    if (!data) {
        Engine::Debug::LogError("[Campaign] no match data to hand over");
        return false;
    }
    if (!TakerSlot()) {
        Engine::Debug::LogError("[Campaign] no match flow takes the match data");
        return false;
    }
    TakerSlot()(data);
    return true;
}

}  // namespace Campaign
