#pragma once

#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/PlayEnums.h"

namespace Vesk::Mechanism {

// The static functions of the runners, the batter, the batted-ball decisions and the match
// score that the events and the field geometry call, reached through the hub
// (Instance::PLAY_FUNCTIONS), which builds them for each match.
class IPlayFunctions {
public:
    virtual ~IPlayFunctions() = default;

    // Runner functions.
    virtual void OnEnterPitchAndSteal() = 0;
    virtual void SetAILeadPosition(int base) = 0;
    virtual void OnPitcherThrowMotionStart(bool bHold) = 0;
    virtual void FakeStealAction() = 0;
    virtual void OnBaseOnBalls() = 0;
    virtual void OnHitByPitch() = 0;
    virtual void OnThrowEnd() = 0;
    virtual void OnHitHomerun() = 0;
    virtual void SwitchBatterToRunnerParts() = 0;
    virtual void OnHomerun() = 0;
    virtual void OnGroundDouble() = 0;
    virtual void OnTurnEnd() = 0;
    virtual void ReactiveCapAndHelmet() = 0;
    virtual void OnDugOutMove(bool batter) = 0;
    virtual bool CheckInningChange() const = 0;
    virtual int GetRunnerCount(RunnerCountType type) const = 0;
    virtual bool IsRunnerTurnEnd() const = 0;

    // Batter functions.
    virtual void SetBatterHitStep(batter_hitstep step, bool rewind) = 0;
    virtual void SetBatterOnWildPitch() = 0;
    virtual void SetBatterOnHomeSteal() = 0;
    virtual void SetBatterNotOut() = 0;

    // Batted-ball decision.
    virtual HITBALL_CATCH_TYPE Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type) const = 0;

    // The match's score.
    virtual int HomeScore() const = 0;
    virtual int AwayScore() const = 0;
};

}  // namespace Vesk::Mechanism
