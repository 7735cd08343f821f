#pragma once

#include "club/roster/GameMode.h"

namespace Match {

// What the match set-up reads of a saved or server-sent game to resume from. The resumption
// loader implements it; no flow of this build makes one.
class IGameLoader {
public:
    virtual ~IGameLoader() = default;
    virtual bool isContinue() const = 0;
    virtual PlayType playTypeBegin() const = 0;
    virtual PlayType playType() const = 0;
};

}  // namespace Match
