#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

// An RGBA colour of four bytes, as the UI theme and its text markup use it. Every constructor
// and setter clamps each component to 0..255, so a negative or oversized value never wraps.
class UIColor {
public:
    UIColor() = default;
    UIColor(int r, int g, int b) : UIColor(r, g, b, 255) {}
    UIColor(int r, int g, int b, int a) { Set(r, g, b, a); }
    // Each float times 255, truncated toward zero.
    UIColor(float r, float g, float b) : UIColor(r, g, b, 1.0f) {}
    UIColor(float r, float g, float b, float a);
    explicit UIColor(Engine::Color color) : UIColor(color.r, color.g, color.b, color.a) {}

    void Set(int r, int g, int b, int a);

    uint8_t r() const { return r_; }
    uint8_t g() const { return g_; }
    uint8_t b() const { return b_; }
    uint8_t a() const { return a_; }
    void SetR(int value) { r_ = Clamp(value); }
    void SetG(int value) { g_ = Clamp(value); }
    void SetB(int value) { b_ = Clamp(value); }
    void SetA(int value) { a_ = Clamp(value); }

    Engine::Color ToColor() const;
    static UIColor FromColor(Engine::Color color) { return UIColor(color); }

    // "RRGGBB" in upper-case hexadecimal; alpha is not written.
    std::string ToString() const;
    // "[RRGGBB]contents[-]".
    std::string ToString(std::string_view contents) const;
    // The same with the text of the string id in the current language.
    std::string ToString(int stringId) const;

    bool operator==(const UIColor&) const = default;

private:
    static uint8_t Clamp(int value);
    static int Truncate(float value);

    uint8_t r_ = 0;
    uint8_t g_ = 0;
    uint8_t b_ = 0;
    uint8_t a_ = 255;
};
