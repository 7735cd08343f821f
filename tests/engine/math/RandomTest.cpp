/*
 * Checks the random generator at two levels: exact words for seeding and stepping, then ranges and
 * shapes over many draws. Seeds are fixed, so each run sees the same sequence and the tests over
 * many draws do not fail by chance. Some tests also use the static Random, whose state is shared
 * by the process; they call InitState before drawing from it and so do not depend on test order.
 */
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace RandomTestLocal {

using Engine::Random;
using Engine::RandomGenerator;

namespace {

// Takes the generator by reference, so drawing moves the caller's stream on by count values.
std::vector<float> Draw(RandomGenerator& random, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(random.value());
    return values;
}

}  // namespace

TEST(RandomGenerator, SeedFillsTheStateByTheLinearRecurrence) {
    // Word 0 is the seed. Each later word i fits 1812433253 * (p ^ (p >> 30)) + i in wrapping
    // 32-bit arithmetic, p being the word before it: 1 gives 1812433253 + 1. The words are signed,
    // so large ones show as negative.
    EXPECT_EQ(RandomGenerator(1).state(), (RandomGenerator::State{1, 1812433254, -581806939, -1185793151}));
}

TEST(RandomGenerator, StepsAsXorshift128) {
    // Marsaglia's published seeds and first outputs.
    RandomGenerator random(RandomGenerator::State{123456789, 362436069, 521288629, 88675123});
    // A braced list is evaluated left to right, so the three calls land in the order drawn.
    // Function arguments would not promise that.
    const std::vector<std::uint32_t> outputs = {random.NextUInt(), random.NextUInt(), random.NextUInt()};
    EXPECT_EQ(outputs, (std::vector<std::uint32_t>{3701687786u, 458299110u, 2500872618u}));
}

TEST(RandomGenerator, SameSeedSameSequence) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator c(43);
    const std::vector<float> first = Draw(a, 50);
    EXPECT_EQ(first, Draw(b, 50));
    EXPECT_NE(first, Draw(c, 50));
}

TEST(RandomGenerator, SavedStateReplays) {
    RandomGenerator random(7);
    // Moves off the seeded state first, so that restoring has to bring back a position in
    // mid-stream.
    Draw(random, 5);
    const RandomGenerator::State saved = random.state();
    const std::vector<float> first = Draw(random, 20);
    random.SetState(saved);
    EXPECT_EQ(Draw(random, 20), first);

    Random::InitState(99);
    const Random::State globalSaved = Random::state();
    std::vector<int> rolls;
    for (int i = 0; i < 10; ++i) rolls.push_back(Random::Range(1, 7));
    Random::SetState(globalSaved);
    std::vector<int> replay;
    for (int i = 0; i < 10; ++i) replay.push_back(Random::Range(1, 7));
    EXPECT_EQ(replay, rolls);
}

TEST(RandomGenerator, StreamsAreIndependentOfTheGlobalOne) {
    RandomGenerator a(5);
    RandomGenerator b(5);
    const float first = a.value();
    Random::InitState(5);
    Draw(Random::Global(), 3);
    // If b shared the global state it would now return the fourth value of the sequence, not the
    // first.
    EXPECT_EQ(b.value(), first);
}

TEST(RandomGenerator, FloatRangesStayInsideBothBounds) {
    RandomGenerator random(2024);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.value();
        // Both ends are allowed here, unlike in the integer range, so code that uses value() as an
        // index must cope with exactly 1.
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float r = random.Range(-2.5f, 7.5f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 7.5f);
    }
    // Guards against a generator that stays in bounds by hardly moving. About 100 of 100000 even
    // draws fall into each outer thousandth.
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GT(highest, 1.0f - 1e-3f);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomGenerator, IntRangeExcludesTheMax) {
    RandomGenerator random(11);
    std::set<int> seen;
    std::set<int> seenReversed;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.Range(0, 5));
        // The first argument is included and the second excluded even when they are reversed, so
        // this yields 1 to 5 and not 0 to 4.
        seenReversed.insert(random.Range(5, 0));
        // This span is 2^32 - 1, which does not fit an int, so the width has to be computed
        // without signed overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(seenReversed, (std::set<int>{1, 2, 3, 4, 5}));
    // An empty range returns its bound instead of dividing by zero.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(-4, -3), -4);
}

TEST(RandomGenerator, GeometricDrawsStayOnTheirShapes) {
    RandomGenerator random(3);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(random.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(random.insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Engine::Quaternion q = random.rotation();
        ASSERT_NEAR(Engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
        const Engine::Color c = random.ColorHSV(0, 1, 0.5f, 1, 0.5f, 1, 0.2f, 0.4f);
        // In HSV the largest channel equals the value, so a value of at least 0.5 shows up as this
        // minimum.
        ASSERT_GE(c.maxColorComponent(), 0.5f - 1e-6f);
        ASSERT_GE(c.a, 0.2f);
        ASSERT_LE(c.a, 0.4f);
    }
}

}  // namespace RandomTestLocal
