/*
 * Carries out the non-constexpr operations on four-component vectors, with w counted like the
 * other three. Movement and projection follow the same steps as in the 3D type, including the
 * tests that keep zero lengths out of the divisions.
 */
#include "engine/math/Vector4.h"

#include "engine/math/FloatFormat.h"
#include "engine/math/Mathf.h"

#include <ostream>
#include <stdexcept>

namespace Engine {

float Vector4::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    // The length includes w: (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8).
    return mag > kEpsilon ? *this / mag : zero;
}

std::string Vector4::ToString() const { return ToString(""); }

std::string Vector4::ToString(std::string_view format) const {
    return "(" + FormatFloat(x, format, 1) + ", " + FormatFloat(y, format, 1) + ", " + FormatFloat(z, format, 1) +
           ", " + FormatFloat(w, format, 1) + ")";
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // Reached only with a nonzero distance. From zero towards (0, 0, 3, 4) by 2, the result is (0,
    // 0, 1.2, 1.6); a negative step moves away from the target.
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
    const float sqrMag = Dot(b, b);
    // A b of zero length has no direction, and dividing by its square would give NaN.
    if (sqrMag < Mathf::Epsilon) return zero;
    return b * (Dot(a, b) / sqrMag);
}

std::ostream& operator<<(std::ostream& out, Vector4 v) { return out << v.ToString("F5"); }

}  // namespace Engine
