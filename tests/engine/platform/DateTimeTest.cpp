/*
 * Pins down the calendar, text and arithmetic rules of DateTime and TimeSpan, mostly through
 * tables of inputs with their known results. Both types count ticks of 100 nanoseconds, and the
 * checks often compare ticks because equality of two DateTime values ignores their Kind. The tests
 * go from fields and invalid parts through formatting and parsing to OLE Automation dates,
 * arithmetic and time zones, and end with TimeSpan. Tests that change the console setting or the
 * clock's offset put it back, since both are shared by the whole process.
 */
#include "engine/platform/DateTime.h"

#include "engine/log/Debug.h"
#include "engine/log/Exception.h"
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace DateTimeTestLocal {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DayOfWeek;
using Engine::TimeSpan;

TEST(DateTime, FieldsFromTicks) {
    struct Case {
        DateTime value;
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The dates sit where calendar code tends to slip. Day 60 is 29 February in the leap year 2000
    // (31 + 29) but 1 March in 1900 (31 + 28 + 1). The two year ends give day 366 and day 365. The
    // default value and MaxValue mark the ends of the range.
    const Case cases[] = {
        {DateTime(), 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {DateTime(2000, 2, 29, 6, 7, 8, 9), 2000, 2, 29, 6, 7, 8, 9, DayOfWeek::Tuesday, 60},
        {DateTime(1900, 3, 1), 1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 60},  // 1900 is not leap
        {DateTime(2024, 12, 31, 23, 59, 59, 999), 2024, 12, 31, 23, 59, 59, 999, DayOfWeek::Tuesday, 366},
        {DateTime(2023, 12, 31), 2023, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 365},
        {DateTime::MaxValue(), 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.Ticks());
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.Hour(), c.hour);
        EXPECT_EQ(c.value.Minute(), c.minute);
        EXPECT_EQ(c.value.Second(), c.second);
        EXPECT_EQ(c.value.Millisecond(), c.millisecond);
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
    }
    // Ties the tick count to a fixed point: 719,162 days lie between 0001-01-01 and 1970-01-01, at
    // 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
}

// A day missing from its month, year 0 and hour 24 are refused by the constructor. The last two
// step just outside the range: one tick past MaxValue, and one second before the default value,
// which is the earliest date.
TEST(DateTime, InvalidPartsThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2020, 1, 1, 24, 0, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().AddSeconds(-1), Engine::ArgumentOutOfRangeException);
}

TEST(DateTime, CustomFormats) {
    // A Monday afternoon with a fraction of 0.6175425 s.
    const DateTime t = DateTime(2009, 6, 15, 13, 45, 30).AddTicks(6'175'425);
    struct Case {
        const char* format;
        const char* text;
    };
    // A lone letter such as "d" or "s" picks a whole standard pattern, while "%d" asks for just
    // that field. Fractions are cut and not rounded: 0.6175425 gives "61" for "ff". The count of y
    // letters is a minimum width from three on, so "yyy" gives 2009 and "yyyyy" gives 02009.
    // Quotes and the backslash mark literal text.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2009-06-15 13:45:30"},
        {"yyyyMMdd", "20090615"},
        {"HH:mm", "13:45"},
        {"MM/dd", "06/15"},
        {"h:mm tt", "1:45 PM"},
        {"hh t", "01 P"},
        {"H:m:s", "13:45:30"},
        {"y yy yyy yyyyy", "9 09 2009 02009"},
        {"M MMM MMMM", "6 Jun June"},
        {"d ddd dddd", "15 Mon Monday"},
        {"f ff fff ffff fffffff", "6 61 617 6175 6175425"},
        {"ss.FFFF", "30.6175"},
        {"'at' HH\\h", "at 13h"},
        {"\"year\" yyyy", "year 2009"},
        {"%d", "15"},
        {"%M", "6"},
        {"d", "06/15/2009"},
        {"G", "06/15/2009 13:45:30"},
        {"s", "2009-06-15T13:45:30"},
        {"t", "13:45"},
        {"D", "Monday, 15 June 2009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(t.ToString(c.format), c.text);
    }
}

TEST(DateTime, FormatEdges) {
    // On the 12-hour clock hour 0 and hour 12 both print as 12, and only the AM or PM tells them
    // apart.
    EXPECT_EQ(DateTime(2020, 1, 1, 0, 5, 0).ToString("h:mm tt"), "12:05 AM");
    EXPECT_EQ(DateTime(2020, 1, 1, 12, 5, 0).ToString("h:mm tt"), "12:05 PM");
    // An optional fraction that is all zeros takes its point with it.
    EXPECT_EQ(DateTime(2020, 1, 1, 0, 0, 7).ToString("ss.FFF"), "07");
    // Year 5 is padded to four digits.
    EXPECT_EQ(DateTime(5, 3, 4).ToString("yyyy"), "0005");
    EXPECT_EQ(DateTime::SpecifyKind(DateTime(2020, 1, 1), DateTimeKind::Utc).ToString("HH:mmK"), "00:00Z");
    // With no format the text has the shape that "G" gives.
    EXPECT_EQ(DateTime(2020, 1, 1).ToString(), "01/01/2020 00:00:00");
}

TEST(DateTime, MalformedFormatLogsAndKeepsText) {
    // The capture must exist before the bad formats are used, since it is what counts their
    // errors. The console is off meanwhile, to keep expected errors out of the test output.
    Engine::LogCapture capture;
    const bool console = Engine::Debug::ConsoleEnabled();
    Engine::Debug::SetConsoleEnabled(false);
    const DateTime t(2009, 6, 15);
    // Three ways to be malformed: a quote that never closes, an unknown lone letter, and eight f
    // where seven digits are the most a tick can fill. None throws; the text comes back, without
    // the stray quote in the first case, and each logs one error.
    EXPECT_EQ(t.ToString("yyyy 'open"), "2009 open");
    EXPECT_EQ(t.ToString("Q"), "Q");
    EXPECT_EQ(t.ToString("ffffffff"), "ffffffff");
    Engine::Debug::SetConsoleEnabled(console);
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 3u);
}

TEST(DateTime, Parse) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Accepted: spaces around the text, one-digit months and days, a missing time or missing
    // seconds, and a fraction, where .25 means 250 ms. Refused: fields out of range, two different
    // date separators, a two-digit year, and anything left over after the time.
    const Case cases[] = {
        {"2024-03-05 07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
        {"  2024-03-05 07:08:09  ", DateTime(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05", DateTime(2024, 3, 5)},
        {"2024/3/5 7:08", DateTime(2024, 3, 5, 7, 8, 0)},
        {"2024.03.05T23:59:59.25", DateTime(2024, 3, 5, 23, 59, 59, 250)},
        {"2024-02-29 00:00:00", DateTime(2024, 2, 29)},
        {"2023-02-29 00:00:00", std::nullopt},
        {"2024-13-01 00:00:00", std::nullopt},
        {"2024-01-01 24:00:00", std::nullopt},
        {"2024-01-01 10:60:00", std::nullopt},
        {"2024-01-01 10:00:00 extra", std::nullopt},
        {"2024-01/01", std::nullopt},
        {"24-01-01", std::nullopt},
        {"", std::nullopt},
        {"not a date", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::Parse(c.text);
        // Stops the test on a mismatch, so that when parsed holds a value below, expected holds
        // one too and may be dereferenced.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->Ticks(), c.expected->Ticks());
        }
    }
    const auto utc = DateTime::Parse("2024-03-05T07:08:09Z");
    ASSERT_TRUE(utc);
    // Kind needs its own check, because comparing the dates would not show it.
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
}

TEST(DateTime, ParseExactReadsWhatToStringWrote) {
    const DateTime t = DateTime(2031, 11, 2, 21, 4, 5, 60);
    const char* formats[] = {"yyyyMMdd", "yyyy-MM-dd HH:mm:ss", "dd/MM/yyyy hh:mm:ss.fff tt", "d MMMM yyyy H:mm",
                             "ddd, dd MMM yyyy HH':'mm"};
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        const auto parsed = DateTime::ParseExact(t.ToString(format), format);
        ASSERT_TRUE(parsed);
        // Compares the text written again, not the ticks, because most formats drop part of the
        // value: "yyyyMMdd" gives "20311102", which reads back as midnight and not 21:04:05.060.
        EXPECT_EQ(parsed->ToString(format), t.ToString(format));
    }
    // Exact parsing refuses 31 February, a text one digit short of the pattern, and hour 13 on a
    // 12-hour clock.
    EXPECT_FALSE(DateTime::ParseExact("20310231", "yyyyMMdd"));
    EXPECT_FALSE(DateTime::ParseExact("2031110", "yyyyMMdd"));
    EXPECT_FALSE(DateTime::ParseExact("13:00 PM", "hh:mm tt"));
}

TEST(DateTime, OADateKnownValuesBothWays) {
    struct Case {
        DateTime date;
        double oa;
    };
    // An OLE Automation date counts days from 1899-12-30, with the time as a fraction. For
    // negative values the whole part picks the day and the fraction is added forward from its
    // midnight: -1.25 is day -1, 29 December, at 06:00, and not 18:00 on the 28th.
    const Case cases[] = {
        {DateTime(1899, 12, 30), 0.0},
        {DateTime(2020, 1, 1, 12, 0, 0), 43831.5},
        {DateTime(1900, 1, 1), 2.0},
        {DateTime(1899, 12, 29, 6, 0, 0), -1.25},  // before day 0 the fraction still counts forward
        {DateTime(1899, 12, 28, 18, 0, 0), -2.75},
        {DateTime(2024, 2, 29, 18, 0, 0), 45351.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oa);
        EXPECT_DOUBLE_EQ(c.date.ToOADate(), c.oa);
        EXPECT_EQ(DateTime::FromOADate(c.oa).Ticks(), c.date.Ticks());
    }
    // A bare time of day counts as a time on day 0.
    EXPECT_DOUBLE_EQ(DateTime(TimeSpan::TicksPerHour * 6).ToOADate(), 0.25);
    // Millisecond precision survives the round trip.
    const DateTime precise(2021, 7, 8, 9, 10, 11, 123);
    EXPECT_EQ(DateTime::FromOADate(precise.ToOADate()).Ticks(), precise.Ticks());
    // NaN throws from FromOADate, while TryFromOADate reports a value out of range by returning
    // nothing. 2958466 is the day after 9999-12-31, and -657435 falls on the last day of year 99.
    EXPECT_THROW(DateTime::FromOADate(std::numeric_limits<double>::quiet_NaN()), Engine::ArgumentException);
    EXPECT_FALSE(DateTime::TryFromOADate(2958466.0));
    EXPECT_FALSE(DateTime::TryFromOADate(-657435.0));
}

TEST(DateTime, AddRoundsToMillisecondsAndClampsMonthEnds) {
    const DateTime base(2024, 1, 31, 10, 0, 0);
    // Fractions round to the nearest millisecond with halves going away from zero: 0.4 adds
    // nothing, 0.5 adds one and -0.5 takes one away. 1.25 s is a whole 1250 ms and so stays exact
    // at 12,500,000 ticks.
    EXPECT_EQ(base.AddMilliseconds(0.4).Ticks(), base.Ticks());
    EXPECT_EQ(base.AddMilliseconds(0.5).Ticks(), base.Ticks() + TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(base.AddMilliseconds(-0.5).Ticks(), base.Ticks() - TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(base.AddSeconds(1.25).Ticks(), base.Ticks() + 12'500'000);
    EXPECT_EQ(base.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    // When the target month is too short, the day falls back to that month's last: 31 January plus
    // one month is 29 February 2024, and plus thirteen is 28 February 2025. The time of day is
    // kept.
    EXPECT_EQ(base.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(base.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(base.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(base.AddHours(-10).AddMinutes(-1), DateTime(2024, 1, 30, 23, 59, 0));
    // Arithmetic must carry the Kind over to its result.
    EXPECT_EQ(DateTime::SpecifyKind(base, DateTimeKind::Local).AddDays(1).Kind(), DateTimeKind::Local);
}

TEST(DateTime, ComparisonsIgnoreKind) {
    const DateTime a(2024, 5, 5);
    EXPECT_EQ(a, DateTime::SpecifyKind(a, DateTimeKind::Utc));
    EXPECT_LT(a, a.AddTicks(1));
    // Subtracting two dates gives a TimeSpan. With three arguments its constructor takes hours,
    // minutes and seconds; with four, days come first, so the next line adds one day and takes off
    // one second.
    EXPECT_EQ((a.AddHours(2) - a), TimeSpan(2, 0, 0));
    EXPECT_EQ(a + TimeSpan(1, 0, 0, 0) - TimeSpan(0, 0, 1), DateTime(2024, 5, 5, 23, 59, 59));
}

TEST(DateTime, LocalAndUniversalUseTheClocksOffset) {
    // A fixed offset of nine hours makes the results independent of the machine's time zone. 20:00
    // UTC then becomes 05:00 on the next day, so the date has to carry over as well.
    Engine::WallClock::SetLocalOffset(TimeSpan(9, 0, 0));
    const DateTime utc = DateTime::SpecifyKind(DateTime(2024, 1, 1, 20, 0, 0), DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 1, 2, 5, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString("HH:mm zzz K"), "05:00 +09:00 +09:00");
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // The "r" format prints universal time, so a local value is converted before it is written:
    // 05:00 on the 2nd comes out as 20:00 on the 1st.
    EXPECT_EQ(local.ToString("r"), "Mon, 01 Jan 2024 20:00:00 GMT");
    // Unspecified counts as local when going to universal time.
    EXPECT_EQ(DateTime(2024, 1, 1, 9, 0, 0).ToUniversalTime(), DateTime(2024, 1, 1));
    // The offset is static state, and without this later tests would run nine hours ahead.
    Engine::WallClock::Reset();
}

TEST(TimeSpan, ComponentsAndTotals) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
        double totalSeconds;
        const char* text;
    };
    // Each component carries the sign of the whole span, while the text shows the sign once.
    // -90061.5 s is minus one day, one hour, one minute and 1.5 seconds: every part is negative,
    // and it prints as "-1.01:01:01.5000000".
    const Case cases[] = {
        {TimeSpan(1, 1, 30, 0), 1, 1, 30, 0, 0, 91800.0, "1.01:30:00"},
        {TimeSpan::FromSeconds(630.5), 0, 0, 10, 30, 500, 630.5, "00:10:30.5000000"},
        {TimeSpan::FromSeconds(-90061.5), -1, -1, -1, -1, -500, -90061.5, "-1.01:01:01.5000000"},
        {TimeSpan(0, 0, -1), 0, 0, 0, -1, 0, -1.0, "-00:00:01"},
        {TimeSpan(23, 59, 59), 0, 23, 59, 59, 0, 86399.0, "23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
        EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds);
        EXPECT_DOUBLE_EQ(c.span.TotalMinutes(), c.totalSeconds / 60.0);
        EXPECT_DOUBLE_EQ(c.span.TotalHours(), c.totalSeconds / 3600.0);
        EXPECT_DOUBLE_EQ(c.span.TotalDays(), c.totalSeconds / 86400.0);
        EXPECT_EQ(c.span.ToString(), c.text);
    }
    // MinValue is one tick larger in size than MaxValue, so its text cannot come from simply
    // negating the span first.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpan, FactoriesRoundToMillisecondsAndGuardOverflow) {
    // Halves go away from zero here too: 2.5 ms becomes 3 ms, or 30,000 ticks, and -2.5 becomes
    // -3.
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.4).Ticks(), 20'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 30'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).Ticks(), -30'000);
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5), TimeSpan(0, 0, -90));
    // The kind of exception depends on the cause: NaN is a bad argument, while a result too large
    // for the tick count is an overflow. Negating MinValue overflows because its positive
    // counterpart is one tick past MaxValue.
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), Engine::ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), Engine::OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), Engine::OverflowException);
    EXPECT_THROW(-TimeSpan::MinValue(), Engine::OverflowException);
    // Two billion hours are 7.2e19 ticks, beyond the 64-bit limit of about 9.2e18. The constructor
    // reports that as an argument out of range, unlike the factories and operators above.
    EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0), Engine::ArgumentOutOfRangeException);
}

}  // namespace DateTimeTestLocal
