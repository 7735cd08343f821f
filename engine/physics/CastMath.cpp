/*
 * Solves ray, closest-point and swept-sphere tests by plain geometry, with no state kept between
 * calls. Sweeps are turned into ray tests on grown shapes, built from simpler pieces: a capsule is
 * a cylinder side and two spheres, a box is three slabs and twelve capsules, a triangle is a
 * shifted face and three capsules. Nearer merges the pieces' answers and Within drops distances
 * out of range. The composite tests check for an overlap at the start first, because a single
 * piece cannot tell that the origin is inside another.
 */
#include "engine/physics/CastMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::CastMath {

namespace {

std::optional<float> Nearer(std::optional<float> a, std::optional<float> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

// Entry of a ray into an infinite cylinder around the line a-b, limited to the segment's span.
std::optional<float> RayCylinderSide(Vector3 origin, Vector3 dir, float maxDistance, Vector3 a, Vector3 b,
                                     float radius) {
    const Vector3 axis = b - a;
    const float axisLen2 = axis.sqrMagnitude();
    // A segment without length has no side; the end spheres in RayCapsule answer for it.
    if (axisLen2 <= 0.0f) return std::nullopt;
    const Vector3 m = origin - a;
    const float md = Vector3::Dot(m, axis);
    const float nd = Vector3::Dot(dir, axis);
    const float dd = axisLen2;
    const float nn = dir.sqrMagnitude();
    const float mn = Vector3::Dot(m, dir);
    // Terms of aq * t^2 + 2 * bq * t + c = 0, all scaled by dd to avoid dividing by the axis
    // length. For the axis (0,0,0)-(0,2,0), radius 1 and a ray from (-3,1,0) along +x: aq = 4, bq
    // = -12, c = 32, disc = 16, so t = (12 - 4) / 4 = 2.
    const float aq = dd * nn - nd * nd;
    const float k = m.sqrMagnitude() - radius * radius;
    const float c = dd * k - md * md;
    if (std::fabs(aq) < 1e-12f) return std::nullopt;  // parallel to the axis: the caps decide
    const float bq = dd * mn - nd * md;
    const float disc = bq * bq - aq * c;
    if (disc < 0.0f) return std::nullopt;
    const float t = (-bq - std::sqrt(disc)) / aq;
    // Position along the axis scaled by dd, so the segment spans 0 to dd. Hits beyond either end
    // belong to the spheres.
    const float along = md + t * nd;
    if (along < 0.0f || along > dd) return std::nullopt;
    return Within(t, maxDistance);
}

}  // namespace

std::optional<float> RaySphere(Vector3 origin, Vector3 dir, float maxDistance, Vector3 center, float radius) {
    const Vector3 m = origin - center;
    const float c = m.sqrMagnitude() - radius * radius;
    if (c < 0.0f) return std::nullopt;
    const float b = Vector3::Dot(m, dir);
    // Outside the sphere and heading away from it, so both roots lie behind the origin.
    if (b > 0.0f) return std::nullopt;
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    // The smaller root is the entry; leaving out the t^2 factor relies on a unit dir. From 5 away,
    // aimed at the centre of a radius 1 sphere, b = -5, c = 24 and disc = 1 give 4.
    return Within(-b - std::sqrt(disc), maxDistance);
}

std::optional<float> RayCapsule(Vector3 origin, Vector3 dir, float maxDistance, Vector3 a, Vector3 b, float radius) {
    // Tested against the whole capsule: an origin in the middle can lie outside an end sphere,
    // which RaySphere would then report as a hit from within.
    if ((origin - ClosestOnSegment(origin, a, b)).sqrMagnitude() < radius * radius) return std::nullopt;
    std::optional<float> t = RayCylinderSide(origin, dir, maxDistance, a, b, radius);
    t = Nearer(t, RaySphere(origin, dir, maxDistance, a, radius));
    t = Nearer(t, RaySphere(origin, dir, maxDistance, b, radius));
    return t;
}

// Clips the ray against the three pairs of faces, keeping the latest entry and the earliest exit;
// once entry passes exit the ray has missed. With half extents 1 around the origin, a ray from
// (-3,0.5,0) along +x enters at 2 and leaves at 4, so it hits at 2 with normal -x.
std::optional<BoxHit> RayBox(Vector3 origin, Vector3 dir, float maxDistance, const OrientedBox& box) {
    const Vector3 rel = origin - box.center;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    Vector3 enterNormal;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(rel, box.axis[i]);
        const float d = Vector3::Dot(dir, box.axis[i]);
        const float h = box.halfExtents[i];
        if (std::fabs(o) > h) inside = false;
        // A ray parallel to this pair of faces never crosses them, and dividing by d would give
        // infinities or NaN. It misses if it starts outside the pair, otherwise this axis sets no
        // limit.
        if (std::fabs(d) < 1e-12f) {
            if (std::fabs(o) > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        // The face the ray enters through faces against the ray.
        Vector3 n = box.axis[i] * (d > 0.0f ? -1.0f : 1.0f);
        // Against the axis the ray meets the +h face first, so the two distances change places.
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            enterNormal = n;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    // A start exactly on the surface counts as inside, as only |o| > h clears the flag.
    if (inside) return std::nullopt;
    const auto t = Within(tEnter, maxDistance);
    if (!t) return std::nullopt;
    return BoxHit{*t, enterNormal};
}

std::optional<float> RayTriangle(Vector3 origin, Vector3 dir, float maxDistance, Vector3 v0, Vector3 v1, Vector3 v2) {
    return RayTriangleEdges(origin, dir, maxDistance, v0, v1 - v0, v2 - v0);
}

Vector3 ClosestOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // By the Voronoi regions of the vertices, edges and face.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // Edge ab, reached once the vertices a and b are ruled out. For a = (0,0,0), b = (4,0,0), c =
    // (0,4,0) and p = (1,-2,0), d1 = 4, d3 = -12 and vc = -128, giving a + ab * 4/16 = (1,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // The face is what remains; va, vb and vc are the weights of a, b and c before division by
    // their sum.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

Vector3 ClosestOnBox(Vector3 point, const OrientedBox& box) {
    const Vector3 rel = point - box.center;
    Vector3 out = box.center;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        out += box.axis[i] * std::clamp(Vector3::Dot(rel, box.axis[i]), -h, h);
    }
    return out;
}

std::optional<float> SweepSphereBox(Vector3 origin, Vector3 dir, float maxDistance, float radius,
                                    const OrientedBox& box) {
    if ((origin - ClosestOnBox(origin, box)).sqrMagnitude() < radius * radius) return std::nullopt;
    // The box grown by the radius is the union of three slabs, each grown along one axis, and
    // twelve capsules along the edges.
    std::optional<float> best;
    for (int i = 0; i < 3; ++i) {
        OrientedBox grown = box;
        // One axis per pass. Growing all three at once would square off the corners: with radius
        // 1, a centre at (2,2) is 1.41 from an edge at (1,1) and does not touch it.
        grown.halfExtents[i] += radius;
        if (auto hit = RayBox(origin, dir, maxDistance, grown)) best = Nearer(best, hit->distance);
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const Vector3 along = box.axis[i] * box.halfExtents[i];
        for (float sj : {-1.0f, 1.0f}) {
            for (float sk : {-1.0f, 1.0f}) {
                const Vector3 mid =
                    box.center + box.axis[j] * (box.halfExtents[j] * sj) + box.axis[k] * (box.halfExtents[k] * sk);
                // The capsules' end spheres also cover the box's corners.
                best = Nearer(best, RayCapsule(origin, dir, maxDistance, mid - along, mid + along, radius));
            }
        }
    }
    return best;
}

std::optional<float> SweepSphereTriangle(Vector3 origin, Vector3 dir, float maxDistance, float radius, Vector3 v0,
                                         Vector3 v1, Vector3 v2) {
    if ((origin - ClosestOnTriangle(origin, v0, v1, v2)).sqrMagnitude() < radius * radius) return std::nullopt;
    const Vector3 n = Vector3::Cross(v1 - v0, v2 - v0).normalized();
    std::optional<float> best;
    // A triangle without area has no normal, so its edges answer alone.
    if (n.sqrMagnitude() > 0.0f) {
        const float side = Vector3::Dot(origin - v0, n) >= 0.0f ? 1.0f : -1.0f;
        // The face is moved by the radius towards the origin's side, where the sphere's centre
        // will be at first contact.
        const Vector3 offset = n * (side * radius);
        best = RayTriangle(origin, dir, maxDistance, v0 + offset, v1 + offset, v2 + offset);
    }
    best = Nearer(best, RayCapsule(origin, dir, maxDistance, v0, v1, radius));
    best = Nearer(best, RayCapsule(origin, dir, maxDistance, v1, v2, radius));
    best = Nearer(best, RayCapsule(origin, dir, maxDistance, v2, v0, radius));
    return best;
}

}  // namespace Engine::CastMath
