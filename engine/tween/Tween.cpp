/*
 * Implements the handle through which callers set up and control a tween held in a shared
 * TweenCore. Changes go through Live, which gives null for an empty handle or a killed tween, so
 * such calls do nothing but still chain. Settings that shape the timing or the start value are
 * taken only before the tween starts, while the others can change as it runs.
 */
#include "engine/tween/Tween.h"

#include "engine/object/Object.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* c = Live()) {
        c->ease = ease;
        c->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Live(); c && !c->started) c->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, TweenLoopType type) {
    if (auto* c = Live(); c && !c->started) {
        // Any negative count becomes the endless mark -1. Zero is stored as it is, and LoopCount
        // treats it as one loop.
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto* c = Live()) c->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (auto* c = Live()) c->SetTarget(target);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (auto* c = Live()) c->snapping = snapping;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // The flag is read once, in Startup, when the end value is worked out from the start.
    if (auto* c = Live(); c && !c->started) c->relative = relative;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* c = Live()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* c = Live()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* c = Live()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* c = Live()) c->Kill(complete);
}

void Tween::Complete() {
    if (auto* c = Live()) c->Complete();
}

void Tween::Pause() {
    if (auto* c = Live()) c->paused = true;
}

void Tween::Play() {
    if (auto* c = Live()) c->paused = false;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    const auto* c = Live();
    // A tween in a sequence can be completed without being killed, so Live alone does not tell
    // that it has finished.
    return c && !c->paused && !c->completed;
}

// Reads the core directly, because a tween that completes on its own is also killed and Live would
// hide it.
bool Tween::IsComplete() const { return core_ && core_->completed; }

float Tween::Elapsed() const {
    if (!core_ || !core_->started) return 0.0f;
    // With a delay of 0.5, position 3 gives 2.5.
    const float t = core_->position - core_->delay;
    return t > 0.0f ? t : 0.0f;
}

// The length of one loop, without the delay.
float Tween::Duration() const { return core_ ? core_->duration : 0.0f; }

int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

}  // namespace Engine
