/*
 * Treats the collider as an infinite plane, given by a world point and a unit normal that are read
 * from the transform at each query. Casts compare signed distances along that normal; without a
 * transform the plane passes through the origin facing up.
 */
#include "engine/physics/PlaneCollider.h"

#include "engine/object/Transform.h"

#include <cmath>

namespace Engine {

Vector3 PlaneCollider::WorldNormal() const {
    return transform() ? transform()->TransformDirection(Vector3::up).normalized() : Vector3::up;
}

Vector3 PlaneCollider::WorldPoint() const { return transform() ? transform()->position() : Vector3::zero; }

Vector3 PlaneCollider::ClosestPoint(Vector3 position) const {
    const Vector3 n = WorldNormal();
    return position - n * Vector3::Dot(position - WorldPoint(), n);
}

std::optional<Collider::SurfaceHit> PlaneCollider::RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const {
    Vector3 n = WorldNormal();
    const float denom = Vector3::Dot(dir, n);
    // A ray nearly parallel to the plane would divide by almost zero, so it counts as a miss, even
    // when it lies in the plane.
    if (std::fabs(denom) < 1e-12f) return std::nullopt;
    const float t = Vector3::Dot(WorldPoint() - origin, n) / denom;
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    if (denom > 0.0f) n = -n;
    return SurfaceHit{t, n};
}

std::optional<float> PlaneCollider::SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const {
    const Vector3 n = WorldNormal();
    const float height = Vector3::Dot(origin - WorldPoint(), n);
    // A sphere already cutting the plane at its start reports no hit.
    if (std::fabs(height) < radius) return std::nullopt;
    // Closing speed towards the plane along the side the sphere starts on.
    const float closing = height > 0.0f ? -Vector3::Dot(dir, n) : Vector3::Dot(dir, n);
    if (closing <= 1e-12f) return std::nullopt;
    // Starting 5 above with radius 1 and moving straight down, closing is 1 and the centre travels
    // 4.
    const float t = (std::fabs(height) - radius) / closing;
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    return t;
}

}  // namespace Engine

VESK_COMPONENT(Engine::PlaneCollider, "Engine.PlaneCollider", Engine::Collider) {}
