#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Engine {

// An axis-aligned box kept as centre and half size (extents). Equality is approximate, on both.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMin(Vector3 value) { SetMinMax(value, max()); }
    constexpr void SetMax(Vector3 value) { SetMinMax(min(), value); }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows to take in the point or box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& bounds);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(Vector3 amount);

    // Faces count as inside.
    bool Contains(Vector3 point) const;
    // Touching faces intersect.
    bool Intersects(const Bounds& bounds) const;
    bool IntersectRay(const Ray& ray) const;
    // distance is where the ray enters the box; negative when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;

    // "Center: (0.0, 0.0, 0.0), Extents: (0.5, 0.5, 0.5)" by default.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const Bounds& b);

}  // namespace Engine
