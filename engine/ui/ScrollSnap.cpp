/*
 * Turns a scroll view's content into pages and moves that content so that one page's centre lies
 * on the viewport's centre. Two routes lead there: Arrive places the content at once, while
 * StartGlide only sets target_ and moving_ and leaves the motion to LateUpdate. Drags end in
 * StartGlide as well, so swipes and code calls share the same clamping and events. Page positions
 * are measured afresh from the children whenever they are needed, and nothing about the layout is
 * cached.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace Engine {

// Looks the scroll view up on first use and keeps it. The const methods read scroll_ directly, so
// they act as if there were no scroll view until this has run once.
ScrollRect* ScrollSnap::Scroll() {
    if (!scroll_) scroll_ = Ref<ScrollRect>(GetComponent<ScrollRect>());
    return scroll_.get();
}

// With both directions switched on, or with no scroll view, the answer is 0 (horizontal).
int ScrollSnap::Axis() const {
    const ScrollRect* scroll = scroll_.get();
    return scroll && scroll->vertical() && !scroll->horizontal() ? 1 : 0;
}

int ScrollSnap::pageCount() const {
    const ScrollRect* scroll = scroll_.get();
    return scroll && scroll->content() ? scroll->content()->childCount() : 0;
}

// Shifts the current coordinate by the gap between the two centres, both taken in the viewport's
// local space. With the content at -100, the view centre at 0 and the page centre at 300, the
// result is -100 + 0 - 300 = -400.
float ScrollSnap::PagePosition(int page) const {
    const ScrollRect* scroll = scroll_.get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    const RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    const int axis = Axis();
    if (!content || !view) return 0.0f;
    const float current = OnAxis(content->anchoredPosition(), axis);
    if (page < 0 || page >= content->childCount()) return current;
    const auto* child = dynamic_cast<const RectTransform*>(content->GetChild(page));
    if (!child) return current;
    const auto corners = child->GetWorldCorners();
    const Vector3 centre = view->worldToLocalMatrix().MultiplyPoint3x4((corners[0] + corners[2]) * 0.5f);
    return current + OnAxis(view->rect().center(), axis) - OnAxis(centre, axis);
}

// The distance compared is how far each page's centre lies from the view's centre. The strict
// comparison lets the lower index win a tie, and empty content gives 0.
int ScrollSnap::NearestPage() const {
    const ScrollRect* scroll = scroll_.get();
    const RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return 0;
    const float current = OnAxis(content->anchoredPosition(), Axis());
    int best = 0;
    float bestDistance = Mathf::Infinity;
    for (int i = 0; i < content->childCount(); ++i) {
        const float d = std::fabs(PagePosition(i) - current);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Answering with the target during a glide lets calls add up: two NextScreen calls in a row from
// page 1 aim at 2 and then at 3.
int ScrollSnap::currentPage() const { return moving_ ? target_ : NearestPage(); }

void ScrollSnap::Init() {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content()) return;
    scroll->SetDragBlocked(blockDrag_);
    moving_ = false;
    // The inner max keeps the upper bound at 0 when there are no pages, where pageCount() - 1
    // would be -1.
    target_ = Mathf::Clamp(startingScreen, 0, std::max(0, pageCount() - 1));
    Arrive();
}

void ScrollSnap::UpdateLayout() {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content()) return;
    // Must be read before moving_ is cleared, because currentPage returns the glide's target only
    // while moving_ is set.
    const int page = currentPage();
    moving_ = false;
    target_ = Mathf::Clamp(page, 0, std::max(0, pageCount() - 1));
    Arrive();
}

void ScrollSnap::Reset() {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content()) return;
    // Remembered here because Arrive clears moving_, and only an interrupted glide has an arrival
    // to report.
    const bool wasMoving = moving_;
    target_ = currentPage();
    Arrive();
    if (wasMoving) onPageChanged.Invoke(target_);
}

// Puts the content on target_ and stops every motion.
void ScrollSnap::Arrive() {
    moving_ = false;
    ScrollRect* scroll = scroll_.get();
    if (!scroll || !scroll->content()) return;
    RectTransform* content = scroll->content();
    // Starts from the whole current position so that the coordinate on the other axis is kept.
    Vector2 position = content->anchoredPosition();
    (Axis() == 0 ? position.x : position.y) = PagePosition(target_);
    content->SetAnchoredPosition(position);
    scroll->StopMovement();
}

// Out-of-range pages are clamped, so NextScreen on the last page glides to that same page and
// still raises onPageChanging. The event comes last, when currentPage and isMoving already
// describe the new glide.
void ScrollSnap::StartGlide(int page) {
    ScrollRect* scroll = Scroll();
    const int pages = pageCount();
    if (!scroll || pages == 0) return;
    target_ = Mathf::Clamp(page, 0, pages - 1);
    moving_ = true;
    scroll->StopMovement();
    onPageChanging.Invoke(target_);
}

void ScrollSnap::GoToScreen(int page) { StartGlide(page); }
void ScrollSnap::NextScreen() { StartGlide(currentPage() + 1); }
void ScrollSnap::PreviousScreen() { StartGlide(currentPage() - 1); }

std::vector<GameObject*> ScrollSnap::RemoveAllChildren() {
    std::vector<GameObject*> removed;
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return removed;
    // Index 0 is taken each time because detaching a child moves the rest down. The result
    // therefore lists the pages in their child order.
    while (content->childCount() > 0) {
        Transform* child = content->GetChild(0);
        removed.push_back(child->gameObject());
        child->SetParent(nullptr, false);
    }
    moving_ = false;
    target_ = 0;
    return removed;
}

void ScrollSnap::SetBlockDrag(bool value) {
    blockDrag_ = value;
    if (ScrollRect* scroll = Scroll()) scroll->SetDragBlocked(value);
}

// Passes the stored flag on again, since blockDrag_ can be filled from serialized data without
// SetBlockDrag being called.
void ScrollSnap::OnEnable() {
    if (ScrollRect* scroll = Scroll()) scroll->SetDragBlocked(blockDrag_);
}

void ScrollSnap::Start() {
    Init();
    onStart.Invoke();
}

void ScrollSnap::LateUpdate() {
    if (dragging_) dragTime_ += Time::unscaledDeltaTime();
    if (!moving_) return;
    ScrollRect* scroll = scroll_.get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) {
        moving_ = false;
        return;
    }
    const int axis = Axis();
    Vector2 position = content->anchoredPosition();
    // Measured anew each frame, so the glide still ends on the right page if the children move on
    // the way.
    const float target = PagePosition(target_);
    float& along = axis == 0 ? position.x : position.y;
    // A frame of 0.02 s at speed 7.5 covers 0.15 of what is left: 15 units of 100, then 12.75 of
    // the remaining 85.
    along = Mathf::Lerp(along, target, Time::unscaledDeltaTime() * transitionSpeed);
    // Steps that shrink with the distance would creep towards the target, so the last half unit is
    // closed by Arrive. It runs before the event, which lets a listener start another glide
    // without having it cancelled here.
    if (std::fabs(target - along) < 0.5f) {
        Arrive();
        onPageChanged.Invoke(target_);
        return;
    }
    content->SetAnchoredPosition(position);
    scroll->StopMovement();
}

// Touching the content ends a glide without onPageChanged. The start page is taken from where the
// content is, not from the target of the glide just ended.
void ScrollSnap::OnBeginDrag(PointerEventData& eventData) {
    if (blockDrag_) return;
    moving_ = false;
    dragging_ = true;
    dragTime_ = 0.0f;
    dragStart_ = eventData.pressPosition;
    dragPage_ = NearestPage();
}

void ScrollSnap::OnDrag(PointerEventData&) {}

void ScrollSnap::OnEndDrag(PointerEventData& eventData) {
    if (blockDrag_ || !dragging_) return;
    dragging_ = false;
    const float travel = OnAxis(eventData.position - dragStart_, Axis());
    int page = NearestPage();
    if (dragTime_ < fastSwipeTime && std::fabs(travel) >= fastSwipeThreshold) {
        // The content follows the pointer: pulling a row left, or pushing a column up, shows
        // the next page.
        const bool forward = Axis() == 0 ? travel < 0.0f : travel > 0.0f;
        // Counted from the page where the drag began, since the nearest page may already have
        // changed during the flick. With the default limits, -80 units in 0.2 s on a horizontal
        // view turns page 2 into page 3.
        page = dragPage_ + (forward ? 1 : -1);
    }
    StartGlide(page);
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::ScrollSnap, "Engine.ScrollSnap", Engine::UIBehaviour) {
    f.Field("startingScreen", &ScrollSnap::startingScreen);
    f.Field("transitionSpeed", &ScrollSnap::transitionSpeed);
    f.Field("fastSwipeTime", &ScrollSnap::fastSwipeTime);
    f.Field("fastSwipeThreshold", &ScrollSnap::fastSwipeThreshold);
    f.Field("blockDrag", &ScrollSnap::blockDrag_);
}
