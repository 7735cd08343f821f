#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A signed duration in 100 ns ticks. Components split as days, then hours 0..23, minutes and
// seconds 0..59 left over; for a negative span every component is zero or negative.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Out-of-range totals throw ArgumentOutOfRangeException.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Rounded to the nearest millisecond, as the original runtime does. NaN throws
    // ArgumentException, a value past the range OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    // Overflow throws OverflowException.
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// A moment as 100 ns ticks since 0001-01-01 00:00 in the proleptic Gregorian calendar, with a
// kind. Comparisons look at the ticks only. Texts are in the invariant culture. Arguments or
// results outside 0001..9999 throw ArgumentOutOfRangeException.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // The wall clock's readings (engine/platform/WallClock.h).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    // Fractions are rounded to the nearest millisecond, as the original runtime does.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the target month's length (Jan 31 + 1 month = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan span) const;

    // Between local and universal time by the wall clock's local offset. Unspecified counts as
    // local for ToUniversalTime and as universal for ToLocalTime. Results clamp to the range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // OLE automation date: days since 1899-12-30 with the time as a fraction that, before that
    // day, counts forward from midnight (-1.25 is 1899-12-29 06:00). Millisecond precision.
    double ToOADate() const;
    // Outside (-657435, 2958466) or NaN throws ArgumentException.
    static DateTime FromOADate(double value);
    static std::optional<DateTime> TryFromOADate(double value);

    // Custom formats: y..yyyyy M..MMMM d..dddd h hh H HH m mm s ss f..fffffff F..FFFFFFF t tt
    // g K z zz zzz, ':' and '/' separators, 'quoted' and "quoted" literals, \x escapes, %x for a
    // lone specifier. One letter alone is a standard format (d D f F g G M o s t T u y).
    // A malformed format logs an error and keeps its text.
    std::string ToString(std::string_view format) const;
    std::string ToString() const { return ToString("G"); }

    // "yyyy-MM-dd HH:mm:ss" and its relatives: '-', '/' or '.' between the date fields, an
    // optional time after ' ' or 'T' (H:mm, H:mm:ss, with a fraction), an optional 'Z' (Utc).
    static std::optional<DateTime> Parse(std::string_view text);
    // Numeric specifiers only (yyyy, M, MM, d, dd, H, HH, h, hh, m, mm, s, ss, f.., tt) and literals.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeKind kind = DateTimeKind::Unspecified);

    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    struct Civil {
        int year;
        int month;
        int day;
        int dayOfYear;
    };
    Civil ToCivil() const;
    DateTime AddScaled(double value, std::int64_t millisecondsPerUnit) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
