#pragma once

namespace Engine {

// Easing curves of the tween library. `Unset` takes the library's default (OutQuad).
enum class Ease {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

struct EaseCurve {
    static constexpr Ease Default = Ease::OutQuad;
    static constexpr float DefaultOvershoot = 1.70158f;

    // t in 0..1 gives 0 at 0 and 1 at 1; the back and elastic curves leave 0..1 in between.
    // The overshoot is the back curves' swing (and scales the elastic amplitude).
    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
};

}  // namespace Engine
