#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

class DPlayer;

// What the expected times and the next-play decision read of the batted-ball catch beyond its
// record. The batted-ball catch manager implements it next to IDHitCatchManager; a manager
// without it reads as a plain standing catch that has not gone to its end motion.
class IDHitCatchFacts {
public:
    virtual ~IDHitCatchFacts() = default;
    virtual bool IsOnRunningCatch() const = 0;
    // Unit direction from the start of the catch run to the catch point.
    virtual Engine::Vector3 GetMoveVector() const = 0;
    virtual bool IsOnDivingCatch() const = 0;
    virtual bool IsToEndMotion() const = 0;
};

// The current reception of a throw, as the expected times and the user's base buttons read it.
// The throw-catch manager implements it next to IDThrowCatchManager; without it no throw is
// being caught.
class IDThrowCatchFacts {
public:
    virtual ~IDThrowCatchFacts() = default;
    // Absolute defence time at which the ball reaches the receiver.
    virtual float ReachTime() const = 0;
    virtual MBaseType TargetBase() const = 0;
    virtual bool IsOnBaseCatch() const = 0;
    virtual bool IsHold() const = 0;
    // 0 when the catch is no bang-bang play at home.
    virtual int BangBangPlayAtHomeType() const = 0;
    virtual bool IsRounding() const = 0;
};

// The current throw's target point; the throw manager implements it next to IDThrowManager.
class IDThrowFacts {
public:
    virtual ~IDThrowFacts() = default;
    virtual Engine::Vector3 TargetPos() const = 0;
};

// The special-throw checks of the throwing motions (running, delay-cancel, diving throws and the
// diving toss), as the expected times read them; Get answers the throwing motions' own.
class IDThrowMotionChecks {
public:
    virtual ~IDThrowMotionChecks() = default;
    static const IDThrowMotionChecks* Get();

    virtual bool RunningThrowPossible(const DPlayer& p, Engine::Vector3 start, Engine::Vector3 target,
                                      float throwLRAngle) const = 0;
    virtual bool OF_DelayCancelThrowPossible(const DPlayer& p, Engine::Vector3 start, Engine::Vector3 target,
                                             float throwLRAngle) const = 0;
    virtual bool DivingThrowPossible(const DPlayer& p, Engine::Vector3 start, Engine::Vector3 target,
                                     float throwLRAngle) const = 0;
    virtual bool DivingTossPossible(const DPlayer& p, Engine::Vector3 start, Engine::Vector3 target,
                                    float throwLRAngle) const = 0;
};

}  // namespace Vesk::Mechanism
