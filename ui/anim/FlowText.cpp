/*
 * Moves a text from its resting position by a tween and raises an event when the time is up. Start
 * sizes the text and records the resting position; Play returns to it and reaches StartFlow
 * directly or after the delay. StartFlow works out the end position from the text and mask sizes,
 * and FlowTo runs the tween. Both the tween and the timer of a text that fits end in
 * OnCompleteTween.
 */
#include "ui/anim/FlowText.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Unit {

namespace {
// Invoke and CancelInvoke look methods up by these strings, so a renamed method needs its string
// changed here and at those calls.
[[maybe_unused]] const bool flowMethods = (Engine::Methods<FlowText>::Register("StartFlow", &FlowText::StartFlow),
                                           Engine::Methods<FlowText>::Register("OnCompleteTween", &FlowText::OnCompleteTween),
                                           true);
}  // namespace

FlowText::FlowText(const FlowText& other)
    : MonoBehaviour(other),
      mTarget(other.mTarget),
      mMask(other.mMask),
      mDelay(other.mDelay),
      mDuration(other.mDuration),
      mType(other.mType),
      mDir(other.mDir),
      vecFrom(other.vecFrom) {}

// Null when no text is set or its transform is not a RectTransform; each caller checks for that.
Engine::RectTransform* FlowText::TextRect() const {
    Engine::Text* text = mTarget.get();
    return text ? dynamic_cast<Engine::RectTransform*>(text->transform()) : nullptr;
}

void FlowText::Start() {
    Engine::Text* text = mTarget.get();
    Engine::RectTransform* rect = TextRect();
    if (!text || !rect) return;
    // The fitter makes the rect as long as the text along the flow axis, which StartFlow relies on
    // when it compares sizes. The other axis keeps its setting, and a fitter already present is
    // left alone.
    if (!text->GetComponent<Engine::ContentSizeFitter>()) {
        auto* fitter = text->gameObject()->AddComponent<Engine::ContentSizeFitter>();
        const bool vertical = mDir == FlowDir::Up || mDir == FlowDir::Down;
        if (vertical) {
            fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        } else {
            fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        }
        // Applies the new size at once, before the position below is read.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // Every flow is measured from this point, so repeated plays do not add up.
    const Engine::Vector2 at = rect->anchoredPosition();
    vecFrom = {at.x, at.y, 0.0f};
}

void FlowText::Play() {
    // The flag is set only in FlowTo, so it stays false during the delay and for a text that fits.
    if (isPlay_) return;
    SetBeginState();
    if (mDelay <= 0.0f) {
        StartFlow();
    } else {
        Invoke("StartFlow", mDelay);
    }
}

void FlowText::SetBeginState() {
    if (Engine::RectTransform* rect = TextRect()) rect->SetAnchoredPosition({vecFrom.x, vecFrom.y});
}

// Does not itself move the text back to its resting position; SetBeginState does that.
void FlowText::Stop() {
    isPlay_ = false;
    if (Engine::RectTransform* rect = TextRect()) Engine::Tweening::Kill(rect);
    // A text that fits has its end report scheduled under another name; that one stays.
    CancelInvoke("StartFlow");
}

void FlowText::StartFlow() {
    Engine::RectTransform* rect = TextRect();
    Engine::RectTransform* mask = mMask.get();
    // Without a text or a mask no flow starts and no end is reported.
    if (!rect || !mask) return;
    const float h = rect->rect().height;
    const float w = rect->rect().width;
    if (mType == FlowType::EndOfMask) {
        switch (mDir) {
            case FlowDir::Up: return FlowTo(vecFrom + Engine::Vector3(0.0f, -h, 0.0f));
            case FlowDir::Down: return FlowTo(vecFrom + Engine::Vector3(0.0f, h, 0.0f));
            case FlowDir::Left: return FlowTo(vecFrom + Engine::Vector3(-w, 0.0f, 0.0f));
            case FlowDir::Right: return FlowTo(vecFrom + Engine::Vector3(w, 0.0f, 0.0f));
        }
        return;
    }
    const float H = mask->rect().height;
    const float W = mask->rect().width;
    const bool vertical = mDir == FlowDir::Up || mDir == FlowDir::Down;
    // Only the size along the flow axis counts. A text exactly as long as the mask goes on to a
    // tween over a distance of 0.
    if (vertical ? h < H : w < W) {
        // It fits: nothing moves, and the end is reported after the flow's time all the same.
        Invoke("OnCompleteTween", mDuration);
        return;
    }
    // Moves by just the part that sticks out: flowing left, a text 300 wide in a mask 200 wide
    // ends 200 - 300 = -100 from its resting x.
    switch (mDir) {
        case FlowDir::Up: return FlowTo(vecFrom + Engine::Vector3(0.0f, h - H, 0.0f));
        case FlowDir::Down: return FlowTo(vecFrom + Engine::Vector3(0.0f, H - h, 0.0f));
        case FlowDir::Left: return FlowTo(vecFrom + Engine::Vector3(W - w, 0.0f, 0.0f));
        case FlowDir::Right: return FlowTo(vecFrom + Engine::Vector3(w - W, 0.0f, 0.0f));
    }
}

void FlowText::FlowTo(Engine::Vector3 end) {
    Engine::RectTransform* rect = TextRect();
    if (!rect) return;
    isPlay_ = true;
    Engine::Ref<FlowText> self(this);
    Engine::Tweening::AnchorPosTo(*rect, {end.x, end.y}, mDuration, true).OnComplete([self] {
        // The component may be gone by the time the tween completes, so the reference is tested
        // first.
        if (self) self->OnCompleteTween();
    });
}

void FlowText::OnCompleteTween() {
    // Cleared before the listeners run, so that one of them can call Play again from its callback.
    isPlay_ = false;
    mTweenFinish.Invoke();
}

}  // namespace Unit

using Unit::FlowDir;
using Unit::FlowText;
using Unit::FlowType;

VESK_REGISTER_ENUM(FlowType, "Unit.FlowText.FlowType", {"EndOfText", FlowType::EndOfText},
                   {"EndOfMask", FlowType::EndOfMask})
VESK_REGISTER_ENUM(FlowDir, "Unit.FlowText.FlowDir", {"Up", FlowDir::Up}, {"Down", FlowDir::Down},
                   {"Left", FlowDir::Left}, {"Right", FlowDir::Right})

VESK_COMPONENT(FlowText, "Unit.FlowText", Engine::MonoBehaviour) {
    f.Field("mTarget", &FlowText::mTarget);
    f.Field("mMask", &FlowText::mMask);
    f.Field("mDelay", &FlowText::mDelay);
    f.Field("mDuration", &FlowText::mDuration);
    f.Field("mType", &FlowText::mType);
    f.Field("mDir", &FlowText::mDir);
}
