/*
 * Stores a pair of floats and gives it arithmetic, comparison, named constants and geometric
 * helpers. Vectors are passed by value, except where an operation has to update the caller's own
 * variable. Short operations have their bodies here, and the rest are only declared. The operators
 * are free functions after the struct, followed by the constants and the longer constexpr bodies.
 * No state is shared between calls.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace Engine {

// A 2D vector or point. Equality is approximate (difference shorter than about 1e-5).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Only declared here, since the struct is incomplete until its closing brace. The inline
    // constexpr definitions below give the values and let several source files include this header
    // without duplicate definitions.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;
    // A limit on length, not on squared length; its square, 1e-10, is about what operator==
    // compares with.
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Throws std::out_of_range past index 1.
    float operator[](int index) const;
    float& operator[](int index);

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the root when lengths are only compared: a length under 3 is a sqrMagnitude under 9.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero when shorter than kEpsilon.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY) { x = newX; y = newY; }
    void Scale(Vector2 scale) { x *= scale.x; y *= scale.y; }
    // Exact, unlike operator==: (0, 0) and (0.000001, 0) are equal there but not here.
    bool Equals(Vector2 other) const { return x == other.x && y == other.y; }

    // "(1.0, 2.0)" by default; format as "F2", "F3", ...
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // Degrees in [0, 180]; 0 when either vector is near zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // A quarter turn counter-clockwise that keeps the length: (1, 0) gives (0, 1).
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b);
    static constexpr Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
// Works component by component, so (2, 3) * (4, 5) is (8, 15); the scalar product is Dot.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, Vector2 v);

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    // t is not limited, so it can run past either end: from 2 to 4, a t of 1.5 gives 5.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

constexpr Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    // Each component is chosen on its own, so the result may be neither input: (1, 5) and (3, 2)
    // give (1, 2).
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}

constexpr Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}

}  // namespace Engine
