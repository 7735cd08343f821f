/*
 * Turns text into reals, integers and booleans, reporting malformed input through the return
 * value. Reals pass through the special words, the sign, an exact fast path and a grammar check
 * before from_chars sees them. Integers come out as a sign and a 64-bit magnitude, with no check
 * against a narrower type.
 */
#include "base/text/NumberParse.h"

#include "base/NumberFastPath.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <system_error>

namespace Text {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Checks "digits[.digits][(e|E)[sign]digits]" with at least one mantissa digit, so that
// from_chars sees only what the runtime accepts (no "inf", no hexadecimal).
bool IsDecimalReal(std::string_view body) {
    std::size_t i = 0, mantissaDigits = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, ++mantissaDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) ++i, ++mantissaDigits;
    }
    // "1." and ".5" pass, while "." and an empty body fail here.
    if (mantissaDigits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        const std::size_t expStart = i;
        while (i < body.size() && IsDigit(body[i])) ++i;
        if (i == expStart) return false;
    }
    return i == body.size();
}

// Whether an out-of-range decimal text is too small (true) rather than too large.
bool Underflows(std::string_view body) {
    // For "0.001e-50" the zeros and the 1 after the point bring this to -3, and the exponent makes
    // -53, so the text is too small. "123e400" gives 2 + 400 and is too large.
    long long position = 0;  // decimal exponent of the first significant digit, before the exponent part
    bool seenPoint = false, seenDigit = false;
    std::size_t i = 0;
    for (; i < body.size() && body[i] != 'e' && body[i] != 'E'; ++i) {
        const char c = body[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenDigit && c == '0') {
            if (seenPoint) --position;
        } else if (!seenDigit) {
            seenDigit = true;
            if (seenPoint) --position;
        } else if (!seenPoint) {
            ++position;
        }
    }
    long long exponent = 0;
    if (i < body.size()) {
        bool negative = false;
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
        for (; i < body.size(); ++i) {
            // Growth stops at six digits, so a very long exponent cannot overflow; the sign of the
            // sum is all that matters.
            if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return position + exponent < 0;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = TrimBlanks(text);
    // These words match only in this exact spelling, and before the sign is split off, so the
    // negative one needs its own test.
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        // from_chars accepts no leading plus, so the sign is taken off here and applied at the
        // end; "-0" thus keeps its negative zero.
        text.remove_prefix(1);
    }
    if (auto exact = ParseExactDecimal<T>(text)) return negative ? -*exact : *exact;
    if (!IsDecimalReal(text)) return std::nullopt;

    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both extremes give this one error. As a double, "1e-400" becomes 0 while "1e400" gives
    // nothing.
    if (ec == std::errc::result_out_of_range) {
        if (!Underflows(text)) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

// On false the outputs may hold a partly read number, so use them only after true. "-0" succeeds
// with negative set and magnitude 0.
bool ParseIntegerParts(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    text = TrimBlanks(text);
    negative = false;
    magnitude = 0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, since unsigned arithmetic would wrap silently. After
        // 1844674407370955161 a 5 still fits and reaches the maximum, but a 6 is refused.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimBlanks(text);
    // Only the text is lowered, so the word passed in must already be lower case.
    const auto equalsIgnoreCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase("true")) return true;
    if (equalsIgnoreCase("false")) return false;
    return std::nullopt;
}

}  // namespace Text
