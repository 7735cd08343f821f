#include "engine/physics/MeshCollider.h"

#include "engine/object/Transform.h"
#include "engine/physics/CastMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
bool SamePose(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}
}  // namespace

const std::vector<MeshCollider::Triangle>& MeshCollider::WorldTriangles() const {
    const Matrix4x4 pose = transform() ? transform()->localToWorldMatrix() : Matrix4x4::identity;
    if (cache_.valid && SamePose(cache_.pose, pose) && cache_.vertices == vertices && cache_.triangles == triangles) {
        return cache_.world;
    }
    cache_.valid = true;
    cache_.pose = pose;
    cache_.vertices = vertices;
    cache_.triangles = triangles;
    cache_.world.clear();
    cache_.min = Vector3::positiveInfinity;
    cache_.max = Vector3::negativeInfinity;
    const int count = static_cast<int>(vertices.size());
    const auto world = [&](int i) {
        const Vector3 v = pose.MultiplyPoint3x4(vertices[static_cast<size_t>(i)]);
        cache_.min = Vector3::Min(cache_.min, v);
        cache_.max = Vector3::Max(cache_.max, v);
        return v;
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        cache_.world.push_back({world(a), world(b), world(c)});
    }
    return cache_.world;
}

bool MeshCollider::MayHit(Vector3 origin, Vector3 dir, float maxDistance, float margin) const {
    if (cache_.world.empty()) return false;
    float enter = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = dir[axis];
        const float lo = cache_.min[axis] - margin;
        const float hi = cache_.max[axis] + margin;
        if (std::fabs(d) < 1e-12f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    return true;
}

Vector3 MeshCollider::ClosestPoint(Vector3 position) const {
    Vector3 best = position;
    float bestDist = std::numeric_limits<float>::infinity();
    for (const Triangle& t : WorldTriangles()) {
        const Vector3 p = CastMath::ClosestOnTriangle(position, t.a, t.b, t.c);
        const float d = (p - position).sqrMagnitude();
        if (d < bestDist) {
            bestDist = d;
            best = p;
        }
    }
    return best;
}

std::optional<Collider::SurfaceHit> MeshCollider::RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const {
    std::optional<SurfaceHit> best;
    const auto& world = WorldTriangles();
    if (!MayHit(origin, dir, maxDistance, 1e-3f)) return best;
    for (const Triangle& t : world) {
        const auto d = CastMath::RayTriangle(origin, dir, maxDistance, t.a, t.b, t.c);
        if (!d || (best && best->distance <= *d)) continue;
        Vector3 n = Vector3::Cross(t.b - t.a, t.c - t.a).normalized();
        if (Vector3::Dot(n, dir) > 0.0f) n = -n;
        best = SurfaceHit{*d, n};
    }
    return best;
}

std::optional<float> MeshCollider::SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const {
    std::optional<float> best;
    const auto& world = WorldTriangles();
    if (!MayHit(origin, dir, maxDistance, radius + 1e-3f)) return best;
    for (const Triangle& t : world) {
        const auto d = CastMath::SweepSphereTriangle(origin, dir, maxDistance, radius, t.a, t.b, t.c);
        if (d && (!best || *d < *best)) best = d;
    }
    return best;
}

}  // namespace Engine

VESK_COMPONENT(Engine::MeshCollider, "Engine.MeshCollider", Engine::Collider) {
    f.Field("vertices", &Engine::MeshCollider::vertices);
    f.Field("triangles", &Engine::MeshCollider::triangles);
}
