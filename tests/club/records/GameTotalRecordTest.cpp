/*
 * Checks a card's pair of batter and pitcher records, which a clone shares with its source while
 * ids are copied and the position is not. A card built from ids alone holds no records at all.
 */
#include "club/records/GameTotalRecord.h"

#include <gtest/gtest.h>

namespace GameTotalRecordTestLocal {

namespace {

TEST(GameTotalRecord, CloneSharesTheRecordsButNotThePosition) {
    GameTotalRecord card(7, 1234, 10);
    EXPECT_TRUE(card.isPitcher());
    const auto clone = card.Clone();
    EXPECT_EQ(clone->uniqueID(), 7);
    EXPECT_EQ(clone->cardTID(), 1234);
    EXPECT_EQ(clone->position(), 0);
    EXPECT_FALSE(clone->isPitcher());
    ASSERT_EQ(clone->batterRecord(), card.batterRecord());
    // Both cards point at one batter record, so a write through the clone shows up in the
    // original.
    clone->batterRecord()->AddRecord(BatterRecord::Type::Hit1, 2);
    EXPECT_EQ(card.batterRecord()->GetRecord(BatterRecord::Type::Hit1), 2);
    EXPECT_EQ(clone->pitcherRecord(), card.pitcherRecord());
    EXPECT_EQ(card.batterRecord()->uniqueID(), 0);

    // Reset clears the shared records in place, so the clone loses its figures too.
    card.Reset();
    EXPECT_EQ(clone->batterRecord()->GetRecord(BatterRecord::Type::Hit1), 0);
}

TEST(GameTotalRecord, IdsOnlyHoldsNoRecordsAndResetsSafely) {
    GameTotalRecord ids(7, 1234);
    ids.Reset();
    EXPECT_EQ(ids.batterRecord(), nullptr);
    EXPECT_EQ(ids.Clone()->pitcherRecord(), nullptr);
    // 9 and 13 sit just outside the pitcher positions 10 to 12.
    for (int position : {9, 10, 11, 12, 13}) {
        ids.SetBaseInfo(static_cast<std::uint8_t>(position));
        EXPECT_EQ(ids.isPitcher(), position >= 10 && position <= 12) << position;
    }
}

}  // namespace

}  // namespace GameTotalRecordTestLocal
