#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace Vesk::Mechanism {

class DefenseManager;
class IDHitCatchManager;
class IDLoseBallCatchManager;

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

// The umpires' reads of the hub's defence: each is null when the hub lacks that part.
struct JudgeDefenseView {
    static DefenseManager* Defense();
    static const IDHitCatchManager* HitCatch();
    // Where a batted fly still in the air will be caught; none otherwise.
    static std::optional<Engine::Vector3> FlyingCatch();
    static const IDLoseBallCatchManager* LoseBallCatch();
    static const IJudgeThrowView* Throw();
    static const IJudgeThrowCatchView* ThrowCatch();
};

}  // namespace Vesk::Mechanism
