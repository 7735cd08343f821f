#include "SampleTables.h"
#include "base/KeyedTable.h"
#include "base/TableReader.h"
#include "base/settings/Config.h"
#include "bench/AllocationCounter.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/TableUtil.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// A seeded table in the shape of the player tables: an id, a name, integers, reals and a flag.
// An odd row count so no loop lands on a round number.
std::string MakeTable(int rows, int firstId = 0) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> stat(0, 120);
    std::uniform_real_distribution<float> rate(0.0f, 1.0f);
    const char* names[] = {"Kang Minho", "김도윤", "Park Jisung", "이서준", "Choi Hyun"};
    std::string text = "\xEF\xBB\xBF";
    for (int row = 0; row < rows; ++row) {
        text += std::to_string(100000 + firstId + row);
        text += ',';
        text += names[row % 5];
        for (int i = 0; i < 6; ++i) {
            text += ',';
            text += std::to_string(stat(random));
        }
        for (int i = 0; i < 2; ++i) {
            text += ',';
            text += std::to_string(rate(random));
        }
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

// The processor time this thread has used.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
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

    // Both sides on this thread's processor clock: on a loaded machine the wall clock also counts
    // the time the thread waited, which falls on the long read far more than on the short scan.
    // Every read is followed by plain passes over the same bytes, about as long as the read, so
    // the two are measured through the same moments of a machine whose speed drifts; one scan
    // timed ahead of all the reads would take a passing slowdown for the whole run's.
    constexpr int scanPasses = 5;
    double readSeconds = 0.0;
    double scanSeconds = 0.0;
    const Bench::AllocationScope allocations;
    for (auto _ : state) {
        const double readStart = ThreadSeconds();
        benchmark::DoNotOptimize(ReadEveryCell());
        const double readEnd = ThreadSeconds();
        for (int i = 0; i < scanPasses; ++i) benchmark::DoNotOptimize(ScanBytes(text));
        const double scanEnd = ThreadSeconds();
        readSeconds += readEnd - readStart;
        scanSeconds += (scanEnd - readEnd) / scanPasses;
        state.SetIterationTime(readEnd - readStart);
    }
    const std::uint64_t made = allocations.Made();

    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["x_plain_scan"] = scanSeconds > 0 ? readSeconds / scanSeconds : 0.0;
    state.counters["allocs_per_iter"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    AssetLoader::Destroy();
}
// The iteration's time is the read's alone, the scans left out.
BENCHMARK(BM_TableReaderThroughput)->Arg(997)->Arg(9973)->UseManualTime();

// Cells of nine to sixteen bytes, which the number parsers read as one vector where they may:
// ten-digit ids, twelve-digit counts, reals with many decimals and a small real with leading zeros.
std::string MakeLongCellTable(int rows) {
    std::mt19937_64 random(20261228);
    std::string text = "\xEF\xBB\xBF";
    for (int row = 0; row < rows; ++row) {
        text += std::to_string(1000000000 + row);
        for (int i = 0; i < 3; ++i) {
            text += ',';
            text += std::to_string(100000000000ull + random() % 900000000000ull);
        }
        for (int i = 0; i < 2; ++i) {
            const std::string digits = std::to_string(1000000000ull + random() % 9000000000ull);
            text += ',';
            text.append(digits, 0, 3);
            text += '.';
            text.append(digits, 3);
        }
        text += ",0.000";
        text += std::to_string(100000 + random() % 900000);  // six digits, a float's
        text += "\r\n";
    }
    return text;
}

long long ReadLongCells() {
    TableReader reader;
    reader.Open("TBL", "BenchLong");
    long long sum = 0;
    while (auto row = reader.NextRow()) {
        sum += row->Int64(0);
        for (size_t col = 1; col < 4; ++col) sum += row->Int64(col);
        sum += static_cast<long long>(row->Double(4) + row->Double(5) + row->Float(6) * 1e6f);
    }
    reader.Close();
    return sum;
}

void BM_TableReaderLongCells(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    AssetLoader::Destroy();
    const std::string text = MakeLongCellTable(static_cast<int>(state.range(0)));
    AssetLoader::resc().AddResc("TBL/BenchLong", std::make_shared<Engine::TextAsset>("BenchLong", text));
    for (auto _ : state) benchmark::DoNotOptimize(ReadLongCells());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["rows"] = static_cast<double>(state.range(0));
    AssetLoader::Destroy();
}
BENCHMARK(BM_TableReaderLongCells)->Arg(997);

// A row of the generated set, in the player tables' shape.
struct BenchRowData {
    int id = 0;
    std::string name;
    std::array<int, 6> stats{};
    float rates[2]{};
    bool flag = false;
};

class BenchRowTBL : public KeyedTable<BenchRowTBL, int, BenchRowData> {
public:
    static constexpr std::string_view fileName = "BenchSet0";
    static constexpr std::string_view description = "BenchRowTBL({0})";
    [[maybe_unused]] static constexpr std::string_view missFormat = "[TBL] {0} : id({1}) is not exists!";

    BenchRowData ReadRow(const TableRow& row) const {
        BenchRowData data;
        data.id = row.Int(0);
        data.name = row.Text(1);
        ReadIntCells(row, 2, std::span<int>(data.stats));
        data.rates[0] = row.Float(8);
        data.rates[1] = row.Float(9);
        data.flag = row.Flag(10);
        return data;
    }
    static int KeyOf(const BenchRowData& data) { return data.id; }

protected:
    BenchRowTBL() = default;
};

// A generated set 100 times the bytes of the sample tables, in files of about the sample's
// largest, every row keyed apart, loaded through the keyed table as a login would.
void BM_GeneratedTableSetLoad(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    AssetLoader::Destroy();
    std::uintmax_t sampleBytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl")) {
        if (entry.is_regular_file()) sampleBytes += entry.file_size();
    }
    const std::uintmax_t targetBytes = sampleBytes * 100;
    constexpr int rowsPerFile = 9973;
    std::vector<std::string> files;
    std::uintmax_t bytes = 0;
    for (int f = 0; bytes < targetBytes; ++f) {
        std::string text = MakeTable(rowsPerFile, f * rowsPerFile);
        bytes += text.size();
        files.push_back("BenchSet" + std::to_string(f));
        AssetLoader::resc().AddResc("TBL/" + files.back(), std::make_shared<Engine::TextAsset>(files.back(), text));
    }

    const Bench::AllocationScope allocations;
    for (auto _ : state) {
        BenchRowTBL& table = BenchRowTBL::Inst();
        for (const std::string& file : files) table.LoadData("TBL", file);
        benchmark::DoNotOptimize(BenchRowTBL::rows().size());
        table.Destroy();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["x_sample_bytes"] = static_cast<double>(bytes) / static_cast<double>(sampleBytes);
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations.Made()) / static_cast<double>(state.iterations());
    AssetLoader::Destroy();
}
BENCHMARK(BM_GeneratedTableSetLoad)->Unit(benchmark::kMillisecond);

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
