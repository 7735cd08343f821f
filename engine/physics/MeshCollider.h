#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace Engine {

// A surface of triangles in local space: `triangles` holds three vertex indexes per triangle.
// Both faces of a triangle are hit, and its normal faces the cast. Triangles with an index
// outside `vertices` are left out.
class MeshCollider : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    Vector3 ClosestPoint(Vector3 position) const override;

protected:
    std::optional<SurfaceHit> RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<float> SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;

private:
    struct Triangle {
        Vector3 a, b, c;
    };
    // The triangles in world space, rebuilt only when the pose or the mesh changed since the
    // last query; the stadium is queried dozens of times per ball launch.
    const std::vector<Triangle>& WorldTriangles() const;
    // Whether the ray can reach the mesh's world bounds within maxDistance.
    bool MayHit(Vector3 origin, Vector3 dir, float maxDistance, float margin) const;

    struct WorldCache {
        bool valid = false;
        Matrix4x4 pose;
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        std::vector<Triangle> world;
        Vector3 min, max;
    };
    mutable WorldCache cache_;
};

}  // namespace Engine
