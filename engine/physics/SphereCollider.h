#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A ball around a local centre. A scaled transform scales the radius by its largest axis.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 ClosestPoint(Vector3 position) const override;
    ShapeKey LocalShape() const override { return {{center.x, center.y, center.z, radius}}; }
    Vector3 WorldCenter() const;
    float WorldRadius() const;

protected:
    std::optional<SurfaceHit> RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<float> SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;
};

}  // namespace Engine
