/*
 * Checks the frame that a message box puts around its content, and the two loading pages. A box
 * takes a template by its type as it wakes, places the copy behind its content, and gets a click
 * on the copy's close button back as its own event. Each loading page exists at most once and is
 * reached through a static pointer. The fixture copies the shipped prefabs into temporary
 * resources so that these templates can be loaded, and a recording player keeps the sounds that
 * were asked for.
 */
#include "ui/message/BoxFrameRC.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/message/LoadingPageBase.h"

#include "UIFixture.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/base/sound/RecordingUISoundPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BoxFrameTestLocal {

namespace {

using UITest::UIFixture;

class BoxFrameTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        for (const char* file : {"UI/Common/MainUI.prefab.json", "UI/Common/DepthUnit.prefab.json",
                                 "UI/Common/BoxFrameSmall.prefab.json", "UI/Common/BoxFrameMiddle.prefab.json",
                                 "UI/Common/GameLoadingPageUI.prefab.json", "UI/Common/LoadingPageUI.prefab.json"}) {
            CopyShippedResource(file);
        }
    }
    void TearDown() override {
        // The static pointers outlive the test, so they are cleared before the base fixture tears
        // down and the next test starts with no page open.
        GameLoadingPageUI::main = nullptr;
        LoadingPageUI::main = nullptr;
        UIFixture::TearDown();
    }
    // A box with content of its own, and its frame component configured before it wakes.
    BoxFrameUI* MakeBox(BoxFrameUI::Type type, int titleID) {
        Engine::GameObject* box = MakeUIObject("Box");
        MakeUIObject("Content", box);
        // A component added to an inactive object does not wake yet. The type, title and listener
        // are therefore in place when SetActive(true) wakes it and the frame is built; on an
        // active object it would wake with its default type.
        box->SetActive(false);
        auto* frame = box->AddComponent<BoxFrameUI>();
        frame->frameType = type;
        frame->titleID = titleID;
        frame->onClickClose.AddListener([this] { ++closes; });
        box->SetActive(true);
        return frame;
    }

    RecordingUISoundPlayer sound;
    // Raised by the listener of each box from MakeBox, so it counts the closes of all boxes in a
    // test together.
    int closes = 0;
};

TEST_F(BoxFrameTest, TheTypeChoosesTheTemplateAndTheFrameCoversTheBoxBehindItsContent) {
    struct Case {
        BoxFrameUI::Type type;
        const char* name;  // of the frame's copy, or none
    };
    const Case cases[] = {{BoxFrameUI::Type::Small, "BoxFrameSmall(Clone)"},
                          {BoxFrameUI::Type::Middle, "BoxFrameMiddle(Clone)"},
                          {BoxFrameUI::Type::Full, nullptr},
                          {static_cast<BoxFrameUI::Type>(7), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        BoxFrameUI* box = MakeBox(c.type, 0);
        // Full and the unknown value 7 have no template, so the box keeps only its content.
        // SetTitle must then cope with having no frame to write to.
        if (!c.name) {
            EXPECT_FALSE(box->frameRc);
            EXPECT_EQ(ChildNames(box->gameObject()), (std::vector<std::string>{"Content"}));
            box->SetTitle("ignored");
            continue;
        }
        ASSERT_TRUE(box->frameRc);
        // Earlier children are drawn first, so the frame has to come before the content to lie
        // behind it.
        EXPECT_EQ(ChildNames(box->gameObject()), (std::vector<std::string>{c.name, "Content"}));
        auto* rect = dynamic_cast<Engine::RectTransform*>(box->frameRc->transform());
        ASSERT_NE(rect, nullptr);
        // Zero offsets put the frame's edges exactly on its anchors, and a scale of one keeps the
        // template's own size factor.
        EXPECT_EQ(rect->offsetMin(), Engine::Vector2::zero);
        EXPECT_EQ(rect->offsetMax(), Engine::Vector2::zero);
        EXPECT_EQ(rect->localScale(), Engine::Vector3::one);
        // Title 0 shows what the lookup gives for 0.
        EXPECT_EQ(box->frameRc->text_Title->text(), "0");
        // The frame already exists, so another Init must not add a second copy: the count stays at
        // the frame and the content.
        box->Init();
        EXPECT_EQ(box->transform()->childCount(), 2);
    }
}

TEST_F(BoxFrameTest, TitleCloseButtonAndTheCloseEvent) {
    BoxFrameUI* box = MakeBox(BoxFrameUI::Type::Small, 900958);
    ASSERT_TRUE(box->frameRc && box->frameRc->go_CloseButton);
    EXPECT_EQ(box->frameRc->text_Title->text(), "900958");
    box->SetTitle(42);
    EXPECT_EQ(box->titleID, 42);
    EXPECT_EQ(box->frameRc->text_Title->text(), "42");
    box->SetCloseButton(false);
    EXPECT_FALSE(box->frameRc->go_CloseButton->activeSelf());
    // The close button of the template reaches the frame, which plays the sound and raises the box's event.
    auto* button = box->frameRc->go_CloseButton->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    // The button object was switched off above, but Invoke raises the event directly and does not
    // depend on the object being active.
    button->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(sound.sounds, (std::vector<int>{104}));
}

// The frame is added on its own here, with no box to give it a close event. The click must skip
// the missing event and still play sound 104.
TEST_F(BoxFrameTest, AFrameWithoutAHandedEventStillPlaysTheSound) {
    Engine::GameObject* go = MakeUIObject("Frame");
    auto* frame = go->AddComponent<BoxFrameRC>();
    frame->OnClickClose();
    EXPECT_EQ(sound.sounds, (std::vector<int>{104}));
}

TEST_F(BoxFrameTest, GameLoadingPageOpensOnceResetsAndCloses) {
    GameLoadingPageUI::Close();  // nothing open: nothing happens
    GameLoadingPageUI::Open();
    GameLoadingPageUI* page = GameLoadingPageUI::main.get();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->sldLoadingBar && page->txtTip);
    EXPECT_TRUE(page->isStatic);
    EXPECT_EQ(MainUI::GetUI<GameLoadingPageUI>(UI::GameLoadingPage), page);
    GameLoadingPageUI::Doing(0.6f);
    EXPECT_FLOAT_EQ(page->sldLoadingBar->value(), 0.6f);
    // A second Open keeps the existing page and only resets it, so the bar falls from 0.6 back to
    // 0 and the pointer stays the same.
    GameLoadingPageUI::Open();
    EXPECT_EQ(GameLoadingPageUI::main.get(), page);
    EXPECT_FLOAT_EQ(page->sldLoadingBar->value(), 0.0f);
    // No tip table is loaded: an empty tip.
    EXPECT_EQ(page->txtTip->text(), "");
    // Close must clear both the static pointer and the entry in MainUI, or a later lookup would
    // find a closed page.
    GameLoadingPageUI::Close();
    EXPECT_FALSE(GameLoadingPageUI::main);
    EXPECT_EQ(MainUI::GetUI<GameLoadingPageUI>(UI::GameLoadingPage), nullptr);
    // With no page open there is no bar to move, so the call must simply return.
    GameLoadingPageUI::Doing(0.5f);

    LoadingPageUI::Open();
    ASSERT_TRUE(LoadingPageUI::main);
    EXPECT_EQ(MainUI::GetUI<LoadingPageUI>(UI::LoadingPage), LoadingPageUI::main.get());
    LoadingPageUI::Close();
    EXPECT_FALSE(LoadingPageUI::main);
}

}  // namespace

}  // namespace BoxFrameTestLocal
