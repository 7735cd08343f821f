/*
 * Cycles the content's own children endlessly, without any data index: the handler gets only the
 * view that moved. Initialize has to run first, as it counts the children and gives them the
 * preferred sizes that GetSize reads. Drag steps then reach UpdateItem, which compares view and
 * content edges and moves children through the loop helpers, while the two ForceUpdate methods use
 * the same helpers without looking for a gap first. After any move the layout is rebuilt, and the
 * bounds last measured answer IsFirstItem and IsLastItem.
 */
#include "ui/scroll/LoopScrollRect.h"

#include "engine/loop/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

// To the nearest whole number, halves to the even neighbour.
float Whole(float v) { return Engine::Mathf::Round(v); }

}  // namespace

void LoopScrollRect::Initialize() {
    const Engine::RectTransform* c = content();
    mTotalCount = c ? c->childCount() : 0;
    InitChildElement();
    // The viewport stays put; measured here so the end tests hold before the first move.
    MeasureViewBounds();
    if (mTotalCount < 1) return;
    Engine::RectTransform* first = ContentChild(0);
    const Engine::LayoutElement* element = first ? first->gameObject()->GetComponent<Engine::LayoutElement>() : nullptr;
    if (!element) return;
    // The first child alone decides itemSize; with both axes on, or neither, it keeps its earlier
    // value.
    if (isHorizontal()) itemSize = element->preferredWidth();
    if (isVertical()) itemSize = element->preferredHeight();
}

// Copies each child's current sizeDelta into a LayoutElement, added where there is none. A
// sizeDelta changed later does not reach the element until this runs again.
void LoopScrollRect::InitChildElement() {
    for (int i = 0; i < mTotalCount; ++i) {
        Engine::RectTransform* child = ContentChild(i);
        if (!child) continue;
        auto* element = child->gameObject()->GetComponent<Engine::LayoutElement>();
        if (!element) element = child->gameObject()->AddComponent<Engine::LayoutElement>();
        element->SetPreferredWidth(child->sizeDelta().x);
        element->SetPreferredHeight(child->sizeDelta().y);
    }
}

void LoopScrollRect::FinishChange() {
    if (Engine::RectTransform* c = content()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    Engine::Canvas::ForceUpdateCanvases();
}

bool LoopScrollRect::UpdateItem() {
    if (!content()) return false;
    MeasureViewBounds();
    UpdateBounds();
    const Engine::Bounds view = mViewBounds;
    const Engine::Bounds box = contentBounds_;
    bool changed = false;
    // Outside play mode the bounds are still refreshed, but no child changes place.
    if (Engine::Application::isPlaying()) {
        if (isHorizontal()) changed = UpdateHorizontal(view, box);
        if (isVertical()) changed = UpdateVertical(view, box);
    }
    if (!changed) return false;
    FinishChange();
    return true;
}

// first is the size of a move the caller has already made, and zero skips the loop. Half of it
// comes off the view's edge, so a smaller remaining gap is left alone. With the view ending at
// 500, the content at 300 and items of 100, 450 is beyond 400 and a second item moves; 450 is not
// beyond 500, so the loop ends with 200.
float LoopScrollRect::EndLoopHorizontal(const Engine::Bounds& view, const Engine::Bounds& content, float first) {
    float acc = first;
    while (acc > 0.0f && view.max().x - first * 0.5f > content.max().x + acc) {
        const float size = NewItemAtEnd();
        if (size <= 0.0f) break;
        acc += size;
    }
    return acc;
}

float LoopScrollRect::StartLoopHorizontal(const Engine::Bounds& view, const Engine::Bounds& content, float first) {
    float acc = first;
    // The same half-item allowance at the other edge: with the view starting at 0, the content at
    // 200 and items of 100, 50 is below 100 and one more item moves, then 50 is not below 0.
    while (acc > 0.0f && view.min().x + first * 0.5f < content.min().x - acc) {
        const float size = NewItemAtStart();
        if (size <= 0.0f) break;
        acc += size;
    }
    return acc;
}

// There is no half-item allowance on this axis: the loop runs until the view's bottom is covered.
// With the view's bottom at -500, the content's at -300 and items of 100, one further item moves,
// and at -500 against -500 the loop stops.
float LoopScrollRect::EndLoopVertical(const Engine::Bounds& view, const Engine::Bounds& content, float first) {
    float acc = first;
    while (acc > 0.0f && view.min().y < content.min().y - acc) {
        const float size = NewItemAtEnd();
        if (size <= 0.0f) break;
        acc += size;
    }
    return acc;
}

float LoopScrollRect::StartLoopVertical(const Engine::Bounds& view, const Engine::Bounds& content, float first) {
    float acc = first;
    // Items put in front raise the content's top, so acc is added here where the bottom edge
    // subtracts it.
    while (acc > 0.0f && view.max().y > content.max().y + acc) {
        const float size = NewItemAtStart();
        if (size <= 0.0f) break;
        acc += size;
    }
    return acc;
}

bool LoopScrollRect::UpdateHorizontal(Engine::Bounds view, Engine::Bounds content) {
    float end = 0.0f;
    float start = 0.0f;
    // Rounding hides gaps of a fraction: 500.4 against 499.6 is 500 on both sides and moves
    // nothing. Once the test passes, the first item moves while the argument is evaluated, before
    // the loop makes its own check.
    if (Whole(view.max().x) > Whole(content.max().x)) end = EndLoopHorizontal(view, content, NewItemAtEnd());
    if (Whole(view.min().x) < Whole(content.min().x)) start = StartLoopHorizontal(view, content, NewItemAtStart());
    return end > 0.0f || start > 0.0f;
}

bool LoopScrollRect::UpdateVertical(Engine::Bounds view, Engine::Bounds content) {
    float end = 0.0f;
    float start = 0.0f;
    if (Whole(view.min().y) < Whole(content.min().y)) end = EndLoopVertical(view, content, NewItemAtEnd());
    if (Whole(view.max().y) > Whole(content.max().y)) start = StartLoopVertical(view, content, NewItemAtStart());
    return end > 0.0f || start > 0.0f;
}

float LoopScrollRect::NewItemAtEnd() {
    // mTotalCount is the child count taken by Initialize, so nothing moves to the end before that
    // has run on a filled content.
    if (mTotalCount < 1) return 0.0f;
    float size = 0.0f;
    if (Engine::RectTransform* item = ContentChild(0)) {
        item->SetAsLastSibling();
        mOnItemUpdated.Invoke(item);
        size = std::max(GetSize(item), 0.0f);
    }
    // The threshold only ever grows here: an item of 100 raises it to at least 150.
    threshold = std::max(threshold, size * 1.5f);
    ShiftContent(-GetVector(size));
    return size;
}

float LoopScrollRect::NewItemAtStart() {
    float size = 0.0f;
    const Engine::RectTransform* c = content();
    if (Engine::RectTransform* item = c ? ContentChild(c->childCount() - 1) : nullptr) {
        item->SetAsFirstSibling();
        mOnItemUpdated.Invoke(item);
        size = std::max(GetSize(item), 0.0f);
    }
    threshold = std::max(threshold, size * 1.5f);
    // The child placed in front pushes the others along by its size; moving the content back by as
    // much keeps them still on screen.
    ShiftContent(GetVector(size));
    return size;
}

// Allows one unit either way, so a view ending at 500 accepts content ending from 499 to 501. It
// reads the bounds as last measured and does not refresh them, so a content move since then is not
// seen.
bool LoopScrollRect::IsLastItem() const {
    const Engine::Bounds& view = mViewBounds;
    const Engine::Bounds& box = contentBounds_;
    if (isHorizontal()) return box.max().x >= view.max().x - 1.0f && box.max().x <= view.max().x + 1.0f;
    if (isVertical()) return box.min().y >= view.min().y - 1.0f && box.min().y <= view.min().y + 1.0f;
    return false;
}

bool LoopScrollRect::IsFirstItem() const {
    const Engine::Bounds& view = mViewBounds;
    const Engine::Bounds& box = contentBounds_;
    if (isHorizontal()) return box.min().x >= view.min().x - 1.0f && box.min().x <= view.min().x + 1.0f;
    if (isVertical()) return box.max().y >= view.max().y - 1.0f && box.max().y <= view.max().y + 1.0f;
    return false;
}

void LoopScrollRect::ForceUpdateNextItem() {
    if (!content()) return;
    MeasureViewBounds();
    UpdateBounds();
    const Engine::Bounds view = mViewBounds;
    const Engine::Bounds box = contentBounds_;
    float moved = 0.0f;
    if (Engine::Application::isPlaying()) {
        // One item moves even when the view is fully covered; the loop then adds more only if a
        // gap is left.
        if (isHorizontal()) moved = EndLoopHorizontal(view, box, NewItemAtEnd());
        if (isVertical()) moved = EndLoopVertical(view, box, NewItemAtEnd());
    }
    if (moved > 0.0f) FinishChange();
}

void LoopScrollRect::ForceUpdatePrevItem() {
    if (!content()) return;
    MeasureViewBounds();
    UpdateBounds();
    const Engine::Bounds view = mViewBounds;
    const Engine::Bounds box = contentBounds_;
    float moved = 0.0f;
    if (Engine::Application::isPlaying()) {
        if (isHorizontal()) moved = StartLoopHorizontal(view, box, NewItemAtStart());
        if (isVertical()) moved = StartLoopVertical(view, box, NewItemAtStart());
    }
    if (moved > 0.0f) FinishChange();
}

float LoopScrollRect::GetSize(Engine::RectTransform* item) {
    const float spacing = contentSpacing();
    if (Engine::GridLayoutGroup* grid = gridLayout()) {
        if (isHorizontal()) return spacing + grid->cellSize().x;
        if (isVertical()) return spacing + grid->cellSize().y;
        return spacing;
    }
    if (!item) return spacing;
    // The preferred size is used here, not sizeDelta, so a change to the child's LayoutElement
    // changes the step.
    if (isHorizontal()) return spacing + Engine::LayoutUtility::GetPreferredWidth(*item);
    if (isVertical()) return spacing + Engine::LayoutUtility::GetPreferredHeight(*item);
    return spacing;
}

// On a horizontal view whose content lies at y 0, a request for (40, 7) ends with y still 0,
// differs from the result and updates the items; a request for (40, 0) that is met exactly does
// not.
void LoopScrollRect::SetContentAnchoredPosition(Engine::Vector2 position) {
    LayoutScrollRect::SetContentAnchoredPosition(position);
    // The base keeps the fixed axis as it was, so only a request that differs there (a drag
    // step) updates the items; inertia and the elastic return do not.
    if (content() && position != content()->anchoredPosition()) UpdateItem();
}

void LoopScrollRect::SetNormalizedPosition(float value, int axis) {
    LayoutScrollRect::SetNormalizedPosition(value, axis);
    if (!content()) return;
    // Only the bounds are refreshed, no child is moved; the first and last item tests then answer
    // for the new position.
    MeasureViewBounds();
    UpdateBounds();
}

void LoopScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (blockDrag) return;
    LayoutScrollRect::OnBeginDrag(eventData);
    mIsDrag = true;
    mOnDragBegin.Invoke();
}

void LoopScrollRect::OnDrag(Engine::PointerEventData& eventData) {
    if (blockDrag) return;
    LayoutScrollRect::OnDrag(eventData);
}

void LoopScrollRect::OnEndDrag(Engine::PointerEventData& eventData) {
    if (blockDrag) return;
    mIsDrag = false;
    // Listeners hear of the end before the base has finished the drag, with mIsDrag already false;
    // at the beginning they are called after the base.
    mOnDragEnd.Invoke();
    LayoutScrollRect::OnEndDrag(eventData);
}

VESK_COMPONENT_FIELDS(LoopScrollRect, "LoopScrollRect", LayoutScrollRect) {
    f.Field("blockDrag", &LoopScrollRect::blockDrag);
}
