#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/IJudgeViews.h"

#include <optional>

namespace Vesk::Mechanism {

class DefenseManager;
class IDHitCatchManager;
class IDLoseBallCatchManager;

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
