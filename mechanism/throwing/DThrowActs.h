#pragma once

#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

class DPlayer;
class DThrowCatchInfo;
class DThrowInfo;
class DefenseManager;

// Builds the queued acts of a throw, of the ready stance before a rounding throw and of the
// reception of a throw. It keeps no state; the acts belong to the fielders' act lists and run on
// the defence clock.
class DThrowActs {
public:
    explicit DThrowActs(DefenseManager& dm) : dManager(&dm) {}

    // The thrower's motion, waiting stance and turns; nothing without the record or its thrower.
    void ThrowAct(const DThrowInfo* Info) const;
    void RoundingReadyAct(float fTime, DPlayer* p, DPlayer* target) const;
    // The receiver's approach, turns and catch animation toward the catch position.
    void ThrowCatchAct(DThrowCatchInfo* info, Engine::Vector3 catchPos) const;

    // The turn angle of a rotate type about the vertical axis, mirrored for a left-hander; 0 for
    // types without a plain turn.
    static float PlainTurnAngle(int rotateType, bool leftHanded);

private:
    float Now() const;
    void RunCatchActs(const DThrowCatchInfo& info, DPlayer& R, const DPlayer& T, int motion, float duration) const;

    DefenseManager* dManager;
};

}  // namespace Vesk::Mechanism
