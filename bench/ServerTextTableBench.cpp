/*
 * Times the loading of the two server text tables from generated CSV text. The texts are built
 * from one seeded generator and registered with the asset loader under the names the tables are
 * read by. After the timed loads, the same bytes go through two cheaper passes, the bare table
 * reader and a newline count, as many times as the loads ran. The counters then give the load as a
 * multiple of each pass, which says more across machines than a time alone.
 */
#include "base/EnumNames.h"
#include "base/TableReader.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "bench/AllocationCounter.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/server/PacketErrorStringTBL.h"
#include "tables/server/ReturnCode.h"
#include "tables/server/ServerAlertStringTBL.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <set>
#include <string>

namespace {

// None of these words holds an ASCII comma or a line break, so a sentence always stays within one
// CSV cell.
const char* const KoreanWords[] = {"요청을", "처리할", "수", "없습니다", "잠시", "후", "다시", "시도해", "주세요", "선수가"};
const char* const ChineseWords[] = {"请求", "无法", "处理", "请稍后", "再试", "球员", "已满", "邮件", "货币", "不足"};

// Taking the array by reference lets N follow the word list, so adding a word needs no other
// change.
template <std::size_t N>
std::string Sentence(std::mt19937& random, const char* const (&words)[N], bool breaks) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(N) - 1);
    std::uniform_int_distribution<int> length(3, 11);
    std::string text;
    const int count = length(random);
    for (int i = 0; i < count; ++i) {
        // With breaks on, word 4 follows a full-width comma and word 8 a line break, counting from
        // 0; the others follow a space. The break is a backslash and an n, not a real newline, so
        // the row stays on one line.
        if (i) text += breaks && i % 4 == 0 ? (i % 8 == 0 ? "\\n" : "\xEF\xBC\x8C") : " ";
        text += words[pick(random)];
    }
    return text;
}

// One alert per distinct result code, and the unnamed codes a result byte can carry.
std::string AlertTable(std::mt19937& random) {
    // The set sorts the codes and drops duplicates: enumerators that share a value, or a named
    // code that the loop below also reaches (1, 8, 15 up to 253), give one row.
    std::set<int> codes;
    for (Net::ReturnCode code : EnumValues<Net::ReturnCode>()) codes.insert(static_cast<int>(code));
    for (int code = 1; code < 256; code += 7) codes.insert(code);
    std::string text;
    // Code 8 becomes "8,sentence,2", the last cell running from 0 to 2.
    for (int code : codes) text += std::to_string(code) + "," + Sentence(random, KoreanWords, false) + "," + std::to_string(code % 3) + "\n";
    return text;
}

// A few error numbers for every answer and event, with line breaks and full-width commas.
std::string ErrorTable(std::mt19937& random) {
    std::uniform_int_distribution<int> errors(1, 7);
    std::string text;
    for (Net::PROTOCOL_TYPE type : EnumValues<Net::PROTOCOL_TYPE>()) {
        const std::string name = EnumName(type);
        // Other protocol types get no rows at all.
        if (!name.starts_with("A_") && !name.starts_with("E_")) continue;
        const int count = errors(random);
        for (int number = 1; number <= count; ++number) {
            // Numbers go up in threes, so a count of 3 gives 3, 6 and 9, and the pair of name and
            // number stays distinct.
            text += name + "," + std::to_string(number * 3) + "," + Sentence(random, KoreanWords, true) + "," +
                    Sentence(random, ChineseWords, true) + "\n";
        }
    }
    return text;
}

// Reading the same bytes through the table reader, every cell taken as text.
std::size_t ReadCells(std::string_view file) {
    TableReader reader;
    reader.Open("TBL", file);
    std::size_t bytes = 0;
    while (auto row = reader.NextRow()) {
        // Adding up the sizes makes every cell's text be fetched, and gives the caller a result to
        // keep.
        for (std::size_t column = 0; column < row->size(); ++column) bytes += row->Text(column).size();
    }
    reader.Close();
    return bytes;
}

void DestroyBoth() {
    ServerAlertStringTBL::Inst().Destroy();
    PacketErrorStringTBL::Inst().Destroy();
}

void LoadBoth() {
    benchmark::DoNotOptimize(ServerAlertStringTBL::Inst().Initialize());
    benchmark::DoNotOptimize(PacketErrorStringTBL::Inst().Initialize());
}

// Both server text tables loaded, against reading their bytes: "ratio" is the load's time over
// the reader pass, "x_plain_scan" over one plain pass of the bytes.
void BM_ServerTextTablesLoad(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    AssetLoader::Destroy();
    // A fixed seed repeats the data from run to run. Both tables draw from this generator in turn,
    // so swapping the next two lines would change both texts.
    std::mt19937 random(20261227);
    const std::string alerts = AlertTable(random);
    const std::string errors = ErrorTable(random);
    AssetLoader::resc().AddResc("TBL/ServerAlertString", std::make_shared<Engine::TextAsset>("ServerAlertString", alerts));
    AssetLoader::resc().AddResc("TBL/PacketErrorString", std::make_shared<Engine::TextAsset>("PacketErrorString", errors));

    using Clock = std::chrono::steady_clock;
    // Counts through the whole loop, since PauseTiming stops the library's clock but not this
    // count.
    const Bench::AllocationScope allocations;
    // Only the loads are timed: freeing the last load's rows is not part of loading.
    Clock::duration loading{};
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying at the start of an iteration, not its end, leaves the last load in place for
        // the row count below.
        DestroyBoth();
        state.ResumeTiming();
        // A clock of its own, because the ratios need the load time inside this function. It
        // starts after ResumeTiming, so the cost of pausing stays out.
        const auto start = Clock::now();
        LoadBoth();
        loading += Clock::now() - start;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double loadNanos = std::chrono::duration<double, std::nano>(loading).count() / iterations;
    const double allocationsPerLoad = static_cast<double>(allocations.Made()) / iterations;

    const auto readStart = Clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        // Opens both files by name through the loader, as the tables' source texts were
        // registered, but stores no rows.
        benchmark::DoNotOptimize(ReadCells("ServerAlertString") + ReadCells("PacketErrorString"));
    }
    const double readNanos = std::chrono::duration<double, std::nano>(Clock::now() - readStart).count() / iterations;

    const auto scanStart = Clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        std::size_t lines = 0;
        for (char c : alerts) lines += c == '\n';
        for (char c : errors) lines += c == '\n';
        benchmark::DoNotOptimize(lines);
    }
    const double scanNanos = std::chrono::duration<double, std::nano>(Clock::now() - scanStart).count() / iterations;

    state.counters["rows"] = static_cast<double>(ServerAlertStringTBL::Inst().dicData().size());
    state.counters["bytes"] = static_cast<double>(alerts.size() + errors.size());
    state.counters["reference_ns"] = readNanos;
    // A load of 3 ms against a read of 2 ms gives 1.5. Zero means the reference time was too small
    // to measure.
    state.counters["ratio"] = readNanos > 0 ? loadNanos / readNanos : 0.0;
    state.counters["x_plain_scan"] = scanNanos > 0 ? loadNanos / scanNanos : 0.0;
    state.counters["allocs_per_iter"] = allocationsPerLoad;
    // The tables are emptied before the loader drops the texts they were read from, and nothing is
    // left for the next benchmark.
    ServerAlertStringTBL::Inst().Destroy();
    PacketErrorStringTBL::Inst().Destroy();
    AssetLoader::Destroy();
}
BENCHMARK(BM_ServerTextTablesLoad);

}  // namespace
