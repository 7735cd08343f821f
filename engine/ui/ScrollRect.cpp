/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, scrollbars and its own
 * momentum. Input handlers and the per-frame step work alike: measure both rectangles in the
 * view's space, work out a wanted position, correct it by the overshoot past the edges, then write
 * it to the content. The measured bounds are shared state that goes stale once the content moves,
 * so they are measured again after a move and before most calculations. LateUpdate compares them
 * with the previous frame's copy to decide when to refresh the scrollbars and raise
 * onValueChanged. Positions depend on a finished layout, so the scrolling paths force one first if
 * none has run since enabling.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

float Get(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

// Takes over the settings but not the running state: velocity, drag, measured bounds and listener
// tokens start fresh. The tokens belong to the source's own subscriptions, and the copy gets its
// own in OnEnable.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      onValueChanged(other.onValueChanged),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      horizontalScrollbar_(other.horizontalScrollbar_),
      verticalScrollbar_(other.verticalScrollbar_),
      horizontalScrollbarVisibility_(other.horizontalScrollbarVisibility_),
      verticalScrollbarVisibility_(other.verticalScrollbarVisibility_) {
    onValueChanged.RemoveAllListeners();
}

void ScrollRect::SetContent(RectTransform* value) {
    content_ = Ref<RectTransform>(value);
    // Called after the assignment because IsActive looks at content_: setting null queues no
    // rebuild.
    SetDirtyCaching();
}

void ScrollRect::SetViewport(RectTransform* value) {
    viewport_ = Ref<RectTransform>(value);
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* value) {
    // The old bar is released first, while horizontalToken_ still holds its subscription. An
    // inactive scroll view does not subscribe here; OnEnable does it later, which avoids a double
    // subscription.
    if (Scrollbar* old = horizontalScrollbar_.get()) old->onValueChanged.Remove(horizontalToken_);
    horizontalScrollbar_ = Ref<Scrollbar>(value);
    if (value && isActiveAndEnabled()) horizontalToken_ = value->onValueChanged.Add(this, &ScrollRect::OnHorizontalScrollbar);
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* value) {
    if (Scrollbar* old = verticalScrollbar_.get()) old->onValueChanged.Remove(verticalToken_);
    verticalScrollbar_ = Ref<Scrollbar>(value);
    if (value && isActiveAndEnabled()) verticalToken_ = value->onValueChanged.Add(this, &ScrollRect::OnVerticalScrollbar);
    SetDirtyCaching();
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

void ScrollRect::SetDragBlocked(bool value) {
    dragBlocked_ = value;
    // Blocking in mid-drag ends that drag. Lifting the block does not resume it, since OnDrag
    // waits for dragging_ to be set by a new OnBeginDrag.
    if (value) dragging_ = false;
}

// Without content there is nothing to scroll, so it counts as inactive; this also guards the
// handlers that use content_ without a check of their own.
bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && content_; }

void ScrollRect::SetDirty() {
    if (!IsActive()) return;
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this, *this);
    SetDirty();
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
    // Sizes are settled only after layout, so measuring waits for this stage. Storing the previous
    // data here keeps the first layout from looking like a scroll in the next LateUpdate.
    if (executing == CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars(Vector2::zero);
        UpdatePrevData();
        hasRebuiltLayout_ = true;
    }
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // Inside a layout rebuild the forced update is skipped, as it would start a second one within
    // the first.
    if (!hasRebuiltLayout_ && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::OnEnable() {
    if (Scrollbar* h = horizontalScrollbar_.get()) horizontalToken_ = h->onValueChanged.Add(this, &ScrollRect::OnHorizontalScrollbar);
    if (Scrollbar* v = verticalScrollbar_.get()) verticalToken_ = v->onValueChanged.Add(this, &ScrollRect::OnVerticalScrollbar);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this, *this);
    CanvasUpdateRegistry::EnsureRunning();
}

void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    if (Scrollbar* h = horizontalScrollbar_.get()) h->onValueChanged.Remove(horizontalToken_);
    if (Scrollbar* v = verticalScrollbar_.get()) v->onValueChanged.Remove(verticalToken_);
    // Layout may change while disabled, so the next use after enabling has to wait for a new
    // rebuild.
    hasRebuiltLayout_ = false;
    velocity_ = Vector2::zero;
    dragging_ = false;
    // Marked directly, because SetDirty would do nothing when there is no content.
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing catches gliding content at once, before the pointer has moved far enough to count
    // as a drag.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || dragBlocked_) return;
    UpdateBounds();
    // The pointer is kept in the view's space, which stays put while the content moves beneath it.
    pointerStartLocalCursor_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, eventData.pressEventCamera(),
                                                             pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !dragging_) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, eventData.pressEventCamera(),
                                                                  localCursor)) {
        return;
    }
    UpdateBounds();
    const Vector2 pointerDelta = localCursor - pointerStartLocalCursor_;
    // The position is worked out from the start of the drag, not added up step by step, so
    // rounding and edge corrections do not build up over many events.
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The bounds were measured at the content's present position, so the planned move is passed as
    // the difference from there.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // Adding the offset has put the content exactly on the edge, which is where Clamped leaves it.
    // Elastic then lets it pass the edge again by a damped part of the overshoot.
    if (movementType_ == MovementType::Elastic) {
        const Vector3 viewSize = viewBounds_.size();
        if (offset.x != 0.0f) position.x = position.x - RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y = position.y - RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel's down is positive; the UI's up is.
    delta.y *= -1.0f;
    // With a single scrolling axis, the stronger wheel direction drives it. For a vertical view, a
    // delta of (3, -1) at this point becomes (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition();
    position += delta * scrollSensitivity_;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Every drag, wheel step and glide goes through here, so this is where a disabled axis is held at
// its current value. An unchanged position is not written or measured again.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content_->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content_->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Runs the free motion when no drag is in progress, tracks the speed of a drag so that release can
// carry on with it, and then reports changes. The reporting comes last so that it sees the final
// position of the frame.
void ScrollRect::LateUpdate() {
    if (!content_) return;
    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = content_->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            const float current = axis == 0 ? position.x : position.y;
            // Past an edge the spring takes over from the glide, separately on each axis.
            // SmoothDamp heads for the edge and updates speed in place, so the spring starts from
            // the speed the content already had.
            if (movementType_ == MovementType::Elastic && OnAxis(offset, axis) != 0.0f) {
                float speed = OnAxis(velocity_, axis);
                OnAxis(position, axis) = Mathf::SmoothDamp(current, current + OnAxis(offset, axis), speed, elasticity_,
                                                       Mathf::Infinity, deltaTime);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                OnAxis(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate. At a rate of 0.135, a speed of 1000 falls to 135 after one second, in
                // however many frames. Speeds below 1 are cut to zero, since the decay alone would
                // take very long to end.
                OnAxis(velocity_, axis) *= std::pow(decelerationRate_, deltaTime);
                if (std::fabs(OnAxis(velocity_, axis)) < 1.0f) OnAxis(velocity_, axis) = 0.0f;
                OnAxis(position, axis) += OnAxis(velocity_, axis) * deltaTime;
            } else {
                OnAxis(velocity_, axis) = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // The glide may have carried the planned position over an edge, so the offset is taken
            // again for that position.
            offset = CalculateOffset(position - content_->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    // prevPosition_ still holds the last reported position because UpdatePrevData runs further
    // down. The blend smooths uneven pointer steps: at 0.02 s its weight is 0.2, so a speed of 0
    // moves to 100 when the frame measured 500. The time check prevents a division by zero.
    if (dragging_ && inertia_ && deltaTime > 0.0f) {
        const Vector2 newVelocity = (content_->anchoredPosition() - prevPosition_) / deltaTime;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10.0f);
    }
    // Size changes count as well as movement, since they too alter the bars and the normalized
    // position.
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || content_->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // Stored after the event, so a listener that scrolls through SetNormalizedPosition does
        // not by that alone raise it again next frame.
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Vector3 content = contentBounds_.size();
    const Vector3 view = viewBounds_.size();
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        // The handle shows the visible share of the content and shrinks by the overshoot. A view
        // of 200 on content of 800 gives 0.25; pulled 40 past the edge it gives 160 / 800 = 0.2.
        // Empty content fills the bar.
        h->SetSize(content.x > 0.0f ? Mathf::Clamp01((view.x - std::fabs(offset.x)) / content.x) : 1.0f);
        h->SetValue(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        v->SetSize(content.y > 0.0f ? Mathf::Clamp01((view.y - std::fabs(offset.y)) / content.y) : 1.0f);
        v->SetValue(verticalNormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    auto apply = [](Scrollbar* bar, ScrollbarVisibility visibility, bool needed) {
        if (!bar || visibility == ScrollbarVisibility::Permanent) return;
        GameObject* go = bar->gameObject();
        if (go->activeSelf() != needed) go->SetActive(needed);
    };
    const Vector3 content = contentBounds_.size();
    const Vector3 view = viewBounds_.size();
    // UpdateBounds raises small content to the view's size, so the two are often equal; the 0.01
    // margin keeps rounding from making the bar flicker.
    apply(horizontalScrollbar_.get(), horizontalScrollbarVisibility_, content.x > view.x + 0.01f);
    apply(verticalScrollbar_.get(), verticalScrollbarVisibility_, content.y > view.y + 0.01f);
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // Each axis measures the bounds for itself, so the second call sees the result of the first.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    const float content = contentBounds_.size().x;
    const float view = viewBounds_.size().x;
    // Content no larger than the view has no scroll range, and dividing by it would fail, so the
    // result is just one end or the other.
    if (content <= view || Mathf::Approximately(content, view)) return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    // The hidden part on the left over all that is hidden: with content 800, view 200, view min 0
    // and content min -150 this is 150 / 600 = 0.25. It is not clamped, so an elastic overshoot
    // gives values outside 0..1.
    return (viewBounds_.min().x - contentBounds_.min().x) / (content - view);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float content = contentBounds_.size().y;
    const float view = viewBounds_.size().y;
    if (content <= view || Mathf::Approximately(content, view)) return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    return (viewBounds_.min().y - contentBounds_.min().y) / (content - view);
}

// Inverts the normalized position: it finds where the content's min edge must lie and shifts the
// content by the difference. With view min 0 and 600 hidden, 0.25 asks for an edge at -150; an
// edge now at -300 means a shift of +150. It writes the local position directly, so the horizontal
// and vertical switches do not hold it back.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hiddenLength = Get(contentBounds_.size(), axis) - Get(viewBounds_.size(), axis);
    const float contentBoundsMinPosition = Get(viewBounds_.min(), axis) - value * hiddenLength;
    Vector3 local = content_->localPosition();
    const float current = axis == 0 ? local.x : local.y;
    const float newLocal = current + contentBoundsMinPosition - Get(contentBounds_.min(), axis);
    // A value that already matches leaves the content and its momentum alone. A real jump clears
    // the speed on this axis, or the old glide would carry it away from the requested place.
    if (std::fabs(current - newLocal) > 0.01f) {
        (axis == 0 ? local.x : local.y) = newLocal;
        content_->SetLocalPosition(local);
        OnAxis(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

// Damps an overshoot so that the pull grows ever stiffer and stays below the view's size. For 50
// past the edge of a view of 100: 50 * 0.55 / 100 + 1 = 1.275, and (1 - 1 / 1.275) * 100 is about
// 21.6. The sign of the input is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::UpdateBounds() {
    const RectTransform* view = viewRect();
    const Rect vr = view ? view->rect() : Rect();
    viewBounds_ = Bounds({vr.center().x, vr.center().y, 0.0f}, {vr.width, vr.height, 0.0f});
    contentBounds_ = GetBounds();
    if (!content_) return;
    // Scrolling needs content larger than the view, so smaller content counts as the view's
    // size, grown away from its pivot (a top pivot grows downwards).
    Vector3 size = contentBounds_.size();
    Vector3 center = contentBounds_.center;
    const Vector3 excess = viewBounds_.size() - size;
    const Vector2 pivot = content_->pivot();
    if (excess.x > 0.0f) {
        // Shifting the centre keeps the pivot side in place. In the y case below, with view 200,
        // content 50 and pivot 1, the excess is 150 and the centre drops by 75; the top was centre
        // + 25 and is now centre - 75 + 100, the same spot.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0.0f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_.SetSize(size);
    contentBounds_.center = center;
}

// Boxes the content's four corners in the view's space, so rotated content gets its enclosing
// upright box. Children that stick out of the content are not counted.
Bounds ScrollRect::GetBounds() const {
    const RectTransform* content = content_.get();
    const RectTransform* view = viewRect();
    if (!content || !view) return Bounds();
    const auto corners = content->GetWorldCorners();
    const Matrix4x4 toView = view->worldToLocalMatrix();
    constexpr float big = std::numeric_limits<float>::max();
    Vector3 min(big, big, big);
    Vector3 max(-big, -big, -big);
    for (const Vector3& c : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(c);
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

// Works on the bounds last measured, so call UpdateBounds first. With a view of 0..100, content of
// -20..130 and a delta of 50, the left edge would land at 30, so the offset is -30. As measured
// content is at least as large as the view, a gap opens on one side of an axis at a time. A
// disabled axis keeps a zero offset.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min(contentBounds_.min().x, contentBounds_.min().y);
    Vector2 max(contentBounds_.max().x, contentBounds_.max().y);
    const Vector3 vmin = viewBounds_.min();
    const Vector3 vmax = viewBounds_.max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > vmin.x) {
            offset.x = vmin.x - min.x;
        } else if (max.x < vmax.x) {
            offset.x = vmax.x - max.x;
        }
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < vmax.y) {
            offset.y = vmax.y - max.y;
        } else if (min.y > vmin.y) {
            offset.y = vmin.y - min.y;
        }
    }
    return offset;
}

VESK_REGISTER_ENUM(ScrollRect::MovementType, "Engine.ScrollRect.MovementType",
                   {"Unrestricted", ScrollRect::MovementType::Unrestricted}, {"Elastic", ScrollRect::MovementType::Elastic},
                   {"Clamped", ScrollRect::MovementType::Clamped})
VESK_REGISTER_ENUM(ScrollRect::ScrollbarVisibility, "Engine.ScrollRect.ScrollbarVisibility",
                   {"Permanent", ScrollRect::ScrollbarVisibility::Permanent},
                   {"AutoHide", ScrollRect::ScrollbarVisibility::AutoHide},
                   {"AutoHideAndExpandViewport", ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport})

VESK_COMPONENT_FIELDS(Engine::ScrollRect, "Engine.ScrollRect", Engine::UIBehaviour) {
    // These are the same members the copy constructor takes over, so a new setting has to be added
    // in both places or copies will lose it.
    f.Field("content", &ScrollRect::content_);
    f.Field("viewport", &ScrollRect::viewport_);
    f.Field("horizontal", &ScrollRect::horizontal_);
    f.Field("vertical", &ScrollRect::vertical_);
    f.Field("movementType", &ScrollRect::movementType_);
    f.Field("elasticity", &ScrollRect::elasticity_);
    f.Field("inertia", &ScrollRect::inertia_);
    f.Field("decelerationRate", &ScrollRect::decelerationRate_);
    f.Field("scrollSensitivity", &ScrollRect::scrollSensitivity_);
    f.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_);
    f.Field("verticalScrollbar", &ScrollRect::verticalScrollbar_);
    f.Field("horizontalScrollbarVisibility", &ScrollRect::horizontalScrollbarVisibility_);
    f.Field("verticalScrollbarVisibility", &ScrollRect::verticalScrollbarVisibility_);
    f.Field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace Engine
