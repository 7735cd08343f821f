/*
 * Runs the clock of a tween: a time that includes the delay becomes a loop index and a time inside
 * that loop, which the subclass applies. Goto, Advance and Complete all end in GotoImpl, which
 * starts the tween, applies the value and then raises the callbacks. Since a callback may kill the
 * tween, the killed flag is tested again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

float TweenCore::FullDuration() const {
    if (IsEndless()) return std::numeric_limits<float>::infinity();
    // A delay of 0.5 and three loops of 2 seconds give 6.5.
    return delay + std::max(duration, 0.0f) * static_cast<float>(LoopCount());
}

float TweenCore::EasedRatio(int loopIndex, float localTime) const {
    float ratio = duration > 0.0f ? Mathf::Clamp01(localTime / duration) : 1.0f;
    // Mirrored before easing, so a backward loop retraces the same curve.
    if (!IsForwardLoop(loopIndex)) ratio = 1.0f - ratio;
    return EaseCurve::Evaluate(ease, ratio, overshoot);
}

// The last loop decides where the value rests: a Yoyo tween of two loops ends at its start value.
void TweenCore::ApplyFinal() { ApplyLoopTime(LoopCount() - 1, std::max(duration, 0.0f)); }

void TweenCore::Goto(float time) { GotoImpl(time, false); }

void TweenCore::GotoImpl(float time, bool forceEnd) {
    if (killed) return;
    const float previous = position;
    position = time;
    if (time < delay && !forceEnd) {
        // Only a sequence moves a tween back before its start: show the start again, once.
        if (started && previous >= delay) {
            ApplyLoopTime(0, 0.0f);
            completed = false;
            completedLoops = 0;
        }
        return;
    }
    if (!started) {
        started = true;
        Startup();
        Call(onStart);
        if (killed) return;
    }
    const int count = LoopCount();
    bool done = forceEnd;
    int loopIndex = 0;
    float local = 0.0f;
    if (!done) {
        const float t = time - delay;
        // A zero or negative duration has nothing to run through: it ends at once.
        if (duration <= 0.0f || (!IsEndless() && t >= duration * static_cast<float>(count))) {
            done = true;
        } else {
            const double loopsRun = std::floor(static_cast<double>(t) / duration);
            // With duration 2 and three loops, t = 4.5 gives loop 2 and local time 0.5. The limit
            // keeps the cast within int when an endless tween runs very long.
            loopIndex = static_cast<int>(std::min(loopsRun, static_cast<double>(std::numeric_limits<int>::max() - 1)));
            local = t - static_cast<float>(loopIndex) * duration;
        }
    }
    // A tween of a sequence that stays past its end leaves the value to the others.
    if (done && completed) return;
    if (done) {
        ApplyFinal();
    } else {
        ApplyLoopTime(loopIndex, local);
    }
    if (killed) return;
    Call(onUpdate);
    const int passed = done ? count : loopIndex;
    // Moving back lowers the count, so loops passed again raise their step callbacks again.
    if (passed < completedLoops) completedLoops = passed;
    // One long step can pass several loops, and each gets its own call.
    while (completedLoops < passed && !killed) {
        ++completedLoops;
        Call(onStepComplete);
    }
    if (!done) {
        completed = false;
        return;
    }
    if (completed || killed) return;
    // Set before the callback, so a Complete call from inside it returns at once.
    completed = true;
    Call(onComplete);
    if (!inSequence && !killed) {
        killed = true;
        Call(onKill);
    }
}

void TweenCore::Complete() {
    if (killed || IsEndless() || completed) return;
    // Forcing the end avoids the comparison with the total length, which rounding could miss.
    GotoImpl(FullDuration(), true);
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete) Complete();
    // Completing a tween outside a sequence has already killed it and raised onKill, which must
    // not run twice.
    if (killed) return;
    killed = true;
    Call(onKill);
}

}  // namespace Engine
