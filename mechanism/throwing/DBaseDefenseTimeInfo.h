#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DEFENSE_STATE_TYPE.h"

namespace Vesk::Mechanism {

class DPlayer;

// The expected-time record of one target of the ball holder: what he would do there and when
// the ball (or he himself) would arrive. Five of them live in the time-expectation manager and
// are re-initialised for every ball holder; the fielders they point at belong to their actors,
// which outlive the records (they are cleared at every defence reset).
class DBaseDefenseTimeInfo {
public:

    // Everything back to zero except the catch facts that every computation writes anew.
    void Init();

    void SetReachTime(float t) { ReachTime = t; }
    float GetReachTime() const { return ReachTime; }
    // The arrival moment on the defence clock.
    float GetReachTime(float /*CurTime*/) const { return StartTime + ReachTime; }
    void SetActionStartTime(float t) { ActionStartTime = t; }
    // Seconds from CurTime until the defence is ready at the base; a tag still to be made adds
    // its ready time.
    float GetReachTimeFromNow(float CurTime, bool bRunnerForce, bool bLog = false) const;
    float GetRelayExpectTimeFromNow(float CurTime, bool bRunnerForce, bool bLog = false) const;

    DEFENSE_STATE_TYPE Type = DEFENSE_STATE_TYPE::None;
    DPlayer* Player = nullptr;
    DPlayer* Target = nullptr;
    MBaseType Base = MBaseType::None;
    float StartTime = 0.0f;
    float ActionStartTime = 0.0f;
    float ReachTime = 0.0f;
    float RelayExpectTime = 0.0f;
    float FrontDelay = 0.0f;
    bool ThrowError = false;
    bool ThrowBound = false;
    bool Hold = false;
    bool Toss = false;
    bool CatcherStealThrow = false;
    bool ThrowTargetRunCatch = false;
    bool easyTo1B_SS_3B = false;
    bool easyTo1B_P = false;
    bool easyTo1B_Common = false;
    bool CatcherNotoutBlockThrow = false;
    bool RunForTag = false;
    bool tagNeed = false;
    bool CancelDelay = false;
    bool PlayerOnRunningCatch = false;
    Engine::Vector3 RunCatchMoveVector;
    float throwLRAngle = 0.0f;
    bool PlayerOnDivingCatch = false;
    bool HoldThrowCatch = false;
    bool HomeTagBangBangPlay = false;

private:
    float TagReady(bool bRunnerForce) const;
};

}  // namespace Vesk::Mechanism
