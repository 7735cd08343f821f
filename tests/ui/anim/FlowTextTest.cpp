/*
 * Checks FlowText, which slides a text inside a mask and calls back when the slide ends. The
 * fixture builds mask, text and flow objects, starts them with one frame and counts end callbacks
 * in `ends`. The engine runs at 8 frames a second, so the tests count time in frames: the slides
 * here last two seconds, or 16 frames. Stepping frame by frame lets a test look at positions
 * halfway, or call Play and Stop there.
 */
#include "ui/anim/FlowText.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace FlowTextTestLocal {

using namespace Engine;
using Unit::FlowDir;
using Unit::FlowText;
using Unit::FlowType;

namespace {

class FlowTextTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // One frame is 1/8 s, which binary floating point holds exactly, so adding up frames
        // brings no rounding drift.
        Application::SetTargetFrameRate(8);
    }

    // A mask of the given size holding a text of the given size at (10, 20); the text keeps
    // its size (a fitter that fits nothing). Started by one frame.
    FlowText* Make(FlowType type, FlowDir dir, Vector2 textSize, Vector2 maskSize, bool ownFitter = true) {
        auto* mask = GameObject::Create("Mask")->AddComponent<RectTransform>();
        mask->SetSizeDelta(maskSize);
        GameObject* go = GameObject::Create("Label");
        text = go->AddComponent<RectTransform>();
        text->SetParent(mask, false);
        auto* label = go->AddComponent<Engine::Text>();
        if (ownFitter) go->AddComponent<ContentSizeFitter>();
        text->SetSizeDelta(textSize);
        text->SetAnchoredPosition({10.0f, 20.0f});
        GameObject* host = GameObject::Create("Flow");
        // Kept inactive until its fields are set, so the component does not wake without its
        // target and mask.
        host->SetActive(false);
        auto* flow = host->AddComponent<FlowText>();
        flow->mTarget = label;
        flow->mMask = mask;
        flow->mType = type;
        flow->mDir = dir;
        flow->AddFlowEndCallBack([this] { ++ends; });
        host->SetActive(true);
        Application::RunFrame();
        return flow;
    }

    RectTransform* text = nullptr;
    int ends = 0;
};

}  // namespace

// To the end of the text, the distance is the part that overhangs: 400 - 300 = 100 across and 300
// - 200 = 100 in height. Past the mask, it is the text's own full size, 400 across or 300 in
// height.
TEST_F(FlowTextTest, FlowsToTheEndOfTheTextOrPastTheMask) {
    struct Case {
        const char* what;
        FlowType type;
        FlowDir dir;
        Vector2 offset;
    };
    // Text 400 x 300 in a mask 300 x 200.
    const Case cases[] = {
        {"end of text up", FlowType::EndOfText, FlowDir::Up, {0, 100}},
        {"end of text down", FlowType::EndOfText, FlowDir::Down, {0, -100}},
        {"end of text left", FlowType::EndOfText, FlowDir::Left, {-100, 0}},
        {"end of text right", FlowType::EndOfText, FlowDir::Right, {100, 0}},
        {"end of mask up", FlowType::EndOfMask, FlowDir::Up, {0, -300}},
        {"end of mask down", FlowType::EndOfMask, FlowDir::Down, {0, 300}},
        {"end of mask left", FlowType::EndOfMask, FlowDir::Left, {-400, 0}},
        {"end of mask right", FlowType::EndOfMask, FlowDir::Right, {400, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends = 0;
        FlowText* flow = Make(c.type, c.dir, {400, 300}, {300, 200});
        flow->Play();
        EXPECT_TRUE(flow->isPlay());
        Application::RunFrames(3);
        const Vector2 mid = text->anchoredPosition();
        EXPECT_EQ(mid.x, std::round(mid.x));  // whole units along the way
        EXPECT_EQ(mid.y, std::round(mid.y));
        Application::RunFrames(13);
        EXPECT_EQ(text->anchoredPosition(), Vector2(10, 20) + c.offset);
        EXPECT_FALSE(flow->isPlay());
        EXPECT_EQ(ends, 1);
        // Each case builds its own objects, so the engine is emptied in between; the rate is set
        // again because the frame counts depend on it.
        Application::Reset();
        Application::SetTargetFrameRate(8);
    }
}

// A 150-high text needs no vertical slide in a 200-high mask, so isPlay is false at once, yet the
// end is still reported on time: not by 15 frames (1.875 s), but by 17 (2.125 s).
TEST_F(FlowTextTest, ATextThatFitsStaysAndReportsAfterTheDuration) {
    FlowText* flow = Make(FlowType::EndOfText, FlowDir::Up, {300, 150}, {300, 200});
    flow->Play();
    EXPECT_FALSE(flow->isPlay());
    flow->Stop();  // does not cancel the report of a text that fits
    Application::RunFrames(15);
    EXPECT_EQ(ends, 0);
    Application::RunFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(text->anchoredPosition(), Vector2(10, 20));
}

TEST_F(FlowTextTest, PlayRestartsFromTheStartButNotWhileFlowing) {
    FlowText* flow = Make(FlowType::EndOfText, FlowDir::Left, {500, 50}, {300, 50});
    flow->Play();
    Application::RunFrames(16);
    // The overhang is 500 - 300 = 200, so x goes from 10 to -190.
    EXPECT_EQ(text->anchoredPosition(), Vector2(-190, 20));
    flow->Play();
    EXPECT_EQ(text->anchoredPosition(), Vector2(10, 20));
    Application::RunFrames(4);
    const Vector2 mid = text->anchoredPosition();
    flow->Play();  // ignored while it flows
    EXPECT_EQ(text->anchoredPosition(), mid);
    // Four frames before the ignored Play and twelve after complete one 16-frame run. Had that
    // Play restarted the slide, the second end would not have come yet.
    Application::RunFrames(12);
    EXPECT_EQ(ends, 2);
}

TEST_F(FlowTextTest, StopCancelsADelayedStartAndARunningFlow) {
    FlowText* flow = Make(FlowType::EndOfMask, FlowDir::Up, {100, 100}, {100, 100});
    // Half a second is four frames, so the Stop after two falls inside the delay. The 24 frames
    // that follow exceed delay and slide together, which take 20.
    flow->mDelay = 0.5f;
    flow->Play();
    Application::RunFrames(2);
    flow->Stop();
    Application::RunFrames(24);
    EXPECT_EQ(text->anchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(ends, 0);

    flow->mDelay = 0.0f;
    flow->Play();
    Application::RunFrames(4);
    // Stopping halfway leaves the text where it is and does not count as an end.
    flow->Stop();
    const Vector2 where = text->anchoredPosition();
    Application::RunFrames(24);
    EXPECT_EQ(text->anchoredPosition(), where);
    EXPECT_FALSE(flow->isPlay());
    EXPECT_EQ(ends, 0);
}

// The fitter sizes the text only along the flow axis: height for Down, width for Right. Play is
// not called, so it must be added when the component starts.
TEST_F(FlowTextTest, AddsAFitterAlongTheFlowWhenTheTextHasNone) {
    struct Case {
        FlowDir dir;
        ContentSizeFitter::FitMode horizontal, vertical;
    };
    const Case cases[] = {
        {FlowDir::Down, ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize},
        {FlowDir::Right, ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::Unconstrained},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        Make(FlowType::EndOfText, c.dir, {100, 100}, {100, 100}, false);
        auto* fitter = text->GetComponent<ContentSizeFitter>();
        ASSERT_NE(fitter, nullptr);
        EXPECT_EQ(fitter->horizontalFit(), c.horizontal);
        EXPECT_EQ(fitter->verticalFit(), c.vertical);
        Application::Reset();
        Application::SetTargetFrameRate(8);
    }
}

}  // namespace FlowTextTestLocal
