#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Number parsing in the invariant style of the game's original runtime, whatever the process
// locale: blanks (space, tab, line breaks) are allowed only around the number, one leading sign,
// "." as the decimal point, an exponent for reals. A text that is not a number, or a number that
// does not fit the type, gives nothing; nothing here throws or logs (callers know the context).
namespace Text {

// Reads "[blanks][sign]digits[blanks]"; false for anything else or more than 64 bits.
bool ParseIntegerParts(std::string_view text, bool& negative, std::uint64_t& magnitude);

template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ParseIntegerParts(text, negative, magnitude)) return std::nullopt;
    if (negative) {
        if (magnitude == 0) return T{0};  // "-0" is zero even for unsigned types
        if constexpr (std::is_signed_v<T>) {
            const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) return std::nullopt;
            return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        } else {
            return std::nullopt;
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(magnitude);
}

inline std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
inline std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
inline std::optional<unsigned> ParseUInt(std::string_view text) { return ParseInteger<unsigned>(text); }
inline std::optional<std::uint64_t> ParseUInt64(std::string_view text) { return ParseInteger<std::uint64_t>(text); }
inline std::optional<std::uint8_t> ParseByte(std::string_view text) { return ParseInteger<std::uint8_t>(text); }

// Rounds to the nearest float or double of the decimal text. "NaN", "Infinity" and "-Infinity"
// are accepted as written; a finite text too large for the type fails, a too small one gives zero.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Text
