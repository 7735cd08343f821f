/*
 * Checks where tooltip bubbles open and when they close. Active places a bubble at the position of
 * a root object and, unless the side is forced, turns it towards the middle of the screen. The
 * open bubbles sit below one shared root, and the latest one sets the list of objects that keep
 * bubbles open. The later tests feed touches and selections to see which of them close the
 * bubbles. The pool, the roots and the list are all static, so the fixture clears them after each
 * test.
 */
#include "ui/overlay/ToolTipUI.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "tests/ui/UIFixture.h"
#include "ui/framework/UIBaseTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ToolTipUITestLocal {

namespace {

using UITest::UIFixture;
using Align = ToolTipUI::AlignType;

class ToolTipUITest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        for (const char* file : {"UI/Common/ToolTipUI.prefab.json", "UI/Common/Item/ToolTipUI.prefab.json",
                                 "UI/Common/ToolTipLabel.prefab.json"}) {
            CopyShippedResource(file);
        }
        // The quarters are decided against the middle of this size, (500, 300), so the positions
        // in the cases depend on it.
        Engine::Screen::SetSize(1000, 600);
        ToolTipUI::main = UIBase::MakeUI<ToolTipUI>(MakeUIObject("Overlay"), UIResc("Common", "ToolTipUI"));
        ASSERT_TRUE(ToolTipUI::main && ToolTipUI::tooltipPool && ToolTipUI::tooltipObjRoot);
    }
    void TearDown() override {
        // A finger that a test left down would otherwise still be down in the next one.
        Engine::Input::ClearAll();
        ToolTipUI::main = nullptr;
        // These statics refer to objects of this test and must not be carried into the next.
        ToolTipUI::tooltipObjRoot = nullptr;
        ToolTipUI::poolRoot = nullptr;
        ToolTipUI::tooltipPool = nullptr;
        ToolTipUI::goExceptClose.reset();
        UIFixture::TearDown();
    }

    Engine::GameObject* RootAt(float px, float py) {
        Engine::GameObject* root = MakeUIObject("Root");
        root->transform()->SetPosition(Engine::Vector3(px, py, 0.0f));
        return root;
    }
    static int shown() {
        int n = 0;
        Engine::Transform* t = ToolTipUI::tooltipObjRoot->transform();
        // Inactive children are skipped, because a closed bubble may stay below the root.
        for (int i = 0; i < t->childCount(); ++i) n += t->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(ToolTipUITest, TheBubbleOpensTowardsTheScreenCentreFromEachQuarter) {
    struct Case {
        float px, py;
        Align side;
    };
    const Case cases[] = {
        {100, 100, Align::UpRight}, {900, 100, Align::UpLeft}, {100, 500, Align::DownRight}, {900, 500, Align::DownLeft},
        {500, 300, Align::UpRight},  // the exact middle is not "greater"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        // CenterLeft is asked for on purpose: it is in none of the expected results, so the side
        // must come from the position. At (100, 100), left of and below the middle, that gives
        // UpRight.
        ToolTipUI* bubble = ToolTipUI::Active(RootAt(c.px, c.py), "tip", Align::CenterLeft, true);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->align, c.side);
        ToolTipUI::Restore();
    }
}

TEST_F(ToolTipUITest, UpperRightQuarterSetsPivotArrowAndBackground) {
    // UpRight is asked for, but 900 is greater than 500 and 500 is greater than 300, so the bubble
    // opens down and to the left.
    ToolTipUI* bubble = ToolTipUI::Active(RootAt(900, 500), "tip\\nmore", Align::UpRight, true);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->align, Align::DownLeft);
    // The pivot is the upper right corner, which puts the body of the bubble to the left of and
    // below its root.
    EXPECT_EQ(bubble->pivotRoot->pivot(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(bubble->sprite_Arrow->transform()->localRotation(), Engine::Quaternion::Euler(0.0f, 0.0f, -180.0f));
    EXPECT_EQ(bubble->sprite_BG->transform()->localPosition(), Engine::Vector3(53.0f, -4.5f, 0.0f));
    ASSERT_TRUE(bubble->label_Desc);
    EXPECT_EQ(bubble->label_Desc->text(), "tip\nmore");
    EXPECT_EQ(bubble->transform()->position(), Engine::Vector3(900.0f, 500.0f, 0.0f));
}

TEST_F(ToolTipUITest, AForcedSideStaysEvenForSideMembers) {
    struct Case {
        Align side;
        Engine::Vector2 pivot;
        float arrow;
        Engine::Vector3 bg;
    };
    // The pivot lies on the edge that faces the root: x = 0 lets the bubble extend to the right, x
    // = 1 to the left, and y = 0 upwards. The arrow turns with the side, and the background is
    // shifted by 4.5 away from the root.
    const Case cases[] = {
        {Align::CenterRight, {0.0f, 0.5f}, -90.0f, {4.5f, 0.0f, 0.0f}},
        {Align::CenterLeft, {1.0f, 0.5f}, 90.0f, {-4.5f, 0.0f, 0.0f}},
        {Align::UpCenter, {0.5f, 0.0f}, 0.0f, {0.0f, 4.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        // The last argument forces the side. Without it this position would give DownLeft, as in
        // the test above.
        ToolTipUI* bubble = ToolTipUI::Active(RootAt(900, 500), "tip", c.side, true, true);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->align, c.side);
        EXPECT_EQ(bubble->pivotRoot->pivot(), c.pivot);
        EXPECT_EQ(bubble->sprite_Arrow->transform()->localRotation(), Engine::Quaternion::Euler(0.0f, 0.0f, c.arrow));
        EXPECT_EQ(bubble->sprite_BG->transform()->localPosition(), c.bg);
        ToolTipUI::Restore();
    }
}

TEST_F(ToolTipUITest, OneTouchClosesEveryBubble) {
    ToolTipUI::Active(RootAt(100, 100), "a", Align::UpRight, true);
    ToolTipUI::Active(RootAt(900, 100), "b", Align::UpRight, true);
    EXPECT_EQ(shown(), 2);
    // Without a touch, frames alone must not close anything.
    Engine::Application::RunFrames(2);
    EXPECT_EQ(shown(), 2);
    Engine::Input::BeginTouch(0, Engine::Vector2(10.0f, 10.0f));
    // One frame with a finger down is enough to close both bubbles.
    Engine::Application::RunFrames(1);
    EXPECT_EQ(shown(), 0);
}

TEST_F(ToolTipUITest, TheLatestExceptListKeepsBubblesOpenUnlessForced) {
    // A content panel of the test's own, whose except object is its first child.
    WriteResource("UI/Test/Panel.prefab.json", R"({
        "name": "Panel", "layer": 5, "rect": {},
        "components": [ { "type": "UIBaseTooltip", "fields": { "lstExceptClose": ["path:Keep"] } } ],
        "children": [ { "name": "Keep", "layer": 5, "rect": {} } ] })");
    ToolTipUI* first = ToolTipUI::Active(RootAt(100, 100), UIResc("Test", "Panel"), Align::UpRight, true);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(ToolTipUI::goExceptClose && ToolTipUI::goExceptClose->size() == 1u);
    // The path in the prefab has been resolved to the Keep child of the panel just opened.
    Engine::GameObject* keep = (*ToolTipUI::goExceptClose)[0].get();

    Engine::GameObject* es = MakeObject("EventSystem");
    es->AddComponent<Engine::EventSystem>()->SetSelectedGameObject(keep);
    // The selected object is in the except list, so an unforced close leaves the bubble open.
    first->Close(false);
    EXPECT_EQ(shown(), 1);

    // A plain text bubble has no except objects, and its empty list replaces that of the panel.
    ToolTipUI::Active(RootAt(900, 100), "text only", Align::UpRight, true);
    EXPECT_TRUE(ToolTipUI::goExceptClose->empty());
    // Keep is still selected but no longer listed, so this one call closes both bubbles, not just
    // the first.
    first->Close(false);
    EXPECT_EQ(shown(), 0);

    ToolTipUI::Active(RootAt(100, 100), UIResc("Test", "Panel"), Align::UpRight, true);
    // A forced close also takes down a panel that brings except objects.
    ToolTipUI::main->Close(true);
    EXPECT_EQ(shown(), 0);
}

TEST_F(ToolTipUITest, ATapOnTheBubblesOwnButtonKeepsItAndATapElsewhereClosesIt) {
    // Keep has no image of its own; the only one in the panel is on its child Label. The tap
    // therefore lands below the except object in the tree and still has to count as a tap on it.
    WriteResource("UI/Test/Panel.prefab.json", R"({
        "name": "Panel", "layer": 5, "rect": { "sizeDelta": [200, 100] },
        "components": [ { "type": "UIBaseTooltip", "fields": { "lstExceptClose": ["path:Keep"] } } ],
        "children": [ { "name": "Keep", "layer": 5, "rect": { "sizeDelta": [200, 100] },
                        "children": [ { "name": "Label", "layer": 5, "rect": { "sizeDelta": [200, 100] },
                                        "components": [ { "type": "Engine.Image" } ] } ] } ] })");
    Engine::GameObject* es = MakeObject("EventSystem");
    es->AddComponent<Engine::EventSystem>();
    Engine::GameObject* overlay = ToolTipUI::main->transform()->parent()->gameObject();
    // The raycaster and its canvas are what let a touch find the objects below the overlay.
    overlay->AddComponent<Engine::Canvas>();
    overlay->AddComponent<Engine::GraphicRaycaster>();
    ToolTipUI* bubble = ToolTipUI::Active(RootAt(300, 100), UIResc("Test", "Panel"), Align::UpRight, true);
    ASSERT_NE(bubble, nullptr);
    Engine::Application::RunFrames(1);
    Engine::GameObject* keep = (*ToolTipUI::goExceptClose)[0].get();
    const auto hit = Engine::UIAutomation::HitAt(keep);
    // If the tap point did not land, the checks below would prove nothing, so the test stops here
    // and prints the UI tree.
    ASSERT_TRUE(hit && hit->landed) << Engine::UIAutomation::DumpTree();
    // Nothing is selected yet on the tap's first frame; the hit below the finger decides.
    Engine::Input::BeginTouch(0, hit->centre);
    Engine::Application::RunFrames(1);
    EXPECT_EQ(shown(), 1);
    // The finger is lifted and a frame runs, so the next touch with the same index counts as a new
    // tap.
    Engine::Input::EndTouch(0);
    Engine::Application::RunFrames(1);
    // Far from the bubble, with a stale selection on its button, the next tap closes it.
    es->GetComponent<Engine::EventSystem>()->SetSelectedGameObject(keep);
    Engine::Input::BeginTouch(0, Engine::Vector2(5.0f, 590.0f));
    Engine::Application::RunFrames(1);
    // With a finger down, the place it touches decides, and the old selection no longer protects
    // the bubble.
    EXPECT_EQ(shown(), 0);
}

TEST_F(ToolTipUITest, ACountFindsTheSamePanelAgain) {
    ToolTipUI* bubble = ToolTipUI::Active(RootAt(100, 100), "x", Align::UpRight, true, false, 3);
    ASSERT_NE(bubble, nullptr);
    // Asking for three gives three entries, but they lead to one panel, so the background has a
    // single child. Changing the text through one entry changes it for the others too.
    ASSERT_EQ(bubble->lstUIPrefab.size(), 3u);
    EXPECT_EQ(bubble->lstUIPrefab[0].get(), bubble->lstUIPrefab[2].get());
    EXPECT_EQ(bubble->sprite_BG->transform()->childCount(), 1);
}

TEST(ToolTipUIWithoutContainer, ActiveShowsNothing) {
    // This test runs without the fixture, so it clears main itself. The null root shows that
    // Active gives up before it needs a position.
    ToolTipUI::main = nullptr;
    EXPECT_EQ(ToolTipUI::Active(nullptr, "x", Align::UpRight), nullptr);
}

}  // namespace

}  // namespace ToolTipUITestLocal
