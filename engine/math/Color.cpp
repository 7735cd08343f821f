/*
 * Gives colours indexed access, text, colour-space transfer, blending and conversion to and from
 * hue, saturation and value. HSVToRGB and RGBToHSV are inverses built on the same six hue sectors,
 * with hue running from 0 to 1 rather than in degrees. Alpha takes no part in those two: one
 * always returns 1, the other ignores it.
 */
#include "engine/math/Color.h"

#include "engine/math/FloatFormat.h"
#include "engine/math/Mathf.h"

#include <ostream>
#include <stdexcept>

namespace Engine {

float Color::operator[](int index) const {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color index!");
    }
}

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color index!");
    }
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

std::string Color::ToString() const { return ToString(""); }

std::string Color::ToString(std::string_view format) const {
    return "RGBA(" + FormatFloat(r, format, 3) + ", " + FormatFloat(g, format, 3) + ", " + FormatFloat(b, format, 3) +
           ", " + FormatFloat(a, format, 3) + ")";
}

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    // Without saturation the hue has no effect, and all three channels equal V.
    if (S == 0.0f) return {V, V, V, 1.0f};
    if (V == 0.0f) return black;
    // The whole part picks one of six sectors, the fraction f the place within it. H = 0.25 with S
    // = V = 1 gives sector 1.5, so i = 1, f = 0.5, q = 0.5 and the colour (0.5, 1, 0).
    const float sector = H * 6.0f;
    const int i = static_cast<int>(std::floor(sector));
    const float f = sector - static_cast<float>(i);
    // p is the lowest channel; across a sector q falls from V to p while t rises from p to V.
    const float p = V * (1.0f - S);
    const float q = V * (1.0f - S * f);
    const float t = V * (1.0f - S * (1.0f - f));
    Color c;
    // H == 1 lands in sector 6 and a hue just under 0 in sector -1; both wrap.
    switch (((i % 6) + 6) % 6) {
        case 0: c = {V, t, p, 1.0f}; break;
        case 1: c = {q, V, p, 1.0f}; break;
        case 2: c = {p, V, t, 1.0f}; break;
        case 3: c = {p, q, V, 1.0f}; break;
        case 4: c = {t, p, V, 1.0f}; break;
        default: c = {V, p, q, 1.0f}; break;
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(Color rgbColor, float& H, float& S, float& V) {
    const float max = rgbColor.maxColorComponent();
    const float min = Mathf::Min({rgbColor.r, rgbColor.g, rgbColor.b});
    const float delta = max - min;
    V = max;
    S = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by delta below are avoided.
    if (delta <= 0.0f) {
        H = 0.0f;
        return;
    }
    float h;
    // The largest channel fixes the base sector: 0 for red, 2 for green, 4 for blue. (0.5, 1, 0)
    // gives 2 + (0 - 0.5) / 1 = 1.5, then 1.5 / 6 = 0.25.
    if (max == rgbColor.r) {
        h = (rgbColor.g - rgbColor.b) / delta;
    } else if (max == rgbColor.g) {
        h = 2.0f + (rgbColor.b - rgbColor.r) / delta;
    } else {
        h = 4.0f + (rgbColor.r - rgbColor.g) / delta;
    }
    h /= 6.0f;
    // Reds leaning towards blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to about 0.917.
    H = h < 0.0f ? h + 1.0f : h;
}

std::ostream& operator<<(std::ostream& out, Color c) { return out << c.ToString(); }

}  // namespace Engine
