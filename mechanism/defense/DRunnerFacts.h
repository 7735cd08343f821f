#pragma once

#include "mechanism/hub/IDRunnerFacts.h"

namespace Vesk::Mechanism {

// Reads the runners from the hub's offence manager.
class HubRunnerFacts : public IDRunnerFacts {
public:
    std::optional<DRunnerFact> BaseAheadRunner(MBaseType base) const override;
    std::optional<DRunnerFact> Batter() const override;
};

}  // namespace Vesk::Mechanism
