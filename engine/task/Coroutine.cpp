/*
 * Reads a task's state through a weak pointer, so a runner that was freed counts the same as one
 * that finished.
 */
#include "engine/task/Coroutine.h"

#include "engine/task/CoroutineScheduler.h"

namespace Engine {

bool Coroutine::isRunning() const {
    auto r = runner_.lock();
    return r && !r->finished;
}

bool Coroutine::Awaiter::await_ready() const noexcept {
    auto r = runner_.lock();
    return !r || r->finished;
}

bool Coroutine::Awaiter::KeepWaiting() const {
    auto r = runner_.lock();
    return r && !r->finished;
}

}  // namespace Engine
