#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <algorithm>
#include <cstdint>

namespace Vesk::Models::Graphics {

// Colour bytes of the environment records: a channel clamped to 0..1, times 255, truncated
// (not the engine's rounding); back, each byte over 255.
inline Engine::Color32 ToColor32(Engine::Color c) {
    auto byte = [](float v) {
        const float clamped = std::clamp(v, 0.0f, 1.0f);  // NaN fails both tests below
        return static_cast<std::uint8_t>(clamped >= 0.0f && clamped <= 1.0f ? clamped * 255.0f : 0.0f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

inline Engine::Color ToColor(Engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// a + (b - a) * t, t clamped to 0..1.
inline float LerpValue(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Each byte a + (b - a) * t, truncated; t clamped to 0..1.
inline Engine::Color32 LerpBytes(Engine::Color32 a, Engine::Color32 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace Vesk::Models::Graphics
