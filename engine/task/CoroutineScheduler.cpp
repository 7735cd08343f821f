/*
 * Drives started tasks through one shared state. Start creates a runner and steps it immediately;
 * Step resumes its innermost frame until it waits, and Enqueue files the runner under the phase of
 * that wait. The matching Run call later asks the wait whether it still holds and steps the runner
 * if not. Awaiters find their runner through `current`, which Step sets around each resume. Finish
 * destroys the frames but keeps the runner allocated until Cleanup or Clear, because the queues
 * hold raw pointers.
 */
#include "engine/task/CoroutineScheduler.h"

#include "engine/log/Debug.h"
#include "engine/object/MonoBehaviour.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Engine {

namespace {

struct State {
    // The scheduler's owning list; the queues below only borrow from it.
    std::vector<std::shared_ptr<CoroutineRunner>> runners;
    std::vector<CoroutineRunner*> frameQueue, fixedQueue, endQueue, scratch;
    CoroutineRunner* current = nullptr;
    bool finishedSinceCleanup = false;
};

State& S() {
    static auto* state = new State();  // never freed: see SceneManager
    return *state;
}

void DestroyFrames(CoroutineRunner* r) {
    // Innermost first: an outer frame's awaiter does not own the inner one.
    while (!r->stack.empty()) {
        Task::Handle h = r->stack.back();
        // Popped before it is destroyed, so destructors in the frame do not find the dying handle
        // on the stack.
        r->stack.pop_back();
        h.destroy();
    }
    r->wait = nullptr;
}

std::string HostLabel(const CoroutineRunner* r) {
    return r->host ? r->host->TypeName() + " on '" + r->host->name() + "'" : std::string("no host");
}

}  // namespace

// The returned handle is the one that runs next. Returning the child starts it immediately, with
// its parent waiting below it on the stack; returning the parent lets it go on without the child.
std::coroutine_handle<> CoroutineScheduler::PushNested(Task::Handle child, std::coroutine_handle<> parent) {
    CoroutineRunner* r = S().current;
    if (!r) {
        Debug::LogError("A task awaited another task outside a started coroutine; the inner task is dropped");
        child.destroy();
        return parent;
    }
    r->stack.push_back(child);
    return child;
}

bool CoroutineScheduler::Suspend(WaitBase* wait) {
    CoroutineRunner* r = S().current;
    if (!r) {
        Debug::LogError("A task waited outside a started coroutine; it goes on at once");
        return false;
    }
    // Set before control returns to Step, because Enqueue reads the phase from it.
    r->wait = wait;
    return true;
}

Coroutine CoroutineScheduler::Start(MonoBehaviour* host, Task task) {
    Task::Handle h = task.Release();
    if (!h) return {};
    auto runner = std::make_shared<CoroutineRunner>();
    runner->host = host;
    runner->stack.push_back(h);
    S().runners.push_back(runner);
    // The runner is in both lists before its first step, so a StopAll made by the task itself
    // already reaches it.
    if (host) host->runners_.push_back(runner.get());
    Step(runner.get());
    return Coroutine(runner);
}

void CoroutineScheduler::Step(CoroutineRunner* r) {
    // A running task may start another, which nests a Step inside this one. Restoring the earlier
    // value lets the outer task's next await find its own runner again.
    CoroutineRunner* previous = S().current;
    S().current = r;
    r->running = true;
    while (!r->stopRequested && !r->stack.empty()) {
        // Cleared so that an awaitable that does not call Suspend leaves null behind, not the wait
        // of an earlier suspension.
        r->wait = nullptr;
        r->stack.back().resume();
        if (r->stopRequested) break;
        // Read after the resume, since an await may have pushed a child: the top is now the
        // innermost task, not necessarily the one resumed.
        Task::Handle top = r->stack.back();
        if (!top.done()) {
            Enqueue(r);
            break;
        }
        if (std::exception_ptr error = top.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogError("Exception in a coroutine of " + HostLabel(r) + ": " + e.what());
            } catch (...) {
                Debug::LogError("Exception in a coroutine of " + HostLabel(r));
            }
            // An error ends the whole runner. It is not rethrown into the awaiting task, so a
            // failing inner task also ends the outer ones.
            r->stopRequested = true;
            break;
        }
        // When A awaits B the stack is [A, B]. Once B is done it is removed, and the loop resumes
        // A within this same step.
        r->stack.pop_back();
        top.destroy();
        // The awaiting task, if any, goes on at once.
    }
    r->running = false;
    S().current = previous;
    if (r->stopRequested || r->stack.empty()) Finish(r);
}

void CoroutineScheduler::Enqueue(CoroutineRunner* r) {
    if (!r->wait) {
        // A foreign awaitable suspended us; treat it as a wait for the next frame.
        S().frameQueue.push_back(r);
        return;
    }
    switch (r->wait->phase()) {
        case WaitBase::Phase::Frame: S().frameQueue.push_back(r); break;
        case WaitBase::Phase::FixedUpdate: S().fixedQueue.push_back(r); break;
        case WaitBase::Phase::EndOfFrame: S().endQueue.push_back(r); break;
    }
}

void CoroutineScheduler::Finish(CoroutineRunner* r) {
    if (r->finished) return;
    // Set before the frames go, so a destructor that stops this same coroutine returns early
    // instead of destroying them twice.
    r->finished = true;
    S().finishedSinceCleanup = true;
    DestroyFrames(r);
    if (r->host) {
        auto& mine = r->host->runners_;
        mine.erase(std::remove(mine.begin(), mine.end(), r), mine.end());
        r->host = nullptr;
    }
}

void CoroutineScheduler::Stop(const Coroutine& coroutine, const MonoBehaviour* host) {
    auto r = coroutine.runner_.lock();
    // A null host skips the ownership check; otherwise a host can stop only its own coroutines.
    // Stopping an ended one does nothing.
    if (!r || r->finished || (host && r->host != host)) return;
    r->stopRequested = true;
    // A running task cannot have its frame destroyed beneath it, so Step finishes it once the
    // resume returns.
    if (!r->running) Finish(r.get());
}

void CoroutineScheduler::StopAll(const MonoBehaviour* host) {
    if (!host) return;
    // A copy, because Finish erases from the host's list during the loop.
    const std::vector<CoroutineRunner*> mine = host->runners_;
    for (CoroutineRunner* r : mine) {
        r->stopRequested = true;
        if (r->running) {
            // Its host may be going away; the runner must not reach it again.
            auto& list = r->host->runners_;
            list.erase(std::remove(list.begin(), list.end(), r), list.end());
            r->host = nullptr;
        } else {
            Finish(r);
        }
    }
}

void CoroutineScheduler::RunQueue(std::vector<CoroutineRunner*>& queue, std::vector<CoroutineRunner*>& scratch) {
    scratch.clear();
    // Runners that wait again land in the emptied queue, not in the list being walked, so they are
    // visited in the next pass.
    std::swap(queue, scratch);
    for (CoroutineRunner* r : scratch) {
        // A runner stopped earlier in this pass is still listed here; its memory stays valid
        // because Finish does not free it.
        if (r->finished || r->stopRequested) continue;
        bool keep = false;
        try {
            // With no wait recorded, `keep` is false and the task resumes in this pass.
            keep = r->wait && r->wait->KeepWaiting();
        } catch (const std::exception& e) {
            Debug::LogError("Exception in the wait condition of a coroutine of " + HostLabel(r) + ": " + e.what());
            Finish(r);
            continue;
        }
        if (keep) {
            queue.push_back(r);
        } else {
            Step(r);
        }
    }
    scratch.clear();
}

// The three passes share one scratch list, so one must end before the next begins.
void CoroutineScheduler::RunFrameWaits() { RunQueue(S().frameQueue, S().scratch); }
void CoroutineScheduler::RunFixedWaits() { RunQueue(S().fixedQueue, S().scratch); }
void CoroutineScheduler::RunEndOfFrame() { RunQueue(S().endQueue, S().scratch); }

void CoroutineScheduler::Cleanup() {
    State& s = S();
    // Most frames end no task, and the lists are long.
    if (!s.finishedSinceCleanup) return;
    s.finishedSinceCleanup = false;
    auto dead = [](const CoroutineRunner* r) { return r->finished; };
    // The queues are purged before the runners are released; in the other order this test would
    // read freed memory.
    for (auto* q : {&s.frameQueue, &s.fixedQueue, &s.endQueue}) q->erase(std::remove_if(q->begin(), q->end(), dead), q->end());
    s.runners.erase(std::remove_if(s.runners.begin(), s.runners.end(), [](const auto& r) { return r->finished; }),
                    s.runners.end());
}

void CoroutineScheduler::Clear() {
    State& s = S();
    for (auto& r : s.runners) {
        r->stopRequested = true;
        Finish(r.get());
    }
    for (auto* q : {&s.frameQueue, &s.fixedQueue, &s.endQueue, &s.scratch}) q->clear();
    s.runners.clear();
    s.finishedSinceCleanup = false;
}

std::size_t CoroutineScheduler::runningCount() {
    // Finished runners stay listed until Cleanup, so the list's size alone would count too many.
    return static_cast<std::size_t>(std::count_if(S().runners.begin(), S().runners.end(),
                                                  [](const auto& r) { return !r->finished; }));
}

}  // namespace Engine
