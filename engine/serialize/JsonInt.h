#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Engine {

// A JSON number as the integer type T: an integer in T's range, or a real that is whole and in the
// range (3.0 is 3). A fraction is refused rather than cut, since a count or a checksum of 3.5 is a
// broken document, and a real beyond the range has no defined conversion. Anything else throws the
// library's type_error or out_of_range, which every reader of a JSON document already takes as a
// bad document.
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
        const double real = value.get<double>();
        if (std::trunc(real) != real) {
            throw nlohmann::json::type_error::create(302, "\"" + what + "\" is not a whole number", &value);
        }
        // 2 to the power of T's value bits bounds the range from above (exclusive) and, for a
        // signed T, its negative from below (inclusive); both are exact doubles.
        const double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double bottom = std::numeric_limits<T>::is_signed ? -top : 0.0;
        if (real >= bottom && real < top) return static_cast<T>(real);
    } else {
        throw nlohmann::json::type_error::create(302, "\"" + what + "\" is not a number", &value);
    }
    throw nlohmann::json::out_of_range::create(406, "\"" + what + "\" is out of range", &value);
}

// The key's value as above, or `fallback` where the object has no such key or holds null there.
template <std::integral T>
    requires(!std::same_as<T, bool>)
T JsonInt(const nlohmann::json& object, const char* key, T fallback) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? fallback : JsonInt<T>(*it, key);
}

}  // namespace Engine
