/*
 * Checks what Object::Instantiate does with the references held by a live hierarchy. Each test
 * makes an original, from a prefab document or by hand, copies it and looks at where the copy's
 * references lead: those into the copied tree must move to the copy, those to other objects must
 * stay. The remaining cases cover the moment when Awake sees the fields, and component classes
 * that take another route through the copying. The scene, the Watcher log and the instantiate hook
 * are shared by the whole process, so SetUp puts them into a known state before each test.
 */
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/Prefab.h"
#include "tests/engine/serialize/SerializeFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace PrefabCopyTestLocal {

using namespace SerializeTest;
using Engine::GameObject;
using Engine::Json;
using Engine::Object;
using Engine::Prefab;

namespace {

class PrefabCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke warnings on purpose, so the console is silenced here and switched on
        // again in TearDown.
        Engine::Debug::SetConsoleEnabled(false);
        Engine::SceneManager::Reset();
        Watcher::Log().clear();
        // Other suites replace the hook with their own.
        Engine::ComponentRegistry::InstallInstantiateHook();
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // Gives null when the path leads nowhere, so a comparison with a missing object fails instead
    // of crashing in here.
    static GameObject* At(GameObject* root, std::string_view path) {
        Engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(PrefabCopy, ReferencesInsideTheCopyLeadToTheCopiesAndOthersStay) {
    // Paths count from the document root, also in the component on Bench: its "path:.#Linker"
    // means the Linker on Team. A path without a component, such as "path:Bench" for peer, stands
    // for the matching component on that object.
    GameObject* original = Prefab::Instantiate(Json::parse(R"({
        "name": "Team",
        "components": [{"type": "SerializeTest.Linker", "fields": {
            "number": 4, "target": "path:Bench", "peer": "path:Bench", "crowd": ["path:.", "path:Bench/Seat"],
            "stats": {"power": 3, "anchor": "path:Bench/Seat"}}}],
        "children": [{"name": "Bench", "children": [{"name": "Seat"}],
                      "components": [{"type": "SerializeTest.Linker", "fields": {"peer": "path:.#Linker"}}]}]
    })"));
    GameObject* outside = GameObject::Create("Outside");
    Linker* source = original->GetComponent<Linker>();
    // A path in the document can't leave its own tree, so the references to an outside object are
    // set on the live component.
    source->hand = outside->transform();
    source->crowd.push_back(outside);

    // Opened after the original is built, so the count at the end covers the copying alone.
    Engine::LogCapture log;
    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The suffix comes twice: once from Prefab::Instantiate for the original and once from this
    // copy.
    EXPECT_EQ(copy->name(), "Team(Clone)(Clone)");

    GameObject* bench = At(copy, "Bench");
    Linker* linker = copy->GetComponent<Linker>();
    Linker* benchLinker = bench->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    ASSERT_NE(benchLinker, nullptr);
    EXPECT_EQ(linker->number, 4);
    EXPECT_EQ(linker->target.get(), bench);
    EXPECT_EQ(linker->peer.get(), benchLinker);
    EXPECT_EQ(linker->hand.get(), outside->transform());
    // One list mixes both rules: "path:." turns into the copy, "path:Bench/Seat" into the copy's
    // own seat, and the pushed outside object stays as it was. The order of the entries is kept.
    EXPECT_EQ(linker->crowd, (std::vector<Engine::Ref<GameObject>>{copy, At(copy, "Bench/Seat"), outside}));
    EXPECT_EQ(linker->stats.power, 3);
    EXPECT_EQ(linker->stats.anchor.get(), At(copy, "Bench/Seat"));
    EXPECT_EQ(benchLinker->peer.get(), linker);
    // The original is untouched.
    EXPECT_EQ(source->target.get(), At(original, "Bench"));
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0u);
}

TEST_F(PrefabCopy, CopiesSeeTheirFieldsInAwake) {
    // The root is inactive, so neither the original nor the copy wakes while being made, and the
    // log stays empty until SetActive. The Awake line then shows target=Kid, which proves that the
    // fields were in place before Awake ran.
    GameObject* original = Prefab::Instantiate(Json::parse(R"({
        "name": "Root", "active": false,
        "components": [{"type": "Watcher", "fields": {"target": "path:Kid"}}],
        "children": [{"name": "Kid"}]
    })"));
    GameObject* copy = Object::Instantiate(original);
    EXPECT_EQ(Watcher::Log(), std::vector<std::string>{});
    copy->SetActive(true);
    EXPECT_EQ(Watcher::Log(), (std::vector<std::string>{"Awake Root(Clone)(Clone) target=Kid other=null children=1",
                                                        "OnEnable Root(Clone)(Clone)"}));
    // The log holds just a name, and both trees have a Kid; this tells the copy's Kid from the
    // original's.
    EXPECT_EQ(copy->GetComponent<Watcher>()->target.get(), At(copy, "Kid"));
}

TEST_F(PrefabCopy, AComponentThatCannotBeCopiedIsMadeAnewWithItsFields) {
    GameObject* original = Prefab::Instantiate(
        Json::parse(R"({"name": "Safe", "components": [{"type": "SerializeTest.Sealed", "fields": {"code": 5}}]})"));
    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy->GetComponent<Sealed>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Sealed>()->code, 5);
}

TEST_F(PrefabCopy, AnUnregisteredComponentIsReported) {
    GameObject* original = GameObject::Create("Odd");
    // The component is added in code because a document can name registered types only. It points
    // at its own object, so a reference that was not moved to the copy shows up as one to the
    // original.
    original->AddComponent<Stranger>()->target = original;
    Engine::LogCapture log;
    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy->GetComponent<Stranger>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Stranger>()->target.get(), original);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"copy of 'Odd', object 'Odd', component 'SerializeTest::Stranger': the component "
                                       "class is not registered: copied whole, its references still lead to the "
                                       "original's objects"});
}

}  // namespace

}  // namespace PrefabCopyTestLocal
