#pragma once

#include "engine/physics/CastMath.h"
#include "engine/physics/Collider.h"

namespace Engine {

// A box of `size` around a local centre, turned and scaled with its transform.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one;

    Vector3 ClosestPoint(Vector3 position) const override;
    CastMath::OrientedBox WorldBox() const;

protected:
    std::optional<SurfaceHit> RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<float> SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;
};

}  // namespace Engine
