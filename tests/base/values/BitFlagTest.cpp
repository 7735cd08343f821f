/*
 * Checks the 32-bit and 64-bit flag words, where an index picks one bit and only its low five or
 * six bits count. The tests set and clear bits through the members and the static Attach and
 * Detach, and compare the raw word each time.
 */
#include "base/values/Bit32Flag.h"
#include "base/values/Bit64Flag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace BitFlagTestLocal {

TEST(Bit32Flag, IndexUsesLowFiveBits) {
    struct Case { int index; uint32_t word; };
    const Case cases[] = {{0, 1u}, {5, 32u}, {31, 0x80000000u}, {32, 1u}, {33, 2u}, {-1, 0x80000000u}, {-32, 1u}};
    // Worked rows: 33 & 31 is 1, giving the word 2; -1 & 31 is 31, giving the top bit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Bit32Flag flag;
        flag.Active(c.index);
        EXPECT_EQ(flag.value, c.word);
        EXPECT_TRUE(flag.IsActive(c.index));
        EXPECT_TRUE(flag[c.index]);
        // The static forms take a word and return the changed one, with no flag object involved.
        EXPECT_EQ(Bit32Flag::Attach(0, c.index), c.word);
        flag.Remove(c.index);
        EXPECT_EQ(flag.value, 0u);
        EXPECT_EQ(Bit32Flag::Detach(c.word, c.index), 0u);
    }
}

TEST(Bit64Flag, IndexUsesLowSixBits) {
    struct Case { int index; uint64_t word; };
    const Case cases[] = {{0, 1u},         {40, uint64_t{1} << 40}, {63, uint64_t{1} << 63},
                          {64, 1u},        {65, 2u},                {-1, uint64_t{1} << 63},
                          {-64, 1u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Bit64Flag flag;
        flag.Active(c.index);
        EXPECT_EQ(flag.value, c.word);
        EXPECT_TRUE(flag[c.index]);
        flag.Remove(c.index);
        EXPECT_EQ(flag.value, 0u);
    }
}

TEST(Bit32Flag, SettingAnOnFlagOrClearingAnOffFlagKeepsTheWord) {
    Bit32Flag flag(0b1010u);
    // 0b1010 has bits 1 and 3 on. Setting bit 1 and clearing bit 0 must change nothing, which an
    // implementation that toggles bits would fail.
    flag.Active(1);
    EXPECT_EQ(flag.value, 0b1010u);
    flag.Remove(0);
    EXPECT_EQ(flag.value, 0b1010u);
    EXPECT_FALSE(flag.IsActive(0));
    EXPECT_TRUE(flag.IsActive(3));

    Bit64Flag wide(uint64_t{1} << 50);
    wide.Active(50);
    wide.Remove(49);
    EXPECT_EQ(wide.value, uint64_t{1} << 50);
}

TEST(Bit32Flag, IndexArraysAndWords) {
    const std::vector<int> none;
    EXPECT_EQ(Bit32Flag(none).value, 0u);
    EXPECT_FALSE(Bit32Flag(none).isActive());

    const std::vector<int> indexes{0, 3, 35, -1};
    const Bit32Flag fromIndexes(indexes);
    // 35 folds onto bit 3, which is already set, and -1 onto bit 31: 1 + 8 + 0x80000000.
    EXPECT_EQ(fromIndexes.value, 0x80000009u);
    EXPECT_TRUE(fromIndexes.isActive());

    // A negative int keeps its bits as the word.
    EXPECT_EQ(Bit32Flag(-1).value, 0xFFFFFFFFu);
    // A single number is taken as the whole word, a vector as a list of indexes; both routes must
    // meet in the same value.
    EXPECT_TRUE(Bit32Flag(0x80000009u).Equals(fromIndexes));

    Bit32Flag listed;
    listed.Active({1, 2});
    EXPECT_EQ(listed.value, 6u);
    listed.Clear();
    EXPECT_FALSE(listed.isActive());

    Bit64Flag wide;
    wide.Active({0, 63, 64});
    // 64 folds onto bit 0, so three indexes leave two bits on.
    EXPECT_EQ(wide.value, (uint64_t{1} << 63) | 1u);
    EXPECT_FALSE(wide.Equals(Bit64Flag(1u)));
}

TEST(Bit32Flag, AttachTopBitAndDetach) {
    EXPECT_EQ(Bit32Flag::Attach(0, 31), 2147483648u);
    EXPECT_EQ(Bit32Flag::Detach(2147483648u, 31), 0u);
    EXPECT_EQ(Bit32Flag::Attach(0b100u, 0), 0b101u);
}

}  // namespace BitFlagTestLocal
