/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. Callers work in degrees, while the stored parts are sines and cosines of half the angle.
 * Special cases hand over to one another: LookRotation falls back on FromToRotation, that on
 * AngleAxis for opposite directions, and RotateTowards reaches LerpUnclamped through
 * SlerpUnclamped when the ends nearly agree.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/FloatFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/Perpendicular.h"

#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// The rotation whose matrix has the unit columns right, up and forward.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Pivot on the largest diagonal term so s never gets small.
    if (trace > 0.0f) {
        // The trace of a rotation matrix is 4*w*w - 1, so s is 4w, and a difference of mirrored
        // terms such as m21 - m12 = 4wx divides down to one part. The identity has trace 3, giving
        // s = 4 and w = 1.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x. A half turn about X has the diagonal 1, -1, -1, so s is 4 and x is 1
        // although w is 0.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Degrees wrapped into [0, 360); a tiny negative angle would otherwise round up to 360.
float WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

float Quaternion::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    // The rotation matrix is Ry * Rx * Rz, so its row 1, column 2 is -sin(x).
    const float sinX = Mathf::Clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    // Without the clamp above, rounding could push the sine past 1 and asin would return NaN.
    const float angleX = std::asin(sinX);
    float angleY;
    float angleZ;
    if (std::fabs(sinX) < 0.99999f) {
        // Both arguments carry the factor cos(x), which cancels in atan2 but vanishes towards 90
        // degrees; the cutoff falls at about 89.7.
        angleY = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        angleZ = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Gimbal lock: Y and Z turn about the same axis, so put all of it in Y.
        angleY = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        angleZ = 0.0f;
    }
    return {WrapDegrees(angleX * Mathf::Rad2Deg), WrapDegrees(angleY * Mathf::Rad2Deg),
            WrapDegrees(angleZ * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    const float sinHalf = std::sqrt(1.0f - cosHalf * cosHalf);
    // The vector part is as long as the sine of the half angle, so this division leaves a unit
    // axis. Near zero that length says nothing about direction, hence the fixed axis.
    axis = sinHalf < 1e-6f ? Vector3::right : Vector3(q.x, q.y, q.z) / sinHalf;
}

std::string Quaternion::ToString() const { return ToString(""); }

std::string Quaternion::ToString(std::string_view format) const {
    return "(" + FormatFloat(x, format, 1) + ", " + FormatFloat(y, format, 1) + ", " + FormatFloat(z, format, 1) +
           ", " + FormatFloat(w, format, 1) + ")";
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // The rightmost factor turns first: Z, X, then Y. eulerAngles inverts exactly this order, so
    // the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    const Vector3 r = Vector3::Cross(up, f);
    // An up that is zero or nearly parallel to f leaves no usable right axis.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    const Vector3 right = r.normalized();
    return FromAxes(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 a = fromDirection.normalized();
    const Vector3 b = toDirection.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    const float dot = Vector3::Dot(a, b);
    if (dot >= 1.0f - kEpsilon) return identity;
    // Opposite directions have a zero cross product and 1 + dot near 0, so no axis can be read
    // from them; a half turn about any perpendicular links them.
    if (dot <= -1.0f + kEpsilon) return AngleAxis(180.0f, AnyPerpendicular(a));
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is in proportion to
    // the sine and cosine of half the angle. At 90 degrees both are 1, and normalizing gives
    // 0.707, the cosine of 45.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        // The negated quaternion is the same rotation but lies nearer to a, so the blend takes the
        // short way.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal ends sin0 approaches zero and the weights below would lose their precision.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta0 = std::acos(Mathf::Min(dot, 1.0f));
    const float sin0 = std::sin(theta0);
    const float s0 = std::sin(theta0 * (1.0f - t)) / sin0;
    const float s1 = std::sin(theta0 * t) / sin0;
    return Normalize({a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Blend towards whichever of b and -b is nearer, so the turn takes the short way.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t});
}

// Turns by at most maxDegreesDelta: with 90 degrees to go and a limit of 30, t is 1/3. The cap at
// 1 prevents overshoot, a negative limit turns away from the target, and the zero test avoids
// dividing by zero.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Gaps below about 0.16
    // degrees count as 0, which lets RotateTowards land exactly on its target.
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) { return out << q.ToString("F5"); }

}  // namespace Engine
