#include "SampleTables.h"
#include "base/Config.h"
#include "base/TableReader.h"
#include "bench/AllocationCounter.h"
#include "core/AppTables.h"
#include "core/AssetLoader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// A seeded table in the shape of the player tables: an id, a name, integers, reals and a flag.
// An odd row count so no loop lands on a round number.
std::string MakeTable(int rows) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> stat(0, 120);
    std::uniform_real_distribution<float> rate(0.0f, 1.0f);
    const char* names[] = {"Kang Minho", "김도윤", "Park Jisung", "이서준", "Choi Hyun"};
    std::string text = "\xEF\xBB\xBF";
    for (int row = 0; row < rows; ++row) {
        text += std::to_string(100000 + row) + "," + names[row % 5];
        for (int i = 0; i < 6; ++i) text += "," + std::to_string(stat(random));
        text += "," + std::to_string(rate(random)) + "," + std::to_string(rate(random));
        text += row % 3 == 0 ? ",1\r\n" : ",0\r\n";
    }
    return text;
}

long long ReadEveryCell() {
    TableReader reader;
    reader.Open("TBL", "Bench");
    long long sum = 0;
    while (auto row = reader.NextRow()) {
        sum += row->Int(0) + static_cast<long long>(row->View(1).size());
        for (size_t col = 2; col < 8; ++col) sum += row->Int(col);
        sum += static_cast<long long>(row->Float(8) * 100.0f + row->Float(9) * 100.0f) + row->Flag(10);
    }
    reader.Close();
    return sum;
}

// The reference: one plain pass over the same bytes, counting cells and lines.
long long ScanBytes(const std::string& text) {
    long long cells = 0;
    for (char c : text) cells += (c == ',') + (c == '\n');
    return cells;
}

void BM_TableReaderThroughput(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    AssetLoader::Destroy();
    const std::string text = MakeTable(static_cast<int>(state.range(0)));
    AssetLoader::resc().AddResc("TBL/Bench", std::make_shared<Engine::TextAsset>("Bench", text));

    using Clock = std::chrono::steady_clock;
    const auto scanStart = Clock::now();
    constexpr int scanPasses = 20;
    for (int i = 0; i < scanPasses; ++i) benchmark::DoNotOptimize(ScanBytes(text));
    const double scanSeconds = std::chrono::duration<double>(Clock::now() - scanStart).count() / scanPasses;

    const Bench::AllocationScope allocations;
    const auto readStart = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(ReadEveryCell());
    const double readSeconds =
        std::chrono::duration<double>(Clock::now() - readStart).count() / static_cast<double>(state.iterations());

    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["x_plain_scan"] = scanSeconds > 0 ? readSeconds / scanSeconds : 0.0;
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations.Made()) / static_cast<double>(state.iterations());
    AssetLoader::Destroy();
}
BENCHMARK(BM_TableReaderThroughput)->Arg(997)->Arg(9973);

// The login's table step: every registered table read from the packed "tbl" bundle, then emptied.
void BM_FullTableLoad(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    AssetLoader::Destroy();
    const auto folder = std::filesystem::temp_directory_path() / ("vesk-bench-tbl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "tbl.g";
    if (!Engine::BundleWriter::PackFolder(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl", "tbl", file)) {
        state.SkipWithError("the sample tables do not pack");
        return;
    }
    AssetLoader::LoadBundls("tbl", Engine::AssetBundle::LoadFromFile(file.string()));
    CFG::CommonData common;
    common.patchMode = true;
    Config::commonConfig = common;
    Bench::UnloadSampleTables();  // tables an earlier benchmark of the run loaded outside the login

    for (auto _ : state) {
        AppTables::Initialize();
        AppTables::Destroy();
        AssetLoader::UnLoadResc();  // as at login: every table is read from the bundle again
    }
    Config::commonConfig.reset();
    AssetLoader::Destroy();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullTableLoad);

}  // namespace
