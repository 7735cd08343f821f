/*
 * Runs one countdown at a time as a coroutine that is tied to the run number it was started with.
 * StartTimer clears the old run first, and Clear raises the number, so an older countdown can tell
 * that it is over.
 */
#include "core/timers/CustomTimerEx.h"

#include "tables/ExpireTimer.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"

#include <utility>

VESK_COMPONENT(CustomTimerEx, "CustomTimerEx", Engine::MonoBehaviour) {}

namespace {

constexpr Engine::TimeSpan OneSecond(Engine::TimeSpan::TicksPerSecond);

}  // namespace

void CustomTimerEx::StartTimer(int fixedSec, std::function<void()> timeOverEvent, std::function<void()> tickEvent) {
    Clear();
    // Read after Clear has raised it, or the new countdown would end at its first check.
    const unsigned run = runs_;
    timer_ = StartCoroutine(Countdown(fixedSec, std::move(timeOverEvent), std::move(tickEvent), run));
}

void CustomTimerEx::Clear() {
    ++runs_;
    StopCoroutine(timer_);
    timer_ = Engine::Coroutine();
    time = Engine::TimeSpan::Zero();
}

Engine::Task CustomTimerEx::Countdown(int fixedSec, std::function<void()> timeOverEvent,
                                      std::function<void()> tickEvent, unsigned run) {
    // One second extra, because the loop subtracts before it ticks: fixedSec 3 starts at 4 and
    // ticks at 3, 2, 1 and 0.
    time = Engine::TimeSpan(SaturatedSecondTicks(static_cast<std::int64_t>(fixedSec) + 1));
    while (true) {
        time = time - OneSecond;
        if (tickEvent) tickEvent();
        // A callback that cleared or restarted the timer ended this countdown.
        if (runs_ != run) co_return;
        if (time < OneSecond) {
            if (timeOverEvent) timeOverEvent();
            // Skipped when timeOverEvent has started a new countdown, which Clear would stop.
            if (runs_ == run) Clear();
            co_return;
        }
        co_await Engine::WaitForSeconds(1.0f);
    }
}
