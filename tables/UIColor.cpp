/*
 * Converts colours between floats, clamped bytes and hexadecimal markup. Float input is scaled and
 * truncated to int first, then takes the same clamping path as int input.
 */
#include "tables/UIColor.h"

#include "base/Format.h"
#include "tables/Utility.h"

#include <algorithm>
#include <cmath>
#include <limits>

UIColor::UIColor(float r, float g, float b, float a) { Set(Truncate(r), Truncate(g), Truncate(b), Truncate(a)); }

void UIColor::Set(int r, int g, int b, int a) {
    r_ = Clamp(r);
    g_ = Clamp(g);
    b_ = Clamp(b);
    a_ = Clamp(a);
}

Engine::Color UIColor::ToColor() const {
    return Engine::Color(r_ / 255.0f, g_ / 255.0f, b_ / 255.0f, a_ / 255.0f);
}

std::string UIColor::ToString() const { return Text::Format("{0:X2}{1:X2}{2:X2}", r_, g_, b_); }

std::string UIColor::ToString(std::string_view contents) const {
    return Text::Format("[{0:X2}{1:X2}{2:X2}]{3}[-]", r_, g_, b_, contents);
}

std::string UIColor::ToString(int stringId) const { return ToString(Manage::Utility::GetString(stringId)); }

// The clamp has to precede the narrowing: 256 cast directly to a byte would wrap to 0, but here it
// gives 255.
uint8_t UIColor::Clamp(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

int UIColor::Truncate(float value) {
    // NaN reads as 0 and huge values saturate before the int conversion, which would be undefined.
    const float scaled = value * 255.0f;
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(scaled)) return 0;
    // 256 and -1 lie just outside the byte range, so Clamp turns them into 255 and 0.
    if (scaled >= 256.0f) return 256;
    if (scaled <= -1.0f) return -1;
    // Drops the fraction: 0.5 scales to 127.5 and gives 127.
    return static_cast<int>(scaled);
}
