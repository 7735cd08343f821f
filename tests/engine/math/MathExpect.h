/*
 * Gives tests comparisons for vectors and rotations that return an assertion result, so a failure
 * prints both values and how they differ.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace MathExpect {

// Each axis is compared by itself, so the tolerance is a box and not a distance. A NaN or infinite
// component in actual fails whatever the tolerance.
inline testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    const bool finite = std::isfinite(actual.x) && std::isfinite(actual.y) && std::isfinite(actual.z);
    if (finite && std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation, either sign. Measured in double from the chord between the unit quaternions, which
// stays precise for tiny angles where an acos of the dot product does not.
inline testing::AssertionResult SameRotation(Engine::Quaternion actual, Engine::Quaternion expected,
                                             double degrees = 1e-2) {
    const double a[4] = {actual.x, actual.y, actual.z, actual.w};
    const double b[4] = {expected.x, expected.y, expected.z, expected.w};
    double na = 0, nb = 0;
    for (int i = 0; i < 4; ++i) {
        // The lengths are divided out below, so inputs that are not quite unit length do not
        // distort the angle.
        na += a[i] * a[i];
        nb += b[i] * b[i];
    }
    na = std::sqrt(na);
    nb = std::sqrt(nb);
    double minus = 0, plus = 0;
    for (int i = 0; i < 4; ++i) {
        minus += (a[i] / na - b[i] / nb) * (a[i] / na - b[i] / nb);
        plus += (a[i] / na + b[i] / nb) * (a[i] / na + b[i] / nb);
    }
    // q and -q are the same rotation, so the shorter of the chords to b and to -b counts.
    const double chord = std::sqrt(std::min(minus, plus));
    // The chord is 2 * sin(angle / 4): for 90 degrees it is 0.765, and asin(0.383) is 22.5
    // degrees, times 4. For a zero quaternion the chord is NaN, min then returns 1.0, and the
    // resulting 360 degrees fail the default limit.
    const double angle = 4.0 * std::asin(std::min(1.0, chord / 2.0)) * 180.0 / 3.14159265358979323846;
    if (std::isfinite(angle) && angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace MathExpect
