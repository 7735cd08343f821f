/*
 * Does calendar and duration arithmetic on a single 64-bit tick count, where tick 0 of a date is
 * midnight on 0001-01-01. Dates are checked and turned into ticks on the way in, and split back
 * into year, month and day only when asked. Date arithmetic ends in a range check that throws,
 * while conversions between local and universal time clamp to the range instead. Floating-point
 * amounts are rounded to whole milliseconds before they become ticks. The last part converts to
 * and from OLE dates, whose negative values need their time of day mirrored.
 */
#include "engine/platform/DateTime.h"

#include "engine/log/Exception.h"
#include "engine/platform/WallClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace Engine {

namespace {

constexpr std::int64_t MillisPerDay = 86'400'000;
constexpr std::int64_t DaysPerYear = 365;
// Leap rules as block lengths: 4 years are 1461 days, 100 years 36524 (one leap day dropped) and
// 400 years 146097 (one put back). ToCivil divides by these in turn.
constexpr std::int64_t DaysPer4Years = DaysPerYear * 4 + 1;
constexpr std::int64_t DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr std::int64_t DaysPer400Years = DaysPer100Years * 4 + 1;
// Years 1 to 1900 hold 693960 days. Taking off the 365 of 1900 and 2 more gives 693593, the day
// number of 1899-12-30.
constexpr std::int64_t DaysTo1899 = DaysPer400Years * 4 + DaysPer100Years * 3 - 367;
// The + 1 makes this an exclusive limit, so tests against it refuse equality.
constexpr std::int64_t MaxMillis = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;
// 1899-12-30, day 0 of the OLE calendar.
constexpr std::int64_t OADateEpochTicks = DaysTo1899 * TimeSpan::TicksPerDay;
// Year 100, the earliest date the OLE calendar has.
constexpr std::int64_t OADateMinTicks = (DaysPer100Years - DaysPerYear) * TimeSpan::TicksPerDay;
// Both limits are exclusive. Year 100 starts at day -657434, and the limit lies one day lower
// because times on that day run downwards, such as -657434.75. The upper limit is the day after
// 9999-12-31.
constexpr double OADateMinAsDouble = -657435.0;
constexpr double OADateMaxAsDouble = 2958466.0;

// Entry m is the number of days before month m + 1, so month m has days[m] - days[m - 1] days. The
// 13th entry, the year's length, makes that work for December and ends ToCivil's month search.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysToMonth(bool leap) { return leap ? DaysToMonth366 : DaysToMonth365; }

[[noreturn]] void ThrowUnrepresentable() {
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
}

// Example: 2024-03-01 has 2023 full years before it, so 738395 + 505 - 20 + 5 = 738885 days.
// Adding 60 for January and February and 0 for the first of the month gives day 738945.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const auto& days = DaysToMonth(DateTime::IsLeapYear(year));
    // A day past the month's end is refused, not carried over: for 2023-02-29 the month has 59 -
    // 31 = 28 days.
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// 24:00 and a 60th second are refused, so the result stays below one day and can be added to any
// date's ticks.
std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

// For time zone shifts, where a date within an offset of either end of the range stops at that end
// instead of throwing.
std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Signed overflow is undefined in C++, so it has to be detected by the builtin and not by looking
// at the sum afterwards.
std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return sum;
}

// Both the span factories and the date adders round to whole milliseconds.
std::int64_t RoundToMillis(double value, double scale) {
    // Halves go away from zero, as the cast cuts towards zero: 2.5 becomes 3.0 and then 3, -2.5
    // becomes -3. The caller must check the range first, since casting a double that does not fit
    // is undefined.
    return static_cast<std::int64_t>(value * scale + (value >= 0 ? 0.5 : -0.5));
}

// FromSeconds(0.0625) gives 62.5 + 0.5 = 63 milliseconds. The limit is tested before the cast and
// the multiplication, which could both overflow.
TimeSpan Interval(double value, double scale) {
    // NaN needs its own test because it compares false with both limits and would reach the cast.
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double Limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (millis > Limit || millis < -Limit) throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Parts may be negative or exceed their usual range: 25 hours and -30 minutes make 24:30. The
// 64-bit parameters widen the constructors' ints before any multiplication. Too long a span throws
// ArgumentOutOfRangeException here, where Interval throws OverflowException.
TimeSpan SpanFromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                       std::int64_t milliseconds) {
    const std::int64_t totalMillis = ((days * 86400 + hours * 3600 + minutes * 60 + seconds) * 1000) + milliseconds;
    constexpr std::int64_t Limit = INT64_MAX / TimeSpan::TicksPerMillisecond;
    if (totalMillis > Limit || totalMillis < -Limit) {
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(totalMillis * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(SpanFromParts(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(SpanFromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

// The Total methods give the whole span in one unit, fraction included: 90 minutes is 1.5 hours.
// Multiplying by the reciprocal can differ from a division in the last bit.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) throw OverflowException("The duration cannot be returned for TimeSpan.MinValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const { return TimeSpan(CheckedAdd(ticks_, other.ticks_)); }

// Not written as Add of Negate, because Negate throws for the minimum value even where the
// difference fits: -1 minus the minimum is exactly the maximum.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(difference);
}

// One day, 2 hours, 3 minutes and 4.5 seconds give "1.02:03:04.5000000". The days appear only when
// not zero, and the fraction is either absent or seven digits long.
std::string TimeSpan::ToString() const {
    // Work on the magnitude in unsigned form: MinValue has no positive counterpart.
    const bool negative = ticks_ < 0;
    // Adding 1 before negating keeps the minimum value in range, and the 1 is put back in unsigned
    // form: -5 goes to -4, 4 and then 5.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1 : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    char buffer[64];
    // `length` is where the next piece starts, over the previous terminator.
    int length = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
    if (days != 0) length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.", static_cast<unsigned long long>(days));
    length += std::snprintf(buffer + length, sizeof buffer - length, "%02d:%02d:%02d",
                            static_cast<int>(rest / TicksPerHour), static_cast<int>(rest / TicksPerMinute % 60),
                            static_cast<int>(rest / TicksPerSecond % 60));
    if (rest % TicksPerSecond != 0) {
        std::snprintf(buffer + length, sizeof buffer - length, ".%07d", static_cast<int>(rest % TicksPerSecond));
    }
    return buffer;
}

// Keeps ticks_ within 0 to MaxTicks, which AddTicks relies on. `kind` is only a label here and
// shifts nothing.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

// No range check on the sum: both helpers throw on bad parts, and a valid date plus less than a
// day stays in range.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime DateTime::Now() { return WallClock::Now(); }
DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }
DateTime DateTime::Today() { return WallClock::Now().Date(); }

// 2024 and 2000 are leap years, 1900 is not. Years outside 1 to 9999 throw, and DaysInMonth leaves
// its year check to this.
bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month is checked before it is used as an index into the table.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const auto& days = DaysToMonth(IsLeapYear(year));
    return days[month] - days[month - 1];
}

// Peels off 400, 100, 4 and 1-year blocks, keeping the remaining days in `n`. Day 738945 gives 5
// blocks of 400, 0 of 100, 5 of 4 and 3 single years, with 60 days left: year 2000 + 20 + 3 + 1 =
// 2024, day of year 61, which is March 1.
DateTime::Civil DateTime::ToCivil() const {
    std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    // With 146096 days left, 146096 / 36524 is 4, though a cycle has only centuries 0 to 3.
    // Without the cap, December 31 of a year such as 2000 would come out in the next year. The cap
    // on y1 does the same for day 1460 of a 4-year block.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / DaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * DaysPerYear;

    Civil civil{};
    civil.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    civil.dayOfYear = static_cast<int>(n + 1);
    // The fourth year of a block is leap, except in a century's last block (y4 is 24) unless that
    // century closes the cycle. 1900 has y100 = 2 and is not leap; 2000 has y100 = 3 and is.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = DaysToMonth(leap);
    int month = 1;
    while (n >= days[month]) ++month;
    civil.month = month;
    civil.day = static_cast<int>(n - days[month - 1] + 1);
    return civil;
}

// Each of these four getters runs the full conversion again.
int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::DayOfYear() const { return ToCivil().dayOfYear; }

// Needs an enum that numbers Sunday 0 to Saturday 6: day 738945 gives 738946 % 7 = 5, a Friday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

// Compares against the room left on each side instead of adding first, so that even an extreme
// `ticks` cannot overflow the sum.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) ThrowUnrepresentable();
    return DateTime(ticks_ + ticks, kind_);
}

// The range is tested in floating point first, so RoundToMillis gets a value that fits its cast;
// AddTicks then makes the exact check against this date. Amounts under half a millisecond add
// nothing.
DateTime DateTime::AddScaled(double value, std::int64_t millisecondsPerUnit) const {
    if (std::isnan(value)) ThrowUnrepresentable();
    const double scaled = value * static_cast<double>(millisecondsPerUnit);
    if (scaled <= -static_cast<double>(MaxMillis) || scaled >= static_cast<double>(MaxMillis)) ThrowUnrepresentable();
    return AddTicks(RoundToMillis(value, static_cast<double>(millisecondsPerUnit)) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, MillisPerDay); }

// Counts months from 0 and cuts the day to the new month's length: January 31, 2024 plus one month
// is February 29. Time of day and kind are kept.
DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    const Civil civil = ToCivil();
    const int index = civil.month - 1 + months;
    // Division in C++ cuts towards zero, so negative values are moved down by 11 to round down.
    // January minus one month has index -1, giving (-1 - 11) / 12 = -1 year and month 12.
    int year = civil.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    const int month = ((index % 12) + 12) % 12 + 1;
    // Tested before DaysInMonth, which would throw its own message for such a year.
    if (year < 1 || year > 9999) ThrowUnrepresentable();
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

// The limit keeps years * 12 from overflowing and within what AddMonths takes. February 29 lands
// on February 28 in a common year.
DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) ThrowUnrepresentable();
    return AddMonths(years * 12);
}

// The minimum value cannot be negated, so it is refused before the minus sign.
DateTime DateTime::Subtract(TimeSpan span) const {
    if (span.Ticks() == INT64_MIN) ThrowUnrepresentable();
    return AddTicks(-span.Ticks());
}

// Any kind other than Utc is read as local time. ToLocalTime mirrors this and reads any kind other
// than Local as universal.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks_ - WallClock::LocalOffset().Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + WallClock::LocalOffset().Ticks()), DateTimeKind::Local);
}

// Tick 0 maps to 0.0, and 06:00 on 0001-01-01 to 0.25. Other dates before year 100 throw.
double DateTime::ToOADate() const {
    std::int64_t value = ticks_;
    if (value == 0) return 0.0;
    // A bare time of day counts as that time on the OLE calendar's day 0.
    if (value < TimeSpan::TicksPerDay) value += OADateEpochTicks;
    if (value < OADateMinTicks) throw OverflowException("Not a legal OleAut date.");
    std::int64_t millis = (value - OADateEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (millis < 0) {
        // Before day 0 the fraction still counts forward: -1.25 is 06:00 of day -1.
        const std::int64_t fraction = millis % MillisPerDay;
        // Example: 06:00 on 1899-12-29 is -64,800,000 ms, which is also the fraction. Subtracting
        // (86,400,000 - 64,800,000) * 2 gives -108,000,000, or -1.25 days.
        if (fraction != 0) millis -= (MillisPerDay + fraction) * 2;
    }
    return static_cast<double>(millis) / MillisPerDay;
}

std::optional<DateTime> DateTime::TryFromOADate(double value) {
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(value < OADateMaxAsDouble && value > OADateMinAsDouble)) return std::nullopt;
    std::int64_t millis = RoundToMillis(value, static_cast<double>(MillisPerDay));
    // Undoes the mirroring in ToOADate: -1.25 is -108,000,000 ms with remainder -21,600,000, and
    // subtracting twice that gives -64,800,000, which is 06:00 on the day before day 0.
    if (millis < 0) millis -= (millis % MillisPerDay) * 2;
    millis += OADateEpochTicks / TimeSpan::TicksPerMillisecond;
    // Still needed after the first test, since rounding can lift a value just under the upper
    // limit to the first millisecond past the range.
    if (millis < 0 || millis >= MaxMillis) return std::nullopt;
    return DateTime(millis * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromOADate(double value) {
    if (auto date = TryFromOADate(value)) return *date;
    throw ArgumentException("Not a legal OleAut date.");
}

}  // namespace Engine
