#include "ui/anim/TweenValue.h"

#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>

namespace Unit {

void TweenValue::Play(float startValue, float endValue, float time) {
    startValue_ = startValue;
    endValue_ = endValue;
    deltaValue_ = 0.0f;
    instant_ = !(time > 0.0f);
    timeValue_ = instant_ ? 0.0f : 1.0f / time;
    isPlaying_ = true;
}

void TweenValue::Reset() {
    isPlaying_ = false;
    timeValue_ = 0.0f;
    startValue_ = 0.0f;
    endValue_ = 0.0f;
    deltaValue_ = 0.0f;
    instant_ = false;
    onPlaying = nullptr;
    onFinish = nullptr;
}

void TweenValue::Update() {
    if (!isPlaying_) return;
    // The unscaled frame time: real time without dividing by a time scale that may be 0.
    deltaValue_ = instant_ ? 1.0f : std::min(deltaValue_ + Engine::Time::unscaledDeltaTime() * timeValue_, 1.0f);
    // At the end the value is the end value itself, so a rounding in the blend cannot keep it going.
    const float value = deltaValue_ >= 1.0f ? endValue_ : startValue_ + (endValue_ - startValue_) * deltaValue_;
    if (value == endValue_) {
        isPlaying_ = false;
        if (onFinish) onFinish(value);
    } else if (onPlaying) {
        onPlaying(value);
    }
}

}  // namespace Unit

VESK_COMPONENT(Unit::TweenValue, "Unit.TweenValue", Engine::MonoBehaviour) {}
