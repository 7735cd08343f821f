#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <functional>
#include <memory>

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Transform;

// Fast turns the shortest way to the end rotation; FastBeyond360 runs the Euler angles
// themselves, so (0, 0, 720) turns twice.
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

// Makes tweens. Each starts running at once, on the frame loop's clock (scaled time unless
// SetUpdate(true)), from the value its target has when its delay ends. The default ease is
// OutQuad. Property tweens take their component as the target: they die silently with it and
// Kill(target) finds them.
struct Tweening {
    template <class V>
    static Tween To(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
        auto core = std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end);
        core->duration = duration;
        return TweenManager::Add(std::move(core));
    }
    // From a given start value to an end value, passing each step to the setter.
    static Tween ValueTo(float from, float to, float duration, std::function<void(float)> setter);

    static Tween ScaleTo(Transform& target, Vector3 end, float duration);
    static Tween ScaleTo(Transform& target, float end, float duration);
    static Tween MoveTo(Transform& target, Vector3 end, float duration, bool snapping = false);
    static Tween LocalMoveTo(Transform& target, Vector3 end, float duration, bool snapping = false);
    static Tween RotateTo(Transform& target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotateTo(Transform& target, Vector3 endEuler, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Tween AnchorPosTo(RectTransform& target, Vector2 end, float duration, bool snapping = false);
    static Tween SizeTo(RectTransform& target, Vector2 end, float duration, bool snapping = false);
    static Tween ColorTo(Graphic& target, Color end, float duration);
    static Tween FadeTo(Graphic& target, float endAlpha, float duration);
    static Tween FadeTo(CanvasGroup& target, float endAlpha, float duration);
    static Tween FillTo(Image& target, float endAmount, float duration);

    static Sequence MakeSequence();

    // Kills every tween running on its own whose target is the object (those inside a
    // sequence are the sequence's); completes them first when asked. Answers how many.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target) { return Kill(target, true); }
    static bool IsTweening(const Object* target);
    static void KillAll(bool complete = false);
    static int TotalActive();
};

}  // namespace Engine
