/*
 * Passes a nested await to the scheduler, which picks the coroutine to resume next.
 */
#include "engine/task/Task.h"

#include "engine/task/CoroutineScheduler.h"

namespace Engine {

std::coroutine_handle<> Task::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    return CoroutineScheduler::PushNested(child, parent);
}

}  // namespace Engine
