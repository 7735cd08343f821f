#pragma once

#include "base/EnumNames.h"

#include <functional>
#include <utility>

namespace Match {

// Labels a load step in the loader's log.
VESK_ENUM(RescType, int, (Cache, 0), (Stadium, 1), (Player, 2), (Match, 3), (Judge, 4), (Max, 5))

// One step of a match load: loads one piece and says whether it succeeded.
class IGameResc {
public:
    virtual ~IGameResc() = default;
    virtual RescType type() const = 0;
    virtual bool Load() = 0;
};

// A step made of a function.
class GameResc : public IGameResc {
public:
    GameResc(RescType rcType, std::function<bool()> rcLoad) : type_(rcType), load_(std::move(rcLoad)) {}

    RescType type() const override { return type_; }
    // False without a function.
    bool Load() override { return load_ ? load_() : false; }

private:
    RescType type_ = RescType::Max;
    std::function<bool()> load_;
};

}  // namespace Match
