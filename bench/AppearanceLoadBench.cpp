// The appearance load of a match between two full clubs of the sample content, step by step in
// the order of the match's step loader: default resources one per step, part items two per step,
// back names and numbers two per step, dug-out textures and the stadium. Reports the whole load,
// the longest single step, and as reference a plain read of the bytes of the asset files loaded.

#include "appearance/BasicUnitResc.h"
#include "appearance/PartsItemResc.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRTTxResc.h"
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/ShaderPropertyTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "base/assets/Resource.h"
#include "bench/AllocationCounter.h"
#include "bench/SampleTables.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/serialize/Prefab.h"
#include "match/presentation/stadium/StadiumManager.h"
#include "tables/card/PlayerTBL.h"
#include "tables/card/StringPlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tables/presentation/StadiumConfigTBL.h"
#include "tables/presentation/StadiumTBL.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ClubSize = 26;

void LoadSampleTables() {
    // The tables are shared by the whole process, so they are filled on the first call and later
    // calls return at once.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Engine::Debug::SetConsoleEnabled(false);
    // PlainReadMicros builds its path from the same folder, so a change of root must be made there
    // too.
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    Bench::LoadSampleTables({{"Player", &PlayerTBL::Inst()},
                             {"StringPlayer", &StringPlayerTBL::Inst()},
                             {"PlayerParts", &PlayerPartsTBL::Inst()},
                             {"TeamParts", &TeamPartsTBL::Inst()},
                             {"PlayerScale", &PlayerScaleTBL::Inst()},
                             {"PartsPrefeb", &PartsPrefebTBL::Inst()},
                             {"PartsTexture", &PartsRanderTextureTBL::Inst()},
                             {"PartsSetting", &PartsSettingTBL::Inst()},
                             {"ShaderProperty", &ShaderPropertyTBL::Inst()},
                             {"Stadium", &StadiumTBL::Inst()},
                             {"StadiumConfig", &StadiumConfigTBL::Inst()}});
}

// The sample cards in file order, the first club away in uniform 1001, the next home in 2001.
Match::TeamInfo Club(Match::FieldType side, int first) {
    Match::TeamInfo team;
    team.fieldType = side;
    team.awayUniformTID = 1001;
    team.homeUniformTID = 2001;
    const auto& rows = PlayerTBL::GetDicData();
    int index = 0;
    for (const auto& [tid, row] : rows) {
        // Skips the first rows, then takes up to ClubSize: with first 26 the club gets rows 26 to
        // 51. Too few rows give a smaller club without any error.
        if (index++ < first) continue;
        if (static_cast<int>(team.players.size()) == ClubSize) break;
        team.players.push_back(std::make_shared<PlayerBase>(tid));
    }
    return team;
}

// The steps of one match load; the loaders live as long as the list.
struct MatchLoad {
    // The sources are given pointers to the teams and two steps refer to them, so both teams must
    // outlive this object. Steps also hold this, so the object must stay where it was built; the
    // steps of a copy would still work on the first one.
    MatchLoad(const Match::TeamInfo& away, const Match::TeamInfo& home)
        : awayParts(&away), homeParts(&home), awayNames(&away), homeNames(&home), awayNumbers(&away, true),
          homeNumbers(&home, true) {
        queue.AddDefaultModelObject();
        queue.AddDefaultModelAnimation();
        queue.AddBattingAnimation();
        queue.AddPitchingAnimation();
        queue.AddDirectingAnimation();
        queue.AddSpecialAnimation(&away);
        queue.AddSpecialAnimation(&home);
        queue.AddMeshShadowObject();
        queue.AddPowerEffectObject();
        // The count is taken after everything is queued, and building the steps loads nothing, so
        // it holds still during the loop.
        for (int i = 0; i < queue.count(); ++i) steps.push_back([this] { queue.Load(1); });
        for (const auto* source : {&awayParts, &homeParts}) {
            // Counting by two rounds up: 5 items make 3 steps, the last asking for two with one
            // left. The source pointer is captured by value because the loop variable changes.
            for (int i = 0; i < source->count(); i += 2) steps.push_back([this, source] { parts.Load(source, 2); });
        }
        // Names and numbers share one builder object, so the steps for names must end with their
        // Remove before the Setup for numbers runs.
        AddTexts("Quenx3_RTTX_Name", awayNames, homeNames);
        AddTexts("Quenx3_RTTX_NumB", awayNumbers, homeNumbers);
        steps.push_back([&away] { ResourceCaching::LoadStadiumTexture(&away); });
        steps.push_back([&home] { ResourceCaching::LoadStadiumTexture(&home); });
        steps.push_back([this] { stadium.Initialize(false); });
    }
    void AddTexts(const char* builder, const ResourceCaching::PartsRTTxResc::ISources& away,
                  const ResourceCaching::PartsRTTxResc::ISources& home) {
        // Only the pointer is captured, so builder must be text that outlives the steps, as the
        // string literals passed here do.
        steps.push_back([this, builder] { texts.Setup("RenderTexture", builder); });
        // These are addresses of members of this object, so they stay valid when the steps run
        // later.
        for (const auto* source : {&away, &home}) {
            for (int i = 0; i < source->count(); i += 2) steps.push_back([this, source] { texts.Build(source, 2); });
        }
        steps.push_back([this] { texts.Remove(); });
    }

    ResourceCaching::BasicUnitResc queue;
    // Declared before parts and texts, which receive pointers to these sources, so the sources are
    // destroyed after them.
    PartsItemTeamSRCs awayParts, homeParts;
    PartsRTTxNameSRCs awayNames, homeNames;
    PartsRTTxNumberSRCs awayNumbers, homeNumbers;
    ResourceCaching::PartsItemResc parts;
    ResourceCaching::PartsRTTxResc texts;
    Match::StadiumManager stadium{[] { return 220001; }};
    std::vector<std::function<void()>> steps;
};

// The time covers walking the folder and opening the files as well as reading them. A missing
// folder throws, since the iterator is made without an error code.
double PlainReadMicros() {
    const auto start = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(VESK_SOURCE_DIR) / "data/resources/Player")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        bytes += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()).size();
    }
    // Keeps the sum in use, so the compiler cannot drop the reads as having no effect.
    benchmark::DoNotOptimize(bytes);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The stadium scene as the match load leaves it: its root under the row's resource name.
void MakeStadiumScene() {
    auto prefab = Engine::Resources::Load<Engine::PrefabAsset>("Stadium/VS_Stadium01/VS_Stadium01");
    // Without the prefab the load goes on with no stadium scene and no message from here.
    if (!prefab) return;
    Engine::Prefab::Options scene;
    // Keeps the root's name as the prefab has it, which the stadium steps rely on to find it.
    scene.cloneName = false;
    Engine::Prefab::Instantiate(prefab->document(), nullptr, scene);
}

void BM_MatchAppearanceLoad(benchmark::State& state) {
    LoadSampleTables();
    const Match::TeamInfo away = Club(Match::FieldType::Away, 0);
    // Starts where the away club stops, so the two share no row.
    const Match::TeamInfo home = Club(Match::FieldType::Home, ClubSize);
    double longest = 0;
    double total = 0;
    std::size_t steps = 0;
    int models = 0;
    int textures = 0;
    const Bench::AllocationScope allocations;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the caches with the clock paused makes each iteration load from scratch;
        // otherwise the later ones would mostly measure cache hits.
        Vesk::Models::Resource::cacheMgr().Clear();
        AssetLoader::UnLoadResc();
        MakeStadiumScene();
        // Only builds the list of steps; the loading itself happens in the loop after timing
        // resumes.
        auto load = std::make_unique<MatchLoad>(away, home);
        state.ResumeTiming();
        for (const auto& step : load->steps) {
            // Each step has its own clock, as the benchmark's timer gives only the whole and
            // cannot show the longest step.
            const auto start = std::chrono::steady_clock::now();
            step();
            const double spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            // The maximum over all steps of all iterations, so one slow step in one load sets it;
            // total is averaged at the end instead.
            longest = std::max(longest, spent);
            total += spent;
        }
        // Taken while the load still exists, as it is destroyed below.
        steps = load->steps.size();
        state.PauseTiming();
        // The table counts are read before the clean-up, and the last iteration's values are the
        // ones reported.
        models = Vesk::Models::Resource::ModelTable().Count();
        textures = Vesk::Models::Resource::TextureTable().Count();
        // The loaders go before the application is reset, so none of them outlives the scene it
        // worked on.
        load.reset();
        Engine::Application::Reset();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["models_cached"] = models;
    state.counters["textures_cached"] = textures;
    state.counters["longest_step_us"] = longest;
    state.counters["load_us"] = total / iterations;
    state.counters["plain_read_us"] = PlainReadMicros();
    // Reads back the counter set just above, so that one must be stored first. A load of 30,000 us
    // against a read of 10,000 us gives 3.
    state.counters["ratio_to_plain_read"] = (total / iterations) / state.counters["plain_read_us"];
    state.counters["allocs_per_load"] = static_cast<double>(allocations.Made()) / iterations;
}

BENCHMARK(BM_MatchAppearanceLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
