/*
 * Runs the waiting overlay through simulated time and reads back its pending count, its visibility
 * and the state of its indicator. The fixture builds the overlay from the shipped prefab and puts
 * it in the static WaitingUI::main, which the static Active and Break calls work on. Each test
 * then asks for the overlay, lets time run with RunFor and checks what shows. Teardown clears the
 * static pointer and restores the time scale, since both outlive a test.
 */
#include "ui/overlay/WaitingUI.h"

#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace WaitingUITestLocal {

namespace {

using UITest::UIFixture;

class WaitingUITest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        CopyShippedResource("UI/Common/WaitingUI.prefab.json");
        parent = MakeUIObject("Overlay");
        WaitingUI::main = UIBase::MakeUI<WaitingUI>(parent, UIResc("Common", "WaitingUI"), false);
        ASSERT_TRUE(WaitingUI::main);
        overlay = WaitingUI::main.get();
        ASSERT_TRUE(overlay->go_Waiting && overlay->text_Waiting);
    }
    void TearDown() override {
        WaitingUI::main = nullptr;
        Engine::Time::SetTimeScale(1.0f);
        UIFixture::TearDown();
    }

    bool indicator() const { return overlay->go_Waiting->activeSelf(); }

    Engine::GameObject* parent = nullptr;
    WaitingUI* overlay = nullptr;
};

TEST_F(WaitingUITest, TheIndicatorAppearsOnlyAfterASecondPending) {
    WaitingUI::Active(true);
    // 0.9 s falls short of the delay, and the hide discards that time. After the next show,
    // another 0.9 s still leaves the indicator off; the further 0.2 s makes 1.1 s and turns it on.
    // A carried-over wait would fail the check at 0.9 s.
    Engine::Application::RunFor(0.9);
    WaitingUI::Active(false);
    EXPECT_FALSE(indicator());
    EXPECT_FALSE(overlay->isActive());
    EXPECT_EQ(overlay->count(), 0);

    WaitingUI::Active(true);
    Engine::Application::RunFor(0.9);
    EXPECT_FALSE(indicator());
    Engine::Application::RunFor(0.2);
    EXPECT_TRUE(indicator());
    EXPECT_TRUE(overlay->isActive());
}

TEST_F(WaitingUITest, AHideHidesTheOverlayWhileTheCountStaysAndAShowBringsItBack) {
    WaitingUI::Active(true);
    WaitingUI::Active(true);
    Engine::Application::RunFor(1.2);
    ASSERT_TRUE(indicator());
    // One hide against two shows lowers the count from 2 to 1 but already hides the overlay. The
    // following show brings the indicator back at once, without a new wait.
    WaitingUI::Active(false);
    EXPECT_EQ(overlay->count(), 1);
    EXPECT_FALSE(overlay->isActive());
    WaitingUI::Active(true);
    EXPECT_EQ(overlay->count(), 2);
    EXPECT_TRUE(overlay->isActive());
    EXPECT_TRUE(indicator());
}

TEST_F(WaitingUITest, CountNeverDropsBelowZeroAndBreakClearsEverything) {
    WaitingUI::Active(false);
    EXPECT_EQ(overlay->count(), 0);
    for (int i = 0; i < 3; ++i) WaitingUI::Active(true);
    Engine::Application::RunFor(1.5);
    WaitingUI::Break();
    EXPECT_EQ(overlay->count(), 0);
    EXPECT_FALSE(indicator());
    EXPECT_FALSE(overlay->isActive());
    WaitingUI::Active(false);
    EXPECT_EQ(overlay->count(), 0);
}

TEST_F(WaitingUITest, StoppedGameTimeKeepsTheIndicatorHidden) {
    Engine::Time::SetTimeScale(0.0f);
    WaitingUI::Active(true);
    // The delay follows scaled time, so at scale 0 even five seconds never reach it.
    Engine::Application::RunFor(5.0);
    EXPECT_FALSE(indicator());
}

TEST_F(WaitingUITest, TheDotsCycleFromTheirPhase) {
    WaitingUI::Active(true);
    std::vector<std::string> seen;
    // The readings fall 1.1, 2.1 and 3.1 s after the show, each one dot further on.
    for (double t : {1.1, 1.0, 1.0}) {
        Engine::Application::RunFor(t);
        seen.push_back(overlay->text_Waiting->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Waiting.", "Waiting..", "Waiting..."}));
}

TEST(WaitingUIWithoutOverlay, CallsDoNothing) {
    WaitingUI::main = nullptr;
    WaitingUI::Active(true);
    WaitingUI::Break();
    SUCCEED();
}

}  // namespace

}  // namespace WaitingUITestLocal
