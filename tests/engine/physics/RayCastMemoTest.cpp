/*
 * Checks that a ray memo gives the answer a plain physics cast would give at the same moment,
 * whatever was done to the colliders in between. The fixture resets the engine's global state
 * around each test, and Make puts named colliders on a layer. Fresh casts one fixed ray through
 * Physics, while Memo asks a RayCastMemo for that same ray. Both turn the hit into text through
 * Answer, so one string comparison covers which collider was hit and at what height.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayCastMemo.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace RayCastMemoTestLocal {

namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

constexpr int Floor = 10;
constexpr int Other = 11;
// One bit per layer: only bit 10 is set, so a collider on Other stays out of the ray's reach
// unless a test adds bit 11 or moves its object to Floor.
constexpr int Mask = 1 << Floor;

class RayCastMemoTest : public ::testing::Test {
protected:
    // Physics::Raycast is static and sees whatever colliders the engine holds, so the reset runs
    // before a test as well as after it.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::LayerMask::ResetLayerNames();
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::LayerMask::ResetLayerNames();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // The object gets its position and layer before the collider is added, so the collider starts
    // out in its final place and on its final layer.
    template <class C>
    static C* Make(const std::string& name, Vector3 position, int layer = Floor) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }
};

// What a ray straight down through the origin finds, as text: the collider and the height.
std::string Answer(const RaycastHit* hit) {
    if (!hit) return "-";
    return hit->collider->gameObject()->name() + "@" + std::to_string(hit->point.y);
}

// The reference answer, taken without any memo. The ray starts at y = 20 and reaches down to y =
// -180.
std::string Fresh() {
    RaycastHit hit;
    return Answer(Physics::Raycast({0, 20, 0}, Vector3::down, hit, 200.0f, Mask) ? &hit : nullptr);
}

// Origin, direction, length and mask must stay the same as in Fresh, or comparing the two strings
// would mean nothing.
std::string Memo(Engine::RayCastMemo& memo) { return Answer(memo.Raycast({0, 20, 0}, Vector3::down, 200.0f, Mask)); }

// Each change alters what the ray finds; the memo, asked the same ray after it, must see it.
TEST_F(RayCastMemoTest, EveryChangeOfTheMasksCollidersIsSeen) {
    struct Case {
        const char* name;
        int nearest;  // how many of the stack, from the top, are moved away first
        std::function<void()> change;
    };
    // The floor of the mask that each case starts from: the ray meets the box first.
    BoxCollider* box = nullptr;
    GameObject* parent = nullptr;
    Engine::MeshCollider* mesh = nullptr;
    Engine::SphereCollider* sphere = nullptr;
    Engine::CapsuleCollider* capsule = nullptr;
    BoxCollider* aside = nullptr;
    // Rebuilds the column under the ray from the top down: box at 9, mesh at 6, sphere at 3,
    // capsule at 0. "aside" hangs above them at 12 but on Other, so it is hit only once its layer
    // changes. The box is a child, which lets a case move it through its parent alone.
    const auto build = [&] {
        Engine::Application::Reset();
        parent = GameObject::Create("parent");
        box = Make<BoxCollider>("box", {0, 9, 0});
        box->transform()->SetParent(parent->transform());
        mesh = Make<Engine::MeshCollider>("mesh", {0, 6, 0});
        // A flat triangle around the column's axis, so the vertical ray crosses it at the object's
        // own height of 6.
        mesh->SetVertices({{-5, 0, -5}, {5, 0, -5}, {0, 0, 5}});
        mesh->SetTriangles({0, 1, 2});
        sphere = Make<Engine::SphereCollider>("sphere", {0, 3, 0});
        capsule = Make<Engine::CapsuleCollider>("capsule", {0, 0, 0});
        aside = Make<BoxCollider>("aside", {0, 12, 0}, Other);
    };
    // Shifts the top colliders to x = 30, off the ray, so that a lower one becomes the nearest.
    // The array has three entries, so count may be 0 to 3; 3 leaves the capsule.
    const auto moveAway = [&](int count) {
        Engine::Collider* stack[] = {box, mesh, sphere};
        for (int i = 0; i < count; ++i) stack[i]->transform()->SetPosition({30, 0, 0});
    };
    // The lambdas capture the pointers by reference, so each acts on the objects of the latest
    // build. Every change must alter the hit: a box size of 3 in y, for instance, lifts the top
    // face from 9.5 to 10.5.
    const Case cases[] = {
        {"a collider made", 0, [&] { Make<BoxCollider>("new", {0, 15, 0}); }},
        {"the nearest destroyed", 0, [&] { Engine::Object::DestroyImmediate(box->gameObject()); }},
        {"an object takes the layer", 0, [&] { aside->gameObject()->SetLayer(Floor); }},
        {"a collider added to an object on the layer", 0,
         [&] {
             GameObject* late = GameObject::Create("late");
             late->transform()->SetPosition({0, 15, 0});
             late->SetLayer(Floor);
             late->AddComponent<BoxCollider>();
         }},
        {"the nearest switched off", 0, [&] { box->enabled = false; }},
        {"the nearest's object made inactive", 0, [&] { box->gameObject()->SetActive(false); }},
        {"the nearest moved", 0, [&] { box->transform()->SetPosition({0, 10, 0}); }},
        {"the one above the nearest moved", 0, [&] { parent->transform()->SetPosition({0, 1, 0}); }},
        {"the nearest's transform replaced, then moved", 0,
         [&] { box->gameObject()->AddComponent<Engine::RectTransform>()->SetPosition({0, 10, 0}); }},
        {"a box's size", 0, [&] { box->size = {1, 3, 1}; }},
        {"a box's centre", 0, [&] { box->center = {0, 1, 0}; }},
        {"a mesh's vertices", 1, [&] { mesh->SetVertices({{-5, 1, -5}, {5, 1, -5}, {0, 1, 5}}); }},
        {"a mesh's triangles", 1, [&] { mesh->SetTriangles({}); }},
        {"a sphere's radius", 2, [&] { sphere->radius = 1.0f; }},
        {"a capsule's height", 3, [&] { capsule->height = 4.0f; }},
        {"a capsule's direction", 3, [&] { capsule->direction = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        moveAway(c.nearest);
        // A new memo for each case, so no answer carries over from the colliders of the case
        // before.
        Engine::RayCastMemo memo;
        // A first ray of another kind, then the ray the memo keeps, asked twice.
        memo.Raycast({1, 20, 0}, Vector3::down, 200.0f, Mask);
        const std::string before = Memo(memo);
        EXPECT_EQ(before, Fresh());
        EXPECT_EQ(Memo(memo), before);
        c.change();
        const std::string after = Fresh();
        // Guards the case itself: if the change left the hit as it was, a memo that missed the
        // change would still pass the next check.
        EXPECT_NE(after, before);
        EXPECT_EQ(Memo(memo), after);
    }
}

TEST_F(RayCastMemoTest, AnotherRayOrMaskIsCastAfresh) {
    Make<BoxCollider>("low", {0, 0, 0});
    Make<BoxCollider>("high", {0, 5, 0}, Other);
    Engine::RayCastMemo memo;
    const auto cast = [&](Vector3 origin, float maxDistance, int mask) {
        return Answer(memo.Raycast(origin, Vector3::down, maxDistance, mask));
    };
    EXPECT_EQ(cast({0, 20, 0}, 200.0f, Mask), "low@0.500000");
    EXPECT_EQ(cast({0, 20, 0}, 200.0f, Mask | (1 << Other)), "high@5.500000");
    // Ten units down from y = 20 ends at y = 10, above both boxes, so the earlier hit on "low"
    // must not be given again for the shorter ray.
    EXPECT_EQ(cast({0, 20, 0}, 10.0f, Mask), "-");
    EXPECT_EQ(cast({0, 20, 0}, 200.0f, Mask), "low@0.500000");
    EXPECT_EQ(cast({3, 20, 0}, 200.0f, Mask), "-");
}

// A wall layer holds more colliders than the memo stamps: a change of any of them is still seen.
TEST_F(RayCastMemoTest, AMaskWithMoreCollidersThanItKeepsIsCastAfresh) {
    // The far boxes stand at x = 50 to 167 on the Floor layer: they count towards the mask, but
    // the ray at x = 0 touches none of them.
    for (int i = 0; i < 40; ++i) Make<BoxCollider>("far" + std::to_string(i), {50.0f + 3.0f * i, 0, 0});
    BoxCollider* hit = Make<BoxCollider>("hit", {0, 0, 0});
    Engine::RayCastMemo memo;
    EXPECT_EQ(Memo(memo), "hit@0.500000");
    // Moves the collider that was made last, after the forty others, which lifts the hit from 0.5
    // to 2.5.
    hit->transform()->SetPosition({0, 2, 0});
    EXPECT_EQ(Memo(memo), "hit@2.500000");
    EXPECT_EQ(Memo(memo), Fresh());
}

}  // namespace

}  // namespace RayCastMemoTestLocal
