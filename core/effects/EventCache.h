#pragma once

#include "core/effects/IEvent.h"

#include <cstddef>
#include <memory>
#include <vector>

// A queue that runs events one at a time, oldest first; each tells the queue when it has
// finished. The queue shares the events with whoever made them. The owner calls Update every
// frame.
class EventCache {
public:
    explicit EventCache(int capacity);
    EventCache(const EventCache&) = delete;
    EventCache& operator=(const EventCache&) = delete;

    int count() const { return static_cast<int>(cache_.size()); }
    const std::shared_ptr<IEvent>& current() const { return current_; }

    // A null event is ignored.
    void Add(std::shared_ptr<IEvent> event);
    // Starts the oldest waiting event when none runs.
    void Update();
    // Stops and forgets the running event; isAll also empties the queue.
    void Break(bool isAll);
    // Empties the queue; a running event keeps running.
    void Clear() { cache_.clear(); }

private:
    void OnFinish(IEvent* event);

    std::vector<std::shared_ptr<IEvent>> cache_;
    std::shared_ptr<IEvent> current_;
    // Finish callbacks hold it weakly: one that outlives the queue does nothing.
    std::shared_ptr<EventCache*> self_ = std::make_shared<EventCache*>(this);
};
