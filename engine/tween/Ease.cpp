/*
 * Maps a tween's linear progress to eased progress, keeping no state between calls. Evaluate
 * defines the accelerating form of most families as a small function. Out turns such a form around
 * and InOut joins two half-size copies of it, so those variants need no formulas of their own.
 * Bounce is built the other way, from its Out form, and elastic has a separate formula for In and
 * for Out.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265f;

// Four parabolas with shifted centres. Because n equals d squared, neighbouring pieces meet at 1:
// at t = 2/d the second gives 0.25 + 0.75. Changing one constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic curves' amplitude grows with the overshoot; 1.70158 gives amplitude 1.
float ElasticAmplitude(float overshoot) { return overshoot / 1.70158f; }

float InElastic(float t, float overshoot) {
    // The formula does not reach 0 at t = 0 (about -0.0005 at the default overshoot), so the ends
    // are returned exactly.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float a = ElasticAmplitude(overshoot);
    return -a * std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * Pi) / 0.3f);
}

float OutElastic(float t, float overshoot) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float a = ElasticAmplitude(overshoot);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - 0.075f) * (2.0f * Pi) / 0.3f) + 1.0f;
}

// With quad, 0.25 gives 0.125 and 0.75 gives 0.875. The halves meet at 0.5 only if the given curve
// returns 1 at 1.
template <class In>
float InOut(float t, In in) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

template <class In>
float Out(float t, In in) {
    return 1.0f - in(1.0f - t);
}

}  // namespace

float EaseCurve::Evaluate(Ease ease, float t, float overshoot) {
    const float s = overshoot;
    auto quad = [](float x) { return x * x; };
    auto cubic = [](float x) { return x * x * x; };
    auto quart = [](float x) { return x * x * x * x; };
    auto quint = [](float x) { return x * x * x * x * x; };
    auto sine = [](float x) { return 1.0f - std::cos(x * Pi * 0.5f); };
    auto expo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    // The fmax keeps rounding, or an x just above 1, from giving the square root a negative number
    // and so NaN.
    auto circ = [](float x) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - x * x)); };
    // Ends at 1 for any s, and is negative while x is below s / (s + 1), about 0.63 at the default
    // overshoot.
    auto back = [s](float x) { return x * x * ((s + 1.0f) * x - s); };
    auto bounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    // Unset is replaced before the switch, so its label below only completes the list of cases.
    switch (ease == Ease::Unset ? Default : ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return Out(t, sine);
        case Ease::InOutSine: return InOut(t, sine);
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return Out(t, quad);
        case Ease::InOutQuad: return InOut(t, quad);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return Out(t, cubic);
        case Ease::InOutCubic: return InOut(t, cubic);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return Out(t, quart);
        case Ease::InOutQuart: return InOut(t, quart);
        case Ease::InQuint: return quint(t);
        case Ease::OutQuint: return Out(t, quint);
        case Ease::InOutQuint: return InOut(t, quint);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : Out(t, expo);
        case Ease::InOutExpo: return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : InOut(t, expo);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return Out(t, circ);
        case Ease::InOutCirc: return InOut(t, circ);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return Out(t, back);
        case Ease::InOutBack: return InOut(t, back);
        case Ease::InElastic: return InElastic(t, s);
        case Ease::OutElastic: return OutElastic(t, s);
        case Ease::InOutElastic: return InOut(t, [s](float x) { return InElastic(x, s); });
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, bounce);
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace Engine
