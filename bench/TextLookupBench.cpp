// Text lookup by string id through the whole chain (downloaded table, built-in list, digits)
// and composite formatting of a looked-up text, against a plain hash-map read of the same
// texts as the reference.

#include "bench/AllocationCounter.h"
#include "core/AppString.h"
#include "core/AssetLoader.h"
#include "core/TableReader.h"
#include "core/Utility.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/StringTBL.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Odd sizes, so the id walk wraps at a different place each pass.
constexpr int DownloadedCount = 5003;
constexpr int BuiltInOnlyCount = 211;
constexpr int FirstId = 1000000;
constexpr int FormatId = 999999;

struct Texts {
    std::vector<int> downloaded;   // ids of the downloaded table
    std::vector<int> builtInOnly;  // ids only the built-in list has
    std::vector<int> missing;      // ids neither has
    std::vector<std::int64_t> amounts;
    std::unordered_map<int, std::string> reference;
};

std::string RandomText(std::mt19937& random) {
    static const char* const words[] = {"선수", "타자", "투수", "경기", "보상", "시즌", "강화", "구단", "skill", "level"};
    std::string text;
    const int count = 2 + static_cast<int>(random() % 6);
    for (int w = 0; w < count; ++w) {
        if (w) text += ' ';
        text += words[random() % std::size(words)];
    }
    return text;
}

// Loads both lists once for every benchmark of this file.
const Texts& Data() {
    static const Texts data = [] {
        Engine::Debug::SetConsoleEnabled(false);
        Texts t;
        std::mt19937 random(90210);
        std::string downloaded = std::to_string(FormatId) + ",{0:n0} 골드,{0:n0} gold\n";
        std::string builtIn;
        for (int i = 0; i < DownloadedCount; ++i) {
            const int id = FirstId + i * 3;
            const std::string text = RandomText(random);
            downloaded += std::to_string(id) + "," + text + "," + text + "\n";
            t.downloaded.push_back(id);
            t.reference.emplace(id, text);
            if (i % 5 == 0) builtIn += std::to_string(id) + ",내장,built-in\n";
        }
        for (int i = 0; i < BuiltInOnlyCount; ++i) {
            const int id = FirstId + i * 3 + 1;
            builtIn += std::to_string(id) + "," + RandomText(random) + ",\n";
            t.builtInOnly.push_back(id);
        }
        for (int i = 0; i < 97; ++i) t.missing.push_back(FirstId + i * 3 + 2);
        for (int i = 0; i < 1021; ++i) t.amounts.push_back(static_cast<std::int64_t>(random() % 3000000000ull));

        AssetLoader::resc().AddResc("TBL/String", std::make_shared<Engine::TextAsset>("String", downloaded));
        StringTBL::Inst().Destroy();
        StringTBL::Inst().Initialize();
        StringList& list = AppString::lstString();
        list.Clear();
        TableReader reader;
        reader.Open(TextReader(builtIn), "");
        list.LoadData(reader);
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        return t;
    }();
    return data;
}

template <class Fn>
double NanosPerCall(std::int64_t iterations, Fn fn) {
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < iterations; ++i) fn(static_cast<std::size_t>(i));
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(iterations);
}

// The reference: find the text in a hash map and copy it out, as the lookup hands back a copy.
void ReferenceRead(const std::vector<int>& ids, std::size_t i) {
    const auto& reference = Data().reference;
    auto it = reference.find(ids[i % ids.size()]);
    std::string text = it == reference.end() ? std::string() : it->second;
    benchmark::DoNotOptimize(text);
}

template <class Lookup, class Reference>
void Measure(benchmark::State& state, Lookup lookup, Reference reference) {
    Data();
    const Bench::AllocationScope allocationScope;
    std::size_t i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::string text = lookup(i++);
        benchmark::DoNotOptimize(text);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    const double allocations = static_cast<double>(allocationScope.Made()) / iterations;

    const double referenceNanos = NanosPerCall(state.iterations(), reference);
    state.counters["reference_ns"] = referenceNanos;
    state.counters["ratio"] = spent.count() / iterations / referenceNanos;
    state.counters["allocs_per_iter"] = allocations;
}

void BM_TextFromDownloadedTable(benchmark::State& state) {
    const auto& ids = Data().downloaded;
    Measure(
        state, [&](std::size_t i) { return Manage::Utility::GetString(ids[i % ids.size()]); },
        [&](std::size_t i) { ReferenceRead(ids, i); });
}
BENCHMARK(BM_TextFromDownloadedTable);

void BM_TextFromBuiltInFallback(benchmark::State& state) {
    const auto& ids = Data().builtInOnly;
    Measure(
        state, [&](std::size_t i) { return Manage::Utility::GetString(ids[i % ids.size()]); },
        [&](std::size_t i) { ReferenceRead(ids, i); });
}
BENCHMARK(BM_TextFromBuiltInFallback);

void BM_TextMissingGivesDigits(benchmark::State& state) {
    const auto& ids = Data().missing;
    Measure(
        state, [&](std::size_t i) { return Manage::Utility::GetString(ids[i % ids.size()]); },
        [&](std::size_t i) { ReferenceRead(ids, i); });
}
BENCHMARK(BM_TextMissingGivesDigits);

void BM_FormattedText(benchmark::State& state) {
    const auto& amounts = Data().amounts;
    const auto& ids = Data().downloaded;
    Measure(
        state, [&](std::size_t i) { return Manage::Utility::GetStringFormat(FormatId, amounts[i % amounts.size()]); },
        [&](std::size_t i) { ReferenceRead(ids, i); });
}
BENCHMARK(BM_FormattedText);

}  // namespace
