/*
 * Checks a streak value, which pairs the ongoing count with the best one reached, and the record
 * that holds ten of them. The value tests cover growing, breaking, text and order. The record
 * tests cover indexes out of range, copying, cloning and resetting.
 */
#include "club/records/StreakRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace StreakRecordTestLocal {

namespace {

using V = StreakRecord::Value;
using T = StreakRecord::Type;

TEST(StreakRecordValue, RenewGrowsByOneAndBreakKeepsTheBest) {
    struct Case {
        V before;
        bool renew;  // else break
        int value;
        bool result;
        V after;
    };
    // Renew ignores zero and negative amounts and otherwise adds one whatever the amount, so (5,
    // 5) renewed by 2 becomes (6, 6) and the best follows. Break reports false when there is no
    // ongoing streak to end. At 65535 the count stays put instead of wrapping to 0, yet Renew
    // still returns true.
    const Case cases[] = {
        {V(3, 5), true, 0, false, V(3, 5)}, {V(3, 5), true, -1, false, V(3, 5)}, {V(3, 5), true, 1, true, V(4, 5)},
        {V(5, 5), true, 2, true, V(6, 6)},  {V(6, 6), false, 0, true, V(0, 6)},  {V(0, 6), false, 0, false, V(0, 6)},
        {V(65535), true, 1, true, V(65535)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.ToString());
        // Renew and Break change the value in place, so they work on a copy of the constant row.
        V value = c.before;
        EXPECT_EQ(c.renew ? value.Renew(c.value) : value.Break(), c.result);
        EXPECT_EQ(value, c.after);
    }
}

TEST(StreakRecordValue, TextAndComparators) {
    EXPECT_EQ(V(3, 5).ToString(), "3, Max(5)");
    std::vector<V> values = {V(2, 9), V(5, 5), V(0, 7)};
    std::sort(values.begin(), values.end(), [](const V& l, const V& r) { return V::CompareByOngoing(l, r) < 0; });
    EXPECT_EQ(values, (std::vector<V>{V(0, 7), V(2, 9), V(5, 5)}));
    std::sort(values.begin(), values.end(), [](const V& l, const V& r) { return V::CompareByMaxinum(l, r) < 0; });
    EXPECT_EQ(values, (std::vector<V>{V(5, 5), V(0, 7), V(2, 9)}));
    // Only the ongoing counts are compared, so a different best still ties.
    EXPECT_EQ(V::CompareByOngoing(V(2, 1), V(2, 9)), 0);
}

TEST(StreakRecord, TypesOutsideTheTenStreaksReadZeroAndAreNotWritten) {
    StreakRecord record(1, 2, 3);
    for (int index : {-1, 10, 11}) {
        SCOPED_TRACE(index);
        record.SetRecord(static_cast<T>(index), V(4, 4));
        // Writing through the indexer with a bad index must be as harmless as SetRecord: the later
        // reads give zero and the ten real slots stay untouched.
        record[index] = V(4, 4);
        EXPECT_EQ(record.GetRecord(static_cast<T>(index)), V(0, 0));
        EXPECT_EQ(record[index], V(0, 0));
    }
    EXPECT_EQ(std::vector<V>(record.record().begin(), record.record().end()), std::vector<V>(10, V(0, 0)));
    record.SetRecord(T::Bat_Out, V(2, 8));
    // Bat_Out is the last slot, index 9, so the type and the indexer reach the same value.
    EXPECT_EQ(record[9], V(2, 8));
}

TEST(StreakRecord, CopyWithLastValueReplacesTheBestByTheCurrent) {
    StreakRecord source(1, 2, 3);
    source.SetRecord(T::Game_Hit, V(2, 9));
    source.SetRecord(T::Bat_Out, V(0, 4));
    StreakRecord target(0, 0, 0);
    // The flag drops the history: (2, 9) arrives as (2, 2), and the broken streak (0, 4) as (0,
    // 0). The ids are copied along, replacing the target's zeros.
    source.CopyTo(target, true);
    EXPECT_EQ(target.uniqueID(), 1);
    EXPECT_EQ(target.GetRecord(T::Game_Hit), V(2, 2));
    EXPECT_EQ(target.GetRecord(T::Bat_Out), V(0, 0));

    const auto whole = source.Clone(false);
    EXPECT_EQ(whole->record(), source.record());
    EXPECT_EQ(whole->cardTID(), 2);
    EXPECT_EQ(source.Clone(true)->GetRecord(T::Game_Hit), V(2, 2));

    source.Reset();
    EXPECT_EQ(source.GetRecord(T::Game_Hit), V(0, 0));
}

}  // namespace

}  // namespace StreakRecordTestLocal
