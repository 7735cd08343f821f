#pragma once

namespace Engine {
class GameObject;
}

// The hold of an effect box: it may close once the longest clip of the animations under it
// has run since the effect began. Runs on the unscaled clock.
class EffectClock {
public:
    // Seconds of the longest clip of every legacy animation under the object, inactive ones too.
    static float LongestClip(const Engine::GameObject* root);

    void Start();
    bool IsOver() const;

    double startTime = 0.0;
    float closeTime = 0.0f;
};
