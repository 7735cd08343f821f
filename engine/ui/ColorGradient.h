#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color = Color::white;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// A colour ramp of keyed colours and alphas over 0..1, blended linearly between keys. Without
// keys of a kind it is white (opaque), as a new gradient is.
class ColorGradient {
public:
    ColorGradient();

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    // Keys are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Engine
