#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

class Transforms : public EngineFixture {
protected:
    Transform* Node(const char* name, Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(position);
        t->SetEulerAngles(euler);
        t->SetLocalScale(scale);
        return t;
    }
    static std::vector<std::string> Children(const Transform* t) {
        std::vector<std::string> out;
        for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->name());
        return out;
    }
};

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalPose) {
    Transform* parent = Node("P", {10, 0, 0}, {0, 90, 0}, {2, 2, 2});
    Transform* kept = Node("K", {10, 0, 4});
    kept->SetParent(parent);
    EXPECT_EQ(kept->position(), Vector3(10, 0, 4));
    EXPECT_EQ(kept->localPosition(), Vector3(-2, 0, 0));
    EXPECT_EQ(kept->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(kept->rotation(), Quaternion::identity);

    Transform* local = Node("L", {1, 0, 0});
    local->SetParent(parent, false);
    EXPECT_EQ(local->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(local->position(), Vector3(10, 0, -2));
    EXPECT_EQ(local->TransformPoint({0, 0, 1}), Vector3(12, 0, -2));
    EXPECT_EQ(local->InverseTransformPoint(local->TransformPoint({3, 4, 5})), Vector3(3, 4, 5));
}

TEST_F(Transforms, SiblingOrderIsKeptAndMovable) {
    Transform* parent = Node("P", {});
    for (const char* name : {"A", "B", "C"}) Node(name, {})->SetParent(parent);
    parent->Find("C")->SetAsFirstSibling();
    parent->Find("A")->SetSiblingIndex(1);
    EXPECT_EQ(Children(parent), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(parent->Find("B")->GetSiblingIndex(), 2);
    parent->Find("A")->SetParent(nullptr);
    EXPECT_EQ(Children(parent), (std::vector<std::string>{"C", "B"}));
}

TEST_F(Transforms, ParentingUnderItsOwnChildIsRefused) {
    Engine::LogCapture log;
    Transform* a = Node("A", {});
    Transform* b = Node("B", {});
    b->SetParent(a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(Transforms, ReparentingUnderAnInactiveObjectDeactivates) {
    GameObject* hidden = GameObject::Create("H");
    hidden->SetActive(false);
    Recorder* r = Make("A");
    r->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    r->transform()->SetParent(nullptr);
    EXPECT_TRUE(r->gameObject()->activeInHierarchy());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

TEST_F(Transforms, LookAtAndRotateTurnTheForwardAxis) {
    Transform* t = Node("A", {0, 0, 0});
    t->LookAt(Vector3(5, 0, 0));
    EXPECT_EQ(t->forward(), Vector3(1, 0, 0));
    t->Rotate(Vector3(0, 90, 0));
    EXPECT_EQ(t->forward(), Vector3(0, 0, -1));
    t->Translate(Vector3(0, 0, 2));
    EXPECT_EQ(t->position(), Vector3(0, 0, -2));
}

// A grandchild's world values, once read, must follow every later change above it.
TEST_F(Transforms, WorldValuesFollowChangesAboveAfterBeingRead) {
    struct Case {
        const char* change;
        void (*apply)(Transform* root, Transform* mid, Transform* other);
        Vector3 position;
        Vector3 forward;
    };
    const Case cases[] = {
        {"root moved", [](Transform* r, Transform*, Transform*) { r->SetPosition({5, 0, 0}); }, {6, 0, 1}, {0, 0, 1}},
        {"root turned", [](Transform* r, Transform*, Transform*) { r->SetEulerAngles({0, 90, 0}); }, {1, 0, -1}, {1, 0, 0}},
        {"root scaled", [](Transform* r, Transform*, Transform*) { r->SetLocalScale({2, 2, 2}); }, {2, 0, 2}, {0, 0, 1}},
        {"middle moved", [](Transform*, Transform* m, Transform*) { m->SetLocalPosition({0, 3, 0}); }, {0, 3, 1}, {0, 0, 1}},
        {"middle re-parented, local pose kept",
         [](Transform*, Transform* m, Transform* o) { m->SetParent(o, false); }, {1, 7, 1}, {0, 0, 1}},
        {"middle let go, local pose kept",
         [](Transform*, Transform* m, Transform*) { m->SetParent(nullptr, false); }, {1, 0, 1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Transform* root = Node("R", {});
        Transform* other = Node("O", {0, 7, 0});
        Transform* mid = Node("M", {1, 0, 0});
        mid->SetParent(root);
        Transform* leaf = Node("L", {1, 0, 1});
        leaf->SetParent(mid);
        ASSERT_EQ(leaf->position(), Vector3(1, 0, 1));
        ASSERT_EQ(leaf->forward(), Vector3(0, 0, 1));
        ASSERT_EQ(leaf->InverseTransformPoint({1, 0, 1}), Vector3::zero);
        c.apply(root, mid, other);
        EXPECT_EQ(leaf->position(), c.position);
        EXPECT_EQ(leaf->forward(), c.forward);
        EXPECT_EQ(leaf->InverseTransformPoint(c.position), Vector3::zero);
        EXPECT_EQ(leaf->TransformPoint(Vector3::zero), c.position);
    }
}

}  // namespace
}  // namespace EngineTest
