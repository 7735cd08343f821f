#pragma once

#include "mechanism/E_PLAYER_POSITION.h"

namespace Vesk::Mechanism {

class IRunnerAI;

// What the hub and its events ask of the offence (batter and runner slots). The offence
// manager derives from it and joins the hub through Instance::SetFactories.
class IOffenseManager {
public:
    virtual ~IOffenseManager() = default;

    virtual void Initialize() = 0;
    virtual void Reset(bool bTurnEnd) = 0;
    virtual void OnBunt(bool bunt) = 0;
    virtual void OnWildPitchRunnerState() = 0;
    virtual void OnHitRunnerState(bool bFoul) = 0;
    virtual void OnNotOutRunnerState() = 0;
    virtual void RunnerRecord() = 0;
    virtual void OnRewind() = 0;
    virtual void OnSafe(IRunnerAI& runner) = 0;
    virtual void OnOut(IRunnerAI& runner, bool isFlyOut) = 0;
    virtual void OUpdate(bool bFixed) = 0;
    virtual void ClearRunner(bool includeBatter) = 0;
    virtual void DeactiveRunner() = 0;
    virtual IRunnerAI* GetRunner(E_PLAYER_POSITION role) const = 0;
    virtual void SetRunner(IRunnerAI& runner) = 0;
    virtual void DestroyRunner(E_PLAYER_POSITION role) = 0;
};

}  // namespace Vesk::Mechanism
