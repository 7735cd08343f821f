#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "mechanism/hub/CallBackManager.h"

namespace Match {

// The match flow's handlers of the pitch's animated moments and of the mechanism's judgement
// reports. The match manager holds them while its match runs (GameManager::actState); the match
// players and the action sink reach them there.
class IActState {
public:
    virtual ~IActState() = default;

    virtual void OnJudgeReport(Vesk::Mechanism::AI_REPORT report, Vesk::Mechanism::E_PLAYER_POSITION position,
                               Vesk::Mechanism::MBaseType targetBase) = 0;
    virtual void OnPitchingStart() = 0;
    virtual void OnPitching() = 0;
    virtual void OnPitchingEnd() = 0;
    virtual void OnCatcherCatch() = 0;
    virtual void OnCatcherReturn() = 0;
    virtual void OnCatcherReturn1B() = 0;
    virtual void OnCatcherReturn3B() = 0;
    virtual void OnHitBall() = 0;
    virtual void OnRunToFirstBase() = 0;
};

}  // namespace Match
