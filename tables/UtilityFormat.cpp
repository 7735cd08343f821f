// Manage::Utility: numbers, times and money as the screens show them.
#include "tables/Utility.h"

#include "base/text/Utf16.h"
#include "engine/platform/DateTime.h"
#include "tables/ExpireTimer.h"
#include "tables/UIColor.h"
#include "tables/content/CommonMoneyTypeTBL.h"

#include <cmath>
#include <limits>

namespace Manage {

namespace {

// These sizes serve both as divisors in ToTimeString and as thresholds against TimeParts::total.
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;
constexpr int SecondsPerMonth = 2592000;  // 30 days

// A float or double cut toward zero, held inside the 64-bit range; NaN gives 0.
template <class Real>
std::int64_t TruncateSaturated(Real value) {
    // NaN has to go first: it fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer has no exact float or double form and rounds up to 2^63, one past
    // the range. That is why the test below uses >= and not >.
    constexpr Real limit = static_cast<Real>(std::numeric_limits<std::int64_t>::max());
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Undoes the callers' scaling by 10^precision. With truncated 1234 and precision 2, b is 0.01 and
// the built format "{0:F2}%" gives "12.34%". The precision must not be negative, which both
// callers ensure.
std::string PercentText(std::int64_t truncated, int precision) {
    const double b = std::pow(10.0, -precision);
    return Text::Format("{0:F" + std::to_string(precision) + "}%", static_cast<double>(truncated) * b);
}

// A remaining time split into the parts the texts show.
struct TimeParts {
    // The whole span in seconds chooses which form is shown; the parts below only fill it in.
    double total = 0;
    int days = 0, hours = 0, minutes = 0, seconds = 0;

    explicit TimeParts(Engine::TimeSpan span)
        : total(span.TotalSeconds()),
          days(span.Days()),
          hours(span.Hours()),
          minutes(span.Minutes()),
          seconds(span.Seconds()) {}
};

// The string ids of one family of two-unit remaining-time texts.
struct ExpireIds {
    // Filled by position, from the largest unit down, so the order here must match the
    // initialisers of ExpireTimerIds and ExpireRemainIds.
    int daysHours, hoursMinutes, minutesSeconds, secondsOnly;
};

// Tests the largest unit first and shows it with the next smaller one. A total of 90000 seconds
// passes the day test and shows 1 day and 1 hour.
std::string ExpireText(const TimeParts& t, const ExpireIds& ids) {
    // Strict bounds: exactly one day left already shows the hours form.
    if (t.total > SecondsPerDay) return Utility::GetStringFormat(ids.daysHours, t.days, t.hours);
    if (t.total > SecondsPerHour) return Utility::GetStringFormat(ids.hoursMinutes, t.hours, t.minutes);
    if (t.total > SecondsPerMinute) return Utility::GetStringFormat(ids.minutesSeconds, t.minutes, t.seconds);
    // A timer that has run out may have a negative total; it shows 0 seconds.
    return Utility::GetStringFormat(ids.secondsOnly, t.total > 0 ? t.seconds : 0);
}

// Every part is padded to two digits and carries its own trailing space, so 125 seconds becomes
// "02 ", " : " and "05 " joined.
std::string ColonText(const TimeParts& t) {
    const auto part = [](int value) { return Text::Format("{0:D2} ", value); };
    std::string text;
    // The thresholds nest: when a larger unit is shown, all smaller ones are too. So each
    // separator needs to look only at the flag of the unit just above it.
    const bool hasDays = t.total > SecondsPerDay;
    const bool hasHours = t.total > SecondsPerHour;
    const bool hasMinutes = t.total > SecondsPerMinute;
    if (hasDays) text += part(t.days);
    if (hasHours) text += (hasDays ? " : " : "") + part(t.hours);
    if (hasMinutes) text += (hasHours ? " : " : "") + part(t.minutes);
    // Seconds are written in every case, so the text is never empty; a total of zero or less gives
    // "00 ".
    text += (hasMinutes ? " : " : "") + part(t.total > 0 ? t.seconds : 0);
    return text;
}

constexpr ExpireIds ExpireTimerIds{1000005, 1000006, 1000007, 1000004};
constexpr ExpireIds ExpireRemainIds{1000012, 1000013, 1000014, 1000011};

}  // namespace

std::string Utility::GetNumberString(std::int64_t value) { return Text::Format("{0:n0}", value); }

std::string Utility::GetMoneyText(std::int64_t value) { return GetNumberString(value); }

// Takes a fraction and cuts the extra decimals without rounding: 0.1299 with precision 1 scales to
// 129.9, is cut to 129 and shows "12.9%". Unlike the overload with part and whole, it does not
// clamp, so values above 1 show more than 100 percent.
std::string Utility::GetPercentString(float value, int precision) {
    if (precision < 0) precision = 0;  // a negative count of decimals names no format
    const double a = std::pow(10.0, precision);
    // This product is computed in float, while the other overload multiplies in double. Changing
    // the width can move a value across a whole number and so change the last digit shown.
    const float t = static_cast<float>(a) * value * 100.0f;
    return PercentText(TruncateSaturated(t), precision);
}

std::string Utility::GetPercentString(float part, float whole, int precision) {
    if (precision < 0) precision = 0;
    float r = part / whole;
    if (std::isnan(r)) r = 0.0f;  // 0 / 0 shows 0 percent
    // Keeps the share between 0 and 100 percent. A positive part over a whole of 0 divides to
    // infinity and ends as 1, shown as 100 percent.
    r = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
    const double a = std::pow(10.0, precision);
    return PercentText(TruncateSaturated(a * r * 100.0), precision);
}

// Shortens by thousands and drops the rest without rounding, so 1999 is shown as 1 with the text
// of id 1050086. Zero and negative values are written out in full.
std::string Utility::GetNotationString(std::int64_t value) {
    if (value < 1) return Text::ToString(value);
    int divisions = 0;
    // 12345678 becomes 12345 and then 12, with divisions at 2, which selects id 1050087.
    while (value > 999) {
        value /= 1000;
        ++divisions;
    }
    switch (divisions) {
        case 0: return Text::ToString(value);
        case 1: return GetStringFormat(1050086, value);
        case 2: return GetStringFormat(1050087, value);
        case 3: return GetStringFormat(1050088, value);
        // Reached from 1000000000000 up, where a fourth division is needed and no text id is
        // assigned.
        default: return "-";
    }
}

// Returns only the ending, without the number; GetOrdinalNumberString puts the two together.
std::string Utility::GetOrdinalNumberShortenString(int number) {
    const int m = number % 100;  // the sign follows the number, so negatives take the last form
    int id = 1100085;
    // The last two digits decide. 21 takes the first form, but 11, 12 and 13 keep the default, and
    // so do 111, 112 and 113.
    if (m != 11 && m % 10 == 1) {
        id = 1100082;
    } else if (m != 12 && m % 10 == 2) {
        id = 1100083;
    } else if (m % 10 == 3 && m != 13) {
        id = 1100084;
    }
    return GetStringFormat(id);
}

std::string Utility::GetOrdinalNumberString(int number) {
    return Text::Format("{0}{1}", number, GetOrdinalNumberShortenString(number));
}

// The limit counts UTF-16 units, not bytes, so a Hangul syllable counts as one. The dots come on
// top of it: a cut text is calcLength + 3 units long.
std::string Utility::GetEllipsisString(std::string_view text, int calcLength) {
    if (calcLength < 0) calcLength = 0;
    if (Text::Utf16Length(text) <= calcLength) return std::string(text);
    return Text::Utf16Substring(text, 0, calcLength) + "...";
}

// Grades 1 to 5 use ids 1100047 to 1100051; any other grade gets the text of id 0.
std::string Utility::GetTierNameByGrade(int grade) {
    return grade >= 1 && grade <= 5 ? GetString(1100046 + grade) : GetString(0);
}

std::string Utility::ToTimeString(int seconds) {
    // Parts cut toward zero, as a time span splits a duration.
    const int d = seconds / SecondsPerDay;
    // Division and remainder run left to right. For 90061 seconds, 25 whole hours leave 1 after
    // the day is taken out, and the result is 1 day, 1 hour, 1 minute and 1 second.
    const int h = seconds / SecondsPerHour % 24;
    const int m = seconds / SecondsPerMinute % 60;
    const int s = seconds % 60;
    const auto two = [](std::string first, std::string second) { return Text::Format("{0} {1}", first, second); };
    // These bounds are inclusive, unlike those in ExpireText: exactly 86400 seconds takes the days
    // form here.
    if (d >= 1) return two(GetStringFormat(1000001, d), GetStringFormat(1000002, h));
    if (h >= 1) return two(GetStringFormat(1000002, h), GetStringFormat(1000003, m));
    if (m >= 1) return two(GetStringFormat(1000003, m), GetStringFormat(1000004, s));
    if (s >= 0) return GetStringFormat(1000004, s);
    return {};
}

std::string Utility::ToExpireTimerString(const ExpireTimer& timer) {
    return ExpireText(TimeParts(timer.remainTime()), ExpireTimerIds);
}

// Splits and selects just as ToExpireTimerString does; only the family of text ids differs.
std::string Utility::ToExpireTimerString_Remain(const ExpireTimer& timer) {
    return ExpireText(TimeParts(timer.remainTime()), ExpireRemainIds);
}

std::string Utility::ToExpireTimerString_Colon(const ExpireTimer& timer) {
    return ColonText(TimeParts(timer.remainTime()));
}

std::string Utility::ToExpireTimerString_Colon(int seconds) {
    // The product is taken in 64 bits because the tick count of a long duration does not fit an
    // int.
    return ColonText(TimeParts(Engine::TimeSpan(static_cast<std::int64_t>(seconds) * Engine::TimeSpan::TicksPerSecond)));
}

// Only state 0 looks at seconds; the other states have fixed texts. With state 0, 9000 seconds
// shows the hours form with 2, since only the largest unit is given.
std::string Utility::GetUserConnectState(int state, int seconds) {
    if (state == 2) return GetString(1101011);
    if (state != 0) return GetString(1101010);
    ExpireTimer timer;
    timer.Active(seconds);
    const TimeParts t(timer.remainTime());
    if (t.total > SecondsPerMonth) return GetString(1101016);
    if (t.total > SecondsPerDay) return GetStringFormat(1101015, t.days);
    if (t.total > SecondsPerHour) return GetStringFormat(1101014, t.hours);
    if (t.total > SecondsPerMinute) return GetStringFormat(1101013, t.minutes);
    return GetString(1101012);
}

// Unknown numbers become Max, for which GetMoneyValue and GetMoneyString return an empty text.
MoneyType Utility::ConvertMoneyType(int type) {
    switch (type) {
        case 0: return MoneyType::Gold;
        case 1: return MoneyType::Cash;
        default: return MoneyType::Max;
    }
}

std::string Utility::GetMoneyValue(MoneyType type, std::int64_t value, bool grouping) {
    // The amount reaches the text as finished digits, so the choice of grouping is made here and
    // not in the string table.
    const std::string amount = grouping ? GetMoneyText(value) : Text::ToString(value);
    switch (type) {
        case MoneyType::Gold: return GetStringFormat(100101, amount);
        case MoneyType::Cash: return GetStringFormat(100102, amount);
        default: return {};
    }
}

std::string Utility::GetMoneyString(MoneyType type) {
    switch (type) {
        case MoneyType::Gold: return "C_CASH_001";
        case MoneyType::Cash: return "C_CASH_002";
        default: return {};
    }
}

std::string Utility::GetMoneyIconName(MoneyType type, bool cost) {
    const CommonMoneyTypeData* row = CommonMoneyTypeTBL::GetData(type);
    if (!row) return {};
    return cost ? row->costIconName : row->moneyIconName;
}

std::string Utility::GetWithdrawalComment() { return GetString(936331); }

std::string Utility::GetWithdrawalText() {
    std::string text = UIColor(149, 210, 255).ToString(GetString(936364));
    text += "\n" + UIColor(255, 0, 0).ToString(GetString(936365));
    text += "\n\n" + GetString(936366);
    text += "\n" + GetString(936367);
    text += "\n\n" + GetString(936368);
    // Each id goes on its own line, so the three texts must keep consecutive ids in display order.
    for (int id = 936369; id <= 936371; ++id) text += "\n" + GetString(id);
    return text;
}

}  // namespace Manage
