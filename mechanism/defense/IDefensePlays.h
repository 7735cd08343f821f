#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/PlayEnums.h"

namespace Vesk::Mechanism {

class DPlayer;

// The play handlers of the defence manager: before the ball is in play, the batted ball, the
// ball holder's next play, runs and tags, user control and throws. The defence manager hands its
// events and its fixed step's calls to them; its maker binds them to that manager.
class IDefensePlays {
public:
    virtual ~IDefensePlays() = default;

    virtual void OnEnterThrowWait(bool setSign) = 0;
    virtual void OnHold_Event() = 0;
    virtual void OnHold_Throw(MBaseType base) = 0;
    virtual void OnEnterThrowStart(Engine::Vector3 pitchIndicatorPos) = 0;
    virtual void OnSteal() = 0;
    virtual void OnCatcherCatchSetup() = 0;
    virtual void OnCatcherReturnBall(int returnBase) = 0;
    virtual void OnStrikeOut() = 0;
    virtual void OnWildPitch() = 0;
    virtual void OnNotOut_Blocked() = 0;
    virtual void OnNotOut_WildPitch() = 0;

    virtual void OnHit() = 0;
    virtual void OnHitDefenseSetup() = 0;
    virtual void OnRewind(DEFENSE_REWIND_TIMING timing) = 0;
    virtual void OnHomeRun() = 0;

    virtual void BaseDefense(MBaseType userBase, MBaseType arriveBase, bool fromThrowCatch, MBaseType tagBase,
                             bool connectedTag) = 0;
    virtual void OnBaseButton(MBaseType base) = 0;

    virtual void OnRunnerRun(int targetBase) = 0;
    virtual void OnRunnerArrive(int reachedBase) = 0;
    virtual void CancelTag(bool nextPlayCheck) = 0;

    virtual void OnThrowBallStart() = 0;

    // The steps the throw's catch and the formation's loose-ball chase start in the plays: the
    // reserved plays replayed once the receiver holds the ball, the ball holder's rounding throw,
    // and the chase of a loose ball.
    virtual void PlayReserve() const = 0;
    virtual void Play_Rounding(DPlayer* roundingPlayer, float startTime) = 0;
    virtual void OnLoseBallCatch_Action() = 0;
};

}  // namespace Vesk::Mechanism
