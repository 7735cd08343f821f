/*
 * Exercises Transform through its public calls: parenting, sibling order, local and world poses,
 * and the world version stamp. Nodes are made without a parent, placed in the world and then
 * hooked together, so a test can give world positions and let SetParent work out the local ones.
 * The larger tests walk a table of named cases, each holding a captureless lambda as a function
 * pointer, and build new nodes for each case so that no change leaks into the next. Many of them
 * read world values, apply a change and read again, so the order of reads and sets is part of what
 * is tested. Where rounding or the sign of a zero matters, SameBits takes the place of the ==
 * comparison.
 */
#include "engine/log/Debug.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace EngineTest {

namespace TransformTestLocal {

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

class Transforms : public EngineFixture {
protected:
    // The object has no parent yet, so position and euler are world and local values at once. A
    // later SetParent with its default argument keeps that world pose and rewrites the local one.
    Transform* Node(const char* name, Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(position);
        t->SetEulerAngles(euler);
        t->SetLocalScale(scale);
        return t;
    }
    // R > M (at 1,0,0) > L (at 1,0,1 in the world), and O (at 0,7,0) apart.
    struct Chain {
        Transform *root, *mid, *leaf, *other;
    };
    // Nodes are placed first and parented afterwards, so the local poses follow from the world
    // ones: M holds (1,0,0) under R, and L holds (1,0,1) - (1,0,0) = (0,0,1) under M. With no turn
    // or scale anywhere, expected results can be added up by hand.
    Chain MakeChain() {
        // Only root and other exist after this line; mid and leaf start as null and are filled
        // below.
        Chain c{Node("R", {}), nullptr, nullptr, Node("O", {0, 7, 0})};
        c.mid = Node("M", {1, 0, 0});
        c.mid->SetParent(c.root);
        c.leaf = Node("L", {1, 0, 1});
        c.leaf->SetParent(c.mid);
        return c;
    }
    // Lists names by child index, so comparing the result checks both which children there are and
    // their order.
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
    // The offset from the parent is (0,0,4). A yaw of 90 carries local -x to world +z, so undoing
    // it gives (-4,0,0), and dividing by the parent's scale of 2 gives (-2,0,0).
    EXPECT_EQ(kept->localPosition(), Vector3(-2, 0, 0));
    // Keeping a world size of 1 under a parent scaled by 2 needs a local scale of 1 / 2.
    EXPECT_EQ(kept->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(kept->rotation(), Quaternion::identity);

    Transform* local = Node("L", {1, 0, 0});
    // With false the local pose stays and the world one changes: (1,0,0) is scaled to (2,0,0),
    // turned to (0,0,-2) and added to (10,0,0), which gives (10,0,-2).
    local->SetParent(parent, false);
    EXPECT_EQ(local->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(local->position(), Vector3(10, 0, -2));
    // The point is (1,0,1) in the parent's space; scaled it is (2,0,2), turned (2,0,-2), and from
    // (10,0,0) it lands on (12,0,-2).
    EXPECT_EQ(local->TransformPoint({0, 0, 1}), Vector3(12, 0, -2));
    EXPECT_EQ(local->InverseTransformPoint(local->TransformPoint({3, 4, 5})), Vector3(3, 4, 5));
}

TEST_F(Transforms, SiblingOrderIsKeptAndMovable) {
    Transform* parent = Node("P", {});
    // Children are appended in the order they are parented, which gives A, B, C to start from.
    for (const char* name : {"A", "B", "C"}) Node(name, {})->SetParent(parent);
    parent->Find("C")->SetAsFirstSibling();
    // After C went first the order is C, A, B, so A already stands at index 1 and this call must
    // leave everything as it is.
    parent->Find("A")->SetSiblingIndex(1);
    EXPECT_EQ(Children(parent), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(parent->Find("B")->GetSiblingIndex(), 2);
    // Taking out the middle child closes the gap; the other two keep their order.
    parent->Find("A")->SetParent(nullptr);
    EXPECT_EQ(Children(parent), (std::vector<std::string>{"C", "B"}));
}

TEST_F(Transforms, ParentingUnderItsOwnChildIsRefused) {
    // Catches the log, so the error the refused call writes can be counted at the end.
    Engine::LogCapture log;
    Transform* a = Node("A", {});
    Transform* b = Node("B", {});
    b->SetParent(a);
    // Accepting this would close a loop of parents, and a walk up from either node would never
    // reach a root. The call must change nothing: a stays a root, b stays under a, and one error
    // is logged.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(Transforms, ReparentingUnderAnInactiveObjectDeactivates) {
    GameObject* hidden = GameObject::Create("H");
    hidden->SetActive(false);
    Recorder* r = Make("A");
    // The child's own active flag is not touched. It becomes inactive in the hierarchy through its
    // new parent, so OnDisable runs here and OnEnable when it is let go.
    r->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    r->transform()->SetParent(nullptr);
    EXPECT_TRUE(r->gameObject()->activeInHierarchy());
    // Awake appears once only: coming back from under the inactive parent enables the object again
    // but does not wake it a second time.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

TEST_F(Transforms, LookAtAndRotateTurnTheForwardAxis) {
    Transform* t = Node("A", {0, 0, 0});
    t->LookAt(Vector3(5, 0, 0));
    EXPECT_EQ(t->forward(), Vector3(1, 0, 0));
    // The turn adds to the one LookAt left: forward was +x, and a further yaw of 90 takes +x to
    // -z.
    t->Rotate(Vector3(0, 90, 0));
    EXPECT_EQ(t->forward(), Vector3(0, 0, -1));
    // Translate goes along the object's own axes by default, so 2 along its z becomes (0,0,-2) in
    // the world. A move along world axes would end at (0,0,2).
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
    // Expected values start from the leaf's offset (1,0,1) to the root. A yaw of 90 takes x to -z
    // and z to x, giving (1,0,-1); a scale of 2 gives (2,0,2). Under O the sum is (0,7,0) +
    // (1,0,0) + (0,0,1) = (1,7,1). Letting the middle go gives (1,0,1) as before, since the root
    // stood at the origin.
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
        const auto [root, mid, leaf, other] = MakeChain();
        // These three reads are more than a check of the start: they make the leaf work out its
        // position, axis and inverse before the change, so that a value wrongly kept over it would
        // show below. Removing them would weaken the test.
        ASSERT_EQ(leaf->position(), Vector3(1, 0, 1));
        ASSERT_EQ(leaf->forward(), Vector3(0, 0, 1));
        ASSERT_EQ(leaf->InverseTransformPoint({1, 0, 1}), Vector3::zero);
        c.apply(root, mid, other);
        EXPECT_EQ(leaf->position(), c.position);
        EXPECT_EQ(leaf->forward(), c.forward);
        // The inverse direction is checked apart from the forward one, because it has to follow
        // the change as well.
        EXPECT_EQ(leaf->InverseTransformPoint(c.position), Vector3::zero);
        EXPECT_EQ(leaf->TransformPoint(Vector3::zero), c.position);
    }
}

// A world matrix is its parent's times its local TRS, to the bit: values below are rebuilt
// from it, so a shortcut that rounds differently or loses the sign of a zero shows here.
TEST_F(Transforms, WorldMatrixIsTheProductOfTheParentsAndTheLocalPoseToTheBit) {
    struct Pose {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // Each row runs from root to leaf. The first ends in a leaf with no turn, unit scale and
    // negative zeros in its position. The second mixes sizes from 1e-7 to 1e6 with uneven scales
    // and a mirrored axis. The third has a negative scale at the root and a zero scale on one axis
    // in the middle.
    const Pose chains[][3] = {
        {{{0.1f, 0.2f, 0.3f}, {}, Vector3::one}, {{1, 2, 3}, {0, 90, 0}, Vector3::one}, {{-0.0f, 0, -0.0f}, {}, Vector3::one}},
        {{{10, -4, 7.25f}, {33, -71, 12}, {1.5f, 0.25f, 3}}, {{-0.3f, 1e-7f, 9}, {-5, 180, 45}, {-1, 2, 0.5f}},
         {{3, -3, 1e6f}, {89, 1, -89}, {0.001f, 7, 1}}},
        {{{0, 0, 0}, {0, 0, 180}, {-2, -2, -2}}, {{1, -1, 0}, {90, 0, 0}, {0, 1, 1}}, {{-1, 1, 0}, {0, 45, 0}, Vector3::one}},
    };
    for (const auto& chain : chains) {
        Transform* parent = nullptr;
        for (const Pose& pose : chain) {
            Transform* t = GameObject::Create("T")->transform();
            // Parented before its pose is set, and with false, so the local values given below are
            // stored as they are and not derived from a world pose.
            if (parent) t->SetParent(parent, false);
            t->SetLocalPosition(pose.position);
            t->SetLocalEulerAngles(pose.euler);
            t->SetLocalScale(pose.scale);
            parent = t;
        }
        std::vector<Transform*> nodes;
        // Walks from the leaf up to the root and inserts at the front, so nodes[0] is the root and
        // nodes[i - 1] is the parent of nodes[i].
        for (Transform* t = parent; t; t = t->parent()) nodes.insert(nodes.begin(), t);
        // Read bottom-up first, so each parent's matrix is worked out on behalf of its child.
        const Vector3 leafPosition = nodes.back()->position();
        for (size_t i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(i);
            const Transform* t = nodes[i];
            // Built from the local values the transform reports, not from the table, so the Euler
            // conversion plays no part in the comparison.
            const Engine::Matrix4x4 local = Engine::Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
            // The root has no parent, so its local matrix is already its world matrix.
            const Engine::Matrix4x4 expected = i == 0 ? local : nodes[i - 1]->localToWorldMatrix() * local;
            EXPECT_TRUE(Engine::SameBits(t->localToWorldMatrix(), expected)) << t->localToWorldMatrix();
        }
        // The second to last node is the leaf's parent. The leaf position read before any matrix
        // was asked for must equal that parent's matrix applied to the leaf's local position.
        const Engine::Matrix4x4& above = nodes[nodes.size() - 2]->localToWorldMatrix();
        EXPECT_TRUE(Engine::SameBits(leafPosition, above.MultiplyPoint3x4(nodes.back()->localPosition())));
    }
}

// Only the leaf's version is read, so nothing above it keeps world values: every change must
// still reach it, and each must give a stamp not seen before.
TEST_F(Transforms, WorldVersionChangesWithEveryChangeThatMovesItInTheWorld) {
    struct Case {
        const char* change;
        void (*apply)(Transform* root, Transform* mid, Transform* leaf, Transform* other);
    };
    // A new stamp is expected in each case, even for the leaf let go: SetParent(nullptr) keeps its
    // world pose at (1,0,1), yet its parent has changed.
    const Case cases[] = {
        {"leaf moved", [](Transform*, Transform*, Transform* l, Transform*) { l->SetLocalPosition({0, 1, 0}); }},
        {"leaf turned", [](Transform*, Transform*, Transform* l, Transform*) { l->SetEulerAngles({0, 30, 0}); }},
        {"leaf scaled", [](Transform*, Transform*, Transform* l, Transform*) { l->SetLocalScale({2, 1, 1}); }},
        {"parent moved", [](Transform*, Transform* m, Transform*, Transform*) { m->SetPosition({0, 2, 0}); }},
        {"grandparent moved", [](Transform* r, Transform*, Transform*, Transform*) { r->SetPosition({4, 0, 0}); }},
        {"grandparent turned", [](Transform* r, Transform*, Transform*, Transform*) { r->Rotate({0, 0, 90}); }},
        {"grandparent scaled", [](Transform* r, Transform*, Transform*, Transform*) { r->SetLocalScale({3, 3, 3}); }},
        {"parent re-parented, local pose kept",
         [](Transform*, Transform* m, Transform*, Transform* o) { m->SetParent(o, false); }},
        {"leaf re-parented, local pose kept",
         [](Transform*, Transform*, Transform* l, Transform* o) { l->SetParent(o, false); }},
        {"leaf let go", [](Transform*, Transform*, Transform* l, Transform*) { l->SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const auto [root, mid, leaf, other] = MakeChain();
        // Gives the middle node a second child, so the change has to reach the leaf when it is not
        // the only one below.
        Node("Sibling", {})->SetParent(mid);
        // A fresh tree keeps nothing: only the version is read before the change.
        root->SetLocalPosition(root->localPosition());
        const std::uint64_t before = leaf->worldVersion();
        // Reading is not a change: two reads in a row must agree.
        EXPECT_EQ(leaf->worldVersion(), before);
        c.apply(root, mid, leaf, other);
        const std::uint64_t after = leaf->worldVersion();
        EXPECT_NE(after, before);
        // A second change, after a read of the new stamp, from the top of where the leaf is now.
        Transform* top = leaf->root();
        // The top is R, O or the leaf itself, depending on the case. After a re-parenting, this
        // shows that changes arrive through the new line of parents.
        top->SetLocalPosition(top->localPosition() + Vector3(0, 0, 1));
        EXPECT_NE(leaf->worldVersion(), after);
        // Compared with the first stamp too, so one that merely flips between two values would
        // fail.
        EXPECT_NE(leaf->worldVersion(), before);
    }
}

TEST_F(Transforms, WorldVersionStaysWhenOnlyOthersMoveOrItIsOnlyRead) {
    Transform* root = Node("R", {});
    Transform* a = Node("A", {1, 0, 0});
    Transform* b = Node("B", {2, 0, 0});
    a->SetParent(root);
    b->SetParent(root);
    const std::uint64_t version = a->worldVersion();
    // Siblings under one parent do not share a stamp.
    EXPECT_NE(b->worldVersion(), version);
    b->SetLocalPosition({5, 0, 0});
    Node("Unrelated", {})->SetPosition({3, 3, 3});
    (void)a->position();
    (void)a->rotation();
    (void)a->worldToLocalMatrix();
    // Moves a from index 0 to 1. Sibling order is not part of the pose, so the stamp must stay.
    a->SetSiblingIndex(1);
    EXPECT_EQ(a->worldVersion(), version);
}

// A move is carried down only to the children whose world was read since the last move, so
// every way a child joins those, leaves a parent or is replaced must keep its world right.
TEST_F(Transforms, ReadChildrenFollowTheirParentHoweverTheyCameAndWent) {
    Transform* root = Node("R", {});
    Transform* other = Node("O", {0, 7, 0});
    Transform* kept = Node("Kept", {1, 0, 0});
    Transform* moved = Node("Moved", {2, 0, 0});
    Transform* grand = Node("Grand", {1, 1, 0});
    kept->SetParent(root);
    moved->SetParent(root);
    grand->SetParent(kept);
    // Moved and read again and again while the root stays, then the root moves.
    for (int i = 0; i < 5; ++i) {
        // Grand holds (0,1,0) under Kept, so it follows to (1,1,i). The loop leaves Kept at z = 4,
        // which the expected values further down rely on.
        kept->SetLocalPosition({1, 0, static_cast<float>(i)});
        EXPECT_EQ(grand->position(), Vector3(1, 1, static_cast<float>(i)));
    }
    root->SetPosition({10, 0, 0});
    EXPECT_EQ(grand->position(), Vector3(11, 1, 4));
    // Read, then taken to another parent and read there: that parent's moves reach it.
    EXPECT_EQ(moved->position(), Vector3(12, 0, 0));
    // The world pose is kept, so the local position under O becomes (12,0,0) - (0,7,0) =
    // (12,-7,0). When O rises to y = 8, the world position is (12,1,0).
    moved->SetParent(other);
    EXPECT_EQ(moved->position(), Vector3(12, 0, 0));
    other->SetPosition({0, 8, 0});
    EXPECT_EQ(moved->position(), Vector3(12, 1, 0));
    // Moved was read under both parents before it goes. The root's next move must still reach
    // Kept, which was its sibling.
    Engine::Object::DestroyImmediate(moved->gameObject());
    root->SetPosition({20, 0, 0});
    EXPECT_EQ(kept->position(), Vector3(21, 0, 4));
    // Read, then its transform taken over by a rect transform: the new one is reached.
    GameObject* keptObject = kept->gameObject();
    // Adding a RectTransform replaces the object's transform, so kept must not be used from here
    // on; the new one is fetched from the game object instead.
    ASSERT_NE(keptObject->AddComponent<Engine::RectTransform>(), nullptr);
    Transform* rect = keptObject->transform();
    EXPECT_EQ(rect->position(), Vector3(21, 0, 4));
    // The grandchild must now hang on the replacement, with its world position unchanged, and
    // follow it when the root moves on.
    EXPECT_EQ(grand->position(), Vector3(21, 1, 4));
    root->SetPosition({30, 0, 0});
    EXPECT_EQ(rect->position(), Vector3(31, 0, 4));
    EXPECT_EQ(grand->position(), Vector3(31, 1, 4));
}

// An idle figure's pose is set to what it holds every step; that must not make its children
// (and what is kept of their world) start over. A set still counts as a change for hasChanged.
TEST_F(Transforms, ASetToTheValueHeldKeepsTheWorld) {
    // The field moves tells whether the leaf's stamp is expected to change when the set is applied
    // to the middle node.
    struct Case {
        const char* set;
        void (*apply)(Transform* t);
        bool moves;
    };
    const Case cases[] = {
        {"local position", [](Transform* t) { t->SetLocalPosition(t->localPosition()); }, false},
        {"local rotation", [](Transform* t) { t->SetLocalRotation(t->localRotation()); }, false},
        {"local scale", [](Transform* t) { t->SetLocalScale(t->localScale()); }, false},
        {"local position and rotation",
         [](Transform* t) { t->SetLocalPositionAndRotation(t->localPosition(), t->localRotation()); }, false},
        {"another scale", [](Transform* t) { t->SetLocalScale({1, 2, 1}); }, true},
        {"another position", [](Transform* t) { t->SetLocalPosition(t->localPosition() + Vector3(0, 1, 0)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const auto [root, mid, leaf, other] = MakeChain();
        // Gives the middle a scale other than one, so setting the held scale is told apart from
        // setting the default. The leaf then stands at (1,0,0) + 2 * (0,0,1) = (1,0,2).
        mid->SetLocalScale({2, 2, 2});
        const std::uint64_t before = leaf->worldVersion();
        const Vector3 seen = leaf->position();
        // Cleared first, so that a true flag afterwards can only come from the set in this case.
        mid->SetHasChanged(false);
        c.apply(mid);
        EXPECT_TRUE(mid->hasChanged());
        EXPECT_EQ(leaf->worldVersion() != before, c.moves);
        if (!c.moves) {
            EXPECT_TRUE(Engine::SameBits(leaf->position(), seen));
        }
    }
}

// The one-change setters must land on exactly the pose the two single setters give.
TEST_F(Transforms, CombinedSettersGiveTheSamePoseAsOneChangeAfterTheOther) {
    const Vector3 position{3.25f, -1.5f, 7.125f};
    const Quaternion rotation = Quaternion::Euler({10, 33, -71});
    struct Case {
        const char* what;
        void (*combined)(Transform* t, Vector3 p, Quaternion q);
        void (*separate)(Transform* t, Vector3 p, Quaternion q);
    };
    const Case cases[] = {
        {"position and rotation", [](Transform* t, Vector3 p, Quaternion q) { t->SetPositionAndRotation(p, q); },
         [](Transform* t, Vector3 p, Quaternion q) {
             t->SetPosition(p);
             t->SetRotation(q);
         }},
        {"local position and rotation",
         [](Transform* t, Vector3 p, Quaternion q) { t->SetLocalPositionAndRotation(p, q); },
         [](Transform* t, Vector3 p, Quaternion q) {
             t->SetLocalPosition(p);
             t->SetLocalRotation(q);
         }},
        {"rotate around", [](Transform* t, Vector3 p, Quaternion) { t->RotateAround(p, {1, 2, 0}, 40); },
         [](Transform* t, Vector3 p, Quaternion) {
             // The expected result of RotateAround, written out: the offset from the pivot is
             // turned and added back, and the turn goes on the left of the rotation because it is
             // about a world axis. Both results are computed before either set, so the position
             // used is the one from before the move.
             const Quaternion turn = Quaternion::AngleAxis(40, {1, 2, 0});
             const Vector3 moved = p + turn * (t->position() - p);
             const Quaternion turned = turn * t->rotation();
             t->SetPosition(moved);
             t->SetRotation(turned);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A turned and unevenly scaled parent makes the world setters convert through it, so a
        // different order of arithmetic would show in the local values.
        Transform* parent = Node("P", {1, 2, 3}, {20, -45, 5}, {1.5f, 0.5f, 2});
        Transform* one = Node("One", {0.5f, 0, 0});
        Transform* two = Node("Two", {0.5f, 0, 0});
        one->SetParent(parent);
        two->SetParent(parent);
        (void)one->position();
        (void)two->position();
        c.combined(one, position, rotation);
        c.separate(two, position, rotation);
        // Takes local values as well as world ones, as both must agree. The floats are compared by
        // == without tolerance, so 0 and -0 count as equal here.
        const auto bits = [](Transform* t) {
            const Vector3 p = t->position(), lp = t->localPosition();
            const Quaternion q = t->rotation(), lq = t->localRotation();
            return std::vector<float>{p.x, p.y, p.z, lp.x, lp.y, lp.z, q.x, q.y, q.z, q.w, lq.x, lq.y, lq.z, lq.w};
        };
        EXPECT_EQ(bits(one), bits(two));
    }
}


// A chain whose world values were read keeps parts of them over later sets: every value read
// after a set must be, to the bit, what a tree built afresh with the same local poses gives.
// The poses turn and scale each level, so a kept rotation or kept axes show when they are stale.
TEST_F(Transforms, WorldValuesAfterSetsMatchAFreshTreeToTheBit) {
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // Takes poses from root to leaf and stores them as local values. Rotations are passed as
    // quaternions, so a pose read back from one chain goes into another without an Euler
    // conversion in between.
    const auto build = [](const std::vector<Pose>& poses) {
        std::vector<Transform*> chain;
        for (const Pose& pose : poses) {
            Transform* t = GameObject::Create("T")->transform();
            if (!chain.empty()) t->SetParent(chain.back(), false);
            t->SetLocalPosition(pose.position);
            t->SetLocalRotation(pose.rotation);
            t->SetLocalScale(pose.scale);
            chain.push_back(t);
        }
        return chain;
    };
    // Reads the local poses as they are now. After a world set such as SetPosition, this includes
    // whatever rounding went into the stored local value, so the new tree starts from the same
    // numbers.
    const auto posesOf = [](const std::vector<Transform*>& chain) {
        std::vector<Pose> poses;
        for (const Transform* t : chain) poses.push_back({t->localPosition(), t->localRotation(), t->localScale()});
        return poses;
    };
    const std::vector<Pose> start = {
        {{10, -4, 7.25f}, Quaternion::Euler({33, -71, 12}), {1.5f, 0.25f, 3}},
        {{-0.3f, 1e-7f, 9}, Quaternion::Euler({-5, 180, 45}), {-1, 2, 0.5f}},
        {{3, -3, 0.1f}, Quaternion::Euler({89, 1, -89}), {0.5f, 7, 1}},
        {{0.7f, 0.2f, -1.9f}, Quaternion::Euler({0, 45, 10}), Vector3::one},
    };
    using Chain = std::vector<Transform*>;
    struct Case {
        const char* sets;
        void (*apply)(const Chain& c);
    };
    // Single sets come first, then sets of two values at once, then pairs with a read between
    // them. In the pairs, the read keeps values for a pose in between, and the second set must not
    // leave any of those behind.
    const Case cases[] = {
        {"root shifted", [](const Chain& c) { c[0]->SetLocalPosition({1, 2, 3}); }},
        {"middle shifted in the world", [](const Chain& c) { c[1]->SetPosition({-6, 0.5f, 2}); }},
        {"leaf shifted", [](const Chain& c) { c[3]->SetLocalPosition({0, 0, 4}); }},
        {"middle turned", [](const Chain& c) { c[1]->SetLocalRotation(Quaternion::Euler({10, 20, 30})); }},
        {"middle scaled", [](const Chain& c) { c[1]->SetLocalScale({2, 0.5f, 1}); }},
        {"middle shifted and turned at once",
         [](const Chain& c) { c[1]->SetLocalPositionAndRotation({4, 4, 4}, Quaternion::Euler({0, 90, 0})); }},
        {"middle shifted at once, its rotation set as it was",
         [](const Chain& c) { c[1]->SetLocalPositionAndRotation({4, 4, 4}, c[1]->localRotation()); }},
        {"root shifted, read, shifted again",
         [](const Chain& c) {
             c[0]->SetLocalPosition({1, 2, 3});
             (void)c[3]->position();
             c[0]->SetLocalPosition({-1, 0, 3});
         }},
        {"root shifted, read, then middle turned",
         [](const Chain& c) {
             c[0]->SetLocalPosition({1, 2, 3});
             (void)c[3]->localToWorldMatrix();
             c[1]->SetLocalRotation(Quaternion::Euler({-40, 0, 0}));
         }},
        {"middle turned, read, then root shifted",
         [](const Chain& c) {
             c[1]->SetLocalRotation(Quaternion::Euler({-40, 0, 0}));
             (void)c[3]->position();
             c[0]->SetLocalPosition({1, 2, 3});
         }},
    };
    // What is read before the set decides what is kept over it.
    struct Reads {
        const char* what;
        void (*read)(const Chain& c);
    };
    // Each entry leaves a different set of world values worked out: all of them on all levels, or
    // just what the leaf needed for one position or one rotation. Each is combined with each case
    // above.
    const Reads readings[] = {
        {"everything", [](const Chain& c) {
             for (const Transform* t : c) {
                 (void)t->position();
                 (void)t->rotation();
                 (void)t->worldToLocalMatrix();
             }
         }},
        {"the leaf's position", [](const Chain& c) { (void)c.back()->position(); }},
        {"the leaf's rotation", [](const Chain& c) { (void)c.back()->rotation(); }},
    };
    for (const Reads& reads : readings) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reads.what) + ", " + c.sets);
            const Chain chain = build(start);
            reads.read(chain);
            c.apply(chain);
            // Built after the set and never read, so its world values are worked out from the
            // local poses alone.
            const Chain fresh = build(posesOf(chain));
            // The parameter c is a chain here and hides the case of the same name outside.
            const auto bits = [&](const Chain& c) {
                std::vector<float> out;
                for (const Pose& p : posesOf(c)) {
                    out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.rotation.x, p.rotation.y,
                                           p.rotation.z, p.rotation.w, p.scale.x, p.scale.y, p.scale.z});
                }
                return out;
            };
            // Both trees must hold equal local poses, or the world comparisons below would prove
            // nothing; hence an assertion that stops the test.
            ASSERT_EQ(bits(fresh), bits(chain));
            // Goes from leaf to root, so the leaf is asked before its parents have been read on
            // their own. The test and decrement in one step let the unsigned index run 3, 2, 1, 0
            // and then stop.
            for (size_t i = chain.size(); i-- > 0;) {
                SCOPED_TRACE(i);
                EXPECT_TRUE(Engine::SameBits(chain[i]->position(), fresh[i]->position())) << chain[i]->position();
                EXPECT_TRUE(Engine::SameBits(chain[i]->rotation(), fresh[i]->rotation())) << chain[i]->rotation();
                EXPECT_TRUE(Engine::SameBits(chain[i]->localToWorldMatrix(), fresh[i]->localToWorldMatrix()))
                    << chain[i]->localToWorldMatrix();
                EXPECT_TRUE(Engine::SameBits(chain[i]->worldToLocalMatrix(), fresh[i]->worldToLocalMatrix()));
            }
        }
    }
}

// Reading a rotation keeps it over later shifts; a stamp read after that must still change with
// the next shift, here or above, and so must one read before it.
TEST_F(Transforms, WorldVersionChangesWithAShiftThoughTheRotationIsKept) {
    struct Case {
        const char* shift;
        void (*apply)(Transform* root, Transform* mid, Transform* leaf);
    };
    // Each shift is relative, because it is applied three times to the same chain. An absolute
    // position would from the second time on be a set to the value held, which keeps the stamp.
    const Case cases[] = {
        {"root", [](Transform* r, Transform*, Transform*) { r->SetLocalPosition(r->localPosition() + Vector3(0, 1, 0)); }},
        {"middle", [](Transform*, Transform* m, Transform*) { m->Translate({0, 2, 0}, Engine::Space::World); }},
        {"leaf",
         [](Transform*, Transform*, Transform* l) {
             // Passes the rotation it already has, so this combined set is a pure shift and must
             // still give a new stamp.
             l->SetLocalPositionAndRotation(l->localPosition() + Vector3(0, 0, 3), l->localRotation());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        const auto [root, mid, leaf, other] = MakeChain();
        (void)leaf->rotation();
        // The rotation was read just before, so this stamp is taken while a rotation is already
        // kept.
        const std::uint64_t first = leaf->worldVersion();
        c.apply(root, mid, leaf);
        const std::uint64_t second = leaf->worldVersion();
        EXPECT_NE(second, first);
        // Shifted with nothing but the rotation kept, then read and shifted again.
        (void)leaf->rotation();
        // Here the order differs from the first round: the shift comes after another rotation
        // read, and the rotation is read once more before the stamp is. The read in between must
        // not hide the shift from the stamp.
        c.apply(root, mid, leaf);
        (void)leaf->rotation();
        const std::uint64_t third = leaf->worldVersion();
        EXPECT_NE(third, second);
        c.apply(root, mid, leaf);
        // The last shift follows directly on a stamp read, with the rotation still kept from
        // before it.
        EXPECT_NE(leaf->worldVersion(), third);
    }
}

}  // namespace

}  // namespace TransformTestLocal

}  // namespace EngineTest
