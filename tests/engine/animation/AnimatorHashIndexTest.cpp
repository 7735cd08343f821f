#include "engine/animation/ControllerGraph.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace AnimatorHashIndexTestLocal {

namespace {

TEST(AnimatorHashIndex, FindsWhatAMapWouldAcrossGrowthCollisionsAndRepeats) {
    std::mt19937 random(7);
    // Few distinct values, so hashes repeat and crowd the same slots; 0 and negatives included.
    std::uniform_int_distribution<int> hashes(-300, 300);
    Engine::AnimatorHashIndex index;
    std::map<int, int> expected;
    // Low bits all zero, as a poor home slot would take them.
    for (int i = 0; i < 1000; ++i) {
        const int hash = i % 97 == 0 ? 0 : hashes(random) * 65536;
        EXPECT_EQ(index.Insert(hash, i), expected.emplace(hash, i).second) << hash;
    }
    for (int hash = -301; hash <= 301; ++hash) {
        const auto it = expected.find(hash * 65536);
        EXPECT_EQ(index.Find(hash * 65536), it == expected.end() ? -1 : it->second) << hash;
    }
    EXPECT_EQ(Engine::AnimatorHashIndex().Find(0), -1);
}

}  // namespace

}  // namespace AnimatorHashIndexTestLocal
