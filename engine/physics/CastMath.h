#pragma once

#include "engine/math/Vector3.h"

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

std::optional<float> RaySphere(Vector3 origin, Vector3 dir, float maxDistance, Vector3 center, float radius);
std::optional<float> RayCapsule(Vector3 origin, Vector3 dir, float maxDistance, Vector3 a, Vector3 b, float radius);
std::optional<BoxHit> RayBox(Vector3 origin, Vector3 dir, float maxDistance, const OrientedBox& box);
// Both faces; the distance only.
std::optional<float> RayTriangle(Vector3 origin, Vector3 dir, float maxDistance, Vector3 v0, Vector3 v1, Vector3 v2);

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
