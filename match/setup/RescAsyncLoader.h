#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "match/setup/RescLoader.h"

#include <memory>

namespace Match {

// Runs the load steps one per frame in a task on a scene object, so the loading page redraws in
// between. A step that fails is tried again each frame; one that still fails after
// retryFrameLimit tries is logged as failed and passed, so a load never hangs. Make it with
// std::make_shared: the running task keeps the loader alive until it ends or its host goes.
class RescAsyncLoader : public RescLoader {
public:
    static constexpr int DefaultRetryFrameLimit = 600;

    explicit RescAsyncLoader(Engine::MonoBehaviour* gc, int retryFrameLimit = DefaultRetryFrameLimit)
        : gcLoad_(gc), retryFrameLimit_(retryFrameLimit < 1 ? 1 : retryFrameLimit) {}

    // Starts the task and answers at once. False, with an error line, when the host is gone or
    // inactive, or the loader is not held by a shared_ptr: nothing would ever finish the load.
    bool Loading() override;

    const Engine::Ref<Engine::MonoBehaviour>& gcLoad() const { return gcLoad_; }

private:
    static Engine::Task LoadTask(std::shared_ptr<RescAsyncLoader> self);

    Engine::Ref<Engine::MonoBehaviour> gcLoad_;
    int retryFrameLimit_ = DefaultRetryFrameLimit;
};

}  // namespace Match
