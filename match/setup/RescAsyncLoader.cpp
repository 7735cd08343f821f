/*
 * Runs the queued load steps as a coroutine on a scene object, with a frame's wait between tries.
 * Loading checks the host and starts the task; LoadTask then walks the list, and isDone_ and
 * loadCount_ are how the progress shows outside it.
 */
#include "match/setup/RescAsyncLoader.h"

#include "engine/object/GameObject.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Wait.h"

namespace Match {

bool RescAsyncLoader::Loading() {
    Engine::MonoBehaviour* host = gcLoad_.get();
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        Engine::Debug::LogError("[LOAD.A] game resc load has no active scene object to run on.");
        return false;
    }
    // The cast needs a live shared owner; the pointer then moves into the task as its own share.
    std::shared_ptr<RescAsyncLoader> self = std::static_pointer_cast<RescAsyncLoader>(weak_from_this().lock());
    if (!self) {
        Engine::Debug::LogError("[LOAD.A] game resc loader is not shared; the load task cannot keep it.");
        return false;
    }
    return static_cast<bool>(host->StartCoroutine(LoadTask(std::move(self))));
}

Engine::Task RescAsyncLoader::LoadTask(std::shared_ptr<RescAsyncLoader> self) {
    LOG("[LOAD.A] {0} : game resc({1:00}) loadB starting.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", Now(),
        self->rescCount());
    self->isDone_ = false;
    self->loadCount_ = 0;
    co_await Engine::WaitForNextFrame();

    std::size_t i = 0;
    int tries = 0;
    while (i < self->rescList_.size()) {
        const std::shared_ptr<IGameResc> step = self->rescList_[i];  // a Break inside Load keeps it alive
        const bool ok = step->Load();
        ++tries;
        // With a limit of 3, a step that fails on three frames is passed on the third. Passed
        // steps count as loaded too.
        if (ok || tries >= self->retryFrameLimit_) {
            ++self->loadCount_;
            LogStep("[LOAD.A]", self->loadCount_, step->type(), ok);
            ++i;
            tries = 0;
        }
        co_await Engine::WaitForNextFrame();
    }
    LOG("[LOAD.A] {0} : game resc({1:00}) load complete.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", Now(),
        self->rescCount());
    // One more frame goes by before isDone_ turns true.
    co_await Engine::WaitForNextFrame();
    self->isDone_ = true;
}

}  // namespace Match
