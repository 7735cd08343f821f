#pragma once

#include "tables/ExpireTimer.h"

#include <functional>

// Runs a callback when its wall-clock period has run out, once or repeatedly. The owner polls
// Action every frame; a repeating timer that was not polled for a while fires once, and the
// next period counts from the firing. The owner must not destroy the timer inside its action.
class ActionTimer {
public:
    ActionTimer(int timeSec, std::function<void()> action, bool isRepeat);

    // Arms again for timeSec seconds with a new action; the repeat flag stays.
    void Refresh(int timeSec, std::function<void()> action);
    // Never true for a period below one second.
    bool isExpire() const;
    void Action();

    int timeSec = 0;
    bool isStart = false;
    bool isRepeat = false;
    ExpireTimer remainTimer;
    std::function<void()> action;

private:
    void Expire();

    unsigned refreshes_ = 0;  // tells a re-arm by the action from a spent timer
};
