/*
 * Drives the alarm box by hand through its frame layout, its open and close tween, its countdown
 * and its click answers. The fixture assembles the box from bare objects instead of a prefab and
 * registers it as the static instance that Close and isInviting are called without an object for.
 * Time moves only when a test runs the application, so the checks sit just before and just after
 * the moments when something should change.
 */
#include "ui/message/AlarmBoxUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"
#include "ui/anim/UnitTweener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AlarmBoxUITestLocal {

namespace {

using UITest::UIFixture;

// A box that scales in over a quarter second and out the same way.
class AlarmBoxUITest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Engine::GameObject* go = MakeUIObject("AlarmBox");
        // The object stays inactive while it is put together, so the box is not activated before
        // its fields are filled in.
        go->SetActive(false);
        auto* tweener = go->AddComponent<Unit::UnitTweener>();
        // The tween must wait for the box to start it, not run as soon as the object is activated.
        tweener->mPlayOnStart = false;
        Unit::TweenData scale;
        scale.target = dynamic_cast<Engine::RectTransform*>(go->transform());
        scale.vecFrom = Engine::Vector3::zero;
        scale.vecTo = Engine::Vector3::one;
        scale.duration = 0.25f;
        // The list takes a copy, so the tween data has to be complete before this line.
        tweener->mList.push_back(scale);
        box = go->AddComponent<AlarmBoxUI>();
        box->unit_Tweener = tweener;
        auto part = [&](const std::string& name) { return MakeUIObject(name, go); };
        box->onlyTextGroup = part("onlyTextGroup");
        box->buttonOnlytext = part("buttonOnlytext");
        box->button_Ok = part("button_Ok")->AddComponent<Engine::Button>();
        box->button_Cancel = part("button_Cancel")->AddComponent<Engine::Button>();
        box->group_Timer = part("group_Timer");
        box->text_RemainSec = part("text_RemainSec")->AddComponent<Engine::Text>();
        box->text_Descs = {part("d1")->AddComponent<Engine::Text>(), part("d2")->AddComponent<Engine::Text>()};
        go->SetActive(true);
        box->Init();
        AlarmBoxUI::instance = box;
    }
    void TearDown() override {
        // Cleared before the base fixture tears down, so no later test finds a pointer to this
        // box.
        AlarmBoxUI::instance = nullptr;
        UIFixture::TearDown();
    }
    // The flags come in the same order as Case::shown in the frame test; change both together.
    std::vector<bool> Frame() const {
        return {box->onlyTextGroup->activeSelf(), box->buttonOnlytext->activeSelf(),
                box->button_Ok->gameObject()->activeSelf(), box->button_Cancel->gameObject()->activeSelf(),
                box->group_Timer->activeSelf()};
    }

    AlarmBoxUI* box = nullptr;
};

TEST_F(AlarmBoxUITest, FrameByButtonAndTextType) {
    using AlarmBox::ButtonType;
    using AlarmBox::TextType;
    struct Case {
        ButtonType buttons;
        TextType text;
        std::vector<bool> shown;  // only-text group, button text, OK, Cancel, timer
    };
    // Without buttons a text-only message uses its own group; with buttons it uses the button
    // text. An icon message shows neither of the two, and the timer is off in all five cases.
    const Case cases[] = {
        {ButtonType::None, TextType::OnlyText, {true, false, false, false, false}},
        {ButtonType::Ok, TextType::OnlyText, {false, true, true, false, false}},
        {ButtonType::OkCancel, TextType::OnlyText, {false, true, true, true, false}},
        {ButtonType::OkCancel, TextType::IconText, {false, false, true, true, false}},
        {ButtonType::None, TextType::IconText, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // The trace number holds both enums: the tens are the buttons, the units the text type.
        SCOPED_TRACE(static_cast<int>(c.buttons) * 10 + static_cast<int>(c.text));
        // The timer group is switched on before each case, so finding it off proves that
        // ApplyFrame hid it.
        box->group_Timer->SetActive(true);
        box->ApplyFrame(c.buttons, c.text);
        EXPECT_EQ(Frame(), c.shown);
    }
    // One description goes to both text widgets, so it is right whichever layout is showing.
    box->SetDesc("hello");
    EXPECT_EQ(box->text_Descs[0]->text(), "hello");
    EXPECT_EQ(box->text_Descs[1]->text(), "hello");
}

TEST_F(AlarmBoxUITest, OpensStaysForItsDelayAndClosesByTheTweenBackward) {
    box->delayTime = 1.0f;
    box->OnOpenTween();
    Engine::Application::RunFor(0.3);  // opened
    EXPECT_TRUE(box->isActive());
    // This is 1.1 s after opening. Even if the delay is counted from the end of the opening tween,
    // 0.25 + 1 + 0.25 makes 1.5 s, so the box must be gone at the next check, at 1.6 s.
    Engine::Application::RunFor(0.8);
    EXPECT_TRUE(box->isActive());
    Engine::Application::RunFor(0.5);  // the delay ran out and the tween went back
    EXPECT_FALSE(box->isActive());

    box->SetActive(true);
    box->delayTime = 0.0f;
    box->OnOpenTween();
    // With no delay, the two quarter-second tweens take 0.5 s and fit into this run.
    Engine::Application::RunFor(0.6);
    EXPECT_FALSE(box->isActive());
}

TEST_F(AlarmBoxUITest, ACountdownShowsTheSecondsAndThenCloses) {
    std::vector<std::string> seen;
    box->ApplyTimer(3);
    EXPECT_TRUE(box->group_Timer->activeSelf());
    EXPECT_TRUE(AlarmBoxUI::isInviting());
    for (int second = 0; second < 3; ++second) {
        // The text is read before the second passes: "3" at the start, "2" after one second, "1"
        // after two.
        seen.push_back(box->text_RemainSec->text());
        Engine::Application::RunFor(1.0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(AlarmBoxUI::isInviting());
    // The countdown is already over; this leaves time for the closing tween.
    Engine::Application::RunFor(0.5);
    EXPECT_FALSE(box->isActive());

    box->SetActive(true);
    // Zero seconds means no countdown: the timer group is hidden and no invitation counts as
    // running.
    box->ApplyTimer(0);
    EXPECT_FALSE(box->group_Timer->activeSelf());
    EXPECT_FALSE(AlarmBoxUI::isInviting());
}

TEST_F(AlarmBoxUITest, CloseWithoutTweenHidesAtOnceAndStopsTheCountdown) {
    std::vector<AlarmBox::ButtonID> answers;
    box->onAction = [&](AlarmBox::ButtonID id) { answers.push_back(id); };
    box->ApplyTimer(5);
    box->OnClickAction();
    // No frame runs between this call and the checks, so the box has to hide inside the call
    // itself.
    AlarmBoxUI::Close(false);
    EXPECT_FALSE(box->isActive());
    EXPECT_FALSE(AlarmBoxUI::isInviting());
    box->SetActive(true);
    box->ApplyTimer(5);
    box->OnClickClose();
    EXPECT_FALSE(AlarmBoxUI::isInviting());
    // Half a second is far less than the 5 s countdown, so it is the click that closes the box.
    Engine::Application::RunFor(0.5);
    EXPECT_FALSE(box->isActive());
    // Each click gives one answer, and Close(false) adds none of its own.
    EXPECT_EQ(answers, (std::vector<AlarmBox::ButtonID>{AlarmBox::ButtonID::Ok, AlarmBox::ButtonID::Cancel}));
}

}  // namespace

}  // namespace AlarmBoxUITestLocal
