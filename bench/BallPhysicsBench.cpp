/*
 * Measures two costs of the ball physics: building a flight path with AddForce, and reading a path
 * once it is built. Both benchmarks share the one ball that Stadium sets up on first use, and both
 * start a flight through Launch, so a launch replaces the start and angles left by the one before.
 * BM_AddForce launches inside the timed loop; BM_Queries launches once ahead of it and times only
 * the reads.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/Prefab.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/ball/BallUtility.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using Engine::Vector3;

struct LaunchCase {
    const char* name;
    Vector3 start;
    float lh, lr, speed;
    bool thrown;
};

// The launches of the ball tests against the sample stadium.
constexpr LaunchCase Cases[] = {
    {"FlyOverChecker", {0, 1, 0}, 30, 0, 48, false},
    {"LineDriveIntoFence", {0, 1, 0}, 6, -30, 80, false},
    {"LinerOffMound", {0, 1, 0}, 2, 0, 30, false},
    {"Grounder", {0, 0.02f, 0.5f}, 0, 20, 30, false},
    {"BouncingLiner", {0, 1, 0}, 12, 25, 40, false},
    {"Throw", {0, 1.5f, 40}, 3, 180, 35, true},
};

// One stadium and ball for the whole run.
BallPhysics* Stadium() {
    // The lambda runs on the first call only, so the engine reset and the prefab load are not
    // repeated and later calls return the same pointer.
    static BallPhysics* ball = [] {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Vesk::Mechanism::RegisterGameObjectLayers();
        const float constants[7] = {0.99998f, 0.35f, 0.75f, 0.9f, 0.95f, 1.2f, 2.0f};
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, constants[i]);
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/resources/Mechanism/BallFlightStadium.prefab.json");
        // A file that fails to open gives an empty text, on which json::parse throws, so no launch
        // runs without a stadium.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Engine::Prefab::Instantiate(nlohmann::json::parse(text));
        auto* physics = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        physics->Mass = BallPhysicsUtil::cfBallMass;
        physics->IsAIRResist = true;
        return physics;
    }();
    return ball;
}

bool Launch(BallPhysics& ball, const LaunchCase& c) {
    // The start and the angles go in before AddForce, and the speed is multiplied by the same mass
    // that Stadium gave the ball.
    ball.StartPos = c.start;
    ball.LHDegree = c.lh;
    ball.LRDegree = c.lr;
    ball.Rotate = BallPhysicsUtil::Yaw(c.lr);
    return ball.AddForce(c.speed * BallPhysicsUtil::cfBallMass, true, c.thrown);
}

void BM_AddForce(benchmark::State& state) {
    BallPhysics& ball = *Stadium();
    const LaunchCase& c = Cases[state.range(0)];
    state.SetLabel(c.name);
    for (auto _ : state) benchmark::DoNotOptimize(Launch(ball, c));
}
// The argument is an index into Cases, so an added case is picked up here by itself: six cases
// give 0 to 5.
BENCHMARK(BM_AddForce)->DenseRange(0, static_cast<int>(std::size(Cases)) - 1)->Unit(benchmark::kMicrosecond);

// The reads that fielding, throws and the camera make of a built path.
void BM_Queries(benchmark::State& state) {
    BallPhysics& ball = *Stadium();
    // Index 4 is BouncingLiner; a case inserted before it would change what is measured here.
    Launch(ball, Cases[4]);
    const float end = ball.LiveTime;
    for (auto _ : state) {
        // Reads 101 positions with both ends included: i = 50 asks for half of LiveTime.
        for (int i = 0; i <= 100; ++i) benchmark::DoNotOptimize(ball.GetPosition(end * static_cast<float>(i) / 100.0f));
        for (int d = 0; d < 100; d += 5) benchmark::DoNotOptimize(ball.Calc_Distance_Time(static_cast<float>(d)));
        float s1, e1, s2, e2;
        for (const auto& item : ball.BallBounce_Array) {
            if (item.IsUse) benchmark::DoNotOptimize(item.GetCatchableRange(2.0f, s1, e1, s2, e2));
        }
        int index = -1;
        benchmark::DoNotOptimize(ball.IsOverFence(index));
        benchmark::DoNotOptimize(Vesk::BallUtility::CheckFoulBall(&ball, -1));
    }
}
BENCHMARK(BM_Queries)->Unit(benchmark::kMicrosecond);

}  // namespace
