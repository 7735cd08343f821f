#include "engine/physics/RayCastMemo.h"

#include "engine/math/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"

#include <vector>

namespace Engine {

const RaycastHit* RayCastMemo::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    if (!Holds(origin, direction, maxDistance, layerMask)) {
        found_ = Physics::Raycast(origin, direction, hit_, maxDistance, layerMask);
        Keep(origin, direction, maxDistance, layerMask);
    }
    return found_ ? &hit_ : nullptr;
}

RayCastMemo::Stamp RayCastMemo::StampOf(const Collider& c) {
    const Transform* t = c.transform();
    return {&c, c.IsQueryable(), t ? t->worldVersion() : 0, c.LocalShape()};
}

bool RayCastMemo::Holds(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) const {
    if (!valid_ || layerMask != layerMask_ || !SameBits(origin, origin_) || !SameBits(direction, direction_) ||
        !SameBits(maxDistance, maxDistance_)) {
        return false;
    }
    // The same versions give the same colliders of the mask, in the same order.
    if (Collider::AllVersion() != colliders_ || GameObject::LayoutVersion() != layout_) return false;
    for (int i = 0; i < count_; ++i) {
        const Stamp& kept = stamps_[i];
        const Stamp now = StampOf(*kept.collider);
        if (now.queryable != kept.queryable || now.world != kept.world || !SameBits(now.shape, kept.shape)) return false;
    }
    return true;
}

void RayCastMemo::Keep(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    const std::vector<Collider*>& colliders = Physics::CollidersOf(layerMask);
    valid_ = colliders.size() <= Capacity;
    if (!valid_) return;
    origin_ = origin;
    direction_ = direction;
    maxDistance_ = maxDistance;
    layerMask_ = layerMask;
    colliders_ = Collider::AllVersion();
    layout_ = GameObject::LayoutVersion();
    count_ = static_cast<int>(colliders.size());
    for (int i = 0; i < count_; ++i) stamps_[i] = StampOf(*colliders[static_cast<size_t>(i)]);
}

}  // namespace Engine
