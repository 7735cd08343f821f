/*
 * Checks objects as a whole: when a destroy takes effect and what references read afterwards, how
 * objects and components are found, what a clone takes from its original, and how a component
 * reaches its transform. The search and clone tests share one small tree, in which three leaves
 * have the same name and one branch is inactive. Found objects are compared as paths, because
 * names alone couldn't tell those leaves apart.
 */
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineTest {

namespace ObjectTestLocal {

namespace {

using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using Lines = std::vector<std::string>;

// A component with plain data and a reference into its own tree.
class Gauge : public Engine::MonoBehaviour {
public:
    int level = 0;
    Ref<GameObject> target;
};

class Objects : public EngineFixture {
protected:
    // Root / Mid / Leaf, Root / Hidden (inactive) / Leaf, Other / Leaf
    void BuildTree() {
        root_ = GameObject::Create("Root");
        GameObject* mid = Child("Mid", root_);
        // Two of the three leaves carry this tag; the one under Hidden has none.
        Child("Leaf", mid)->SetTag("Goal");
        GameObject* hidden = Child("Hidden", root_);
        Child("Leaf", hidden);
        // Only Hidden itself is switched off. Its leaf stays active on its own account but is
        // inactive through its parent.
        hidden->SetActive(false);
        Child("Leaf", GameObject::Create("Other"))->SetTag("Goal");
    }
    static GameObject* Child(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Walks up the parents and puts each name in front: "Leaf", "Mid/Leaf", "Root/Mid/Leaf". Null
    // gives "(none)", so a failed search can be compared as text too.
    static std::string PathOf(const GameObject* go) {
        if (!go) return "(none)";
        std::string path = go->name();
        for (auto* t = go->transform()->parent(); t; t = t->parent()) path = t->name() + "/" + path;
        return path;
    }

    // Not owned here: the object belongs to the engine and the pointer is of no use after a Reset.
    // It is null until BuildTree runs.
    GameObject* root_ = nullptr;
};

TEST_F(Objects, DestroyWaitsForTheEndOfTheFrame) {
    Recorder* r = Make("A");
    Ref<GameObject> ref(r->gameObject());
    bool seenInLateUpdate = false;
    class Watcher : public Engine::MonoBehaviour {
    public:
        std::function<void()> late;
        void LateUpdate() override { late(); }
    };
    // LateUpdate comes after every Update of the frame, so it sees the state between the Destroy
    // call and the frame's end.
    GameObject::Create("W")->AddComponent<Watcher>()->late = [&] { seenInLateUpdate = static_cast<bool>(ref); };
    r->onUpdate = [](Recorder& self) { Object::Destroy(self.gameObject()); };
    Engine::Application::RunFrame();
    EXPECT_TRUE(seenInLateUpdate);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(Objects, DestroyWithDelayFollowsScaledTime) {
    Ref<GameObject> ref(GameObject::Create("A"));
    Object::Destroy(ref.get(), 0.5f);
    // After 29 frames of 1/60 s about 0.483 s have passed, just short of the delay; the next frame
    // reaches 0.5 s.
    Engine::Application::RunFrames(29);
    EXPECT_TRUE(ref);
    Engine::Application::RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(Objects, RefReadsNullAfterDestroyImmediate) {
    GameObject* go = GameObject::Create("A");
    Gauge* gauge = go->AddComponent<Gauge>();
    Ref<GameObject> a(go);
    Ref<GameObject> b = a;
    Ref<Gauge> c(gauge);
    // A reference converts to one of a base type and still compares equal to the original.
    Ref<Engine::Component> base = c;
    EXPECT_TRUE(base == c);
    // The gauge goes with its object, so the component references read null as well.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(a == Ref<GameObject>());  // a destroyed object equals null
    // The two cases compare equal but throw differently: a reference that once had an object
    // reports it missing, one that never had any reports null.
    EXPECT_THROW(a->name(), Engine::MissingReferenceException);
    EXPECT_THROW(Ref<GameObject>()->name(), Engine::NullReferenceException);
}

TEST_F(Objects, InstanceIdsAreUnique) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // A transform has an ID of its own, different from its game object's.
    EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
}

TEST_F(Objects, FindFollowsNamesAndPaths) {
    BuildTree();
    struct Case {
        const char* query;
        const char* found;
    };
    // A path may start at any depth, as "Mid/Leaf" does, but a leading slash ties it to a root, so
    // "/Mid/Leaf" fails. Each step must be a direct child, which rules out "Root/Leaf". Objects
    // under Hidden aren't found, and an empty query finds nothing.
    const Case cases[] = {
        {"Root", "Root"},
        {"Leaf", "Root/Mid/Leaf"},
        {"Mid/Leaf", "Root/Mid/Leaf"},
        {"Root/Mid/Leaf", "Root/Mid/Leaf"},
        {"/Root/Mid/Leaf", "Root/Mid/Leaf"},
        {"/Mid/Leaf", "(none)"},
        {"Hidden/Leaf", "(none)"},
        {"Other/Leaf", "Other/Leaf"},
        {"Root/Leaf", "(none)"},
        {"", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(PathOf(GameObject::Find(c.query)), c.found);
    }
    Lines tagged;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Goal")) tagged.push_back(PathOf(go));
    EXPECT_EQ(tagged, (Lines{"Root/Mid/Leaf", "Other/Leaf"}));
    // The search from a transform does reach inactive children, unlike the global one above.
    EXPECT_EQ(PathOf(root_->transform()->Find("Hidden/Leaf")->gameObject()), "Root/Hidden/Leaf");
}

TEST_F(Objects, ComponentSearchesHonourInactiveObjects) {
    BuildTree();
    for (const char* path : {"Root/Mid/Leaf", "Root/Hidden/Leaf"}) {
        // The search starts below the root, so the five characters of "Root/" are cut off:
        // "Root/Mid/Leaf" becomes "Mid/Leaf".
        Engine::Transform* t = root_->transform()->Find(std::string(path).substr(5));
        // The level marks the branch, 1 for the active one and 2 for the hidden one, so the lists
        // below show which gauges were found.
        t->gameObject()->AddComponent<Gauge>()->level = t->parent()->name() == "Mid" ? 1 : 2;
    }
    auto levels = [](const std::vector<Gauge*>& gauges) {
        std::vector<int> out;
        for (Gauge* g : gauges) out.push_back(g->level);
        return out;
    };
    EXPECT_EQ(levels(root_->GetComponentsInChildren<Gauge>()), (std::vector<int>{1}));
    EXPECT_EQ(levels(root_->GetComponentsInChildren<Gauge>(true)), (std::vector<int>{1, 2}));
    EXPECT_EQ(levels(Object::FindObjectsOfType<Gauge>()), (std::vector<int>{1}));
    EXPECT_EQ(levels(Object::FindObjectsOfType<Gauge>(true)), (std::vector<int>{1, 2}));
    Gauge* leaf = GameObject::Find("Root/Mid/Leaf")->GetComponent<Gauge>();
    // The search upwards begins with the object itself, so it returns the leaf's own transform and
    // not Mid's.
    EXPECT_EQ(leaf->GetComponentInParent<Engine::Transform>(), leaf->transform());
}

TEST_F(Objects, InstantiateCopiesTheTreeAndNamesTheRootClone) {
    BuildTree();
    Gauge* gauge = root_->AddComponent<Gauge>();
    gauge->level = 7;
    // This reference points inside the tree to be cloned, so the copy's gauge should end up with
    // the copied leaf.
    gauge->target = GameObject::Find("Root/Mid/Leaf");
    root_->SetTag("Team");
    root_->SetLayer(5);

    Engine::CloneMap seen;
    // The hook gets the map from originals to copies. The former hook is kept so that it can be
    // put back.
    auto previous = Object::SetInstantiateHook([&](const Engine::CloneMap& map) {
        seen = map;
        // What the component registry does: point references inside the tree at the copies.
        for (const auto& [from, to] : map.pairs()) {
            // The map holds objects of several types; the cast picks out the gauges. A copy has
            // its original's type, which is what allows the static cast below.
            if (auto* g = dynamic_cast<Gauge*>(to)) {
                g->target = dynamic_cast<GameObject*>(map.CopyOf(static_cast<const Gauge*>(from)->target.get()));
            }
        }
    });
    GameObject* copy = Object::Instantiate(root_);
    // Put back before the first ASSERT, which would leave the test on failure. The hook refers to
    // a local variable and mustn't outlive this function.
    Object::SetInstantiateHook(std::move(previous));

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    EXPECT_EQ(copy->tag(), "Team");
    EXPECT_EQ(copy->layer(), 5);
    Lines children;
    for (int i = 0; i < copy->transform()->childCount(); ++i) {
        Engine::Transform* c = copy->transform()->GetChild(i);
        // Uses the object's own flag, since the copy must keep Hidden switched off while its
        // parent is active.
        children.push_back(c->name() + (c->gameObject()->activeSelf() ? "" : " (inactive)"));
    }
    EXPECT_EQ(children, (Lines{"Mid", "Hidden (inactive)"}));
    Gauge* copied = copy->GetComponent<Gauge>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, gauge);
    EXPECT_EQ(copied->level, 7);
    EXPECT_EQ(copied->target.get(), copy->transform()->Find("Mid/Leaf")->gameObject());
    EXPECT_EQ(seen.CopyOf(root_), copy);
    EXPECT_EQ(copy->scene(), root_->scene());
}

TEST_F(Objects, InstantiateWakesTheCopyOnlyWhenTheOriginalIsActive) {
    Recorder* original = Make("A");
    TakeJournal();
    // Cloning a component clones its whole game object and returns the matching component of the
    // copy.
    Recorder* copy = Object::Instantiate(original);
    EXPECT_EQ(TakeJournal(), (Lines{"A(Clone).Awake", "A(Clone).OnEnable"}));
    EXPECT_EQ(copy->gameObject()->name(), "A(Clone)");

    original->gameObject()->SetActive(false);
    // Drops the OnDisable line that the deactivation above has just caused.
    TakeJournal();
    GameObject* sleeping = Object::Instantiate(original->gameObject());
    EXPECT_FALSE(sleeping->activeSelf());
    EXPECT_EQ(TakeJournal(), Lines{});
}

TEST_F(Objects, InstantiateUnderAParentOrAtAPose) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    GameObject* original = GameObject::Create("A");
    original->transform()->SetPosition({1.0f, 2.0f, 3.0f});

    // The original's position is kept as a local one: (1, 2, 3) under a parent at (10, 0, 0) comes
    // to (11, 2, 3) in the world.
    GameObject* local = Object::Instantiate(original, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_EQ(local->transform()->position(), Engine::Vector3(11.0f, 2.0f, 3.0f));

    // With true the world position is kept instead, so the parent's offset has no effect on it.
    GameObject* world = Object::Instantiate(original, parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), Engine::Vector3(1.0f, 2.0f, 3.0f));

    // A given position and rotation count in world space even with a parent: x stays 0 and doesn't
    // become 10.
    GameObject* placed = Object::Instantiate(original, Engine::Vector3(0.0f, 5.0f, 0.0f),
                                             Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f), parent->transform());
    EXPECT_EQ(placed->transform()->position(), Engine::Vector3(0.0f, 5.0f, 0.0f));
    // A turn of 90 degrees about the y axis takes forward from (0, 0, 1) to (1, 0, 0).
    EXPECT_EQ(placed->transform()->forward(), Engine::Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(Objects, InstantiateOfADestroyedObjectFails) {
    Engine::LogCapture log;
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    Object::DestroyImmediate(go);
    // The failure shows as a null result and one logged error, not as an exception.
    EXPECT_EQ(Object::Instantiate(ref.get()), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(Objects, TransformCannotBeDestroyedAlone) {
    Engine::LogCapture log;
    GameObject* go = GameObject::Create("A");
    Object::DestroyImmediate(go->transform());
    // The request is refused: the object keeps its transform and the error names the object.
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Can't destroy Transform component of 'A'"));
}

// Every component reaches its game object's transform, also after a rect transform took the
// plain one's place, whether it was added before or after; a detached copy reaches none.
TEST_F(Objects, ComponentsReachTheTransformThatHoldsTheirObject) {
    GameObject* go = GameObject::Create("A");
    auto* before = go->AddComponent<Gauge>();
    EXPECT_EQ(before->transform(), go->transform());
    auto* rect = go->AddComponent<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    auto* after = go->AddComponent<Gauge>();
    for (const Engine::Component* c : {static_cast<const Engine::Component*>(before),
                                       static_cast<const Engine::Component*>(after),
                                       static_cast<const Engine::Component*>(rect)}) {
        // The first gauge saw the plain transform a few lines earlier, so this also checks that
        // its answer changed with the replacement.
        EXPECT_EQ(c->transform(), rect);
    }
    // Copy-constructed directly and not through Instantiate, so it isn't attached to any game
    // object.
    const Gauge copy(*before);
    EXPECT_EQ(copy.transform(), nullptr);
}

}  // namespace

}  // namespace ObjectTestLocal

}  // namespace EngineTest
