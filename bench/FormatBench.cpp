// Throughput of the composite formats that labels and logs use most, against a plain
// std::to_chars of the same numbers as the reference.

#include "base/Format.h"
#include "bench/ReferenceMeasure.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Inputs for the benchmarks below, one list per kind of text. The lists have equal length and are
// read by index modulo their size.
struct Values {
    std::vector<std::int64_t> money;
    std::vector<int> seconds;
    std::vector<float> ratios;
    std::vector<double> rates;
    std::vector<std::uint8_t> channels;
};

// Seeded, with an odd count so the index wraps at a different place each pass.
const Values& Data() {
    // Built once on first use and shared afterwards. Each benchmark fetches its list before
    // measuring, so the generation is not timed.
    static const Values data = [] {
        Values v;
        std::mt19937 random(7321);
        for (int i = 0; i < 1021; ++i) {
            // The cast to a signed type comes before the subtraction, so a small draw becomes a
            // negative amount instead of wrapping: 250000 gives -750000. This puts some minus
            // signs among the grouped numbers.
            v.money.push_back(static_cast<std::int64_t>(random() % 5000000000ull) - 1000000);
            // At most 199999 seconds, which is 55 : 33 : 19, so the hours never need a third
            // digit.
            v.seconds.push_back(static_cast<int>(random() % 200000));
            v.ratios.push_back(static_cast<float>(random() % 10001) / 10000.0f);
            v.rates.push_back(static_cast<double>(random() % 1000000) / 99991.0);
            v.channels.push_back(static_cast<std::uint8_t>(random() % 256));
        }
        return v;
    }();
    return data;
}

template <class T>
void ToChars(T value) {
    // Ample for any 64-bit integer, which takes at most 20 characters with its sign.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The result holds a pointer into the buffer, so keeping it and then clobbering memory forces
    // the digits to be really written.
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
}

void BM_FormatGroupedMoney(benchmark::State& state) {
    const auto& money = Data().money;
    // Both callbacks pick the same element for the same index, so the format and its reference
    // convert equal numbers.
    Bench::MeasureTextAgainstReference(
        state, [&](std::size_t i) { return Text::Format("{0:n0}", money[i % money.size()]); },
        [&](std::size_t i) { ToChars(money[i % money.size()]); });
}
BENCHMARK(BM_FormatGroupedMoney);

void BM_FormatClock(benchmark::State& state) {
    const auto& seconds = Data().seconds;
    Bench::MeasureTextAgainstReference(
        state,
        [&](std::size_t i) {
            // 45296 splits into 12, 34 and 56: 45296 / 3600 is 12, 754 % 60 is 34 and 45296 % 60
            // is 56. The reference repeats this split but writes neither padding nor separators.
            const int s = seconds[i % seconds.size()];
            return Text::Format("{0:D2} : {1:D2} : {2:D2} ", s / 3600, s / 60 % 60, s % 60);
        },
        [&](std::size_t i) {
            const int s = seconds[i % seconds.size()];
            ToChars(s / 3600);
            ToChars(s / 60 % 60);
            ToChars(s % 60);
        });
}
BENCHMARK(BM_FormatClock);

void BM_FormatFixedPercent(benchmark::State& state) {
    const auto& ratios = Data().ratios;
    Bench::MeasureTextAgainstReference(
        state, [&](std::size_t i) { return Text::Format("{0:F1}%", ratios[i % ratios.size()] * 100.0f); },
        [&](std::size_t i) {
            // Written out here because ToChars takes no precision. A ratio of 0.1234 becomes 12.3
            // on both sides, with the percent sign left to the format.
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, ratios[i % ratios.size()] * 100.0f,
                                        std::chars_format::fixed, 1);
            benchmark::DoNotOptimize(result);
        });
}
BENCHMARK(BM_FormatFixedPercent);

void BM_FormatColourMarkup(benchmark::State& state) {
    const auto& c = Data().channels;
    Bench::MeasureTextAgainstReference(
        state,
        [&](std::size_t i) {
            // Three neighbouring channels make one colour: 255, 128 and 0 give [FF8000]Home
            // Run[-]. Each index wraps by itself, so i = 1020 takes elements 1020, 0 and 1.
            return Text::Format("[{0:X2}{1:X2}{2:X2}]{3}[-]", c[i % c.size()], c[(i + 1) % c.size()],
                                c[(i + 2) % c.size()], "Home Run");
        },
        [&](std::size_t i) {
            char buffer[16];
            // Digits alone, in lower case and without a leading zero. Two characters are enough
            // for a channel, and each pass overwrites the last.
            for (std::size_t k = 0; k < 3; ++k) {
                auto result = std::to_chars(buffer, buffer + sizeof buffer, c[(i + k) % c.size()], 16);
                benchmark::DoNotOptimize(result);
            }
        });
}
BENCHMARK(BM_FormatColourMarkup);

void BM_FormatCustomRate(benchmark::State& state) {
    const auto& rates = Data().rates;
    Bench::MeasureTextAgainstReference(
        state, [&](std::size_t i) { return Text::Format("{0:0.000}", rates[i % rates.size()]); },
        [&](std::size_t i) {
            // Three fixed decimals match the custom pattern, so 1.5 is written as 1.500 by both.
            char buffer[64];
            auto result =
                std::to_chars(buffer, buffer + sizeof buffer, rates[i % rates.size()], std::chars_format::fixed, 3);
            benchmark::DoNotOptimize(result);
        });
}
BENCHMARK(BM_FormatCustomRate);

}  // namespace
