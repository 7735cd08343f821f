/*
 * Turns the base scroll view's drags into multi-finger drags. Update latches the finger count when
 * a gesture begins, and the begin and drag handlers forward an event only while that count holds,
 * after replacing its position with the mean of the touches.
 */
#include "ui/anim/UIMoveRect.h"

#include "engine/object/Transform.h"
#include "engine/platform/Input.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void UIMoveRect::Update() {
    ScrollRect::Update();
    const int count = Engine::Input::touchCount();
    if (count == 0) {
        initialTouchCount_ = 0;
    } else if (initialTouchCount_ == 0) {
        // The latch is set once per gesture and clears only when all fingers lift. If one finger
        // lands a frame before the second, 1 is latched and two fingers do not drag.
        initialTouchCount_ = count;
    }
}

bool UIMoveRect::CountHolds() const {
    const int count = Engine::Input::touchCount();
    // A touch not yet latched by Update fails here, because the latched count is still 0.
    return count >= minimumTouchCount && count == initialTouchCount_;
}

Engine::Vector2 UIMoveRect::MultiTouchPosition() const {
    const int n = std::min(Engine::Input::touchCount(), maximumTouchCount);
    // Also keeps the division below from a zero count when maximumTouchCount is 0.
    if (n <= 0) return Engine::Vector2::zero;
    Engine::Vector2 sum;
    for (int i = 0; i < n; ++i) sum += Engine::Input::GetTouch(i).position;
    return sum / static_cast<float>(n);
}

void UIMoveRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!CountHolds()) return;
    eventData.position = MultiTouchPosition();
    ScrollRect::OnBeginDrag(eventData);
}

void UIMoveRect::OnDrag(Engine::PointerEventData& eventData) {
    if (!CountHolds()) return;
    eventData.position = MultiTouchPosition();
    ScrollRect::OnDrag(eventData);
}

void UIMoveRect::OnEndDrag(Engine::PointerEventData& eventData) {
    if (Engine::Input::touchCount() < minimumTouchCount) return;
    eventData.position = MultiTouchPosition();
    ScrollRect::OnEndDrag(eventData);
}

Engine::Vector2 UIMoveRect::WorldToAnchoredByMyParent(Engine::Vector3 worldPoint) const {
    const Engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    // Without a parent the world point is returned with z dropped.
    if (!parent) return {worldPoint.x, worldPoint.y};
    const Engine::Vector3 origin = parent->position();
    return {worldPoint.x - origin.x, worldPoint.y - origin.y};
}

VESK_COMPONENT(UIMoveRect, "UIMoveRect", Engine::ScrollRect) {
    f.Field("minimumTouchCount", &UIMoveRect::minimumTouchCount);
    f.Field("maximumTouchCount", &UIMoveRect::maximumTouchCount);
    f.Field("contentRectTransform", &UIMoveRect::contentRectTransform);
    f.Field("minAnchored", &UIMoveRect::minAnchored);
    f.Field("maxAnchored", &UIMoveRect::maxAnchored);
}
