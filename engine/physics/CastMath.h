#pragma once

#include "engine/math/Vector3.h"

#include <cmath>
#include <optional>

namespace Engine::CastMath {

// Shape tests in world space shared by the colliders. Ray directions are unit length; a hit is
// the distance along the ray, within [0, maxDistance]. A ray that starts inside a solid shape
// does not hit it.

struct OrientedBox {
    Vector3 center;
    Vector3 axis[3];     // unit axes
    Vector3 halfExtents; // along each axis, non-negative
};

struct BoxHit {
    float distance;
    Vector3 normal;
};

// A cast's distance when it lies in [0, maxDistance].
inline std::optional<float> Within(float t, float maxDistance) {
    if (t < 0.0f || t > maxDistance || std::isnan(t)) return std::nullopt;
    return t;
}

std::optional<float> RaySphere(Vector3 origin, Vector3 dir, float maxDistance, Vector3 center, float radius);
std::optional<float> RayCapsule(Vector3 origin, Vector3 dir, float maxDistance, Vector3 a, Vector3 b, float radius);
std::optional<BoxHit> RayBox(Vector3 origin, Vector3 dir, float maxDistance, const OrientedBox& box);
// Both faces; the distance only.
std::optional<float> RayTriangle(Vector3 origin, Vector3 dir, float maxDistance, Vector3 v0, Vector3 v1, Vector3 v2);
// The same test of the triangle v0, v0 + e1, v0 + e2 given its edges e1 = v1 - v0 and e2 = v2 - v0,
// for a caller that keeps them: the answer is RayTriangle's to the bit.
// Inline: a mesh's tree walk runs it for every triangle it reaches.
inline std::optional<float> RayTriangleEdges(Vector3 origin, Vector3 dir, float maxDistance, Vector3 v0, Vector3 e1,
                                             Vector3 e2) {
    const Vector3 p = Vector3::Cross(dir, e2);
    const float det = Vector3::Dot(e1, p);
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / det;
    const Vector3 s = origin - v0;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(dir, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return std::nullopt;
    return Within(Vector3::Dot(e2, q) * inv, maxDistance);
}

Vector3 ClosestOnSegment(Vector3 point, Vector3 a, Vector3 b);
Vector3 ClosestOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
// The point itself when it lies inside the box.
Vector3 ClosestOnBox(Vector3 point, const OrientedBox& box);

// A sphere of `radius` swept from origin along dir against the shapes: the distance of its
// centre at first contact. Nothing when it overlaps the shape at the start.
std::optional<float> SweepSphereBox(Vector3 origin, Vector3 dir, float maxDistance, float radius,
                                    const OrientedBox& box);
std::optional<float> SweepSphereTriangle(Vector3 origin, Vector3 dir, float maxDistance, float radius, Vector3 v0,
                                         Vector3 v1, Vector3 v2);

}  // namespace Engine::CastMath
