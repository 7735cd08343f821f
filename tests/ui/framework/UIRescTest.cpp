/*
 * Exercises how a UIResc turns folders, a name, a number or a screen into a path and a template
 * object, and how that object survives cache flushes. Two JSON templates are written to a
 * temporary resource tree before a test runs; records then load them through GetObject or through
 * UIManager. Removing or rewriting a file, followed by a flush, shows which answers come from a
 * record's remembered screen and which need the loader again.
 */
#include "ui/framework/UIResc.h"

#include "tests/ui/UIFixture.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UIRescTestLocal {

namespace {

using UITest::ProbeUI;
using UITest::UIFixture;

// The ProbeUI component matters here: a record can remember a loaded template only through a
// screen on it. PlainTemplate below has none, which gives the opposite case.
constexpr const char* TipTemplate = R"({ "name": "ToolTipUI", "components": [ { "type": "UITest.ProbeUI" } ],
                                        "children": [ { "name": "Arrow" } ] })";
constexpr const char* PlainTemplate = R"({ "name": "Plain", "children": [ { "name": "Body" } ] })";

class UIRescTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        WriteResource("UI/Common/ToolTipUI.prefab.json", TipTemplate);
        WriteResource("UI/Common/Plain.prefab.json", PlainTemplate);
    }

    // Forgets what the loader cached and takes the file away, so that only a remembered
    // template can still answer.
    void LoseTheFile(const std::string& relative) {
        // Both steps are needed: without the flush a cached asset could still answer, and without
        // the removal the loader could read the file again.
        RemoveResource(relative);
        FlushAssets();
    }
    // What a scene change does to loaded assets.
    static void FlushAssets() {
        AssetLoader::UnLoadResc();
        // The root is copied and set back unchanged, so this call is made for its effect on loaded
        // resources and not to move them.
        const auto root = Engine::Resources::root();
        Engine::Resources::SetRoot(root);
    }
};

TEST_F(UIRescTest, PathJoinsTheGivenFoldersBelowUI) {
    struct Case {
        UIResc resc;
        std::string path;
    };
    // The last text argument is the name and stays out of the path, so ("Common", "Sub", "Name")
    // gives UI/Common/Sub. An empty folder adds no extra slash, and folders written inside a lone
    // name stay in that name.
    const Case cases[] = {
        {UIResc("Common/BoxUI", "ToastUI"), "UI/Common/BoxUI"},
        {UIResc("Common", "Sub", "Name"), "UI/Common/Sub"},
        {UIResc("", "Sub", "Name"), "UI/Sub"},
        {UIResc("Common/ToolTipUI"), "UI"},
        {UIResc(7), "UI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.resc.getPath(), c.path);
    }
}

TEST_F(UIRescTest, ValidWithAFolderANameOrAScreen) {
    Engine::GameObject* go = MakeUIObject("Screen");
    ProbeUI* screen = go->AddComponent<ProbeUI>();
    EXPECT_FALSE(UIResc().isValid());
    // A number alone does not make a record valid, although getPath still answers "UI" for it.
    EXPECT_FALSE(UIResc(12).isValid());
    EXPECT_TRUE(UIResc("Common", "").isValid());
    EXPECT_TRUE(UIResc("Name").isValid());
    EXPECT_TRUE(UIResc(screen).isValid());
}

TEST_F(UIRescTest, NameWithFoldersAndFolderWithNameReachTheSameTemplate) {
    UIResc byName("Common/ToolTipUI");
    UIResc byFolder("Common", "ToolTipUI");
    Engine::GameObject* a = byName.GetObject();
    Engine::GameObject* b = byFolder.GetObject();
    ASSERT_NE(a, nullptr);
    // Pointer equality shows that "UI" plus "Common/ToolTipUI" and "UI/Common" plus "ToolTipUI"
    // end at one shared template object.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "ToolTipUI");
    // The template itself never wakes; copies of it do.
    EXPECT_FALSE(a->activeInHierarchy());
    // GetObject has a side effect: it stores the template's screen in uiBase.
    EXPECT_EQ(byName.uiBase.get(), a->GetComponent<ProbeUI>());
}

TEST_F(UIRescTest, ARecordFromAScreenAnswersWithoutLoading) {
    Engine::GameObject* go = MakeUIObject("Screen");
    UIResc record(go->AddComponent<ProbeUI>());
    Engine::LogCapture log;
    EXPECT_EQ(record.GetObject(), go);
    EXPECT_EQ(UIResc().GetObject(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(UIRescTest, TheRememberedScreenAnswersAgainWithoutTheLoader) {
    UIResc record("Common", "ToolTipUI");
    // Copy before the first GetObject, since that call fills uiBase and a later copy would carry
    // the remembered screen along.
    UIResc untouched = record;
    Engine::GameObject* first = record.GetObject();
    ASSERT_NE(first, nullptr);
    LoseTheFile("UI/Common/ToolTipUI.prefab.json");

    EXPECT_EQ(record.GetObject(), first);
    // The copy taken before the load remembers nothing and has to load.
    Engine::LogCapture log;
    EXPECT_EQ(untouched.GetObject(), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[UI] resource load is failed! : ToolTipUI"}));
}

TEST_F(UIRescTest, ATemplateWithoutAScreenIsLoadedAgainEachTime) {
    UIResc record("Common", "Plain");
    ASSERT_NE(record.GetObject(), nullptr);
    // With no screen on the template there is nothing to remember, so the next GetObject depends
    // on the loader.
    EXPECT_FALSE(record.uiBase);
    LoseTheFile("UI/Common/Plain.prefab.json");
    Engine::LogCapture log;
    EXPECT_EQ(record.GetObject(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[UI] resource load is failed! : Plain"));
}

TEST_F(UIRescTest, AMissingTemplateIsLoggedAndLeavesTheRecordAsItWas) {
    UIResc record("Common", "Nowhere");
    Engine::LogCapture log;
    EXPECT_EQ(record.GetObject(), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[UI] resource load is failed! : Nowhere"}));
    EXPECT_FALSE(record.uiBase);

    // The earlier failure is not remembered: once the file exists the same record finds it, with
    // no flush in between.
    WriteResource("UI/Common/Nowhere.prefab.json", PlainTemplate);
    EXPECT_NE(record.GetObject(), nullptr);
}

TEST_F(UIRescTest, LoadOBJGivesTheTemplateAndMakeOBJANewCopy) {
    Engine::GameObject* tmpl = UIManager::LoadOBJ(UIResc("Common", "ToolTipUI"));
    Engine::GameObject* copy = UIManager::MakeOBJ(UIResc("Common", "ToolTipUI"));
    ASSERT_TRUE(tmpl && copy);
    EXPECT_NE(copy, tmpl);
    EXPECT_EQ(copy->name(), "ToolTipUI(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    // Making a copy leaves the template in place, so a fresh record still gets the same pointer.
    EXPECT_EQ(UIManager::LoadOBJ(UIResc("Common", "ToolTipUI")), tmpl);
    EXPECT_EQ(UIManager::MakeOBJ(UIResc()), nullptr);
}

TEST_F(UIRescTest, ALoaderFlushKeepsTheTemplateUnlessItsDocumentChanged) {
    // Each call builds a new UIResc and Plain has no screen, so an unchanged pointer cannot come
    // from a record's uiBase.
    Engine::GameObject* before = UIManager::LoadOBJ(UIResc("Common", "Plain"));
    FlushAssets();
    EXPECT_EQ(UIManager::LoadOBJ(UIResc("Common", "Plain")), before);

    // Name and path stay the same and only the child changes from Body to Other, so a new object
    // must come from the changed content.
    WriteResource("UI/Common/Plain.prefab.json", R"({ "name": "Plain", "children": [ { "name": "Other" } ] })");
    FlushAssets();
    Engine::GameObject* after = UIManager::LoadOBJ(UIResc("Common", "Plain"));
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(ChildNames(after), (std::vector<std::string>{"Other"}));
}

}  // namespace

}  // namespace UIRescTestLocal
