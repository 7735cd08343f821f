/*
 * Builds planes and tests points and rays against them, using Dot(normal, p) + distance = 0 for
 * points p on the plane. The constructors normalize the normal first and then derive distance from
 * it, unless distance is given.
 */
#include "engine/math/Plane.h"

#include "engine/math/FloatFormat.h"
#include "engine/math/Mathf.h"

#include <ostream>

namespace Engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()) {
    distance = -Vector3::Dot(normal, inPoint);
}

// d is not rescaled with inNormal, so it must suit the unit normal.
Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

// Swapping b and c reverses the normal.
Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : normal(Vector3::Cross(b - a, c - a).normalized()) {
    distance = -Vector3::Dot(normal, a);
}

Plane Plane::flipped() const {
    Plane p;
    p.normal = -normal;
    p.distance = -distance;
    return p;
}

Plane Plane::Translate(Plane plane, Vector3 translation) {
    plane.Translate(translation);
    return plane;
}

bool Plane::SameSide(Vector3 a, Vector3 b) const {
    const float da = GetDistanceToPoint(a);
    const float db = GetDistanceToPoint(b);
    // Points on the plane count with the negative side.
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal);
    const float toPlane = -Vector3::Dot(ray.origin(), normal) - distance;
    // Must precede the division. A plane behind the origin returns false but leaves a negative
    // enter.
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

std::string Plane::ToString() const { return ToString(""); }

std::string Plane::ToString(std::string_view format) const {
    return "(normal:" + normal.ToString(format) + ", distance:" + FormatFloat(distance, format, 1) + ")";
}

std::ostream& operator<<(std::ostream& out, const Plane& p) { return out << p.ToString("F5"); }

}  // namespace Engine
