/*
 * Checks the arithmetic on an item id paired with a count, where amounts are added or taken as
 * plain numbers or as another unit. The changes run from one list of cases, with a fresh unit of
 * item 7 and count 5 for each.
 */
#include "tables/progression/ItemUnit.h"

#include <gtest/gtest.h>

namespace ItemUnitTestLocal {

namespace {

TEST(ItemUnit, CountsChangeOnlyForPositiveAmountsOfTheSameItem) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so a case can carry its
        // own operation.
        bool (*change)(ItemUnit&);
        bool changed;
        int count;
    };
    // Taking 9 from 5 answers true and stops at 0, so true means that the count changed, not that
    // the full amount was available. A zero or negative amount, or a different item, leaves 5 and
    // answers false.
    const Case cases[] = {
        {"add", [](ItemUnit& u) { return u.AddCount(3); }, true, 8},
        {"add nothing", [](ItemUnit& u) { return u.AddCount(0); }, false, 5},
        {"add a negative", [](ItemUnit& u) { return u.AddCount(-2); }, false, 5},
        {"add the same item", [](ItemUnit& u) { return u.AddCount(ItemUnit(7, 2)); }, true, 7},
        {"add another item", [](ItemUnit& u) { return u.AddCount(ItemUnit(8, 2)); }, false, 5},
        {"add an empty unit", [](ItemUnit& u) { return u.AddCount(ItemUnit(7, 0)); }, false, 5},
        {"take", [](ItemUnit& u) { return u.SubCount(2); }, true, 3},
        {"take more than held stops at 0", [](ItemUnit& u) { return u.SubCount(9); }, true, 0},
        {"take a negative", [](ItemUnit& u) { return u.SubCount(-1); }, false, 5},
        {"take the same item", [](ItemUnit& u) { return u.SubCount(ItemUnit(7, 4)); }, true, 1},
        {"take another item", [](ItemUnit& u) { return u.SubCount(ItemUnit(8, 4)); }, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemUnit unit(7, 5);
        EXPECT_EQ(c.change(unit), c.changed);
        EXPECT_EQ(unit.itemCount, c.count);
        EXPECT_EQ(unit.itemTID, 7);
    }
    ItemUnit empty(7, 0);
    // With nothing held, even a positive amount changes nothing and so answers false.
    EXPECT_FALSE(empty.SubCount(1));
}

TEST(ItemUnit, SetCloneAndIsEquals) {
    ItemUnit unit;
    unit.Set(5, 2);
    const ItemUnit copy = unit.Clone();
    // The clone is independent and still holds 2 after the original goes to 9. Both are item 5, so
    // the unequal result shows that the count is compared too.
    unit.SetCount(9);
    EXPECT_TRUE(copy.IsEquals(ItemUnit(5, 2)));
    EXPECT_FALSE(copy.IsEquals(unit));
    EXPECT_EQ(unit.itemCount, 9);
}

}  // namespace

}  // namespace ItemUnitTestLocal
