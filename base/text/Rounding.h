#pragma once

#include "base/Format.h"
#include "engine/log/Debug.h"

#include <cmath>
#include <string>

// The original runtime's two midpoint roundings on doubles, independent of the FPU rounding mode.
// The digits forms scale by a power of ten first, as that runtime did, so a value whose scaled
// binary form lies just below a midpoint (1.005 at two digits) rounds down in either mode.
namespace Math {

enum class MidpointRounding { ToEven = 0, AwayFromZero = 1 };

inline double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    double result = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) result = floor + 1.0;
    return result == 0.0 ? std::copysign(0.0, value) : result;
}

inline double RoundAwayFromZero(double value) { return std::round(value); }

inline double Round(double value, MidpointRounding mode = MidpointRounding::ToEven) {
    return mode == MidpointRounding::ToEven ? RoundHalfEven(value) : RoundAwayFromZero(value);
}

// `digits` from 0 to 15; others are clamped after an error log.
inline double Round(double value, int digits, MidpointRounding mode = MidpointRounding::ToEven) {
    constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15) {
        Engine::Debug::LogError(Text::Format("Round: digits {0} outside 0 to 15", digits));
        digits = digits < 0 ? 0 : 15;
    }
    if (!(std::fabs(value) < 1e16)) return value;  // already whole, or not finite
    const double power = Powers[digits];
    return Round(value * power, mode) / power;
}

}  // namespace Math
