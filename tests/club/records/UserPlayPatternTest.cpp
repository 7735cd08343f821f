/*
 * Checks how a UserPlayPattern gathers hot and cold zones and hit directions. Zone tables are
 * keyed by a pitcher flag and a left-hand flag and come into being on first lookup, so even a read
 * can lengthen the list from GetHotColdData(). The tests feed in single balls or whole arrays,
 * read them back as totals, counts and ratios, and then check which copies share the records and
 * which own them.
 */
#include "club/records/UserPlayPattern.h"

#include "club/records/PitchCourse.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace UserPlayPatternTestLocal {

namespace {

using Zone = UserPlayPattern::LocationHotCold;

std::vector<float> Nine(float value) { return std::vector<float>(9, value); }

// The flags of every zone table in list order.
std::vector<std::pair<bool, bool>> Tables(UserPlayPattern& pattern) {
    // Pairs read as (pitcher, left-handed), so {true, false} is the right-handed pitcher table.
    // The list order is kept because it shows which table was made first.
    std::vector<std::pair<bool, bool>> flags;
    for (const auto& table : pattern.GetHotColdData()) flags.emplace_back(table->isPitcher, table->isLeft);
    return flags;
}

TEST(UserPlayPattern, ReadingARatioMakesTheMissingTable) {
    UserPlayPattern pattern;
    EXPECT_TRUE(pattern.GetHotColdData().empty());

    std::vector<float> ratio;  // none: the pattern makes its own nine
    EXPECT_TRUE(pattern.GetHotColdRatio(true, false, ratio));
    EXPECT_EQ(ratio, Nine(-1.0f));
    EXPECT_EQ(Tables(pattern), (std::vector<std::pair<bool, bool>>{{true, false}}));

    // A caller's list that is too short is brought to nine entries, and its old 7s are overwritten
    // as well.
    std::vector<float> shorter(4, 7.0f);
    pattern.GetHotColdRatio(true, false, shorter);
    EXPECT_EQ(shorter, Nine(-1.0f));

    std::vector<float> both;
    pattern.GetHotColdRatio(false, both);  // left-handed first, then right-handed
    EXPECT_EQ(both, Nine(-1.0f));
    EXPECT_EQ(Tables(pattern), (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, false}}));
}

TEST(UserPlayPattern, ObservationsCountTotalsAndBallsThatWereNotOuts) {
    UserPlayPattern pattern;
    const int center = static_cast<int>(PitchCourse::Center);
    // The last argument marks an out. Three balls in the center with one out give a total of 3 and
    // a count of 2, hence the ratio 2/3.
    pattern.AddHotColdCount(false, true, center, 1, false);
    pattern.AddHotColdCount(false, true, center, 1, false);
    pattern.AddHotColdCount(false, true, center, 1, true);
    // Zones run from 0 to 8, so 9 and -1 must leave both arrays alone.
    pattern.AddHotColdCount(false, true, 9, 1, false);
    pattern.AddHotColdCount(false, true, -1, 1, false);
    pattern.AddHotColdCount(true, true, -1, 1, false);  // no location, but the table is made

    const auto zone = pattern.GetHotColdData(false, true);
    EXPECT_EQ(zone->total, (std::array<int, 9>{0, 0, 0, 0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(zone->count, (std::array<int, 9>{0, 0, 0, 0, 2, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ((*zone)[center], 2.0f / 3.0f);
    EXPECT_EQ(Tables(pattern), (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
    EXPECT_EQ(pattern.GetHotColdData(true, true)->total, (std::array<int, 9>{}));
}

TEST(UserPlayPattern, RatiosAreMinusOneWithoutTotalsAndZeroWithoutCounts) {
    UserPlayPattern pattern;
    // Zone 2 gives 1/4 = 0.25. Zone 0 has five observations and no count, a true 0, while zone 1
    // has no observations and gets -1 to mark missing data.
    const std::array<int, 9> totals{5, 0, 4, 2, 0, 0, 0, 0, 1};
    const std::array<int, 9> counts{0, 0, 1, 1, 0, 0, 0, 0, 1};
    pattern.SetHotColdCount(true, true, totals, counts);
    std::vector<float> ratio;
    pattern.GetHotColdRatio(true, true, ratio);
    EXPECT_EQ(ratio, (std::vector<float>{0.0f, -1.0f, 0.25f, 0.5f, -1.0f, -1.0f, -1.0f, -1.0f, 1.0f}));

    const Zone& zone = *pattern.GetHotColdData(true, true);
    // Indexing differs from the ratio list: a zone without totals reads 0 here rather than -1, and
    // so do the indexes -1 and 9 outside the array. Code that must tell missing data from a zero
    // ratio needs GetHotColdRatio.
    std::vector<float> indexed;
    for (int i = -1; i <= 9; ++i) indexed.push_back(zone[i]);
    EXPECT_EQ(indexed, (std::vector<float>{0, 0, 0, 0.25f, 0.5f, 0, 0, 0, 0, 1.0f, 0}));
}

TEST(UserPlayPattern, BothHandsAddTheirTotalsAndCounts) {
    UserPlayPattern pattern;
    // The hands are summed before dividing: zone 0 is (1 + 0) / (2 + 0) = 0.5, zone 2 is 0 / (3 +
    // 1) = 0 and zone 3 is 1 / 4 = 0.25.
    const std::array<int, 9> leftTotals{2, 0, 3, 0, 0, 0, 0, 0, 0};
    const std::array<int, 9> leftCounts{1, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::array<int, 9> rightTotals{0, 0, 1, 4, 0, 0, 0, 0, 0};
    const std::array<int, 9> rightCounts{0, 0, 0, 1, 0, 0, 0, 0, 0};
    pattern.SetHotColdCount(false, true, leftTotals, leftCounts);
    pattern.SetHotColdCount(false, false, rightTotals, rightCounts);
    // If this pitcher table leaked into the batter ratio, zone 1 would have a total of 9 and read
    // 0 instead of -1.
    pattern.SetHotColdCount(true, true, std::array<int, 9>{9, 9, 9, 9, 9, 9, 9, 9, 9}, leftCounts);  // other side

    std::vector<float> ratio(12, 5.0f);  // longer than nine: only the first nine are written
    pattern.GetHotColdRatio(false, ratio);
    EXPECT_EQ(ratio, (std::vector<float>{0.5f, -1, 0, 0.25f, -1, -1, -1, -1, -1, 5, 5, 5}));
}

TEST(UserPlayPattern, MessageCountsOverwriteOrAddForAsManyEntriesAsBothHold) {
    UserPlayPattern pattern;
    const std::vector<int> totals{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    const std::vector<int> counts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    pattern.SetHotColdCount(false, false, totals, counts);
    const auto zone = pattern.GetHotColdData(false, false);
    EXPECT_EQ(zone->count, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // The two lists are cut off separately: zone 2 has its count set to 0 though its total stays
    // 4.
    pattern.SetHotColdCount(false, false, std::vector<int>{7, 7}, std::vector<int>{0, 0, 0});
    EXPECT_EQ(zone->total, (std::array<int, 9>{7, 7, 4, 4, 4, 4, 4, 4, 4}));  // no third total given
    EXPECT_EQ(zone->count, (std::array<int, 9>{0, 0, 0, 4, 5, 6, 7, 8, 9}));

    pattern.AddHotColdCount(false, false, std::vector<int>{1, 1});
    EXPECT_EQ(zone->total, (std::array<int, 9>{7, 7, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(zone->count, (std::array<int, 9>{1, 1, 0, 4, 5, 6, 7, 8, 9}));
}

TEST(UserPlayPattern, DirectionSharesAndSides) {
    UserPlayPattern pattern;
    // Sides 0 and 1 exist. A share is one direction over the sum of the three, here 3 / (0 + 3 +
    // 1) = 0.75 for the center.
    EXPECT_TRUE(pattern.SetDirectionHitBall(1, {0, 3, 1}));
    EXPECT_FALSE(pattern.SetDirectionHitBall(2, {9, 9, 9}));
    EXPECT_FALSE(pattern.SetDirectionHitBall(-1, {9, 9, 9}));
    const auto& pitching = pattern.directionHitBall()[1];
    EXPECT_EQ(pitching.Left(), 0.0f);
    EXPECT_EQ(pitching.Center(), 0.75f);
    EXPECT_EQ(pitching.Right(), 0.25f);
    EXPECT_EQ(pattern.directionHitBall()[0].direction, (std::array<int, 3>{}));

    std::vector<int> directions;
    // The borders fall on different sides: -15 is still center (1), while 15 is already right (2).
    for (float lr : {-40.0f, -15.01f, -15.0f, 0.0f, 14.99f, 15.0f, 60.0f}) {
        directions.push_back(UserPlayPattern::GetDirection(lr));
    }
    EXPECT_EQ(directions, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));

    EXPECT_TRUE(pattern.AddDirectionHitBall(0, 2));
    EXPECT_FALSE(pattern.AddDirectionHitBall(0, 3));
    EXPECT_FALSE(pattern.AddDirectionHitBall(5, 0));
    EXPECT_EQ(pattern.directionHitBall()[0].direction, (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(pattern.directionHitBall()[0].Right(), 1.0f);
}

TEST(UserPlayPattern, CloneCopiesWhileCopyToShares) {
    UserPlayPattern source;
    source.SetDirectionHitBall(0, {1, 2, 3});
    source.AddHotColdCount(false, true, 4, 1, false);
    source.AddHotColdCount(true, false, 0, 2, true);

    const auto clone = source.Clone();
    UserPlayPattern resumed;
    resumed.AddHotColdCount(true, true, 1, 1, false);  // dropped: it takes over the source's records
    source.CopyTo(resumed);

    // One more ball on the source tells sharing from copying: the resumed pattern follows to 2,
    // the clone stays at 1.
    source.AddHotColdCount(false, true, 4, 1, false);
    source.AddDirectionHitBall(0, 0);
    EXPECT_EQ(resumed.GetHotColdData(false, true)->total[4], 2);
    EXPECT_EQ(resumed.directionHitBall()[0].direction, (std::array<int, 3>{2, 2, 3}));
    EXPECT_EQ(clone->GetHotColdData(false, true)->total[4], 1);
    EXPECT_EQ(clone->directionHitBall()[0].direction, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(Tables(*clone), (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
    EXPECT_EQ(Tables(resumed), (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));

    resumed.Reset();  // in place: the source sees it, the clone does not
    EXPECT_TRUE(source.GetHotColdData().empty());
    EXPECT_EQ(source.directionHitBall()[0].direction, (std::array<int, 3>{}));
    EXPECT_EQ(clone->GetHotColdData().size(), 2u);
}

TEST(UserPlayPattern, TheLastOfSeveralMatchingTablesIsFound) {
    UserPlayPattern pattern;
    // This lookup makes the first matching table; the second is appended through the list
    // reference. A search that stopped at the first match would return this one.
    auto first = pattern.GetHotColdData(true, true);
    auto extra = std::make_shared<Zone>();
    extra->isPitcher = true;
    extra->isLeft = true;
    pattern.GetHotColdData().push_back(extra);
    EXPECT_EQ(pattern.GetHotColdData(true, true), extra);
}

}  // namespace

}  // namespace UserPlayPatternTestLocal
