/*
 * Pairs an origin with a direction that can be set only through the constructor or SetDirection,
 * both of which normalize it. Distances along the ray are therefore true lengths.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Engine {

// A half-line. The direction is always kept normalized (zero stays zero).
class Ray {
public:
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

    Vector3 origin() const { return origin_; }
    Vector3 direction() const { return direction_; }
    void SetOrigin(Vector3 value) { origin_ = value; }
    void SetDirection(Vector3 value) { direction_ = value.normalized(); }
    // Negative distances give points behind the origin. From origin (1, 0, 0) with direction given
    // as (0, 0, 5), distance 2 gives (1, 0, 2).
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    // "Origin: (0.0, 0.0, 0.0), Dir: (0.0, 0.0, 1.0)" by default.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

private:
    Vector3 origin_;
    Vector3 direction_;
};

std::ostream& operator<<(std::ostream& out, const Ray& ray);

}  // namespace Engine
