/*
 * Keeps the list of live colliders and turns the distances measured by the shapes into full hits.
 * Constructors and destructor change the list and its version together. A ray goes from CastRay
 * through the shape's RayDistance to RayHitAt; a sphere goes from CastSphere through SweepDistance
 * to SphereHitAt, which asks ClosestPoint for the contact.
 */
#include "engine/physics/Collider.h"

#include "engine/math/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::vector<Collider*>& Registry() {
    // Built on first use, so a collider made during static initialisation still finds a list to
    // join.
    static std::vector<Collider*> colliders;
    return colliders;
}

std::uint64_t registryVersion = 1;

}  // namespace

Collider::Collider() {
    Registry().push_back(this);
    ++registryVersion;
}

// A copy is a live collider of its own and must list itself; a defaulted copy constructor would
// not.
Collider::Collider(const Collider& other) : Component(other), enabled(other.enabled), isTrigger(other.isTrigger) {
    Registry().push_back(this);
    ++registryVersion;
}

Collider::~Collider() {
    auto& list = Registry();
    // std::remove keeps the others in creation order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    ++registryVersion;
}

// This is the live list: making or destroying a collider while looping over it invalidates the
// iterators.
const std::vector<Collider*>& Collider::All() { return Registry(); }

std::uint64_t Collider::AllVersion() { return registryVersion; }

Vector3 Collider::WorldScale() const {
    const Vector3 s = transform() ? transform()->lossyScale() : Vector3::one;
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

RaycastHit Collider::MakeHit(Vector3 point, Vector3 normal, float distance) const {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(this);
    hit.transform = transform();
    return hit;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    if (!IsQueryable() || ray.direction().sqrMagnitude() == 0.0f) return false;
    const auto hit = CastRay(ray.origin(), ray.direction(), maxDistance);
    // On a miss hitInfo keeps what the caller had in it.
    if (hit) hitInfo = *hit;
    return hit.has_value();
}

std::optional<RaycastHit> Collider::CastRay(Vector3 origin, Vector3 dir, float maxDistance) const {
    const auto hit = RayDistance(origin, dir, maxDistance);
    if (!hit) return std::nullopt;
    return RayHitAt(origin, dir, *hit);
}

RaycastHit Collider::RayHitAt(Vector3 origin, Vector3 dir, const SurfaceHit& surface) const {
    return MakeHit(origin + dir * surface.distance, surface.normal, surface.distance);
}

std::optional<RaycastHit> Collider::CastSphere(Vector3 origin, Vector3 dir, float radius, float maxDistance) const {
    const auto t = SweepDistance(origin, dir, radius, maxDistance);
    if (!t) return std::nullopt;
    return SphereHitAt(origin, dir, *t);
}

RaycastHit Collider::SphereHitAt(Vector3 origin, Vector3 dir, float distance) const {
    const Vector3 center = origin + dir * distance;
    // A sphere of radius 0.5 stopped with its centre at y = 1.5 above a box top at y = 1 has its
    // contact at y = 1 and its normal up.
    const Vector3 contact = ClosestPoint(center);
    Vector3 normal = (center - contact).normalized();
    // A centre lying on the contact gives no direction, so the normal faces back along the sweep.
    if (normal.sqrMagnitude() == 0.0f) normal = -dir;
    return MakeHit(contact, normal, distance);
}

// Null means the ray is not remembered; a pointer to an empty optional means a remembered miss.
// The pointer leads into the memo, so the next Keep overwrites what it shows.
const std::optional<Collider::SurfaceHit>* Collider::RayMemo::Find(Vector3 origin, Vector3 dir,
                                                                   float maxDistance) const {
    // Part by part: a key made here and read back at once would wait for its stores.
    return valid_ && SameBits(key_.origin, origin) && SameBits(key_.dir, dir) && SameBits(key_.maxDistance, maxDistance)
               ? &hit_
               : nullptr;
}

const std::optional<Collider::SurfaceHit>& Collider::RayMemo::Keep(Vector3 origin, Vector3 dir, float maxDistance,
                                                                  std::optional<SurfaceHit> hit) {
    key_ = {origin, dir, maxDistance};
    hit_ = hit;
    valid_ = true;
    return hit_;
}

bool Collider::Overlaps(Vector3 center, float radius) const {
    // Touching counts as overlap here.
    return (ClosestPoint(center) - center).sqrMagnitude() <= radius * radius;
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::Collider, "Engine.Collider", Engine::Component) {
    f.Abstract();
    f.Field("enabled", &Collider::enabled);
    f.Field("isTrigger", &Collider::isTrigger);
}
