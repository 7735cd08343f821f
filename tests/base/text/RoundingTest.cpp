/*
 * Checks the rounding of doubles with tables of cases: midpoints to even or away from zero,
 * rounding at a number of decimal digits, and digit counts beyond the accepted range. Each table
 * runs under SCOPED_TRACE, so a failure names its input.
 */
#include "base/text/Rounding.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace RoundingTestLocal {

namespace {

using Math::MidpointRounding;

TEST(Rounding, MidpointsGoToEvenOrAwayFromZero) {
    struct Case {
        double in;
        double even;
        double away;
    };
    const Case cases[] = {
        {0.5, 0, 1},    {1.5, 2, 2},     {2.5, 2, 3},      {-0.5, -0.0, -1}, {-1.5, -2, -2},
        {-2.5, -2, -3}, {2.4999, 2, 2},  {2.5001, 3, 3},   {-2.5001, -3, -3}, {7.0, 7, 7},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},  // 2^52 + 1 is already whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the -0.5 row would pass with a lost sign; the
        // signbit check on -0.4 below covers that.
        EXPECT_EQ(Math::RoundHalfEven(c.in), c.even);
        EXPECT_EQ(Math::RoundAwayFromZero(c.in), c.away);
        EXPECT_EQ(Math::Round(c.in), c.even);
        EXPECT_EQ(Math::Round(c.in, MidpointRounding::AwayFromZero), c.away);
    }
    EXPECT_TRUE(std::signbit(Math::RoundHalfEven(-0.4)));
    EXPECT_TRUE(std::isnan(Math::RoundHalfEven(std::nan(""))));
}

TEST(Rounding, DigitsScaleByPowersOfTenFirst) {
    struct Case {
        double in;
        int digits;
        MidpointRounding mode;
        double out;
    };
    const Case cases[] = {
        {0.125, 2, MidpointRounding::ToEven, 0.12},
        {0.125, 2, MidpointRounding::AwayFromZero, 0.13},
        {-0.125, 2, MidpointRounding::AwayFromZero, -0.13},
        {1.23456, 3, MidpointRounding::ToEven, 1.235},
        {2.5, 0, MidpointRounding::ToEven, 2.0},
        // 1.005 x 100 lies just below the midpoint in binary, so it rounds down in either mode.
        {1.005, 2, MidpointRounding::AwayFromZero, 1.0},
        {-1.005, 2, MidpointRounding::AwayFromZero, -1.0},
        {1e17 + 8, 2, MidpointRounding::ToEven, 1e17 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // Scaling up and back down need not land on the exact decimal literal, hence the
        // comparison within a few units in the last place.
        EXPECT_DOUBLE_EQ(Math::Round(c.in, c.digits, c.mode), c.out);
    }
}

TEST(Rounding, DigitsOutsideTheRangeAreClampedAndLogged) {
    Engine::LogCapture capture;
    EXPECT_DOUBLE_EQ(Math::Round(1.25, -1), 1.0);
    // A count of -1 acts as 0, so 1.25 gives 1.0, and 16 acts as 15. The call with 15 logs
    // nothing, which leaves one error per clamped call.
    EXPECT_DOUBLE_EQ(Math::Round(0.1234567890123456, 16), Math::Round(0.1234567890123456, 15));
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 2u);
}

}  // namespace

}  // namespace RoundingTestLocal
