#pragma once

#include "engine/object/MonoBehaviour.h"

#include <functional>

namespace Unit {

// One number interpolated from a start to an end value in real time (unscaled by the game's
// time scale), reporting every step and the end (counters, gauges).
class TweenValue : public Engine::MonoBehaviour {
public:
    TweenValue() = default;
    // A copy starts idle, without the callbacks of the original.
    TweenValue(const TweenValue& other) : MonoBehaviour(other) {}
    TweenValue& operator=(const TweenValue&) = delete;

    float timeValue() const { return timeValue_; }
    float startValue() const { return startValue_; }
    float endValue() const { return endValue_; }
    float deltaValue() const { return deltaValue_; }
    bool isPlaying() const { return isPlaying_; }

    // A time of 0 or less finishes on the next frame.
    void Play(float startValue, float endValue, float time);
    void Stop() { isPlaying_ = false; }
    void Reset();

    void Update() override;

    std::function<void(float)> onPlaying;
    std::function<void(float)> onFinish;

private:
    float timeValue_ = 0.0f;
    float startValue_ = 0.0f;
    float endValue_ = 0.0f;
    float deltaValue_ = 0.0f;
    bool isPlaying_ = false;
    bool instant_ = false;
};

}  // namespace Unit
