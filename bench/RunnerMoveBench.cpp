// Runner movement: fixed steps of a four-runner play, and the cost of building the moves.
#include "bench/AllocationCounter.h"
#include "bench/ReferenceMeasure.h"
#include "bench/SampleTables.h"
#include "engine/animation/Animator.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerMove.h"
#include "tables/motion/RunPathTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <random>

namespace {

using namespace Vesk::Mechanism;
using Engine::Vector3;

// The hub with the offence manager and four runners on real timelines: the batter and runners
// on every base, each with a seeded speed.
class Play {
public:
    // The order matters: tables and resource root come first, then the hub, and the actors last,
    // since they are created through the hub.
    Play() {
        Bench::LoadSampleTables({{"DefaultRunnerConstTBL", &DefaultRunnerConstTBL::Inst()},
                                 {"OffenseConstTBL", &OffenseConstTBL::Inst()},
                                 {"RunnerMotionConstTBL", &RunnerMotionConstTBL::Inst()},
                                 {"RunPathTBL", &RunPathTBL::Inst()}});
        Instance::ManagerFactories factories;
        // The offense factory is the one replaced; the other members of `factories` keep their
        // defaults.
        factories.offense = [] { return std::unique_ptr<IOffenseManager>(std::make_unique<OffenseManager>()); };
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        const auto controller = Engine::Resources::Load<Engine::ControllerAsset>("animation/PlayerRunner");
        Instance::Initialize({}, std::move(factories));
        Instance::INFO_CONTAINER()->SetOffenseControlType(MControlType::AI);
        // The fixed seed gives the runners the same speeds in repeated runs, so timings stay
        // comparable.
        std::mt19937 random(54);
        std::uniform_real_distribution<float> speed(6.5f, 9.0f);
        for (int i = 0; i < 4; ++i) {
            // Roles 10 to 13 stand for the batter and the runners on first, second and third; the
            // actor's number is the same value.
            const auto role = static_cast<E_PLAYER_POSITION>(10 + i);
            Engine::GameObject* go = Engine::GameObject::Create("runner");
            Engine::GameObject* root = Engine::GameObject::Create("Root_Dummy");
            Engine::GameObject* pelvis = Engine::GameObject::Create("Bip001 Pelvis");
            root->transform()->SetParent(go->transform(), false);
            pelvis->transform()->SetParent(root->transform(), false);
            go->AddComponent<Engine::Animator>()->SetController(controller);
            Actor* a = Instance::CreateActor(false, 10 + i, go, role, false, PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
            a->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, speed(random));
            Instance::SetupAI(a);
            // The actor keeps ownership, so these pointers are good until Instance::Destroy. The
            // cast gives null for another kind of AI, and the code below uses the pointers without
            // a check, so SetupAI has to provide a RunnerAI.
            runners[static_cast<std::size_t>(i)] = dynamic_cast<RunnerAI*>(a->aiRunner.get());
        }
    }
    ~Play() {
        Instance::Destroy();
    }

    // Every runner starts a run to his next base at clock 0.
    void StartRuns(HITBALL_CATCH_TYPE type) {
        // Set before the SetMove calls below, because the hit type decides whether the legs are
        // straight or curved.
        Instance::INFO_CONTAINER()->hitBallCatchType = type;
        OffenseManager::Current()->SetTime(0.0f);
        for (std::size_t i = 0; i < runners.size(); ++i) {
            RunnerAI* r = runners[i];
            r->Reset();
            // Runner i goes from base i to i + 1: the batter from 0 to first, the runner from
            // third on to value 4.
            const auto base = static_cast<MBaseType>(i);
            r->SetCurrentBase(base);
            r->SetTargetBase(static_cast<MBaseType>(i + 1), true);
            r->AddRunnerState(RunnerState::Run, 0.0f);
            // Puts the runner back on his starting base before the move is built, since an earlier
            // play has left him further along.
            r->model()->SetPosition(Utility::GetBasePos(base));
            r->move()->SetMove(RunnerState::Run, 0, false);
        }
    }

    // Indexed by starting base, with the batter at 0. The pointers are not owned.
    std::array<RunnerAI*, 4> runners{};
};

// Built on the first call and kept until the program exits, so both benchmarks share one hub and
// its tables. State carries over between them, which is why each calls StartRuns before measuring
// moves.
Play& ThePlay() {
    static Play play;
    return play;
}

// 250 fixed steps (5 s) of four runners on a long hit, curved legs included.
void BM_FourRunnerPlaySteps(benchmark::State& state) {
    Play& play = ThePlay();
    constexpr int Steps = 250;
    // Opened after ThePlay has returned, so building the hub is not counted.
    const Bench::AllocationScope allocations;
    for (auto _ : state) {
        play.StartRuns(HITBALL_CATCH_TYPE::OutfieldHit_Long);
        for (int s = 1; s <= Steps; ++s) {
            // Update takes the clock, not a time difference: step 1 is 0.02 s and step 250 is 5 s.
            // Multiplying instead of adding up keeps rounding errors from growing.
            const float t = 0.02f * static_cast<float>(s);
            for (RunnerAI* r : play.runners) r->move()->Update(t);
        }
        benchmark::DoNotOptimize(play.runners[0]->model()->GetPosition());
    }
    // The same positions from plain straight interpolation, as the floor of the cost.
    const double reference = Bench::NanosPerCall(state.iterations(), [](std::size_t) {
        Vector3 p;
        // 250 steps for four runners make 1,000 interpolations per call, one for each Update in
        // the measured loop.
        for (int s = 1; s <= Steps * 4; ++s) {
            p = Vector3::Lerp({0, 0, 0}, {19.1f, 0, 19.4f}, static_cast<float>(s) / (Steps * 4));
            benchmark::DoNotOptimize(p);
        }
    });
    state.counters["steps"] = Steps;
    state.counters["reference_ns"] = reference;
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations.Made()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FourRunnerPlaySteps);

// One SetMove(Run) of the runner from first: straight (short hit) or curved (long hit).
void BM_SetRunMove(benchmark::State& state) {
    Play& play = ThePlay();
    // The benchmark argument picks the case: 0 a short hit, 1 a long one.
    const auto type = state.range(0) ? HITBALL_CATCH_TYPE::OutfieldHit_Long : HITBALL_CATCH_TYPE::OutfieldHit_Short;
    play.StartRuns(type);
    RunnerAI* r = play.runners[1];
    const Bench::AllocationScope allocations;
    for (auto _ : state) {
        // Empties the list and, below, returns the runner to first, so each iteration builds the
        // same move from the same state instead of adding to the last.
        r->move()->runnerList().Reset();
        r->model()->SetPosition(Utility::GetBasePos(MBaseType::Base1));
        benchmark::DoNotOptimize(r->move()->SetMove(RunnerState::Run, 0, false));
        // Inside the loop, so its time and allocations are part of the reported figures.
        r->SendPacket();
    }
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations.Made()) / static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) ? "curved" : "straight");
}
// Registers two runs, one per argument, which the label tells apart in the output.
BENCHMARK(BM_SetRunMove)->Arg(0)->Arg(1);

}  // namespace
