#include "engine/physics/MeshCollider.h"

#include "engine/object/Transform.h"
#include "engine/physics/CastMath.h"

#include <limits>

namespace Engine {

std::vector<MeshCollider::Triangle> MeshCollider::WorldTriangles() const {
    std::vector<Triangle> out;
    const int count = static_cast<int>(vertices.size());
    const auto world = [&](int i) {
        const Vector3 v = vertices[static_cast<size_t>(i)];
        return transform() ? transform()->TransformPoint(v) : v;
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        out.push_back({world(a), world(b), world(c)});
    }
    return out;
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
    for (const Triangle& t : WorldTriangles()) {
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
    for (const Triangle& t : WorldTriangles()) {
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
