#pragma once

#include "base/play/E_PLAYER_POSITION.h"

#include <functional>
#include <memory>

class UserPlayPattern;

namespace Match {

class GameKeeper;
class GameSituation;
class Player;

// The match objects the recorders, the turn keeper and the result reach besides the match
// state and the teams: the two play-by-play logs, the keeper, the play pattern and what the
// match flow knows of its players. Whoever builds the match hands them to its game recorder;
// a missing one reads as absent (no log entry, nothing kept, 0).
struct RecordLinks {
    GameSituation* gameSituation = nullptr;  // the game log
    GameSituation* sendSituation = nullptr;  // a network match's send log
    GameKeeper* gameKeeper = nullptr;
    std::shared_ptr<UserPlayPattern> userPlayPattern;
    std::function<bool()> isNetworkGame;
    // The player at a mechanism position: fielders 1 to 9, batter 10, runners 11 to 13.
    std::function<Player*(Vesk::Mechanism::E_PLAYER_POSITION)> getPlayer;
    std::function<float(const Player&)> useStaminaTotal;
    std::function<int(const Player&)> pitchCount;
};

}  // namespace Match
