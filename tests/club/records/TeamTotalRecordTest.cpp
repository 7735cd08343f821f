/*
 * Checks a running total that adds up whole books, keeping one batter record and one pitcher
 * record under the user's id and team.
 */
#include "club/records/TeamRecord.h"
#include "club/records/TeamTotalRecord.h"

#include <gtest/gtest.h>

namespace TeamTotalRecordTestLocal {

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;

TEST(TeamTotalRecord, AddsEveryRecordOfABookByPositiveCounters) {
    TeamRecord book(100, 5, false);
    book.MakeBatterRecord(1, 1, 5)->SetRecord(B::Hit1, 2);
    auto negative = book.MakeBatterRecord(2, 2, 5);
    negative->SetRecord(B::Hit1, 1);
    (*negative)[static_cast<int>(B::RBI)] = -4;
    book.MakePitcherRecord(3, 3, 5)->SetRecord(P::Outs, 9);

    TeamTotalRecord total(100, 5);
    total.Add(book);
    // Adding the same book again counts it again: hits are 2 + 1 = 3 per pass, so 6, and outs 9 +
    // 9 = 18. The RBI of -4 is skipped, unlike in the book's own team total, which adds negatives.
    total.Add(book);
    EXPECT_EQ(total.batterRecords().GetRecord(B::Hit1), 6);
    EXPECT_EQ(total.batterRecords().GetRecord(B::RBI), 0);
    EXPECT_EQ(total.pitcherRecords().GetRecord(P::Outs), 18);
    EXPECT_EQ(total.batterRecords().uniqueID(), 100);
    EXPECT_EQ(total.pitcherRecords().cardTID(), 0);
    EXPECT_EQ(total.pitcherRecords().teamTID(), 5);

    total.Reset();
    EXPECT_EQ(total.batterRecords().GetRecord(B::Hit1), 0);
    EXPECT_EQ(total.pitcherRecords().GetRecord(P::Outs), 0);
}

}  // namespace

}  // namespace TeamTotalRecordTestLocal
