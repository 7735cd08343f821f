/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Changes of value go through Set, which clamps, stores, redraws and then notifies if asked.
 * Pointer input takes the opposite path: UpdateDrag turns a screen point into a fraction of the
 * container's length and hands it to SetNormalizedValue. The containers are the parents of the two
 * rectangles, cached by UpdateCachedReferences, which must run after either rectangle changes and
 * before drawing or dragging.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine {

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

// Where the value lies in the range: 2.5 in 0 to 10 gives 0.25. A range with no width gives 0, as
// there is no length to divide by.
float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    // Fits the value to the new range, with a callback if that moves it: raising the minimum to 5
    // turns a value of 2 into 5.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its share of the range has changed: 5 is
    // halfway in 0 to 10 but a quarter of the way in 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    // Turning whole numbers on rounds the stored value, so 2.6 becomes 3 and listeners are told.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    if (direction_ == value) return;
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = Ref<RectTransform>(rect);
    UpdateCachedReferences();
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = Ref<RectTransform>(rect);
    UpdateCachedReferences();
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    float v = Mathf::Clamp(input, minValue_, maxValue_);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

// Stores and redraws before the callback, so a listener sees the new state. A listener that sets
// the same value again stops at the equality check instead of recursing.
void Slider::Set(float input, bool sendCallback) {
    const float newValue = ClampValue(input);
    if (value_ == newValue) return;
    value_ = newValue;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(newValue);
}

int Slider::axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }

bool Slider::reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

// Clears the caches first so that nothing from a former rectangle survives. The slider's own
// rectangle is refused as fill or handle, because UpdateVisuals would then move the slider itself.
// Without a RectTransform parent the container stays null and that part is not drawn.
void Slider::UpdateCachedReferences() {
    fillImage_.reset();
    fillContainerRect_.reset();
    handleContainerRect_.reset();
    if (RectTransform* fill = fillRect_.get(); fill && fill != rectTransform()) {
        fillImage_ = Ref<Image>(fill->GetComponent<Image>());
        fillContainerRect_ = Ref<RectTransform>(dynamic_cast<RectTransform*>(fill->parent()));
    } else {
        fillRect_.reset();
    }
    if (RectTransform* handle = handleRect_.get(); handle && handle != rectTransform()) {
        handleContainerRect_ = Ref<RectTransform>(dynamic_cast<RectTransform*>(handle->parent()));
    } else {
        handleRect_.reset();
    }
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (fillContainerRect_ && fillRect_) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        // A filled image keeps its full anchors and shows the value by fill amount. Other fills
        // are stretched: at 0.25 they span 0 to 0.25, or 0.75 to 1 when reversed.
        if (Image* image = fillImage_.get(); image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reverseValue()) {
            OnAxis(anchorMin, a) = 1.0f - n;
        } else {
            OnAxis(anchorMax, a) = n;
        }
        fillRect_->SetAnchorMin(anchorMin);
        fillRect_->SetAnchorMax(anchorMax);
    }
    if (handleContainerRect_ && handleRect_) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        // Equal anchors pin the handle to one point along the axis, while it keeps spanning the
        // container across it.
        OnAxis(anchorMin, a) = OnAxis(anchorMax, a) = reverseValue() ? 1.0f - n : n;
        handleRect_->SetAnchorMin(anchorMin);
        handleRect_->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* clickRect = handleContainerRect_ ? handleContainerRect_.get() : fillContainerRect_.get();
    const int a = axis();
    // A container without length on this axis would make the division below fail.
    if (!clickRect || OnAxis(clickRect->rect().size(), a) <= 0.0f) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, camera);
    if (!local) return;
    // Measures from the rectangle's corner rather than its local origin. In a container 200 wide
    // whose rectangle starts at -100, a local x of -50 is 50 along, so 0.25, or 0.75 when
    // reversed.
    const Vector2 cursor = *local - clickRect->rect().position();
    const float val = Mathf::Clamp01(OnAxis(cursor - offset_, a) / OnAxis(clickRect->rect().size(), a));
    SetNormalizedValue(reverseValue() ? 1.0f - val : val);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.get();
    if (handleContainerRect_ && handle &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, eventData.enterEventCamera())) {
        if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                                  eventData.pressEventCamera())) {
            // Remembers where the handle was gripped, so that it does not jump under the pointer
            // on the first drag. The value stays as it is until then.
            offset_ = *local;
        }
    } else {
        // Outside the handle: jump to the point.
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

// Lets a drag begin with the first movement, so small adjustments are not lost to the threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateCachedReferences();
    // Brings a loaded value into range without telling listeners. The redraw is still needed after
    // it, since Set skips it when the value was already valid.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    if (IsActive()) UpdateVisuals();
}

VESK_REGISTER_ENUM(Slider::Direction, "Engine.Slider.Direction", {"LeftToRight", Slider::Direction::LeftToRight},
                   {"RightToLeft", Slider::Direction::RightToLeft}, {"BottomToTop", Slider::Direction::BottomToTop},
                   {"TopToBottom", Slider::Direction::TopToBottom})

VESK_COMPONENT_FIELDS(Engine::Slider, "Engine.Slider", Engine::Selectable) {
    // The cached image, the containers and the grip offset are not listed; OnEnable rebuilds the
    // caches and each press sets the offset.
    f.Field("fillRect", &Slider::fillRect_);
    f.Field("handleRect", &Slider::handleRect_);
    f.Field("direction", &Slider::direction_);
    f.Field("minValue", &Slider::minValue_);
    f.Field("maxValue", &Slider::maxValue_);
    f.Field("wholeNumbers", &Slider::wholeNumbers_);
    f.Field("value", &Slider::value_);
    f.Field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace Engine
