/*
 * Answers closest-point, ray and sphere-sweep queries on a box by turning it into an oriented box
 * in world space and handing that to CastMath. The queries all go through WorldBox, which rebuilds
 * the kept box when one of its inputs changed and drops the remembered ray hit in the same step.
 * These caches are written from const methods with no lock.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/math/SameBits.h"
#include "engine/object/Transform.h"

#include <cmath>

namespace Engine {

const CastMath::OrientedBox& BoxCollider::WorldBox() const {
    const Transform* t = transform();
    const std::uint64_t version = t ? t->worldVersion() : 0;
    // Without a transform the version is 0, so the box is made afresh at each call.
    if (version == 0 || version != boxVersion_ || !SameBits(center, boxCenter_) || !SameBits(size, boxSize_)) {
        worldBox_ = MakeWorldBox();
        lastHit_.Forget();
        boxVersion_ = version;
        boxCenter_ = center;
        boxSize_ = size;
    }
    return worldBox_;
}

CastMath::OrientedBox BoxCollider::MakeWorldBox() const {
    CastMath::OrientedBox box;
    const Quaternion rotation = transform() ? transform()->rotation() : Quaternion::identity;
    box.center = transform() ? transform()->TransformPoint(center) : center;
    box.axis[0] = rotation * Vector3::right;
    box.axis[1] = rotation * Vector3::up;
    box.axis[2] = rotation * Vector3::forward;
    const Vector3 s = WorldScale();
    // Half extents must not be negative, or the clamp in ClosestOnBox gets its limits reversed. A
    // size of -2 at scale 3 gives 2 * 3 * 0.5 = 3.
    box.halfExtents = {std::fabs(size.x) * s.x * 0.5f, std::fabs(size.y) * s.y * 0.5f, std::fabs(size.z) * s.z * 0.5f};
    return box;
}

std::optional<Bounds> BoxCollider::WorldBounds() const {
    const CastMath::OrientedBox& box = WorldBox();
    // How far the box reaches along each world axis: every turned axis's share.
    Vector3 extents;
    for (int world = 0; world < 3; ++world) {
        // A cube with half extents 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along
        // x.
        for (int i = 0; i < 3; ++i) extents[world] += std::fabs(box.axis[i][world]) * box.halfExtents[i];
    }
    return Bounds(box.center, extents * 2.0f);
}

Vector3 BoxCollider::ClosestPoint(Vector3 position) const { return CastMath::ClosestOnBox(position, WorldBox()); }

std::optional<Collider::SurfaceHit> BoxCollider::RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const {
    const CastMath::OrientedBox& box = WorldBox();
    // Look up only after WorldBox has run, since that call forgets a hit measured against an older
    // box.
    if (const auto* known = lastHit_.Find(origin, dir, maxDistance)) return *known;
    const auto hit = CastMath::RayBox(origin, dir, maxDistance, box);
    if (!hit) return std::nullopt;
    return lastHit_.Keep(origin, dir, maxDistance, SurfaceHit{hit->distance, hit->normal});
}

std::optional<float> BoxCollider::SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const {
    return CastMath::SweepSphereBox(origin, dir, maxDistance, radius, WorldBox());
}

}  // namespace Engine

VESK_COMPONENT(Engine::BoxCollider, "Engine.BoxCollider", Engine::Collider) {
    f.Field("center", &Engine::BoxCollider::center);
    f.Field("size", &Engine::BoxCollider::size);
}
