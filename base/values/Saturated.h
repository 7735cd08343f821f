#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Math {

// A sum or product taken in 64 bits, brought back to int at the nearer end of its range: counts
// and values that come from the server or the tables must not wrap (a wrapped count turns a
// large stock into none).
inline int SaturatedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Math
