#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Object;

// A handle to a tween or a sequence. Copies name the same tween. Once the tween is killed or
// has completed, the handle reads as inactive and its calls do nothing; an empty handle too.
// The setters return the handle so they chain after a factory of Tweening.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshoot = EaseCurve::DefaultOvershoot);
    Tween& SetDelay(float seconds);
    // loops < 0: endless. Endless tweens never complete.
    Tween& SetLoops(int loops, TweenLoopType type = TweenLoopType::Restart);
    // True: counts unscaled time (runs while the time scale is 0).
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTarget(Object* target);
    // Rounds the value to whole units at every step.
    Tween& SetSnapping(bool snapping);
    // The end is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds run, the delay excluded; 0 before the start.
    float Elapsed() const;
    float Duration() const;
    int CompletedLoops() const;

    const std::shared_ptr<TweenCore>& core() const { return core_; }

private:
    TweenCore* Live() const { return core_ && !core_->killed ? core_.get() : nullptr; }

    std::shared_ptr<TweenCore> core_;
};

}  // namespace Engine
