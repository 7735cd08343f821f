/*
 * Shows a long list of equal-length rows by moving a few item objects along a scroll rect's
 * content. SetCount sizes the content and rebuilds the ring; later scroll events pass through
 * OnScrollChanged to ReorganiseContent, which re-binds the slots that left one end, or all of them
 * after a large jump. Slot childBufferStart_ shows row sourceDataIndexStart_ and later rows follow
 * in ring order, so both fields must change together. scrollRect() has to run before the const
 * measuring methods, because it fetches the reference they read and sets Direction.
 */
#include "ui/scroll/RecyclingListView.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

float Along(const Engine::Rect& r, RecyclingListView::ScrollDirection d) {
    return d == RecyclingListView::ScrollDirection::Vertical ? r.height : r.width;
}

}  // namespace

// Looks the component up once, even if nothing is found. A Direction set beforehand survives only
// when there is no scroll rect.
Engine::ScrollRect* RecyclingListView::scrollRect() {
    if (!scrollFetched_) {
        scrollRect_ = Engine::Ref<Engine::ScrollRect>(GetComponent<Engine::ScrollRect>());
        scrollFetched_ = true;
        if (const Engine::ScrollRect* s = scrollRect_.get()) {
            if (s->vertical() && !s->horizontal()) {
                Direction = ScrollDirection::Vertical;
            } else if (s->horizontal() && !s->vertical()) {
                Direction = ScrollDirection::Horizontal;
            } else {
                Direction = ScrollDirection::Disable;
            }
        }
    }
    return scrollRect_.get();
}

bool RecyclingListView::HasAxis() const { return Direction != ScrollDirection::Disable; }

float RecyclingListView::TemplateLength() const {
    const RecyclingListViewItem* item = ChildObj.get();
    const auto* rt = item ? dynamic_cast<const Engine::RectTransform*>(item->transform()) : nullptr;
    return rt && HasAxis() ? Along(rt->rect(), Direction) : 0.0f;
}

float RecyclingListView::GetInterval() const { return HasAxis() ? Padding + TemplateLength() : 0.0f; }

float RecyclingListView::ViewportSize() const {
    const Engine::ScrollRect* s = scrollRect_.get();
    const Engine::RectTransform* view = s ? s->viewRect() : nullptr;
    return view && HasAxis() ? Along(view->rect(), Direction) : 0.0f;
}

// An equal count returns early, so data that changed under the same number of rows needs Refresh.
void RecyclingListView::SetCount(int value) {
    scrollRect();
    if (value == count) return;
    count = value;
    // Resizing the content can move the scroll position; events raised meanwhile are dropped,
    // since the full rebuild below covers them.
    ignoreScrollChange = true;
    UpdateContentSize();
    ignoreScrollChange = false;
    ReorganiseContent(true);
}

void RecyclingListView::Refresh() { ReorganiseContent(true); }

void RecyclingListView::Refresh(int indexStart, int rows) {
    if (rows < 1 || childItems_.empty()) return;
    const int length = static_cast<int>(childItems_.size());
    for (int idx = indexStart; idx < indexStart + rows; ++idx) {
        // Rows outside the ring are skipped: a ring of 8 starting at row 3 holds rows 3 to 10, so
        // a request for 9 to 12 re-binds 9 and 10.
        if (idx < sourceDataIndexStart_ || idx >= sourceDataIndexStart_ + length) continue;
        RecyclingListViewItem* item = childItems_[WrapChildIndex(idx + childBufferStart_ - sourceDataIndexStart_)].get();
        if (item) UpdateChild(item, idx);
    }
}

// The row is worked out from the slot's place in the ring, not from the item's CurrentIndex; an
// item from elsewhere is left alone.
void RecyclingListView::Refresh(RecyclingListViewItem* item) {
    if (!item) return;
    const int length = static_cast<int>(childItems_.size());
    for (int k = 0; k < length; ++k) {
        if (childItems_[WrapChildIndex(childBufferStart_ + k)].get() == item) {
            UpdateChild(item, sourceDataIndexStart_ + k);
            return;
        }
    }
}

float RecyclingListView::AxisPosition() {
    Engine::ScrollRect* s = scrollRect();
    if (!s) return 0.0f;
    return Direction == ScrollDirection::Vertical ? s->verticalNormalizedPosition() : s->horizontalNormalizedPosition();
}

void RecyclingListView::SetAxisPosition(float value) {
    Engine::ScrollRect* s = scrollRect();
    if (!s || !HasAxis()) return;
    if (Direction == ScrollDirection::Vertical) {
        s->SetVerticalNormalizedPosition(value);
    } else {
        s->SetHorizontalNormalizedPosition(value);
    }
}

float RecyclingListView::VerticalNormalizedPosition() {
    Engine::ScrollRect* s = scrollRect();
    return s ? s->verticalNormalizedPosition() : 0.0f;
}

void RecyclingListView::SetVerticalNormalizedPosition(float value) {
    if (Engine::ScrollRect* s = scrollRect()) s->SetVerticalNormalizedPosition(value);
}

float RecyclingListView::HorizontalNormalizedPosition() {
    Engine::ScrollRect* s = scrollRect();
    return s ? s->horizontalNormalizedPosition() : 0.0f;
}

void RecyclingListView::SetHorizontalNormalizedPosition(float value) {
    if (Engine::ScrollRect* s = scrollRect()) s->SetHorizontalNormalizedPosition(value);
}

void RecyclingListView::ScrollToIndex(int index) {
    scrollRect();
    if (!HasAxis()) return;
    SetAxisPosition(GetScrollNormalizedPosition(index));
}

void RecyclingListView::ScrollToIndexWithTween(int idx) {
    scrollRect();
    if (!HasAxis()) return;
    const float from = AxisPosition();
    StartCoroutine(PlayTween(from, GetScrollNormalizedPosition(idx)));
}

float RecyclingListView::GetScrollNormalizedPosition(int index) {
    Engine::ScrollRect* s = scrollRect();
    if (!HasAxis()) return -1.0f;
    const float interval = GetInterval();
    const float viewport = ViewportSize();
    // Lines up the middle of the row's interval with the middle of the viewport. Row 10 with
    // interval 100 and viewport 500 gives 1050 - 250 = 800; the first rows would go negative and
    // stay at 0.
    float offset = std::max(0.0f, (static_cast<float>(index) + 0.5f) * interval - viewport * 0.5f);
    const Engine::RectTransform* c = s ? s->content() : nullptr;
    const float content = c ? Along(c->rect(), Direction) : 0.0f;
    // Near the end the offset is cut to content minus viewport: with content 1985, row 19 asks for
    // 1700 and gets 1485.
    if (viewport + offset > content) offset = std::max(0.0f, offset - (viewport + offset - content));
    const float range = content - viewport;
    // A plain horizontal list starts at 0 and a plain vertical one at 1; InvertDirection swaps
    // them. Offset 800 over a range of 1485 gives about 0.54 horizontally and 0.46 vertically.
    const bool fromZero = (Direction == ScrollDirection::Horizontal) != InvertDirection;
    return fromZero ? Engine::Mathf::InverseLerp(0.0f, range, offset) : Engine::Mathf::InverseLerp(range, 0.0f, offset);
}

// Eases in and out: after a quarter of the time about 0.16 of the distance is covered. A duration
// of 0 skips the loop and jumps to the target.
Engine::Task RecyclingListView::PlayTween(float from, float to) {
    if (from == to) co_return;
    float elapsed = 0.0f;
    while (elapsed < scrollDuration) {
        if (!HasAxis()) co_return;
        const float t = elapsed / scrollDuration;
        SetAxisPosition(from + (to - from) * (t * t * (3.0f - 2.0f * t)));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::WaitForEndOfFrame();
    }
    // The loop ends without a step at t = 1, so the exact target is set here.
    SetAxisPosition(to);
}

void RecyclingListView::DisableAllChildren() {
    for (const auto& slot : childItems_) {
        if (RecyclingListViewItem* item = slot.get()) item->gameObject()->SetActive(false);
    }
}

// With 8 slots, -1 gives slot 7 and 9 gives slot 1. Negatives are raised first because % keeps
// their sign. The 0 for an empty ring is no valid slot, so callers rule that case out.
int RecyclingListView::WrapChildIndex(int idx) const {
    const int length = static_cast<int>(childItems_.size());
    if (length == 0) return 0;
    while (idx < 0) idx += length;
    return idx % length;
}

// True means the ring was built again and its items are hidden, so the caller must re-bind them
// all. The ring grows with the viewport and never shrinks.
bool RecyclingListView::CheckChildItems() {
    const float interval = GetInterval();
    // Without an axis or a row size no ring can be sized.
    if (!HasAxis() || interval <= 0.0f) return false;
    const float size = std::max(ViewportSize(), previousBuildSize);
    if (!childItems_.empty() && size <= previousBuildSize) return false;
    // A viewport of 520 with interval 100 gives 5.7, rounded to 6, plus 2 spares: 8 slots.
    const int n = Engine::Mathf::RoundToInt(size / interval + 0.5f) + 2;
    if (static_cast<int>(childItems_.size()) < n) childItems_.resize(static_cast<size_t>(n));
    Engine::ScrollRect* s = scrollRect();
    Engine::RectTransform* c = s ? s->content() : nullptr;
    for (auto& slot : childItems_) {
        if (!slot && ChildObj) slot = Engine::Ref<RecyclingListViewItem>(Object::Instantiate(ChildObj.get()));
        RecyclingListViewItem* item = slot.get();
        if (!item) continue;
        if (c) item->transform()->SetParent(c, false);
        item->gameObject()->SetActive(false);
    }
    previousBuildSize = size;
    return true;
}

// Row numbers outside the list are normal here, since the ring can reach past both ends; such an
// item is hidden.
void RecyclingListView::UpdateChild(RecyclingListViewItem* child, int idx) {
    if (!child) return;
    if (idx < 0 || idx >= count) {
        child->gameObject()->SetActive(false);
        return;
    }
    if (!ItemCallback) {
        Engine::Debug::LogError("RecyclingListView is missing an ItemCallback, cannot function");
        return;
    }
    if (HasAxis()) {
        const float step = GetInterval() * static_cast<float>(idx);
        // Row 3 with interval 100 sits at (0, -300) or (300, 0), and inverted at (0, 300) or
        // (-300, 0).
        const float sign = InvertDirection ? 1.0f : -1.0f;
        const Engine::Vector2 at = Direction == ScrollDirection::Vertical ? Engine::Vector2(0.0f, sign * step) : Engine::Vector2(-sign * step, 0.0f);
        if (Engine::RectTransform* rt = child->RectTransform()) rt->SetAnchoredPosition(at);
        child->NotifyCurrentAssignment(this, idx);
    }
    // Runs after the placing, so the callback can read CurrentIndex, and before the activation, so
    // a hidden item appears already filled.
    ItemCallback(child, idx);
    child->gameObject()->SetActive(true);
}

// Padding lies between rows only: 20 rows of 85 with padding 15 give 1700 + 285 = 1985.
void RecyclingListView::UpdateContentSize() {
    Engine::ScrollRect* s = scrollRect();
    Engine::RectTransform* c = s ? s->content() : nullptr;
    if (!c || !HasAxis()) return;
    // An empty list would come out a padding short of nothing; it stays at 0.
    const float length = std::max(0.0f, TemplateLength() * static_cast<float>(count) + Padding * static_cast<float>(count - 1));
    c->SetSizeWithCurrentAnchors(
        Direction == ScrollDirection::Vertical ? Engine::RectTransform::Axis::Vertical : Engine::RectTransform::Axis::Horizontal, length);
}

void RecyclingListView::ReorganiseContent(bool clearContents) {
    Engine::ScrollRect* s = scrollRect();
    const float interval = GetInterval();
    if (!s || !HasAxis() || interval <= 0.0f) return;
    if (clearContents) {
        s->StopMovement();
        if (Direction == ScrollDirection::Horizontal) {
            s->SetHorizontalNormalizedPosition(InvertDirection ? 1.0f : 0.0f);
        } else {
            s->SetVerticalNormalizedPosition(InvertDirection ? 0.0f : 1.0f);
        }
    }
    const bool built = CheckChildItems();
    if (childItems_.empty()) return;
    const Engine::RectTransform* c = s->content();
    const Engine::Vector2 at = c ? c->anchoredPosition() : Engine::Vector2::zero;
    const float along = Direction == ScrollDirection::Vertical ? at.y : -at.x;
    // The ring starts one row before the first visible one: at y = 350 with interval 100 that is 3
    // - 1 = 2. At y = 0 it is -1, and that slot is hidden.
    const int first = static_cast<int>(along / interval) - aboveBelow;
    const int length = static_cast<int>(childItems_.size());
    // Slots keep their rows only if the ring was not rebuilt and the move is shorter than the
    // ring; otherwise all are bound afresh below.
    if (!built && !clearContents && std::abs(first - sourceDataIndexStart_) < length) {
        const int d = first - sourceDataIndexStart_;
        if (d == 0) return;
        if (d < 0) {
            for (int i = 1; i <= -d; ++i) {
                UpdateChild(childItems_[WrapChildIndex(childBufferStart_ - i)].get(), sourceDataIndexStart_ - i);
            }
        } else {
            // Moving on by 2 from row 2 at slot 0, with 8 slots: slots 0 and 1 take rows 10 and
            // 11, and the ring then starts at slot 2 with row 4.
            for (int i = 1; i <= d; ++i) {
                UpdateChild(childItems_[WrapChildIndex(childBufferStart_ + i - 1)].get(), sourceDataIndexStart_ + length + i - 1);
            }
        }
        // Can turn negative after moving back; WrapChildIndex allows for that.
        childBufferStart_ = (childBufferStart_ + d) % length;
        sourceDataIndexStart_ = first;
        return;
    }
    childBufferStart_ = 0;
    sourceDataIndexStart_ = first;
    for (int i = 0; i < length; ++i) UpdateChild(childItems_[static_cast<size_t>(i)].get(), first + i);
}

void RecyclingListView::OnScrollChanged(Engine::Vector2) {
    if (!ignoreScrollChange) ReorganiseContent(false);
}

void RecyclingListView::OnEnable() {
    if (Engine::ScrollRect* s = scrollRect()) scrollToken_ = s->onValueChanged.Add([this](Engine::Vector2 p) { OnScrollChanged(p); });
    ignoreScrollChange = false;
}

void RecyclingListView::OnDisable() {
    if (Engine::ScrollRect* s = scrollRect_.get()) s->onValueChanged.Remove(scrollToken_);
}

VESK_REGISTER_ENUM(RecyclingListView::ScrollDirection, "RecyclingListView.ScrollDirection",
                   {"Vertical", RecyclingListView::ScrollDirection::Vertical},
                   {"Horizontal", RecyclingListView::ScrollDirection::Horizontal},
                   {"Disable", RecyclingListView::ScrollDirection::Disable})

VESK_COMPONENT_FIELDS(RecyclingListView, "RecyclingListView", Engine::MonoBehaviour) {
    // ItemCallback and the count are not among these fields and must be set from code before rows
    // can show.
    f.Field("ChildObj", &RecyclingListView::ChildObj);
    f.Field("Padding", &RecyclingListView::Padding);
    f.Field("InvertDirection", &RecyclingListView::InvertDirection);
    f.Field("Direction", &RecyclingListView::Direction);
    f.Field("scrollDuration", &RecyclingListView::scrollDuration);
}
