#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "tables/ai/AISituationTBL.h"

#include <optional>

namespace Match {

// What the flow reads of one runner of the play.
struct FlowRunner {
    Vesk::Mechanism::E_PLAYER_POSITION playerRole = Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE;
    Vesk::Mechanism::MBaseType currentBase = Vesk::Mechanism::MBaseType::None;
    Vesk::Mechanism::MBaseType targetBase = Vesk::Mechanism::MBaseType::None;
    bool isOut = false;
    bool isBaseReach = false;
    bool isBaseCatchOutState = false;
    bool forceSafeSign = false;
};

// The play states' links to the acts of the steal, over-lead, pick-off and shift rules and to
// the runner rules of base running. The base class hands the acts to the running match's
// GameAct and answers the runner questions from the offense manager's runners. The match manager
// holds the links of its match (its own plain ones, or what MatchParts hands in).
class PlayFlowLinks {
public:
    virtual ~PlayFlowLinks() = default;

    // The steal and over-lead acts: leads before the pitch, and their reset.
    virtual void OnLeadRunner();
    virtual void OnResetRunner();
    // The computer's steal and pick-off decisions before a pitch.
    virtual void CheckStealBaseByAI();
    virtual void CheckHoldBaseByAI();
    // The shift is dropped and the defensive formation of the at-bat applied.
    virtual void ResetShift();

    // The runner at a runner role (10 to 13), if any.
    virtual std::optional<FlowRunner> GetRunner(Vesk::Mechanism::E_PLAYER_POSITION role) const;
    // The runner to be put out at a base (judge flag as the base-running rules take it).
    virtual std::optional<FlowRunner> GetBaseAheadRunner(Vesk::Mechanism::MBaseType targetBase, bool judge) const;
    virtual void SetCurrentBase(Vesk::Mechanism::E_PLAYER_POSITION role, Vesk::Mechanism::MBaseType base);
    virtual void IsValidScore(Vesk::Mechanism::E_PLAYER_POSITION /*role*/) {}
    // The occupied bases of the runners who are neither out nor home.
    virtual BaseRunnerState GetBaseRunnerState() const;
    // The pick-off throw was not caught.
    virtual bool IsHoldCatchMiss() const;

    // The running match's links; outside a match an error naming them, and the plain ones.
    static PlayFlowLinks& Current();
};

}  // namespace Match
