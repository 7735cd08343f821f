/*
 * Gives the recycling scroll views their measurements and the means to move content without
 * disturbing a drag. Layout groups, spacing and constraint count are looked up on first use and
 * then kept, while the view box is measured afresh on each request. Derived classes turn an item's
 * size into a content move with GetVector and apply it with ShiftContent.
 */
#include "ui/scroll/LayoutScrollRect.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace {

template <class T>
T* Cached(Engine::Ref<T>& slot, Engine::RectTransform* content) {
    if (!slot && content) slot = Engine::Ref<T>(content->gameObject()->GetComponent<T>());
    return slot.get();
}

}  // namespace

Engine::RectTransform* LayoutScrollRect::rectTransform() {
    if (!mRectTransform) mRectTransform = Engine::Ref<Engine::RectTransform>(ScrollRect::rectTransform());
    return mRectTransform.get();
}

Engine::HorizontalLayoutGroup* LayoutScrollRect::horisontalLayout() { return Cached(mHLayout, content()); }
Engine::VerticalLayoutGroup* LayoutScrollRect::vertialLayout() { return Cached(mVLayout, content()); }
Engine::GridLayoutGroup* LayoutScrollRect::gridLayout() { return Cached(mGLayout, content()); }

float LayoutScrollRect::contentSpacing() {
    // The field starts at -1, meaning not measured yet, so a measured spacing of 0 counts as a
    // result and is kept.
    if (mContentSpacing >= 0.0f) return mContentSpacing;
    mContentSpacing = 0.0f;
    if (content()) {
        if (auto* h = horisontalLayout()) mContentSpacing = h->spacing();
        if (auto* v = vertialLayout()) mContentSpacing = v->spacing();
        // GetDimension negates x, so a horizontal grid spacing of 10 arrives as -10; the absolute
        // value makes it a length again.
        if (auto* g = gridLayout()) mContentSpacing = std::fabs(GetDimension(g->spacing()));
    }
    return mContentSpacing;
}

int LayoutScrollRect::contentConstraintCount() {
    if (mContentConstraintCount > 0) return mContentConstraintCount;
    mContentConstraintCount = 1;
    if (content()) {
        if (auto* g = gridLayout()) {
            if (g->constraint() == Engine::GridLayoutGroup::Constraint::Flexible) {
                Engine::Debug::LogWarning("[InfiniteScroll] Flexible not supported yet");
            }
            mContentConstraintCount = g->constraintCount();
        }
    }
    return mContentConstraintCount;
}

// The signs suit a view moved to the start: the content goes left or up by value. For a move to
// the end the callers negate the result.
Engine::Vector2 LayoutScrollRect::GetVector(float value) const {
    if (isHorizontal()) return {-value, 0.0f};
    if (isVertical()) return {0.0f, value};
    return Engine::Vector2::zero;
}

// Undoes GetVector: on a horizontal view 100 becomes (-100, 0), and that gives 100 again.
float LayoutScrollRect::GetDimension(Engine::Vector2 vector) const {
    if (isHorizontal()) return -vector.x;
    if (isVertical()) return vector.y;
    return 0.0f;
}

void LayoutScrollRect::UpdatePrevData() {
    mPrevPosition = content() ? content()->anchoredPosition() : Engine::Vector2::zero;
    ScrollRect::UpdatePrevData();
}

void LayoutScrollRect::MeasureViewBounds() {
    const Engine::RectTransform* view = viewRect();
    const Engine::Rect r = view ? view->rect() : Engine::Rect();
    mViewBounds = Engine::Bounds({r.center().x, r.center().y, 0.0f}, {r.width, r.height, 0.0f});
}

void LayoutScrollRect::ShiftContent(Engine::Vector2 by) {
    Engine::RectTransform* c = content();
    if (!c) return;
    c->SetAnchoredPosition(c->anchoredPosition() + by);
    mPrevPosition += by;
    // A running drag is measured from this start point; if it stayed behind, the next drag step
    // would take the shift back.
    contentStartPosition_ += by;
}

Engine::RectTransform* LayoutScrollRect::ContentChild(int index) const {
    const Engine::RectTransform* c = content();
    if (!c || index < 0 || index >= c->childCount()) return nullptr;
    return dynamic_cast<Engine::RectTransform*>(c->GetChild(index));
}

VESK_COMPONENT(LayoutScrollRect, "LayoutScrollRect", Engine::ScrollRect) {}
