/*
 * Completes the set of parts the match hub is assembled from. RealParts fills the empty slots and
 * leaves given ones alone. Both Initialize forms pass through it before Assemble runs.
 */
#include "mechanism/builder/MechanismBuilder.h"

#include "mechanism/ball/BallManager.h"
#include "mechanism/builder/OffenseFunctions.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DRunnerFacts.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/umpire/JudgeManager.h"

#include <memory>
#include <utility>

namespace Vesk::Mechanism {

namespace {

template <class T, class Real>
void OrReal(std::function<std::unique_ptr<T>()>& slot) {
    // The lambda captures nothing, so each call makes a fresh part that shares no state through
    // the slot.
    if (!slot) slot = [] { return std::unique_ptr<T>(std::make_unique<Real>()); };
}

}  // namespace

Instance::ManagerFactories RealParts(Instance::ManagerFactories given) {
    Instance::ManagerFactories& p = given;
    OrReal<IDefenseManager, DefenseManager>(p.defense);
    OrReal<IBallManager, BallManager>(p.ball);
    OrReal<IOffenseManager, OffenseManager>(p.offense);
    OrReal<IJudgeManager, JudgeManager>(p.judge);
    if (!p.makeDefensePlayer) {
        p.makeDefensePlayer = [](Actor&) { return std::shared_ptr<IDPlayer>(std::make_shared<DPlayer>()); };
    }
    if (!p.makeRunner) p.makeRunner = [](Actor&) { return std::shared_ptr<IRunnerAI>(std::make_shared<RunnerAI>()); };
    if (!p.playFunctions || !p.runnerFunctions) {
        // One object serves whichever of the two slots is empty: with only playFunctions given,
        // just runnerFunctions points to it. The slots take plain pointers, so ownFunctions has to
        // keep the object alive.
        auto functions = std::make_shared<OffenseFunctions>();
        if (!p.playFunctions) p.playFunctions = functions.get();
        if (!p.runnerFunctions) p.runnerFunctions = functions.get();
        p.ownFunctions = std::move(functions);
    }
    if (!p.runnerFacts) {
        // Kept alive by ownRunnerFacts for the same reason.
        auto facts = std::make_shared<const HubRunnerFacts>();
        p.runnerFacts = facts.get();
        p.ownRunnerFacts = std::move(facts);
    }
    // p refers to given, so this returns the filled slots.
    return given;
}

// With no factories given, every slot gets the real part.
void Instance::Initialize(MatchLinks links) { Initialize(std::move(links), ManagerFactories{}); }

void Instance::Initialize(MatchLinks links, ManagerFactories parts) {
    Assemble(std::move(links), RealParts(std::move(parts)));
}

}  // namespace Vesk::Mechanism
