/*
 * Carries out the 3D vector operations that need roots, trigonometry or text formatting. The
 * turning functions split their inputs into length and unit direction, rotate in the plane of the
 * two directions with the help of ArcDirection, and then put a length back. Inputs too short to
 * have a direction take a linear or zero result instead. The clamped interpolations limit t and
 * pass on to the unclamped ones.
 */
#include "engine/math/Vector3.h"

#include "engine/math/FloatFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/Perpendicular.h"

#include <ostream>
#include <stdexcept>

namespace Engine {

Vector3 AnyPerpendicular(Vector3 v) {
    // The helper axis must not be nearly parallel to v, or the cross product would shrink towards
    // zero. The 0.9 limit assumes v is about unit length: (1, 0, 0) is crossed with up and gives
    // (0, 0, 1).
    const Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, other).normalized();
}

namespace {

// Unit direction from a towards b in their plane, at right angles to a.
Vector3 ArcDirection(Vector3 a, Vector3 b, float dot) {
    // Removes the part of b that lies along a: for a = (1, 0, 0), b = (0.6, 0.8, 0) and dot 0.6,
    // (0, 0.8, 0) is left. Parallel or opposite inputs leave nothing and so define no plane, hence
    // the fallback to an arbitrary perpendicular.
    const Vector3 across = b - a * dot;
    return across.sqrMagnitude() > 1e-12f ? across.normalized() : AnyPerpendicular(a);
}

}  // namespace

float Vector3::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

std::string Vector3::ToString() const { return ToString(""); }

std::string Vector3::ToString(std::string_view format) const {
    return "(" + FormatFloat(x, format, 1) + ", " + FormatFloat(y, format, 1) + ", " + FormatFloat(z, format, 1) +
           ")";
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot product is used, so axis need not be unit length. Right to up has
    // the cross product (0, 0, 1), which lies on the side of forward.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    if (magA < kEpsilon || magB < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / magA;
    const Vector3 dirB = b / magB;
    const float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float length = Mathf::LerpUnclamped(magA, magB, t);
    // Below about 1.8 degrees the arc and the straight line nearly coincide, so blending and
    // normalizing replaces the trigonometry.
    if (dot > 0.9995f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    const float theta = std::acos(dot) * t;
    const Vector3 across = ArcDirection(dirA, dirB, dot);
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the length is 3 and theta 45 degrees, giving about
    // (2.12, 2.12, 0).
    return (dirA * std::cos(theta) + across * std::sin(theta)) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The sign test matters because squaring would hide a negative step, which has to move away
    // from the target, not snap to it. The zero test prevents a division by zero below.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float magCurrent = current.magnitude();
    const float magTarget = target.magnitude();
    if (magCurrent < kEpsilon || magTarget < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirCurrent = current / magCurrent;
    const Vector3 dirTarget = target / magTarget;
    const float dot = Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    // A negative step turns away, but never past the opposite direction.
    const float step = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
    const Vector3 across = ArcDirection(dirCurrent, dirTarget, dot);
    // A step equal to angle lands on the target direction, and angle - PI on its opposite. For
    // directions 60 degrees apart the step therefore runs from -120 to 60 degrees.
    const Vector3 dir = dirCurrent * std::cos(step) + across * std::sin(step);
    return dir * Mathf::MoveTowards(magCurrent, magTarget, maxMagnitudeDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have other than unit length: (3, 4, 0) on (2,
    // 0, 0) gives 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) { return vector - Project(vector, planeNormal); }

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: at x = 1 it gives 1 / 2.715, about 0.3683 against
    // 0.3679.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // Limiting the gap limits the speed; target is then moved to match, which is why the original
    // is saved first.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // Must follow temp, which needs the old velocity. The caller keeps the new value for the next
    // call.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never pass the original target: stop on it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero;
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) { return out << v.ToString("F5"); }

}  // namespace Engine
