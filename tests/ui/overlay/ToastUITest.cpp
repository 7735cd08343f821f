/*
 * Checks the toast, a message that closes itself after a time, through the static ToastUI::main
 * that Active and Break act on. Close is refused for a short while after showing, whereas Break
 * works at once. Unlike the MessageUI tests, these expect the timer of an earlier toast to keep
 * running when a new one replaces it. Time passes only while a test runs the application.
 */
#include "ui/overlay/ToastUI.h"

#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ToastUITestLocal {

namespace {

using UITest::UIFixture;

class ToastUITest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        CopyShippedResource("UI/Common/BoxUI/ToastUI.prefab.json");
        ToastUI::main = UIBase::MakeUI<ToastUI>(MakeUIObject("Overlay"), UIResc("Common/BoxUI", "ToastUI"), false);
        ASSERT_TRUE(ToastUI::main);
        toast = ToastUI::main.get();
        ASSERT_TRUE(toast->label_Message);
    }
    void TearDown() override {
        ToastUI::main = nullptr;
        // Two tests stop game time, and the scale is shared by the tests that follow.
        Engine::Time::SetTimeScale(1.0f);
        UIFixture::TearDown();
    }

    ToastUI* toast = nullptr;
};

TEST_F(ToastUITest, ANonPositiveTimeClosesAfterTheDefaultAndCallsBackOnce) {
    // Zero and a negative time both fall back to the default of about two seconds, so the toast is
    // open at 1.9 s and closed at 2.1 s.
    for (float seconds : {0.0f, -3.0f}) {
        SCOPED_TRACE(seconds);
        int calls = 0;
        ToastUI::Active("hello\\nworld", seconds, true, [&] { ++calls; });
        EXPECT_EQ(toast->label_Message->text(), "hello\nworld");
        Engine::Application::RunFor(1.9);
        EXPECT_TRUE(toast->isActive());
        Engine::Application::RunFor(0.2);
        EXPECT_FALSE(toast->isActive());
        EXPECT_EQ(calls, 1);
        // Both rounds use the same toast object, so the flag is put back by hand before the
        // second.
        toast->isSkip = false;
    }
}

TEST_F(ToastUITest, CloseWaitsForThePermission) {
    ToastUI::Active("x");
    Engine::Application::RunFor(0.5);
    // Refused at 0.5 s and accepted at 0.8 s, well before the toast would have closed on its own.
    toast->Close();
    EXPECT_TRUE(toast->isActive());
    Engine::Application::RunFor(0.3);
    toast->Close();
    EXPECT_FALSE(toast->isActive());
}

// A break takes the toast down at once, also one shown a moment before it, with game time
// stopped, and calls its callback once.
TEST_F(ToastUITest, ABreakClosesAToastShownAMomentAgo) {
    Engine::Time::SetTimeScale(0.0f);
    int calls = 0;
    ToastUI::Active("the connection was lost", 2.0f, true, [&] { ++calls; });
    Engine::Application::RunFrame();
    ToastUI::Break();
    EXPECT_FALSE(toast->isActive());
    EXPECT_EQ(calls, 1);
    Engine::Time::SetTimeScale(1.0f);
    // Three seconds pass the toast's own 2 s, so a timer that survived the break would have its
    // chance to call back again.
    Engine::Application::RunFor(3.0);
    EXPECT_FALSE(toast->isActive());
    EXPECT_EQ(calls, 1);
}

TEST_F(ToastUITest, StringIdZeroKeepsThePreviousMessage) {
    ToastUI::Active("first");
    // Id 0 leaves the label alone instead of clearing it; an id without a text shows its number.
    ToastUI::Active(0);
    EXPECT_EQ(toast->label_Message->text(), "first");
    ToastUI::Active(424242);
    EXPECT_EQ(toast->label_Message->text(), "424242");
}

TEST_F(ToastUITest, StoppedGameTimeKeepsTheToastOpen) {
    Engine::Time::SetTimeScale(0.0f);
    ToastUI::Active("x");
    Engine::Application::RunFor(10.0);
    EXPECT_TRUE(toast->isActive());
}

TEST_F(ToastUITest, AnEarlierTimerStillClosesALaterToast) {
    std::vector<int> closed;
    ToastUI::Active("a", 2.0f, true, [&] { closed.push_back(1); });
    Engine::Application::RunFor(1.5);
    ToastUI::Active("b", 2.0f, true, [&] { closed.push_back(2); });
    // This is 2.1 s in: the timer of "a", due at 2.0 s, closes "b", whose own time would last
    // until 3.5 s. The callback called is that of "b", the toast on screen; "a" gets none.
    Engine::Application::RunFor(0.6);
    EXPECT_FALSE(toast->isActive());
    EXPECT_EQ(closed, (std::vector<int>{2}));
}

}  // namespace

}  // namespace ToastUITestLocal
