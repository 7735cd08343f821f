#pragma once

#include "engine/math/Random.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

// An index drawn by weight: r in [0, total) from the engine's stream, then each weight in order
// takes r below it. Nothing is drawn, and no random number is taken, when the total is not
// positive; a total past int's range is cut to it. Weights are read as they are (a negative one
// shifts r). Empty when nothing is drawn or the walk runs out. Here the caller gives the total: a
// table keeps the one it summed while loading.
template <class Range, class WeightOf>
std::optional<std::size_t> DrawWeighted(const Range& items, WeightOf weightOf, std::int64_t total) {
    if (total <= 0) return std::nullopt;
    const int top = total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                            : static_cast<int>(total);
    // Wide, so a negative weight cannot overflow the walk.
    std::int64_t r = Engine::Random::Range(0, top);
    std::size_t index = 0;
    for (const auto& item : items) {
        const std::int64_t weight = weightOf(item);
        if (r < weight) return index;
        r -= weight;
        ++index;
    }
    return std::nullopt;
}

// The same draw over the sum of the weights.
template <class Range, class WeightOf>
std::optional<std::size_t> DrawWeighted(const Range& items, WeightOf weightOf) {
    std::int64_t total = 0;
    for (const auto& item : items) total += weightOf(item);
    return DrawWeighted(items, weightOf, total);
}
