/*
 * Tests a drop-down through the running UI loop: how its look is attached, how the list opens and
 * closes, and what happens when the look cannot be loaded. The fixture copies the look's prefab
 * into temporary resources, and Make builds a drop-down with three options and runs a frame before
 * handing it over. Tests then press it through UIAutomation and read the open list from
 * dropdownList() or by object path. Closing takes time, so a test that hides the list runs virtual
 * time before it checks the result.
 */
#include "InputFixture.h"

#include "engine/loop/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAutomation.h"
#include "ui/framework/UIResc.h"
#include "ui/input/DropdownEx.h"
#include "ui/input/DropdownItemBG.h"
#include "ui/input/DropdownTemplete.h"
#include "ui/scroll/UnitScrollArrowUI.h"

#include <string>
#include <vector>

namespace DropdownExTestLocal {

using namespace Engine;

namespace {

// A drop-down on the canvas that takes its look from the shipped "Common/Base/DropdownContent".
class DropdownExTest : public InputTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The temporary resources have to be in place before the copy, which goes into them; one
        // test removes the prefab again.
        UseTempResources();
        CopyShippedResource("UI/Common/Base/DropdownContent.prefab.json");
    }

    DropdownEx* Make(float y) {
        RectTransform* rt = Panel("Drop", 100, y, 300, 60);
        // Centred, as the look is attached at the drop-down's pivot.
        rt->SetPivot({0.5f, 0.5f});
        // Panel placed the lower-left corner, but with a centred pivot the position means the
        // middle: 100 + 300 / 2 = 250 across and y + 60 / 2 up. The rectangle still covers x 100
        // to 400.
        rt->SetAnchoredPosition({250, y + 30});
        GameObject* go = rt->gameObject();
        // A child that is there before the component. The tests expect it to be gone afterwards,
        // both when the look loads (one child, the look) and when it does not (no children).
        MakeUIObject("Placeholder", go);
        auto* dropdown = go->AddComponent<DropdownEx>();
        dropdown->AddOptions(std::vector<std::string>{"Low", "Mid", "High"});
        // Index 1 is "Mid", the entry that the caption and the lit line are checked against.
        dropdown->SetValueWithoutNotify(1);
        // Callers look at the children and the caption straight after Make, so the frame has to
        // run here.
        Frame();
        return dropdown;
    }

    static GameObject* Item(const std::string& label) {
        // Entries are named by index and label, so the argument is "1: Mid" and not "Mid". The
        // path exists only while a list is open; callers check the result for null.
        return GameObject::Find("Dropdown List/Content/Item " + label);
    }
};

}  // namespace

TEST_F(DropdownExTest, BuildsItsLookOnceAndSwapsBackgroundsAsTheListOpensAndCloses) {
    DropdownEx* dropdown = Make(1500);
    ASSERT_TRUE(dropdown->isVaild());
    ASSERT_EQ(dropdown->transform()->childCount(), 1);
    EXPECT_EQ(dropdown->transform()->GetChild(0), dropdown->mContent->transform());
    EXPECT_EQ(dropdown->captionText()->text(), "Mid");
    EXPECT_TRUE(dropdown->mBG->activeSelf());
    EXPECT_FALSE(dropdown->mOpenBG->activeSelf());
    // A second call must not attach a second look: the count is still 1 after another frame.
    dropdown->CreateContent();
    Frame();
    EXPECT_EQ(dropdown->transform()->childCount(), 1);

    ASSERT_TRUE(UIAutomation::Press(dropdown->gameObject()));
    ASSERT_NE(dropdown->dropdownList(), nullptr);
    EXPECT_FALSE(dropdown->mBG->activeSelf());
    EXPECT_TRUE(dropdown->mOpenBG->activeSelf());

    dropdown->Hide();
    // At 20 frames a second this is about four frames, enough for the closing list to go and the
    // backgrounds to swap back.
    Application::RunFor(0.2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(dropdown->mBG->activeSelf());
    EXPECT_FALSE(dropdown->mOpenBG->activeSelf());
}

TEST_F(DropdownExTest, EntryLineAndColoursFollowTheEntrysState) {
    DropdownEx* dropdown = Make(1500);
    ASSERT_TRUE(UIAutomation::Press(dropdown->gameObject()));
    GameObject* mid = Item("1: Mid");
    GameObject* high = Item("2: High");
    ASSERT_NE(mid, nullptr);
    ASSERT_NE(high, nullptr);
    auto line = [](GameObject* item) { return item->transform()->Find("Item Line")->gameObject(); };
    auto label = [](GameObject* item) { return item->transform()->Find("Item Label")->GetComponent<Engine::Text>(); };
    // The lit and unlit colours are compared exactly, so a change of either in the component has
    // to be made here too.
    const Color on(1, 0.82f, 0.3f, 1);
    const Color off(0.7f, 0.7f, 0.7f, 1);
    EXPECT_TRUE(line(mid)->activeSelf());
    EXPECT_EQ(label(mid)->color(), on);
    EXPECT_FALSE(line(high)->activeSelf());

    // An entry of a drop-down cannot be switched off from its list; its handler is called directly.
    mid->GetComponent<DropdownItemBG>()->OnValueChanged(false);
    EXPECT_FALSE(line(mid)->activeSelf());
    EXPECT_EQ(label(mid)->color(), off);
    EXPECT_EQ(line(mid)->GetComponent<Image>()->color(), off);

    // Choosing another entry turns it on while the list fades out.
    ASSERT_TRUE(UIAutomation::Press(high));
    // No time has run since the press, so the list's entries still exist and can be read through
    // the pointers taken earlier.
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_TRUE(line(high)->activeSelf());
    EXPECT_EQ(label(high)->color(), on);
    EXPECT_EQ(line(high)->GetComponent<Image>()->color(), on);
}

TEST_F(DropdownExTest, ListShowsTheArrowOfItsSideAfterOneFrame) {
    struct Case {
        const char* what;
        float y;
        bool top;
    };
    // The screen is 1920 high. At y 1500 there is plenty of room below for the list; at y 20 there
    // is next to none, so it opens upwards and the top arrow is the one expected.
    for (const Case& c : {Case{"below the drop-down", 1500, false}, Case{"above it, near the bottom", 20, true}}) {
        SCOPED_TRACE(c.what);
        DropdownEx* dropdown = Make(c.y);
        ASSERT_TRUE(UIAutomation::Press(dropdown->gameObject()));
        auto* list = dropdown->dropdownList()->GetComponent<DropdownTemplete>();
        ASSERT_NE(list, nullptr);
        // The arrows are settled a frame after the list opens, so checking them straight after the
        // press would be too early.
        Frame();
        EXPECT_TRUE(list->isInit());
        EXPECT_EQ(list->go_TopArrow->activeSelf(), c.top);
        EXPECT_EQ(list->go_BotArrow->activeSelf(), !c.top);
        dropdown->Hide();
        Application::RunFor(0.2);
        // Each case starts without the drop-down of the one before, which has the same name and
        // would otherwise stay on the canvas.
        Object::DestroyImmediate(dropdown->gameObject());
    }
}

TEST_F(DropdownExTest, OpeningStartsTheScrollArrowsOfTheList) {
    DropdownEx* dropdown = Make(1500);
    GameObject* tmpl = dropdown->templateRect()->gameObject();
    auto* scroll = tmpl->AddComponent<ScrollRect>();
    scroll->SetContent(static_cast<RectTransform*>(tmpl->transform()->Find("Content")));
    // Added as a template adds it, so that the list's copy carries one too.
    const auto& registry = ComponentRegistry::Inst();
    auto* arrows = static_cast<Unit::UnitScrollArrowUI*>(
        registry.AddComponentTo(*tmpl, *registry.Find<Unit::UnitScrollArrowUI>(), FieldLocation("test")));
    arrows->targetScroll = scroll;
    // With the start on its own switched off, an initialised arrow component can only come from
    // the opening of the list.
    arrows->isPlayOnStart = false;
    ASSERT_TRUE(UIAutomation::Press(dropdown->gameObject()));
    auto* shown = dropdown->dropdownList()->GetComponent<Unit::UnitScrollArrowUI>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isInit());
    // The list on show is a copy of the template. Opening starts the copy's arrows and must leave
    // the template's own untouched.
    EXPECT_FALSE(arrows->isInit());
}

TEST_F(DropdownExTest, WithoutItsLookItBuildsNoList) {
    // The prefab has to go before Make, which builds the look, and the log capture has to exist by
    // then to catch the error.
    RemoveResource("UI/Common/Base/DropdownContent.prefab.json");
    LogCapture log;
    DropdownEx* dropdown = Make(1500);
    EXPECT_TRUE(log.Contains(LogType::Error, "[UI] resource load is failed! : Base/DropdownContent"));
    EXPECT_FALSE(dropdown->isVaild());
    EXPECT_TRUE(ChildNames(dropdown->gameObject()).empty());
    // The result of the press is left unchecked; what counts is that no list appears.
    UIAutomation::Press(dropdown->gameObject());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->dropdownList(), nullptr);
}

TEST_F(DropdownExTest, ShippedTemplatesLoadCleanly) {
    CopyShippedResource("UI/Common/LongTouchUI.prefab.json");
    // Created after the set-up, so that only messages from the loads below are counted.
    LogCapture log;
    for (const char* name : {"Base/DropdownContent", "LongTouchUI"}) {
        SCOPED_TRACE(name);
        UIResc resc("Common", name);
        EXPECT_NE(resc.GetObject(), nullptr);
    }
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
    EXPECT_TRUE(log.Messages(LogType::Warning).empty());
    // The checks above only tell that the log was not empty; these loops add the text of each
    // message to the test's output.
    for (const std::string& m : log.Messages(LogType::Warning)) ADD_FAILURE() << m;
    for (const std::string& m : log.Messages(LogType::Error)) ADD_FAILURE() << m;
}

}  // namespace DropdownExTestLocal
