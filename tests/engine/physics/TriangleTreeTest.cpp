/*
 * Holds TriangleTree to the answers of a plain walk over the triangle list, down to the last bit
 * of the distance and the choice among ties. Soups builds triangle sets with rays to match, each
 * set aimed at something a tree can get wrong: ties, equal centroids, NaN vertices, rounding far
 * from the origin. EveryTriangle and the tree then answer the same rays, and Describe turns both
 * answers into comparable text. Two further tests pin down the tie rule under reordering and the
 * bounding box test of MayHit.
 */
#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/CastMath.h"
#include "engine/physics/TriangleTree.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace TriangleTreeTestLocal {

namespace {

using Engine::TriangleTree;
using Engine::Vector3;
using Triangle = TriangleTree::Triangle;

// The directions built here have unit length, so distances are in world units. maxDistance may be
// infinite.
struct Ray {
    Vector3 origin, dir;
    float maxDistance;
};

// What a walk over every triangle in list order answers: the nearest, the first of equals.
std::optional<TriangleTree::Hit> EveryTriangle(const std::vector<Triangle>& triangles, const Ray& r) {
    std::optional<TriangleTree::Hit> best;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Triangle& t = triangles[i];
        const auto d = Engine::CastMath::RayTriangle(r.origin, r.dir, r.maxDistance, t.a, t.b, t.c);
        // The strict comparison keeps the earlier triangle on a tie: distances 5, 3, 3 give index
        // 1. With <= the last of equals would win, and the reference would state another rule than
        // the tree's.
        if (d && (!best || *d < best->distance)) best = TriangleTree::Hit{*d, static_cast<int>(i)};
    }
    return best;
}

// "-" for a miss, else the index and the distance's exact bits.
std::string Describe(const std::optional<TriangleTree::Hit>& hit) {
    if (!hit) return "-";
    // Comparing bits allows no tolerance: a distance off by one rounding step gives another
    // string. Index 4 at distance 1.0 reads "4@1065353216".
    return std::to_string(hit->index) + "@" + std::to_string(std::bit_cast<std::uint32_t>(hit->distance));
}

// A point in the cube from -extent to extent on each axis. Braces evaluate their items from left
// to right, so x, y and z take their draws in a fixed order.
Vector3 Point(Engine::RandomGenerator& rng, float extent) {
    return {rng.Range(-extent, extent), rng.Range(-extent, extent), rng.Range(-extent, extent)};
}

// A mound-like fan: every triangle shares the apex, so a ray onto the apex ties them all.
std::vector<Triangle> Fan(int count, Vector3 apex) {
    std::vector<Triangle> out;
    const float step = 6.2831853f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        // The rim drop cycles through 0, 0.1 and 0.2, so neighbours tilt differently and meet only
        // at the apex and not along a common edge.
        const float drop = 0.1f * static_cast<float>(i % 3);
        out.push_back({apex, apex + Vector3{std::cos(a0), -drop, std::sin(a0)},
                       apex + Vector3{std::cos(a1), -drop, std::sin(a1)}});
    }
    return out;
}

// Sixteen triangles around a shared apex, tilted each its own way, whose corners make every
// distance to the apex come out the same to the bit for a ray straight down onto it.
std::vector<Triangle> TiedFan(Vector3 apex) {
    // The eight grid neighbours of the centre, in order round it. Whole numbers here and quarter
    // steps in the drop are exact in binary, so the corners carry no rounding error.
    const float ring[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<Triangle> out;
    // The two scales cover the same sectors twice: indices 0 to 7 are the inner ring, 8 to 15 the
    // outer.
    for (float scale : {1.0f, 2.0f}) {
        for (int i = 0; i < 8; ++i) {
            const float* p = ring[i];
            const float* q = ring[(i + 1) % 8];
            // Adding the scale shifts the cycle, so the inner and outer triangle of a sector
            // differ in tilt: for i = 0 the drops are 0.25 and 0.5. Where the sum divides by 4, as
            // for i = 3 at scale 1, the triangle is flat.
            const float drop = 0.25f * static_cast<float>((i + static_cast<int>(scale)) % 4);
            out.push_back({apex, apex + Vector3{p[0] * scale, -drop, p[1] * scale},
                           apex + Vector3{q[0] * scale, -drop * 2.0f, q[1] * scale}});
        }
    }
    return out;
}

std::vector<Ray> RandomRays(Engine::RandomGenerator& rng, int count, float extent) {
    std::vector<Ray> rays;
    for (int i = 0; i < count; ++i) {
        Vector3 dir = Point(rng, 1.0f).normalized();
        // A zero vector has no direction to normalise, so up stands in and the ray keeps a usable
        // one.
        if (dir.sqrMagnitude() == 0.0f) dir = Vector3::up;
        // Every fifth ray, starting with the first, has no length limit. The others are drawn from
        // 0.5 up to three extents, so some stop short of what lies ahead.
        const float length = i % 5 == 0 ? Engine::Mathf::Infinity : rng.Range(0.5f, 3.0f * extent);
        rays.push_back({Point(rng, 1.5f * extent), dir, length});
    }
    return rays;
}

// One set of triangles and the rays to cast at it; "what" names the set in a failure message.
struct Soup {
    const char* what;
    std::vector<Triangle> triangles;
    std::vector<Ray> rays;
};

std::vector<Soup> Soups() {
    // The fixed seed makes each run build the same sets. All sets draw from this one generator in
    // turn, so an added or removed draw changes every random set after it.
    Engine::RandomGenerator rng(20240611);
    std::vector<Soup> soups;

    Soup scattered{"scattered small triangles", {}, {}};
    for (int i = 0; i < 203; ++i) {
        const Vector3 c = Point(rng, 20.0f);
        scattered.triangles.push_back({c + Point(rng, 2.0f), c + Point(rng, 2.0f), c + Point(rng, 2.0f)});
    }
    scattered.rays = RandomRays(rng, 600, 20.0f);
    soups.push_back(std::move(scattered));

    // Listed twice: the copies tie exactly, and the earlier must win wherever it sits in the tree.
    Soup doubled{"every triangle listed twice", {}, {}};
    for (int i = 0; i < 37; ++i) {
        const Vector3 c = Point(rng, 10.0f);
        doubled.triangles.push_back({c + Point(rng, 3.0f), c + Point(rng, 3.0f), c + Point(rng, 3.0f)});
    }
    // Copies go on in reverse: triangle i has its copy at 73 - i, so triangle 36 is next to its
    // copy and triangle 0 is furthest from it. push_back may take an element of the same vector
    // even when it has to grow.
    for (int i = 36; i >= 0; --i) doubled.triangles.push_back(doubled.triangles[static_cast<size_t>(i)]);
    doubled.rays = RandomRays(rng, 400, 10.0f);
    soups.push_back(std::move(doubled));

    Soup fan{"a fan cast onto its apex and around it", Fan(48, {0.5f, 0.25f, 18.8f}), {}};
    // Nine rays straight down, of which only the one with both offsets at zero meets the apex.
    for (float dx : {0.0f, 0.3f, -0.7f}) {
        for (float dz : {0.0f, 0.45f, -0.2f}) {
            fan.rays.push_back({{0.5f + dx, 20.0f, 18.8f + dz}, Vector3::down, 200.0f});
        }
    }
    for (const Ray& r : RandomRays(rng, 200, 2.0f)) {
        fan.rays.push_back({r.origin + Vector3{0.5f, 0.25f, 18.8f}, r.dir, r.maxDistance});
    }
    soups.push_back(std::move(fan));

    Soup tied{"a fan whose triangles tie on the apex", TiedFan({0, 0.25f, 18.75f}), {}};
    // Halves and whole numbers keep the origins exact. An offset such as (0.5, 0) falls, seen from
    // above, on the line where two neighbours meet, so edge ties are tried besides the apex.
    for (float dx : {0.0f, 0.5f, -1.0f, 1.5f}) {
        for (float dz : {0.0f, 0.5f, -2.0f}) tied.rays.push_back({{dx, 20.0f, 18.75f + dz}, Vector3::down, 200.0f});
    }
    // Starting on the apex: every triangle ties at distance zero, where no box is entered later.
    for (Vector3 dir : {Vector3::down, Vector3::up, Vector3{1, -1, 0}.normalized(), Vector3{-1, 1, -1}.normalized()}) {
        tied.rays.push_back({{0, 0.25f, 18.75f}, dir, 5.0f});
    }
    soups.push_back(std::move(tied));

    // All centroids in one place: the split cannot separate them by position.
    Soup stacked{"triangles stacked on one centroid", {}, {}};
    for (int i = 0; i < 19; ++i) {
        const float s = 1.0f + 0.25f * static_cast<float>(i);
        // The corner z values -s, -s and 2s sum to zero, so each centroid is the origin for any s.
        // The triangles are nested in the plane y = 0, with s from 1 to 5.5.
        stacked.triangles.push_back({{-s, 0, -s}, {s, 0, -s}, {0, 0, 2 * s}});
    }
    stacked.rays = RandomRays(rng, 200, 6.0f);
    soups.push_back(std::move(stacked));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    Soup broken{"broken vertices among good triangles", {}, {}};
    for (int i = 0; i < 23; ++i) {
        const Vector3 c = Point(rng, 8.0f);
        broken.triangles.push_back({c + Point(rng, 2.0f), c + Point(rng, 2.0f), c + Point(rng, 2.0f)});
        // Six broken triangles go in between the good ones, the first at index 2, so good
        // triangles after it no longer sit at index i and the tree must still report list
        // positions. Comparisons with NaN are false, so bounds or sort keys made from such a
        // vertex have no usable order.
        if (i % 4 == 1) broken.triangles.push_back({c, {nan, 0, 0}, c + Vector3::up});
    }
    broken.rays = RandomRays(rng, 300, 8.0f);
    soups.push_back(std::move(broken));

    // Far out and cast from afar, rays that skim the floor or run along an axis: where the box
    // test rounds most, a box holding the hit must still be walked.
    Soup far{"far triangles met at a skim or along an axis", {}, {}};
    for (int i = 0; i < 41; ++i) {
        const Vector3 c = Vector3{600.0f, 0.0f, 600.0f} + Point(rng, 30.0f);
        far.triangles.push_back({c + Point(rng, 4.0f), c + Point(rng, 4.0f), c + Point(rng, 4.0f)});
    }
    // Seven flat floor triangles from x = 570 to 639, each 9 wide on a pitch of 10, which leaves
    // gaps between them.
    for (int i = 0; i < 7; ++i) {
        const float x = 570.0f + 10.0f * static_cast<float>(i);
        far.triangles.push_back({{x, 0, 560}, {x + 9, 0, 560}, {x, 0, 640}});
    }
    for (const Ray& r : RandomRays(rng, 300, 40.0f)) {
        // The random ray only supplies numbers here: its origin becomes an offset around the far
        // target, and its direction's y a start height between -2 and 2. The target is some 1350
        // units away, so the limit of 3000 reaches it, and infinite rays stay infinite.
        const Vector3 target = Vector3{600.0f, 0.0f, 600.0f} + r.origin;
        const Vector3 from{-400.0f, r.dir.y * 2.0f, -300.0f};
        far.rays.push_back({from, (target - from).normalized(), r.maxDistance < 1e9f ? 3000.0f : r.maxDistance});
    }
    // 570, 600 and 630 run along the straight edge of a floor triangle and 579 through a corner.
    // The first ray lies in the floor's own plane, the second sinks by 0.0001 over 600 units, and
    // the third drops onto it from 30 above.
    for (float x : {570.0f, 579.0f, 585.5f, 600.0f, 630.0f}) {
        far.rays.push_back({{x, 0.0f, -500.0f}, Vector3::forward, 2000.0f});
        far.rays.push_back({{x, 1e-4f, 0.0f}, Vector3{0.0f, -1e-4f, 600.0f}.normalized(), 2000.0f});
        far.rays.push_back({{x, 30.0f, 600.0f}, Vector3::down, 100.0f});
    }
    soups.push_back(std::move(far));

    // Walls one behind another, listed in shuffled order and cast through from either end: a
    // ray meets many boxes, and only the nearest wall's hit may stand.
    Soup walls{"a row of walls cast through from both ends", {}, {}};
    for (int i = 0; i < 29; ++i) {
        // 11 and 29 share no factor, so i * 11 % 29 takes each value from 0 to 28 once: z runs 0,
        // 33, 66, 12 and so on, up to 84.
        const float z = 3.0f * static_cast<float>((i * 11) % 29);
        walls.triangles.push_back({{-5, -5, z}, {5, -5, z}, {0, 6, z}});
        walls.triangles.push_back({{-5, 6, z + 0.5f}, {5, 6, z + 0.5f}, {0, -5, z + 0.5f}});
    }
    for (const Ray& r : RandomRays(rng, 150, 2.0f)) {
        const Vector3 along = Vector3{r.dir.x * 0.2f, r.dir.y * 0.2f, 1.0f}.normalized();
        // Scaling by 20 gives lengths from 10 to 120, so some rays end between walls while others
        // cross the whole row. Infinity stays infinity.
        walls.rays.push_back({{r.origin.x, r.origin.y, -10.0f}, along, r.maxDistance * 20.0f});
        walls.rays.push_back({{r.origin.x, r.origin.y, 100.0f}, -along, r.maxDistance * 20.0f});
    }
    soups.push_back(std::move(walls));

    // The smallest inputs: a tree of a single triangle, and an empty one that must answer each ray
    // with a miss.
    soups.push_back({"one triangle", {{{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}}, RandomRays(rng, 100, 1.0f)});
    soups.push_back({"no triangles", {}, RandomRays(rng, 10, 1.0f)});
    return soups;
}

TEST(TriangleTree, AnswersAsAWalkOverEveryTriangleInListOrder) {
    for (const Soup& soup : Soups()) {
        SCOPED_TRACE(soup.what);
        const TriangleTree tree(soup.triangles);
        std::vector<std::string> expected, actual;
        int hits = 0;
        for (const Ray& r : soup.rays) {
            expected.push_back(Describe(EveryTriangle(soup.triangles, r)));
            actual.push_back(Describe(tree.Raycast(r.origin, r.dir, r.maxDistance)));
            // Counts the hits of the reference walk, so the check below judges the rays and not
            // the tree.
            hits += expected.back() != "-";
        }
        EXPECT_EQ(actual, expected);
        // A soup the rays never reach would prove nothing.
        if (!soup.triangles.empty()) {
            EXPECT_GT(hits, 0);
        }
    }
}

TEST(TriangleTree, ATieOnASharedVertexGoesToTheTriangleListedFirst) {
    const Vector3 apex{0, 0.25f, 18.75f};
    const std::vector<Triangle> fan = TiedFan(apex);
    const Ray down{apex + Vector3{0, 19.75f, 0}, Vector3::down, 200.0f};
    // Makes sure of the premise: all sixteen distances equal 19.75 exactly. Without that, the
    // nearest triangle could win on distance and the tie rule would go untested.
    for (const Triangle& t : fan) {
        ASSERT_EQ(Engine::CastMath::RayTriangle(down.origin, down.dir, down.maxDistance, t.a, t.b, t.c), 19.75f);
    }
    std::vector<int> winners;
    // Rotates the list so that triangle 0, 5, 11 or 15 comes first. The winner must be index 0
    // each time, so list position decides and not the triangle's shape or its place in the tree.
    for (size_t shift : {0u, 5u, 11u, 15u}) {
        std::vector<Triangle> turned(fan.begin() + static_cast<long>(shift), fan.end());
        turned.insert(turned.end(), fan.begin(), fan.begin() + static_cast<long>(shift));
        const auto hit = TriangleTree(turned).Raycast(down.origin, down.dir, down.maxDistance);
        winners.push_back(hit ? hit->index : -1);
    }
    EXPECT_EQ(winners, (std::vector<int>{0, 0, 0, 0}));
}

TEST(TriangleTree, MayHitIsTheBoxOfAllTrianglesGrownByTheMargin) {
    // Together the two triangles span x 0 to 11, y 0 to 2 and z 0 to 5, with nothing between x = 4
    // and x = 10.
    const TriangleTree tree({{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}}, {{10, 0, 5}, {10, 1, 5}, {11, 0, 5}}});
    struct Case {
        const char* what;
        Vector3 origin, dir;
        float maxDistance, margin;
        bool may;
    };
    // MayHit looks at the box alone, so a ray through the gap at x = 6 still counts. At x = 12 the
    // ray is 1 outside, which a margin of 1.5 covers. From z = -5 a length of 4.5 ends at -0.5,
    // short of the box. A start inside counts even at length 0.
    const Case cases[] = {
        {"through the gap between the triangles", {6, 1, -5}, {0, 0, 1}, 20, 0, true},
        {"beside the box", {12, 0, -5}, {0, 0, 1}, 20, 0, false},
        {"beside the box within the margin", {12, 0, -5}, {0, 0, 1}, 20, 1.5f, true},
        {"stopping short of the box", {6, 1, -5}, {0, 0, 1}, 4.5f, 0, false},
        {"pointing away", {6, 1, -5}, {0, 0, -1}, 20, 0, false},
        {"starting inside", {5, 0.5f, 2}, {1, 0, 0}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tree.MayHit(c.origin, c.dir, c.maxDistance, c.margin), c.may);
    }
    // An empty tree has no box to grow, so even a margin of 10 around a ray must not make one.
    EXPECT_FALSE(TriangleTree().MayHit({0, 0, 0}, {0, 0, 1}, 100, 10));
}

}  // namespace

}  // namespace TriangleTreeTestLocal
