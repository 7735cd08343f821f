/*
 * Polls a countdown and runs the action once it is over; a one-shot timer then empties itself,
 * while a repeating one starts the next period.
 */
#include "core/timers/ActionTimer.h"

#include <utility>

ActionTimer::ActionTimer(int timeSec, std::function<void()> action, bool isRepeat)
    : timeSec(timeSec), isStart(true), isRepeat(isRepeat), action(std::move(action)) {
    remainTimer.Active(timeSec);
}

void ActionTimer::Refresh(int newTimeSec, std::function<void()> newAction) {
    timeSec = newTimeSec;
    action = std::move(newAction);
    isStart = true;
    remainTimer.Active(timeSec);
    ++refreshes_;
}

bool ActionTimer::isExpire() const { return timeSec >= 1 && remainTimer.isExpire(); }

void ActionTimer::Action() {
    if (!isStart || timeSec <= 0) return;
    if (!remainTimer.isExpire()) return;
    // A one-shot action may call Refresh: the count then differs, say 1 against 0, and Expire is
    // skipped so the new period survives.
    const unsigned refreshesBefore = refreshes_;
    if (action) {
        // A copy runs, so an action that re-arms the timer with another action is not
        // replaced while it runs.
        const std::function<void()> run = action;
        run();
    }
    if (isRepeat) {
        isStart = true;
        remainTimer.Active(timeSec);
    } else if (refreshes_ == refreshesBefore) {
        Expire();
    }
}

void ActionTimer::Expire() {
    // A period of 0 keeps Action and isExpire quiet until Refresh sets a new one.
    timeSec = 0;
    isStart = false;
    action = nullptr;
    remainTimer.Active(0);
}
