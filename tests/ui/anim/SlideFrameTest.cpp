/*
 * Opens and closes a sliding frame and checks the panel's position, the backdrop's visibility and
 * the reports that reach the listeners. Open plays the tweener forward and Close plays it in
 * reverse; the end of each slide comes back as an open or close report. SetUp sends these reports
 * into one shared log, so a test can compare both their order and their number. The last test puts
 * a screen in front of the frame and checks that it passes its calls on.
 */
#include "ui/anim/RightSlideFrameRC.h"
#include "ui/anim/RightSlideFrameUI.h"
#include "ui/anim/UnitTweener.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SlideFrameTestLocal {

using namespace Engine;

namespace {

// A frame whose tweener slides its panel from x 300 to 0 in a quarter second, with a backdrop
// that the asset leaves hidden.
class SlideFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::Reset();
        // At eight frames a second a frame lasts 0.125 s, so the 0.25 s slide takes two frames.
        // The tests run three, which leaves one to spare.
        Application::SetTargetFrameRate(8);
        GameObject* go = GameObject::Create("Frame");
        go->AddComponent<RectTransform>();
        panel = GameObject::Create("Panel")->AddComponent<RectTransform>();
        panel->SetParent(go->transform(), false);
        backdrop = GameObject::Create("BackBG");
        backdrop->transform()->SetParent(go->transform());
        backdrop->SetActive(false);
        auto* tweener = go->AddComponent<Unit::UnitTweener>();
        // The slide is to start only from Open and Close, not from the tweener being enabled.
        tweener->mPlayOnStart = false;
        Unit::TweenData entry;
        entry.target = panel;
        entry.tweenType = Unit::TweenType::Position;
        entry.vecFrom = {300, 0, 0};
        entry.vecTo = {0, 0, 0};
        entry.duration = 0.25f;
        tweener->mList = {entry};
        // This entry appears in none of the expected logs although slides do complete, so a
        // listener added to the tweener before Init is gone afterwards.
        tweener->onTweenComplete() += [this](bool) { log.push_back("listener of the asset"); };
        frame = go->AddComponent<RightSlideFrameRC>();
        frame->unit_Tweener = tweener;
        frame->go_BackBG = backdrop;
        // Init comes after the tweener and the backdrop are assigned, because it already works
        // with them: it puts the panel at its closed position.
        frame->Init();
        frame->onOpenComplete().Add([this] { log.push_back("open complete"); });
        frame->onCloseComplete().Add([this] { log.push_back("close complete"); });
        frame->onClose().Add([this] { log.push_back("close asked"); });
    }
    void TearDown() override {
        Application::Reset();
        Debug::SetConsoleEnabled(true);
    }

    RectTransform* panel = nullptr;
    GameObject* backdrop = nullptr;
    RightSlideFrameRC* frame = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SlideFrameTest, StartsClosedOpensAndClosesWithReports) {
    // Nothing has been opened and no frame has run yet; Init alone has moved the panel to the
    // slide's start.
    EXPECT_EQ(panel->anchoredPosition(), Vector2(300, 0));
    frame->Open();
    // Open shows the backdrop within the call, before the panel has begun to move.
    EXPECT_TRUE(backdrop->activeSelf());
    Application::RunFrames(3);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"open complete"}));

    frame->Close();
    // One frame is 0.125 s of the 0.25 s slide, so the panel is still on its way out.
    Application::RunFrame();
    EXPECT_TRUE(backdrop->activeSelf());  // hidden only once the slide out has finished
    Application::RunFrames(2);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(panel->anchoredPosition(), Vector2(300, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"open complete", "close complete"}));
}

TEST_F(SlideFrameTest, CloseBeforeAnyOpenStillSlidesOutAndHidesTheBackdrop) {
    backdrop->SetActive(true);
    // The panel is already at its closed position, yet the reverse slide runs its course and
    // reports. The backdrop, switched on by hand above, is hidden by that completion.
    frame->Close();
    Application::RunFrames(3);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"close complete"}));
}

TEST_F(SlideFrameTest, TheBackdropAsksToClose) {
    // The click raises onClose during the call, without a frame being run. It brings no completion
    // report with it.
    frame->OnClickBackBG();
    EXPECT_EQ(log, (std::vector<std::string>{"close asked"}));
}

TEST_F(SlideFrameTest, TheScreenForwardsToItsFrame) {
    auto* screen = GameObject::Create("Screen")->AddComponent<RightSlideFrameUI>();
    screen->Init();
    screen->Open();  // no frame yet: nothing
    Application::RunFrames(3);
    EXPECT_TRUE(log.empty());
    // The frame is assigned after the screen's Init and still gets the calls, so the screen looks
    // it up when Open or Close is called.
    screen->frameRC = frame;
    screen->Open();
    Application::RunFrames(3);
    screen->Close();
    Application::RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"open complete", "close complete"}));
    // The screen has events of its own, apart from those of the frame. The listeners hold a
    // reference to this local vector, so the events must not be raised once the test body has
    // ended.
    std::vector<std::string> raised;
    screen->onClose().Add([&] { raised.push_back("close"); });
    screen->onOpenComplete().Add([&] { raised.push_back("opened"); });
    screen->onCloseComplete().Add([&] { raised.push_back("closed"); });
    screen->OnClickClose();
    screen->OnOpenComplete();
    screen->OnCloseComplete();
    EXPECT_EQ(raised, (std::vector<std::string>{"close", "opened", "closed"}));
}

}  // namespace SlideFrameTestLocal
