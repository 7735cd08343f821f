#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

// The shortcuts of the number parsers for the cells design tables hold nearly everywhere, kept
// inline so a table row reads them without a call. Each gives nothing where it does not apply,
// and the caller then asks the full parser of base/NumberParse.h, which gives the same value
// wherever a shortcut does.
namespace Text {

// The common cell, plain digits with nothing around them, read without the general checks;
// false for anything else (up to 18 digits, so the value cannot overflow).
inline bool ParsePlainDigits(std::string_view text, std::uint64_t& magnitude) {
    if (text.empty() || text.size() > 18) return false;
    std::uint64_t value = 0;
    for (const char c : text) {
        const auto digit = static_cast<unsigned>(c - '0');
        if (digit > 9) return false;
        value = value * 10 + digit;
    }
    magnitude = value;
    return true;
}

// Unsigned plain decimals ("0.25", "12") by Clinger's fast path: when the digits and the power
// of ten are both exact in T, one division rounds correctly, so it gives what from_chars gives.
// Nothing for any other text, which the full parsers below then read.
template <std::floating_point T>
inline std::optional<T> ParseExactDecimal(std::string_view body) {
    constexpr bool isFloat = std::is_same_v<T, float>;
    constexpr std::uint64_t maxMantissa = isFloat ? (std::uint64_t{1} << 24) : (std::uint64_t{1} << 53);
    constexpr int maxPower = isFloat ? 10 : 22;
    constexpr T powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    bool point = false;
    for (const char c : body) {
        const auto digit = static_cast<unsigned>(c - '0');
        if (digit <= 9) {
            mantissa = mantissa * 10 + digit;
            if (mantissa > maxMantissa) return std::nullopt;
            ++digits;
            fraction += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || fraction > maxPower) return std::nullopt;
    return static_cast<T>(mantissa) / powers[fraction];
}

}  // namespace Text
