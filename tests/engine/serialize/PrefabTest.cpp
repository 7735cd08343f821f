/*
 * Tests the way from a prefab document to live objects and back. Prefab::Instantiate builds the
 * tree, fills the component fields, resolves "path:" and "asset:" references and only then lets
 * Awake run; Prefab::Serialize writes a tree in the same form. Faulty parts are logged with their
 * place and left out while the rest loads, so many tests compare the complete list of messages,
 * order included. Node and LinkerEntry write full documents for the exact comparisons, and the
 * fixture's asset map stands in for the resource folder where a test passes Options().
 */
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/Prefab.h"
#include "tests/engine/serialize/SerializeFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

namespace PrefabTestLocal {

using namespace SerializeTest;
using Engine::GameObject;
using Engine::Json;
using Engine::Prefab;

namespace {

// An object node in the written form, every key present.
Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(),
          bool active = true) {
    // Serialize writes default values too, and the round trip compares whole documents, so a key
    // left out here would make the two differ.
    return {{"name", name},
            {"active", active},
            {"tag", "Untagged"},
            {"layer", 0},
            {"transform", {{"position", {0.0, 0.0, 0.0}}, {"rotation", {0.0, 0.0, 0.0, 1.0}}, {"scale", {1.0, 1.0, 1.0}}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// A Linker entry in the written form: defaults with `fields` laid over them.
Json LinkerEntry(const Json& fields) {
    // These values must match those of a fresh Linker, since Serialize writes each field whether
    // or not it was set.
    Json all = {{"enabled", true}, {"number", 0},       {"target", nullptr}, {"peer", nullptr},
                {"hand", nullptr}, {"crowd", Json::array()}, {"note", nullptr},
                {"stats", {{"power", 0}, {"tags", Json::array()}, {"anchor", nullptr}}}};
    // The update replaces top-level keys and does not merge nested objects. A caller that passes
    // "stats" must give power, tags and anchor together, or the missing ones vanish from the
    // expected document.
    all.update(fields);
    return {{"type", "SerializeTest.Linker"}, {"fields", all}};
}

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::SceneManager::Reset();
        Watcher::Log().clear();
        // Keys have the form kind, slash, name, the same text that follows "asset:" in a document.
        assets["Text/greeting"] = std::make_shared<Engine::TextAsset>("greeting", "hello");
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // Names stay as written by default here, so paths in messages and serialized documents match
    // the source without a "(Clone)" suffix. The lookup holds a pointer to the fixture and reads
    // the map when called: assets added later in a test are found, but the options must not
    // outlive the fixture.
    Prefab::Options Options(bool cloneName = false) {
        Prefab::Options options;
        options.cloneName = cloneName;
        options.assets = [this](std::string_view kind, std::string_view name) -> std::shared_ptr<Engine::Asset> {
            auto it = assets.find(std::string(kind) + "/" + std::string(name));
            // A null result means "not found"; for a nested prefab it leads to an error message
            // and the node is left out.
            return it == assets.end() ? nullptr : it->second;
        };
        return options;
    }

    // Gives null for a path that leads nowhere, which lets a test assert that an object is missing
    // or present.
    static GameObject* At(GameObject* root, std::string_view path) {
        Engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    std::map<std::string, std::shared_ptr<Engine::Asset>> assets;
};

// The document is built so that each form of reference has to be told from a near neighbour. Team
// has two Linkers and two children named "Item", so "path:Item" must give the first,
// "path:Item[1]" the second, and "#SerializeTest.Linker[1]" the second Linker of the object.
TEST_F(PrefabTest, RoundTripKeepsFieldsAndEveryKindOfReference) {
    Json root = Node(
        "Team",
        {LinkerEntry({{"number", 1},
                      {"target", "path:Bench/Seat"},
                      {"peer", "path:Bench#SerializeTest.Linker"},
                      {"hand", "path:Bench/Seat#Engine.Transform"},
                      {"crowd", {"path:.", nullptr, "path:Item[1]"}},
                      {"note", "asset:Text/greeting"},
                      {"stats", {{"power", 2}, {"tags", {"lead"}}, {"anchor", "path:Item"}}}}),
         LinkerEntry({{"enabled", false}, {"number", 2}, {"peer", "path:.#SerializeTest.Linker"}})},
        {Node("Bench", {LinkerEntry({{"number", 3}, {"peer", "path:.#SerializeTest.Linker[1]"}})},
              {Node("Seat", Json::array(), Json::array(), false)}),
         Node("Item"), Node("Item")});
    // Tag, layer, position and scale get values other than the defaults, because a key that was
    // dropped on the way would otherwise go unnoticed. The numbers are exact in binary floating
    // point, so they can be compared without a tolerance.
    root["tag"] = "Player";
    root["layer"] = 3;
    root["transform"]["position"] = {1.5, -2.0, 3.0};
    root["transform"]["scale"] = {1.0, 1.0, 2.0};

    Engine::LogCapture log;
    GameObject* team = Prefab::Instantiate(root, nullptr, Options());
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);

    GameObject* bench = At(team, "Bench");
    GameObject* seat = At(team, "Bench/Seat");
    // Fetched by child index and not by path, so the check does not lean on the path rules it
    // tests. Bench is child 0, which puts the two items at 1 and 2.
    GameObject* firstItem = team->transform()->GetChild(1)->gameObject();
    GameObject* secondItem = team->transform()->GetChild(2)->gameObject();
    std::vector<Linker*> teamLinkers = team->GetComponents<Linker>();
    ASSERT_EQ(teamLinkers.size(), 2u);
    Linker* benchLinker = bench->GetComponent<Linker>();
    EXPECT_EQ(teamLinkers[0]->target.get(), seat);
    EXPECT_EQ(teamLinkers[0]->peer.get(), benchLinker);
    EXPECT_EQ(teamLinkers[0]->hand.get(), seat->transform());
    EXPECT_EQ(teamLinkers[0]->crowd, (std::vector<Engine::Ref<GameObject>>{team, nullptr, secondItem}));
    // Compares the pointers: the field must share the asset that the lookup returned, not hold an
    // equal one.
    EXPECT_EQ(teamLinkers[0]->note, assets["Text/greeting"]);
    EXPECT_EQ(teamLinkers[0]->stats.anchor.get(), firstItem);
    EXPECT_FALSE(teamLinkers[1]->enabled());
    EXPECT_EQ(teamLinkers[1]->peer.get(), teamLinkers[0]);
    EXPECT_EQ(benchLinker->peer.get(), teamLinkers[1]);
    EXPECT_FALSE(seat->activeSelf());
    EXPECT_EQ(team->layer(), 3);

    // Equality with the source also fixes the written form: a rank appears just where it is
    // needed, so the first Linker is written without "[0]" and the second with "[1]".
    EXPECT_EQ(Prefab::Serialize(*team), root);
}

// A screen template's widget list: references to components below the list's own object, by
// path from the document root, to a component whose address differs from its object part's, to
// a derived one, to the second of a type and to an object standing for its first component.
TEST_F(PrefabTest, AListOfComponentReferencesResolvesEveryEntry) {
    Json doc = Json::parse(R"({
        "name": "Screen",
        "children": [{
            "name": "Overlay",
            "components": [{"type": "SerializeTest.Board", "fields": {"steps": [
                "path:Overlay/Step_2B#SerializeTest.Panel",
                "path:Overlay/Step_3B#SerializeTest.Panel",
                "path:Overlay/Step_3B#SerializeTest.Panel[1]",
                "path:Overlay/Plain",
                null]}}],
            "children": [
                {"name": "Step_2B", "components": [{"type": "SerializeTest.Panel"}]},
                {"name": "Step_3B", "components": [{"type": "SerializeTest.Banner"}, {"type": "SerializeTest.Panel"}]},
                {"name": "Plain", "components": [{"type": "SerializeTest.Mover"}, {"type": "SerializeTest.Panel"}]}
            ]}]})");
    Engine::LogCapture log;
    // Passing Options() keeps the root's name "Screen" without a suffix, and the messages expected
    // further down spell it that way.
    GameObject* root = Prefab::Instantiate(doc, nullptr, Options());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});

    Board* board = At(root, "Overlay")->GetComponent<Board>();
    ASSERT_NE(board, nullptr);
    // Step_3B holds a Banner and then a Panel, and a Banner counts as a Panel. Rank 0 is therefore
    // the Banner and "[1]" the plain Panel, although that is the only component there whose type
    // is written as Panel.
    std::vector<Panel*> threes = At(root, "Overlay/Step_3B")->GetComponents<Panel>();
    ASSERT_EQ(threes.size(), 2u);
    // Built with GetComponent, apart from the reference resolver, so both routes must agree. Plain
    // has a Mover ahead of its Panel, and the reference without a component must skip it.
    const std::vector<Panel*> expected = {At(root, "Overlay/Step_2B")->GetComponent<Panel>(), threes[0], threes[1],
                                          At(root, "Overlay/Plain")->GetComponent<Panel>(), nullptr};
    std::vector<Panel*> steps;
    for (const Engine::Ref<Panel>& step : board->steps) steps.push_back(step.get());
    EXPECT_EQ(steps, expected);
    // The pointer is the same for a Banner seen as a Panel, so the cast is needed to show that the
    // derived object was found.
    EXPECT_NE(dynamic_cast<Banner*>(steps[1]), nullptr);
    // Each entry is the live component itself, not a neighbour at a shifted address.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(steps[i], nullptr);
        EXPECT_EQ(steps[i]->face, 0);
        EXPECT_EQ(steps[i]->gameObject(), expected[i]->gameObject());
    }

    // A list written relative to its own object instead of the root is refused, entry by entry.
    doc["children"][0]["components"][0]["fields"]["steps"] = {"path:Step_2B#SerializeTest.Panel", "path:Plain"};
    Engine::LogCapture relative;
    GameObject* misplaced = Prefab::Instantiate(doc, nullptr, Options());
    ASSERT_NE(misplaced, nullptr);
    const std::string where = "prefab 'Screen', object 'Screen/Overlay', component 'SerializeTest.Board', field ";
    EXPECT_EQ(relative.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  where + "'steps[0]': reference 'path:Step_2B#SerializeTest.Panel': no object 'Step_2B' under 'Screen'",
                  where + "'steps[1]': reference 'path:Plain': no object 'Plain' under 'Screen'"}));
    // A refused entry stays in the list as null, so the later entries keep their positions and the
    // index in a message matches the list.
    EXPECT_EQ(At(misplaced, "Overlay")->GetComponent<Board>()->steps, (std::vector<Engine::Ref<Panel>>{nullptr, nullptr}));
}

TEST_F(PrefabTest, SerializeNamesAssetsByKindAndDropsReferencesLeavingTheTree) {
    // All fields start at their defaults, so the two set below are the only ones that can differ
    // in the written document.
    GameObject* team = Prefab::Instantiate(Node("Team", {LinkerEntry(Json::object())}), nullptr, Options());
    GameObject* outside = GameObject::Create("Outside");
    Linker* linker = team->GetComponent<Linker>();
    linker->target = outside;
    // This asset is not in the fixture's map. Serialize takes no lookup and builds
    // "asset:Text/memo" from the asset's own kind and name.
    linker->note = std::make_shared<Engine::TextAsset>("memo", "m");

    Engine::LogCapture log;
    Json written = Prefab::Serialize(*team);
    const Json& fields = written["components"][0]["fields"];
    EXPECT_EQ(fields["target"], nullptr);
    EXPECT_EQ(fields["note"], "asset:Text/memo");
    // The object outside the tree can't be named by a path from the root, so null is written and
    // the loss is reported. The asset reference causes no warning.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"prefab 'Team', object 'Team', component 'SerializeTest.Linker', field 'target': "
                                       "'Outside' lies outside the hierarchy being written; written as null"});
}

TEST_F(PrefabTest, AwakeRunsInHierarchyOrderOnceEveryFieldAndChildIsThere) {
    // Root refers to objects below it and Kid refers back up, so no order of building could have
    // each target ready in time. Both references can be right in Awake only if all objects exist
    // and all fields are set before the first Awake. The type is written with and without its
    // namespace, and both forms name the same class.
    Json doc = Json::parse(R"({
        "name": "Root",
        "components": [{"type": "SerializeTest.Watcher",
                        "fields": {"target": "path:Kid/Grandkid", "other": "path:Kid"}}],
        "children": [
            {"name": "Kid",
             "components": [{"type": "Watcher", "fields": {"other": "path:.#Watcher"}}],
             "children": [{"name": "Grandkid",
                           "components": [{"type": "Watcher", "fields": {"enabled": false}}]}]},
            {"name": "Sleeper", "active": false, "components": [{"type": "Watcher"}]}
        ]})");
    Engine::LogCapture log;
    // Without options the root gets the "(Clone)" suffix, while its children keep their names.
    GameObject* root = Prefab::Instantiate(doc);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // Parents come before children, and each component gets its OnEnable right after its Awake.
    // The disabled Watcher on Grandkid wakes but is not enabled, and the inactive Sleeper does
    // neither. Sleeper still counts as a child, hence children=2 for Root.
    EXPECT_EQ(Watcher::Log(), (std::vector<std::string>{
                                  "Awake Root(Clone) target=Grandkid other=Kid children=2",
                                  "OnEnable Root(Clone)",
                                  "Awake Kid target=null other=Root(Clone) children=1",
                                  "OnEnable Kid",
                                  "Awake Grandkid target=null other=null children=0",
                              }));

    // Cleared so that the next comparison sees just what the activation causes.
    Watcher::Log().clear();
    At(root, "Sleeper")->SetActive(true);
    EXPECT_EQ(Watcher::Log(), (std::vector<std::string>{"Awake Sleeper target=null other=null children=0",
                                                        "OnEnable Sleeper"}));

    // Under an inactive parent nothing wakes until the parent does.
    Watcher::Log().clear();
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    // Boxed is active itself, so it is the parent, handed over at creation, that holds its Awake
    // back. Had the parent been set after building, Awake would have run too early.
    GameObject* copy = Prefab::Instantiate(Json::parse(R"({"name": "Boxed", "components": [{"type": "Watcher"}]})"),
                                           shelf->transform());
    EXPECT_EQ(copy->transform()->parent(), shelf->transform());
    EXPECT_EQ(Watcher::Log(), std::vector<std::string>{});
    shelf->SetActive(true);
    EXPECT_EQ(Watcher::Log(), (std::vector<std::string>{"Awake Boxed(Clone) target=null other=null children=0",
                                                        "OnEnable Boxed(Clone)"}));
}

TEST_F(PrefabTest, ADerivedComponentLoadsItsBasesFields) {
    // The fields of the class and its base share one flat "fields" object, with nothing to say
    // which class declares which.
    GameObject* root = Prefab::Instantiate(
        Json::parse(R"({"name": "Track", "components": [{"type": "Runner", "fields": {"speed": 2.5, "laps": 3}}]})"));
    auto* runner = root->GetComponent<Runner>();
    ASSERT_NE(runner, nullptr);
    // 2.5 is exact as a float, so plain equality is enough.
    EXPECT_EQ(runner->speed, 2.5f);
    EXPECT_EQ(runner->laps, 3);
}

TEST_F(PrefabTest, PrivateFieldsLoadThroughTheClassItself) {
    GameObject* root = Prefab::Instantiate(
        Json::parse(R"({"name": "Bank", "components": [{"type": "SerializeTest.Vault", "fields": {"code": 1234}}]})"));
    ASSERT_NE(root->GetComponent<Vault>(), nullptr);
    EXPECT_EQ(root->GetComponent<Vault>()->code(), 1234);
    // The private field has to work in both directions: it is read through the accessor above and
    // written by Serialize here.
    EXPECT_EQ(Prefab::Serialize(*root)["components"][0]["fields"]["code"], 1234);
}

TEST_F(PrefabTest, BadPartsAreLoggedWithTheirPlaceAndTheRestLoads) {
    // Each fault sits next to something valid, so the test shows how little is lost: a bad field
    // does not cost the component, a bad component does not cost the object, and a bad child does
    // not cost its siblings.
    Json doc = Json::parse(R"({
        "name": "Broken", "colour": "red",
        "components": [
            {"type": "SerializeTest.Ghost"},
            {"type": "SerializeTest.Linker",
             "fields": {"number": "many", "nmber": 2, "target": "path:Nowhere", "hand": "Kid",
                        "peer": "path:Kid#SerializeTest.Watcher",
                        "crowd": ["path:Kid", "path:Kid#SerializeTest.Mover"],
                        "stats": {"power": 5}}},
            {"type": "Engine.Behaviour"}
        ],
        "children": [
            {"name": "Kid", "layer": 40, "components": [{"type": "Watcher", "fields": {"target": "path:.."}}]},
            5
        ]})");
    Engine::LogCapture log;
    GameObject* root = Prefab::Instantiate(doc, nullptr, Options());
    ASSERT_NE(root, nullptr);

    // The tail of the message starts with the quoted field name, so this prefix serves for all the
    // Linker errors.
    const std::string linker = "prefab 'Broken', object 'Broken', component 'SerializeTest.Linker', field ";
    // The order shows two passes. Keys, components, plain values and children are checked while
    // the tree is built; references are resolved once it stands, so their errors come last. That
    // is why 'hand', whose text is not a reference at all, is reported early, and 'target', well
    // formed but leading nowhere, late. The unknown component is named by its position, '#0'. In
    // "path:..", the dots are taken as an object name, not as a step up to the parent.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "prefab 'Broken', object 'Broken': unknown key 'colour'",
                  "prefab 'Broken', object 'Broken', component '#0': unknown component type 'SerializeTest.Ghost'; "
                  "left out",
                  linker + "'hand': expected a reference (\"path:...\" or null), got \"Kid\"",
                  linker + "'nmber': SerializeTest.Linker has no such field",
                  linker + "'number': expected an integer, got \"many\"",
                  "prefab 'Broken', object 'Broken', component 'Engine.Behaviour': 'Engine.Behaviour' cannot be added "
                  "(abstract, or no default constructor)",
                  "prefab 'Broken', object 'Broken/Kid', field 'layer': a layer is 0 to 31, got 40",
                  "prefab 'Broken', object 'Broken': expected an object, got 5",
                  linker + "'crowd[1]': reference 'path:Kid#SerializeTest.Mover': 'Kid' has no component "
                           "SerializeTest.Mover",
                  linker + "'peer': reference 'path:Kid#SerializeTest.Watcher': the SerializeTest.Watcher is not a "
                           "SerializeTest.Linker",
                  linker + "'target': reference 'path:Nowhere': no object 'Nowhere' under 'Broken'",
                  "prefab 'Broken', object 'Broken/Kid', component 'SerializeTest.Watcher', field 'target': reference "
                  "'path:..': no object '..' under 'Broken'",
              }));

    GameObject* kid = At(root, "Kid");
    ASSERT_NE(kid, nullptr);
    // Just Kid is left; the entry 5 made no object, not even an empty one.
    EXPECT_EQ(root->transform()->childCount(), 1);
    // The Transform and the Linker. Neither the unknown type nor the abstract one was added.
    EXPECT_EQ(root->componentCount(), 2);
    Linker* l = root->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);
    // The entry that failed becomes null and keeps its place, as in any list of references.
    EXPECT_EQ(l->crowd, (std::vector<Engine::Ref<GameObject>>{kid, nullptr}));
    EXPECT_EQ(l->stats.power, 5);
    // A value of the wrong type leaves the field at its default, while the valid "power" next to
    // it was taken.
    EXPECT_EQ(l->number, 0);
    ASSERT_NE(kid->GetComponent<Watcher>(), nullptr);
    // A layer outside 0 to 31 is refused, not clamped: 40 leaves 0, not 31.
    EXPECT_EQ(kid->layer(), 0);
}

TEST_F(PrefabTest, DocumentsThatAreNotObjectsMakeNothing) {
    Engine::LogCapture log;
    // A bare document has no name to report, so the first message starts with "prefab:"; the asset
    // below supplies 'Broken' for the second.
    EXPECT_EQ(Prefab::Instantiate(Json::parse("[1, 2]")), nullptr);
    EXPECT_EQ(Prefab::Instantiate(Engine::PrefabAsset("Broken", Json("text"))), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"prefab: a prefab document is an object, got [1,2]",
                                        "prefab 'Broken': a prefab document is an object, got \"text\""}));
    // A refused document must not leave a partly built object behind in the scene.
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(PrefabTest, NestedPrefabsTakeOverridesAndMayNotNestThemselves) {
    // References in a nested prefab count from its own root, so "path:Cushion" works wherever Seat
    // is placed. Those in an override count from the root of the document that holds the override,
    // which is how "path:Other" reaches a child of Stand.
    assets["Prefab/Seat"] = std::make_shared<Engine::PrefabAsset>("Seat", Json::parse(R"({
        "name": "Seat",
        "components": [{"type": "SerializeTest.Linker", "fields": {"target": "path:Cushion"}}],
        "children": [{"name": "Cushion", "components": [{"type": "SerializeTest.Linker", "fields": {"number": 1}}]}]
    })"));
    // The asset's name and the name it nests must agree, or the prefab would not contain itself.
    assets["Prefab/Loop"] = std::make_shared<Engine::PrefabAsset>(
        "Loop", Json::parse(R"({"name": "Loop", "children": [{"prefab": "Loop"}]})"));
    // Two overrides address the same object. The target with "#" changes fields of that component;
    // the one without changes the object, here its active flag.
    Json doc = Json::parse(R"({
        "name": "Stand",
        "children": [
            {"name": "Other"},
            {"prefab": "Seat", "name": "Seat2", "transform": {"position": [5, 0, 0]},
             "overrides": [
                {"target": "Cushion#SerializeTest.Linker", "fields": {"number": 9, "target": "path:Other"}},
                {"target": "Cushion", "active": false}
             ]},
            {"prefab": "Loop"},
            {"prefab": "Missing"}
        ]})");
    Engine::LogCapture log;
    GameObject* stand = Prefab::Instantiate(doc, nullptr, Options());
    ASSERT_NE(stand, nullptr);
    // The nesting error names Loop's own document, since the faulty node is written there, while
    // the missing prefab is reported against Stand. The outer Loop is still built; only the one
    // inside it is left out.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"prefab 'Loop', object 'Loop': the prefab 'Loop' nests itself; left out",
                                        "prefab 'Stand', object 'Stand': the nested prefab 'Missing' was not found; "
                                        "left out"}));

    GameObject* seat = At(stand, "Seat2");
    GameObject* cushion = At(stand, "Seat2/Cushion");
    ASSERT_NE(cushion, nullptr);
    // The node gave a position alone, so a partial transform is accepted on a nested prefab.
    EXPECT_TRUE(seat->transform()->localPosition().Equals({5, 0, 0}));
    EXPECT_EQ(seat->GetComponent<Linker>()->target.get(), cushion);
    EXPECT_EQ(cushion->GetComponent<Linker>()->number, 9);
    // The override replaced the target with an object outside the nested prefab but inside Stand.
    EXPECT_EQ(cushion->GetComponent<Linker>()->target.get(), At(stand, "Other"));
    EXPECT_FALSE(cushion->activeSelf());
    ASSERT_NE(At(stand, "Loop"), nullptr);
    // The recursion stopped at the first repeat, so Loop is there without children.
    EXPECT_EQ(At(stand, "Loop")->transform()->childCount(), 0);
    // Other, Seat2 and Loop. The missing prefab leaves no empty object in its place.
    EXPECT_EQ(stand->transform()->childCount(), 3);
}

// A message has to lead to the document that needs the change. A fault written in Seat is placed
// from Seat's root, "Seat/Cushion", although the object ends up elsewhere; a fault in the override
// is placed from Stand's root and uses the new name, "Stand/Row/Seat2/Cushion".
TEST_F(PrefabTest, MessagesNameTheObjectPathInsideNestedPrefabsOverridesAndAfterThem) {
    assets["Prefab/Seat"] = std::make_shared<Engine::PrefabAsset>("Seat", Json::parse(R"({
        "name": "Seat",
        "children": [{"name": "Cushion", "layer": 40, "components": [{"type": "SerializeTest.Linker"}]}]
    })"));
    // After and Last check that the path is restored after the nested prefab and again after
    // leaving Row. A step left behind would show in their paths. The layers 40, 41 and 42 differ
    // so that each message can be matched to its node.
    Json doc = Json::parse(R"({
        "name": "Stand",
        "children": [{"name": "Row", "children": [
            {"prefab": "Seat", "name": "Seat2",
             "overrides": [{"target": "Cushion#SerializeTest.Linker", "fields": {"number": "many"}}]},
            {"name": "After", "layer": 41}
        ]}, {"name": "Last", "layer": 42}]})");
    Engine::LogCapture log;
    ASSERT_NE(Prefab::Instantiate(doc, nullptr, Options()), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "prefab 'Seat', object 'Seat/Cushion', field 'layer': a layer is 0 to 31, got 40",
                  "prefab 'Stand', object 'Stand/Row/Seat2/Cushion', component 'SerializeTest.Linker', field 'number': "
                  "expected an integer, got \"many\"",
                  "prefab 'Stand', object 'Stand/Row/After', field 'layer': a layer is 0 to 31, got 41",
                  "prefab 'Stand', object 'Stand/Last', field 'layer': a layer is 0 to 31, got 42",
              }));
}

TEST_F(PrefabTest, TheDefaultLookupFindsAssetsAndNestedPrefabsInTheResources) {
    // The resource root is shared by the whole process and the fixture does not reset it, so the
    // old value is kept and put back at the end.
    const std::filesystem::path previous = Engine::Resources::root();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "prefab-resources-test";
    std::filesystem::create_directories(folder / "Notes");
    std::filesystem::create_directories(folder / "Parts");
    // Each stream is a temporary that closes with its statement, so both files are complete before
    // anything is loaded.
    std::ofstream(folder / "Notes" / "greeting.txt") << "hello";
    std::ofstream(folder / "Parts" / "Seat.prefab.json") << R"({"name": "Seat"})";
    Engine::Resources::SetRoot(folder);

    Engine::LogCapture log;
    // No options are passed, so the built-in lookup is used. In "asset:Text/Notes/greeting" the
    // first step is the kind and the rest the path below the root without its extension, which
    // gives Notes/greeting.txt. The nested "Parts/Seat" leads to Parts/Seat.prefab.json in the
    // same way.
    GameObject* stand = Prefab::Instantiate(Json::parse(R"({
        "name": "Stand",
        "components": [{"type": "SerializeTest.Linker", "fields": {"note": "asset:Text/Notes/greeting"}}],
        "children": [{"prefab": "Parts/Seat"}]
    })"));
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    ASSERT_NE(stand->GetComponent<Linker>()->note, nullptr);
    EXPECT_EQ(stand->GetComponent<Linker>()->note->text(), "hello");
    EXPECT_NE(At(stand, "Seat"), nullptr);
    // The written name keeps the folder, so the same reference can be loaded again from this root.
    EXPECT_EQ(Prefab::Serialize(*stand)["components"][0]["fields"]["note"], "asset:Text/Notes/greeting");

    // Restored before the folder is deleted, so the root never points at a folder that is gone.
    Engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace

}  // namespace PrefabTestLocal
