/*
 * Checks when coroutines started on a component run, resume and end, by stepping the application
 * frame by frame. The small Task functions report through pointers to locals of the test: a frame
 * number, a list of lines, or counters of resumed and destroyed frames. A test starts them on a
 * Host, which runs them at once up to their first wait, then calls RunFrame or RunFrames and
 * compares what was written. Expected frame numbers count from the last reset of the application,
 * and one second of unscaled time is 60 frames.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Object.h"
#include "engine/task/AsyncOperation.h"
#include "engine/task/CoroutineScheduler.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace EngineTest {

namespace CoroutineTestLocal {

namespace {

using Engine::Application;
using Engine::Task;
using Engine::Time;
using Lines = std::vector<std::string>;

// Marks the destruction of the coroutine frame that holds it.
struct FrameGuard {
    // Borrowed, not owned: the destructor writes through it, so the int has to outlive the
    // coroutine frame.
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// Tags a line with the current frame, so "inner ends@1" proves both the order and the frame of the
// event.
std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); }

// Adds nothing to MonoBehaviour; it is there so that the tests have a component to start tasks on.
class Host : public Engine::MonoBehaviour {};

class Coroutines : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host_ = Engine::GameObject::Create("H")->AddComponent<Host>();
    }

    Host* host_ = nullptr;
};

// The function is taken by value, so it stays in the coroutine frame across the wait. The frame
// number is written only once the awaited task has ended, so a value still at 0 means it never
// resumed.
Task WaitThenNote(std::function<Task()> wait, int* resumedAt) {
    co_await wait();
    *resumedAt = Time::frameCount();
}

// Wrapping the wait in a Task gives scaled and unscaled waits one return type, so a single
// std::function<Task()> can supply either.
Task Seconds(float s) { co_await Engine::WaitForSeconds(s); }
Task RealSeconds(float s) { co_await Engine::WaitForSecondsRealtime(s); }

TEST_F(Coroutines, SecondsWaitOnScaledOrUnscaledTime) {
    struct Case {
        const char* name;
        float timeScale;
        bool realtime;
        int resumedAt;  // 0: not within the run
    };
    // One second is 60 frames of real time. At scale 0.5 scaled time gains half as much per frame,
    // hence 120; at scale 0 it stands still, so the scaled wait outlasts the 150 frames while the
    // real one still ends at 60.
    const Case cases[] = {
        {"scaled at 1", 1.0f, false, 60},
        {"scaled at 0.5", 0.5f, false, 120},
        {"scaled at 0", 0.0f, false, 0},
        {"real at 0.5", 0.5f, true, 60},
        {"real at 0", 0.0f, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may leave its task suspended, as the one at scale 0 does. The reset clears it
        // before the next case and returns the frame count to 0, so resumedAt can be compared
        // directly.
        Application::Reset();
        Time::SetTimeScale(c.timeScale);
        Host* host = Engine::GameObject::Create("H")->AddComponent<Host>();
        int resumedAt = 0;
        host->StartCoroutine(WaitThenNote([&c] { return c.realtime ? RealSeconds(1.0f) : Seconds(1.0f); }, &resumedAt));
        Application::RunFrames(150);
        EXPECT_EQ(resumedAt, c.resumedAt);
    }
}

Task Inner(Lines* out) {
    out->push_back(At("inner begins"));
    co_await Engine::WaitForNextFrame();
    out->push_back(At("inner ends"));
}

Task Outer(Lines* out) {
    out->push_back(At("outer begins"));
    co_await Inner(out);
    out->push_back(At("outer goes on"));
    co_await Inner(out);
    out->push_back(At("outer ends"));
}

TEST_F(Coroutines, StartRunsToTheFirstWaitAndNestedTasksRunInside) {
    Lines seen;
    Engine::Coroutine handle = host_->StartCoroutine(Outer(&seen));
    EXPECT_EQ(seen, (Lines{"outer begins@0", "inner begins@0"}));
    EXPECT_TRUE(handle.isRunning());
    Application::RunFrames(3);
    // When Inner finishes, Outer carries on in the same frame and starts the next Inner at once,
    // which is why three lines share frame 1. Two nested waits cost two frames in all, with none
    // added for the nesting.
    EXPECT_EQ(seen, (Lines{"outer begins@0", "inner begins@0", "inner ends@1", "outer goes on@1", "inner begins@1",
                           "inner ends@2", "outer ends@2"}));
    EXPECT_FALSE(handle.isRunning());
}

// Waits far longer than the tests run, so its frame goes away only by being destroyed. The resumed
// counter staying at 0 shows that destruction did not run the code after the wait.
Task Forever(int* destroyed, int* resumed) {
    FrameGuard guard{destroyed};
    co_await Engine::WaitForSeconds(1000.0f);
    ++*resumed;
}

// Holds a guard of its own besides the one in Forever, so tearing down the whole chain adds 2 to
// destroyed.
Task NestedForever(int* destroyed, int* resumed) {
    FrameGuard guard{destroyed};
    co_await Forever(destroyed, resumed);
    ++*resumed;
}

TEST_F(Coroutines, TasksEndWithTheirHostButNotWithADisable) {
    struct Case {
        const char* name;
        std::function<void(Host*)> action;
        bool stops;
    };
    const Case cases[] = {
        {"destroyed", [](Host* h) { Engine::Object::Destroy(h->gameObject()); }, true},
        {"destroyed at once", [](Host* h) { Engine::Object::DestroyImmediate(h->gameObject()); }, true},
        {"component destroyed", [](Host* h) { Engine::Object::Destroy(h); }, true},
        {"deactivated", [](Host* h) { h->gameObject()->SetActive(false); }, true},
        {"parent deactivated",
         [](Host* h) {
             Engine::GameObject* parent = Engine::GameObject::Create("P");
             h->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         },
         true},
        {"disabled", [](Host* h) { h->SetEnabled(false); }, false},
        {"stopped by handle", [](Host* h) { h->StopAllCoroutines(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        Host* host = Engine::GameObject::Create("H")->AddComponent<Host>();
        int destroyed = 0;
        int resumed = 0;
        host->StartCoroutine(NestedForever(&destroyed, &resumed));
        // Runs a frame first so that the action meets a task already suspended in its wait.
        Application::RunFrame();
        c.action(host);
        // Frames run after the action, so a deferred Destroy has taken effect before the counters
        // are read.
        Application::RunFrames(2);
        EXPECT_EQ(destroyed, c.stops ? 2 : 0);  // both frames, inner and outer
        EXPECT_EQ(resumed, 0);
        // The nested pair counts as one running task, so the disabled host leaves 1 here although
        // two frames are alive.
        EXPECT_EQ(Engine::CoroutineScheduler::runningCount(), c.stops ? 0u : 1u);
        Application::Reset();  // while the counters the frames point at still exist
        // Holds for each case: stopped tasks are not destroyed a second time, and the surviving
        // one is destroyed by the reset.
        EXPECT_EQ(destroyed, 2);
    }
}

Task StopsItself(Host* host, Engine::Coroutine* self, Lines* out) {
    out->push_back("before");
    co_await Engine::WaitForNextFrame();
    // Must come after the first wait. The task's first stretch runs inside StartCoroutine, before
    // the caller has assigned the handle that self points to.
    host->StopCoroutine(*self);
    out->push_back("runs to its next wait");
    co_await Engine::WaitForNextFrame();
    out->push_back("never");
}

TEST_F(Coroutines, StopFromInsideEndsAtTheNextWait) {
    Lines seen;
    Engine::Coroutine self;
    self = host_->StartCoroutine(StopsItself(host_, &self, &seen));
    Application::RunFrames(3);
    EXPECT_EQ(seen, (Lines{"before", "runs to its next wait"}));
    EXPECT_FALSE(self.isRunning());
}

Task Throws(int* destroyed) {
    FrameGuard guard{destroyed};
    co_await Engine::WaitForNextFrame();
    throw std::runtime_error("bad bounce");
}

TEST_F(Coroutines, ExceptionIsLoggedAndEndsOnlyThatTask) {
    Engine::LogCapture log;
    int destroyed = 0;
    int resumed = 0;
    host_->StartCoroutine(Throws(&destroyed));
    Engine::Coroutine other = host_->StartCoroutine(Forever(&destroyed, &resumed));
    Application::RunFrames(2);
    // The count is 1 because just the throwing task's frame is gone; the guard in Forever has not
    // run.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(other.isRunning());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "bad bounce"));
}

// Holds the operation by shared_ptr, so it stays alive for as long as the task waits on it.
Task AwaitOperation(std::shared_ptr<Engine::AsyncOperation> op, int* resumedAt) {
    co_await op;
    *resumedAt = Time::frameCount();
}

Task AwaitCondition(std::function<bool()> until, Lines* out) {
    co_await Engine::WaitUntil(until);
    out->push_back(At("until"));
    // Capturing until by reference works because the parameter lives in this coroutine's frame,
    // which outlasts the wait.
    co_await Engine::WaitWhile([&until] { return !until(); });
    out->push_back(At("while"));
}

TEST_F(Coroutines, OperationsAndConditionsResumeTheFrameAfter) {
    auto op = std::make_shared<Engine::AsyncOperation>();
    int resumedAt = 0;
    host_->StartCoroutine(AwaitOperation(op, &resumedAt));
    Application::RunFrames(3);
    op->Finish();  // between frames 3 and 4
    Application::RunFrames(3);
    EXPECT_EQ(resumedAt, 4);

    bool flag = false;
    Lines seen;
    host_->StartCoroutine(AwaitCondition([&] { return flag; }, &seen));
    Application::RunFrames(2);
    flag = true;
    Application::RunFrames(2);
    // Six frames ran in the first half and two more before the flag was set, so the next pass is
    // frame 9.
    EXPECT_EQ(seen, (Lines{"until@9", "while@9"}));  // a wait whose condition is met at once does not suspend
}

Task WaitForOther(Engine::Coroutine other, Lines* out) {
    co_await other;
    out->push_back(At("other ended"));
}

Task TwoFrames() {
    co_await Engine::WaitForNextFrame();
    co_await Engine::WaitForNextFrame();
}

TEST_F(Coroutines, AwaitingAHandleWaitsForThatTask) {
    Lines seen;
    Engine::Coroutine two = host_->StartCoroutine(TwoFrames());
    host_->StartCoroutine(WaitForOther(two, &seen));
    Application::RunFrames(4);
    EXPECT_EQ(seen, (Lines{"other ended@2"}));  // in the pass where the other one ends
}

TEST_F(Coroutines, StartOnAnInactiveObjectIsRefused) {
    Engine::LogCapture log;
    host_->gameObject()->SetActive(false);
    int destroyed = 0;
    int resumed = 0;
    Engine::Coroutine c = host_->StartCoroutine(Forever(&destroyed, &resumed));
    EXPECT_FALSE(c);
    EXPECT_EQ(destroyed, 0);  // the frame never ran, so its locals never existed
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Coroutine couldn't be started because the the game object 'H' is inactive!"));
    EXPECT_EQ(Engine::CoroutineScheduler::runningCount(), 0u);
}

TEST_F(Coroutines, ResetDestroysSuspendedFramesOnce) {
    int destroyed = 0;
    int resumed = 0;
    host_->StartCoroutine(NestedForever(&destroyed, &resumed));
    host_->StartCoroutine(Forever(&destroyed, &resumed));
    Application::RunFrame();
    Application::Reset();
    // Two guards from the nested pair and one from the single task make 3. The second Reset must
    // leave that number alone, since no frame may be destroyed twice.
    EXPECT_EQ(destroyed, 3);
    Application::Reset();
    EXPECT_EQ(destroyed, 3);
}

}  // namespace

}  // namespace CoroutineTestLocal

}  // namespace EngineTest
