// Kept in this test program: it builds with CardTableFixture.cpp.
#include "tables/card/StatUnit.h"

#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace StatUnitTestLocal {

namespace {

std::vector<int> Stats(const StatUnit& unit) { return {unit.stats.begin(), unit.stats.end()}; }

// Flattens a slot to its pitch ID followed by the six values, so one comparison also proves that
// the neighbouring values stayed untouched.
std::vector<int> Slot(const StatUnit& unit, PitchType slot) {
    const auto& s = unit.pitchStats[static_cast<std::size_t>(slot)];
    return {s.pitchTID, s.stats[0], s.stats[1], s.stats[2], s.stats[3], s.stats[4], s.stats[5]};
}

// Slots 1 and 3 hold pitches and the other six are empty, which ID 0 marks. The result is
// dereferenced unchecked because eight IDs are exactly what Build accepts.
StatUnit WithPitches() { return *StatUnit::Build(std::vector<int>{11, 0, 13, 0, 0, 0, 0, 0}); }

}  // namespace

TEST(StatUnit, IndexRulesAnswerTheirStatedValues) {
    StatUnit unit = WithPitches();
    unit.Set(PitchType::Pitch01, 7);
    // The forms differ for an out-of-range Max: with one argument Get answers -1, with a pitch
    // type and a value type it answers 0. An empty slot reads 0 in both.
    EXPECT_EQ(unit.Get(PlayerStat::Max), -1);
    EXPECT_EQ(unit.Get(PitchType::Max), -1);
    EXPECT_EQ(unit.Get(PitchType::Pitch02), 0);
    EXPECT_EQ(unit.Get(PitchType::Pitch02, PitchStatType::Control), 0);
    EXPECT_EQ(unit.Get(PitchType::Max, PitchStatType::Control), 0);
    EXPECT_EQ(unit.Get(PitchType::Pitch01, PitchStatType::Velocity_Max), 7);
    unit.Set(PlayerStat::Max, 5);  // ignored
    EXPECT_EQ(Stats(unit), std::vector<int>(10, 0));
}

// The average covers the first three values only; the 150s fill the rest to expose a wrong range.
// Division truncates, so 151 / 3 is 50 and 100 / 3 is 33. A sum that is not positive comes back
// undivided, hence -9, and a slot with pitch ID 0 answers 0 whatever it holds.
TEST(StatUnit, SlotAverageDividesOnlyPositiveSums) {
    struct Case { int pitchTID; std::array<int, 3> values; int average; };
    const Case cases[] = {
        {11, {50, 50, 51}, 50}, {11, {33, 33, 34}, 33}, {11, {-3, -3, -3}, -9}, {11, {0, 0, 0}, 0}, {0, {90, 90, 90}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values[0]);
        PlayerPitchStat slot(c.pitchTID, {c.values[0], c.values[1], c.values[2], 150, 150, 150});
        EXPECT_EQ(slot.average(), c.average);
    }
}

TEST(StatUnit, WholeSlotOperationsTouchOnlyValidSlots) {
    StatUnit unit = WithPitches();
    unit.Add(PitchType::Pitch02, 5);  // empty slot
    unit.Add(PitchType::Pitch01, 5);
    unit.Sub(PitchType::Pitch03, PitchStatType::Stuff, 2);
    // This form changes one value in each slot that has a pitch ID: Pitch01 goes from 5 to 6 and
    // Pitch03 from 0 to 1, while the empty Pitch02 stays at 0.
    unit.Add(PitchStatType::Velocity_Avg, 1);
    EXPECT_EQ(Slot(unit, PitchType::Pitch01), (std::vector<int>{11, 5, 5, 5, 5, 6, 5}));
    EXPECT_EQ(Slot(unit, PitchType::Pitch02), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Slot(unit, PitchType::Pitch03), (std::vector<int>{13, 0, -2, 0, 0, 1, 0}));
}

TEST(StatUnit, OnlyStatisticsNotify) {
    StatUnit unit = WithPitches();
    int calls = 0;
    unit.onRefresh = [&] { ++calls; };
    unit.Add(PlayerStat::B_Power, 2);
    // One Add on a statistic fires the callback twice, so a listener must tolerate repeated calls
    // for a single change.
    EXPECT_EQ(calls, 2);
    calls = 0;
    unit.Reset();
    EXPECT_EQ(calls, 1);
    calls = 0;
    unit.Set(PitchType::Pitch01, 10);
    unit.Add(PitchStatType::Control, 3);
    // Pitch changes are silent; code that shows pitch values cannot rely on onRefresh to learn of
    // them.
    EXPECT_EQ(calls, 0);
    unit.Set(4);  // every statistic once
    EXPECT_EQ(calls, 10);
    calls = 0;
    StatUnit other;
    unit.CopyTo(other);
    // The callback counted here belongs to the source: CopyTo notifies the unit copied from.
    EXPECT_EQ(calls, 1);
}

TEST(StatUnit, ResetKeepsPitchIds) {
    StatUnit unit = WithPitches();
    unit.Set(PitchType::Pitch01, 9);
    unit.Set(PlayerStat::P_Mental, 3);
    unit.Reset();
    EXPECT_EQ(Stats(unit), std::vector<int>(10, 0));
    EXPECT_EQ(Slot(unit, PitchType::Pitch01), (std::vector<int>{11, 0, 0, 0, 0, 0, 0}));
}

// Despite the name, AddTo adds the argument into the unit it is called on, and each slot also
// takes over the argument's pitch ID. Pitch04 therefore ends with ID 0 instead of 14, yet its
// values still grow from 10 to 11.
TEST(StatUnit, AddToAndSubToTakeTheSourcePitchIds) {
    StatUnit target = *StatUnit::Build(std::vector<int>{11, 12, 13, 14, 0, 0, 0, 0});
    target.Set(PitchType::Pitch04, 10);
    StatUnit source = *StatUnit::Build(std::vector<int>{21, 22, 23, 0, 0, 0, 0, 0});
    source.Set(PlayerStat::B_Contact, 4);
    source.Set(PitchType::Pitch01, 2);
    source.pitchStats[3].stats = {1, 1, 1, 1, 1, 1};  // values in an empty slot still add
    int calls = 0;
    target.onRefresh = [&] { ++calls; };
    target.AddTo(&source);
    EXPECT_EQ(calls, 20);  // ten statistic Adds, each notifying twice
    EXPECT_EQ(target.Get(PlayerStat::B_Contact), 4);
    EXPECT_EQ(Slot(target, PitchType::Pitch01), (std::vector<int>{21, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(Slot(target, PitchType::Pitch04), (std::vector<int>{0, 11, 11, 11, 11, 11, 11}));
    target.SubTo(&source);
    // The second subtraction takes the totals below zero, as nothing clamps them: the statistic
    // runs 4, 0, -4 and the slot values 2, 0, -2.
    target.SubTo(&source);
    EXPECT_EQ(target.Get(PlayerStat::B_Contact), -4);
    EXPECT_EQ(Slot(target, PitchType::Pitch01), (std::vector<int>{21, -2, -2, -2, -2, -2, -2}));
    target.AddTo(nullptr);
    EXPECT_EQ(target.Get(PlayerStat::B_Contact), -4);
}

TEST(StatUnit, IsHaveStatValueSeesStatisticsAndSlots) {
    StatUnit unit = WithPitches();
    EXPECT_FALSE(unit.IsHaveStatValue());
    unit.Set(PlayerStat::B_Running, -3);
    // A negative statistic does not count as having a value, whereas a single 1 in one slot does.
    EXPECT_FALSE(unit.IsHaveStatValue());
    unit.Set(PitchType::Pitch03, PitchStatType::Velocity_Min, 1);
    EXPECT_TRUE(unit.IsHaveStatValue());
}

TEST(StatUnit, BuildFromIdsNeedsExactlyEight) {
    EXPECT_FALSE(StatUnit::Build(std::vector<int>{1, 2, 3, 4, 5, 6, 7}).has_value());
    EXPECT_FALSE(StatUnit::Build(std::span<const int>()).has_value());
    const auto unit = StatUnit::Build(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ(Slot(*unit, PitchType::Pitch08), (std::vector<int>{8, 0, 0, 0, 0, 0, 0}));
}

// A suite of its own, because GoogleTest fails a suite that mixes TEST with TEST_F, and only these
// cases need the card tables.
class StatUnitBuild : public CardTableFixture {};

TEST_F(StatUnitBuild, CardFormTakesPitchIdsWithoutValues) {
    LoadTables();
    const auto unit = StatUnit::Build(1002);
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ(Slot(*unit, PitchType::Pitch01), (std::vector<int>{11, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Slot(*unit, PitchType::Pitch02), (std::vector<int>{12, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Stats(*unit), std::vector<int>(10, 0));
}

TEST_F(StatUnitBuild, CardFormIsNoneWithoutStatisticsRow) {
    LoadTables();
    Engine::LogCapture log;
    EXPECT_FALSE(StatUnit::Build(1003).has_value());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "player(1003) is not exists!"));
}

TEST(StatUnit, CopiesLeaveTheCallbackBehind) {
    int calls = 0;
    StatUnit owned;
    owned.onRefresh = [&] { ++calls; };
    StatUnit copy = owned;
    copy.Set(PlayerStat::B_Contact, 1);
    EXPECT_EQ(calls, 0);
    // Neither construction nor assignment carries the callback over. The assignment itself does
    // not notify either, so the one call counted comes from the Set after it.
    owned = copy;  // keeps its own callback
    owned.Set(PlayerStat::B_Contact, 2);
    EXPECT_EQ(calls, 1);
}

}  // namespace StatUnitTestLocal
