/*
 * Checks a weighted random draw for both the index it picks and how far it advances the shared
 * random stream. The first test runs edge cases for weights and totals; the second predicts one
 * hundred draws by peeking at the generator. Both save and restore the random state, so extra use
 * of the generator inside a draw would show up.
 */
#include "base/values/WeightedDraw.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace WeightedDrawTestLocal {

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

int Itself(int w) { return w; }

TEST(WeightedDraw, CasesByWeightsAndTotal) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        std::optional<std::int64_t> total;  // empty: the sum of the weights
        // The expected index, or empty when nothing can be drawn.
        std::optional<std::size_t> drawn;
        // Whether the draw uses up one random number, which it also does when the weights run out.
        bool takesNumber;
    };
    const Case cases[] = {
        {"no weights", {}, {}, {}, false},
        {"zero total", {0, 0}, {}, {}, false},
        {"negative total", {-3, 2}, {}, {}, false},
        {"given zero total over a weight", {5}, 0, {}, false},
        {"only the last weighs", {0, 0, 7}, {}, 2, true},
        {"a negative weight shifts r past the next", {-3, 2, 2}, {}, 2, true},
        {"a negative weight after the drawn one", {4, -4, 1}, {}, 0, true},
        {"given total beyond the weights runs out", {0, 0}, 5, {}, true},
        {"sum past int's range is cut", {kIntMax, 2}, {}, 0, true},
        {"given total past int's range is cut", {kIntMax}, std::int64_t{1} << 40, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Random::InitState(7);
        const Engine::Random::State before = Engine::Random::state();
        // For {-3, 2, 2} the sum is 1, so r is 0. Passing -3 raises r to 3, passing 2 leaves 1,
        // and 1 is below the last weight: index 2.
        const std::optional<std::size_t> drawn =
            c.total ? DrawWeighted(c.weights, Itself, *c.total) : DrawWeighted(c.weights, Itself);
        EXPECT_EQ(drawn, c.drawn);
        const Engine::Random::State after = Engine::Random::state();
        // Rewinds and takes the number by hand; equal states then mean the draw used exactly that
        // much of the stream.
        Engine::Random::SetState(before);
        if (c.takesNumber) Engine::Random::Range(0, kIntMax);
        EXPECT_EQ(after, Engine::Random::state()) << "one number is taken, or none";
    }
}

// r comes from Range(0, total cut to int's range): with three weights of 2^30 the third is out of
// reach, and the zero weight between is never drawn.
TEST(WeightedDraw, FollowsTheStreamInOrderOverTheCutTotal) {
    // Three times 2^30 exceeds int's maximum of 2^31 - 1. The cut total keeps r below 2^31, where
    // the last weight would begin.
    constexpr int quarter = 1 << 30;
    const std::vector<int> weights{quarter, 0, quarter, quarter};
    Engine::Random::InitState(20240517);
    std::vector<std::size_t> drawn;
    std::vector<std::size_t> expected;
    for (int i = 0; i < 100; ++i) {
        const Engine::Random::State state = Engine::Random::state();
        const int r = Engine::Random::Range(0, kIntMax);
        // Puts the peeked number back, so that DrawWeighted receives the same r.
        Engine::Random::SetState(state);
        expected.push_back(r < quarter ? 0 : 2);
        // 99 is no valid index, so an empty draw shows up as a mismatch.
        drawn.push_back(DrawWeighted(weights, Itself).value_or(99));
    }
    EXPECT_EQ(drawn, expected);
    // Both reachable indexes must occur, or the comparison could pass on a one-sided sequence.
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), 0), 0);
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), 2), 0);
}

}  // namespace

}  // namespace WeightedDrawTestLocal
