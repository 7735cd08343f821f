/*
 * Checks that the patch progress view passes values on to its widgets and can do without them. One
 * view gets all its widgets and is read back through them; a second one gets none and takes the
 * same kind of calls.
 */
#include "boot/patch/PatchStateUI.h"
#include "engine/loop/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace PatchStateUITestLocal {

namespace {

// A bar with its group, slider and text, made as a screen would hold it.
PatchProgressUI Bar(const char* name) {
    // The slider and the text sit on objects of their own, not under the group, so switching the
    // group shows only in the group's own active flag.
    PatchProgressUI bar;
    Engine::GameObject* group = Engine::GameObject::Create(name);
    bar.root = group;
    bar.slider = Engine::GameObject::Create(std::string(name) + "Slider")->AddComponent<Engine::Slider>();
    bar.text_State = Engine::GameObject::Create(std::string(name) + "Text")->AddComponent<Engine::Text>();
    return bar;
}

TEST(PatchStateUITest, TheViewWritesItsBarsAndSkipsMissingWidgets) {
    Engine::Application::Reset();
    auto* view = Engine::GameObject::Create("PatchState")->AddComponent<PatchStateUI>();
    view->text_DownLoadPhase = Engine::GameObject::Create("Phase")->AddComponent<Engine::Text>();
    view->progress_Top = Bar("Top");
    view->progress_Bottom = Bar("Bottom");

    view->SetDownLoadPhase("Essential");
    // The two bars get different values, so a setter that wrote to the wrong bar would show.
    view->SetTopValue(0.25f);
    view->SetBottomValue(0.75f);
    view->SetTopText("1/4");
    view->SetBottomActive(false);
    EXPECT_EQ(view->text_DownLoadPhase->text(), "Essential");
    EXPECT_FLOAT_EQ(view->topValue(), 0.25f);
    EXPECT_FLOAT_EQ(view->bottomValue(), 0.75f);
    EXPECT_EQ(view->progress_Top.text_State->text(), "1/4");
    EXPECT_FALSE(view->progress_Bottom.root->activeSelf());
    EXPECT_TRUE(view->progress_Top.root->activeSelf());

    // Nothing is assigned here, so each setter must pass over its missing widget, and reading the
    // value without a slider gives 0 and not the 0.5 just set.
    PatchStateUI* empty = Engine::GameObject::Create("Empty")->AddComponent<PatchStateUI>();
    empty->SetDownLoadPhase("x");
    empty->SetTopValue(0.5f);
    empty->SetTopText("x");
    empty->SetTopActive(false);
    EXPECT_EQ(empty->topValue(), 0.0f);
    Engine::Application::Reset();
}

}  // namespace

}  // namespace PatchStateUITestLocal
