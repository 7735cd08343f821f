/*
 * Answers ray, sphere-sweep and overlap queries by asking colliders one after another, with no
 * spatial index over them. A query takes its mask's colliders from a small static cache, skips
 * those not queryable and lets each remaining collider do its own geometry. Single-hit casts
 * measure first and build one RaycastHit for the winner, while RaycastAll builds a hit per struck
 * collider and sorts them. CastRegion filters the mask's list by world box once, then runs the
 * same nearest-ray search over its own short array.
 */
#include "engine/physics/Physics.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

namespace {

// The range test must come first, since shifting by a negative count or by 32 or more is
// undefined. With the mask ~(1 << 2), layer 2 gives bit 0 and layer 3 gives bit 1.
bool InMask(const Collider& c, int layerMask) {
    const int layer = c.layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

// The colliders whose layer is in a mask, in creation order. A match casts with a few masks
// tens of thousands of times, and a walk of every collider would test each one's layer again.
// A list stands while no collider is made or destroyed and no game object takes a component or
// another layer; whether a collider is enabled and active is still asked at every query.
class MaskIndex {
public:
    // The reference points into a cache slot. Its contents change when the same mask is asked for
    // after a version change, or when the eighth new mask after it takes the slot over, so don't
    // hold it across other queries.
    static const std::vector<Collider*>& Of(int layerMask) {
        static MaskIndex index;
        return index.Find(layerMask);
    }

private:
    struct Entry {
        // Zero is a valid mask, so a flag and not the mask value tells an unfilled slot.
        bool used = false;
        int mask = 0;
        std::uint64_t colliders = 0;
        std::uint64_t layout = 0;
        std::vector<Collider*> list;
    };

    const std::vector<Collider*>& Find(int layerMask) {
        const std::uint64_t colliders = Collider::AllVersion();
        const std::uint64_t layout = GameObject::LayoutVersion();
        Entry* entry = nullptr;
        for (Entry& e : entries_) {
            if (e.used && e.mask == layerMask) {
                entry = &e;
                break;
            }
        }
        // An unknown mask takes the next slot in turn, pushing out the one filled longest ago by a
        // new mask. A known mask with old versions skips both branches and is refilled in place,
        // so a mask never holds two slots.
        if (!entry) {
            entry = &entries_[next_];
            next_ = (next_ + 1) % entries_.size();
        } else if (entry->colliders == colliders && entry->layout == layout) {
            return entry->list;
        }
        entry->used = true;
        entry->mask = layerMask;
        entry->colliders = colliders;
        entry->layout = layout;
        // Clearing keeps the vector's capacity, so a refill of similar size needs no new
        // allocation.
        entry->list.clear();
        for (Collider* c : Collider::All()) {
            if (InMask(*c, layerMask)) entry->list.push_back(c);
        }
        return entry->list;
    }

    std::array<Entry, 8> entries_;
    size_t next_ = 0;
};

// The cast receives a unit direction, so hit distances and maxDistance are in world units however
// long the caller's direction was.
template <class Cast>
std::vector<RaycastHit> CollectHits(Vector3 direction, float maxDistance, int layerMask, Cast&& cast) {
    std::vector<RaycastHit> hits;
    // Written as a negated comparison so that a NaN length is refused along with negative ones;
    // infinity passes.
    if (direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return hits;
    const Vector3 dir = direction.normalized();
    for (const Collider* c : MaskIndex::Of(layerMask)) {
        if (!c->IsQueryable()) continue;
        if (auto hit = cast(*c, dir)) hits.push_back(std::move(*hit));
    }
    // Stability matters: colliders at equal distance stay in creation order, matching the winner
    // that Nearest picks.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// The nearest hit alone, without a list: `measure` gives a collider's distance, and the hit is
// made for the winner only. A later collider must be strictly nearer, which keeps ties with the
// collider made first as the sorted list does. `colliders` are the mask's, in creation order.
template <class Colliders, class Measure, class MakeHit>
bool Nearest(const Colliders& colliders, Vector3 direction, float maxDistance, RaycastHit* hitInfo, Measure&& measure,
             MakeHit&& makeHit) {
    // Same refusals as CollectHits, so the single and the list queries agree on which input finds
    // nothing.
    if (direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
    const Vector3 dir = direction.normalized();
    const Collider* best = nullptr;
    Collider::SurfaceHit bestSurface{};
    for (const Collider* c : colliders) {
        if (!c->IsQueryable()) continue;
        const auto surface = measure(*c, dir);
        // With distances 5, 3, 3 in creation order, the second collider replaces the first and the
        // third does not replace the second.
        if (surface && (!best || surface->distance < bestSurface.distance)) {
            best = c;
            bestSurface = *surface;
        }
    }
    if (!best) return false;
    // On a miss the caller's hit is left untouched. Null means the caller wants just the yes or
    // no, and makeHit is then skipped.
    if (hitInfo) *hitInfo = makeHit(*best, dir, bestSurface);
    return true;
}

// Generic over the list type so that the cached vector and a CastRegion's span go through one
// search and share its tie rule.
template <class Colliders>
bool NearestRayAmong(const Colliders& colliders, Vector3 origin, Vector3 direction, float maxDistance,
                     RaycastHit* hitInfo) {
    return Nearest(
        colliders, direction, maxDistance, hitInfo,
        [&](const Collider& c, Vector3 dir) { return c.MeasureRay(origin, dir, maxDistance); },
        [&](const Collider& c, Vector3 dir, const Collider::SurfaceHit& s) { return c.RayHitAt(origin, dir, s); });
}

bool NearestRay(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hitInfo) {
    return NearestRayAmong(MaskIndex::Of(layerMask), origin, direction, maxDistance, hitInfo);
}

bool NearestSphere(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                   RaycastHit* hitInfo) {
    // Refuses negative and NaN radii; zero is allowed.
    if (!(radius >= 0.0f)) return false;
    return Nearest(
        MaskIndex::Of(layerMask), direction, maxDistance, hitInfo,
        [&](const Collider& c, Vector3 dir) -> std::optional<Collider::SurfaceHit> {
            const auto t = c.MeasureSphere(origin, dir, radius, maxDistance);
            if (!t) return std::nullopt;
            // A sweep measures distance alone, so the normal stays empty here and SphereHitAt
            // works from the distance when the winner is known.
            return Collider::SurfaceHit{*t, {}};
        },
        [&](const Collider& c, Vector3 dir, const Collider::SurfaceHit& s) {
            return c.SphereHitAt(origin, dir, s.distance);
        });
}

std::vector<RaycastHit> RayHits(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return CollectHits(direction, maxDistance, layerMask,
                       [&](const Collider& c, Vector3 dir) { return c.CastRay(origin, dir, maxDistance); });
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return NearestRay(origin, direction, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    return NearestRay(origin, direction, maxDistance, layerMask, &hitInfo);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    return Raycast(ray.origin(), ray.direction(), hitInfo, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return RayHits(origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return RayHits(ray.origin(), ray.direction(), maxDistance, layerMask);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask) {
    // The unnormalized difference serves as direction and its length as the limit: from (0,0,0) to
    // (0,0,4) the cast runs along (0,0,1) for 4. Equal end points give a zero direction and so no
    // hit.
    return NearestRay(start, end - start, (end - start).magnitude(), layerMask, nullptr);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask) {
    return NearestRay(start, end - start, (end - start).magnitude(), layerMask, &hitInfo);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                         int layerMask) {
    return NearestSphere(origin, radius, direction, maxDistance, layerMask, &hitInfo);
}

bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask) {
    return NearestSphere(ray.origin(), radius, ray.direction(), maxDistance, layerMask, nullptr);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    return NearestSphere(ray.origin(), radius, ray.direction(), maxDistance, layerMask, &hitInfo);
}

const std::vector<Collider*>& Physics::CollidersOf(int layerMask) { return MaskIndex::Of(layerMask); }

// The mask is passed on explicitly because the defaults differ: DefaultRaycastLayers here,
// AllLayers in OverlapSphere. The whole list is gathered even though one overlap would settle the
// answer.
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask) {
    return !OverlapSphere(position, radius, layerMask).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) return out;
    for (Collider* c : MaskIndex::Of(layerMask)) {
        if (c->IsQueryable() && c->Overlaps(position, radius)) out.push_back(c);
    }
    return out;
}

namespace {

// How near a collider's box must come to a region to be kept: far more than the rounding of a
// ray's points at a stadium's size.
constexpr float RegionMargin = 0.01f;

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Holds plain pointers it does not own, taken in creation order so that ties resolve as in
// Physics::Raycast.
CastRegion::CastRegion(const Bounds& region, int layerMask) : layerMask_(layerMask) {
    Bounds near = region;
    near.Expand(2.0f * RegionMargin);
    // A region that is not a box of numbers keeps nothing out.
    everyCollider_ = !IsFinite(near.center) || !IsFinite(near.extents);
    if (everyCollider_) return;
    for (const Collider* c : MaskIndex::Of(layerMask)) {
        // Queryability is sampled here too, so a collider switched on later is missing from the
        // kept list.
        if (!c->IsQueryable()) continue;
        const std::optional<Bounds> box = c->WorldBounds();
        // Dropping a collider needs proof: a finite box that misses the grown region. One without
        // a box, or with a NaN or infinite one, is kept.
        if (box && IsFinite(box->center) && IsFinite(box->extents) && !box->Intersects(near)) continue;
        // A 17th candidate does not fit. The region then falls back to the full mask, and the 16
        // already stored are ignored.
        if (count_ == Capacity) {
            everyCollider_ = true;
            return;
        }
        colliders_[count_++] = c;
    }
}

bool CastRegion::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance) const {
    // The fallback searches by mask and so gives the same answer, just without the saving.
    if (everyCollider_) return NearestRay(origin, direction, maxDistance, layerMask_, &hitInfo);
    return NearestRayAmong(std::span<const Collider* const>(colliders_, static_cast<size_t>(count_)), origin,
                           direction, maxDistance, &hitInfo);
}

}  // namespace Engine
