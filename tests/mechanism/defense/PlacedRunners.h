#pragma once

#include "mechanism/defense/DRunnerFacts.h"

#include <map>
#include <optional>

namespace DefenseTest {

// The runners heading for each base and the batter, as a test places them.
class PlacedRunners : public Vesk::Mechanism::IDRunnerFacts {
public:
    using DRunnerFact = Vesk::Mechanism::DRunnerFact;
    using MBaseType = Vesk::Mechanism::MBaseType;

    std::optional<DRunnerFact> BaseAheadRunner(MBaseType base) const override {
        const auto it = ahead.find(base);
        return it == ahead.end() ? std::nullopt : std::optional<DRunnerFact>(it->second);
    }
    std::optional<DRunnerFact> Batter() const override { return batter; }

    std::map<MBaseType, DRunnerFact> ahead;
    std::optional<DRunnerFact> batter;
};

}  // namespace DefenseTest
