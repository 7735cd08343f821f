#pragma once

#include <functional>

namespace Engine {

// Drives frames on the virtual clock. One frame: advance the clocks, the Starts that are due,
// the fixed steps that are due (each followed by the tasks waiting for it), Update, delayed
// calls and tasks waiting for a frame, scene load progress, LateUpdate, the gizmo and GUI
// passes, the tasks waiting for the end of the frame, deferred destroys and scene loads.
// Headless frames follow each other at once; with a real-time pace each frame waits for its
// slot on the wall clock.
class Application {
public:
    static void RunFrame();
    static void RunFrames(int count);
    static void RunFor(double virtualSeconds);
    // Runs until the predicate holds (checked before each frame); false when maxFrames ran out
    // or the application quit first.
    static bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // Inside a frame, the quit happens at its end; OnApplicationQuit reaches every live behaviour.
    static void Quit();
    static bool isQuitting();
    static bool isPlaying() { return true; }
    static bool inFrame();

    static int targetFrameRate();
    // -1 (the default) means 60 frames a second headless.
    static void SetTargetFrameRate(int fps);
    static bool realtimePace();
    static void SetRealtimePace(bool enabled);

    static void Pause(bool paused);
    static void Focus(bool focused);
    static bool isPaused();
    static bool isFocused();

    // Tears everything down between tests: every object destroyed, clocks, loops, scenes,
    // tasks and delayed calls back to their start.
    static void Reset();

private:
    static double FrameDelta();
};

}  // namespace Engine
