#pragma once

#include "tables/ExpireTimer.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"

#include <functional>

namespace Engine {
class Text;
}

// Shows the time left until an expiry in a text and calls back once at the expiry. The
// countdown runs once per frame at its end and stops with the object. Idle (isStart false)
// until Active, and again after the callback, Inactive or a disable; an idle countdown ends at
// its next step without the callback.
class UITimer : public Engine::MonoBehaviour {
public:
    void Awake() override { isStart = false; }
    void OnDisable() override { isStart = false; }

    // Restarts the countdown for time_sec seconds. A time already run out (0 or less) leaves
    // the timer idle without a callback.
    void Active(float time_sec, std::function<void()> onExpire);
    void Inactive() { isStart = false; }
    bool isExpire() const { return expireTimer.isExpire(); }

    // The label showing the remaining time, set in the scene; none shows nothing.
    Engine::Ref<Engine::Text> text_Timer;
    ExpireTimer expireTimer;
    std::function<void()> onExpire;
    bool isStart = false;

private:
    Engine::Task Countdown(unsigned run);
    void ShowRemainTime();

    Engine::Coroutine countdown_;
    unsigned runs_ = 0;
};
