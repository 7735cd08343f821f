/*
 * Marks an operation as done once and calls its handlers.
 */
#include "engine/task/AsyncOperation.h"

#include "engine/loop/Time.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    if (done_) {
        handler(*this);
        return;
    }
    completed_.push_back(std::move(handler));
}

void AsyncOperation::Finish() {
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    completedFrame_ = Time::frameCount();
    // Detached first: done_ is already set, so a handler added during the loop runs immediately.
    auto handlers = std::move(completed_);
    completed_.clear();
    for (auto& h : handlers) h(*this);
}

}  // namespace Engine
