#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleTree.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A surface of triangles in local space: the triangle list holds three vertex indexes per
// triangle. Both faces of a triangle are hit, and its normal faces the cast. Triangles with an
// index outside the vertices are left out.
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetVertices(std::vector<Vector3> value);
    void SetTriangles(std::vector<int> value);

    Vector3 ClosestPoint(Vector3 position) const override;
    ShapeKey LocalShape() const override { return {{}, edition_}; }
    // An empty mesh, which no cast hits, gives an empty box at the origin.
    std::optional<Bounds> WorldBounds() const override;

protected:
    std::optional<SurfaceHit> RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<float> SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;

private:
    // The triangles in world space, rebuilt only when the pose or the mesh changed since the
    // last query; the stadium is queried thousands of times per inning and never moves.
    const TriangleTree& WorldTriangles() const {
        const Transform* t = transform();
        if (worldValid_ && t && t->worldVersion() == worldVersion_) return world_;
        return RenewWorldTriangles();
    }
    const TriangleTree& RenewWorldTriangles() const;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    // Moved by both setters.
    std::uint32_t edition_ = 0;

    // The setters clear `worldValid_`; the transform's world version tells when it may have
    // moved, and then the pose itself is compared.
    mutable bool worldValid_ = false;
    mutable std::uint64_t worldVersion_ = 0;
    mutable Matrix4x4 worldPose_;
    mutable TriangleTree world_;
    // Forgotten whenever the world triangles are rebuilt.
    mutable RayMemo lastRay_;
};

}  // namespace Engine
