// Expected times: the five records for one ball holder, and the choice of play among them, with a
// runner on first and second. The reference is one throw flight, the unit every record rests on.
#include "bench/AllocationCounter.h"
#include "engine/loop/Application.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DRunnerFacts.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "mechanism/throwing/DTimeExpectManager.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace Vesk::Mechanism;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Clock = std::chrono::steady_clock;

// Answers base-owner queries from a table the fixture fills in. The remaining overrides do
// nothing, so no event or shift moves an owner while a benchmark runs.
class Owners : public IDFieldFormationManager {
public:
    void Reset(bool, bool) override {}
    void OnEvent(int) override {}
    int GetCurEvent() const override { return 0; }
    void OnFormationShift(const FormationData&, bool, IRunnerAI*, IRunnerAI*) override {}
    void Update(float) override {}
    void ReCalcCurTime(float) override {}
    DPlayer* GetBaseOwner(MBaseType base, bool) const override {
        // The base's enum value is the index into the table. Slot 0 is left null, and a base
        // outside 1 to 5 gets null instead of reading past the array.
        const int b = static_cast<int>(base);
        return b >= 1 && b <= 5 ? owners[static_cast<size_t>(b)] : nullptr;
    }
    std::array<DPlayer*, 6> owners{};
};

// Holds no state: each query builds its fact anew, so repeated calls in a measured loop get
// identical input. Both runners are forced and run at 7.
class TwoRunners : public IDRunnerFacts {
public:
    std::optional<DRunnerFact> BaseAheadRunner(MBaseType base) const override {
        DRunnerFact r;
        r.speed = 7.0f;
        r.isForce = true;
        if (base == MBaseType::Base1) r.foot = {6, 0, 6};
        else if (base == MBaseType::Base2) r.foot = {14, 0, 25};
        else return std::nullopt;
        // Reached only for Base1 and Base2; other bases have returned an empty optional by now,
        // meaning nobody is running there.
        return r;
    }
    std::optional<DRunnerFact> Batter() const override { return BaseAheadRunner(MBaseType::Base1); }
};

// Builds a whole defense around nine players and tears it down again. The factories capture this
// and the address of runners, so an object must stay where it was constructed for as long as the
// Instance lives.
class Defense {
public:
    Defense() {
        Engine::Application::Reset();
        BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 2.0f);
        DefenseManager::Parts parts;
        parts.timeExpect = [this](DefenseManager& m) {
            auto made = std::make_unique<DTimeExpectManager>(m);
            // The raw pointer is taken before ownership moves to the caller, which gives the
            // benchmarks the concrete type. It is valid only until Instance::Destroy.
            expect = made.get();
            return std::unique_ptr<IDTimeExpectManager>(std::move(made));
        };
        parts.fieldFormation = [this](DefenseManager&) {
            auto made = std::make_unique<Owners>();
            owners = made.get();
            return std::unique_ptr<IDFieldFormationManager>(std::move(made));
        };
        Instance::ManagerFactories factories;
        // Captures parts by value, because the factory may run after the local variable has
        // changed or gone.
        factories.defense = [parts] { return std::unique_ptr<IDefenseManager>(std::make_unique<DefenseManager>(parts)); };
        factories.runnerFacts = &runners;
        Instance::Initialize({}, std::move(factories));
        auto* dm = static_cast<DefenseManager*>(Instance::DEFENSE_MANAGER());
        // Indexed like actors and players: entry i belongs to the role with value i + 1.
        const Vector3 spots[9] = {{0, 0, 18.4f}, {0, 0, -1},   {20, 0, 24}, {9, 0, 38},  {-20, 0, 24},
                                  {-13, 0, 33},  {-45, 0, 75}, {0, 0, 90},  {45, 0, 75}};
        for (int i = 0; i < 9; ++i) {
            Actor& a = actors[static_cast<size_t>(i)];
            a.SetPlayerPosition(static_cast<Role>(i + 1));
            a.SetPlayerDefault(nullptr, PlayerPitcherHand::R_Over, false, false, i, i, 0);
            // Speeds run from 33 for i = 0 to 41 for i = 8, so no two players throw alike.
            a.actorAttrib.SetPositionStat(ActorAttributeType::Base_Throw_Speed, 33.0f + static_cast<float>(i));
            a.actorAttrib.SetPositionStat(ActorAttributeType::Throw_Speed_Deviation, 5.0f);
            for (auto t : {ActorAttributeType::Throw_Front_Speed_Rate, ActorAttributeType::Throw_Back_Speed_Rate,
                           ActorAttributeType::Throw_ForeHand_Speed_Rate, ActorAttributeType::Throw_BackHand_Speed_Rate}) {
                // All four directions get the same rate, so the way a thrower faces does not
                // favour one throw over another.
                a.actorAttrib.SetPositionStat(t, 95.0f);
            }
            auto& p = players[static_cast<size_t>(i)];
            p = std::make_shared<DPlayer>();
            p->SetPlayer(a);
            p->SetPosition(spots[i]);
            // The manager is handed a raw pointer; the players array keeps the ownership.
            dm->SetPlayer(i, p.get());
        }
        // Must follow both Instance::Initialize, which sets the owners pointer, and the loop,
        // which creates the players that P returns. Slot 5 holds the shortstop.
        owners->owners = {nullptr, P(Role::ePP_1B), P(Role::ePP_2B), P(Role::ePP_3B), P(Role::ePP_C), P(Role::ePP_SS)};
        holder = P(Role::ePP_SS);
        // The possession is entered twice, in the player's own state and in the manager, and the
        // two must name the same player.
        holder->State = DEFENSE_STATE_TYPE::HaveBall;
        dm->SetBallHavePlayer(Role::ePP_SS);
    }
    ~Defense() {
        // The destructor body runs before the members are destroyed, so the managers go while the
        // players, actors and runner facts they point to still exist.
        Instance::Destroy();
        Engine::Application::Reset();
    }
    // Role values start at 1, so role 1 is players[0]. A role outside 1 to 9 would index outside
    // the array.
    DPlayer* P(Role r) { return players[static_cast<size_t>(r) - 1].get(); }

    std::array<Actor, 9> actors;
    std::array<std::shared_ptr<DPlayer>, 9> players;
    DTimeExpectManager* expect = nullptr;
    Owners* owners = nullptr;
    TwoRunners runners;
    DPlayer* holder = nullptr;
};

// Averages 2000 identical throws to first. The times are summed and the sum handed to
// DoNotOptimize, so the compiler cannot drop the loop as unused work.
double ReferenceFlightNanos(DPlayer* p) {
    benchmark::ClobberMemory();
    const auto start = Clock::now();
    constexpr int N = 2000;
    float sum = 0.0f;
    for (int i = 0; i < N; ++i) {
        float t = 0.0f;
        DThrowFunc::CalcThrowTime(p, {-13, 0, 33}, {19.1f, 0, 19.4f}, MBaseType::Base1, t, false);
        sum += t;
    }
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / N;
}

// Allocations per iteration, and the cost of one iteration counted in throw flights.
void Report(benchmark::State& state, std::uint64_t allocations, double reference, Clock::time_point start) {
    const double iterations = static_cast<double>(state.iterations());
    // Reads the clock here, so it has to be called straight after the measured loop. With 5000 ns
    // per iteration and a 250 ns flight, flights_per_iter becomes 20.
    const double perIteration = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / iterations;
    state.counters["allocs_per_iter"] = static_cast<double>(allocations) / iterations;
    state.counters["flight_ns"] = reference;
    state.counters["flights_per_iter"] = reference > 0.0 ? perIteration / reference : 0.0;
}

void BM_ExpectTime_Simple(benchmark::State& state) {
    Defense d;
    const double reference = ReferenceFlightNanos(d.holder);
    // Opened after the fixture and the reference have run, so their allocations stay out of the
    // count.
    Bench::AllocationScope allocations;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        d.expect->ExpectTime_Simple(d.holder, MBaseType::None);
        benchmark::DoNotOptimize(d.expect->GetExpectDefense(MBaseType::Base1));
    }
    Report(state, allocations.Made(), reference, start);
}
BENCHMARK(BM_ExpectTime_Simple);

void BM_SelectBestDefense_Situation(benchmark::State& state) {
    Defense d;
    // Fills the records once, outside the timing, so the loop below measures the choice alone.
    d.expect->ExpectTime_Simple(d.holder, MBaseType::None);
    const double reference = ReferenceFlightNanos(d.holder);
    Bench::AllocationScope allocations;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // Puts the flag back before each choice, so every iteration starts from the same setting
        // whatever the previous one left.
        d.expect->SetSetupDouble(false);
        benchmark::DoNotOptimize(d.expect->SelectBestDefense_Situation(false, MBaseType::None, false));
    }
    Report(state, allocations.Made(), reference, start);
}
BENCHMARK(BM_SelectBestDefense_Situation);

}  // namespace
