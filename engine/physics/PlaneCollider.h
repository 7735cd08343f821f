#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// An endless plane through the transform's position, facing its local up. Hit from both
// sides; the normal faces the cast.
class PlaneCollider : public Collider {
public:
    Vector3 ClosestPoint(Vector3 position) const override;
    ShapeKey LocalShape() const override { return {}; }
    Vector3 WorldNormal() const;
    Vector3 WorldPoint() const;

protected:
    std::optional<SurfaceHit> RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<float> SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;
};

}  // namespace Engine
