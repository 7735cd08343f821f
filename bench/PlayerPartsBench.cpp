// A change of duty for the twenty players of a match (nine fielders and a batter per side),
// each with every part of every duty built, cycling through batter, runner, fielders and
// catcher. Reports allocations per iteration; the same duty again shows what the tree itself
// allocates (nothing), and the reference toggles the part objects directly, which shows what
// the engine's activation changes allocate on their own.

#include "appearance/PartsBuilder.h"
#include "appearance/PartsSource.h"
#include "appearance/PartsTree.h"
#include "appearance/PlayerParts.h"
#include "appearance/TeamPartsTBL.h"
#include "bench/AllocationCounter.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tables/parts/PlayerPartsTBL.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vesk::Mechanism::E_PLAYER_POSITION;

constexpr int Players = 20;

// Builds the twenty players once per benchmark call, outside the counted scopes. The part source
// points at the members `player` and `team`, not at copies of them.
struct Match {
    PlayerPartsData player;
    TeamPartsData team;
    std::vector<Engine::GameObject*> roots;
    std::vector<std::unique_ptr<PlayerParts>> parts;

    Match() {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // Ids count up from 1, so no two parts share one: the common parts take 1 to 11, batter 12
        // to 21, runner 22 and 23, defense 24 to 31, catcher 32 to 36 and the team's parts 37 to
        // 44. Braced lists evaluate from left to right, so the numbering is fixed.
        int next = 1;
        auto id = [&next] { return next++; };
        player.TID = 1;
        player.type_arm = armType::none;
        player.type_pants = pantsType::normal;
        player.type_helmet = helmetType::normal;
        player.type_cap = capType::normal;
        PlayerPartsCommon& c = player.common;
        for (int* f : {&c.face, &c.hair, &c.beard, &c.goggle, &c.neck, &c.neckless, &c.noneShirtL, &c.noneShirtR,
                       &c.handL, &c.handR, &c.spike})
            *f = id();
        player.batter = {id(), id(), id(), id(), id(), id(), id(), id(), id(), id()};
        player.runner = {id(), id()};
        player.defense = {id(), id(), id(), id(), id(), id(), id(), id()};
        player.catcher = {id(), id(), id(), id(), id()};
        team.TID = 1001;
        team.batter.helmetNormalL = id();
        team.batter.helmetNormalR = id();
        team.defense.capNormal = id();
        team.uniform[0] = {id(), id(), id(), id(), id()};

        Engine::LogCapture quiet;
        PlayerParts::PartsSource src(0, 0);
        src.player = &player;
        src.team = &team;
        // Each part becomes a bare object named after its id, such as "12", so the benchmark needs
        // no part assets. The maker is shared state: the previous one is kept and put back after
        // the last Initialize, or later users would get bare objects as well.
        auto previous = PlayerParts::Builder::SetPartsItemMaker(
            [](Engine::GameObject*, int tid, const PlayerParts::PartsSource&) {
                return Engine::GameObject::Create(std::to_string(tid));
            });
        for (int i = 0; i < Players; ++i) {
            roots.push_back(Engine::GameObject::Create("Player" + std::to_string(i)));
            parts.push_back(std::make_unique<PlayerParts>());
            // The flag is true for players 0, 3, 6 and so on up to 18, seven of the twenty. The
            // SwitchPartsRole calls below use the same expression, so the flag stays constant for
            // a player and the duty alone changes.
            parts.back()->Initialize(src, i % 3 == 0, E_PLAYER_POSITION::ePP_P, roots.back());
        }
        PlayerParts::Builder::SetPartsItemMaker(previous);
    }
    // The roots go first, in the body; the PlayerParts objects follow when the members are
    // destroyed.
    ~Match() {
        for (Engine::GameObject* root : roots) Engine::Object::DestroyImmediate(root);
    }
};

// Neighbouring entries differ, and so do the last and the first, so a step of one in this ring is
// a change of duty.
constexpr std::array<E_PLAYER_POSITION, 6> Duties = {E_PLAYER_POSITION::ePP_BATTER, E_PLAYER_POSITION::ePP_RUNNER_1B,
                                                     E_PLAYER_POSITION::ePP_SS,     E_PLAYER_POSITION::ePP_C,
                                                     E_PLAYER_POSITION::ePP_P,      E_PLAYER_POSITION::ePP_LF};

void BM_SwitchPartsRole20Players(benchmark::State& state) {
    Match match;
    size_t turn = 0;
    std::uint64_t allocations = 0;
    std::int64_t iterations = 0;
    for (auto _ : state) {
        // A new scope in each iteration holds just the switches, leaving out the benchmark loop's
        // own bookkeeping.
        Bench::AllocationScope scope;
        // Player i takes entry (turn + i) % 6: player 4 on turn 3 gets entry 1, the runner, and
        // entry 2 on the next turn. The players thus hold mixed duties at any moment.
        for (int i = 0; i < Players; ++i)
            match.parts[static_cast<size_t>(i)]->SwitchPartsRole(Duties[(turn + static_cast<size_t>(i)) % Duties.size()],
                                                               i % 3 == 0);
        allocations += scope.Made();
        ++iterations;
        ++turn;
    }
    state.counters["allocs_per_iter"] = iterations ? static_cast<double>(allocations) / iterations : 0.0;
}
BENCHMARK(BM_SwitchPartsRole20Players);

void BM_SwitchPartsRole20PlayersSameDuty(benchmark::State& state) {
    Match match;
    // Brings the players to the first duty before counting starts, so each counted call repeats
    // the duty already set.
    for (int i = 0; i < Players; ++i) match.parts[static_cast<size_t>(i)]->SwitchPartsRole(Duties[0], i % 3 == 0);
    std::uint64_t allocations = 0;
    std::int64_t iterations = 0;
    for (auto _ : state) {
        Bench::AllocationScope scope;
        for (int i = 0; i < Players; ++i) match.parts[static_cast<size_t>(i)]->SwitchPartsRole(Duties[0], i % 3 == 0);
        allocations += scope.Made();
        ++iterations;
    }
    state.counters["allocs_per_iter"] = iterations ? static_cast<double>(allocations) / iterations : 0.0;
}
BENCHMARK(BM_SwitchPartsRole20PlayersSameDuty);

void BM_SwitchPartsRole20PlayersReference(benchmark::State& state) {
    Match match;
    // Flipped after each pass, so a pass sets the opposite of what the one before it set.
    bool on = false;
    std::uint64_t allocations = 0;
    std::int64_t iterations = 0;
    for (auto _ : state) {
        Bench::AllocationScope scope;
        // Walks the direct children of each root, without going through PlayerParts. The child
        // count is read once per root, as SetActive is not meant to change it here.
        for (Engine::GameObject* root : match.roots)
            for (int c = 0, n = root->transform()->childCount(); c < n; ++c)
                root->transform()->GetChild(c)->gameObject()->SetActive(on);
        allocations += scope.Made();
        ++iterations;
        on = !on;
    }
    state.counters["allocs_per_iter"] = iterations ? static_cast<double>(allocations) / iterations : 0.0;
}
BENCHMARK(BM_SwitchPartsRole20PlayersReference);

}  // namespace
