#pragma once

#include "match/setup/GameMode.h"

namespace Match {

// The live snapshot of a game that a server plays, filled by the match server's info and turn
// messages. Only the mode is known when it is made; the message codecs add what they read.
class MatchInfo {
public:
    explicit MatchInfo(GameMode gameMode) : gameMode_(gameMode) {}

    GameMode gameMode() const { return gameMode_; }

private:
    GameMode gameMode_;
};

}  // namespace Match
