/*
 * Hands each decoded peer record to the running match. Apply picks the handler by the record's
 * type, and the handler first asks for the offence or defence manager, which it gets only while
 * this client does not control that side. It then looks up the runner or the part of the defence
 * concerned and passes the record on. A null at any of these steps ends the handler. No state is
 * kept here: managers, actors and runners are looked up afresh through Instance for each record.
 */
#include "mechanism/packet/MPlaySetter.h"

#include "engine/log/Debug.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/plays/DNextPlayActions.h"
#include "mechanism/plays/DefenseRunTagPlays.h"

#include <string>
#include <string_view>

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

// Gives the wording the log lines share, for example "throw for " followed by the role's name.
std::string RecordOf(std::string_view record, Role role) { return std::string(record) + " for " + EnumName(role); }

// The match's offence or defence when this client watches that side; null, logged, otherwise.
template <class Manager, class Hub>
Manager* Watched(Hub* hub, Manager* (Hub::*concrete)(), std::string_view side, std::string_view record, Role role) {
    // A null hub and a hub without a concrete manager both end in the missing-manager error below.
    Manager* manager = hub ? (hub->*concrete)() : nullptr;
    if (!manager) {
        Engine::Debug::LogError("MPlaySetter : no " + std::string(side) + " manager (outside a match) for the received " +
                                RecordOf(record, role));
        return nullptr;
    }
    // Going on here would let the peer's record overwrite a side that this client runs itself.
    if (manager->IsMyClientControl()) {
        Engine::Debug::LogError("[PACKET] " + RecordOf(record, role) + " dropped: this client runs the " +
                                std::string(side));
        return nullptr;
    }
    return manager;
}

OffenseManager* WatchedOffense(std::string_view record, Role role) {
    return Watched(Instance::OFFENSE_MANAGER(), &IOffenseManager::AsOffenseManager, "offense", record, role);
}

DefenseManager* WatchedDefense(std::string_view record, Role role) {
    return Watched(Instance::DEFENSE_MANAGER(), &IDefenseManager::AsDefenseManager, "defense", record, role);
}

// A role without a runner and a runner that is no RunnerAI both give null and the same warning.
// Callers ask for the offence first, so the lookup happens only on the watched side.
RunnerAI* RunnerOf(std::string_view record, Role role) {
    IRunnerAI* runner = Instance::GetRunner(role);
    RunnerAI* r = runner ? runner->AsRunnerAI() : nullptr;
    if (!r) Engine::Debug::LogWarning("[PACKET] " + RecordOf(record, role) + " dropped: no such runner");
    return r;
}

template <class Part>
Part* PartOf(Part* part, std::string_view name, std::string_view record, Role role) {
    // The pointer comes back unchanged, so a caller can fetch, check and use a part in a single if
    // statement.
    if (!part) {
        Engine::Debug::LogError("MPlaySetter : the defense has no " + std::string(name) + " for the received " +
                                RecordOf(record, role));
    }
    return part;
}

}  // namespace

void MPlaySetter::Apply(const MechanismRecord& record) {
    // std::visit needs an overload for every alternative of MechanismRecord, so a type added to
    // the variant without one here does not compile. RunnerStateChange is split into its state
    // event and its direction.
    struct Visit {
        void operator()(const EventRunnerBaseReach& e) const { OnRunnerBaseReach(e); }
        void operator()(const RunnerStateChange& e) const { OnRunnerChangeState(e.record, e.direction); }
        void operator()(const RunnerMoveEvent& e) const { OnRunnerMoveEvent(e); }
        void operator()(const RunnerMotionEvent& e) const { OnRunnerMotionEvent(e); }
        void operator()(const EventDefenderRunToBase& e) const { OnDefenderRunToBase(e); }
        void operator()(const EventDefenderThrow& e) const { OnDefenderThrow(e); }
        void operator()(const EventDefenderTag& e) const { OnDefenderTag(e); }
        void operator()(const EventFormationBehav& e) const { OnDefenderFormationBehaviour(e); }
    };
    std::visit(Visit{}, record);
}

void MPlaySetter::OnRunnerBaseReach(const EventRunnerBaseReach& e) {
    // Only the side check matters here; the manager itself is not used, because the base is set on
    // the runner directly.
    if (!WatchedOffense("base reach", e.position)) return;
    // The packet reader lets MBaseType::None through, and such a record ends here without a log
    // line.
    if (e.reachBase == MBaseType::None) return;
    Actor* actor = Instance::GetActor(e.position);
    // Unlike the other runner records, this one finds its runner through the actor in that role,
    // so both the actor and its aiRunner may be missing.
    RunnerAI* runner = actor && actor->aiRunner ? actor->aiRunner->AsRunnerAI() : nullptr;
    if (!runner) {
        Engine::Debug::LogWarning("[PACKET] " + RecordOf("base reach", e.position) + " dropped: no such runner");
        return;
    }
    runner->SetCurrentBase(e.reachBase);
}

void MPlaySetter::OnRunnerChangeState(const RunnerStateEvent& e, RunDirection direction) {
    OffenseManager* offense = WatchedOffense("runner state", e.playerRole);
    RunnerAI* runner = offense ? RunnerOf("runner state", e.playerRole) : nullptr;
    // A runner is looked up only when the offence was found, so a non-null runner also means a
    // non-null offense.
    if (runner) offense->SetRunnerState_Network(runner, e, static_cast<int>(direction));
}

void MPlaySetter::OnRunnerMoveEvent(const RunnerMoveEvent& e) {
    OffenseManager* offense = WatchedOffense("runner move", e.playerRole);
    RunnerAI* runner = offense ? RunnerOf("runner move", e.playerRole) : nullptr;
    if (runner) offense->SetRunnerMove_Network(runner, e);
}

void MPlaySetter::OnRunnerMotionEvent(const RunnerMotionEvent& e) {
    OffenseManager* offense = WatchedOffense("runner motion", e.playerRole);
    RunnerAI* runner = offense ? RunnerOf("runner motion", e.playerRole) : nullptr;
    if (runner) offense->SetRunnerMotion_Network(runner, e);
}

void MPlaySetter::OnDefenderRunToBase(const EventDefenderRunToBase& e) {
    DefenseManager* defense = WatchedDefense("run to base", e.playerRole);
    if (!defense) return;
    if (auto* plays = PartOf(defense->LATER_PLAYS(), "later plays", "run to base", e.playerRole)) {
        plays->OnDefenderRunToBase(e);
    }
}

void MPlaySetter::OnDefenderThrow(const EventDefenderThrow& e) {
    DefenseManager* defense = WatchedDefense("throw", e.throwPlayerRole);
    if (!defense) return;
    // Throws go to the next play actions, while runs to a base and tags go to the later plays.
    if (auto* actions = PartOf(defense->NEXT_PLAY_ACTIONS(), "next play actions", "throw", e.throwPlayerRole)) {
        actions->OnDefenderThrow(e);
    }
}

void MPlaySetter::OnDefenderTag(const EventDefenderTag& e) {
    DefenseManager* defense = WatchedDefense("tag", e.tagPlayer);
    if (!defense) return;
    if (auto* plays = PartOf(defense->LATER_PLAYS(), "later plays", "tag", e.tagPlayer)) plays->OnDefenderTag(e);
}

void MPlaySetter::OnDefenderFormationBehaviour(const EventFormationBehav& e) {
    // The event carries its role as a plain number; the cast serves the lookup and its log lines,
    // and the event is passed on unchanged.
    const auto role = static_cast<Role>(e.defenseRole);
    DefenseManager* defense = WatchedDefense("formation behaviour", role);
    if (!defense) return;
    if (auto* formation = PartOf(defense->FIELD_FORMATION_MANAGER(), "field formation", "formation behaviour", role)) {
        formation->RecieveFormationBehaviour(e);
    }
}

}  // namespace Vesk::Mechanism
