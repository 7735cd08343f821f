#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/PlayEnums.h"

#include <optional>

namespace Vesk::Mechanism {

class DefenseManager;

// What the hub, its events and the field geometry ask of the defence. The defence manager
// derives from it and is built by the hub; tests hand a fake to Instance::Initialize.
class IDefenseManager {
public:
    // Field-formation events the events raise.
    static constexpr int Formation_Inning_End = 25;
    static constexpr int Formation_Batter_Hit_Pitcher_Reaction = 30;

    // A planned catch or pick-up: where, when on the defence clock, and when the run there ends.
    struct CatchPlan {
        Engine::Vector3 pos;
        float time = 0.0f;
        float moveEndTime = 0.0f;
        bool isFly = false;  // taken in the air
    };
    // The current tag attempt as the runners read it.
    struct TagAttempt {
        MBaseType base = MBaseType::None;
        bool setupDone = false;
        bool playDone = false;
    };
    // The live ball's first impact point and its time.
    struct Impact {
        Engine::Vector3 pos;
        float time = 0.0f;
    };

    virtual ~IDefenseManager() = default;

    // The concrete manager, or null for any other: per-step code asks this instead of casting.
    virtual DefenseManager* AsDefenseManager() { return nullptr; }

    virtual void SetupDefensePlayer() = 0;
    virtual void Reset() = 0;
    virtual void SetFormationShift(int formationGroupID, bool bHomerunFormation) = 0;
    virtual void OnEnterThrowWait(bool setSign) = 0;
    virtual void OnHold_Event() = 0;
    virtual void OnHold_Throw(MBaseType base) = 0;
    virtual void OnEnterThrowStart(Engine::Vector3 pitchIndicatorPos) = 0;
    virtual void AttachBall(E_PLAYER_POSITION role, BallAttachType type) = 0;
    virtual void OnSteal() = 0;
    virtual void OnCatcherCatchSetup() = 0;
    virtual void OnCatcherReturnBall(int returnBase) = 0;
    virtual void OnStrikeOut() = 0;
    virtual void OnWildPitch() = 0;
    virtual void OnHit() = 0;
    virtual void OnHitDefenseSetup() = 0;
    virtual void OnRewind(DEFENSE_REWIND_TIMING timing) = 0;
    virtual void OnRunnerRun(int targetBase) = 0;
    virtual void OnRunnerArrive(int reachedBase) = 0;
    virtual void OnHomeRun() = 0;
    virtual void OnBaseButton(MBaseType base) = 0;
    virtual void DUpdate(bool bFixed) = 0;
    virtual void OnNotOut_Blocked() = 0;
    virtual void OnNotOut_WildPitch() = 0;
    // The field-formation manager's event.
    virtual void OnFieldFormationEvent(int formationEvent) = 0;

    virtual bool IsMyClientControl() const = 0;
    virtual bool IsEnableTurnEnd() const = 0;
    virtual Engine::Vector3 GetBallPos_For_Camera() const = 0;
    // The batted-ball catch manager's failed catch.
    virtual bool IsHitCatchFail() const = 0;
    // Nothing while the batted-ball catch manager has no catch set up.
    virtual std::optional<CatchPlan> HitCatchPlan() const = 0;
    // Nothing while the loose-ball catch manager has no pick-up set up.
    virtual std::optional<CatchPlan> LoseBallCatchPlan() const = 0;
    // Nothing without a live ball.
    virtual std::optional<Impact> FirstBallImpact() const = 0;
    virtual float GetExpectTimeFromNow(int base, bool bRunnerForce) const = 0;

    // Runner queries. Seconds until the pending planned catch of the batted ball, else of the
    // loose ball; 0 when neither is pending; -1 without catch information.
    virtual float GetCatchRemainTime() const { return -1.0f; }
    virtual TagAttempt GetTagAttempt() const { return {}; }
};

}  // namespace Vesk::Mechanism
