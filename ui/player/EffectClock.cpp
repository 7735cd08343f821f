/*
 * Measures the longest clip under an object and tells whether closeTime seconds have passed since
 * Start; the caller sets closeTime itself.
 */
#include "ui/player/EffectClock.h"

#include "engine/animation/Animation.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

#include <algorithm>

float EffectClock::LongestClip(const Engine::GameObject* root) {
    float longest = 0.0f;
    if (!root) return longest;
    for (const Engine::Animation* animation : root->GetComponentsInChildren<Engine::Animation>(true)) {
        for (const Engine::AnimationState* state : animation->GetStates()) longest = std::max(longest, state->length());
    }
    return longest;
}

void EffectClock::Start() { startTime = Engine::Time::unscaledTimeAsDouble(); }

// A closeTime of 0, as LongestClip gives for null or no animations, is over at once.
bool EffectClock::IsOver() const { return Engine::Time::unscaledTimeAsDouble() - startTime >= closeTime; }
