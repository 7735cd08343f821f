// Fielders: one fixed step of nine fielders with about twenty queued acts each.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <random>

namespace {

using namespace Vesk::Mechanism;
using Engine::Vector3;

// A fielder's model as a match has it: an animator whose controller holds the parameters the
// acts below set. Without one every parameter an act sets is a warning on the log, and the
// step would time the writes of those lines.
Engine::GameObject* FielderModel() {
    static const std::shared_ptr<Engine::AnimatorController> controller =
        Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "parameters": [ { "name": "Run", "type": "Trigger" }, { "name": "RunStopType", "type": "Int" },
                          { "name": "Blend", "type": "Float" },
                          { "name": "Turn", "type": "Trigger" }, { "name": "TurnAngle", "type": "Float" } ],
          "clips": [ { "name": "idle", "length": 1, "loop": true } ],
          "layers": [ { "name": "Base", "stateMachine": { "states": [ { "name": "Idle", "clip": "idle" } ] } } ]
        })"), "Fielder");
    Engine::GameObject* go = Engine::GameObject::Create("fielder");
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return go;
}

class Fielders {
public:
    Fielders() {
        for (int i = 0; i < 9; ++i) {
            actors[static_cast<std::size_t>(i)].SetPlayerPosition(static_cast<E_PLAYER_POSITION>(i + 1));
            actors[static_cast<std::size_t>(i)].SetPlayerDefault(FielderModel(), PlayerPitcherHand::R_Over, false,
                                                                  false, i, i, 0);
            actors[static_cast<std::size_t>(i)].actorAttrib.SetPositionStat(ActorAttributeType::Full_Speed_Reach_Dist, 10.0f);
            players[static_cast<std::size_t>(i)] = std::make_shared<DPlayer>();
            players[static_cast<std::size_t>(i)]->SetPlayer(actors[static_cast<std::size_t>(i)]);
            players[static_cast<std::size_t>(i)]->SetBallOrBallCatcherPosDelegate([] { return Vector3{0, 0, 40}; });
        }
        Refill();
    }

    // Seeded acts spread over the next minute: moves, turns, animations, parameters and a stand-turn.
    void Refill() {
        std::mt19937 random(52);
        std::uniform_real_distribution<float> time(0.0f, 60.0f);
        std::uniform_real_distribution<float> coord(-40.0f, 40.0f);
        for (auto& p : players) {
            p->Reset(false);
            p->AddActStandAndTurn(true, 0.0f);
            for (int k = 0; k < 4; ++k) {
                const float t = time(random);
                p->AddActMoveAccel(t, t + 3.0f, {coord(random), 0, 40 + coord(random)},
                                   {coord(random), 0, 40 + coord(random)}, k % 2 == 0);
                p->AddActRotation(time(random), 0.5f, {}, {coord(random), 0, coord(random)}, k % 2 == 1);
                p->AddActAnimation(time(random), "Run", "RunStopType", 1100 + k);
                p->AddActParameter(time(random), "Blend", 1.0f, true);
                p->AddActMove(time(random), time(random) + 1.0f, {}, {coord(random), 0, coord(random)}, false);
            }
        }
        clock = 0.0f;
    }

    void Step() {
        clock += 0.02f;
        for (auto& p : players) p->Update(clock, nullptr);
    }

    std::array<Actor, 9> actors;
    std::array<std::shared_ptr<DPlayer>, 9> players;
    float clock = 0.0f;
};

void BM_FielderFixedStep(benchmark::State& state) {
    Fielders f;
    // The log lines of a minute of steps, counted apart from the timed loop: none are expected,
    // and any would make the figure the speed of wherever the log goes.
    double linesPerStep = 0.0;
    {
        const Engine::LogCapture log;
        constexpr int steps = 3000;
        for (int i = 0; i < steps; ++i) f.Step();
        linesPerStep = static_cast<double>(log.Entries().size()) / steps;
        f.Refill();
    }
    for (auto _ : state) {
        if (f.clock > 60.0f) {
            state.PauseTiming();
            f.Refill();
            state.ResumeTiming();
        }
        f.Step();
        benchmark::DoNotOptimize(f.players[0]->GetFootStepPos());
    }
    state.counters["log_lines_per_step"] = linesPerStep;
}
BENCHMARK(BM_FielderFixedStep);

}  // namespace
