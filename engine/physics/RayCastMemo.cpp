/*
 * Remembers one ray's answer and reuses it while nothing that could change it has moved. Raycast
 * first asks Holds, which compares the ray, then the global versions, then a stamp per collider;
 * if any differs, it casts anew and Keep records fresh stamps. Misses are remembered as well as
 * hits.
 */
#include "engine/physics/RayCastMemo.h"

#include "engine/math/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Engine {

const RaycastHit* RayCastMemo::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    if (!Holds(origin, direction, maxDistance, layerMask)) {
        found_ = Physics::Raycast(origin, direction, hit_, maxDistance, layerMask);
        Keep(origin, direction, maxDistance, layerMask);
    }
    return found_ ? &hit_ : nullptr;
}

namespace {

std::uint64_t WorldOf(const Transform* t) { return t ? t->worldVersion() : 0; }

// Nonzero when the keys differ in any bit; word by word, with no branch.
std::uint64_t ShapeDifference(const Collider::ShapeKey& a, const Collider::ShapeKey& b) {
    // The loop reads whole 8-byte words, so the key's size must be a multiple of 8 or the last
    // read would run past its end.
    static_assert(std::is_trivially_copyable_v<Collider::ShapeKey> && sizeof(Collider::ShapeKey) % 8 == 0);
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    std::uint64_t diff = 0;
    for (std::size_t at = 0; at < sizeof(Collider::ShapeKey); at += sizeof(std::uint64_t)) {
        // Copying the bytes out avoids the aliasing and alignment rules that reading through a
        // cast pointer would break.
        std::uint64_t wa, wb;
        std::memcpy(&wa, pa + at, sizeof wa);
        std::memcpy(&wb, pb + at, sizeof wb);
        diff |= wa ^ wb;
    }
    return diff;
}

}  // namespace

bool RayCastMemo::Holds(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) const {
    if (!valid_ || layerMask != layerMask_ || !SameBits(origin, origin_) || !SameBits(direction, direction_) ||
        !SameBits(maxDistance, maxDistance_)) {
        return false;
    }
    // The same versions give the same colliders of the mask, in the same order.
    if (Collider::AllVersion() != colliders_ || GameObject::LayoutVersion() != layout_) return false;
    // Must come after the version test: StampsHold dereferences the kept pointers, which are known
    // to be alive only while the collider version stands.
    return StampsHold();
}

bool RayCastMemo::StampsHold() const {
    // A repeat is the common case, so every stamp is read and the differences are folded into
    // one test at the end.
    std::uint64_t diff = 0;
    for (int i = 0; i < count_; ++i) {
        const Collider& c = *collider_[i];
        diff |= static_cast<std::uint64_t>(c.IsQueryable() != queryable_[i]);
        diff |= WorldOf(c.transform()) ^ world_[i];
        diff |= ShapeDifference(c.LocalShape(), shape_[i]);
    }
    return diff == 0;
}

// Runs straight after the cast, so the stamps describe the state that produced the answer.
void RayCastMemo::Keep(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    const std::vector<Collider*>& colliders = Physics::CollidersOf(layerMask);
    valid_ = colliders.size() <= Capacity;
    // The other fields stay old here, which is harmless since Holds tests valid_ first. The next
    // call simply casts again.
    if (!valid_) return;
    origin_ = origin;
    direction_ = direction;
    maxDistance_ = maxDistance;
    layerMask_ = layerMask;
    colliders_ = Collider::AllVersion();
    layout_ = GameObject::LayoutVersion();
    count_ = static_cast<int>(colliders.size());
    for (int i = 0; i < count_; ++i) {
        const Collider& c = *colliders[static_cast<size_t>(i)];
        collider_[i] = &c;
        world_[i] = WorldOf(c.transform());
        shape_[i] = c.LocalShape();
        queryable_[i] = c.IsQueryable();
    }
}

}  // namespace Engine
