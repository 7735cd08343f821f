/*
 * Exercises the text paths that point from a root object to another object in its hierarchy, and
 * the references that add a component and a rank. The fixture rebuilds one small tree for each
 * test, with two siblings of the same name and a third whose real name looks like a rank, so Find
 * and Of are checked on names that could be mistaken for each other. Parse needs no scene, so its
 * table of texts runs without the fixture.
 */
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/ObjectPath.h"

#include <gtest/gtest.h>

#include <optional>

namespace ObjectPathTestLocal {

using Engine::GameObject;
using Engine::ObjectPath;

namespace {

class ObjectPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::Reset();
        root = GameObject::Create("Root");
        GameObject* bench = Child(root, "Bench");
        // Creation order matters: the two objects named "Item" get their ranks from it, so first
        // answers to "Item[0]".
        first = Child(root, "Item");
        second = Child(root, "Item");
        literal = Child(root, "Item[1]");
        seat = Child(bench, "Seat");
    }
    void TearDown() override { Engine::SceneManager::Reset(); }

    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    GameObject* root = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* literal = nullptr;
    GameObject* seat = nullptr;
};

TEST_F(ObjectPathTest, FindsObjectsByPathRankAndExactName) {
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // An exact name wins over a rank, so "Item[1]" finds literal and not second. "Item[2]" finds
    // nothing, as two siblings named "Item" have just ranks 0 and 1. "Seat" fails because a path
    // starts at the root's children and does not search deeper. An empty step, doubled or
    // trailing, fails too.
    const Case cases[] = {
        {".", root},           {"", root},           {"Bench/Seat", seat},   {"Item", first},
        {"Item[0]", first},    {"Item[1]", literal}, {"Item[2]", nullptr},   {"Bench//Seat", nullptr},
        {"Seat", nullptr},     {"Bench/Seat/", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ObjectPath::Find(*root, c.path), c.expected);
    }
}

TEST_F(ObjectPathTest, PathsOfObjectsLeadBackToThem) {
    // A sibling literally named "Item[1]" would shadow the rank form.
    Engine::Object::DestroyImmediate(literal);
    for (GameObject* go : {root, first, second, seat}) {
        SCOPED_TRACE(go->name());
        std::optional<std::string> path = ObjectPath::Of(*root, *go);
        ASSERT_TRUE(path);
        EXPECT_EQ(ObjectPath::Find(*root, *path), go);
    }
    // The rank counts from zero among siblings of the same name, so the second "Item" is written
    // with 1.
    EXPECT_EQ(ObjectPath::Of(*root, *second), "Item[1]");
    EXPECT_EQ(ObjectPath::Of(*root, *GameObject::Create("Elsewhere")), std::nullopt);
    // Paths lead downwards: an ancestor of the given root has none, just like an object of another
    // tree.
    EXPECT_EQ(ObjectPath::Of(*seat, *root), std::nullopt);
}

TEST(ObjectPathParse, SplitsObjectComponentAndRank) {
    struct Case {
        const char* text;
        std::optional<ObjectPath::Reference> expected;
    };
    // An empty object part becomes ".", the root itself, and a missing rank becomes 0. A "#" with
    // no component after it and a leading "/" are refused.
    const Case cases[] = {
        {"Bench/Seat", ObjectPath::Reference{"Bench/Seat", "", 0}},
        {"", ObjectPath::Reference{".", "", 0}},
        {"#Light", ObjectPath::Reference{".", "Light", 0}},
        {"Arm#Vesk.Light[2]", ObjectPath::Reference{"Arm", "Vesk.Light", 2}},
        {"Arm#", std::nullopt},
        {"/Arm", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<ObjectPath::Reference> got = ObjectPath::Parse(c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        // When both are empty the refusal was expected, and there is no value to read below.
        if (!got) continue;
        EXPECT_EQ(got->path, c.expected->path);
        EXPECT_EQ(got->component, c.expected->component);
        EXPECT_EQ(got->index, c.expected->index);
        EXPECT_EQ(ObjectPath::Parse(ObjectPath::Format(*got))->component, got->component);
    }
}

}  // namespace

}  // namespace ObjectPathTestLocal
