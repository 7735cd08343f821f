#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Engine {

// An RGBA colour in bytes. From a Color, each channel is clamped to [0, 1], scaled by 255 and
// rounded to the nearest byte (halves to even); to a Color, each byte is divided by 255.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Throws std::out_of_range past index 3.
    std::uint8_t operator[](int index) const;
    std::uint8_t& operator[](int index);

    // "RGBA(255, 0, 0, 255)".
    std::string ToString() const;

    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);
};

// Exact, byte by byte. Compare as Color for the approximate rule.
constexpr bool operator==(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
constexpr bool operator!=(Color32 a, Color32 b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, Color32 c);

}  // namespace Engine
