/*
 * Runs the game frame by frame and owns the pace, quit, pause and focus state. RunFrame carries
 * out one frame; RunFrames, RunFor and RunUntil repeat it until their limit or a quit. A frame
 * moves the shared TimeState first, then calls the subsystems in a fixed order, with FrameState
 * marking the span. That mark makes Quit wait for the frame's end, and makes a nested RunFrame or
 * a Reset log an error and do nothing.
 */
#include "engine/loop/Application.h"

#include "engine/asset/AssetLoadQueue.h"
#include "engine/log/Debug.h"
#include "engine/loop/FrameState.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/object/DelayedCalls.h"
#include "engine/object/DestroyQueue.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/CoroutineScheduler.h"
#include "engine/ui/GUI.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine {

namespace {

// Frame deltas summed in double drift by far less than this.
constexpr double Epsilon = 1e-7;

struct AppState {
    int targetFrameRate = -1;
    bool realtime = false;
    bool quitRequested = false;
    bool quitting = false;
    bool paused = false;
    bool focused = true;
    double lastFrameWall = -1.0;
};

AppState& A() {
    static AppState state;
    return state;
}

void AdvanceClocks(double frameDelta) {
    TimeState& t = TimeState::Get();
    double unscaled = frameDelta;
    if (A().realtime) {
        const double now = TimeState::WallSeconds();
        if (t.realtimeOrigin < 0.0) t.realtimeOrigin = now - t.unscaledTime;
        // The first paced frame has nothing to measure from and keeps the nominal step. After that
        // the measured gap counts, held at zero should the clock step back.
        if (A().lastFrameWall >= 0.0) unscaled = std::max(0.0, now - A().lastFrameWall);
        A().lastFrameWall = now;
    }
    ++t.frameCount;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    // The scaled step is capped, which also bounds the fixed steps one frame can run.
    t.deltaTime = std::min(unscaled * t.timeScale, t.maximumDeltaTime);
    t.time += t.deltaTime;
    WallClock::AdvanceVirtual(unscaled);
}

void RunFixedSteps() {
    TimeState& t = TimeState::Get();
    // With a 0.02 step and frames of 1/60, time reaches 0.0167 (no step), 0.0333 (one, to 0.02),
    // then 0.05 (one, to 0.04). Epsilon lets a step run when rounding leaves the sum a hair short.
    // The loop needs a positive fixedDeltaTime to end.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + Epsilon) {
        t.fixedTime += t.fixedDeltaTime;
        t.fixedUnscaledDeltaTime = t.timeScale > 0.0 ? t.fixedDeltaTime / t.timeScale : 0.0;
        t.fixedUnscaledTime += t.fixedUnscaledDeltaTime;
        t.inFixedTimeStep = true;
        PlayerLoop::RunStarts();
        PlayerLoop::RunFixedUpdate();
        CoroutineScheduler::RunFixedWaits();
        t.inFixedTimeStep = false;
    }
}

void CarryOutQuit() {
    A().quitRequested = false;
    if (A().quitting) return;
    // Set before the handlers run, so a Quit made from one cannot start a second round.
    A().quitting = true;
    PlayerLoop::RunQuit();
    // Settings written during the run must survive the process.
    PlayerPrefs::Save();
}

void WaitForFrameSlot(double frameDelta) {
    if (!A().realtime || A().lastFrameWall < 0.0) return;
    // Measured from this frame's own start: at 60 fps, 4 ms of work leaves about 12.7 ms to sleep.
    // A late frame does not sleep, and the next is not shortened to catch up.
    const double due = A().lastFrameWall + frameDelta;
    const double now = TimeState::WallSeconds();
    if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
}

}  // namespace

double Application::FrameDelta() {
    const int fps = A().targetFrameRate;
    return fps > 0 ? 1.0 / fps : 1.0 / 60.0;
}

void Application::RunFrame() {
    if (FrameState::InFrame()) {
        Debug::LogError("Application.RunFrame called inside a frame; ignored");
        return;
    }
    const double frameDelta = FrameDelta();
    FrameState::SetInFrame(true);
    AdvanceClocks(frameDelta);
    PlayerLoop::RunStarts();
    RunFixedSteps();
    PlayerLoop::RunStarts();
    PlayerLoop::RunUpdate();
    DelayedCalls::Run(Time::timeAsDouble());
    // Bundle and resource loads advance a step a frame; tasks awaiting one see it done next frame.
    AssetLoadQueue::Pump();
    CoroutineScheduler::RunFrameWaits();
    PlayerLoop::RunLateUpdate();
    // Where a platform renders: the world's gizmos, then the screen's immediate-mode controls.
    PlayerLoop::RunDrawGizmos();
    PlayerLoop::RunGUI();
    CoroutineScheduler::RunEndOfFrame();
    DestroyQueue::Process(Time::timeAsDouble());
    SceneManager::ProcessFrameEnd();
    if (A().quitRequested) CarryOutQuit();
    CoroutineScheduler::Cleanup();
    // Moves behaviours to new list slots, so it must come after the frame's passes, which walk the
    // lists by index.
    PlayerLoop::Compact();
    FrameState::SetInFrame(false);
    // Input injected before the frame was seen during it; its down/up flags end here.
    Input::NewFrame();
    WaitForFrameSlot(frameDelta);
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count && !A().quitting; ++i) RunFrame();
}

void Application::RunFor(double virtualSeconds) {
    // Counts unscaled time in whole frames: unpaced at 60 fps, 0.05 takes three, and the 1e-6
    // slack keeps rounding from adding a fourth.
    const double end = TimeState::Get().unscaledTime + virtualSeconds;
    while (!A().quitting && TimeState::Get().unscaledTime + 1e-6 < end) RunFrame();
}

bool Application::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate && predicate()) return true;
        if (A().quitting) return false;
        RunFrame();
    }
    // A last look, so a condition met by the final frame counts. An empty predicate runs the
    // frames and gives false.
    return predicate && predicate();
}

void Application::Quit() {
    if (FrameState::InFrame()) {
        A().quitRequested = true;
    } else {
        CarryOutQuit();
    }
}

bool Application::isQuitting() { return A().quitting; }
bool Application::inFrame() { return FrameState::InFrame(); }
int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
bool Application::realtimePace() { return A().realtime; }

void Application::SetRealtimePace(bool enabled) {
    A().realtime = enabled;
    // Forgets the old frame start, so time spent unpaced is not taken for one long frame.
    A().lastFrameWall = -1.0;
    TimeState& t = TimeState::Get();
    t.realtimeOrigin = enabled ? TimeState::WallSeconds() - t.unscaledTime : -1.0;
}

void Application::Pause(bool paused) {
    // Only recorded and announced; RunFrame does not look at it.
    A().paused = paused;
    PlayerLoop::RunPause(paused);
}

void Application::Focus(bool focused) {
    A().focused = focused;
    PlayerLoop::RunFocus(focused);
}

bool Application::isPaused() { return A().paused; }
bool Application::isFocused() { return A().focused; }

void Application::Reset() {
    if (FrameState::InFrame()) {
        Debug::LogError("Application.Reset called inside a frame; ignored");
        return;
    }
    SceneManager::Reset();
    DestroyQueue::Clear();
    DelayedCalls::Clear();
    CoroutineScheduler::Clear();
    PlayerLoop::Clear();
    AssetLoadQueue::Clear();
    Input::ClearAll();
    GUI::Reset();
    Gizmos::Reset();
    TimeState::Get() = TimeState{};
    // Also clears quitting, so frames run again after a quit.
    A() = AppState{};
}

}  // namespace Engine
