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
    // Inline: a mesh asks it of every ray that reaches it, and most stop here.
    bool MayHit(Vector3 origin, Vector3 dir, float maxDistance, float margin) const {
        return !nodes_.empty() && EnterBox(origin, dir, maxDistance, nodes_[0].min, nodes_[0].max, margin);
    }
    // The box around every triangle (NaN corners left out), as min and max; nothing when empty.
    bool Box(Vector3& min, Vector3& max) const;
    // The nearest triangle the ray hits within maxDistance (both faces); of equal distances the
    // one listed first. `dir` is unit length.
    std::optional<Hit> Raycast(Vector3 origin, Vector3 dir, float maxDistance) const;

private:
    // A leaf when count > 0: order_[first, first + count) are its triangles. Otherwise its
    // children are the next node (centroids below the split along `axis`) and node `second`.
    struct Node {
        Vector3 min, max;
        int first = 0;
        int count = 0;
        int second = 0;
        int axis = 0;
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
    // Where the ray's first maxDistance enters the box grown by margin; nothing when it misses.
    static std::optional<float> EnterBox(Vector3 origin, Vector3 dir, float maxDistance, Vector3 min, Vector3 max,
                                         float margin) {
        float enter = 0.0f;
        float exit = maxDistance;
        if (!Slab(origin.x, dir.x, min.x - margin, max.x + margin, enter, exit)) return std::nullopt;
        if (!Slab(origin.y, dir.y, min.y - margin, max.y + margin, enter, exit)) return std::nullopt;
        if (!Slab(origin.z, dir.z, min.z - margin, max.z + margin, enter, exit)) return std::nullopt;
        return enter;
    }

    int Build(int first, int count);
    Vector3 Centroid(int triangle) const;

    std::vector<Triangle> triangles_;
    std::vector<int> order_;
    std::vector<Node> nodes_;
};

}  // namespace Engine
