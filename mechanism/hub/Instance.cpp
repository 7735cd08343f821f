#include "mechanism/hub/Instance.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/AdditionalObjectManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/IBallManager.h"
#include "mechanism/hub/IDPlayer.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IJudgeManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Option.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

// The hub's state for one match; the fields in their start-up order.
struct MANAGER {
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
    // Registration order is the order of every walk over the actors.
    std::optional<std::vector<std::pair<Instance::Key, std::unique_ptr<Actor>>>> actorContainer;
    std::optional<std::array<Judge*, 4>> JudgeArray;
    std::optional<std::array<IDPlayer*, 9>> DPlayerArray;
    std::optional<std::array<IRunnerAI*, 4>> RunnerArray;
    std::unique_ptr<AdditionalObjectManager> additionalObjectManager;
};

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

template <class T>
T* Given(T* part, const char* name) {
    if (!part) Engine::Debug::LogError(std::string("Instance : no ") + name + " handed in");
    return part;
}

int RoleNumber(Role r) { return static_cast<int>(r); }
bool IsOffenseSlot(Role r) { return RoleNumber(r) >= 10 && RoleNumber(r) <= 13; }
bool IsParameterRole(Role r) { return RoleNumber(r) >= 1 && RoleNumber(r) <= 13; }

ActorAnimation* AnimationOf(Role pos) {
    if (!IsParameterRole(pos)) return nullptr;
    Actor* actor = Instance::GetActor(pos);
    return actor ? actor->actorAnim.get() : nullptr;
}

// Facing +z, or -z: the rotation that looks along (0, 0, -10).
Engine::Quaternion RestRotation(bool reverseRotate) {
    return reverseRotate ? Engine::Quaternion::LookRotation({0.0f, 0.0f, -10.0f}) : Engine::Quaternion::identity;
}

}  // namespace

IPlayFunctions* Instance::PLAY_FUNCTIONS() { return Functions(Inst().playFunctions, "play functions"); }
IRunnerAIFunc* Instance::RUNNER_FUNCTIONS() { return Functions(Inst().runnerFunctions, "runner functions"); }

const IDRunnerFacts& Instance::RUNNER_FACTS() {
    // Outside a match there are no runners to read; the reader still hears of it.
    static const NoRunnerFacts none;
    const IDRunnerFacts* facts = Functions(Inst().runnerFacts, "runner facts");
    return facts ? *facts : none;
}

const Instance::MatchLinks& Instance::LINKS() { return HandedIn().links; }

void Instance::Assemble(MatchLinks links, ManagerFactories parts) {
    // The stadium's ray casts find their layers by name.
    RegisterGameObjectLayers();
    HandedIn() = {std::move(links), std::move(parts)};
    const ManagerFactories& p = HandedIn().parts;
    if (!p.makeDefensePlayer) Engine::Debug::LogError("Instance : no fielder factory");
    if (!p.makeRunner) Engine::Debug::LogError("Instance : no runner factory");
    MANAGER& m = Inst();
    m.playFunctions = Given(p.playFunctions, "play functions");
    m.runnerFunctions = Given(p.runnerFunctions, "runner functions");
    m.runnerFacts = Given(p.runnerFacts, "runner facts");
    m.option = std::make_unique<Option>();
    m.option->Initialize();
    m.actorContainer.emplace();
    m.actorContainer->reserve(48);
    m.DPlayerArray.emplace();
    m.DPlayerArray->fill(nullptr);
    m.RunnerArray.emplace();
    m.RunnerArray->fill(nullptr);
    m.JudgeArray.emplace();
    m.JudgeArray->fill(nullptr);
    m.defenseManager = Make(p.defense, "defense");
    m.eventManager = std::make_unique<EventManager>();
    m.Info = std::make_unique<InfoContainer>();
    m.ballManager = Make(p.ball, "ball");
    if (m.ballManager) m.ballManager->Initialize();
    m.offenseManager = Make(p.offense, "offense");
    if (m.offenseManager) m.offenseManager->Initialize();
    m.callBackManager = std::make_unique<CallBackManager>();
    m.judgeManager = Make(p.judge, "judge");
    m.additionalObjectManager = std::make_unique<AdditionalObjectManager>();
}

void Instance::Destroy() {
    MANAGER& m = Inst();
    if (m.actorContainer) {
        for (auto& [key, actor] : *m.actorContainer) actor->Remove();
        m.actorContainer->clear();
    }
    m.option.reset();
    m.actorContainer.reset();
    m.DPlayerArray.reset();
    m.RunnerArray.reset();
    m.JudgeArray.reset();
    m.defenseManager.reset();
    m.eventManager.reset();
    m.Info.reset();
    m.ballManager.reset();
    m.offenseManager.reset();
    m.callBackManager.reset();
    m.judgeManager.reset();
    m.additionalObjectManager.reset();
    m.playFunctions = nullptr;
    m.runnerFunctions = nullptr;
    m.runnerFacts = nullptr;
    // A test's replacements may point into the test; none outlives the match. The builder's
    // decision functions and runner facts go with them.
    HandedIn().parts = {};
}

void Instance::UpdateActor() {
    auto& container = Inst().actorContainer;
    if (!container) return;
    for (size_t i = 0; i < container->size(); ++i) (*container)[i].second->Update();
}

void Instance::Pause() {
    for (Actor* actor : Actors()) actor->Pause();
    if (auto* judges = JUDGE_MANAGER()) judges->Pause();
}

void Instance::UnPause() {
    for (Actor* actor : Actors()) actor->UnPause();
    if (auto* judges = JUDGE_MANAGER()) judges->UnPause();
}

Option* Instance::OPTION() { return Inst().option.get(); }
IDefenseManager* Instance::DEFENSE_MANAGER() { return Inst().defenseManager.get(); }
EventManager* Instance::EVENT_MANAGER() { return Inst().eventManager.get(); }
InfoContainer* Instance::INFO_CONTAINER() { return Inst().Info.get(); }
IBallManager* Instance::BALL_MANAGER() { return Inst().ballManager.get(); }
IOffenseManager* Instance::OFFENSE_MANAGER() { return Inst().offenseManager.get(); }
CallBackManager* Instance::CALLBACK_MANAGER() { return Inst().callBackManager.get(); }
IJudgeManager* Instance::JUDGE_MANAGER() { return Inst().judgeManager.get(); }
AdditionalObjectManager* Instance::ADDITIONAL_OBJECT_MANAGER() { return Inst().additionalObjectManager.get(); }

std::vector<Actor*> Instance::Actors() {
    std::vector<Actor*> out;
    if (!Inst().actorContainer) return out;
    out.reserve(Inst().actorContainer->size());
    for (auto& [key, actor] : *Inst().actorContainer) out.push_back(actor.get());
    return out;
}

int Instance::ActorCount() {
    const auto& container = Inst().actorContainer;
    return container ? static_cast<int>(container->size()) : 0;
}

Actor* Instance::ActorAt(int index) {
    const auto& container = Inst().actorContainer;
    if (!container || index < 0 || index >= static_cast<int>(container->size())) return nullptr;
    return (*container)[static_cast<size_t>(index)].second.get();
}

Actor* Instance::CreateActor(bool isHomeTeam, int playerID, Engine::GameObject* goPlayer, E_PLAYER_POSITION ePosition,
                             bool bLeft, PlayerPitcherHand pitchHand, IActorAnimSetter* animSetter,
                             int uniformTID, int uniqueID, int cardTID) {
    if (ePosition == Role::TOTAL) return nullptr;
    auto& container = Inst().actorContainer;
    if (!container) return nullptr;
    const Key key{isHomeTeam ? 1 : 0, playerID};
    auto it = std::find_if(container->begin(), container->end(), [&](const auto& e) { return e.first == key; });
    Actor* actor = nullptr;
    if (it != container->end()) {
        actor = it->second.get();
    } else {
        container->emplace_back(key, std::make_unique<Actor>());
        actor = container->back().second.get();
    }
    actor->SetPlayerPosition(ePosition);
    actor->SetPlayerDefault(goPlayer, pitchHand, isHomeTeam, bLeft, uniqueID, cardTID, uniformTID);
    if (!goPlayer) return actor;
    if (actor->actorAnim) actor->actorAnim->Setting(animSetter);
    if (actor->model) actor->model->SetPosition(Utility::GetDugOutPos(isHomeTeam), false);
    return actor;
}

std::unique_ptr<Actor> Instance::CreateActor_Tool(int /*playerID*/, Engine::GameObject* goPlayer,
                                                  E_PLAYER_POSITION ePosition, bool bLeft,
                                                  PlayerPitcherHand pitchHand, IActorAnimSetter* animSetter,
                                                  int uniformTID, int uniqueID, int cardTID) {
    if (ePosition == Role::TOTAL) return nullptr;
    auto actor = std::make_unique<Actor>();
    actor->SetPlayerPosition(ePosition);
    actor->SetPlayerDefault(goPlayer, pitchHand, false, bLeft, uniqueID, cardTID, uniformTID);
    if (actor->actorAnim) actor->actorAnim->Setting(animSetter);
    if (actor->model) actor->model->SetPosition(Engine::Vector3::zero, false);
    return actor;
}

void Instance::SetupAI(Actor* actor) {
    if (!actor) return;
    const ManagerFactories& p = HandedIn().parts;
    actor->SetDefenseAI(p.makeDefensePlayer);
    actor->SetRunnerAI(p.makeRunner);
    const int role = RoleNumber(actor->playerRole);
    if (role >= 1 && role <= 9) {
        SetDPlayer(role - 1, actor->dPlayer.get());
    } else if (IsOffenseSlot(actor->playerRole) && actor->aiRunner) {
        SetRunner(actor->aiRunner.get());
    }
}

Actor* Instance::GetActor(E_PLAYER_POSITION pos) {
    if (IsOffenseSlot(pos)) {
        IRunnerAI* runner = GetRunner(pos);
        return runner ? runner->GetActor() : nullptr;
    }
    if (pos == Role::ePP_NONE || !Utility::IsDefenser(pos) || !Inst().DPlayerArray) return nullptr;
    // By the fielder's current role, not the slot: a fielder who moved is found under his new one.
    for (IDPlayer* p : *Inst().DPlayerArray) {
        if (p && p->DefenseRole() == pos) return p->GetActor();
    }
    return nullptr;
}

void Instance::SetAllActorActive(bool active, bool runnerExeption) {
    for (Actor* actor : Actors()) {
        if (runnerExeption && actor->isRunner()) continue;
        actor->SetActive(active);
    }
}

bool Instance::IsActorActive(E_PLAYER_POSITION p) {
    Actor* actor = GetActor(p);
    return actor && actor->model && actor->model->gameObject() && actor->model->gameObject()->activeSelf();
}

void Instance::SetActorActive(E_PLAYER_POSITION p, bool active) { SetActorActive(GetActor(p), active); }

void Instance::SetActorActive(Actor* actor, bool active) {
    if (actor) actor->SetActive(active);
}

void Instance::SetActorPosAndResetRotate(E_PLAYER_POSITION p, Engine::Vector3 pos, bool reverseRotate) {
    SetActorPosAndResetRotate(GetActor(p), pos, reverseRotate);
}

void Instance::SetActorPosAndResetRotate(Actor* actor, Engine::Vector3 pos, bool reverseRotate) {
    SetActorPosAndRotate(actor, pos, RestRotation(reverseRotate));
}

void Instance::SetActorPosAndRotate(E_PLAYER_POSITION p, Engine::Vector3 pos, Engine::Quaternion rot) {
    SetActorPosAndRotate(GetActor(p), pos, rot);
}

void Instance::SetActorPosAndRotate(E_PLAYER_POSITION p, Engine::Vector3 pos, Engine::Vector3 eulerDegrees) {
    SetActorPosAndRotate(GetActor(p), pos, Engine::Quaternion::Euler(eulerDegrees));
}

void Instance::SetActorPosAndRotate(Actor* actor, Engine::Vector3 pos, Engine::Quaternion rot) {
    // An actor without a model has nothing to place.
    if (!actor || !actor->model) return;
    actor->model->SetPosition(pos, false);
    actor->model->SetRotation(rot);
}

void Instance::SetActorPosAndRotate(Actor* actor, Engine::Vector3 pos, Engine::Vector3 eulerDegrees) {
    SetActorPosAndRotate(actor, pos, Engine::Quaternion::Euler(eulerDegrees));
}

void Instance::SetDPlayer(int idx, IDPlayer* p) {
    if (idx < 0 || idx > 8 || !Inst().DPlayerArray) return;
    (*Inst().DPlayerArray)[static_cast<size_t>(idx)] = p;
}

IDPlayer* Instance::GetDPlayer(int idx) {
    if (idx < 0 || idx > 8 || !Inst().DPlayerArray) return nullptr;
    return (*Inst().DPlayerArray)[static_cast<size_t>(idx)];
}

IDPlayer* Instance::GetDPlayer(E_PLAYER_POSITION pos) {
    Actor* actor = GetActor(pos);
    return actor ? actor->dPlayer.get() : nullptr;
}

void Instance::SetRunner(IRunnerAI* p) {
    if (auto* offense = OFFENSE_MANAGER(); offense && p) offense->SetRunner(*p);
}

IRunnerAI* Instance::GetRunner(E_PLAYER_POSITION pos) {
    auto* offense = OFFENSE_MANAGER();
    return offense ? offense->GetRunner(pos) : nullptr;
}

void Instance::DestroyRunner(E_PLAYER_POSITION pos) {
    if (auto* offense = OFFENSE_MANAGER()) offense->DestroyRunner(pos);
}

void Instance::SetJudge(int idx, Judge* j) {
    if (idx < 0 || idx > 3 || !Inst().JudgeArray) return;
    (*Inst().JudgeArray)[static_cast<size_t>(idx)] = j;
}

Judge* Instance::GetJudgement(int idx) {
    if (idx < 0 || idx > 3 || !Inst().JudgeArray) return nullptr;
    return (*Inst().JudgeArray)[static_cast<size_t>(idx)];
}

void Instance::SetParameterInt(E_PLAYER_POSITION pos, std::string_view param, int value) {
    if (auto* anim = AnimationOf(pos)) anim->SetParameterInt(param, value);
}

void Instance::SetParameterBool(E_PLAYER_POSITION pos, std::string_view param, bool value) {
    if (auto* anim = AnimationOf(pos)) anim->SetParameterBool(param, value);
}

void Instance::SetParameterTrigger(E_PLAYER_POSITION pos, std::string_view param, bool resetOther) {
    if (resetOther) {
        if (Utility::IsDefenser(pos)) {
            ResetTrigger_Defense(pos);
        } else if (auto* anim = IsOffenseSlot(pos) ? AnimationOf(pos) : nullptr) {
            anim->ResetAllTriggers();
        }
    }
    if (auto* anim = AnimationOf(pos)) anim->SetParameterTrigger(param);
}

void Instance::ResetTrigger(E_PLAYER_POSITION pos, std::string_view param) {
    if (auto* anim = AnimationOf(pos)) anim->ResetTrigger(param);
}

void Instance::ResetTrigger_Defense(E_PLAYER_POSITION pos) {
    ResetTrigger(pos, "tSituationP");
    ResetTrigger(pos, "tSituationC");
}

void Instance::ResetTrigger_Offense(E_PLAYER_POSITION pos) {
    ResetTrigger(pos, "tEvent");
    ResetTrigger(pos, "tCurrBatter");
}

}  // namespace Vesk::Mechanism
