/*
 * Checks that both role indexes come from the one stored lineup index and that a clone shares no
 * state with its source.
 */
#include "club/card/PlayerLineupUnit.h"

#include <gtest/gtest.h>

namespace PlayerLineupUnitTestLocal {

TEST(PlayerLineupUnit, DerivesBatterAndPitcherIndexes) {
    struct Case { int index; int batter; int pitcher; };
    // The pitcher index is the lineup index minus 14, unclamped: 25 gives 11, 8 gives -6 and the
    // -1 that Reset leaves gives -15.
    const Case cases[] = {{-1, -1, -15}, {14, 14, 0}, {25, 25, 11}, {8, 8, -6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        PlayerLineupUnit unit;
        unit.SetLineupIndex(c.index);
        EXPECT_EQ(unit.batterIndex(), c.batter);
        EXPECT_EQ(unit.pitcherIndex(), c.pitcher);
    }
}

TEST(PlayerLineupUnit, CloneIsIndependent) {
    PlayerLineupUnit source;
    source.SetLineupIndex(3);
    source.SetLineupPosition(6);
    PlayerLineupUnit clone = source.Clone();
    clone.SetLineupIndex(9);
    clone.Reset();
    EXPECT_EQ(source.lineupIndex, 3);
    EXPECT_EQ(source.lineupPosition, 6);
    EXPECT_EQ(clone.lineupIndex, -1);
}

}  // namespace PlayerLineupUnitTestLocal
