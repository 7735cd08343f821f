#pragma once

#include "engine/physics/CastMath.h"
#include "engine/physics/Collider.h"

#include <cstdint>

namespace Engine {

// A box of `size` around a local centre, turned and scaled with its transform.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one;

    Vector3 ClosestPoint(Vector3 position) const override;
    ShapeKey LocalShape() const override {
        return {{center.x, center.y, center.z, size.x, size.y, size.z}};
    }
    std::optional<Bounds> WorldBounds() const override;
    // Worked out again only when the transform's world version, the centre or the size changed.
    const CastMath::OrientedBox& WorldBox() const;

protected:
    std::optional<SurfaceHit> RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<float> SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;

private:
    CastMath::OrientedBox MakeWorldBox() const;

    // What the kept box was made from; version 0 is never a transform's, so it means none.
    mutable std::uint64_t boxVersion_ = 0;
    mutable Vector3 boxCenter_;
    mutable Vector3 boxSize_;
    mutable CastMath::OrientedBox worldBox_;
    // The last ray that hit, forgotten with the box. Misses are not kept: most boxes are walls
    // that the rays pass by, each ray once, and the look-up would cost more than the test.
    mutable RayMemo lastHit_;
};

}  // namespace Engine
