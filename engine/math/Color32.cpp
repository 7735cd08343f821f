/*
 * Converts float colours to bytes and blends, indexes and prints the byte form. The two ways into
 * a byte differ: conversion rounds to nearest, while blending drops the fraction, so blending
 * bytes and converting a blended Color can differ by one.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Casting NaN to an integer is undefined, so it is caught before the arithmetic.
    if (std::isnan(channel)) return 0;
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

// Truncates towards zero, as the byte cast of a blend does; out-of-range blends are clamped.
std::uint8_t Blend(std::uint8_t a, std::uint8_t b, float t) {
    // The bytes are promoted to int before subtracting, so b - a may be negative: from 200 to 100
    // at t = 0.25 gives 200 - 25 = 175.
    const float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
    // Written as a negated test so that NaN also ends at 0.
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255 : static_cast<std::uint8_t>(v);
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::uint8_t Color32::operator[](int index) const {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color32 index!");
    }
}

std::uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color32 index!");
    }
}

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// With t outside [0, 1] each channel stops at 0 or 255 on its own, so the hue may shift.
Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

std::ostream& operator<<(std::ostream& out, Color32 c) { return out << c.ToString(); }

}  // namespace Engine
