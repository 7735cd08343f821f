/*
 * Keeps the actors of a running match and lets the rest of the program find them by role, place
 * them, show or hide them and feed their animators. CreateActor makes or reuses an actor, then
 * SetupAI gives him his AIs and enters him by role, and GetActor relies on that entry to find him.
 * The container owns the actors while the fielder array holds plain pointers, so MakeActorSlots
 * creates both together and DestroyActors drops both together. Outside that span the calls that
 * need the slots do nothing or return null, zero or an empty list.
 */
#include "mechanism/hub/Instance.h"

#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/IDPlayer.h"
#include "mechanism/hub/IJudgeManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IRunnerAI.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// The hub's actor half: the actors by side and player id and the fielder, runner and umpire
// arrays. It sits with the actors it keeps; the hub's own source names no actor.
namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

// Made by Assemble, dropped by Destroy; empty outside a match.
struct ActorSlots {
    // Registration order is the order of every walk over the actors.
    std::optional<std::vector<std::pair<Instance::Key, std::unique_ptr<Actor>>>> actorContainer;
    // Plain pointers: nothing here deletes a judge, and an entry is null until SetJudge fills it.
    std::optional<std::array<Judge*, 4>> JudgeArray;
    // SetupAI stores role 1 at index 0 and role 9 at index 8. The entries point at objects held by
    // the actors, so they must not outlive the container.
    std::optional<std::array<IDPlayer*, 9>> DPlayerArray;
    std::optional<std::array<IRunnerAI*, 4>> RunnerArray;
};

// One set for the whole process, built on the first call, so it is ready whichever static code
// asks first.
ActorSlots& Slots() {
    static ActorSlots slots;
    return slots;
}

int RoleNumber(Role r) { return static_cast<int>(r); }
// Roles 10 to 13 are the side at bat; GetActor asks the offense manager for them and not the
// fielder array.
bool IsOffenseSlot(Role r) { return RoleNumber(r) >= 10 && RoleNumber(r) <= 13; }
bool IsParameterRole(Role r) { return RoleNumber(r) >= 1 && RoleNumber(r) <= 13; }

// Null for a role outside 1 to 13, for a role nobody fills now and for an actor without animation,
// so the parameter setters below need a single check.
ActorAnimation* AnimationOf(Role pos) {
    if (!IsParameterRole(pos)) return nullptr;
    Actor* actor = Instance::GetActor(pos);
    return actor ? actor->actorAnim.get() : nullptr;
}

// Facing +z, or -z: the rotation that looks along (0, 0, -10).
Engine::Quaternion RestRotation(bool reverseRotate) {
    return reverseRotate ? Engine::Quaternion::LookRotation({0.0f, 0.0f, -10.0f}) : Engine::Quaternion::identity;
}

// Roles 1..9 with an actor, in role order.
template <class F>
void ForEachFielderActor(F&& f) {
    // Each role is looked up afresh, so an unfilled one is skipped. If two fielders report the
    // same role, only the one earlier in the array is visited.
    for (int r = 1; r <= 9; ++r) {
        if (Actor* actor = Instance::GetActor(static_cast<Role>(r))) f(*actor);
    }
}

}  // namespace

// Call DestroyActors before making the slots anew: emplace destroys a container that is already
// there together with its actors, and this path does not call their Remove.
void Instance::MakeActorSlots() {
    ActorSlots& s = Slots();
    s.actorContainer.emplace();
    // Only spares reallocations. The actors sit behind unique_ptr, so raw Actor pointers stay
    // valid even when the list grows past 48.
    s.actorContainer->reserve(48);
    s.DPlayerArray.emplace();
    s.DPlayerArray->fill(nullptr);
    s.RunnerArray.emplace();
    s.RunnerArray->fill(nullptr);
    s.JudgeArray.emplace();
    s.JudgeArray->fill(nullptr);
}

void Instance::DestroyActors() {
    ActorSlots& s = Slots();
    if (s.actorContainer) {
        // Remove runs on every actor before the first one is deleted; the deletion follows in
        // clear().
        for (auto& [key, actor] : *s.actorContainer) actor->Remove();
        s.actorContainer->clear();
    }
    s.actorContainer.reset();
    // The fielder entries would dangle once the actors are gone, so the arrays go in the same
    // call.
    s.DPlayerArray.reset();
    s.RunnerArray.reset();
    s.JudgeArray.reset();
}

void Instance::HideFielders() {
    ForEachFielderActor([](Actor& a) { a.SetActive(false); });
}

void Instance::ResetFielders() {
    // The placing comes last, so nothing Reset does can override the position.
    ForEachFielderActor([](Actor& a) {
        a.Reset();
        Utility::ResetPosition(&a);
    });
}

void Instance::SetCatcherCameraParts(bool cameraOn) {
    if (Actor* catcher = GetActor(Role::ePP_C); catcher && catcher->model) catcher->ExceptActiveParts_Camera(cameraOn);
}

void Instance::UpdateActor() {
    auto& container = Slots().actorContainer;
    if (!container) return;
    // Indexing with size() reread on each pass keeps the walk valid if an Update adds an actor,
    // who is then updated in the same pass. Iterators would break when the vector grows.
    for (size_t i = 0; i < container->size(); ++i) (*container)[i].second->Update();
}

void Instance::Pause() {
    for (Actor* actor : Actors()) actor->Pause();
    // The judges are not in the actor container, so the pause reaches them through their manager.
    if (auto* judges = JUDGE_MANAGER()) judges->Pause();
}

void Instance::UnPause() {
    for (Actor* actor : Actors()) actor->UnPause();
    if (auto* judges = JUDGE_MANAGER()) judges->UnPause();
}

// A snapshot in registration order: actors added later are not in it, and its pointers are
// borrowed and end with DestroyActors.
std::vector<Actor*> Instance::Actors() {
    std::vector<Actor*> out;
    if (!Slots().actorContainer) return out;
    out.reserve(Slots().actorContainer->size());
    for (auto& [key, actor] : *Slots().actorContainer) out.push_back(actor.get());
    return out;
}

int Instance::ActorCount() {
    const auto& container = Slots().actorContainer;
    return container ? static_cast<int>(container->size()) : 0;
}

Actor* Instance::ActorAt(int index) {
    const auto& container = Slots().actorContainer;
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. Valid values run from 0 to ActorCount() - 1.
    if (!container || index < 0 || index >= static_cast<int>(container->size())) return nullptr;
    return (*container)[static_cast<size_t>(index)].second.get();
}

// Finds or adds the actor for a side and player id: home player 7 has the key {1, 7}, away player
// 7 has {0, 7}. A second call with the same pair sets up the existing actor again and keeps his
// place in the order. The container stays the owner of the returned pointer.
Actor* Instance::CreateActor(bool isHomeTeam, int playerID, Engine::GameObject* goPlayer, E_PLAYER_POSITION ePosition,
                             bool bLeft, PlayerPitcherHand pitchHand, IActorAnimSetter* animSetter,
                             int uniformTID, int uniqueID, int cardTID) {
    if (ePosition == Role::TOTAL) return nullptr;
    auto& container = Slots().actorContainer;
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
    // Without a game object the actor is still registered with his role and defaults, but gets no
    // animation setter and no dugout position.
    if (!goPlayer) return actor;
    if (actor->actorAnim) actor->actorAnim->Setting(animSetter);
    if (actor->model) actor->model->SetPosition(Utility::GetDugOutPos(isHomeTeam), false);
    return actor;
}

// The caller owns the result and must keep it alive. It is not put in the container, so
// UpdateActor and Actors pass it by; it is set up as an away player at the origin.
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

// The role must be set first, because it decides the entry: role 3 goes to fielder index 2, role
// 11 to the offense manager, and any role outside 1 to 13 gets its AIs but no entry.
void Instance::SetupAI(Actor* actor) {
    if (!actor) return;
    const ManagerFactories& p = Parts();
    actor->SetDefenseAI(p.makeDefensePlayer);
    actor->SetRunnerAI(p.makeRunner);
    const int role = RoleNumber(actor->playerRole);
    if (role >= 1 && role <= 9) {
        // A null dPlayer is stored as it is and empties the slot; GetActor skips such entries.
        SetDPlayer(role - 1, actor->dPlayer.get());
    } else if (IsOffenseSlot(actor->playerRole) && actor->aiRunner) {
        SetRunner(actor->aiRunner.get());
    }
}

Actor* Instance::GetActor(E_PLAYER_POSITION pos) {
    // Offense roles are answered without the slots, so they depend on the offense manager alone.
    if (IsOffenseSlot(pos)) {
        IRunnerAI* runner = GetRunner(pos);
        return runner ? runner->GetActor() : nullptr;
    }
    if (pos == Role::ePP_NONE || !Utility::IsDefenser(pos) || !Slots().DPlayerArray) return nullptr;
    // By the fielder's current role, not the slot: a fielder who moved is found under his new one.
    for (IDPlayer* p : *Slots().DPlayerArray) {
        if (p && p->DefenseRole() == pos) return p->GetActor();
    }
    return nullptr;
}

void Instance::SetAllActorActive(bool active, bool runnerExeption) {
    for (Actor* actor : Actors()) {
        // With the exception on, runners keep their present state; they are neither shown nor
        // hidden.
        if (runnerExeption && actor->isRunner()) continue;
        actor->SetActive(active);
    }
}

// A missing actor, model or game object counts as inactive.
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

// The other placing overloads all end here, so these checks hold for each of them.
void Instance::SetActorPosAndRotate(Actor* actor, Engine::Vector3 pos, Engine::Quaternion rot) {
    // An actor without a model has nothing to place.
    if (!actor || !actor->model) return;
    actor->model->SetPosition(pos, false);
    actor->model->SetRotation(rot);
}

void Instance::SetActorPosAndRotate(Actor* actor, Engine::Vector3 pos, Engine::Vector3 eulerDegrees) {
    SetActorPosAndRotate(actor, pos, Engine::Quaternion::Euler(eulerDegrees));
}

// An index outside 0 to 8 is ignored. Null frees the slot.
void Instance::SetDPlayer(int idx, IDPlayer* p) {
    if (idx < 0 || idx > 8 || !Slots().DPlayerArray) return;
    (*Slots().DPlayerArray)[static_cast<size_t>(idx)] = p;
}

// Goes by slot, which does not follow a fielder who changes role; the overload by role does, so
// the two can give different fielders.
IDPlayer* Instance::GetDPlayer(int idx) {
    if (idx < 0 || idx > 8 || !Slots().DPlayerArray) return nullptr;
    return (*Slots().DPlayerArray)[static_cast<size_t>(idx)];
}

// Offense roles work too: they give the fielding AI of the actor now batting or running.
IDPlayer* Instance::GetDPlayer(E_PLAYER_POSITION pos) {
    Actor* actor = GetActor(pos);
    return actor ? actor->dPlayer.get() : nullptr;
}

void Instance::SetRunner(IRunnerAI* p) {
    // The manager takes a reference, so a null runner has to be stopped here.
    if (auto* offense = OFFENSE_MANAGER(); offense && p) offense->SetRunner(*p);
}

IRunnerAI* Instance::GetRunner(E_PLAYER_POSITION pos) {
    auto* offense = OFFENSE_MANAGER();
    return offense ? offense->GetRunner(pos) : nullptr;
}

void Instance::DestroyRunner(E_PLAYER_POSITION pos) {
    if (auto* offense = OFFENSE_MANAGER()) offense->DestroyRunner(pos);
}

// Valid for 0 to 3. The pointer is only borrowed, so clear the entry with null before the judge is
// deleted.
void Instance::SetJudge(int idx, Judge* j) {
    if (idx < 0 || idx > 3 || !Slots().JudgeArray) return;
    (*Slots().JudgeArray)[static_cast<size_t>(idx)] = j;
}

Judge* Instance::GetJudgement(int idx) {
    if (idx < 0 || idx > 3 || !Slots().JudgeArray) return nullptr;
    return (*Slots().JudgeArray)[static_cast<size_t>(idx)];
}

void Instance::SetParameterInt(E_PLAYER_POSITION pos, std::string_view param, int value) {
    if (auto* anim = AnimationOf(pos)) anim->SetParameterInt(param, value);
}

void Instance::SetParameterBool(E_PLAYER_POSITION pos, std::string_view param, bool value) {
    if (auto* anim = AnimationOf(pos)) anim->SetParameterBool(param, value);
}

void Instance::SetParameterTrigger(E_PLAYER_POSITION pos, std::string_view param, bool resetOther) {
    // Clearing has to come before the new trigger is set, or it could wipe that one as well. A
    // fielder loses the two triggers of ResetTrigger_Defense, an offense role gets
    // ResetAllTriggers.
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

// Clears just these two, unlike SetParameterTrigger with resetOther for an offense role.
void Instance::ResetTrigger_Offense(E_PLAYER_POSITION pos) {
    ResetTrigger(pos, "tEvent");
    ResetTrigger(pos, "tCurrBatter");
}

}  // namespace Vesk::Mechanism
