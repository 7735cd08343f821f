#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/hub/IDPlayer.h"

#include <functional>

class BallPhysics;

namespace Vesk::Mechanism {

// The ground point a fielder turns toward: the ball, or whoever holds or is about to catch it.
using BallOrBallCatcherPosDelegate = std::function<Engine::Vector3()>;

// What the defence manager and the fielder functions ask of a fielder's component (DPlayer):
// its step on the defence clock, its per-play resets and the statistics and per-play flags the
// error rolls and backup points read. The fielding component derives from it.
class IDefensePlayer : public IDPlayer {
public:
    // One fixed step of the fielder's act queue at defence time `curTime`.
    virtual void Update(float curTime, BallPhysics* ball) = 0;
    virtual void RenewPlayKey() = 0;
    virtual void SetErrorCount(int count) = 0;
    virtual void SetBallOrBallCatcherPosDelegate(BallOrBallCatcherPosDelegate source) = 0;
    // Moves the unfinished acts onto a clock that restarts at 0 after `elapsed` seconds.
    virtual void ReCalcCurTime(float elapsed) = 0;

    virtual bool isLeftHand() const = 0;
    virtual Engine::Vector3 GetFootStepPos() const = 0;

    // Percent chances 0..100.
    virtual float EasyCatch_Fumble_Probability() const = 0;
    virtual float Outfielder_Diving_Fail_Probability() const = 0;
    virtual float Throw_Juggle_Probability() const = 0;
    virtual float Throw_Wide_Probability() const = 0;
    virtual float Outfielder_Throw_OffTarget_Probability() const = 0;
    virtual bool Fumbled() const = 0;
    virtual bool Juggled() const = 0;

    // The smallest backup time proposed in this play; the largest float when none.
    virtual float BestBackupTime() const = 0;
    // m/s after running `t` seconds at safe-zone speed.
    virtual float Safe_Speed_By_Time(float t) const = 0;
};

}  // namespace Vesk::Mechanism
