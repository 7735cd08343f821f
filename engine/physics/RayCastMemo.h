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
    struct Stamp {
        const Collider* collider = nullptr;
        bool queryable = false;
        std::uint64_t world = 0;
        Collider::ShapeKey shape;
    };

    bool Holds(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) const;
    void Keep(Vector3 origin, Vector3 direction, float maxDistance, int layerMask);
    static Stamp StampOf(const Collider& c);

    bool valid_ = false;
    Vector3 origin_, direction_;
    float maxDistance_ = 0.0f;
    int layerMask_ = 0;
    std::uint64_t colliders_ = 0;
    std::uint64_t layout_ = 0;
    int count_ = 0;
    Stamp stamps_[Capacity];
    bool found_ = false;
    RaycastHit hit_;
};

}  // namespace Engine
