/*
 * Samples a colour over 0..1 from two separate key lists, one for colour and one for alpha.
 * SetKeys leaves both lists non-empty and sorted by time, and Sample relies on both when it reads
 * front() and walks the pairs. Evaluate clamps the time and overwrites the alpha of the colour
 * keys with the one from the alpha keys.
 */
#include "engine/ui/ColorGradient.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Engine {

namespace {

// The value of keys (sorted by time) at t: held flat before the first and after the last key.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, Get get) {
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            // Alphas 0 at 0.2 and 1 at 0.6, read at 0.3, give f = 0.25 and so 0.25.
            return get(a) + (get(b) - get(a)) * f;
        }
    }
    return get(keys.back());
}

}  // namespace

ColorGradient::ColorGradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void ColorGradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty()) colorKeys = {{Color::white, 0.0f}};
    if (alphaKeys.empty()) alphaKeys = {{1.0f, 0.0f}};
    // Stable, so keys with equal times keep the caller's order, which decides the two sides of a
    // hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color ColorGradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color c = Sample(colorKeys_, t, [](const GradientColorKey& k) { return k.color; });
    c.a = Sample(alphaKeys_, t, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace Engine
