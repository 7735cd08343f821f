// Text lookup by string id through the whole chain (downloaded table, built-in list, digits)
// and composite formatting of a looked-up text, against a plain hash-map read of the same
// texts as the reference.

#include "base/TableReader.h"
#include "bench/ReferenceMeasure.h"
#include "core/app/Utility.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/texts/AppString.h"
#include "tables/texts/StringTBL.h"

#include <benchmark/benchmark.h>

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

// The reference: find the text in a hash map and copy it out, as the lookup hands back a copy.
void ReferenceRead(const std::vector<int>& ids, std::size_t i) {
    const auto& reference = Data().reference;
    auto it = reference.find(ids[i % ids.size()]);
    std::string text = it == reference.end() ? std::string() : it->second;
    benchmark::DoNotOptimize(text);
}

template <class Measured, class Reference>
void Measure(benchmark::State& state, Measured measured, Reference reference) {
    Data();
    Bench::MeasureTextAgainstReference(state, measured, reference);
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
