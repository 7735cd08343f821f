/*
 * Builds small scenes through the real object and component calls, casts rays and spheres into
 * them, and compares the answers with values worked out by hand or with a second way of computing
 * them. The scene and the layer names are shared by the whole process, so the fixture resets both
 * around each test, and table-driven tests that build a scene per case reset the application again
 * between cases. The fixture's helpers place one collider each, and a collider takes part in the
 * next query without any step or registration call. Later tests change a scene between casts or
 * repeat a ray, because colliders and queries keep earlier results that a change must drop. The
 * last tests hold a region's narrowed casts against the plain ones.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CastMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialize/Prefab.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace PhysicsTestLocal {

namespace {

using Engine::BoxCollider;
using Engine::Collider;
using Engine::GameObject;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Quaternion;
using Engine::RaycastHit;
using Engine::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    // Resets before as well as after the test, so that a test starts from an empty scene and the
    // built-in layer names whatever ran earlier in the process. The console is silenced first,
    // which also covers what the resets might log.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        LayerMask::ResetLayerNames();
    }
    void TearDown() override {
        Engine::Application::Reset();
        LayerMask::ResetLayerNames();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // Sets pose, scale and layer before the component is added, so the collider is born on its
    // final layer. The returned pointer is not the caller's to delete: the object goes with
    // DestroyImmediate or with the next Application::Reset.
    template <class C>
    static C* Make(const std::string& name, Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one,
                   int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        go->transform()->SetLocalScale(scale);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }
    // The size is the full edge length, not the half: the default of 2 puts the faces one unit
    // from the centre. Many expected distances rest on this, such as 4 for a ray from z = -5 to a
    // box at the origin.
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one * 2.0f,
                            int layer = 0) {
        BoxCollider* box = Make<BoxCollider>(name, position, {}, Vector3::one, layer);
        box->size = size;
        return box;
    }
    // One triangle standing in the plane of the given z, with its base on y = 0 and its tip at y =
    // 10. At height y it covers x from -(10 - y) to 10 - y, which is why the rays aimed at it run
    // at y = 1 and not along its base edge.
    static Engine::MeshCollider* Wall(const std::string& name, float z) {
        auto* mesh = Make<Engine::MeshCollider>(name, {0, 0, z});
        mesh->SetVertices({{-10, 0, 0}, {10, 0, 0}, {0, 10, 0}});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }
    // Keeps the order of the hits, so comparing the result checks both which colliders were found
    // and how they were sorted.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }
};

// Compares each component within 1e-4, wide enough for float rounding in turned and scaled shapes
// but far below the differences the cases look for.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PhysicsTest, RaycastGivesPointNormalAndDistanceOfEachShape) {
    struct Case {
        const char* what;
        std::function<void()> build;
        Vector3 origin, direction;
        Vector3 point, normal;
        float distance;
    };
    // The half diagonal of a square with edge 2, so the distance from the centre of the turned box
    // to its vertical edges.
    const float r2 = std::sqrt(2.0f);
    // In the turned box the front edge is at z = -r2 and the face rises with x, so at x = 0.5 the
    // ray meets z = 0.5 - r2 after 5.5 - r2. A box of default size 1 scaled by 4 along x and
    // turned 90 about z is 4 tall, so its top is at y = 2. The first sphere is cast with a
    // direction of length 2 and still reports 9: distance is in world units, not in multiples of
    // the direction. The scaled sphere has radius 0.5 * 4 = 2.
    const Case cases[] = {
        {"box face", [] { Box("b", {0, 0, 0}); }, {0, 0, -5}, {0, 0, 1}, {0, 0, -1}, {0, 0, -1}, 4.0f},
        {"box turned 45 about y",
         [] { Make<BoxCollider>("b", {0, 0, 0}, {0, 45, 0})->size = {2, 2, 2}; },
         {0.5f, 0, -5}, {0, 0, 1}, {0.5f, 0, 0.5f - r2}, {1 / r2, 0, -1 / r2}, 5.5f - r2},
        {"box scaled then turned about z",
         [] { Make<BoxCollider>("b", {0, 0, 0}, {0, 0, 90}, {4, 1, 1}); },
         {0, 10, 0}, {0, -1, 0}, {0, 2, 0}, {0, 1, 0}, 8.0f},
        {"sphere", [] { Make<Engine::SphereCollider>("s", {0, 0, 10})->radius = 1; },
         {0, 0, 0}, {0, 0, 2}, {0, 0, 9}, {0, 0, -1}, 9.0f},
        {"sphere radius scaled by the largest axis",
         [] { Make<Engine::SphereCollider>("s", {0, 0, 10}, {}, {2, 4, 1}); },
         {0, 0, 0}, {0, 0, 1}, {0, 0, 8}, {0, 0, -1}, 8.0f},
        {"capsule side", [] { Make<Engine::CapsuleCollider>("c", {0, 0, 5}); },
         {0, 0, 0}, {0, 0, 1}, {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {"capsule cap", [] { Make<Engine::CapsuleCollider>("c", {0, 0, 5}); },
         {0, 5, 5}, {0, -1, 0}, {0, 1, 5}, {0, 1, 0}, 4.0f},
        {"mesh front", [] { Wall("w", 20); }, {0, 1, 0}, {0, 0, 1}, {0, 1, 20}, {0, 0, -1}, 20.0f},
        {"mesh back", [] { Wall("w", 20); }, {0, 1, 30}, {0, 0, -1}, {0, 1, 20}, {0, 0, 1}, 10.0f},
        {"plane", [] { Make<Engine::PlaneCollider>("p", {0, 0, 0}); },
         {0, 10, 0}, {0, -1, 1}, {0, 0, 10}, {0, 1, 0}, 10.0f * r2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the shape of the case before; without this it would still stand in the path of
        // the next ray.
        Engine::Application::Reset();
        c.build();
        // The mesh is hit from both sides, and the normal turns towards the ray's origin each
        // time: -z from the front and +z from behind.
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.transform.get(), hit.collider->transform());
    }
}

// One box with faces at -1 and 1 serves all cases, so each miss comes from the ray alone.
TEST_F(PhysicsTest, MissesWhatLiesBehindBesideOrBeyondTheRay) {
    Box("b", {0, 0, 0});
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
    };
    // The near face is 4 away, so a reach of 3.99 ends just short, and x = 1.01 runs just outside
    // the side face. A zero direction counts as a miss, and so does a ray that starts inside,
    // which does not report the face it leaves through.
    const Case cases[] = {
        {"pointing away", {0, 0, -5}, {0, 0, -1}, 100},
        {"passing beside", {1.01f, 0, -5}, {0, 0, 1}, 100},
        {"too short", {0, 0, -5}, {0, 0, 1}, 3.99f},
        {"no direction", {0, 0, -5}, {0, 0, 0}, 100},
        {"starting inside", {0, 0, 0}, {0, 0, 1}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.maxDistance));
    }
}

// The origin is inside both a box and a sphere of radius 3. Neither their near surfaces, which lie
// behind, nor their far surfaces, which lie ahead, may appear, and they must not end the search
// for the box beyond.
TEST_F(PhysicsTest, ARayStartingInsideOneColliderFindsTheNextOne) {
    Box("inner", {0, 0, 0});
    Make<Engine::SphereCollider>("inner sphere", {0, 0, 0})->radius = 3;
    Box("outer", {0, 0, 10});
    const auto hits = Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{0, 0, 1});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"outer"}));
}

// The boxes are made in the order far, near, mid, so an answer in creation order would fail.
TEST_F(PhysicsTest, RaycastAllIsNearestFirstAndRaycastTakesTheNearest) {
    Box("far", {0, 0, 30});
    Box("near", {0, 0, 10});
    Box("mid", {0, 0, 20});
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{0, 0, 1})),
              (std::vector<std::string>{"near", "mid", "far"}));
    // The near faces are at 9, 19 and 29. A reach of 20 takes the second box, although its centre
    // lies at 20, and leaves out the third.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{0, 0, 1}, 20.0f)),
              (std::vector<std::string>{"near", "mid"}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
}

// The nearest box is on layer 2, the next on 10 and the last on 13, all on one line. The name of
// the first hit therefore tells which layers the mask let through.
TEST_F(PhysicsTest, LayerMasksSelectWhichCollidersCount) {
    ASSERT_TRUE(LayerMask::SetLayerName(10, "Floor"));
    ASSERT_TRUE(LayerMask::SetLayerName(13, "VisCollision"));
    Box("floor box", {0, 0, 10}, Vector3::one * 2.0f, 10);
    Box("wall", {0, 0, 20}, Vector3::one * 2.0f, 13);
    Box("ignored", {0, 0, 5}, Vector3::one * 2.0f, 2);

    // Gives "-" for a miss, so hits and misses can be compared as plain strings.
    const auto firstHit = [](int mask) {
        RaycastHit hit;
        return Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 1}, hit, 100.0f, mask)
                   ? hit.collider->gameObject()->name()
                   : std::string("-");
    };
    EXPECT_EQ(firstHit(LayerMask::GetMask("VisCollision")), "wall");
    EXPECT_EQ(firstHit(LayerMask::GetMask("Floor", "VisCollision")), "floor box");
    // The default mask leaves out layer 2 and so passes through the nearest box, while the mask of
    // all layers stops at it. A name that no layer has adds no bit, so that mask selects nothing
    // rather than everything.
    EXPECT_EQ(firstHit(Physics::DefaultRaycastLayers), "floor box");
    EXPECT_EQ(firstHit(Physics::AllLayers), "ignored");
    EXPECT_EQ(firstHit(LayerMask::GetMask("NoSuchLayer")), "-");
}

// Layers run from 0 to 31. Renaming built-in layer 2 or naming layer 32 is refused with false, and
// the built-in name stays. Lookup by name minds upper and lower case and gives -1 when nothing
// matches; lookup by a number out of range gives an empty string.
TEST_F(PhysicsTest, LayerNamesResolveBothWaysAndBuiltInsStay) {
    EXPECT_TRUE(LayerMask::SetLayerName(16, "Floor_Mound"));
    EXPECT_FALSE(LayerMask::SetLayerName(2, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    EXPECT_EQ(LayerMask::NameToLayer("Floor_Mound"), 16);
    EXPECT_EQ(LayerMask::NameToLayer("floor_mound"), -1);
    EXPECT_EQ(LayerMask::LayerToName(16), "Floor_Mound");
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Each name contributes the bit of its layer number, here 1 + 65536 = 65537.
    EXPECT_EQ(LayerMask::GetMask("Default", "Floor_Mound"), (1 << 0) | (1 << 16));
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Floor_Mound"), -1);
}

// The three boxes that must not count stand in front of the live one, each out of play for a
// different reason, so one wrongly kept would show up ahead of it in the list.
TEST_F(PhysicsTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
    BoxCollider* off = Box("off", {0, 0, 5});
    off->gameObject()->SetActive(false);
    BoxCollider* disabled = Box("disabled", {0, 0, 10});
    disabled->enabled = false;
    BoxCollider* gone = Box("gone", {0, 0, 15});
    // Takes effect at once, so the very next cast must no longer see the box. The pointer must not
    // be used after this.
    Engine::Object::DestroyImmediate(gone->gameObject());
    Box("live", {0, 0, 20});
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{0, 0, 1})), (std::vector<std::string>{"live"}));
}

// The queries keep the colliders of each mask they were asked: every change that moves a
// collider into a mask or out of it must be seen by the next query of every kind, whichever
// masks were asked in between.
TEST_F(PhysicsTest, ACollidersLayerBirthAndEndAreSeenByTheNextQuery) {
    constexpr int floor = 10, other = 11;
    const int mask = 1 << floor;
    const Vector3 from{0, 0, 0}, along{0, 0, 1};
    // Asks four kinds of query with the same mask and joins the answers: the name from the ray,
    // the name from the sphere cast, then the RaycastAll names and the overlap names. The first
    // two give "-" on a miss, while the lists add nothing, so an empty layer yields exactly two
    // dashes. The overlap sphere spans z from -2 to 22 and so reaches every box used here.
    const auto seen = [&] {
        RaycastHit hit;
        std::vector<std::string> found;
        found.push_back(Physics::Raycast(from, along, hit, 100.0f, mask) ? hit.collider->gameObject()->name() : "-");
        found.push_back(Physics::SphereCast(Engine::Ray(from, along), 0.1f, hit, 100.0f, mask)
                            ? hit.collider->gameObject()->name()
                            : "-");
        for (const RaycastHit& h : Physics::RaycastAll(from, along, 100.0f, mask)) {
            found.push_back(h.collider->gameObject()->name());
        }
        for (const Collider* c : Physics::OverlapSphere({0, 0, 10}, 12.0f, mask)) {
            found.push_back(c->gameObject()->name());
        }
        return found;
    };
    using Names = std::vector<std::string>;
    BoxCollider* far = Box("far", {0, 0, 20}, Vector3::one * 2.0f, floor);
    BoxCollider* near = Box("near", {0, 0, 10}, Vector3::one * 2.0f, other);
    // Only one box is on the layer, so each of the four queries adds one name.
    EXPECT_EQ(seen(), (Names{"far", "far", "far", "far"}));

    near->gameObject()->SetLayer(floor);
    // The two lists differ in order: RaycastAll sorts by distance and gives near, far, while the
    // overlap query gives far, near, the order in which the boxes were made.
    EXPECT_EQ(seen(), (Names{"near", "near", "near", "far", "far", "near"}));
    far->gameObject()->SetLayer(other);
    EXPECT_EQ(seen(), (Names{"near", "near", "near", "near"}));

    // A collider added to an object that already stands on the layer.
    GameObject* late = GameObject::Create("late");
    late->transform()->SetPosition({0, 0, 5});
    late->SetLayer(floor);
    // An object on the layer but without a collider changes nothing. This call also makes the
    // queries settle on an answer for the mask before the collider arrives.
    EXPECT_EQ(seen(), (Names{"near", "near", "near", "near"}));
    late->AddComponent<BoxCollider>();
    EXPECT_EQ(seen(), (Names{"late", "late", "late", "near", "near", "late"}));

    Engine::Object::DestroyImmediate(late);
    // More masks asked than are kept, then the first again.
    for (int layer = 0; layer < 32; ++layer) Physics::Raycast(from, along, 100.0f, 1 << layer);
    EXPECT_EQ(seen(), (Names{"near", "near", "near", "near"}));
    // The last collider leaves the layer, so the set for this mask must become empty and not keep
    // its former member.
    near->gameObject()->SetLayer(other);
    EXPECT_EQ(seen(), (Names{"-", "-"}));
}

// The near face is at z = 9, so the two end points lie just before and just past it. The end point
// sets the reach as well as the direction.
TEST_F(PhysicsTest, LinecastReachesOnlyAsFarAsTheEndPoint) {
    Box("b", {0, 0, 10});
    EXPECT_FALSE(Physics::Linecast(Vector3{0, 0, 0}, Vector3{0, 0, 8.9f}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast(Vector3{0, 0, 0}, Vector3{0, 0, 9.1f}, hit));
    ExpectNear(hit.point, {0, 0, 9});
}

// The distance is how far the centre travels, while the point is where the surfaces touch, so
// against a flat face the two differ by the radius.
TEST_F(PhysicsTest, SphereCastStopsTheCentreAtFirstContact) {
    struct Case {
        const char* what;
        std::function<void()> build;
        Vector3 origin;
        Vector3 point, normal;
        float distance;
    };
    // In the edge case the centre runs at x = 1.3, 0.3 beside the box's edge at x = 1. With radius
    // 0.5 it touches when it is sqrt(0.25 - 0.09) = 0.4 before the edge, at z = -1.4, so it has
    // gone 3.6. The normal runs from the edge to the centre: (0.3, 0, -0.4) / 0.5 = (0.6, 0,
    // -0.8). For the mesh the centre stops half a unit before z = 20.
    const Case cases[] = {
        {"box face", [] { Box("b", {0, 0, 0}); }, {0, 0, -5}, {0, 0, -1}, {0, 0, -1}, 3.5f},
        {"box edge", [] { Box("b", {0, 0, 0}); }, {1.3f, 0, -5}, {1, 0, -1}, {0.6f, 0, -0.8f}, 3.6f},
        {"sphere", [] { Make<Engine::SphereCollider>("s", {0, 0, 5}); }, {0, 0, 0}, {0, 0, 4.5f}, {0, 0, -1}, 4.0f},
        {"capsule", [] { Make<Engine::CapsuleCollider>("c", {0, 0, 5}); }, {0, 0, 0}, {0, 0, 4.5f}, {0, 0, -1}, 4.0f},
        {"mesh", [] { Wall("w", 20); }, {0, 1, 0}, {0, 1, 20}, {0, 0, -1}, 19.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Application::Reset();
        c.build();
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(c.origin, 0.5f, Vector3{0, 0, 1}, hit));
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

// The box's side is at x = 1. A centre at x = 1.4 passes 0.4 from it and touches with radius 0.5,
// while 1.6 leaves a gap of 0.6. Straight on, contact comes after 3.5, so a reach of 3.4 ends too
// early.
TEST_F(PhysicsTest, SphereCastIsWiderThanARayButNotEndless) {
    Box("b", {0, 0, 0});
    const Engine::Ray beside({1.4f, 0, -5}, {0, 0, 1});
    EXPECT_FALSE(Physics::Raycast(beside.origin(), beside.direction()));
    EXPECT_TRUE(Physics::SphereCast(beside, 0.5f));
    EXPECT_FALSE(Physics::SphereCast(Engine::Ray({1.6f, 0, -5}, {0, 0, 1}), 0.5f));
    EXPECT_FALSE(Physics::SphereCast(Engine::Ray({0, 0, -5}, {0, 0, 1}), 0.5f, 3.4f));
}

// At z = 2.4 the centre is 1.4 from the face and the sphere stays clear; at 1.4 it is 0.4 away and
// overlaps. A centre inside the box counts as an overlap, unlike a ray that starts inside.
TEST_F(PhysicsTest, OverlapTestsMeasureFromTheNearestSurfacePoint) {
    Box("b", {0, 0, 0});
    Wall("w", 20);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 2.4f}, 0.5f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 1.4f}, 0.5f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    std::vector<std::string> names;
    // From z = 10 the box's face is 9 away and the wall 10, so a radius of 11 reaches both.
    for (Collider* c : Physics::OverlapSphere({0, 1, 10}, 11.0f)) names.push_back(c->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "w"}));
}

// Shows that centre, size, position and layer written in a prefab's JSON reach a child's collider,
// by casting at it rather than by reading the fields back.
TEST_F(PhysicsTest, CollidersComeFromAPrefabWithTheirFields) {
    // The prefab gives the layer as the number 13; the name has to be set for GetMask below to
    // find the same layer.
    LayerMask::SetLayerName(13, "VisCollision");
    const Engine::Json doc = {
        {"name", "Stadium"},
        {"children",
         {{{"name", "Fence"},
           {"layer", 13},
           {"transform", {{"position", {0.0, 0.0, 100.0}}}},
           {"components",
            {{{"type", "Engine.BoxCollider"}, {"fields", {{"center", {0.0, 2.0, 0.0}}, {"size", {200.0, 4.0, 1.0}}}}}}}}}}};
    GameObject* root = Engine::Prefab::Instantiate(doc);
    ASSERT_NE(root, nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 1, 0}, Vector3{0, 0, 1}, hit, 200.0f, LayerMask::GetMask("VisCollision")));
    // The fence stands at z = 100 and is 1 deep, so its near face is at 99.5. With centre y = 2
    // and height 4 it reaches from 0 to 4, so the ray at height 5 passes over it.
    ExpectNear(hit.point, {0, 1, 99.5f});
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 5, 0}, Vector3{0, 0, 1}, 200.0f));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, AMeshThatMovesOrChangesIsSeenWhereItIsNow) {
    // The same ray every time: a mesh keeps its last answer, which each change must drop.
    const Vector3 from{0, 1, 0};
    // Gives -1 for a miss, which no real distance can equal, so hits and misses fit into one list
    // of floats.
    const auto distance = [&](float maxDistance = 50) {
        RaycastHit hit;
        return Physics::Raycast(from, Vector3::forward, hit, maxDistance) ? hit.distance : -1.0f;
    };
    Engine::MeshCollider* wall = Wall("Wall", 10);
    GameObject* stand = GameObject::Create("Stand");
    // The parent stands at the origin, so the wall stays at z = 10. From here on, moving the
    // parent changes the wall's world position without touching the wall's own transform.
    wall->transform()->SetParent(stand->transform());
    struct Step {
        const char* what;
        std::function<void()> change;
        float maxDistance;
        float distance;
    };
    // The steps build on each other and must stay in this order. The wall goes to 20, its parent's
    // 3 makes 23, and the vertices' 5 makes 28. Turning the parent by 180 puts the wall at 3 - 20
    // = -17, behind the ray. The shift of 1e-5 is about five float steps at 28, more than the four
    // EXPECT_FLOAT_EQ allows, so a kept answer of 28 would fail. Index 3 is past the last of three
    // vertices, and such a triangle is not hit.
    const Step steps[] = {
        {"as made", [] {}, 50, 10},
        {"asked again", [] {}, 50, 10},
        {"shorter than the wall", [] {}, 9.5f, -1},
        {"moved", [&] { wall->transform()->SetPosition({0, 0, 20}); }, 50, 20},
        {"its parent moved", [&] { stand->transform()->SetPosition({0, 0, 3}); }, 50, 23},
        {"its parent turned away", [&] { stand->transform()->SetEulerAngles({0, 180, 0}); }, 50, -1},
        {"its parent turned back", [&] { stand->transform()->SetEulerAngles({0, 0, 0}); }, 50, 23},
        {"vertices moved",
         [&] {
             std::vector<Vector3> moved = wall->vertices();
             for (Vector3& v : moved) v.z += 5;
             wall->SetVertices(moved);
         },
         50, 28},
        {"vertices moved within a rounding",
         [&] {
             std::vector<Vector3> moved = wall->vertices();
             for (Vector3& v : moved) v.z += 1e-5f;
             wall->SetVertices(moved);
         },
         50, 28.00001f},
        {"triangle points past the vertices", [&] { wall->SetTriangles({0, 1, 3}); }, 50, -1},
        {"triangle mended", [&] { wall->SetTriangles({0, 1, 2}); }, 50, 28.00001f},
        {"no triangles", [&] { wall->SetTriangles({}); }, 50, -1},
    };
    // Answers are gathered first and compared afterwards, so a mismatch in one step does not keep
    // the later changes from being made.
    std::vector<float> expected, actual;
    for (const Step& step : steps) {
        step.change();
        expected.push_back(step.distance);
        actual.push_back(distance(step.maxDistance));
    }
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        EXPECT_FLOAT_EQ(actual[i], expected[i]);
    }
    // The last step left the mesh without triangles, and the sphere cast must find it empty too.
    EXPECT_FALSE(Physics::SphereCast(Engine::Ray(from, Vector3::forward), 0.5f, 50));
}

TEST_F(PhysicsTest, ACopiedColliderIsHitWhereTheCopyIs) {
    struct Case {
        const char* what;
        // A plain function pointer is enough since the lambdas capture nothing. The casts inside
        // them give both lambdas the exact return type this pointer needs.
        Collider* (*make)();
        float copyDistance;
    };
    const Case cases[] = {
        {"mesh", [] { return static_cast<Collider*>(Wall("Wall", 10)); }, 30},
        {"box", [] { return static_cast<Collider*>(Box("Wall", {0, 1, 11})); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Application::Reset();
        Collider* original = c.make();
        // The original has worked out its world shape before it is copied.
        ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward, 50));
        // The copy is made while the original already has its world shape and is moved only
        // afterwards. If the copy held on to that shape, both hits would come at 10.
        GameObject* copy = Engine::Object::Instantiate(original->gameObject());
        copy->transform()->SetPosition(original->transform()->position() + Vector3(0, 0, 20));
        const auto hits = Physics::RaycastAll(Vector3{0, 1, 0}, Vector3::forward, 50);
        // Fatal on a mismatch, because the next line reads the second hit and needs it to exist.
        ASSERT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Wall(Clone)"}));
        EXPECT_NEAR(hits[1].distance, c.copyDistance, 1e-4f);
    }
}

TEST_F(PhysicsTest, ABoxThatMovesOrChangesIsSeenWhereItIsNow) {
    // The box keeps its world shape between casts; every change below must drop it.
    GameObject* stand = GameObject::Create("Stand");
    // Gives the box a parent and a grandparent, so the steps can change the pose from two levels
    // above. All start at the origin, which leaves the box's face at 9.
    GameObject* frame = GameObject::Create("Frame");
    frame->transform()->SetParent(stand->transform());
    BoxCollider* box = Box("Box", {0, 0, 10});
    box->transform()->SetParent(frame->transform());
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({0, 0, 30});
    struct Step {
        const char* what;
        std::function<void()> change;
        float distance;
    };
    // Each step starts from the state the last one left. After the grandparent is at -4 and scaled
    // by 2, the box's centre is at -4 + 2 * (5 + 20) = 46 and its half depth is 2, giving 44. A
    // centre offset of 1 adds 2, and a depth of 4 takes off another 2. Under the new parent,
    // unscaled at 30, the centre is 30 + 20 + 1 = 51 and the face 49; turning the box swings the
    // offset to the other side, so 49 - 2 = 47.
    const Step steps[] = {
        {"as made", [] {}, 9},
        {"asked again", [] {}, 9},
        {"moved", [&] { box->transform()->SetLocalPosition({0, 0, 20}); }, 19},
        {"its parent moved", [&] { frame->transform()->SetLocalPosition({0, 0, 5}); }, 24},
        {"its grandparent moved", [&] { stand->transform()->SetPosition({0, 0, -4}); }, 20},
        {"its grandparent scaled", [&] { stand->transform()->SetLocalScale({2, 2, 2}); }, 44},
        {"its grandparent turned away", [&] { stand->transform()->SetEulerAngles({0, 180, 0}); }, -1},
        {"its grandparent turned back", [&] { stand->transform()->SetEulerAngles({0, 0, 0}); }, 44},
        {"centre moved", [&] { box->center = {0, 0, 1}; }, 46},
        {"size changed", [&] { box->size = {2, 2, 4}; }, 44},
        {"re-parented, local pose kept", [&] { box->transform()->SetParent(other->transform(), false); }, 49},
        {"turned on its own", [&] { box->transform()->SetLocalEulerAngles({0, 180, 0}); }, 47},
    };
    std::vector<float> expected, rays, spheres;
    for (const Step& step : steps) {
        step.change();
        expected.push_back(step.distance);
        RaycastHit hit;
        rays.push_back(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100) ? hit.distance : -1.0f);
        // The sphere's centre stops one radius before the flat face, so adding 0.5 makes its
        // distance equal to the ray's and one expected list serves both.
        spheres.push_back(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::forward, hit, 100) ? hit.distance + 0.5f
                                                                                             : -1.0f);
    }
    ASSERT_EQ(rays.size(), expected.size());
    for (size_t i = 0; i < rays.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        EXPECT_NEAR(rays[i], expected[i], 1e-4f);
        EXPECT_NEAR(spheres[i], expected[i], 1e-4f);
    }
}

TEST_F(PhysicsTest, AMeshTieGivesTheNormalOfTheTriangleListedFirst) {
    // Sixteen triangles tilted each its own way around an apex; a ray straight down onto the
    // apex is exactly as far from each of them.
    const float ring[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    // Heights, depths and drops are multiples of 0.25, which floats hold exactly, so the tie is a
    // true one and not merely close.
    std::vector<Vector3> vertices{{0, 0.25f, 18.75f}};
    // Adds the inner ring as vertices 1 to 8 and the outer one as 9 to 16. The drop goes through
    // 0, 0.25, 0.5 and 0.75 as i advances, and starts one step later on the outer ring, which
    // gives neighbouring triangles their different tilts.
    for (float scale : {1.0f, 2.0f}) {
        for (int i = 0; i < 8; ++i) {
            const float drop = 0.25f * static_cast<float>((i + static_cast<int>(scale)) % 4);
            vertices.push_back({ring[i][0] * scale, 0.25f - drop, 18.75f + ring[i][1] * scale});
        }
    }
    // Each triangle joins the apex, vertex 0, to two neighbours on a ring. The last one wraps
    // around: with ringStart 1 and i = 7 it is 0, 8, 1.
    std::vector<int> fan;
    for (int ringStart : {1, 9}) {
        for (int i = 0; i < 8; ++i) fan.insert(fan.end(), {0, ringStart + i, ringStart + (i + 1) % 8});
    }
    // Computes the normal from the corners and flips it upwards if the winding made it point down,
    // since the ray comes from above and a hit's normal faces the ray.
    const auto facingUp = [&](size_t triangle) {
        const Vector3 a = vertices[static_cast<size_t>(fan[3 * triangle])];
        const Vector3 b = vertices[static_cast<size_t>(fan[3 * triangle + 1])];
        const Vector3 c = vertices[static_cast<size_t>(fan[3 * triangle + 2])];
        const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
        return n.y < 0 ? -n : n;
    };
    auto* mound = Make<Engine::MeshCollider>("Mound", {});
    mound->SetVertices(vertices);
    std::vector<Vector3> expected, actual;
    for (size_t first : {0u, 3u, 8u, 13u}) {
        // Rotates the list by whole triangles, so that triangle `first` leads and the others keep
        // their cyclic order. With first = 3 the order is 3 to 15, then 0 to 2. The shape stays
        // the same and only the listing decides the winner.
        std::vector<int> turned(fan.begin() + static_cast<long>(3 * first), fan.end());
        turned.insert(turned.end(), fan.begin(), fan.begin() + static_cast<long>(3 * first));
        mound->SetTriangles(turned);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 20, 18.75f}, Vector3::down, hit, 200));
        // Exact equality is meant here: 20 - 0.25 has no rounding, whichever triangle wins.
        EXPECT_EQ(hit.distance, 19.75f);
        expected.push_back(facingUp(first));
        actual.push_back(hit.normal);
    }
    EXPECT_EQ(actual, expected);
    // The tilts differ, so a wrong winner shows in the normal.
    EXPECT_NE(expected[0], expected[1]);
}

TEST_F(PhysicsTest, ATieBetweenCollidersGoesToTheOneMadeFirst) {
    struct Case {
        const char* what;
        std::function<void()> build;
        std::vector<std::string> order;
    };
    // The first two cases differ only in creation order, so the names show that it breaks the tie.
    // The third shows that distance still comes first: the wall at 9 wins although it was made
    // later.
    const Case cases[] = {
        {"two walls", [] { Wall("first", 10); Wall("second", 10); }, {"first", "second"}},
        {"made the other way", [] { Wall("second", 10); Wall("first", 10); }, {"second", "first"}},
        {"a nearer wall made later", [] { Wall("far", 10); Wall("near", 9); }, {"near", "far"}},
        {"the first destroyed",
         [] {
             Engine::Object::DestroyImmediate(Wall("gone", 10)->gameObject());
             Wall("left", 10);
         },
         {"left"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Application::Reset();
        c.build();
        const Vector3 from{0, 1, 0};
        EXPECT_EQ(Names(Physics::RaycastAll(from, Vector3::forward, 50)), c.order);
        RaycastHit ray, sphere;
        ASSERT_TRUE(Physics::Raycast(from, Vector3::forward, ray, 50));
        // The sphere cast must settle the tie in the same way as the ray, though it stops at 9.5
        // and not at 10.
        ASSERT_TRUE(Physics::SphereCast(from, 0.5f, Vector3::forward, sphere, 50));
        EXPECT_EQ(ray.collider->gameObject()->name(), c.order.front());
        EXPECT_EQ(sphere.collider->gameObject()->name(), c.order.front());
    }
}

TEST_F(PhysicsTest, AMeshComesFromAPrefabAndItsCopiesKeepIt) {
    const Engine::Json doc = {
        {"name", "Fence"},
        {"transform", {{"position", {0.0, 0.0, 40.0}}}},
        {"components",
         {{{"type", "Engine.MeshCollider"},
           {"fields",
            {{"vertices", {{-5.0, 0.0, 0.0}, {5.0, 0.0, 0.0}, {0.0, 5.0, 0.0}, {0.0, 5.0, 9.0}}},
             {"triangles", {0, 1, 2, 0, 1, 9}}}}}}}};
    // The second triangle names vertex 9 where only 0 to 3 exist. The data is kept as written, in
    // the original and in the copy, and the cast is answered by the first triangle alone.
    GameObject* fence = Engine::Prefab::Instantiate(doc);
    ASSERT_NE(fence, nullptr);
    GameObject* copy = Engine::Object::Instantiate(fence);
    copy->transform()->SetPosition({0, 0, 45});
    // Holds the colliders themselves and not their names, so the comparison below shows that each
    // object is hit through its own mesh and not through the other's.
    std::vector<const Collider*> meshes;
    for (GameObject* go : {fence, copy}) {
        const auto* mesh = go->GetComponent<Engine::MeshCollider>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 1, 9}));
        EXPECT_EQ(mesh->vertices().size(), 4u);
        meshes.push_back(mesh);
    }
    std::vector<const Collider*> hitOrder;
    std::vector<float> distances;
    for (const RaycastHit& h : Physics::RaycastAll(Vector3{0, 1, 0}, Vector3::forward, 100)) {
        hitOrder.push_back(h.collider.get());
        distances.push_back(h.distance);
    }
    // The original stands at 40 and the copy at 45, so the order by distance is the order in which
    // they were collected.
    EXPECT_EQ(hitOrder, meshes);
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_NEAR(distances[0], 40.0f, 1e-4f);
    EXPECT_NEAR(distances[1], 45.0f, 1e-4f);
}

TEST_F(PhysicsTest, RaysAtTheVeryEdgeOfAMeshAreAnsweredAsByItsTriangles) {
    // A mesh turns away rays that miss its whole box before any triangle is tried: aimed at the
    // corners and edges that make that box, no ray may be turned away that a triangle takes.
    const std::vector<Vector3> local{{-3.7f, 0.3f, 1.1f}, {4.9f, -0.6f, 2.3f}, {0.7f, 5.3f, -1.9f}, {2.1f, 1.7f, 6.1f}};
    // Two triangles that share the edge between vertices 1 and 2, so rays aimed at that edge can
    // be taken by either.
    const std::vector<int> triangles{0, 1, 2, 1, 3, 2};
    auto* mesh = Make<Engine::MeshCollider>("Mound", {0.3f, -0.2f, 18.8f}, {7, 31, -4});
    mesh->SetVertices(local);
    mesh->SetTriangles(triangles);
    std::vector<Vector3> world;
    // As the mesh works out its world triangles, so that the answers agree to the bit.
    for (Vector3 v : local) world.push_back(mesh->transform()->localToWorldMatrix().MultiplyPoint3x4(v));
    // Starts with the four corners and adds, for each of the three edges of both triangles, its
    // midpoint and a point 99.9 percent along it. That makes 4 + 6 * 2 = 16 targets, or 80 rays
    // from the five origins.
    std::vector<Vector3> targets = world;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const Vector3 a = world[static_cast<size_t>(triangles[i + e])];
            const Vector3 b = world[static_cast<size_t>(triangles[i + (e + 1) % 3])];
            targets.push_back((a + b) * 0.5f);
            targets.push_back(a + (b - a) * 0.999f);
        }
    }
    const Vector3 origins[] = {{0.3f, 20, 18.8f}, {-9, 1, 5}, {11, 7, 30}, {0.3f, -20, 18.8f}, {40, 0.1f, 18}};
    int hits = 0;
    for (Vector3 origin : origins) {
        for (Vector3 target : targets) {
            const Vector3 aim = target - origin;
            const Vector3 dir = aim.normalized();  // as the cast makes it of `aim`
            // Reaches one unit past the target, so the length limit cannot decide whether a ray at
            // the very edge hits.
            const float maxDistance = aim.magnitude() + 1.0f;
            // The reference answer: the nearest hit over all triangles tried one by one, with no
            // box test before them. It stays empty if none is hit.
            std::optional<float> expected;
            for (size_t i = 0; i < triangles.size(); i += 3) {
                const auto d = Engine::CastMath::RayTriangle(origin, dir, maxDistance, world[triangles[i]],
                                                             world[triangles[i + 1]], world[triangles[i + 2]]);
                if (d && (!expected || *d < *expected)) expected = d;
            }
            RaycastHit hit;
            const bool found = Physics::Raycast(origin, aim, hit, maxDistance);
            SCOPED_TRACE(testing::Message() << "from " << origin.x << "," << origin.y << "," << origin.z << " to "
                                            << target.x << "," << target.y << "," << target.z);
            // A ray on the edge may hit or miss through rounding, so neither is demanded; only
            // agreement with the triangles is.
            ASSERT_EQ(found, expected.has_value());
            if (found) {
                ++hits;
                // Compared without tolerance, which works because both sides use the same corners,
                // direction and reach.
                EXPECT_EQ(hit.distance, *expected);
            }
        }
    }
    // Agreement on misses alone would prove nothing, so at least one ray must have hit.
    EXPECT_GT(hits, 0);
}

TEST_F(PhysicsTest, ARayThatDiffersInAnyOneFigureIsAnsweredAfresh) {
    // A mesh keeps the answer to the last ray it was asked, and a box to the last that hit it;
    // every figure of the ray is part of it. Both stand across the ray at z = 10.
    const std::function<void()> shapes[] = {[] { Wall("Wall", 10); },
                                            [] { Box("Wall", {0, 5, 10.00005f}, {20, 10, 0.0001f}); }};
    // Runs the same rays at both shapes. The box is 0.0001 deep around z = 10.00005, so its near
    // face is at 10, and it covers x from -10 to 10 and y from 0 to 10, enough for one table of
    // distances to serve both.
    for (const auto& shape : shapes) {
        Engine::Application::Reset();
        shape();
        const Vector3 from{0, 1, 0};
        const Vector3 ahead = Vector3::forward;
        // Leans sideways only. It reaches z = 10 at x = 2, still on both shapes, after a length of
        // 10 / aside.z, about 10.2, so a kept answer of 10 would be noticed.
        const Vector3 aside = Vector3(0.2f, 0, 1).normalized();
        struct Case {
            const char* what;
            Vector3 origin, dir;
            float maxDistance;
            float distance;  // -1 for a miss
        };
        // Returns to the first ray after some of the variations, so that a miss just recorded must
        // not be given for a ray that hits.
        const Case cases[] = {
            {"first", from, ahead, 50, 10},
            {"reach", from, ahead, 9, -1},
            {"in reach again", from, ahead, 50, 10},
            {"origin x", {30, 1, 0}, ahead, 50, -1},
            {"origin y", {0, 11, 0}, ahead, 50, -1},
            {"origin z", {0, 1, 4}, ahead, 50, 6},
            {"direction", from, aside, 50, 10 / aside.z},
            {"direction y", from, Vector3(0, -1, 0), 50, -1},
            {"direction z", from, -ahead, 50, -1},
            {"again", from, ahead, 50, 10},
        };
        // The scene is left alone between these casts, so that whatever the collider kept from the
        // previous ray is still there when the next one comes.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            RaycastHit hit;
            const bool found = Physics::Raycast(c.origin, c.dir, hit, c.maxDistance);
            EXPECT_EQ(found, c.distance >= 0);
            if (found) {
                EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            }
        }
    }
}

// A region's rays against the plain casts: the same collider at the same distance for every
// segment inside the region, whatever the region keeps out.
TEST_F(PhysicsTest, ARegionsRaysFindWhatThePlainRaysFind) {
    constexpr int floor = 1 << 10;
    // A box turned 45 degrees reaches past its unturned size; a mesh wall; a box on another
    // layer; in one case a plane, which has no bounds.
    auto* turned = Make<BoxCollider>("turned", {0, 0, 10}, {0, 45, 0}, Vector3::one, 10);
    // Unturned, the box would end at x = 2; turned by 45 degrees its corners reach 2 * sqrt(2),
    // about 2.83, along x and z.
    turned->size = {4, 2, 4};
    Wall("wall", 20)->gameObject()->SetLayer(10);
    Box("other layer", {0, 0, 5}, Vector3::one * 3.0f, 11);
    struct Case {
        const char* what;
        Vector3 low, high;
        bool plane;
        bool empty;
    };
    // The corner case starts at x = 2.5, where only the turned box reaches, and the next at 3.2,
    // past its 2.83. Between z = 14 and 18 there is nothing, since the turned box ends near 12.83
    // and the wall is at 20; with the plane added the same region is no longer empty. The box on
    // layer 11 is outside the mask throughout.
    const Case cases[] = {
        {"around everything", {-12, -2, -2}, {12, 12, 24}, false, false},
        {"only the turned box's corner", {2.5f, -1, 9}, {3.0f, 1, 11}, false, false},
        {"beside the unturned box, past the turned one", {3.2f, -1, 9}, {5, 1, 11}, false, true},
        {"between the shapes", {2, -1, 14}, {8, 1, 18}, false, true},
        {"between the shapes, with a plane", {2, -1, 14}, {8, 1, 18}, true, false},
        {"a thin region across the wall", {-3, 2, 19.5f}, {3, 4, 20.5f}, false, false},
    };
    // A fixed seed repeats the same rays on each run, so a failing index can be tried again.
    std::mt19937 random(20261229);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* plane = nullptr;
        if (c.plane) {
            // Made before the region is built, and on the layer the region asks for. At y = 0.25
            // it cuts through the region's height of -1 to 1.
            plane = Make<Engine::PlaneCollider>("plane", {0, 0.25f, 0}, {}, Vector3::one, 10)->gameObject();
        }
        Engine::Bounds bounds;
        bounds.SetMinMax(c.low, c.high);
        const Engine::CastRegion region(bounds, floor);
        EXPECT_EQ(region.empty(), c.empty);
        std::uniform_real_distribution<float> x(c.low.x, c.high.x), y(c.low.y, c.high.y), z(c.low.z, c.high.z);
        int hits = 0;
        for (int i = 0; i < 400; ++i) {
            // Both ends are drawn from inside the region, and a box is convex, so the whole
            // segment stays inside, which is where the region's answers are compared.
            const Vector3 from{x(random), y(random), z(random)};
            const Vector3 to{x(random), y(random), z(random)};
            RaycastHit plain, narrowed;
            // The direction has the segment's full length, and the reach is that same length, so
            // the cast ends at `to`.
            const bool found = Physics::Raycast(from, to - from, plain, (to - from).magnitude(), floor);
            ASSERT_EQ(region.Raycast(from, to - from, narrowed, (to - from).magnitude()), found) << i;
            if (!found) continue;
            ++hits;
            // Collider and distance must match exactly: narrowing the set of colliders may not
            // alter the result for the one that is hit.
            EXPECT_EQ(narrowed.collider, plain.collider);
            EXPECT_EQ(narrowed.distance, plain.distance);
        }
        if (!c.empty) {
            EXPECT_GT(hits, 0);
        }
        // The shapes above are shared by all cases, so only the plane is removed; left standing,
        // it would make later regions answer to it.
        if (plane) Engine::Object::DestroyImmediate(plane);
    }
}

// Past what a region holds in place it asks every collider, as the plain casts do.
TEST_F(PhysicsTest, ARegionOfManyCollidersAnswersAsThePlainRays) {
    // Lays out five rows of eight boxes, with x from 0 to 7 and z from 0 to 4, each half a unit
    // wide. All of them lie inside the region below.
    for (int i = 0; i < 40; ++i) {
        Box("box " + std::to_string(i), {static_cast<float>(i % 8), 0, static_cast<float>(i / 8)}, Vector3::one * 0.5f);
    }
    Engine::Bounds bounds;
    bounds.SetMinMax({-1, -1, -1}, {8, 1, 5});
    const Engine::CastRegion region(bounds, Physics::AllLayers);
    ASSERT_FALSE(region.empty());
    // Six rays start between the rows and drift 0.3 in z. The one from 0.5 reaches the next row's
    // side at 0.75 when x is about 6.43, in a gap, and then meets that row's last box at x = 6.75.
    // The one from 4.5 has no row ahead and must miss in both casts.
    for (float z = -0.5f; z < 5.0f; z += 1.0f) {
        RaycastHit plain, narrowed;
        const Vector3 from{-0.9f, 0.1f, z}, along{8.8f, 0, 0.3f};
        ASSERT_EQ(region.Raycast(from, along, narrowed, along.magnitude()),
                  Physics::Raycast(from, along, plain, along.magnitude(), Physics::AllLayers));
        EXPECT_EQ(narrowed.collider, plain.collider);
    }
}

}  // namespace

}  // namespace PhysicsTestLocal
