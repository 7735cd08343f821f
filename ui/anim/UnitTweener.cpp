/*
 * Animates a list of UI entries, either by snapping them to one end or by starting an engine tween
 * for each. Play requests pass through StartPlay, which may wait out a delay, then PlayEntries and
 * PlayEntry, which picks the tween and hooks up its completion. All entries share one playing flag
 * and one direction. Enabling the component stops earlier tweens before it may play, and disabling
 * it stops them too.
 */
#include "ui/anim/UnitTweener.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ColorRegister.h"

namespace Unit {

namespace {

// The image or the text of the target.
Engine::Graphic* GraphicOf(Engine::RectTransform& target) {
    // The image wins when an object has both. The result is null when it has neither, so callers
    // test it.
    if (auto* image = target.GetComponent<Engine::Image>()) return image;
    return target.GetComponent<Engine::Text>();
}

}  // namespace

UnitTweener::UnitTweener(const UnitTweener& other)
    : MonoBehaviour(other),
      mList(other.mList),
      mPlayOnStart(other.mPlayOnStart),
      mLoopType(other.mLoopType),
      mDelayTime(other.mDelayTime) {}

Engine::Color UnitTweener::GetRealColor(const TweenData& data, bool bForward) {
    const TweenColorData& c = bForward ? data.toColor : data.fromColor;
    // An entry's own colour keeps the alpha inside it; the separate 0..255 alpha is applied only
    // to theme colours.
    if (!data.isUseID) return c.color;
    Engine::Color theme = ColorRegister::GetColor(c.ID);
    theme.a = c.colorA();
    return theme;
}

Engine::Vector3 UnitTweener::CalcRealPosition(const TweenData& data, Engine::Vector3 vec) {
    if (!data.target) return vec;
    const Engine::Vector2 pivot = data.target->pivot();
    // For a pivot of (0.5, 0.5) on a 1920 by 1080 screen, (100, 0) becomes (1060, 540). Here z is
    // set to 0, while without a target the vector returns unchanged.
    return {vec.x + pivot.x * static_cast<float>(Engine::Screen::width()),
            vec.y + pivot.y * static_cast<float>(Engine::Screen::height()), 0.0f};
}

// Callers pass all three values and the entry's type decides which one is used. A missing target,
// graphic or group is skipped silently.
void UnitTweener::Apply(const TweenData& data, Engine::Vector3 vec, Engine::Color color, float alpha) {
    Engine::RectTransform* target = data.target.get();
    if (!target) return;
    switch (data.tweenType) {
        case TweenType::Scale: target->SetLocalScale(vec); break;
        case TweenType::Position: target->SetAnchoredPosition({vec.x, vec.y}); break;
        case TweenType::Rotation: target->SetRotation(Engine::Quaternion::Euler(vec)); break;
        case TweenType::Color:
            if (auto* graphic = GraphicOf(*target)) graphic->SetColor(color);
            break;
        case TweenType::Size: target->SetSizeDelta({vec.x, vec.y}); break;
        case TweenType::Canvas_A:
            if (auto* group = target->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
            break;
        case TweenType::Max: break;
    }
}

void UnitTweener::SetBeginState() {
    for (const TweenData& data : mList) {
        Apply(data, data.vecFrom, GetRealColor(data, false), data.fromColor.colorA());
    }
    // Set(false) snaps to the same values but records the reverse direction; this records forward.
    isForward = true;
}

void UnitTweener::Set(bool bForward) {
    for (const TweenData& data : mList) {
        if (bForward) {
            Apply(data, data.vecTo, GetRealColor(data, true), data.toColor.colorA());
        } else {
            Apply(data, data.vecFrom, GetRealColor(data, false), data.fromColor.colorA());
        }
    }
    isForward = bForward;
}

void UnitTweener::PlayForward() { Play(true); }
void UnitTweener::PlayReverse() { Play(false); }
void UnitTweener::PlayForward(int index) { Play(index, true); }
void UnitTweener::PlayReverse(int index) { Play(index, false); }

void UnitTweener::Play(bool bForward) { StartPlay(bForward, false); }

void UnitTweener::Play(int index, bool bForward) {
    // Has to be stored before StartPlay, because without a delay PlayEntries reads it within that
    // call.
    argIndex = index;
    StartPlay(bForward, true);
}

void UnitTweener::StartPlay(bool bForward, bool byIndex) {
    // Set before the delay, so the tweener already counts as playing while it waits.
    isPlaying_ = true;
    if (mDelayTime <= 0.0f) {
        PlayEntries(bForward, byIndex);
    } else {
        StartCoroutine(DelayedPlay(bForward, byIndex));
    }
}

Engine::Task UnitTweener::DelayedPlay(bool bForward, bool byIndex) {
    co_await Engine::WaitForSeconds(mDelayTime);
    PlayEntries(bForward, byIndex);
}

void UnitTweener::PlayEntries(bool bForward, bool byIndex) {
    if (byIndex) {
        // The index of the latest request, which may have come while this play waited.
        if (argIndex >= 0 && argIndex < static_cast<int>(mList.size())) PlayEntry(mList[argIndex], bForward);
        return;
    }
    for (const TweenData& data : mList) PlayEntry(data, bForward);
}

void UnitTweener::PlayEntry(const TweenData& data, bool bForward) {
    Engine::RectTransform* target = data.target.get();
    if (!target) return;
    isForward = bForward;
    // Only the end value is handed to the tween, so a play sets out from whatever the target shows
    // at that moment. Snap to the other end first if the full path is wanted.
    const Engine::Vector3 vec = bForward ? data.vecTo : data.vecFrom;
    Engine::Tween tween;
    switch (data.tweenType) {
        case TweenType::Scale: tween = Engine::Tweening::ScaleTo(*target, vec, data.duration); break;
        case TweenType::Position:
            tween = Engine::Tweening::AnchorPosTo(*target, {vec.x, vec.y}, data.duration);
            break;
        case TweenType::Rotation: tween = Engine::Tweening::RotateTo(*target, vec, data.duration); break;
        case TweenType::Color: {
            Engine::Graphic* graphic = GraphicOf(*target);
            // No tween is started for such an entry, so it never reports completion.
            if (!graphic) return;
            tween = Engine::Tweening::ColorTo(*graphic, GetRealColor(data, bForward), data.duration);
            break;
        }
        case TweenType::Size: tween = Engine::Tweening::SizeTo(*target, {vec.x, vec.y}, data.duration); break;
        case TweenType::Canvas_A: {
            auto* group = target->GetComponent<Engine::CanvasGroup>();
            if (!group) return;
            const float alpha = bForward ? data.toColor.colorA() : data.fromColor.colorA();
            tween = Engine::Tweening::FadeTo(*group, alpha, data.duration);
            break;
        }
        case TweenType::Max: return;
    }
    // Endless tweens return before the completion callback is attached, so listeners hear nothing
    // from them and the playing flag stays set until Stop.
    if (mLoopType == LoopType::Loop) {
        tween.SetLoops(-1, Engine::TweenLoopType::Yoyo);
        return;
    }
    // The callback holds a reference that it tests when the tween ends, rather than a bare this
    // pointer, because the component may be gone by then.
    Engine::Ref<UnitTweener> self(this);
    tween.OnComplete([self] {
        if (self) self->OnCompleteTween();
    });
}

void UnitTweener::Stop() {
    isPlaying_ = false;
    for (const TweenData& data : mList) {
        Engine::RectTransform* target = data.target.get();
        if (!target) continue;
        // Tweens are killed by the object they were started on, so this choice must match
        // PlayEntry: the graphic for colours, the group for alpha, the rectangle for the rest. A
        // new tween type needs a case here, in PlayEntry and in Apply.
        switch (data.tweenType) {
            case TweenType::Scale:
            case TweenType::Position:
            case TweenType::Rotation:
            case TweenType::Size: Engine::Tweening::Kill(target); break;
            case TweenType::Color:
                if (auto* graphic = GraphicOf(*target)) Engine::Tweening::Kill(graphic);
                break;
            case TweenType::Canvas_A:
                // Alpha plays run here too, so a stop must end them before they report.
                if (auto* group = target->GetComponent<Engine::CanvasGroup>()) Engine::Tweening::Kill(group);
                break;
            case TweenType::Max: break;
        }
    }
}

void UnitTweener::OnCompleteTween() {
    isPlaying_ = false;
    if (mLoopType == LoopType::Loop) return;
    // Runs once per finished tween, so three entries give three reports. The direction is read
    // now, not when the tween began.
    mOnTweenComplete.Action(isForward);
}

void UnitTweener::OnEnable() {
    // Must come before the snap, or a tween still running could write over the start values.
    Stop();
    if (mPlayOnStart) {
        SetBeginState();
        PlayForward();
    }
}

void UnitTweener::OnDisable() { Stop(); }

void UnitTweener::Play(Engine::GameObject* obj, bool bForward) {
    if (!obj) return;
    // An object without a tweener is ignored, just like a null object.
    if (auto* tweener = obj->GetComponent<UnitTweener>()) tweener->Play(bForward);
}

void UnitTweener::PlayForward(Engine::GameObject* obj) { Play(obj, true); }
void UnitTweener::PlayReverse(Engine::GameObject* obj) { Play(obj, false); }

void UnitTweener::Stop(Engine::GameObject* obj) {
    if (!obj) return;
    if (auto* tweener = obj->GetComponent<UnitTweener>()) tweener->Stop();
}

}  // namespace Unit

using Unit::LoopType;
using Unit::TweenColorData;
using Unit::TweenData;
using Unit::TweenType;
using Unit::UnitTweener;

VESK_REGISTER_ENUM(TweenType, "Unit.TweenType", {"Scale", TweenType::Scale}, {"Position", TweenType::Position},
                   {"Rotation", TweenType::Rotation}, {"Color", TweenType::Color}, {"Size", TweenType::Size},
                   {"Canvas_A", TweenType::Canvas_A}, {"Max", TweenType::Max})

VESK_REGISTER_ENUM(LoopType, "Unit.LoopType", {"Once", LoopType::Once}, {"Loop", LoopType::Loop})

VESK_TYPE(TweenColorData, "Unit.TweenColorData", void) {
    f.Field("color", &TweenColorData::color);
    // Read only when the entry's isUseID is set.
    f.Field("ID", &TweenColorData::ID);
    // Matters for Canvas_A entries, and for colour entries that use a theme id.
    f.Field("alpha", &TweenColorData::alpha);
}

VESK_TYPE(TweenData, "Unit.TweenData", void) {
    f.Field("target", &TweenData::target);
    f.Field("tweenType", &TweenData::tweenType);
    // The vectors serve scale, position, rotation and size; position and size ignore z. Colour and
    // Canvas_A entries read fromColor and toColor instead.
    f.Field("vecFrom", &TweenData::vecFrom);
    f.Field("vecTo", &TweenData::vecTo);
    f.Field("isUseID", &TweenData::isUseID);
    f.Field("fromColor", &TweenData::fromColor);
    f.Field("toColor", &TweenData::toColor);
    f.Field("duration", &TweenData::duration);
}

VESK_COMPONENT(UnitTweener, "Unit.UnitTweener", Engine::MonoBehaviour) {
    // Listeners and playing state are not registered; listeners are attached at run time through
    // onTweenComplete.
    f.Field("mList", &UnitTweener::mList);
    f.Field("mPlayOnStart", &UnitTweener::mPlayOnStart);
    f.Field("mLoopType", &UnitTweener::mLoopType);
    f.Field("mDelayTime", &UnitTweener::mDelayTime);
}
