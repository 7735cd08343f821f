#pragma once

#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"

#include <memory>
#include <vector>

namespace Engine {

class MonoBehaviour;

// One started task: its stack of frames (the started task at the bottom, the task it awaits
// above it, and so on) and what the innermost one waits for.
struct CoroutineRunner {
    MonoBehaviour* host = nullptr;
    std::vector<Task::Handle> stack;
    WaitBase* wait = nullptr;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Runs the started tasks. Each pass works on the tasks waiting when it began, so a task that
// waits again during a pass is resumed in a later one. Stopped tasks have their frames
// destroyed at once (or, when stopped from inside, right after they next suspend); the
// runners themselves are freed between frames.
class CoroutineScheduler {
public:
    // Runs the task at once up to its first wait.
    static Coroutine Start(MonoBehaviour* host, Task task);
    static void Stop(const Coroutine& coroutine, const MonoBehaviour* host);
    static void StopAll(const MonoBehaviour* host);

    static void RunFrameWaits();
    static void RunFixedWaits();
    static void RunEndOfFrame();
    // Frees finished runners; between frames only.
    static void Cleanup();
    static void Clear();
    static std::size_t runningCount();

    // For the awaiters.
    static bool Suspend(WaitBase* wait);
    static std::coroutine_handle<> PushNested(Task::Handle child, std::coroutine_handle<> parent);

private:
    static void Step(CoroutineRunner* runner);
    static void Finish(CoroutineRunner* runner);
    static void Enqueue(CoroutineRunner* runner);
    static void RunQueue(std::vector<CoroutineRunner*>& queue, std::vector<CoroutineRunner*>& scratch);
};

}  // namespace Engine
