#include "engine/physics/TriangleTree.h"

#include "engine/math/Mathf.h"
#include "engine/physics/CastMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {

namespace {

constexpr int LeafSize = 8;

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
    std::vector<int> order(triangles_.size());
    std::iota(order.begin(), order.end(), 0);
    nodes_.reserve(static_cast<size_t>(2 * (count / LeafSize + 1)));
    Build(order, 0, count);
    // Grown once here rather than at every box a ray meets: the same sums either way.
    const Vector3 grow{RayMargin, RayMargin, RayMargin};
    for (Node& node : nodes_) {
        node.lo = node.lo - grow;
        node.hi = node.hi + grow;
    }
    faces_.reserve(order.size());
    for (const int k : order) {
        const Triangle& t = triangles_[static_cast<size_t>(k)];
        faces_.push_back({t.a, t.b - t.a, t.c - t.a, k});
    }
}

Vector3 TriangleTree::Centroid(int triangle) const {
    const Triangle& t = triangles_[static_cast<size_t>(triangle)];
    return (t.a + t.b + t.c) / 3.0f;
}

// Splits at the median centroid along the longest spread, so the depth stays near log2 of the
// count whatever the shape.
int TriangleTree::Build(std::vector<int>& order, int first, int count) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Vector3 lo = Vector3::positiveInfinity, hi = Vector3::negativeInfinity;
    Vector3 centreLo = lo, centreHi = hi;
    for (int i = first; i < first + count; ++i) {
        const int k = order[static_cast<size_t>(i)];
        const Triangle& t = triangles_[static_cast<size_t>(k)];
        Grow(lo, hi, t.a);
        Grow(lo, hi, t.b);
        Grow(lo, hi, t.c);
        Grow(centreLo, centreHi, Centroid(k));
    }
    nodes_[static_cast<size_t>(index)].lo = lo;
    nodes_[static_cast<size_t>(index)].hi = hi;
    if (index == 0) {
        min_ = lo;
        max_ = hi;
    }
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
    const auto begin = order.begin() + first;
    const int half = count / 2;
    std::nth_element(begin, begin + half, begin + count, [&](int x, int y) { return key(x) < key(y); });
    Build(order, first, half);  // the next node
    const int second = Build(order, first + half, count - half);
    nodes_[static_cast<size_t>(index)].second = second;
    return index;
}

bool TriangleTree::Box(Vector3& min, Vector3& max) const {
    if (nodes_.empty()) return false;
    min = min_;
    max = max_;
    return true;
}

std::optional<TriangleTree::Hit> TriangleTree::Raycast(Vector3 origin, Vector3 dir, float maxDistance) const {
    const auto rootEnter = EnterRay(origin, dir, maxDistance);
    if (!rootEnter) return std::nullopt;
    return Raycast(origin, dir, maxDistance, *rootEnter);
}

std::optional<TriangleTree::Hit> TriangleTree::Raycast(Vector3 origin, Vector3 dir, float maxDistance,
                                                       float rootEnter) const {
    std::optional<Hit> best;
    // A node waits with where the ray enters its box. Median splits keep the depth under 32 for
    // any count an int holds, and the walk holds at most one waiting node per level.
    struct Waiting {
        int node;
        float enter;
    };
    Waiting pending[64];
    int size = 0;
    pending[size++] = {0, rootEnter};
    // A box entered beyond the best hit holds nothing nearer; one entered at the same distance
    // may still hold a tie listed earlier.
    const auto worthWalking = [&](float enter) { return !best || !(enter > best->distance); };
    while (size > 0) {
        const Waiting waiting = pending[--size];
        if (!worthWalking(waiting.enter)) continue;
        const Node& node = nodes_[static_cast<size_t>(waiting.node)];
        if (node.count == 0) {
            const int near = waiting.node + 1;
            const Node& nearNode = nodes_[static_cast<size_t>(near)];
            const Node& farNode = nodes_[static_cast<size_t>(node.second)];
            const auto nearEnter = EnterBox(origin, dir, maxDistance, nearNode.lo, nearNode.hi);
            const auto farEnter = EnterBox(origin, dir, maxDistance, farNode.lo, farNode.hi);
            // Last pushed is walked first: the child the ray enters first, so the other is more
            // often cut by a hit already found.
            Waiting children[2];
            int found = 0;
            if (nearEnter && worthWalking(*nearEnter)) children[found++] = {near, *nearEnter};
            if (farEnter && worthWalking(*farEnter)) children[found++] = {node.second, *farEnter};
            if (found == 2 && children[1].enter > children[0].enter) std::swap(children[0], children[1]);
            for (int i = 0; i < found; ++i) pending[size++] = children[i];
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            const Face& f = faces_[static_cast<size_t>(i)];
            const auto d = CastMath::RayTriangleEdges(origin, dir, maxDistance, f.a, f.ab, f.ac);
            if (!d) continue;
            if (!best || *d < best->distance || (*d == best->distance && f.index < best->index)) {
                best = Hit{*d, f.index};
            }
        }
    }
    return best;
}

}  // namespace Engine
