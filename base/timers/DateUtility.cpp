#include "base/timers/DateUtility.h"

#include "base/text/NumberParse.h"

#include <string>
#include <string_view>

Date DateUtility::GetDateFromEightDightNumber(int number) {
    const std::string digits = std::to_string(number);
    if (digits.size() < 8) return {};
    const std::string_view text(digits);
    // A minus sign counts as a character of the year, as the number's text reads.
    const auto part = [&](size_t from, size_t length) { return Text::ParseInt(text.substr(from, length)).value_or(0); };
    return Date{part(0, 4), part(4, 2), part(6, 2)};
}
