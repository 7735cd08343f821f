#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>

namespace Engine {

// One caller's last ray and what Physics::Raycast answered, kept with a stamp of every collider
// of the ray's mask: the same ray asked again gets the same answer while no collider of the mask
// was made or destroyed, no object took another layer or a component, and no collider of the
// mask was switched on or off, moved (itself or anything above it) or given another shape. A
// pitcher on the mound casts the same ray down at nearly every step. Owned by its caller.
class RayCastMemo {
public:
    // What Physics::Raycast would give: the hit, kept here until the next call, or null for a miss.
    const RaycastHit* Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask);

private:
    // A mask with more colliders is cast every time.
    static constexpr int Capacity = 16;

    bool Holds(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) const;
    bool StampsHold() const;
    void Keep(Vector3 origin, Vector3 direction, float maxDistance, int layerMask);

    bool valid_ = false;
    Vector3 origin_, direction_;
    float maxDistance_ = 0.0f;
    int layerMask_ = 0;
    std::uint64_t colliders_ = 0;
    std::uint64_t layout_ = 0;
    int count_ = 0;
    // The stamps, one array per kind, read side by side in one pass. While the collider version
    // stands every kept collider lives; its transform is read anew, for a transform subclass
    // may take the plain one's place.
    const Collider* collider_[Capacity] = {};
    std::uint64_t world_[Capacity] = {};
    Collider::ShapeKey shape_[Capacity];
    bool queryable_[Capacity] = {};
    bool found_ = false;
    RaycastHit hit_;
};

}  // namespace Engine
