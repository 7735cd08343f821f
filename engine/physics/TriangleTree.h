#pragma once

#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

// A tree of bounding boxes over a fixed list of world-space triangles, so that a ray tests only
// the triangles whose boxes it passes. Answers are the same as testing every triangle in list
// order. Built once per shape; a mesh collider keeps one until its pose or mesh changes.
class TriangleTree {
public:
    struct Triangle {
        Vector3 a, b, c;
    };
    struct Hit {
        float distance;
        int index;  // into triangles()
    };

    // How much every box is grown for a ray, so that a hit on a triangle's very edge, rounded a
    // little outside it, is not lost to the box test.
    static constexpr float RayMargin = 1e-3f;

    TriangleTree() = default;
    explicit TriangleTree(std::vector<Triangle> triangles);

    const std::vector<Triangle>& triangles() const { return triangles_; }
    bool empty() const { return triangles_.empty(); }

    // Whether the ray's first maxDistance can come within `margin` of the box around every
    // triangle. A unit direction is not needed.
    // Inline: a mesh asks it of every cast that reaches it, and most stop here.
    bool MayHit(Vector3 origin, Vector3 dir, float maxDistance, float margin) const {
        const Vector3 grow{margin, margin, margin};
        return !nodes_.empty() && EnterBox(origin, dir, maxDistance, min_ - grow, max_ + grow);
    }
    // The box around every triangle (NaN corners left out), as min and max; nothing when empty.
    bool Box(Vector3& min, Vector3& max) const;
    // The nearest triangle the ray hits within maxDistance (both faces); of equal distances the
    // one listed first. `dir` is unit length.
    std::optional<Hit> Raycast(Vector3 origin, Vector3 dir, float maxDistance) const;
    // Where the ray's first maxDistance enters the box around every triangle grown by RayMargin,
    // the test a ray's walk starts with; nothing when it misses. As MayHit with that margin.
    // Inline for the same reason as MayHit.
    std::optional<float> EnterRay(Vector3 origin, Vector3 dir, float maxDistance) const {
        if (nodes_.empty()) return std::nullopt;
        return EnterBox(origin, dir, maxDistance, nodes_[0].lo, nodes_[0].hi);
    }
    // Raycast for a ray whose EnterRay answered `rootEnter`, which the walk then need not ask again.
    std::optional<Hit> Raycast(Vector3 origin, Vector3 dir, float maxDistance, float rootEnter) const;

private:
    // A leaf when count > 0: faces_[first, first + count) are its triangles. Otherwise its
    // children are the next node and node `second`. The box is grown by RayMargin already, as a
    // ray's test would grow it.
    struct Node {
        Vector3 lo, hi;
        int first = 0;
        int count = 0;
        int second = 0;
    };
    // A triangle as the ray test takes it, kept in leaf order.
    struct Face {
        Vector3 a, ab, ac;
        int index;  // into triangles()
    };

    // Narrows [enter, exit] to where the ray lies between lo and hi along one axis; false once
    // nothing is left.
    static bool Slab(float o, float d, float lo, float hi, float& enter, float& exit) {
        if (std::fabs(d) < 1e-12f) return !(o < lo || o > hi);
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        return !(enter > exit);
    }
    // Where the ray's first maxDistance enters the box; nothing when it misses.
    static std::optional<float> EnterBox(Vector3 origin, Vector3 dir, float maxDistance, Vector3 lo, Vector3 hi) {
        float enter = 0.0f;
        float exit = maxDistance;
        if (!Slab(origin.x, dir.x, lo.x, hi.x, enter, exit)) return std::nullopt;
        if (!Slab(origin.y, dir.y, lo.y, hi.y, enter, exit)) return std::nullopt;
        if (!Slab(origin.z, dir.z, lo.z, hi.z, enter, exit)) return std::nullopt;
        return enter;
    }

    int Build(std::vector<int>& order, int first, int count);
    Vector3 Centroid(int triangle) const;

    std::vector<Triangle> triangles_;
    std::vector<Face> faces_;
    std::vector<Node> nodes_;
    // The box around every triangle, not grown.
    Vector3 min_, max_;
};

}  // namespace Engine
