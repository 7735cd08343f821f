#include "engine/physics/TriangleTree.h"

#include "engine/math/Mathf.h"
#include "engine/physics/CastMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {

namespace {

constexpr int LeafSize = 4;

// Min and max that skip NaN, so one broken vertex cannot hide its neighbours.
void Grow(Vector3& lo, Vector3& hi, Vector3 v) {
    lo = {std::fmin(lo.x, v.x), std::fmin(lo.y, v.y), std::fmin(lo.z, v.z)};
    hi = {std::fmax(hi.x, v.x), std::fmax(hi.y, v.y), std::fmax(hi.z, v.z)};
}

float Along(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

TriangleTree::TriangleTree(std::vector<Triangle> triangles) : triangles_(std::move(triangles)) {
    if (triangles_.empty()) return;
    const int count = static_cast<int>(triangles_.size());
    order_.resize(triangles_.size());
    std::iota(order_.begin(), order_.end(), 0);
    nodes_.reserve(static_cast<size_t>(2 * (count / LeafSize + 1)));
    Build(0, count);
}

Vector3 TriangleTree::Centroid(int triangle) const {
    const Triangle& t = triangles_[static_cast<size_t>(triangle)];
    return (t.a + t.b + t.c) / 3.0f;
}

// Splits at the median centroid along the longest spread, so the depth stays near log2 of the
// count whatever the shape.
int TriangleTree::Build(int first, int count) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Vector3 lo = Vector3::positiveInfinity, hi = Vector3::negativeInfinity;
    Vector3 centreLo = lo, centreHi = hi;
    for (int i = first; i < first + count; ++i) {
        const int k = order_[static_cast<size_t>(i)];
        const Triangle& t = triangles_[static_cast<size_t>(k)];
        Grow(lo, hi, t.a);
        Grow(lo, hi, t.b);
        Grow(lo, hi, t.c);
        Grow(centreLo, centreHi, Centroid(k));
    }
    nodes_[static_cast<size_t>(index)].min = lo;
    nodes_[static_cast<size_t>(index)].max = hi;
    if (count <= LeafSize) {
        nodes_[static_cast<size_t>(index)].first = first;
        nodes_[static_cast<size_t>(index)].count = count;
        return index;
    }

    const Vector3 spread = centreHi - centreLo;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    // NaN keys sort last; a comparator that NaN breaks would break nth_element.
    const auto key = [&](int k) {
        const float c = Along(Centroid(k), axis);
        return std::isnan(c) ? Mathf::Infinity : c;
    };
    const auto begin = order_.begin() + first;
    const int half = count / 2;
    std::nth_element(begin, begin + half, begin + count, [&](int x, int y) { return key(x) < key(y); });
    Build(first, half);  // the next node
    const int second = Build(first + half, count - half);
    nodes_[static_cast<size_t>(index)].second = second;
    nodes_[static_cast<size_t>(index)].axis = axis;
    return index;
}

bool TriangleTree::Box(Vector3& min, Vector3& max) const {
    if (nodes_.empty()) return false;
    min = nodes_[0].min;
    max = nodes_[0].max;
    return true;
}

std::optional<TriangleTree::Hit> TriangleTree::Raycast(Vector3 origin, Vector3 dir, float maxDistance) const {
    std::optional<Hit> best;
    if (nodes_.empty()) return best;
    // Median splits keep the depth under 32 for any count an int holds, and the walk holds at
    // most one waiting node per level.
    int pending[64];
    int size = 0;
    pending[size++] = 0;
    while (size > 0) {
        const int index = pending[--size];
        const Node& node = nodes_[static_cast<size_t>(index)];
        const auto enter = EnterBox(origin, dir, maxDistance, node.min, node.max, RayMargin);
        // A box entered beyond the best hit holds nothing nearer; one entered at the same distance
        // may still hold a tie listed earlier.
        if (!enter || (best && *enter > best->distance)) continue;
        if (node.count == 0) {
            // Last pushed is walked first: the child the ray heads from, so the other is more
            // often cut by a hit already found.
            const bool highFirst = Along(dir, node.axis) < 0.0f;
            pending[size++] = highFirst ? index + 1 : node.second;
            pending[size++] = highFirst ? node.second : index + 1;
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            const int k = order_[static_cast<size_t>(i)];
            const Triangle& t = triangles_[static_cast<size_t>(k)];
            const auto d = CastMath::RayTriangle(origin, dir, maxDistance, t.a, t.b, t.c);
            if (!d) continue;
            if (!best || *d < best->distance || (*d == best->distance && k < best->index)) best = Hit{*d, k};
        }
    }
    return best;
}

}  // namespace Engine
