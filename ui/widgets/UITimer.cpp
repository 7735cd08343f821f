#include "ui/widgets/UITimer.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"

#include <utility>

VESK_COMPONENT(UITimer, "UITimer", Engine::MonoBehaviour) { f.Field("text_Timer", &UITimer::text_Timer); }

void UITimer::Active(float time_sec, std::function<void()> callback) {
    // A restart replaces the running countdown instead of running a second one beside it.
    StopCoroutine(countdown_);
    expireTimer = ExpireTimer();
    expireTimer.Active(time_sec);
    onExpire = std::move(callback);
    countdown_ = StartCoroutine(Countdown(++runs_));
    // A countdown that found the time run out at its first step has already ended idle.
    isStart = countdown_.isRunning();
}

void UITimer::ShowRemainTime() {
    UIUtil::SetText(text_Timer.get(), expireTimer.GetRemainTimeToString());
}

Engine::Task UITimer::Countdown(unsigned run) {
    if (!expireTimer.isExpire()) {
        co_await Engine::WaitForEndOfFrame();
        while (isStart) {
            ShowRemainTime();
            if (expireTimer.isExpire()) break;
            co_await Engine::WaitForEndOfFrame();
        }
    }
    if (isStart && onExpire) {
        const std::function<void()> call = onExpire;
        call();
    }
    // A callback that started the timer again owns the flag now.
    if (runs_ == run) isStart = false;
}
