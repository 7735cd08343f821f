#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule around a local centre: `height` end to end along the local axis `direction`
// (0 x, 1 y, 2 z), rounded with `radius`. The radius scales with the larger of the two other
// axes, the height with its own.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Vector3 ClosestPoint(Vector3 position) const override;
    ShapeKey LocalShape() const override {
        return {{center.x, center.y, center.z, radius, height}, static_cast<std::uint32_t>(direction)};
    }

    struct Segment {
        Vector3 a;
        Vector3 b;
        float radius;
    };
    Segment WorldSegment() const;

protected:
    std::optional<SurfaceHit> RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<float> SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;
};

}  // namespace Engine
