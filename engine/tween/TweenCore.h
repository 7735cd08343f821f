#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// Restart runs each loop from the start again; Yoyo runs every second loop backwards.
enum class TweenLoopType { Restart = 0, Yoyo = 1 };

// One tween or sequence: its settings, its clock and its callbacks. Owned by the tween
// manager while it runs on its own, or by the sequence that holds it; callers see it through
// Tween handles. Time counts from creation, the delay included.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    TweenLoopType loopType = TweenLoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = EaseCurve::DefaultOvershoot;
    bool ignoreTimeScale = false;
    bool snapping = false;
    bool relative = false;

    // The object the tween works on: the tween dies silently with it, and kill by target finds it.
    Ref<Object> target;
    bool hasTarget = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool killed = false;
    bool paused = false;
    bool started = false;
    bool completed = false;
    bool inSequence = false;
    float position = 0.0f;
    int completedLoops = 0;

    void SetTarget(Object* object) {
        target = Ref<Object>(object);
        hasTarget = object != nullptr;
    }
    bool TargetLost() const { return hasTarget && !target; }
    bool IsEndless() const { return loops < 0; }
    int LoopCount() const { return loops == 0 ? 1 : loops; }
    // Delay plus every loop; infinity for an endless tween.
    float FullDuration() const;

    // Moves the clock to a time (delay included): starts the tween when its delay is over,
    // applies the value and raises the callbacks that the move passes.
    void Goto(float time);
    void Advance(float delta) { Goto(position + delta); }
    // Jumps to the end and completes; nothing for an endless tween.
    void Complete();
    // Stops it for good; completes it first when asked.
    void Kill(bool complete);

protected:
    // Reads the start value; called once, when the delay is over.
    virtual void Startup() {}
    // Applies the state at a time inside one loop (0..duration).
    virtual void ApplyLoopTime(int loopIndex, float localTime) = 0;

    // The 0..1 progress of the value at a time inside a loop: eased, mirrored on backward loops.
    float EasedRatio(int loopIndex, float localTime) const;
    bool IsForwardLoop(int loopIndex) const { return loopType != TweenLoopType::Yoyo || loopIndex % 2 == 0; }

private:
    void GotoImpl(float time, bool forceEnd);
    void ApplyFinal();
    static void Call(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

inline float TweenLerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Vector4 TweenLerp(Vector4 a, Vector4 b, float t) { return Vector4::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

// Snapping rounds every component to a whole number.
inline float TweenSnap(float v) { return Mathf::Round(v); }
inline Vector2 TweenSnap(Vector2 v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
inline Vector3 TweenSnap(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
inline Vector4 TweenSnap(Vector4 v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z), Mathf::Round(v.w)};
}
inline Color TweenSnap(Color v) { return v; }

// A tween of one value reached through a getter and a setter.
template <class V>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<V()> getter, std::function<void(V)> setter, V end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // A fixed start instead of the getter's value at start-up.
    void SetFrom(V from) {
        from_ = from;
        hasFrom_ = true;
    }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : (getter_ ? getter_() : V{});
        if (relative) end_ = start_ + end_;
    }
    void ApplyLoopTime(int loopIndex, float localTime) override {
        V value = TweenLerp(start_, end_, EasedRatio(loopIndex, localTime));
        if (snapping) value = TweenSnap(value);
        if (setter_) setter_(value);
    }

private:
    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V start_{};
    V end_{};
    V from_{};
    bool hasFrom_ = false;
};

}  // namespace Engine
