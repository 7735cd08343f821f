/*
 * Checks the order and timing of the frame loop by running whole frames and looking at what small
 * behaviours noted. FramePhases writes a journal of callbacks, a delayed call and coroutine waits,
 * while StepCounter counts the fixed steps in each frame. Time advances by the frame length and
 * not by the wall clock, so frame counts, step counts and clock values can be worked out
 * beforehand. Application and Time are global, so tests that loop over cases reset them for each
 * one.
 */
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/platform/Input.h"
#include "engine/task/Wait.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineTest {

namespace FrameLoopTestLocal {

namespace {

using Engine::Application;
using Engine::Time;
using Lines = std::vector<std::string>;

// Counts fixed steps per frame and notes the clocks it sees.
class StepCounter : public Engine::MonoBehaviour {
public:
    int steps = 0;
    std::vector<int> perFrame;
    std::vector<float> fixedDeltas;
    bool allInFixedStep = true;
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime gives the fixed step length, not the frame's; the test
        // compares each entry with the length it set.
        fixedDeltas.push_back(Time::deltaTime());
        allInFixedStep = allInFixedStep && Time::inFixedTimeStep();
    }
    void LateUpdate() override {
        // LateUpdate comes after the frame's fixed steps, so the count is complete here. A frame
        // without steps still adds its 0.
        perFrame.push_back(steps);
        steps = 0;
    }
};

// Every kind of per-frame callback, noted in the order the frame runs them.
class FramePhases : public Engine::MonoBehaviour {
public:
    // Invoke finds the method by its name, so the name has to be registered before Start uses it.
    FramePhases() { Engine::Methods<FramePhases>::Register("Delayed", &FramePhases::Delayed); }
    void Start() override {
        // A delay of 0 does not call at once: the call comes after Update in the same frame.
        Invoke("Delayed", 0.0f);
        StartCoroutine(Phases());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void Delayed() { Note("Invoke"); }

    // The first wait ends after the fixed step of the frame that started it. The second ends in
    // the following frame, after Update, and the third after that frame's LateUpdate.
    Engine::Task Phases() {
        co_await Engine::WaitForFixedUpdate();
        Note("after fixed step");
        co_await Engine::WaitForNextFrame();
        Note("next frame");
        co_await Engine::WaitForEndOfFrame();
        Note("end of frame");
    }
};

using FrameLoop = EngineFixture;

TEST_F(FrameLoop, OneFrameRunsItsPhasesInOrder) {
    // At 50 frames a second a frame is as long as the 0.02 s step; at 60 the first frame would
    // have no fixed step.
    Application::SetTargetFrameRate(50);  // one fixed step a frame
    Engine::GameObject::Create("A")->AddComponent<FramePhases>();
    Application::RunFrames(2);
    EXPECT_EQ(TakeJournal(), (Lines{"FixedUpdate", "after fixed step", "Update", "Invoke", "LateUpdate",
                                    "FixedUpdate", "Update", "next frame", "LateUpdate", "end of frame"}));
}

TEST_F(FrameLoop, FixedStepsPerFrameFollowTheFrameRate) {
    struct Case {
        int fps;
        float fixedDelta;
        std::vector<int> steps;
    };
    // Steps follow the time gathered so far, and the remainder carries over. At 30 frames a second
    // with a 0.02 step, the totals after 0.033, 0.067, 0.1 and 0.133 s are 1, 3, 5 and 6, which
    // gives 1, 2, 2, 1. At 2 frames a second each frame counts as 0.333 s, so the totals are 16,
    // 33 and 50.
    const Case cases[] = {
        {60, 0.02f, {0, 1, 1, 1, 1, 1}},
        {30, 0.02f, {1, 2, 2, 1, 2, 2}},
        {25, 0.02f, {2, 2, 2, 2}},
        {7, 0.02f, {7, 7, 7}},
        {2, 0.02f, {16, 17, 17}},  // a slow frame runs at most a third of a second of steps
        {60, 0.05f, {0, 0, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        Application::Reset();
        Application::SetTargetFrameRate(c.fps);
        Time::SetFixedDeltaTime(c.fixedDelta);
        auto* counter = Engine::GameObject::Create("C")->AddComponent<StepCounter>();
        Application::RunFrames(static_cast<int>(c.steps.size()));
        EXPECT_EQ(counter->perFrame, c.steps);
        EXPECT_TRUE(counter->allInFixedStep);
        for (float d : counter->fixedDeltas) EXPECT_FLOAT_EQ(d, c.fixedDelta);
    }
}

TEST_F(FrameLoop, TimeScaleScalesGameTimeButNotUnscaledTime) {
    struct Case {
        float scale;
        float time;
        int fixedSteps;
    };
    // 60 frames make one unscaled second. Scaled by 0.5 that is 0.5 s of game time, or 25 steps of
    // 0.02; scaled by 0 no step runs, though the frames are still counted.
    const Case cases[] = {{1.0f, 1.0f, 50}, {0.5f, 0.5f, 25}, {0.0f, 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Application::Reset();
        Time::SetTimeScale(c.scale);
        auto* counter = Engine::GameObject::Create("C")->AddComponent<StepCounter>();
        Application::RunFrames(60);
        int total = 0;
        for (int n : counter->perFrame) total += n;
        EXPECT_NEAR(Time::time(), c.time, 1e-4);
        EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4);
        EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4);
        EXPECT_NEAR(Time::deltaTime(), c.scale / 60.0f, 1e-6);
        EXPECT_EQ(total, c.fixedSteps);
        EXPECT_EQ(Time::frameCount(), 60);
    }
}

TEST_F(FrameLoop, RunHelpersStopWhereAsked) {
    Application::RunFor(0.5);
    // Half a second at 60 frames a second.
    EXPECT_EQ(Time::frameCount(), 30);
    int polled = 0;
    // The condition ends the run at frame 35, well before the limit of 100 frames. The call below
    // has a condition that is never met, so it gives up after its 3 frames and returns false.
    EXPECT_TRUE(Application::RunUntil([&] { return ++polled, Time::frameCount() >= 35; }, 100));
    EXPECT_EQ(Time::frameCount(), 35);
    EXPECT_FALSE(Application::RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::frameCount(), 38);
}

TEST_F(FrameLoop, InputInjectedBeforeAFrameIsSeenDuringIt) {
    class KeyWatcher : public Engine::MonoBehaviour {
    public:
        std::vector<bool> down;
        void Update() override { down.push_back(Engine::Input::GetKeyDown(Engine::KeyCode::Escape)); }
    };
    auto* watcher = Engine::GameObject::Create("K")->AddComponent<KeyWatcher>();
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    Application::RunFrames(2);
    // The key was pressed and not released, and input state is global, so it is cleared before
    // other tests run.
    Engine::Input::ClearAll();
    // The key is still held in the second frame, but GetKeyDown is true only in the frame where
    // the press arrives.
    EXPECT_EQ(watcher->down, (std::vector<bool>{true, false}));
}

}  // namespace

}  // namespace FrameLoopTestLocal

}  // namespace EngineTest
