#pragma once

#include "engine/task/Wait.h"

#include <memory>

namespace Engine {

struct CoroutineRunner;

// The handle StartCoroutine returns. Empty when nothing was started; it outlives the task
// safely (it then reads as not running).
class Coroutine {
public:
    Coroutine() = default;

    bool isRunning() const;
    explicit operator bool() const { return !runner_.expired(); }

    // Waits until the task has ended (or was stopped).
    class Awaiter : public WaitBase {
    public:
        explicit Awaiter(std::weak_ptr<CoroutineRunner> runner) : WaitBase(Phase::Frame), runner_(std::move(runner)) {}
        bool await_ready() const noexcept;
        bool KeepWaiting() const override;

    private:
        std::weak_ptr<CoroutineRunner> runner_;
    };
    Awaiter operator co_await() const { return Awaiter(runner_); }

private:
    friend class CoroutineScheduler;
    explicit Coroutine(std::weak_ptr<CoroutineRunner> runner) : runner_(std::move(runner)) {}

    std::weak_ptr<CoroutineRunner> runner_;
};

}  // namespace Engine
