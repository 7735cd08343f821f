// Batted-ball fielding: one OnHit decision with nine fielders, for a long fly and a ground ball.
#include "bench/AllocationCounter.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/catching/DHitCatchManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/Instance.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using namespace Vesk::Mechanism;
using Engine::Vector3;

// A hub with the real defence manager, nine fielders at their usual spots and a ball whose
// flight and roll segments are built without air resistance.
class Field {
public:
    // Sets up process-wide state (console, engine, constants table, hub) before the objects that
    // are placed in it. The engine is reset first, so nothing from an earlier benchmark is left in
    // the scene.
    Field() {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        RegisterGameObjectLayers();
        const float constants[] = {0.99998f, 0.35f, 0.75f, 0.9f, 0.95f, 1.2f, 2.0f};
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, constants[i]);
        Instance::ManagerFactories factories;
        // The hub receives a factory and not an object. This one builds a real DefenseManager,
        // which is what makes the static downcast below valid.
        factories.defense = [] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>()); };
        Instance::Initialize({}, std::move(factories));
        dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        // Another unchecked cast: it relies on DefenseManager handing out a DHitCatchManager here.
        hc = static_cast<DHitCatchManager*>(dm->HIT_CATCH_MANAGER());
        ball = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        const Vector3 spots[] = {{0, 0, 18.8f}, {0, 0, -1}, {20, 0, 25}, {12, 0, 32}, {-20, 0, 25},
                                 {-12, 0, 32}, {-30, 0, 75}, {0, 0, 90}, {30, 0, 75}};
        for (int i = 0; i < 9; ++i) {
            Actor& a = actors[static_cast<size_t>(i)];
            // Positions count from 1 while the arrays and the manager's slots count from 0, so
            // slot 0 holds position 1 and slot 8 position 9.
            a.SetPlayerPosition(static_cast<E_PLAYER_POSITION>(i + 1));
            a.SetPlayerDefault(nullptr, PlayerPitcherHand::R_Over, false, false, i, i, 0);
            using T = ActorAttributeType;
            // The first element spells out the pair type and the braced ones after it take that
            // type. All nine fielders get equal stats, so they differ in position, index and spot.
            for (auto [type, value] : {std::pair{T::Safe_Zone_Start_Speed, 1.0f}, {T::Safe_Zone_Speed, 5.0f},
                                       {T::Tough_Zone_Start_Speed, 1.5f}, {T::Tough_Zone_Speed, 8.0f},
                                       {T::Dynamic_Zone_Start_Speed, 1.75f}, {T::Dynamic_Zone_Speed, 8.5f},
                                       {T::Full_Speed_Reach_Dist, 10.0f}, {T::Tough_Zone_Chance, 30.0f},
                                       {T::Dynamic_Zone_Chance, 20.0f}, {T::Linedrive_Chance, 50.0f}}) {
                a.actorAttrib.SetPositionStat(type, value);
            }
            auto& p = players[static_cast<size_t>(i)];
            p = std::make_shared<DPlayer>();
            p->SetPlayer(a);
            p->SetPosition_Force(spots[i]);
            // The manager is given a plain pointer. Ownership stays with the players array, which
            // must outlive the manager's use of it.
            dm->SetPlayer(i, p.get());
        }
    }
    // Takes things down in dependency order: the hub goes first, while the fielders it points to
    // still exist, then the fielders, then the engine's objects.
    ~Field() {
        Instance::Destroy();
        for (auto& p : players) p.reset();
        Engine::Application::Reset();
        // Overwrites the seven constants with zero, so the values set here do not carry over to
        // later benchmarks in the same process.
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, 0.0f);
        Engine::Debug::SetConsoleEnabled(true);
    }

    // Two flights and a roll, chained: each segment starts where and when the one before it ended.
    // They must be built in this order, because the impact point and end time of one are inputs to
    // the next.
    void LongFly() {
        Clear();
        Flight(0, {0, 1, 0}, 0.0f, 35.0f, 20.0f, 32.0f);
        Flight(1, ball->BallBounce_Array[0].ImpactPos, ball->BallBounce_Array[0].EndTime, 25.0f, 20.0f, 12.0f);
        Roll(ball->BallBounce_Array[1].ImpactPos, ball->BallBounce_Array[1].EndTime, 20.0f, 8.0f);
    }
    // Same chain as the long fly, but struck at 2 degrees instead of 35 and to the other side, so
    // the ball stays low.
    void GroundBall() {
        Clear();
        Flight(0, {0, 1, 0}, 0.0f, 2.0f, -25.0f, 30.0f);
        Flight(1, ball->BallBounce_Array[0].ImpactPos, ball->BallBounce_Array[0].EndTime, 3.0f, -25.0f, 22.0f);
        Roll(ball->BallBounce_Array[1].ImpactPos, ball->BallBounce_Array[1].EndTime, -25.0f, 15.0f);
    }

    // Borrowed pointers: the hub owns the managers and the engine owns the ball, so none of them
    // may be used once the destructor has begun.
    DefenseManager* dm = nullptr;
    DHitCatchManager* hc = nullptr;
    BallPhysics* ball = nullptr;

private:
    // Empties all segments and not just those about to be rebuilt, so no leftover from another hit
    // can join the new path.
    void Clear() {
        for (auto& f : ball->BallBounce_Array) f = BallBounceItem{};
        for (auto& r : ball->BallRoll_Array) r = BallRollItem{};
    }
    void Flight(int i, Vector3 start, float startTime, float lh, float lr, float speed) {
        BallBounceItem& f = ball->BallBounce_Array[static_cast<size_t>(i)];
        f.StartPos = start;
        f.StartTime = startTime;
        f.LHDegree = lh;
        f.LRDegree = lr;
        f.Rotate = BallPhysicsUtil::Yaw(lr);
        f.Mass = BallPhysicsUtil::cfBallMass;
        f.SetAirResist(false);
        // Comes after the start, angles and mass are set, and before EndTime is read. The force is
        // speed times mass, so the launch speed does not depend on the ball's mass.
        f.AddForce(speed * BallPhysicsUtil::cfBallMass, true, false, i);
        ball->LiveTime = f.EndTime;
    }
    void Roll(Vector3 start, float startTime, float lr, float speed) {
        BallRollItem& r = ball->BallRoll_Array[0];
        r.StartPos = start;
        r.StartTime = startTime;
        r.Rotate = BallPhysicsUtil::Yaw(lr);
        r.Mass = BallPhysicsUtil::cfBallMass;
        r.SetAcceleration(-4.0f, -1000.0f);
        r.AddForce(speed * BallPhysicsUtil::cfBallMass);
        // Each segment overwrites LiveTime with its own end, so the roll, built last, leaves the
        // end of the whole path there.
        ball->LiveTime = r.EndTime;
    }

    // Declared before the players so that the actors are destroyed after them.
    std::array<Actor, 9> actors;
    std::array<std::shared_ptr<DPlayer>, 9> players;
};

// Builds a new field for each run and lets the member pointer choose the hit. Neither is timed,
// and the allocation count starts once both are done.
void RunOnHit(benchmark::State& state, void (Field::*build)()) {
    Field field;
    (field.*build)();
    const Bench::AllocationScope allocations;
    for (auto _ : state) {
        // Nothing is reset between iterations: the same ball is decided again on the same field,
        // so the figure is that of repeated calls.
        field.hc->OnHit(*field.ball);
        benchmark::DoNotOptimize(field.hc->CatchTime());
    }
    state.counters["allocs/iter"] =
        static_cast<double>(allocations.Made()) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // Shows whether the last call left the setup done. A 0 here means the time belongs to a path
    // that settled on no catch.
    state.counters["decided"] = field.hc->SetupDone ? 1 : 0;
}

void BM_HitCatchOnHit_LongFly(benchmark::State& state) { RunOnHit(state, &Field::LongFly); }
BENCHMARK(BM_HitCatchOnHit_LongFly);

void BM_HitCatchOnHit_GroundBall(benchmark::State& state) { RunOnHit(state, &Field::GroundBall); }
BENCHMARK(BM_HitCatchOnHit_GroundBall);

}  // namespace
