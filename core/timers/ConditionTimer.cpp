/*
 * Initialize comes before AddAction, and OnStart arms the timer that OnUpdate polls; a poll that
 * finds the time up leads to OnAction, which starts the next day's wait on the same timer.
 */
#include "core/timers/ConditionTimer.h"

#include <algorithm>
#include <utility>

void ConditionTimer::Initialize() {
    if (!actions_) actions_.emplace();
    actions_->clear();
}

void ConditionTimer::Destroy() {
    actions_.reset();
    timer_.reset();
}

void ConditionTimer::OnStart(int timeSec) {
    // A second start keeps the running wait, and a new timeSec counts after Destroy has dropped
    // the timer.
    if (timer_) return;
    timer_ = std::make_shared<ActionTimer>(timeSec, [this] { OnAction(); }, false);
}

void ConditionTimer::OnUpdate() {
    if (const std::shared_ptr<ActionTimer> polled = timer_) polled->Action();
}

void ConditionTimer::AddAction(Action entry) {
    if (actions_) actions_->push_back(std::move(entry));
}

void ConditionTimer::RemoveAction(Type type) {
    if (!actions_) return;
    std::erase_if(*actions_, [type](const Action& entry) { return entry.type == type; });
}

void ConditionTimer::OnAction() {
    if (actions_) {
        // A snapshot: an action may add or remove actions.
        const std::vector<Action> firing = *actions_;
        // The copy runs to its end even when an action destroys the list.
        for (const Action& entry : firing) entry.OnAction();
    }
    // Re-armed from inside the firing, so the one-shot timer is not spent.
    if (timer_ && timer_->isExpire()) timer_->Refresh(DaySeconds, [this] { OnAction(); });
}
