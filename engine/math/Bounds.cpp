/*
 * Grows, queries and prints axis-aligned boxes. Only centre and extents are stored, so the queries
 * derive the two corners anew on each call, and growing to a point rebuilds the box from new
 * corners through SetMinMax. Ray tests and closest points work one axis at a time, which is
 * possible because the faces line up with the axes.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Mathf.h"

#include <ostream>

namespace Engine {

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

// Two opposite corners are enough, since the point overload takes the minimum and maximum per
// axis.
void Bounds::Encapsulate(const Bounds& bounds) {
    Encapsulate(bounds.center - bounds.extents);
    Encapsulate(bounds.center + bounds.extents);
}

// An amount of 2 adds 1 to each extent, so the size grows by 2 while the centre stays put.
void Bounds::Expand(float amount) {
    const float half = amount * 0.5f;
    extents += Vector3(half, half, half);
}

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

// Boxes meet only if their ranges overlap on all three axes; one axis with a gap rejects the pair.
bool Bounds::Intersects(const Bounds& bounds) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = bounds.min();
    const Vector3 otherHi = bounds.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

// The distance is written only on a hit; after a miss it keeps the caller's value.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 origin = ray.origin();
    const Vector3 direction = ray.direction();
    const Vector3 lo = min();
    const Vector3 hi = max();
    float enter = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    // Slabs: the ray is inside the box where it is inside all three pairs of planes.
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        // A ray parallel to this pair of planes never crosses them, and dividing by d would be
        // meaningless. It misses if it starts outside them; otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        // A ray with a negative direction meets the high plane first, so the crossings are put in
        // order.
        if (t1 > t2) std::swap(t1, t2);
        enter = Mathf::Max(enter, t1);
        exit = Mathf::Min(exit, t2);
        if (enter > exit) return false;
    }
    // The whole box lies behind the origin. For a box from -1 to 1 and direction (1, 0, 0), an
    // origin at x = -3 enters at 2 and exits at 4, while an origin at 0 enters at -1 and exits at
    // 1, which still counts as a hit.
    if (exit < 0.0f) return false;
    distance = enter;
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
}

// Zero for a point inside, because ClosestPoint then returns the point itself.
float Bounds::SqrDistance(Vector3 point) const { return (point - ClosestPoint(point)).sqrMagnitude(); }

std::string Bounds::ToString() const { return ToString(""); }

std::string Bounds::ToString(std::string_view format) const {
    return "Center: " + center.ToString(format) + ", Extents: " + extents.ToString(format);
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) { return out << b.ToString("F5"); }

}  // namespace Engine
