#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/platform/DateTime.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"

#include <functional>

// A countdown in whole seconds of game time: a tick at once with fixedSec seconds left and
// then every second down to none left, followed by the time-over callback.
class CustomTimerEx : public Engine::MonoBehaviour {
public:
    void StartTimer(int fixedSec, std::function<void()> timeOverEvent, std::function<void()> tickEvent);
    // Stops the countdown and sets the remaining time to zero.
    void Clear();
    void Stop() { Clear(); }

    Engine::TimeSpan time;  // the time left

private:
    Engine::Task Countdown(int fixedSec, std::function<void()> timeOverEvent, std::function<void()> tickEvent,
                           unsigned run);

    Engine::Coroutine timer_;
    unsigned runs_ = 0;  // each Clear ends the countdown that was running
};
