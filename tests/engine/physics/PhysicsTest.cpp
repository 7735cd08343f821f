#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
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
#include <string>
#include <vector>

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
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one * 2.0f,
                            int layer = 0) {
        BoxCollider* box = Make<BoxCollider>(name, position, {}, Vector3::one, layer);
        box->size = size;
        return box;
    }
    static Engine::MeshCollider* Wall(const std::string& name, float z) {
        auto* mesh = Make<Engine::MeshCollider>(name, {0, 0, z});
        mesh->vertices = {{-10, 0, 0}, {10, 0, 0}, {0, 10, 0}};
        mesh->triangles = {0, 1, 2};
        return mesh;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }
};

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
    const float r2 = std::sqrt(2.0f);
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
        Engine::Application::Reset();
        c.build();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.transform.get(), hit.collider->transform());
    }
}

TEST_F(PhysicsTest, MissesWhatLiesBehindBesideOrBeyondTheRay) {
    Box("b", {0, 0, 0});
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
    };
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

TEST_F(PhysicsTest, ARayStartingInsideOneColliderFindsTheNextOne) {
    Box("inner", {0, 0, 0});
    Make<Engine::SphereCollider>("inner sphere", {0, 0, 0})->radius = 3;
    Box("outer", {0, 0, 10});
    const auto hits = Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{0, 0, 1});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"outer"}));
}

TEST_F(PhysicsTest, RaycastAllIsNearestFirstAndRaycastTakesTheNearest) {
    Box("far", {0, 0, 30});
    Box("near", {0, 0, 10});
    Box("mid", {0, 0, 20});
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{0, 0, 1})),
              (std::vector<std::string>{"near", "mid", "far"}));
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{0, 0, 1}, 20.0f)),
              (std::vector<std::string>{"near", "mid"}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
}

TEST_F(PhysicsTest, LayerMasksSelectWhichCollidersCount) {
    ASSERT_TRUE(LayerMask::SetLayerName(10, "Floor"));
    ASSERT_TRUE(LayerMask::SetLayerName(13, "VisCollision"));
    Box("floor box", {0, 0, 10}, Vector3::one * 2.0f, 10);
    Box("wall", {0, 0, 20}, Vector3::one * 2.0f, 13);
    Box("ignored", {0, 0, 5}, Vector3::one * 2.0f, 2);

    const auto firstHit = [](int mask) {
        RaycastHit hit;
        return Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 1}, hit, 100.0f, mask)
                   ? hit.collider->gameObject()->name()
                   : std::string("-");
    };
    EXPECT_EQ(firstHit(LayerMask::GetMask("VisCollision")), "wall");
    EXPECT_EQ(firstHit(LayerMask::GetMask("Floor", "VisCollision")), "floor box");
    EXPECT_EQ(firstHit(Physics::DefaultRaycastLayers), "floor box");
    EXPECT_EQ(firstHit(Physics::AllLayers), "ignored");
    EXPECT_EQ(firstHit(LayerMask::GetMask("NoSuchLayer")), "-");
}

TEST_F(PhysicsTest, LayerNamesResolveBothWaysAndBuiltInsStay) {
    EXPECT_TRUE(LayerMask::SetLayerName(16, "Floor_Mound"));
    EXPECT_FALSE(LayerMask::SetLayerName(2, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    EXPECT_EQ(LayerMask::NameToLayer("Floor_Mound"), 16);
    EXPECT_EQ(LayerMask::NameToLayer("floor_mound"), -1);
    EXPECT_EQ(LayerMask::LayerToName(16), "Floor_Mound");
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Default", "Floor_Mound"), (1 << 0) | (1 << 16));
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Floor_Mound"), -1);
}

TEST_F(PhysicsTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
    BoxCollider* off = Box("off", {0, 0, 5});
    off->gameObject()->SetActive(false);
    BoxCollider* disabled = Box("disabled", {0, 0, 10});
    disabled->enabled = false;
    BoxCollider* gone = Box("gone", {0, 0, 15});
    Engine::Object::DestroyImmediate(gone->gameObject());
    Box("live", {0, 0, 20});
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{0, 0, 1})), (std::vector<std::string>{"live"}));
}

TEST_F(PhysicsTest, LinecastReachesOnlyAsFarAsTheEndPoint) {
    Box("b", {0, 0, 10});
    EXPECT_FALSE(Physics::Linecast(Vector3{0, 0, 0}, Vector3{0, 0, 8.9f}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast(Vector3{0, 0, 0}, Vector3{0, 0, 9.1f}, hit));
    ExpectNear(hit.point, {0, 0, 9});
}

TEST_F(PhysicsTest, SphereCastStopsTheCentreAtFirstContact) {
    struct Case {
        const char* what;
        std::function<void()> build;
        Vector3 origin;
        Vector3 point, normal;
        float distance;
    };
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

TEST_F(PhysicsTest, SphereCastIsWiderThanARayButNotEndless) {
    Box("b", {0, 0, 0});
    const Engine::Ray beside({1.4f, 0, -5}, {0, 0, 1});
    EXPECT_FALSE(Physics::Raycast(beside.origin(), beside.direction()));
    EXPECT_TRUE(Physics::SphereCast(beside, 0.5f));
    EXPECT_FALSE(Physics::SphereCast(Engine::Ray({1.6f, 0, -5}, {0, 0, 1}), 0.5f));
    EXPECT_FALSE(Physics::SphereCast(Engine::Ray({0, 0, -5}, {0, 0, 1}), 0.5f, 3.4f));
}

TEST_F(PhysicsTest, OverlapTestsMeasureFromTheNearestSurfacePoint) {
    Box("b", {0, 0, 0});
    Wall("w", 20);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 2.4f}, 0.5f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 1.4f}, 0.5f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapSphere({0, 1, 10}, 11.0f)) names.push_back(c->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "w"}));
}

TEST_F(PhysicsTest, CollidersComeFromAPrefabWithTheirFields) {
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
    ExpectNear(hit.point, {0, 1, 99.5f});
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 5, 0}, Vector3{0, 0, 1}, 200.0f));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, AMeshThatMovesOrChangesIsSeenWhereItIsNow) {
    Engine::MeshCollider* wall = Wall("Wall", 10);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward, hit, 50));
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    wall->transform()->SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward, hit, 50));
    EXPECT_NEAR(hit.distance, 20.0f, 1e-4f);
    for (Vector3& v : wall->vertices) v.z += 5;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward, hit, 50));
    EXPECT_NEAR(hit.distance, 25.0f, 1e-4f);
    wall->triangles.clear();
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::forward, 50));
    EXPECT_FALSE(Physics::SphereCast(Engine::Ray({0, 1, 0}, Vector3::forward), 0.5f, 50));
}

}  // namespace
