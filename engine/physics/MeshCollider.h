#pragma once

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
    std::vector<Triangle> WorldTriangles() const;
};

}  // namespace Engine
