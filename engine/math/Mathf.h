/*
 * Gathers constants and scalar functions that keep arithmetic in float, with int overloads where
 * whole numbers must stay exact. Short functions are defined in the struct, and the list versions
 * of Min and Max follow it as constexpr, so they can be used in constant expressions from any
 * including file. Nothing here holds state; the smoothing functions carry theirs in the caller's
 * currentVelocity.
 */
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Engine {

// Single-precision scalar helpers. Angles are in degrees unless a name says radians.
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float (a denormal), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    // As maxSpeed in SmoothDamp this removes the speed limit, because the clamp range becomes
    // unbounded.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    // INT_MIN must not be passed: its negation does not fit in an int.
    static int Abs(int v) { return v < 0 ? -v : v; }

    // A comparison with NaN is false, so b is returned whenever either argument is NaN; Max
    // behaves the same way.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Mixed int and float arguments compare as floats, as they would after the implicit widening.
    template <typename A, typename B>
        requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && !std::is_same_v<A, B>)
    static constexpr float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
    // The constraint leaves two equal types to the plain overloads. After the casts both arguments
    // are float, so the call reaches the float version instead of this template again. Integers
    // beyond 2^24 may lose their last digits on the way.
    template <typename A, typename B>
        requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && !std::is_same_v<A, B>)
    static constexpr float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values);
    static constexpr int Min(std::initializer_list<int> values);
    static constexpr float Max(std::initializer_list<float> values);
    static constexpr int Max(std::initializer_list<int> values);

    // The lower bound is tested first, so with min above max a value under min still gives min. A
    // NaN value passes through unchanged.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    // Taken when the three types are not all the same, so Clamp(5, 0, 2.5f) compares as floats and
    // returns 2.5f.
    template <typename V, typename A, typename B>
        requires(std::is_arithmetic_v<V> && std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
                 !(std::is_same_v<V, A> && std::is_same_v<A, B>))
    static constexpr float Clamp(V value, A min, B max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Extrapolates outside 0 to 1: from 0 to 10 at t = 1.5 gives 15, where Lerp stops at 10.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        // Works for descending ranges too: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75. The
        // test avoids dividing by zero.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Takes the short way round the circle.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    // Turns the short way and, once within maxDelta, returns target exactly as passed, without
    // wrapping it.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Eases in and out with 3t^2 - 2t^3, whose slope is zero at both ends. From 0 to 10 at t =
    // 0.25 the weight is 0.15625, giving 1.5625.
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target. currentVelocity is the caller's state between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // Shortest signed difference in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // Rises from 0 to length and falls back, with period 2 * length: for length 2, t = 3 gives 2 -
    // |3 - 2| = 1.
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);
    // 1 for zero and positive values.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    // A quotient of two natural logs, so exact powers can come out slightly off a whole number;
    // base must not be 1.
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    // Asin and Acos return NaN outside [-1, 1], so clamp a dot product that rounding may have
    // pushed past 1.
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    // Takes y first, and uses both signs to cover the full circle from -PI to PI.
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour.
    static float Round(float f);
    // Rounds down before the cast, which alone would truncate towards zero: -1.5 gives -2, not -1.
    // For this and the next two, the result must fit in an int.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static int RoundToInt(float f) { return static_cast<int>(Round(f)); }

    // True for 0, as the bit test gives.
    static constexpr bool IsPowerOfTwo(int value) { return (value & (value - 1)) == 0; }
    // The smallest power of two not below value; 0 gives 0.
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);

    // sRGB transfer functions on one channel.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
};

constexpr float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
}

constexpr int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v < m ? v : m;
    return m;
}

constexpr float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    // Starting from the first element rather than 0 keeps all-negative lists right: {-3, -1} gives
    // -1.
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
}

constexpr int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v > m ? v : m;
    return m;
}

}  // namespace Engine
