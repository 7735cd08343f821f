#pragma once

#include "engine/math/Vector3.h"

#include <optional>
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
    bool MayHit(Vector3 origin, Vector3 dir, float maxDistance, float margin) const;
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

    int Build(int first, int count);
    Vector3 Centroid(int triangle) const;

    std::vector<Triangle> triangles_;
    std::vector<int> order_;
    std::vector<Node> nodes_;
};

}  // namespace Engine
