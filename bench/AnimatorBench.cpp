/*
 * Measures what a fixed step costs with many animators running a large generated controller.
 * MakeController writes the controller as JSON, Build puts it on the animators, and RunSteps
 * alternates Poke's parameter writes with whole engine frames. The benchmark times a scene without
 * animators first, then warms up and times the full one. It also checks that each frame ran one
 * fixed step and that the timed steps allocated nothing.
 */
#include "bench/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/serialize/ComponentRegistry.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <random>
#include <string>

namespace BenchAnimation {

// A behaviour with work in enter, update and exit, as the game's are.
class Counting : public Engine::StateMachineBehaviour {
public:
    float weight = 1.0f;
    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) override { sum += info.length * weight; }
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) override { sum += info.normalizedTime; }
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { ++exits; }
    double sum = 0.0;
    long exits = 0;
};

// The registered name is the one the controller's behaviours give as their type. State behaviours
// set weight to 0.5 through the field; those on machines keep 1.
VESK_TYPE(Counting, "BenchAnimation.Counting", Engine::StateMachineBehaviour) { f.Field("weight", &Counting::weight); }

class FootSteps : public Engine::MonoBehaviour {
public:
    // The added 1 makes foot 0 count too: an event with int 0 adds 1, one with int 1 adds 2.
    void OnFoot(int foot) { steps += foot + 1; }
    long steps = 0;
};

[[maybe_unused]] const bool footMethods = [] {
    // Clip events name their function as "OnFoot", so the string here must match them.
    Engine::Methods<FootSteps>::Register("OnFoot", &FootSteps::OnFoot);
    return true;
}();

}  // namespace BenchAnimation

namespace {

using Json = nlohmann::json;

constexpr int StateCount = 200;
constexpr int MachineCount = 7;  // 200 states do not split evenly: the last machine is short
constexpr int AnimatorCount = 40;
constexpr int FixedSteps = 10000;

// A seeded controller shaped like the fielders': nested machines of states chained by exit
// times, blends, parameter conditions, machine exits, any-state reactions, clips with
// events and root motion, and behaviours on states and machines.
Json MakeController(unsigned seed) {
    // The seed fixes every later draw, so inserting or reordering a draw changes all that follows
    // it and makes results incomparable with earlier runs.
    std::mt19937 rng(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    Json clips = Json::array();
    for (int c = 0; c < 23; ++c) {
        Json clip = {{"name", "clip" + std::to_string(c)}, {"length", uniform(0.3, 1.7)}, {"loop", c % 3 == 0}};
        // Even clips get one event and clips 1, 5, 9 and so on get two; the two tests never meet,
        // and clips such as 3 have none. Clips 4, 9, 14 and 19 go without root motion.
        if (c % 2 == 0) clip["events"] = {{{"time", 0.0}, {"function", "OnFoot"}, {"int", 0}}};
        if (c % 4 == 1) clip["events"] = {{{"time", 0.2}, {"function", "OnFoot"}, {"int", 1}}, {{"time", 0.25}, {"function", "OnFoot"}, {"int", 0}}};
        if (c % 5 != 4) clip["rootMotion"] = {{"position", {0.0, 0.0, uniform(0.5, 3.0)}}, {"rotation", {0.0, uniform(-30, 30), 0.0}}};
        clips.push_back(clip);
    }
    // Rounds up: (200 + 6) / 7 is 29, so six machines take 174 states and the last gets the
    // remaining 26.
    const int perMachine = (StateCount + MachineCount - 1) / MachineCount;
    Json machines = Json::array();
    for (int m = 0, made = 0; m < MachineCount; ++m) {
        Json states = Json::array();
        const int count = std::min(perMachine, StateCount - made);
        // s restarts at 0 in each machine and names its states, while made runs on across machines
        // to stop at StateCount.
        for (int s = 0; s < count; ++s, ++made) {
            // The 23 must stay equal to the number of clips made above, or a state could name a
            // clip that does not exist.
            Json state = {{"name", "S" + std::to_string(s)}, {"clip", "clip" + std::to_string(rng() % 23)},
                          {"speedParameter", "Pace"}};
            Json transitions = Json::array();
            // Each state leads to the next by exit time; the last has no next and leaves the
            // machine instead.
            if (s + 1 < count) {
                transitions.push_back({{"to", "S" + std::to_string(s + 1)}, {"exitTime", uniform(0.6, 1.0)}, {"duration", uniform(0.0, 0.15)}});
            } else {
                transitions.push_back({{"exit", true}, {"exitTime", 1.0}});
            }
            // s % 3 stays within the levels Poke writes, 0 to 2, so each condition can be met: S2
            // waits for level 2, S7 for 1, S12 for 0.
            if (s % 5 == 2) transitions.push_back({{"to", "S0"}, {"conditions", {{"Level", "Equals", s % 3}}}, {"duration", 0.1}});
            // The modulo keeps the target inside a short machine: in the one of 26 states, S24
            // goes to S1 instead of a missing S27.
            if (s % 7 == 3) transitions.push_back({{"to", "S" + std::to_string((s + 3) % count)}, {"conditions", {{"Fast", "If"}, {"Speed", "Greater", 0.8}}}});
            state["transitions"] = transitions;
            if (s % 4 == 0) state["behaviours"] = {{{"type", "BenchAnimation.Counting"}, {"fields", {{"weight", 0.5}}}}};
            states.push_back(state);
        }
        // The target wraps, so the machines form a ring: M6 leads back to M0.
        machines.push_back({{"name", "M" + std::to_string(m)},
                            {"states", states},
                            {"behaviours", {{{"type", "BenchAnimation.Counting"}}}},
                            {"transitions", {{{"to", "M" + std::to_string((m + 1) % MachineCount)}, {"conditions", {{"Fast", "IfNot"}}}}}}});
    }
    Json any = Json::array();
    // Targets M0, M2, M4 and M6 with levels 0, 2, 1 and 0.
    for (int m = 0; m < MachineCount; m += 2) {
        any.push_back({{"to", "M" + std::to_string(m)}, {"conditions", {{"Hit"}, {"Level", "Equals", m % 3}}}, {"duration", 0.05}});
    }
    // Poke and Build write these parameters by name, and states take their speed from Pace, so a
    // renamed parameter must change there too.
    return {{"parameters", {{{"name", "Hit"}, {"type", "Trigger"}}, {{"name", "Fast"}, {"type", "Bool"}},
                            {{"name", "Speed"}, {"type", "Float"}}, {{"name", "Pace"}, {"type", "Float"}, {"default", 1.0}},
                            {{"name", "Level"}, {"type", "Int"}}}},
            {"clips", clips},
            {"layers", {{{"name", "FIELD"}, {"ikPass", true}, {"stateMachine", {{"stateMachines", machines}, {"anyStateTransitions", any}}}}}}};
}

struct Scene {
    std::vector<Engine::Animator*> animators;
    // A fixed seed gives each run the same sequence of writes.
    std::mt19937 rng{20240611};
};

Scene Build(bool withAnimators) {
    // Each build starts by resetting the application, so the reference must be timed to its end
    // before the second scene is built.
    Engine::Application::Reset();
    Engine::Debug::SetConsoleEnabled(false);
    // The frame length 1 / 50 s must equal the fixed delta below; the step check after the timed
    // loop depends on it.
    Engine::Application::SetTargetFrameRate(50);  // one fixed step of 0.02 s in every frame
    Engine::Time::SetFixedDeltaTime(0.02f);
    Scene scene;
    const auto controller = Engine::AnimatorController::FromJson(MakeController(7), "Bench");
    for (int i = 0; i < AnimatorCount; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Fielder" + std::to_string(i));
        go->AddComponent<BenchAnimation::FootSteps>();
        // The list of animators stays empty here, so Poke has nothing to write and the reference
        // is the frames and objects alone.
        if (!withAnimators) continue;
        auto* a = go->AddComponent<Engine::Animator>();
        a->SetRuntimeAnimatorController(controller);
        a->SetUpdateMode(Engine::AnimatorUpdateMode::AnimatePhysics);
        a->SetApplyRootMotion(true);
        // Paces run from 0.8 to about 1.23, so the animators drift apart instead of changing state
        // in the same step.
        a->SetFloat("Pace", 0.8f + 0.011f * static_cast<float>(i));
        scene.animators.push_back(a);
    }
    return scene;
}

// The game's side of a step: a few parameter writes by hash, a trigger now and then.
void Poke(Scene& scene, int step) {
    // Hashed once on the first call, which keeps string work out of the timed steps.
    static const int hit = Engine::Animator::StringToHash("Hit");
    static const int fast = Engine::Animator::StringToHash("Fast");
    static const int speed = Engine::Animator::StringToHash("Speed");
    static const int level = Engine::Animator::StringToHash("Level");
    for (size_t i = 0; i < scene.animators.size(); ++i) {
        Engine::Animator* a = scene.animators[i];
        // Adding i staggers the writes: step 0 triggers animators 0 and 37, step 1 only animator
        // 36. Speed, by contrast, is written to all of them on every 11th step.
        if ((step + static_cast<int>(i)) % 37 == 0) a->SetTrigger(hit);
        if ((step + static_cast<int>(i)) % 53 == 0) a->SetBool(fast, (scene.rng() & 1u) != 0);
        if (step % 11 == 0) a->SetFloat(speed, static_cast<float>(scene.rng() % 100) / 100.0f);
        if ((step + static_cast<int>(i)) % 29 == 0) a->SetInteger(level, static_cast<int>(scene.rng() % 3));
    }
}

// step belongs to the caller and runs on between calls, so the write periods continue across
// warm-up and iterations.
double RunSteps(Scene& scene, int& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < FixedSteps; ++i, ++step) {
        Poke(scene, step);
        Engine::Application::RunFrame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 40 animators with 200-state controllers, 10,000 fixed steps an iteration. The reference is
// the same frames and game-side writes with the objects but no animators.
void BM_AnimatorsFixedSteps(benchmark::State& state) {
    Scene reference = Build(false);
    int refStep = 0;
    const double referenceSeconds = RunSteps(reference, refStep);

    Scene scene = Build(true);
    int step = 0;
    for (int i = 0; i < 500; ++i, ++step) {  // every buffer at its working size
        Poke(scene, step);
        Engine::Application::RunFrame();
    }
    std::uint64_t allocations = 0;
    double seconds = 0.0;
    // Read after the warm-up, so the difference covers the timed frames alone.
    const double fixedBefore = Engine::Time::fixedTimeAsDouble();
    for (auto _ : state) {
        const Bench::AllocationScope scope;
        seconds += RunSteps(scene, step);
        allocations += scope.Made();
    }
    const double stepsRun = (Engine::Time::fixedTimeAsDouble() - fixedBefore) / 0.02;
    // Three iterations should give 30,000 steps. The half-step tolerance absorbs rounding in the
    // summed time but still catches one step too many or too few.
    if (std::fabs(stepsRun - static_cast<double>(state.iterations()) * FixedSteps) > 0.5) {
        state.SkipWithError("the frames did not run one fixed step each");
    }
    const double animatorSteps = stepsRun * AnimatorCount;
    // The work done, so a controller that stalls shows: state exits and foot steps per animator step.
    double exits = 0.0;
    double feet = 0.0;
    for (Engine::Animator* a : scene.animators) {
        for (const auto* b : a->GetBehaviours<BenchAnimation::Counting>()) exits += static_cast<double>(b->exits);
        feet += static_cast<double>(a->GetComponent<BenchAnimation::FootSteps>()->steps);
    }
    // The behaviours and foot steps have counted since the scene was built, so the divisor adds
    // the 500 warm-up steps for each animator.
    state.counters["exits/step"] = exits / (animatorSteps + 500.0 * AnimatorCount);
    state.counters["events/step"] = feet / (animatorSteps + 500.0 * AnimatorCount);
    // A single allocation in the timed steps is enough to mark the run as failed.
    if (allocations > 0) state.SkipWithError("steady animator steps allocated memory");
    state.counters["allocs/step"] = static_cast<double>(allocations) / stepsRun;
    state.counters["animator steps/s"] = benchmark::Counter(animatorSteps, benchmark::Counter::kIsRate);
    state.counters["us/animator step"] = seconds / animatorSteps * 1e6;
    // Both sides cover FixedSteps frames: the mean time of one iteration over the time of the
    // single reference run.
    state.counters["x reference"] = seconds / static_cast<double>(state.iterations()) / referenceSeconds;
    Engine::Application::Reset();
    Engine::Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_AnimatorsFixedSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
