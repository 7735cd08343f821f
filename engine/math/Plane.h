#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Engine {

// The points p with Dot(normal, p) + distance == 0. Constructors normalize the normal.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // The normal along Cross(b - a, c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c);

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) { *this = Plane(inNormal, inPoint); }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) { *this = Plane(a, b, c); }
    void Flip() { normal = -normal; distance = -distance; }
    Plane flipped() const;
    void Translate(Vector3 translation) { distance += Vector3::Dot(normal, translation); }
    static Plane Translate(Plane plane, Vector3 translation);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the normal's side.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    // enter is the distance along the ray to the plane: 0 when the ray is parallel, negative when
    // the plane is behind the origin (then false as well).
    bool Raycast(const Ray& ray, float& enter) const;

    // "(normal:(0.0, 1.0, 0.0), distance:0.0)" by default.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
};

std::ostream& operator<<(std::ostream& out, const Plane& p);

}  // namespace Engine
