/*
 * Maps a value from 0 to 1 onto the anchors of a handle inside its parent rect, and maps pointer
 * positions back to a value. Dragging and held-track paging both go through SetValue into Set,
 * which clamps, redraws and notifies. The parent is cached as containerRect_ and has to be
 * refreshed before UpdateVisuals whenever the handle changes. value_ keeps the unrounded input,
 * and rounding to steps happens when it is read through value().
 */
#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

// Steps include both ends, so 5 steps make 4 intervals: 0.6 * 4 = 2.4 rounds to 2 and gives 0.5. A
// count of 0 or 1 leaves the value continuous.
float Scrollbar::value() const {
    float v = value_;
    if (numberOfSteps_ > 1) v = Mathf::Round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return v;
}

// Compares the stepped values before and after. With 5 steps, going from 0.5 to 0.6 stores 0.6 but
// neither redraws nor notifies, because both read as 0.5.
void Scrollbar::Set(float input, bool sendCallback) {
    const float current = value();
    value_ = Mathf::Clamp01(input);
    if (current == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float value) {
    value = Mathf::Clamp01(value);
    if (size_ == value) return;
    size_ = value;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    if (numberOfSteps_ == value) return;
    numberOfSteps_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction value) {
    if (direction_ == value) return;
    direction_ = value;
    UpdateVisuals();
}

// The container comes from the handle's parent, so it is refreshed before the anchors are written.
void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = Ref<RectTransform>(rect);
    UpdateCachedReferences();
    UpdateVisuals();
}

int Scrollbar::axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }

// True when value 0 lies at the right or top end, against the direction in which the anchors grow.
bool Scrollbar::reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Scrollbar::UpdateCachedReferences() {
    // Cleared first, so that a null handle, or one whose parent is no RectTransform, leaves no
    // earlier track behind.
    containerRect_.reset();
    if (RectTransform* handle = handleRect_.get()) containerRect_ = Ref<RectTransform>(dynamic_cast<RectTransform*>(handle->parent()));
}

void Scrollbar::UpdateVisuals() {
    if (!containerRect_ || !handleRect_) return;
    Vector2 anchorMin = Vector2::zero;
    Vector2 anchorMax = Vector2::one;
    // The handle can travel only over the part of the track it does not cover. Value 0.5 with size
    // 0.2 moves it 0.4, giving anchors 0.4 to 0.6; reversed at value 0.25 the movement is 0.2 and
    // the anchors are 0.6 to 0.8. The other axis keeps 0 to 1.
    const float movement = value() * (1.0f - size_);
    const int a = axis();
    if (reverseValue()) {
        OnAxis(anchorMin, a) = 1.0f - movement - size_;
        OnAxis(anchorMax, a) = 1.0f - movement;
    } else {
        OnAxis(anchorMin, a) = movement;
        OnAxis(anchorMax, a) = movement + size_;
    }
    handleRect_->SetAnchorMin(anchorMin);
    handleRect_->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = containerRect_.get();
    RectTransform* handle = handleRect_.get();
    if (eventData.button != PointerEventData::InputButton::Left || !container || !handle) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position,
                                                                                eventData.pressEventCamera());
    if (!local) return;
    // Where the handle's centre should be, measured from the track's lower left corner. Taking off
    // offset_ keeps the grabbed point under the pointer.
    const Vector2 centre = *local - offset_ - container->rect().position();
    // Goes from the centre to the handle's low corner, leaving sizeDelta out so that only the
    // extent given by the anchors counts. On a 200 wide track with size 0.2 and no sizeDelta, a
    // centre at 100 gives corner 80; divided by the remaining 160, that is value 0.5.
    const Vector2 corner = centre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const float parentSize = axis() == 0 ? container->rect().width : container->rect().height;
    const float remaining = parentSize * (1.0f - size_);
    // A handle that fills the track has nowhere to go, and the divisions below would be by zero.
    if (remaining <= 0.0f) return;
    switch (direction_) {
        case Direction::LeftToRight: SetValue(corner.x / remaining); break;
        case Direction::RightToLeft: SetValue(1.0f - corner.x / remaining); break;
        case Direction::BottomToTop: SetValue(corner.y / remaining); break;
        case Direction::TopToBottom: SetValue(1.0f - corner.y / remaining); break;
    }
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Cleared before the checks, so paging in Update ends even when the drag itself is refused.
    isPointerDownAndNotDragging_ = false;
    if (!MayDrag(eventData) || !containerRect_ || !handleRect_) return;
    // Stays zero when the drag starts outside the handle, which then centres itself on the
    // pointer.
    offset_ = Vector2::zero;
    if (RectTransformUtility::RectangleContainsScreenPoint(*handleRect_, eventData.position, eventData.enterEventCamera())) {
        if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handleRect_, eventData.position,
                                                                                  eventData.pressEventCamera())) {
            offset_ = *local - handleRect_->rect().center();
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

// Lets a drag begin without first crossing the threshold distance.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    isPointerDownAndNotDragging_ = true;
    // Update runs without an event at hand, so the position and both cameras are kept for as long
    // as the press is held.
    repeatPosition_ = eventData.position;
    repeatEnterCamera_ = eventData.enterEventCamera();
    repeatPressCamera_ = eventData.pressEventCamera();
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    isPointerDownAndNotDragging_ = false;
}

void Scrollbar::Update() {
    // Holding the track outside the handle pages towards the pointer, once a frame.
    if (!isPointerDownAndNotDragging_ || !handleRect_) return;
    // Paging pauses as soon as the handle has reached the held point.
    if (RectTransformUtility::RectangleContainsScreenPoint(*handleRect_, repeatPosition_, repeatEnterCamera_)) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handleRect_, repeatPosition_, repeatPressCamera_);
    if (!local) return;
    const float coordinate = axis() == 0 ? local->x : local->y;
    // The sign tells on which side of the handle the pointer is, and a reversed bar swaps the
    // meaning. On RightToLeft a pointer to the left gives true != true, so the value rises and the
    // handle moves left.
    const bool towardsStart = (coordinate < 0.0f) != reverseValue();
    SetValue(towardsStart ? value() - size_ : value() + size_);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateCachedReferences();
    // Brings a loaded value into 0 to 1 without notifying. Set skips the redraw when the value
    // reads the same, hence the separate UpdateVisuals.
    Set(value_, false);
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() {
    if (IsActive()) UpdateVisuals();
}

VESK_REGISTER_ENUM(Scrollbar::Direction, "Engine.Scrollbar.Direction", {"LeftToRight", Scrollbar::Direction::LeftToRight},
                   {"RightToLeft", Scrollbar::Direction::RightToLeft}, {"BottomToTop", Scrollbar::Direction::BottomToTop},
                   {"TopToBottom", Scrollbar::Direction::TopToBottom})

VESK_COMPONENT_FIELDS(Engine::Scrollbar, "Engine.Scrollbar", Engine::Selectable) {
    f.Field("handleRect", &Scrollbar::handleRect_);
    f.Field("direction", &Scrollbar::direction_);
    // The raw value is stored, not the stepped one. The container is absent because OnEnable finds
    // it again.
    f.Field("value", &Scrollbar::value_);
    f.Field("size", &Scrollbar::size_);
    f.Field("numberOfSteps", &Scrollbar::numberOfSteps_);
    f.Field("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace Engine
