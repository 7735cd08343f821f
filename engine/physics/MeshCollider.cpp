/*
 * Answers the collider queries for a triangle mesh from a TriangleTree kept in world space.
 * Setting vertices or indices marks that tree stale, and RenewWorldTriangles rebuilds it when the
 * mesh or the pose has changed. Rays walk the tree, while sweeps and closest points go through its
 * triangles one by one.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/math/SameBits.h"
#include "engine/object/Transform.h"
#include "engine/physics/CastMath.h"

#include <limits>

namespace Engine {

namespace {

// A sweep's box test is grown by the sphere's radius and this much, as a ray's is by this alone.
constexpr float BoundsMargin = 1e-3f;

}  // namespace

void MeshCollider::SetVertices(std::vector<Vector3> value) {
    vertices_ = std::move(value);
    ++edition_;
    worldValid_ = false;
}

void MeshCollider::SetTriangles(std::vector<int> value) {
    triangles_ = std::move(value);
    ++edition_;
    worldValid_ = false;
}

const TriangleTree& MeshCollider::RenewWorldTriangles() const {
    const Transform* t = transform();
    const std::uint64_t version = t ? t->worldVersion() : 0;
    // Without a transform there is no version to go by, so the pose comparison below decides.
    if (worldValid_ && t && version == worldVersion_) return world_;
    const Matrix4x4& pose = t ? t->localToWorldMatrix() : Matrix4x4::identity;
    // A transform set again to the pose it had keeps the triangles.
    if (worldValid_ && SameBits(worldPose_, pose)) {
        // Taking the new version lets the next call return at the first test. The remembered ray
        // stays, as the triangles have not moved.
        worldVersion_ = version;
        return world_;
    }
    std::vector<TriangleTree::Triangle> world;
    world.reserve(triangles_.size() / 3);
    const int count = static_cast<int>(vertices_.size());
    const auto at = [&](int i) { return pose.MultiplyPoint3x4(vertices_[static_cast<size_t>(i)]); };
    // One or two indices left over at the end are ignored: 7 indices make two triangles.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Vertices and indices are set separately, so an index may not fit the current vertices.
        // Such a triangle is left out, and so a position in the tree need not match one in
        // triangles_.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        world.push_back({at(a), at(b), at(c)});
    }
    world_ = TriangleTree(std::move(world));
    worldPose_ = pose;
    worldVersion_ = version;
    worldValid_ = true;
    // The remembered answer was measured against the old triangles and must go with them.
    lastRay_.Forget();
    return world_;
}

// The mesh is treated as a surface, not a solid: a point enclosed by it gets the nearest point on
// a triangle, not itself. Of equally near triangles the first is kept.
Vector3 MeshCollider::ClosestPoint(Vector3 position) const {
    Vector3 best = position;
    float bestDist = std::numeric_limits<float>::infinity();
    for (const TriangleTree::Triangle& t : WorldTriangles().triangles()) {
        const Vector3 p = CastMath::ClosestOnTriangle(position, t.a, t.b, t.c);
        const float d = (p - position).sqrMagnitude();
        if (d < bestDist) {
            bestDist = d;
            best = p;
        }
    }
    return best;
}

std::optional<Bounds> MeshCollider::WorldBounds() const {
    Vector3 min, max;
    Bounds box;
    // When there is no box the default Bounds is returned, not nullopt, which would tell a
    // narrowed query to ask this mesh every time.
    if (WorldTriangles().Box(min, max)) box.SetMinMax(min, max);
    return box;
}

std::optional<Collider::SurfaceHit> MeshCollider::RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const {
    const TriangleTree& world = WorldTriangles();
    // Most rays of a sweep pass far from most meshes: the walk would stop at the same box test,
    // and the memo is kept for the rays that come near.
    const auto enter = world.EnterRay(origin, dir, maxDistance);
    if (!enter) return std::nullopt;
    if (const auto* known = lastRay_.Find(origin, dir, maxDistance)) return *known;
    std::optional<SurfaceHit> surface;
    if (const auto hit = world.Raycast(origin, dir, maxDistance, *enter)) {
        const TriangleTree::Triangle& t = world.triangles()[static_cast<size_t>(hit->index)];
        Vector3 n = Vector3::Cross(t.b - t.a, t.c - t.a).normalized();
        // Triangles are hit from both sides, so the normal is turned against the ray whatever the
        // winding.
        if (Vector3::Dot(n, dir) > 0.0f) n = -n;
        surface = SurfaceHit{hit->distance, n};
    }
    // A ray that enters the box but hits no triangle is kept too, as an empty answer.
    return lastRay_.Keep(origin, dir, maxDistance, surface);
}

std::optional<float> MeshCollider::SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const {
    std::optional<float> best;
    const TriangleTree& world = WorldTriangles();
    // The sphere can touch a triangle while its centre passes outside the box, hence the radius.
    if (!world.MayHit(origin, dir, maxDistance, radius + BoundsMargin)) return best;
    for (const TriangleTree::Triangle& t : world.triangles()) {
        const auto d = CastMath::SweepSphereTriangle(origin, dir, maxDistance, radius, t.a, t.b, t.c);
        if (d && (!best || *d < *best)) best = d;
    }
    return best;
}

}  // namespace Engine

VESK_COMPONENT(Engine::MeshCollider, "Engine.MeshCollider", Engine::Collider) {
    using Engine::MeshCollider;
    // Both properties are written through the setters, so loaded values also move the edition on
    // and mark the world triangles stale.
    f.Property<std::vector<Engine::Vector3>>(
        "vertices", [](const MeshCollider& m) { return m.vertices(); },
        [](MeshCollider& m, std::vector<Engine::Vector3> v) { m.SetVertices(std::move(v)); });
    f.Property<std::vector<int>>(
        "triangles", [](const MeshCollider& m) { return m.triangles(); },
        [](MeshCollider& m, std::vector<int> v) { m.SetTriangles(std::move(v)); });
}
