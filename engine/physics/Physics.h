#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace Engine {

class Collider;

// Queries against every queryable collider whose layer is in the mask. A zero direction or a
// negative length finds nothing. Ties in distance go to the collider made first.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every collider the ray hits, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);

    // A ray from start to end, as long as the segment.
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = DefaultRaycastLayers);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask = DefaultRaycastLayers);

    // A sphere swept along the ray; the hit point lies on the collider and the distance is
    // how far the sphere's centre moved.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool SphereCast(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers);

    static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers);
    // In collider creation order; plain pointers for the caller's statement only.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers);

    // The colliders whose layer is in the mask, queryable or not, in creation order. The list
    // stands while Collider::AllVersion and GameObject::LayoutVersion do.
    static const std::vector<Collider*>& CollidersOf(int layerMask);
};

// The colliders of a mask that may reach into a region, gathered once for many rays that stay
// inside it (a ball's arc cut into chords). A ray through it finds what Physics::Raycast finds
// for such a ray: only the colliders whose world box cannot come near the region are left out.
// Valid while no collider, layer or pose changes.
class CastRegion {
public:
    CastRegion(const Bounds& region, int layerMask);

    // No collider of the mask can be hit inside the region.
    bool empty() const { return !everyCollider_ && count_ == 0; }
    // The ray from `origin` along its first maxDistance must lie in the region.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance) const;

private:
    // Held in place, so a region costs no allocation; past this many it asks every collider.
    static constexpr int Capacity = 16;
    const Collider* colliders_[Capacity] = {};
    int count_ = 0;
    bool everyCollider_ = false;
    int layerMask_ = 0;
};

}  // namespace Engine
