/*
 * Implements the 2D vector operations that need square roots, angles, checks or text. Several
 * share a pattern: compare squared lengths first, and divide by a length only once it is known not
 * to be zero. SmoothDamp is the one that carries state between calls, through the velocity its
 * caller keeps.
 */
#include "engine/math/Vector2.h"

#include "engine/math/FloatFormat.h"
#include "engine/math/Mathf.h"

#include <ostream>
#include <stdexcept>

namespace Engine {

float Vector2::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2 index!");
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2 index!");
    }
}

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // Vectors too short to give a reliable direction become zero.
    return mag > kEpsilon ? *this / mag : zero;
}

std::string Vector2::ToString() const { return ToString(""); }

std::string Vector2::ToString(std::string_view format) const {
    return "(" + FormatFloat(x, format, 1) + ", " + FormatFloat(y, format, 1) + ")";
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product gives the turn's sign: from (1, 0) to (0, 1) it is 1, so the result is
    // +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Squaring drops the sign of the step, so it is tested separately; a negative step moves away
    // from the target. A zero distance must return here, before the division below.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From (0, 0) towards (3, 4) with a step of 1 this gives (0.6, 0.8).
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // Expects a unit normal: (1, -1) reflected off (0, 1) gives (1, 1).
    return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // The polynomial approximates e to the power x, so decay stands for exp(-x) without calling
    // it.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    // Limiting the remaining distance limits the speed; the target is then moved to match the
    // shortened gap, and the real one is kept for the overshoot test.
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;
    // Never pass the original target: stop on it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero;
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << v.ToString("F5"); }

}  // namespace Engine
