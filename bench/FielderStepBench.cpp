// Fielders: one fixed step of nine fielders with about twenty queued acts each.
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>

namespace {

using namespace Vesk::Mechanism;
using Engine::Vector3;

class Fielders {
public:
    Fielders() {
        for (int i = 0; i < 9; ++i) {
            actors[static_cast<std::size_t>(i)].SetPlayerPosition(static_cast<E_PLAYER_POSITION>(i + 1));
            actors[static_cast<std::size_t>(i)].SetPlayerDefault(Engine::GameObject::Create("fielder"),
                                                                  PlayerPitcherHand::R_Over, false, false, i, i, 0);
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
    for (auto _ : state) {
        if (f.clock > 60.0f) {
            state.PauseTiming();
            f.Refill();
            state.ResumeTiming();
        }
        f.Step();
        benchmark::DoNotOptimize(f.players[0]->GetFootStepPos());
    }
}
BENCHMARK(BM_FielderFixedStep);

}  // namespace
