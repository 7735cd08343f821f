/*
 * Answers the collider queries for a capsule by reducing it to a world-space segment and a radius.
 * WorldSegment works these out from the transform at every call and nothing is cached, so a
 * changed field or pose counts at once.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/object/Transform.h"
#include "engine/physics/CastMath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

CapsuleCollider::Segment CapsuleCollider::WorldSegment() const {
    // The axis indexes vectors below, so an out-of-range direction is clamped: 7 acts as 2.
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 s = WorldScale();
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float r = std::fabs(radius) * across;
    // Distance from the centre to each cap's centre: height 2 and radius 0.5 at scale 1 give 0.5.
    // A height below the diameter gives 0, which leaves a sphere.
    const float half = std::max(std::fabs(height) * s[axis] * 0.5f - r, 0.0f);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    const Vector3 c = transform() ? transform()->TransformPoint(center) : center;
    const Vector3 worldAxis = (transform() ? transform()->TransformDirection(localAxis) : localAxis).normalized();
    return {c - worldAxis * half, c + worldAxis * half, r};
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 position) const {
    const Segment seg = WorldSegment();
    const Vector3 onAxis = CastMath::ClosestOnSegment(position, seg.a, seg.b);
    const Vector3 d = position - onAxis;
    // Returning here also keeps a zero-length d away from normalized().
    if (d.sqrMagnitude() <= seg.radius * seg.radius) return position;
    return onAxis + d.normalized() * seg.radius;
}

std::optional<Collider::SurfaceHit> CapsuleCollider::RayDistance(Vector3 origin, Vector3 dir,
                                                                 float maxDistance) const {
    const Segment seg = WorldSegment();
    const auto t = CastMath::RayCapsule(origin, dir, maxDistance, seg.a, seg.b, seg.radius);
    if (!t) return std::nullopt;
    const Vector3 point = origin + dir * *t;
    return SurfaceHit{*t, (point - CastMath::ClosestOnSegment(point, seg.a, seg.b)).normalized()};
}

std::optional<float> CapsuleCollider::SweepDistance(Vector3 origin, Vector3 dir, float sweepRadius,
                                                    float maxDistance) const {
    const Segment seg = WorldSegment();
    // A swept sphere touches when its centre meets the capsule grown by its radius: 0.5 and 0.25
    // make 0.75.
    return CastMath::RayCapsule(origin, dir, maxDistance, seg.a, seg.b, seg.radius + sweepRadius);
}

}  // namespace Engine

VESK_COMPONENT(Engine::CapsuleCollider, "Engine.CapsuleCollider", Engine::Collider) {
    f.Field("center", &Engine::CapsuleCollider::center);
    f.Field("radius", &Engine::CapsuleCollider::radius);
    f.Field("height", &Engine::CapsuleCollider::height);
    f.Field("direction", &Engine::CapsuleCollider::direction);
}
