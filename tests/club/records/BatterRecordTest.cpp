/*
 * Pins down how a batter's 18 stored counters are written, reset, merged, copied and ranked. Slots
 * 0 to 14 are in use and 15 to 17 are a tail that the indexer and typed access refuse, so tests
 * that need the tail go through the whole-array setter. Positive-only rules in SetRecord,
 * AddRecord and Add are checked first, then the rates derived from the counters, then the
 * comparators. Comparators return -1, 0 or 1 and are run through a shared sorting helper that
 * reports the resulting ids.
 */
#include "club/records/BatterRecord.h"
#include "tests/club/records/RecordOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace BatterRecordTestLocal {

namespace {

using T = BatterRecord::Type;

// Copies out the whole stored array, unused tail included, so one comparison covers 18 values.
std::vector<int> Counters(const BatterRecord& record) { return {record.record().begin(), record.record().end()}; }

TEST(BatterRecord, SetRecordStoresOnlyPositiveValues) {
    struct Case {
        int before;
        int value;
        int after;
    };
    // Zero and negatives leave the old value standing, so a counter at 1 cannot be put back to 0
    // through SetRecord.
    const Case cases[] = {{1, 0, 1}, {1, -2, 1}, {1, 5, 5}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        BatterRecord record;
        // The indexer takes any value in range, so the starting value does not depend on the
        // setter under test.
        record[static_cast<int>(T::Game)] = c.before;
        record.SetRecord(T::Game, c.value);
        EXPECT_EQ(record.GetRecord(T::Game), c.after);
    }
}

TEST(BatterRecord, AddRecordAddsOnlyPositiveValues) {
    BatterRecord record;
    record.AddRecord(T::Bat, 4);
    record.AddRecord(T::Bat, 0);
    record.AddRecord(T::Bat, -3);
    record.AddRecord(T::Bat, 2);
    // Only 4 and 2 count, which makes 6; applying the -3 as well would give 3.
    EXPECT_EQ(record.GetRecord(T::Bat), 6);
}

TEST(BatterRecord, IndexerAndTypedAccessIgnoreIndexesOutsideTheCounters) {
    BatterRecord record;
    // 15 and 17 lie inside the 18 stored slots but past the last used counter, 14. 18 and 100 lie
    // past the storage itself, and both groups must behave alike.
    for (int index : {-1, 15, 17, 18, 100}) {
        SCOPED_TRACE(index);
        // The assignment must be harmless for a bad index: the 9 is dropped and the next read of
        // the same index gives 0.
        record[index] = 9;
        record.SetRecord(static_cast<T>(index), 9);
        record.AddRecord(static_cast<T>(index), 9);
        EXPECT_EQ(record[index], 0);
        EXPECT_EQ(record.GetRecord(static_cast<T>(index)), 0);
    }
    // Reading the raw array shows that the refused writes to 15 and 17 did not land in the tail
    // either.
    EXPECT_EQ(Counters(record), std::vector<int>(18, 0));
    record[14] = -4;  // inside the range any value goes
    EXPECT_EQ(record.GetRecord(T::BError), -4);
}

TEST(BatterRecord, ResetClearsCountersLineupAndOrderButKeepsIdentity) {
    BatterRecord record(7, 1234, 3);
    record.SetBaseInfo(5);
    record.SetGamePlay(2, 1);
    BatterRecord::Counters full;
    full.fill(3);
    // The array setter replaces all 18 slots, which is how the tail gets values that Reset then
    // has to clear.
    record.record(full);
    EXPECT_TRUE(record.isGamePlay());
    record.Reset();
    EXPECT_EQ(Counters(record), std::vector<int>(18, 0));
    // Reset also takes the batter out of the game, while the ids and the position given by
    // SetBaseInfo stay.
    EXPECT_FALSE(record.isGamePlay());
    EXPECT_EQ(record.lineup(), 0);
    EXPECT_EQ(record.uniqueID(), 7);
    EXPECT_EQ(record.cardTID(), 1234);
    EXPECT_EQ(record.teamTID(), 3);
    EXPECT_EQ(record.position(), 5);
    EXPECT_EQ(record[15], 0);
}

TEST(BatterRecord, AddTakesOnlyTheOthersPositiveCounters) {
    BatterRecord target;
    target.SetRecord(T::RBI, 3);
    target.SetRecord(T::Hit1, 1);
    BatterRecord other;
    // SetRecord would drop the -2, so the indexer has to plant it. Add then skips it, leaving RBI
    // at 3 rather than 1, while Hit1 becomes 1 + 4 = 5.
    other[static_cast<int>(T::RBI)] = -2;
    other.SetRecord(T::Hit1, 4);
    target.Add(other);
    EXPECT_EQ(target.GetRecord(T::RBI), 3);
    EXPECT_EQ(target.GetRecord(T::Hit1), 5);
}

TEST(BatterRecord, CopyToAndCloneCarryIdsPlacesAndUsedCounters) {
    BatterRecord source(7, 1234, 3);
    source.SetBaseInfo(6);
    source.SetGamePlay(4, 2);
    source.SetPlayerLevel(30);
    source.SetPlayerRank(2);
    BatterRecord::Counters full;
    for (int i = 0; i < 18; ++i) full[i] = i + 1;
    source.record(full);  // 16..18 sit in the unused tail

    const auto clone = source.Clone();
    EXPECT_EQ(clone->uniqueID(), 7);
    EXPECT_EQ(clone->cardTID(), 1234);
    EXPECT_EQ(clone->teamTID(), 3);
    EXPECT_EQ(clone->position(), 6);
    EXPECT_EQ(clone->lineup(), 4);
    EXPECT_EQ(clone->order(), 2);
    // Level and rank are not carried over, so a caller that needs them on the clone must set them
    // again.
    EXPECT_EQ(clone->playerLevel(), 0);
    EXPECT_EQ(clone->playerRank(), 0);
    // The source holds 16, 17 and 18 in its tail, but only the 15 used counters are copied and the
    // clone's tail stays at zero.
    EXPECT_EQ(Counters(*clone), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 0, 0}));

    BatterRecord target;
    // A marked tail on the target tells "not copied" apart from "cleared".
    BatterRecord::Counters tail{};
    tail[15] = 40;
    tail[17] = 41;
    target.record(tail);
    source.CopyTo(target);
    // CopyTo overwrites slots 0 to 14 and leaves the target's own 40, 0 and 41 in place.
    EXPECT_EQ(Counters(target), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 40, 0, 41}));

    // The clone has counters of its own: its Game goes to 6 while the source stays at 1.
    clone->AddRecord(T::Game, 5);
    EXPECT_EQ(source.GetRecord(T::Game), 1);
}

TEST(BatterRecord, DerivedValuesComeFromItsCounters) {
    BatterRecord record;
    // At-bats are 10 - 1 - 2 = 7 and hits are 2 + 1 = 3. On-base is (3 + 2) / (7 + 2 + 1) = 0.5,
    // and slugging counts two singles and a homer as 2 + 4 = 6 bases over 7.
    const std::pair<T, int> line[] = {{T::Bat, 10}, {T::SacrificeHit, 1}, {T::Balls, 2}, {T::Hit1, 2}, {T::Homerun, 1}};
    for (const auto& [type, value] : line) record.SetRecord(type, value);
    EXPECT_EQ(record.AB(), 7);
    EXPECT_EQ(record.HIT(), 3);
    EXPECT_EQ(record.BSD(), 2);
    EXPECT_FLOAT_EQ(record.AVG(), 3.0f / 7.0f);
    EXPECT_FLOAT_EQ(record.OBP(), 0.5f);
    EXPECT_FLOAT_EQ(record.SLG(), 6.0f / 7.0f);
    EXPECT_FLOAT_EQ(record.OPS(), 0.5f + 6.0f / 7.0f);
}

TEST(BatterRecord, BsdIsTheSixteenBitSumWidened) {
    BatterRecord record;
    // 65535 + 1 is 65536, which wraps to 0 in sixteen bits before it is widened.
    record.SetRecord(T::Balls, 65535);
    record.SetRecord(T::BallD, 1);
    EXPECT_EQ(record.BSD(), 0);
}

// Builds a batter with `hits` singles in `ab` at-bats; `id` tells them apart after sorting.
BatterRecord Hitter(int id, int hits, int ab) {
    BatterRecord record(id, id, 0);
    record.SetRecord(T::Bat, ab);
    record.SetRecord(T::Hit1, hits);
    return record;
}

std::vector<int> SortedIds(const std::vector<BatterRecord>& records, int (*compare)(const BatterRecord&, const BatterRecord&)) {
    return RecordTest::SortedIds(records, compare, [](const BatterRecord& r) { return r.uniqueID(); });
}

TEST(BatterRecord, ComparatorsRankLargerFirstAndBreakTiesByFewerAtBats) {
    // 1 and 2 share an average of .300; 2 got it in fewer at-bats.
    const std::vector<BatterRecord> records = {Hitter(1, 6, 20), Hitter(2, 3, 10), Hitter(3, 5, 10), Hitter(4, 0, 0)};
    // The averages are .300, .300, .500 and 0 for the batter with no at-bats, who therefore comes
    // last instead of upsetting the sort.
    EXPECT_EQ(SortedIds(records, &BatterRecord::CompareByAVG), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(SortedIds(records, &BatterRecord::CompareByHit1), (std::vector<int>{1, 3, 2, 4}));
    // 2 and 3 tie on 10 at-bats and come out in input order.
    EXPECT_EQ(SortedIds(records, &BatterRecord::CompareByAB), (std::vector<int>{1, 2, 3, 4}));
    // 1 means the second argument ranks ahead; swapping the arguments must flip the sign, or
    // sorting would be inconsistent.
    EXPECT_EQ(BatterRecord::CompareByAVG(records[0], records[1]), 1);
    EXPECT_EQ(BatterRecord::CompareByAVG(records[1], records[0]), -1);
    EXPECT_EQ(BatterRecord::CompareByAVG(records[1], records[1]), 0);
    // No tie-break on a plain count: equal Hit1 with different at-bats ties.
    EXPECT_EQ(BatterRecord::CompareByHit1(Hitter(5, 3, 10), Hitter(6, 3, 20)), 0);
    // Unlike CompareByHit1, the total-hits comparator does break ties: 3 hits in 10 at-bats go
    // before 3 in 20.
    EXPECT_EQ(BatterRecord::CompareByHIT(Hitter(5, 3, 10), Hitter(6, 3, 20)), -1);
}

TEST(BatterRecord, HomerunTiesFallToSluggingThenAtBats) {
    // Two homers are 8 bases, so slugging is 8/10 = 0.8 here and 8/5 = 1.6 for the batter with 5
    // at-bats, who ranks first.
    BatterRecord power = Hitter(1, 0, 10);
    power.SetRecord(T::Homerun, 2);
    BatterRecord fewer = Hitter(2, 0, 5);
    fewer.SetRecord(T::Homerun, 2);  // same home runs, higher slugging
    BatterRecord same = Hitter(3, 0, 10);
    same.SetRecord(T::Homerun, 2);
    EXPECT_EQ(BatterRecord::CompareByHomerun(power, fewer), 1);
    EXPECT_EQ(BatterRecord::CompareByHomerun(power, same), 0);
}

TEST(BatterRecord, StealsBreakTiesByFewerAttemptsAndLineupByOrder) {
    BatterRecord a(1, 1, 0), b(2, 2, 0);
    a.SetRecord(T::StealSuccess, 5);
    a.SetRecord(T::StealTry, 8);
    b.SetRecord(T::StealSuccess, 5);
    b.SetRecord(T::StealTry, 6);
    // Both stole 5, and b needed 6 tries against 8, so b ranks first. Sorted by tries alone, the
    // larger count leads and a comes first.
    EXPECT_EQ(BatterRecord::CompareByStealSuccess(a, b), 1);
    EXPECT_EQ(BatterRecord::CompareByStealTry(a, b), -1);

    std::vector<BatterRecord> lineup(4);
    // Each row is id, lineup, order. Lineup sorts upward and order settles ties, so 3 (3, 1)
    // precedes 1 (3, 2), and lineup 0 comes before them all.
    const int places[][3] = {{1, 3, 2}, {2, 1, 1}, {3, 3, 1}, {4, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        lineup[i] = BatterRecord(places[i][0], 0, 0);
        lineup[i].SetGamePlay(static_cast<std::uint8_t>(places[i][1]), static_cast<std::uint8_t>(places[i][2]));
    }
    EXPECT_EQ(SortedIds(lineup, &BatterRecord::CompareByLineupNo), (std::vector<int>{4, 2, 3, 1}));
}

TEST(BatterRecord, TeamRanksUpward) {
    // Team ids sort smallest first, the reverse of the counter comparators.
    EXPECT_EQ(BatterRecord::CompareByTeam(BatterRecord(0, 0, 2), BatterRecord(0, 0, 5)), -1);
}

}  // namespace

}  // namespace BatterRecordTestLocal
