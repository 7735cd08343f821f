/*
 * Runs queued events one at a time: Update moves the front event into current_, and OnFinish
 * empties that slot so that a later Update can start the next.
 */
#include "core/effects/EventCache.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <utility>

// A negative capacity would become a huge size_t, so it is raised to 0. It only reserves room and
// does not limit the queue.
EventCache::EventCache(int capacity) { cache_.reserve(static_cast<size_t>(std::max(capacity, 0))); }

void EventCache::Add(std::shared_ptr<IEvent> event) {
    if (event) cache_.push_back(std::move(event));
}

void EventCache::Update() {
    if (current_ || cache_.empty()) return;
    current_ = std::move(cache_.front());
    cache_.erase(cache_.begin());
    // Kept alive here: an event that finishes inside Active clears current_.
    const std::shared_ptr<IEvent> started = current_;
    started->Active([weak = std::weak_ptr<EventCache*>(self_)](IEvent* finished) {
        if (const auto queue = weak.lock()) (*queue)->OnFinish(finished);
    });
}

void EventCache::Break(bool isAll) {
    // The local copy keeps the event alive if its Break reports a finish and OnFinish clears
    // current_.
    if (const std::shared_ptr<IEvent> running = current_) {
        running->Break();
        current_.reset();
    }
    if (isAll) cache_.clear();
}

void EventCache::OnFinish(IEvent* event) {
    if (event != current_.get()) {
        Engine::Debug::LogError("[EVENT.CACHE] event finish error!");
        Engine::Debug::Break();
    }
    current_.reset();
}
