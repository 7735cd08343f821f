/*
 * Checks how a list of bands turns a value into a point, for whole numbers and for rates.
 */
#include "club/records/FloatRecordPoint.h"
#include "club/records/Int32RecordPoint.h"

#include <gtest/gtest.h>

namespace RecordPointListTestLocal {

namespace {

TEST(RecordPoint, WholeBandsIncludeBothEndsRateBandsExcludeTheTop) {
    const Int32RecordPoint whole{10, 20, 1};
    EXPECT_FALSE(whole.IsRange(9));
    EXPECT_TRUE(whole.IsRange(10));
    EXPECT_TRUE(whole.IsRange(20));
    EXPECT_FALSE(whole.IsRange(21));
    const FloatRecordPoint rate{0.3f, 0.4f, 1};
    EXPECT_TRUE(rate.IsRange(0.3f));
    EXPECT_TRUE(rate.IsRange(0.399f));
    EXPECT_FALSE(rate.IsRange(0.4f));
    EXPECT_FALSE(rate.IsRange(0.29f));
}

TEST(RecordPointList, FirstAddedBandHoldingTheValueWins) {
    Int32RecordPointList whole;
    EXPECT_EQ(whole.GetPoint(5), 0);
    whole.Add({0, 9, 1});
    whole.Add({5, 20, 2});  // overlaps the first on 5..9
    struct Case {
        int value;
        int point;
    };
    // 9 lies in both bands and takes 1 from the band added first; 10 is left to the second, and -1
    // and 21 lie in neither, which gives 0.
    const Case cases[] = {{-1, 0}, {0, 1}, {9, 1}, {10, 2}, {20, 2}, {21, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(whole.GetPoint(c.value), c.point);
    }
    EXPECT_EQ(whole.Count(), 2);
    whole.Clear();
    EXPECT_EQ(whole.GetPoint(0), 0);

    FloatRecordPointList rates;
    rates.Add({0.0f, 0.3f, 1});
    rates.Add({0.3f, 0.4f, 3});
    // 0.3 is the top of the first band and the bottom of the second; the excluded top leaves it to
    // the second, so the point is 3.
    EXPECT_EQ(rates.GetPoint(0.3f), 3);
    EXPECT_EQ(rates.GetPoint(0.4f), 0);
}

}  // namespace

}  // namespace RecordPointListTestLocal
