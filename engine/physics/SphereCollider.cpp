/*
 * Answers queries for a ball by moving its centre and radius into world space at each call, then
 * leaving both casts to one ray-against-sphere routine.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/object/Transform.h"
#include "engine/physics/CastMath.h"

#include <algorithm>

namespace Engine {

Vector3 SphereCollider::WorldCenter() const { return transform() ? transform()->TransformPoint(center) : center; }

float SphereCollider::WorldRadius() const {
    const Vector3 s = WorldScale();
    // Radius 0.5 under scale (1, 2, 3) becomes 1.5, so the shape stays a ball under uneven scale.
    return radius * std::max({s.x, s.y, s.z});
}

Vector3 SphereCollider::ClosestPoint(Vector3 position) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    const Vector3 d = position - c;
    // A point inside or on the ball is its own closest point; this also keeps a zero offset from
    // being normalized.
    if (d.sqrMagnitude() <= r * r) return position;
    return c + d.normalized() * r;
}

std::optional<Collider::SurfaceHit> SphereCollider::RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const {
    const Vector3 c = WorldCenter();
    const auto t = CastMath::RaySphere(origin, dir, maxDistance, c, WorldRadius());
    if (!t) return std::nullopt;
    return SurfaceHit{*t, (origin + dir * *t - c).normalized()};
}

std::optional<float> SphereCollider::SweepDistance(Vector3 origin, Vector3 dir, float sweepRadius,
                                                   float maxDistance) const {
    // Sweeping a ball equals casting its centre against a grown one: radii 0.5 and 0.25 give 0.75.
    return CastMath::RaySphere(origin, dir, maxDistance, WorldCenter(), WorldRadius() + sweepRadius);
}

}  // namespace Engine

VESK_COMPONENT(Engine::SphereCollider, "Engine.SphereCollider", Engine::Collider) {
    f.Field("center", &Engine::SphereCollider::center);
    f.Field("radius", &Engine::SphereCollider::radius);
}
