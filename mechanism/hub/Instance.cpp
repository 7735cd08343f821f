/*
 * Keeps the hub's managers and the parts they were built from in two function-local statics, and
 * hands them out through static accessors. Assemble stores the parts, binds the decision functions
 * and runner facts, then creates the managers one by one; Destroy takes it all down again, apart
 * from the match links. A missing part is logged and leaves a null slot instead of stopping the
 * assembly, so callers of the pointer accessors have to allow for null, even during a match.
 */
#include "mechanism/hub/Instance.h"

#include "engine/log/Debug.h"
#include "mechanism/hub/AdditionalObjectManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/IBallManager.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IJudgeManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Option.h"

#include <string>
#include <utility>

namespace Vesk::Mechanism {

namespace {

// The hub's state for one match; the fields in their start-up order.
struct MANAGER {
    // The hub does not own what these three point at. It is kept alive by the shared pointers in
    // the stored parts, or by whoever handed it in.
    IPlayFunctions* playFunctions = nullptr;
    IRunnerAIFunc* runnerFunctions = nullptr;
    const IDRunnerFacts* runnerFacts = nullptr;
    std::unique_ptr<Option> option;
    std::unique_ptr<IJudgeManager> judgeManager;
    std::unique_ptr<IDefenseManager> defenseManager;
    std::unique_ptr<EventManager> eventManager;
    std::unique_ptr<InfoContainer> Info;
    std::unique_ptr<IBallManager> ballManager;
    std::unique_ptr<IOffenseManager> offenseManager;
    std::unique_ptr<CallBackManager> callBackManager;
    std::unique_ptr<AdditionalObjectManager> additionalObjectManager;
};

// Constructed on the first call, so the accessors can be used before any Assemble and then find
// empty slots.
MANAGER& Inst() {
    static MANAGER inst;
    return inst;
}

// Handed to the last Assemble; the links are kept until the next, the parts until Destroy.
struct Handed {
    Instance::MatchLinks links;
    Instance::ManagerFactories parts;
};

Handed& HandedIn() {
    static Handed handed;
    return handed;
}

// Logs a missing binding at the moment of use and still returns the null, so the caller must check
// it.
template <class T>
T* Functions(T* bound, const char* name) {
    if (!bound) Engine::Debug::LogError(std::string("Instance : no ") + name + " (the hub is not initialized)");
    return bound;
}

// A part the hub was handed; an empty slot is a wiring fault, named, and the part is left out.
template <class T>
std::unique_ptr<T> Make(const std::function<std::unique_ptr<T>()>& factory, const char* slot) {
    if (factory) return factory();
    Engine::Debug::LogError(std::string("Instance : no ") + slot + " factory");
    return nullptr;
}

// Reports a missing pointer once, at assembly, and passes the null on so that the remaining parts
// are still built.
template <class T>
T* Given(T* part, const char* name) {
    if (!part) Engine::Debug::LogError(std::string("Instance : no ") + name + " handed in");
    return part;
}

}  // namespace

IPlayFunctions* Instance::PLAY_FUNCTIONS() { return Functions(Inst().playFunctions, "play functions"); }
IRunnerAIFunc* Instance::RUNNER_FUNCTIONS() { return Functions(Inst().runnerFunctions, "runner functions"); }

// Returns a reference, so it needs a real object even with nothing bound; the static one outlives
// the call.
const IDRunnerFacts& Instance::RUNNER_FACTS() {
    // Outside a match there are no runners to read; the reader still hears of it.
    static const NoRunnerFacts none;
    const IDRunnerFacts* facts = Functions(Inst().runnerFacts, "runner facts");
    return facts ? *facts : none;
}

const Instance::MatchLinks& Instance::LINKS() { return HandedIn().links; }

const Instance::ManagerFactories& Instance::Parts() { return HandedIn().parts; }

void Instance::Assemble(MatchLinks links, ManagerFactories parts) {
    // The stadium's ray casts find their layers by name.
    RegisterGameObjectLayers();
    // Stored before anything is built, since the factories are read from here and again later
    // through Parts(). The parts of an earlier Assemble are released by this assignment, so
    // Destroy belongs before a second one.
    HandedIn() = {std::move(links), std::move(parts)};
    const ManagerFactories& p = HandedIn().parts;
    // The two actor factories are not called here; checking them now reports an empty one before
    // SetupAI needs it.
    if (!p.makeDefensePlayer) Engine::Debug::LogError("Instance : no fielder factory");
    if (!p.makeRunner) Engine::Debug::LogError("Instance : no runner factory");
    MANAGER& m = Inst();
    // Bound ahead of the managers, so a factory or an Initialize below can already ask for them.
    m.playFunctions = Given(p.playFunctions, "play functions");
    m.runnerFunctions = Given(p.runnerFunctions, "runner functions");
    m.runnerFacts = Given(p.runnerFacts, "runner facts");
    m.option = std::make_unique<Option>();
    m.option->Initialize();
    MakeActorSlots();
    // In a fresh hub the event, info, ball and offence slots are still null while this factory
    // runs, so it must not rely on them.
    m.defenseManager = Make(p.defense, "defense");
    m.eventManager = std::make_unique<EventManager>();
    m.Info = std::make_unique<InfoContainer>();
    m.ballManager = Make(p.ball, "ball");
    // Runs once the manager is in its slot, so BALL_MANAGER() already finds it from inside
    // Initialize. The check covers an empty factory and one that returned null.
    if (m.ballManager) m.ballManager->Initialize();
    m.offenseManager = Make(p.offense, "offense");
    if (m.offenseManager) m.offenseManager->Initialize();
    m.callBackManager = std::make_unique<CallBackManager>();
    m.judgeManager = Make(p.judge, "judge");
    m.additionalObjectManager = std::make_unique<AdditionalObjectManager>();
}

void Instance::Destroy() {
    MANAGER& m = Inst();
    // The actors go first, while every manager is still in place.
    DestroyActors();
    m.option.reset();
    m.defenseManager.reset();
    m.eventManager.reset();
    m.Info.reset();
    m.ballManager.reset();
    m.offenseManager.reset();
    m.callBackManager.reset();
    m.judgeManager.reset();
    m.additionalObjectManager.reset();
    // Cleared after the managers, whose destructors may still use them, and before the parts that
    // can own their targets are dropped.
    m.playFunctions = nullptr;
    m.runnerFunctions = nullptr;
    m.runnerFacts = nullptr;
    // A test's replacements may point into the test; none outlives the match. The builder's
    // decision functions and runner facts go with them.
    HandedIn().parts = {};
}

Option* Instance::OPTION() { return Inst().option.get(); }
// Unlike PLAY_FUNCTIONS, the manager accessors log nothing when their slot is empty.
IDefenseManager* Instance::DEFENSE_MANAGER() { return Inst().defenseManager.get(); }
EventManager* Instance::EVENT_MANAGER() { return Inst().eventManager.get(); }
InfoContainer* Instance::INFO_CONTAINER() { return Inst().Info.get(); }
IBallManager* Instance::BALL_MANAGER() { return Inst().ballManager.get(); }
IOffenseManager* Instance::OFFENSE_MANAGER() { return Inst().offenseManager.get(); }
CallBackManager* Instance::CALLBACK_MANAGER() { return Inst().callBackManager.get(); }
IJudgeManager* Instance::JUDGE_MANAGER() { return Inst().judgeManager.get(); }
AdditionalObjectManager* Instance::ADDITIONAL_OBJECT_MANAGER() { return Inst().additionalObjectManager.get(); }

}  // namespace Vesk::Mechanism
