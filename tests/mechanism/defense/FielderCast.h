#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace DefenseTest {

using FielderStat = std::pair<Vesk::Mechanism::ActorAttributeType, float>;

// A fielder's model: an object whose animator has the given parameters (a JSON array of
// name and type), one looping idle clip and one idle state.
inline Engine::GameObject* FielderModel(const nlohmann::json& parameters) {
    nlohmann::json controller = nlohmann::json::parse(R"({
      "clips": [ { "name": "idle", "length": 1, "loop": true } ],
      "layers": [ { "name": "Base", "stateMachine": { "states": [ { "name": "Idle", "clip": "idle" } ] } } ]
    })");
    controller["parameters"] = parameters;
    Engine::GameObject* go = Engine::GameObject::Create("Fielder");
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        Engine::AnimatorController::FromJson(controller, "Fielder"));
    return go;
}

// The fielders a fixture keeps: each actor and the defence player bound to it, by the order made.
struct FielderStore {
    std::vector<std::unique_ptr<Vesk::Mechanism::Actor>>& actors;
    std::vector<std::shared_ptr<Vesk::Mechanism::DPlayer>>& fielders;
};

// An overhand-throwing fielder of `role` on `model` (null: none), left-handed if `left`, with
// `stats` set on its actor before its defence player reads them; both are kept in `store`.
inline Vesk::Mechanism::DPlayer& AddFielder(FielderStore store, Vesk::Mechanism::E_PLAYER_POSITION role,
                                            Engine::GameObject* model, bool left, std::span<const FielderStat> stats) {
    using namespace Vesk::Mechanism;
    auto actor = std::make_unique<Actor>();
    actor->SetPlayerPosition(role);
    actor->SetPlayerDefault(model, Vesk::Mechanism::PlayerPitcherHand::R_Over, false, left, 1, 1, 0);
    for (auto [type, value] : stats) actor->actorAttrib.SetPositionStat(type, value);
    auto p = std::make_shared<DPlayer>();
    p->SetPlayer(*actor);
    actor->dPlayer = p;
    store.actors.push_back(std::move(actor));
    store.fielders.push_back(p);
    return *p;
}

}  // namespace DefenseTest
