#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/RunDirection.h"

#include <optional>

namespace Vesk::Mechanism {

// One runner as the defence's play choice sees him at this moment.
struct DRunnerFact {
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE;
    bool isOut = false;
    bool isScore = false;
    bool isBaseReach = false;
    bool isForce = false;
    bool isBaseCatchOutState = false;
    RunDirection runState = RunDirection::None;
    Engine::Vector3 foot;
    float speed = 0.0f;  // m/s

    bool Active() const { return !isOut && !isScore && !isBaseReach; }
    bool InBox() const { return runState == RunDirection::OnBatterBox; }
    // Active, or the batter still counted at his base while he stands in the box.
    bool ActiveOrInBox() const { return !isOut && !isScore && (!isBaseReach || InBox()); }
};

// Where the defence reads the runners, through the hub (Instance::RUNNER_FACTS): the builder's
// HubRunnerFacts, or what a test hands it in ManagerFactories.
class IDRunnerFacts {
public:
    virtual ~IDRunnerFacts() = default;

    // The runner to be put out at the base (the batter-runner for first base when nobody is
    // ahead, unless a steal, pick-off or wild pitch is on); nothing for other values.
    virtual std::optional<DRunnerFact> BaseAheadRunner(MBaseType base) const = 0;
    // Offence slot 0.
    virtual std::optional<DRunnerFact> Batter() const = 0;

    // Seconds the base's runner needs from his foot to the base; -1 without a runner, the
    // largest float for a runner who cannot move. Defined with HubRunnerFacts, beside the bases.
    float RemainTime(MBaseType base) const;
    static float RemainTime(const DRunnerFact& runner, MBaseType base);
};

// No runners: what the defence reads outside a match.
class NoRunnerFacts : public IDRunnerFacts {
public:
    std::optional<DRunnerFact> BaseAheadRunner(MBaseType) const override { return std::nullopt; }
    std::optional<DRunnerFact> Batter() const override { return std::nullopt; }
};

}  // namespace Vesk::Mechanism
