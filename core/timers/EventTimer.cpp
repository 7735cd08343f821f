/*
 * Polls a list of entries that own their timers. A timer that runs out calls its entry's OnAction,
 * which goes through onExpire back to the EventTimer, where the action runs and a finished entry
 * is erased. Initialize has to come before AddAction.
 */
#include "core/timers/EventTimer.h"

#include <algorithm>
#include <utility>

void EventTimer::Action::Update() {
    if (timer) timer->Action();
}

void EventTimer::Action::OnAction() {
    if (onExpire) onExpire(*this);
}

void EventTimer::Initialize() {
    if (!actions_) actions_.emplace();
    actions_->clear();
}

void EventTimer::AddAction(Type type, int expireSec, std::function<void()> action, bool isRepeat) {
    if (!actions_) return;
    auto entry = std::make_shared<Action>();
    entry->type = type;
    entry->onAction = std::move(action);
    entry->onExpire = [this](Action& expired) { OnAction(expired); };
    // The timer reaches its entry weakly: the entry owns the timer.
    entry->timer = std::make_unique<ActionTimer>(
        expireSec,
        [weak = std::weak_ptr<Action>(entry)] {
            // A strong pointer here would make a cycle of entry, timer and callback that is not
            // freed.
            if (const auto owner = weak.lock()) owner->OnAction();
        },
        isRepeat);
    actions_->push_back(std::move(entry));
}

void EventTimer::RemoveAction(Type type) {
    if (!actions_) return;
    std::erase_if(*actions_, [type](const std::shared_ptr<Action>& entry) { return entry->type == type; });
}

void EventTimer::OnUpdate() {
    if (!actions_ || actions_->empty()) return;
    // Re-checked every step: an action may add, remove or destroy the list.
    for (size_t i = 0; actions_ && i < actions_->size(); ++i) {
        // A copy, not a reference into the vector, since an action that adds an entry can move the
        // vector's storage.
        const std::shared_ptr<Action> entry = (*actions_)[i];
        entry->Update();
    }
}

void EventTimer::OnAction(Action& entry) {
    if (entry.onAction) entry.onAction();
    if (!actions_ || entry.isRepeat() || !entry.isExpire()) return;
    // Matched by address, because several entries may share a type.
    std::erase_if(*actions_, [&entry](const std::shared_ptr<Action>& held) { return held.get() == &entry; });
}
