#pragma once

#include "engine/task/AsyncOperation.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

// Base of the things a task can wait for. The scheduler keeps a pointer to the awaiter while
// the task is suspended (it lives in the task's frame) and asks it each pass whether to keep
// waiting; waits of the fixed and end-of-frame phases end at their pass.
class WaitBase {
public:
    enum class Phase { Frame, EndOfFrame, FixedUpdate };

    explicit WaitBase(Phase phase) : phase_(phase) {}
    virtual ~WaitBase() = default;

    Phase phase() const { return phase_; }
    virtual bool KeepWaiting() const { return false; }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}

protected:
    // Called when a task begins to wait, so one awaiter can be awaited again and again.
    virtual void Begin() {}

private:
    Phase phase_;
};

// The original's `yield return null`: resumes after the updates of the next frame.
class WaitForNextFrame : public WaitBase {
public:
    WaitForNextFrame() : WaitBase(Phase::Frame) {}
    bool KeepWaiting() const override;

protected:
    void Begin() override;

private:
    int frame_ = 0;
};

// Seconds of scaled time; never ends while the time scale is 0.
class WaitForSeconds : public WaitBase {
public:
    explicit WaitForSeconds(float seconds) : WaitBase(Phase::Frame), seconds_(seconds) {}
    bool KeepWaiting() const override;

protected:
    void Begin() override;

private:
    float seconds_;
    double until_ = 0.0;
    int frame_ = 0;
};

// Seconds of unscaled time.
class WaitForSecondsRealtime : public WaitBase {
public:
    explicit WaitForSecondsRealtime(float seconds) : WaitBase(Phase::Frame), seconds_(seconds) {}
    bool KeepWaiting() const override;

protected:
    void Begin() override;

private:
    float seconds_;
    double until_ = 0.0;
    int frame_ = 0;
};

class WaitForEndOfFrame : public WaitBase {
public:
    WaitForEndOfFrame() : WaitBase(Phase::EndOfFrame) {}
};

class WaitForFixedUpdate : public WaitBase {
public:
    WaitForFixedUpdate() : WaitBase(Phase::FixedUpdate) {}
};

// Goes on at once when the condition already holds; otherwise checks it once a frame.
class WaitUntil : public WaitBase {
public:
    explicit WaitUntil(std::function<bool()> predicate) : WaitBase(Phase::Frame), predicate_(std::move(predicate)) {}
    bool await_ready() const { return !predicate_ || predicate_(); }
    bool KeepWaiting() const override { return predicate_ && !predicate_(); }

private:
    std::function<bool()> predicate_;
};

class WaitWhile : public WaitBase {
public:
    explicit WaitWhile(std::function<bool()> predicate) : WaitBase(Phase::Frame), predicate_(std::move(predicate)) {}
    bool await_ready() const { return !predicate_ || !predicate_(); }
    bool KeepWaiting() const override { return predicate_ && predicate_(); }

private:
    std::function<bool()> predicate_;
};

// Resumes in the frame after the operation is done; a null operation does not wait.
class WaitForOperation : public WaitBase {
public:
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : WaitBase(Phase::Frame), op_(std::move(op)) {}
    bool await_ready() const noexcept { return !op_; }
    bool KeepWaiting() const override;

private:
    std::shared_ptr<AsyncOperation> op_;
};

inline WaitForOperation operator co_await(std::shared_ptr<AsyncOperation> op) { return WaitForOperation(std::move(op)); }

}  // namespace Engine
