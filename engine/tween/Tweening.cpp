/*
 * Builds the ready-made tweens. Each factory wraps a component property in a getter and a setter,
 * or uses a core of its own for rotations, sets the duration and hands the core to TweenManager,
 * which steps it from then on. The lambdas hold a Ref to the component and test it on each call,
 * so a tween that outlives its component reads a fallback value and writes nothing. Cores are
 * fully configured before they are added. The kill and query calls at the end keep no state here
 * and go straight to the manager.
 */
#include "engine/tween/Tweening.h"

#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Common path of the property tweens. Only the end value is fixed here; the start is left to the
// getter. Setting the target is what lets Kill and IsTweening find the tween by its component.
template <class V>
Tween Make(Object& target, std::function<V()> getter, std::function<void(V)> setter, V end, float duration,
           bool snapping = false) {
    auto core = std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end);
    core->duration = duration;
    core->snapping = snapping;
    core->SetTarget(&target);
    return TweenManager::Add(std::move(core));
}

// A turn to an end rotation: the shortest way, or through the Euler angles themselves.
class RotationTween : public TweenCore {
public:
    RotationTween(Ref<Transform> target, Vector3 endEuler, RotateMode mode, bool local)
        : target_(std::move(target)), endEuler_(endEuler), mode_(mode), local_(local) {}

protected:
    // Reads the start in the same space that ApplyLoopTime writes to, so local and world angles
    // never mix. With the target gone, the rotations keep their defaults, which is harmless as
    // nothing is applied then either.
    void Startup() override {
        if (!target_) return;
        start_ = local_ ? target_->localRotation() : target_->rotation();
        startEuler_ = start_.eulerAngles();
        // Replaces the offset by absolute angles, so it must happen once per tween: a start of (0,
        // 90, 0) with an offset of (0, 30, 0) ends at (0, 120, 0).
        if (relative) endEuler_ = startEuler_ + endEuler_;
        end_ = Quaternion::Euler(endEuler_);
    }
    void ApplyLoopTime(int loopIndex, float localTime) override {
        if (!target_) return;
        const float t = EasedRatio(loopIndex, localTime);
        // Fast knows only the two orientations, so an end 720 degrees away is no turn at all. The
        // other mode blends the angles: from 0 to 720 about z, t = 0.25 gives 180 degrees. Both
        // blends are unclamped, so a ratio outside 0 to 1 turns past the end or back before the
        // start.
        const Quaternion q = mode_ == RotateMode::Fast
                                 ? Quaternion::SlerpUnclamped(start_, end_, t)
                                 : Quaternion::Euler(Vector3::LerpUnclamped(startEuler_, endEuler_, t));
        if (local_) {
            target_->SetLocalRotation(q);
        } else {
            target_->SetRotation(q);
        }
    }

private:
    Ref<Transform> target_;
    // For a relative tween this is an offset until Startup has run, and the absolute end
    // afterwards.
    Vector3 endEuler_;
    RotateMode mode_;
    bool local_;
    Quaternion start_ = Quaternion::identity;
    Quaternion end_ = Quaternion::identity;
    Vector3 startEuler_;
};

// The counterpart of Make for rotations, which need the mode and both forms of the start and end,
// more than a getter and setter pair carries.
Tween Rotate(Transform& target, Vector3 endEuler, float duration, RotateMode mode, bool local) {
    auto core = std::make_shared<RotationTween>(Ref<Transform>(&target), endEuler, mode, local);
    core->duration = duration;
    core->SetTarget(&target);
    return TweenManager::Add(std::move(core));
}

// Rect transforms keep their anchored position through their own setters.
void SetLocal(Transform& t, Vector3 v) {
    // The cast looks at the object's real type, so a RectTransform passed as a plain Transform
    // still goes through its own setter.
    if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
        rt->SetLocalPosition(v);
    } else {
        t.SetLocalPosition(v);
    }
}

void SetWorld(Transform& t, Vector3 v) {
    if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
        rt->SetPosition(v);
    } else {
        t.SetPosition(v);
    }
}

}  // namespace

// There is no getter, so the start must come from SetFrom. There is no target either: Kill(target)
// cannot find this tween, and whatever the setter captures has to stay valid for as long as it
// runs.
Tween Tweening::ValueTo(float from, float to, float duration, std::function<void(float)> setter) {
    auto core = std::make_shared<ValueTween<float>>(nullptr, std::move(setter), to);
    core->SetFrom(from);
    core->duration = duration;
    return TweenManager::Add(std::move(core));
}

Tween Tweening::ScaleTo(Transform& target, Vector3 end, float duration) {
    Ref<Transform> t(&target);
    return Make<Vector3>(
        target, [t] { return t ? t->localScale() : Vector3::one; },
        [t](Vector3 v) {
            if (t) t->SetLocalScale(v);
        },
        end, duration);
}

Tween Tweening::ScaleTo(Transform& target, float end, float duration) {
    return ScaleTo(target, Vector3(end, end, end), duration);
}

Tween Tweening::MoveTo(Transform& target, Vector3 end, float duration, bool snapping) {
    Ref<Transform> t(&target);
    return Make<Vector3>(
        target, [t] { return t ? t->position() : Vector3::zero; },
        [t](Vector3 v) {
            if (t) SetWorld(*t, v);
        },
        end, duration, snapping);
}

Tween Tweening::LocalMoveTo(Transform& target, Vector3 end, float duration, bool snapping) {
    Ref<Transform> t(&target);
    return Make<Vector3>(
        target, [t] { return t ? t->localPosition() : Vector3::zero; },
        [t](Vector3 v) {
            if (t) SetLocal(*t, v);
        },
        end, duration, snapping);
}

Tween Tweening::RotateTo(Transform& target, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotate(target, endEuler, duration, mode, false);
}

Tween Tweening::LocalRotateTo(Transform& target, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotate(target, endEuler, duration, mode, true);
}

Tween Tweening::AnchorPosTo(RectTransform& target, Vector2 end, float duration, bool snapping) {
    Ref<RectTransform> t(&target);
    return Make<Vector2>(
        target, [t] { return t ? t->anchoredPosition() : Vector2::zero; },
        [t](Vector2 v) {
            if (t) t->SetAnchoredPosition(v);
        },
        end, duration, snapping);
}

// Drives sizeDelta, which is added to the span between the anchors and equals the size only where
// the anchors coincide. With anchors stretched over a parent 400 wide, an end x of -20 gives a
// width of 380.
Tween Tweening::SizeTo(RectTransform& target, Vector2 end, float duration, bool snapping) {
    Ref<RectTransform> t(&target);
    return Make<Vector2>(
        target, [t] { return t ? t->sizeDelta() : Vector2::zero; },
        [t](Vector2 v) {
            if (t) t->SetSizeDelta(v);
        },
        end, duration, snapping);
}

// Drives all four channels, alpha included, so a FadeTo running on the same graphic writes the
// same alpha.
Tween Tweening::ColorTo(Graphic& target, Color end, float duration) {
    Ref<Graphic> g(&target);
    return Make<Color>(
        target, [g] { return g ? g->color() : Color::white; },
        [g](Color c) {
            if (g) g->SetColor(c);
        },
        end, duration);
}

Tween Tweening::FadeTo(Graphic& target, float endAlpha, float duration) {
    Ref<Graphic> g(&target);
    return Make<float>(
        target, [g] { return g ? g->color().a : 1.0f; },
        [g](float a) {
            if (!g) return;
            // Takes the current colour at every step and replaces only its alpha, so red, green
            // and blue may change during the fade without being overwritten.
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        endAlpha, duration);
}

Tween Tweening::FadeTo(CanvasGroup& target, float endAlpha, float duration) {
    Ref<CanvasGroup> g(&target);
    return Make<float>(
        target, [g] { return g ? g->alpha() : 1.0f; },
        [g](float a) {
            if (g) g->SetAlpha(a);
        },
        endAlpha, duration);
}

Tween Tweening::FillTo(Image& target, float endAmount, float duration) {
    Ref<Image> i(&target);
    return Make<float>(
        target, [i] { return i ? i->fillAmount() : 1.0f; },
        [i](float v) {
            if (i) i->SetFillAmount(v);
        },
        endAmount, duration);
}

Sequence Tweening::MakeSequence() {
    auto core = std::make_shared<SequenceCore>();
    // The manager gets a copy of the pointer and the returned Sequence takes the other, so the
    // caller fills a sequence that is already registered.
    TweenManager::Add(core);
    return Sequence(std::move(core));
}

int Tweening::Kill(const Object* target, bool complete) { return TweenManager::Kill(target, complete); }
bool Tweening::IsTweening(const Object* target) { return TweenManager::IsTweening(target); }
void Tweening::KillAll(bool complete) { TweenManager::KillAll(complete); }
int Tweening::TotalActive() { return TweenManager::TotalActive(); }

}  // namespace Engine
