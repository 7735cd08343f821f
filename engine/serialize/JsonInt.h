#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Engine {

// A JSON number as the integer type T. A whole number must lie in T's range; a real is cut to its
// whole part, as the library's own conversion does, but only where that part lies in the range:
// beyond it the conversion is undefined. Anything else throws the library's type_error or
// out_of_range, which every reader of a JSON document already takes as a bad document.
template <std::integral T>
    requires(!std::same_as<T, bool>)
T JsonInt(const nlohmann::json& value, const std::string& what) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (std::in_range<T>(n)) return static_cast<T>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (std::in_range<T>(n)) return static_cast<T>(n);
    } else if (value.is_number_float()) {
        // 2 to the power of T's value bits bounds the range from above (exclusive) and, for a
        // signed T, its negative from below (inclusive); both are exact doubles.
        const double whole = std::trunc(value.get<double>());
        const double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double bottom = std::numeric_limits<T>::is_signed ? -top : 0.0;
        if (whole >= bottom && whole < top) return static_cast<T>(whole);
    } else {
        throw nlohmann::json::type_error::create(302, "\"" + what + "\" is not a number", &value);
    }
    throw nlohmann::json::out_of_range::create(406, "\"" + what + "\" is out of range", &value);
}

// The key's value as above, or `fallback` where the object has no such key.
template <std::integral T>
    requires(!std::same_as<T, bool>)
T JsonInt(const nlohmann::json& object, const char* key, T fallback) {
    const auto it = object.find(key);
    return it == object.end() ? fallback : JsonInt<T>(*it, key);
}

}  // namespace Engine
