/*
 * Stores four floats with arithmetic, comparison and interpolation, and links them to the two
 * smaller vector types by implicit conversion. The arithmetic treats w as an ordinary component,
 * so it counts in lengths, dot products and equality, and no operation here divides the others by
 * it. The operators follow the struct as free functions, and after them come the constants and the
 * constexpr bodies declared inside it.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace Engine {

// A 4D vector (homogeneous points, shader values). Equality is approximate. Converts to and from
// Vector2 and Vector3 implicitly: missing parts are zero, extra parts are dropped.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Defined below the struct, because a constexpr object needs a complete type.
    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_) {}
    // w stays 0, which in homogeneous coordinates means a direction; for a point the caller has to
    // set w to 1.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // Drops w without a perspective divide: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    // Throws std::out_of_range past index 3.
    float operator[](int index) const;
    float& operator[](int index);

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Zero when shorter than kEpsilon.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }
    void Scale(Vector4 scale) { x *= scale.x; y *= scale.y; z *= scale.z; w *= scale.w; }
    // Exact comparison with no tolerance, unlike operator==. A NaN component makes a vector
    // unequal even to itself.
    bool Equals(Vector4 other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }

    // "(1.0, 2.0, 3.0, 4.0)" by default; format as "F2", "F3", ...
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Project(Vector4 a, Vector4 b);
    // Use this for a component-wise product. No operator* takes two Vector4 values, and the
    // implicit conversion would let Vector2's operator accept them, giving a result without z and
    // w.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b);
    static constexpr Vector4 Max(Vector4 a, Vector4 b);
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// Takes the left side by reference and returns it, so the caller's variable changes and calls can
// be chained.
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Compares the squared length of the difference with about 1e-5 squared, which needs no root. w
// takes part, so a point and a direction with the same x, y and z differ.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, Vector4 v);

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
// Suits the start of a running Min, since Min(positiveInfinity, v) gives v for finite components;
// negativeInfinity does the same for Max.
inline constexpr Vector4 Vector4::positiveInfinity{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector4 Vector4::negativeInfinity{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

constexpr Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    // t is not limited here; Lerp clamps it first. Each component starts at a and adds a share of
    // the difference: w from 0 to 1 at t = 0.25 gives 0.25.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

constexpr Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    // Picks per component, so the result can mix both inputs. When a comparison involves NaN it is
    // false and b's component is taken.
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
}

constexpr Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
}

}  // namespace Engine
