/*
 * Plays a number from one value to another and checks what its two callbacks receive. The fixture
 * stores the values given to onPlaying in steps and those given to onFinish in finishes, so a test
 * can tell values on the way from the final one. Frames of an eighth of a second make most
 * expected values exact.
 */
#include "ui/anim/TweenValue.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace TweenValueTestLocal {

using namespace Engine;
using Unit::TweenValue;

namespace {

// Each test gets a new tween with both callbacks set. They write into the fixture's vectors, which
// a test clears itself when it plays more than once.
class TweenValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::Reset();
        Application::SetTargetFrameRate(8);
        tween = GameObject::Create("Counter")->AddComponent<TweenValue>();
        tween->onPlaying = [this](float v) { steps.push_back(v); };
        tween->onFinish = [this](float v) { finishes.push_back(v); };
    }
    void TearDown() override {
        Application::Reset();
        Debug::SetConsoleEnabled(true);
    }

    TweenValue* tween = nullptr;
    std::vector<float> steps;
    std::vector<float> finishes;
};

}  // namespace

TEST_F(TweenValueTest, StepsThenFinishesWithTheEndValue) {
    tween->Play(0.0f, 10.0f, 0.5f);
    Application::RunFrames(6);
    // Half a second is four frames of 2.5 each. The fourth reaches the end and goes to onFinish
    // alone, so 10 is missing from the steps; the two further frames add nothing.
    EXPECT_EQ(steps, (std::vector<float>{2.5f, 5.0f, 7.5f}));
    EXPECT_EQ(finishes, (std::vector<float>{10.0f}));
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TweenValueTest, KeepsARealTimePaceUnderAnyTimeScale) {
    // At scale 0 the game's own time step is 0, and recovering real time by dividing by the scale
    // would give 0 / 0. The isnan check below is there for that.
    for (float scale : {1.0f, 0.5f, 0.0f, 4.0f}) {
        SCOPED_TRACE(scale);
        steps.clear();
        finishes.clear();
        Time::SetTimeScale(scale);
        tween->Play(0.0f, 1.0f, 2.0f);
        Application::RunFrames(8);  // one real second
        ASSERT_FALSE(steps.empty());
        EXPECT_NEAR(steps.back(), 0.5f, 1e-5f);
        EXPECT_FALSE(std::isnan(tween->deltaValue()));
        Application::RunFrames(8);
        EXPECT_EQ(finishes, (std::vector<float>{1.0f}));
        // Two seconds are 16 frames: 15 report a step and the last one reports the finish.
        EXPECT_EQ(steps.size(), 15u);
    }
}

TEST_F(TweenValueTest, EqualEndsOrNoTimeFinishOnTheFirstFrame) {
    struct Case {
        float from, to, time;
    };
    // Equal ends, no time and negative time all skip the steps. The finish still waits for the
    // first frame, so a caller never gets it from inside Play.
    for (const Case c : {Case{5, 5, 1}, Case{1, 9, 0}, Case{1, 9, -2}}) {
        SCOPED_TRACE(c.time);
        steps.clear();
        finishes.clear();
        tween->Play(c.from, c.to, c.time);
        EXPECT_TRUE(finishes.empty());
        Application::RunFrame();
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(finishes, (std::vector<float>{c.to}));
    }
}

TEST_F(TweenValueTest, AnEndThatTheBlendMissesByRoundingStillFinishes) {
    // In single precision 2.3 + (end - 2.3) is not end.
    const float end = 2.3f * 3.3f;
    // If the finish depended on the blended value being equal to the end, it would never come
    // here. The callback must also receive the end itself, not the rounded blend.
    tween->Play(2.3f, end, 0.25f);
    Application::RunFrames(3);
    EXPECT_EQ(finishes, (std::vector<float>{end}));
}

TEST_F(TweenValueTest, StopHoldsAndResetForgets) {
    tween->Play(0.0f, 10.0f, 1.0f);
    Application::RunFrames(2);
    tween->Stop();
    Application::RunFrames(4);
    // Ten units in one second are 1.25 a frame, and the four frames after Stop add no step. Stop
    // keeps the end value.
    EXPECT_EQ(steps, (std::vector<float>{1.25f, 2.5f}));
    EXPECT_EQ(tween->endValue(), 10.0f);
    // Reset clears the callbacks as well as the times, so they have to be assigned again before
    // the tween can report anything.
    tween->Reset();
    EXPECT_FALSE(tween->onPlaying);
    EXPECT_FALSE(tween->onFinish);
    EXPECT_EQ(tween->timeValue(), 0.0f);
    EXPECT_EQ(tween->deltaValue(), 0.0f);
}

}  // namespace TweenValueTestLocal
