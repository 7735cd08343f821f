/*
 * Checks the small calculations of a single pitch slot, built directly without any table: its
 * average, whether it holds any value, and what a reset keeps.
 */
#include "tables/card/PlayerPitchStat.h"

#include <gtest/gtest.h>

#include <climits>

namespace PlayerPitchStatTestLocal {

namespace {

TEST(PlayerPitchStat, AverageOfControlStuffAndMovement) {
    struct Case {
        int pitchTID;
        std::array<int, 6> stats;
        int average;
    };
    // Only the first three values count: 50 + 50 + 51 = 151, and 151 / 3 gives 50. The sign test
    // is on the sum, so 10 - 4 + 0 = 6 still gives 2. Three times INT_MAX does not fit an int, so
    // the sum needs a wider type to come back as INT_MAX.
    const Case cases[] = {
        {5, {50, 50, 51, 140, 145, 150}, 50},  // the fraction is dropped; velocities take no part
        {5, {1, 1, 0, 0, 0, 0}, 0},
        {5, {0, 0, 0, 99, 99, 99}, 0},
        {5, {-3, -3, -3, 0, 0, 0}, -9},  // a sum of 0 or less is not divided
        {5, {10, -4, 0, 0, 0, 0}, 2},
        {5, {INT_MAX, INT_MAX, INT_MAX, 0, 0, 0}, INT_MAX},
        {0, {90, 90, 90, 0, 0, 0}, 0},  // an empty slot
        {-1, {90, 90, 90, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitchTID << ": " << c.stats[0] << "," << c.stats[1] << "," << c.stats[2]);
        EXPECT_EQ(PlayerPitchStat(c.pitchTID, c.stats).average(), c.average);
    }
}

TEST(PlayerPitchStat, HasStatWhenAnyValueIsAboveZero) {
    struct Case {
        std::array<int, 6> stats;
        bool has;
    };
    const Case cases[] = {{{0, 0, 0, 0, 0, 0}, false}, {{-1, -5, 0, 0, 0, 0}, false}, {{0, 0, 0, 0, 0, 1}, true}};
    // The pitch id is 0 throughout, so having values does not depend on the slot being valid.
    for (const Case& c : cases) EXPECT_EQ(PlayerPitchStat(0, c.stats).isHaveStat(), c.has);
}

TEST(PlayerPitchStat, ResetKeepsThePitch) {
    PlayerPitchStat slot(12, {60, 61, 62, 130, 134, 138});
    // Only the values go. The id stays, so the slot remains valid while it has no stat.
    slot.Reset();
    EXPECT_EQ(slot.pitchTID, 12);
    EXPECT_TRUE(slot.isValid());
    EXPECT_FALSE(slot.isHaveStat());
}

}  // namespace

}  // namespace PlayerPitchStatTestLocal
