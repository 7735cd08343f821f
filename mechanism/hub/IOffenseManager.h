#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"

namespace Vesk::Mechanism {

class IRunnerAI;
class OffenseManager;
class RunnerAI;

// The kind of the one deferred runner decision a batted ball may schedule.
VESK_ENUM(RunnerDecisionType, int, (none, 0), (HitTime, 1), (BallDistTime, 2), (CatchTime, 3))

// What the hub, its events, the defence and the umpires ask of the offence (batter and runner
// slots, the offence clock, the runner queries). The offence manager derives from it and joins
// is built by the hub (tests hand a fake to Instance::Initialize). The queries have neutral answers here so a partial
// offence still builds.
class IOffenseManager {
public:
    virtual ~IOffenseManager() = default;

    // The concrete manager, or null for any other: per-step code asks this instead of casting.
    virtual OffenseManager* AsOffenseManager() { return nullptr; }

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

    // The batter's swing contact and his start to first base; the batter's hit steps schedule
    // them by name ("offense_OnHit", "offense_OnRun").
    virtual void OnHit() {}
    virtual void OnRun() {}

    // The offence clock, seconds since the pitch started.
    virtual float curTime() const { return 0.0f; }
    virtual void SetTime(float /*fTime*/) {}
    // The clock value of the last rewind; -1 without one since the last reset.
    virtual float rewindTime() const { return -1.0f; }
    virtual float hitTime() const { return 0.0f; }
    virtual bool IsMyClientControl() const { return false; }
    virtual void SetHitRunningDecisionType(RunnerDecisionType /*decisionType*/, float /*fTime*/) {}

    // The runner of a role with his full status; null for an empty slot.
    virtual RunnerAI* GetRunnerAI(E_PLAYER_POSITION /*role*/) const { return nullptr; }
    // Roles; ePP_NONE for none.
    virtual E_PLAYER_POSITION GetRunnerAheadToBase(MBaseType /*targetBase*/) const { return E_PLAYER_POSITION::ePP_NONE; }
    virtual E_PLAYER_POSITION GetOnBaseRunner(MBaseType /*targetBase*/, bool /*isReach*/) const {
        return E_PLAYER_POSITION::ePP_NONE;
    }
    virtual RunnerAI* GetRunnerByCurrentTargetBase(MBaseType /*currBase*/, bool /*isJudge*/) const { return nullptr; }
    virtual RunnerAI* GetNextBasePlayer(MBaseType /*nextBase*/) const { return nullptr; }
    virtual E_PLAYER_POSITION GetJudgewaitScoreRunner(int /*index*/) const { return E_PLAYER_POSITION::ePP_NONE; }
    virtual bool isCatch() const { return false; }
    virtual bool isStealScene() const { return false; }
    virtual int currOutCount() const { return 0; }
    virtual bool isTagupScene() const { return false; }
    virtual bool isCatchHold() const { return false; }
};

}  // namespace Vesk::Mechanism
