#include "UiFixture.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIAutomation.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace ScreenPrefabTestLocal {

using namespace Engine;
using ScreenPrefabTest = UiTest::UiFixture;

namespace {

// Collects what the screen's buttons report through the calls set in the prefab.
class ScreenProbe : public MonoBehaviour {
public:
    void Picked(const std::string& what) { picked.push_back(what); }
    std::vector<std::string> picked;
};

}  // namespace

VESK_COMPONENT(ScreenProbe, "UiTest.ScreenProbe", Engine::MonoBehaviour) {}

namespace {

const bool probeMethods = (Methods<ScreenProbe>::Register("Picked", &ScreenProbe::Picked), true);

Json LoadScreen() {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/resources/prefabs/ui/ListScreen.prefab.json");
    return Json::parse(in, nullptr, false);
}

}  // namespace

TEST_F(ScreenPrefabTest, PressesButtonsAndDragsTheListOfAScreenBuiltFromJson) {
    const Json document = LoadScreen();
    ASSERT_TRUE(document.is_object());
    LogCapture log;
    MakeEventSystem();
    GameObject* screen = Prefab::Instantiate(document);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0u) << (log.Messages(LogType::Error).empty() ? "" : log.Messages(LogType::Error)[0]);
    auto* probe = screen->GetComponent<ScreenProbe>();
    ASSERT_NE(probe, nullptr);
    Frame();

    const std::string dump = UIAutomation::DumpTree();
    EXPECT_NE(dump.find("ListScreen(Clone)/Title [active] (0.0, 540.0, 800.0, 40.0) \"Pick a player\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("ListScreen(Clone)/List/Viewport/Content [active] (250.0, -300.0, 300.0, 800.0)"), std::string::npos) << dump;
    EXPECT_EQ(UIAutomation::ReadText(UIAutomation::Find("List/Viewport/Content/Item 2")), "Player 2");

    EXPECT_TRUE(UIAutomation::Press("List/Viewport/Content/Item 2"));
    EXPECT_TRUE(UIAutomation::Press("Item 3"));
    EXPECT_EQ(probe->picked, (std::vector<std::string>{"Item 2", "Item 3"}));

    // Item 6 is below the view (masked): the press lands on nothing of it.
    EXPECT_FALSE(UIAutomation::Press("Item 6"));
    EXPECT_EQ(probe->picked.size(), 2u);

    // Dragging the list up over a button scrolls it and clicks nothing.
    auto* list = UIAutomation::Find("List")->GetComponent<ScrollRect>();
    UIAutomation::Drag({400, 250}, {0, 300}, 10);
    // The first 30 went to passing the drag threshold; the release frame glides on.
    EXPECT_GT(list->content()->anchoredPosition().y, 270.0f);
    Application::RunFor(2.0);
    EXPECT_EQ(probe->picked.size(), 2u);
    // The fling overshoots the end and springs back to it: the content's bottom at the view's.
    EXPECT_NEAR(list->content()->anchoredPosition().y, 400.0f, 0.5f);

    EXPECT_TRUE(UIAutomation::Press("Item 6"));
    EXPECT_EQ(probe->picked.back(), "Item 6");
}

}  // namespace ScreenPrefabTestLocal
