/*
 * Covers the pitcher's 18 counters, all of them in use, along with the rates worked out from them
 * and the sort orders. The rules differ from the batter's in places: SetRecord accepts zero, Reset
 * leaves the game data alone, and a clone copies every counter. Rate tests feed whole lines of
 * counters through SetRecord and compare the results with hand-worked values. Ranking tests build
 * small pitchers with Arm and sort them through the shared helper.
 */
#include "club/records/PitcherRecord.h"
#include "tests/club/records/RecordOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace PitcherRecordTestLocal {

namespace {

using T = PitcherRecord::Type;

// Gives a plain vector of all 18 counters, so records can be compared whole.
std::vector<int> Counters(const PitcherRecord& record) { return {record.record().begin(), record.record().end()}; }

TEST(PitcherRecord, SetRecordStoresZeroAndAbove) {
    struct Case {
        int before;
        int value;
        int after;
    };
    // Zero overwrites the 1, so a pitcher's counter can be cleared one at a time; only a negative
    // is refused.
    const Case cases[] = {{1, 0, 0}, {1, -1, 1}, {1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PitcherRecord record;
        record.SetRecord(T::Hold, c.before);
        record.SetRecord(T::Hold, c.value);
        EXPECT_EQ(record.GetRecord(T::Hold), c.after);
    }
}

TEST(PitcherRecord, AddRecordAddsOnlyPositiveValues) {
    PitcherRecord record;
    record.AddRecord(T::Outs, 3);
    record.AddRecord(T::Outs, 0);
    // Adding cannot lower a counter: the -5 is dropped and the 3 outs stay.
    record.AddRecord(T::Outs, -5);
    EXPECT_EQ(record.GetRecord(T::Outs), 3);
}

TEST(PitcherRecord, IndexerCoversAllEighteenCounters) {
    PitcherRecord record;
    record[17] = 2;
    EXPECT_EQ(record.GetRecord(T::PError), 2);
    // 17 is the last valid index, so 18 is the first to be refused; there is no unused tail in
    // between.
    for (int index : {-1, 18, 19}) {
        SCOPED_TRACE(index);
        record[index] = 9;
        record.SetRecord(static_cast<T>(index), 9);
        record.AddRecord(static_cast<T>(index), 9);
        EXPECT_EQ(record[index], 0);
        EXPECT_EQ(record.GetRecord(static_cast<T>(index)), 0);
    }
    EXPECT_EQ(Counters(record), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(PitcherRecord, ResetClearsOnlyCounters) {
    PitcherRecord record(7, 1234, 3);
    record.SetBaseInfo(10);
    // Order, pitch count and entry inning are set before Reset to show that they outlive it. Code
    // reusing a record for another game must set them again itself.
    record.SetGamePlay(1);
    record.SetPitchCount(95);
    record.Set_EnterInning(1);
    record.SetRecord(T::Outs, 21);
    record.Reset();
    EXPECT_EQ(Counters(record), std::vector<int>(18, 0));
    EXPECT_TRUE(record.isGamePlay());
    EXPECT_EQ(record.pitchCount(), 95);
    EXPECT_EQ(record.enterInning(), 1);
    EXPECT_EQ(record.position(), 10);
    EXPECT_EQ(record.uID(), 7);
}

TEST(PitcherRecord, CloneCopiesAllCountersButNotEntryInningLevelOrRank) {
    PitcherRecord source(7, 1234, 3);
    source.SetBaseInfo(11);
    source.SetGamePlay(2);
    source.SetPitchCount(40);
    source.Set_EnterInning(6);
    source.SetPlayerLevel(9);
    source.SetPlayerRank(1);
    PitcherRecord::Counters full;
    for (int i = 0; i < 18; ++i) full[i] = i + 1;
    source.record(full);
    const auto clone = source.Clone();
    // Values 1 to 18 differ in every slot, so a skipped or shifted counter would show.
    EXPECT_EQ(Counters(*clone), Counters(source));
    EXPECT_EQ(clone->uID(), 7);
    EXPECT_EQ(clone->TID(), 1234);
    EXPECT_EQ(clone->teamTID(), 3);
    EXPECT_EQ(clone->position(), 11);
    EXPECT_EQ(clone->order(), 2);
    EXPECT_EQ(clone->pitchCount(), 40);
    // The pitch count travels with the clone but the entry inning does not, and it reads 0 until
    // set.
    EXPECT_EQ(clone->enterInning(), 0);
    EXPECT_EQ(clone->playerLevel(), 0);
    EXPECT_EQ(clone->playerRank(), 0);
}

TEST(PitcherRecord, AddSumsPositiveCountersOfAllEighteen) {
    PitcherRecord target, other;
    other[17] = 2;
    // The indexer can plant a negative that SetRecord would refuse; Add must pass over it.
    other[16] = -1;
    target.SetRecord(T::Hold, 1);
    target.Add(other);
    EXPECT_EQ(target.GetRecord(T::PError), 2);
    EXPECT_EQ(target.GetRecord(T::Hold), 1);
}

TEST(PitcherRecord, DerivedValuesLeaveHitBattersOutOfWalkRates) {
    PitcherRecord record;
    // 20 outs are 6 2/3 innings, so ERA is 4 x 27 / 20 = 5.4 and strikeouts per nine are 6 x 27 /
    // 20 = 8.1. The 2 hit batters enter only BSD, 3 + 2 = 5. WHIP uses 5 hits + 3 walks = 8, and
    // walks per nine are 3 x 27 / 20 = 4.05.
    const std::pair<T, int> line[] = {{T::Game, 1},  {T::Outs, 20}, {T::ER, 4},     {T::PHit, 5}, {T::Balls, 3},
                                      {T::BallD, 2}, {T::Win, 1},   {T::Lose, 1},  {T::PStrikeOut, 6},
                                      {T::OpponentBat, 25}};
    for (const auto& [type, value] : line) record.SetRecord(type, value);
    EXPECT_EQ(record.InningString(), "6 2/3");
    EXPECT_FLOAT_EQ(record.Inning(), 20.0f / 3.0f);
    EXPECT_EQ(record.BSD(), 5);
    EXPECT_FLOAT_EQ(record.ERA(), 5.4f);
    EXPECT_FLOAT_EQ(record.OBA(), 0.2f);
    EXPECT_FLOAT_EQ(record.WHIP(), 8.0f / (20.0f / 3.0f));
    EXPECT_FLOAT_EQ(record.WinRate(), 0.5f);
    EXPECT_FLOAT_EQ(record.Kp9(), 8.1f);
    EXPECT_FLOAT_EQ(record.BBp9(), 4.05f);
    EXPECT_FLOAT_EQ(record.BBpK(), 0.5f);
}

TEST(PitcherRecord, WithoutOutsEraShowsTheNoOutRateButWhipIsZero) {
    PitcherRecord record;
    record.SetRecord(T::Game, 1);
    record.SetRecord(T::ER, 2);
    record.SetRecord(T::PHit, 3);
    // With a game and earned runs but no outs the ERA shows 99.99, while WHIP answers 0 despite
    // the 3 hits. A WHIP of 0 is therefore no proof of a good outing.
    EXPECT_FLOAT_EQ(record.ERA(), 99.99f);
    EXPECT_EQ(record.WHIP(), 0.0f);
}

TEST(PitcherRecord, BsdKeepsSixteenBits) {
    PitcherRecord record;
    // The sum is kept to sixteen bits as for batters, so 65536 comes back as 0.
    record.SetRecord(T::Balls, 65535);
    record.SetRecord(T::BallD, 1);
    EXPECT_EQ(record.BSD(), 0);
}

PitcherRecord Arm(int id, int er, int outs) {
    PitcherRecord record(id, id, 0);
    // RecordCalc::ERA gives 0 for runs without outs when no game is counted, and a 0 would lead an
    // ERA ranking. The game makes such an arm show 99.99 and rank last.
    record.SetRecord(T::Game, 1);
    record.SetRecord(T::ER, er);
    record.SetRecord(T::Outs, outs);
    return record;
}

std::vector<int> SortedIds(const std::vector<PitcherRecord>& records, int (*compare)(const PitcherRecord&, const PitcherRecord&)) {
    return RecordTest::SortedIds(records, compare, [](const PitcherRecord& r) { return r.uID(); });
}

TEST(PitcherRecord, RatesRankLowerFirstAndBreakTiesByMoreOuts) {
    // 1 and 2 share an ERA of 3.00; 2 pitched longer.
    const std::vector<PitcherRecord> records = {Arm(1, 3, 27), Arm(2, 6, 54), Arm(3, 1, 27), Arm(4, 2, 0)};
    // The ERAs are 3.00, 3.00, 1.00 and 99.99. The tie goes to 2, with 54 outs against 27.
    EXPECT_EQ(SortedIds(records, &PitcherRecord::CompareByERA), (std::vector<int>{3, 2, 1, 4}));
    // This one ranks a count, not a rate, so larger comes first: 6, 3, 2, 1 earned runs.
    EXPECT_EQ(SortedIds(records, &PitcherRecord::CompareByPRuns), (std::vector<int>{2, 1, 4, 3}));
    // 1 and 3 tie on 27 outs and keep their input order.
    EXPECT_EQ(SortedIds(records, &PitcherRecord::CompareByInning), (std::vector<int>{2, 1, 3, 4}));
}

TEST(PitcherRecord, CountTieBreaksByMoreOutsOnlyWhereNamed) {
    PitcherRecord shortArm = Arm(1, 0, 9), longArm = Arm(2, 0, 18);
    for (PitcherRecord* r : {&shortArm, &longArm}) {
        r->SetRecord(T::Win, 2);
        r->SetRecord(T::Lose, 2);
        r->SetRecord(T::Hold, 1);
    }
    // Wins and holds are equal, so the 18 outs of longArm beat the 9 of shortArm. Losses have no
    // such tie-break and stay at 0.
    EXPECT_EQ(PitcherRecord::CompareByWin(shortArm, longArm), 1);
    EXPECT_EQ(PitcherRecord::CompareByHold(shortArm, longArm), 1);
    EXPECT_EQ(PitcherRecord::CompareByLose(shortArm, longArm), 0);

    std::vector<PitcherRecord> staff(3);
    for (int i = 0; i < 3; ++i) {
        staff[i] = PitcherRecord(i + 1, 0, 0);
        // Orders run 3, 2, 1 against ids 1, 2, 3, so sorting upward by the SetGamePlay value
        // reverses the ids. The position from SetBaseInfo is never set here.
        staff[i].SetGamePlay(static_cast<std::uint8_t>(3 - i));
    }
    EXPECT_EQ(SortedIds(staff, &PitcherRecord::CompareByPotision), (std::vector<int>{3, 2, 1}));
}

}  // namespace

}  // namespace PitcherRecordTestLocal
