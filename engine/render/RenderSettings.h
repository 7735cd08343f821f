#pragma once

#include "engine/math/Color.h"

namespace Engine {

// The scene-wide render state the game sets: the ambient light colour.
class RenderSettings {
public:
    static Color ambientLight() { return ambientLight_; }
    static void SetAmbientLight(Color value) { ambientLight_ = value; }
    // Back to the defaults, between runs.
    static void Reset() { ambientLight_ = DefaultAmbient; }

private:
    static constexpr Color DefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};
    static inline Color ambientLight_ = DefaultAmbient;
};

}  // namespace Engine
