#pragma once

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/MonoBehaviour.h"
#include "match/camera/CameraLinks.h"

#include <cmath>
#include <cstdint>

namespace Match {

// The easing curve of the camera glides: an arctangent that reaches 1 only through the clamp of
// the interpolation (raw values at 0 and 1 are -0.0019 and 1.0019).
inline float CameraEase(float t) {
    return 0.5f + 0.5f * std::atan(Engine::Mathf::PI * t - Engine::Mathf::PI / 2.0f);
}

// A timed glide of one value of type T on the fixed step: idle while duration is 0, waits out
// the delay, then applies lerp(orig, target, k) until the duration has run. Subclasses say what
// the value acts on.
template <class T>
class SmoothEaser : public Engine::MonoBehaviour {
public:
    void Stop() {
        playbackTime = 0.0f;
        delay = 0.0f;
        duration = 0.0f;
        RetakeHooks();
    }
    bool isRunning() const { return duration > 0.0f; }

    void FixedUpdate() override {
        // Idle first: an idle glide, nearly every step, asks nothing of the camera.
        if (duration <= 0.0f || CameraPaused() || !HasSubject()) return;
        playbackTime += Engine::Time::fixedDeltaTime();
        if (delay > playbackTime) return;
        Apply(Engine::Mathf::Clamp01(CameraEase((playbackTime - delay) / duration)));
        if (duration <= playbackTime - delay) Stop();
    }

    T target{};
    T orig{};
    bool smooth = true;  // kept for the scene files; the glide always eases
    // Written through Start and Stop only, which tell the loop whether the glide is set.
    float delay = 0.0f;
    float duration = 0.0f;
    float playbackTime = 0.0f;

protected:
    // The fixed step only while a glide is set, which Start and Stop tell the loop: an idle
    // glide is not called, and one started during the fixed step keeps its place in it.
    std::uint32_t TakenHooks() const override { return duration > 0.0f ? AllHooks : AllHooks & ~FixedUpdateHook; }

    using Engine::MonoBehaviour::Start;
    void Start(T from, T to, float fDelay, float fDuration) {
        orig = from;
        target = to;
        delay = fDelay;
        duration = fDuration;
        playbackTime = 0.0f;
        RetakeHooks();
    }
    virtual bool HasSubject() const = 0;
    // k is already clamped to 0..1.
    virtual void Apply(float k) = 0;
};

}  // namespace Match
