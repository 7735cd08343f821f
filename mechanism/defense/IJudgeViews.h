#pragma once

#include "base/play/MBaseType.h"

namespace Vesk::Mechanism {

// What the umpires read of the current throw. The throw manager provides it beside its defence
// interface; without it the umpires make no turn toward a throw.
class IJudgeThrowView {
public:
    virtual ~IJudgeThrowView() = default;
    virtual MBaseType TargetBase() const = 0;
    // A pick-off throw.
    virtual bool IsHold() const = 0;
};

// What the umpires read of the reception of the current throw; the throw-catch manager
// provides it beside its defence interface.
class IJudgeThrowCatchView {
public:
    virtual ~IJudgeThrowCatchView() = default;
    virtual MBaseType Base() const = 0;
};

}  // namespace Vesk::Mechanism
