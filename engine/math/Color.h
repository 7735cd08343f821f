/*
 * Defines the float colour value used for arithmetic, blending and conversion, with most
 * operations constexpr and inline. Arithmetic works channel by channel, alpha included, and never
 * clamps, so results can leave [0, 1] and stay that way until something such as Lerp's factor or a
 * byte conversion limits them. Comparison goes through Vector4, which makes the two types share
 * one equality rule.
 */
#pragma once

#include "engine/math/Vector4.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Engine {

// A linear RGBA colour in floats, not clamped (HDR values pass through). Equality is approximate,
// as for Vector4, which it converts to and from implicitly.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha defaults to 0, so a default-constructed colour equals clear, not black. The
    // three-channel constructor sets alpha to 1 instead.
    float a = 0.0f;

    // Only declared here, because Color is still incomplete inside its own body; the inline
    // constexpr definitions follow the class.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    // Not pure yellow: (1, 0.92, 0.016).
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    // Maps x, y, z, w to r, g, b, a in that order; the conversion operator below must keep the
    // same order for a round trip to hold.
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    // Throws std::out_of_range past index 3.
    float operator[](int index) const;
    // The reference points into this colour, so it must not outlive it.
    float& operator[](int index);

    // The weights add up to 1, so a grey keeps its own value. Alpha is not used.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The sRGB transfer on r, g and b; alpha unchanged.
    Color linear() const;
    Color gamma() const;
    // Alpha is left out. RGBToHSV takes this as V, so V exceeds 1 for HDR colours.
    constexpr float maxColorComponent() const;

    // "RGBA(1.000, 0.000, 0.000, 1.000)" by default.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    static Color Lerp(Color a, Color b, float t);
    static constexpr Color LerpUnclamped(Color a, Color b, float t);
    // H, S and V in [0, 1]; with hdr false the result is clamped to [0, 1].
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);
    // The source's alpha is lost; a caller that converts back must restore it.
    static void RGBToHSV(Color rgbColor, float& H, float& S, float& V);
};

// Alpha is added too: the sum of two opaque colours has alpha 2.
constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
// Multiplying by white changes nothing, so a colour works as a tint; alphas multiply as well.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color operator*(Color a, float d) { return {a.r * d, a.g * d, a.b * d, a.a * d}; }
constexpr Color operator*(float d, Color a) { return {a.r * d, a.g * d, a.b * d, a.a * d}; }
constexpr Color operator/(Color a, float d) { return {a.r / d, a.g / d, a.b / d, a.a / d}; }
constexpr Color& operator+=(Color& a, Color b) { return a = a + b; }
constexpr Color& operator-=(Color& a, Color b) { return a = a - b; }
constexpr Color& operator*=(Color& a, Color b) { return a = a * b; }
constexpr Color& operator*=(Color& a, float d) { return a = a * d; }
// Being approximate, this is not transitive: a may equal b and b equal c while a differs from c.
// Don't use it to key or group colours.
constexpr bool operator==(Color a, Color b) { return Vector4(a) == Vector4(b); }
constexpr bool operator!=(Color a, Color b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, Color c);

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// These are 235 / 255 and 4 / 255, so the colour converts to the bytes 255, 235, 4.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Differs from black only in alpha, which matters when blending towards it.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr float Color::maxColorComponent() const {
    const float rg = r > g ? r : g;
    return rg > b ? rg : b;
}

// A t outside [0, 1] extrapolates: from 0 to 1 with t = 1.5 a channel gives 1.5. Lerp clamps t
// before calling this.
constexpr Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace Engine
