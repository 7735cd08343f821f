#pragma once

#include "base/EnumNames.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Composite formatting as the game's original runtime did it, in the invariant culture:
//
//     Text::Format("{0:n0} pts, {1,-6}|{2:D2}:{3:X2} {4:0.00}", 1234567, "abc", 5, 255, 2.345)
//         -> "1,234,567 pts, abc   |05:FF 2.35"
//
// A placeholder is {index[,alignment][:format]}; "{{" and "}}" are literal braces; alignment
// counts UTF-16 units, negative pads on the right. Numbers take the standard formats D, X/x, F,
// N/n, P ("12.50 %"), E/e, G/g and R (with an optional precision), or custom formats made of
// 0 # . , % ‰ E0 'literal' "literal" \c and up to three sections (positive;negative;zero).
// Reals are first cut to 15 significant digits (floats to 7), then rounded half away from zero
// at the requested place; a result that rounds to zero loses its minus sign. Texts, characters
// and booleans ("True"/"False") ignore the format; enumerations print their member name.
//
// Nothing throws: a malformed format (lone brace, unclosed placeholder, index out of range, a
// format that does not fit the argument) is logged as an error naming the format, and Format
// returns the format text unchanged. ToString returns the value's default text instead.
namespace Text {

// One argument, held by value or, for texts, as a view that lives as long as the call.
class FormatArg {
public:
    using Value = std::variant<int, std::int64_t, std::uint64_t, double, float, bool, std::string_view, char>;

    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, FormatArg>)
    FormatArg(const T& value) : value_(Convert(value)) {}

    const Value& value() const { return value_; }

private:
    template <class T>
    static Value Convert(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char> || std::is_same_v<T, float>) {
            return value;
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value ? std::string_view(value) : std::string_view();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string_view(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= sizeof(int)) {
                return static_cast<int>(value);
            } else {
                return static_cast<std::int64_t>(value);
            }
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(!std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>,
                          "convert wide characters to UTF-8 text first");
            return static_cast<std::uint64_t>(value);
        } else if constexpr (NamedEnum<T>) {
            if (const auto name = EnumTryName(value)) return *name;
            return Convert(static_cast<std::underlying_type_t<T>>(value));  // undefined values print as numbers
        } else if constexpr (std::is_enum_v<T>) {
            return Convert(static_cast<std::underlying_type_t<T>>(value));
        } else {
            static_assert(sizeof(T) == 0, "no text form for this argument type");
        }
    }

    Value value_;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, list);
    }
}

// One value with one format, as value.ToString(format): ToString(1234, "n0") is "1,234".
std::string ToString(const FormatArg& value, std::string_view format = {});

}  // namespace Text
