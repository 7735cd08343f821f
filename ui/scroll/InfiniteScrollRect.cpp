/*
 * Recycles item views along one axis. OnStart sets the counts and hooks the scroll event; that
 * event, like a normalized position being set, leads to UpdateItem, which measures view and
 * content and hands copies of both boxes to the pass for the active axis. The pass moves views one
 * by one through MoveItemAtEnd and MoveItemAtStart, which keep the window, from mFirstIndex up to
 * but not including mLastIndex, in step with the views. A returned size of zero stops the pass.
 */
#include "ui/scroll/InfiniteScrollRect.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void InfiniteScrollRect::Awake() {
    LayoutScrollRect::Awake();
    Initialize();
}

void InfiniteScrollRect::OnEnable() {
    LayoutScrollRect::OnEnable();
    Initialize();
}

// Awake and OnEnable both come here, and mInit limits the recording to the first call, so a
// recycled order is not taken for the original one. The content and its children must be in place
// by then, since mInit is set even if nothing was recorded.
void InfiniteScrollRect::Initialize() {
    if (!mInit) {
        if (Engine::RectTransform* c = content()) {
            for (int i = 0; i < c->childCount(); ++i) {
                if (auto* child = dynamic_cast<Engine::RectTransform*>(c->GetChild(i))) {
                    oriChilds[child->GetSiblingIndex()] = Engine::Ref<Engine::RectTransform>(child);
                }
            }
        }
    }
    mFirstIndex = 0;
    mLastIndex = mViewCount;
    mInit = true;
}

void InfiniteScrollRect::OnStart(int initCount, int totalCount) {
    mViewCount = initCount;
    mTotalCount = totalCount;
    mFirstIndex = 0;
    mLastIndex = initCount;
    // The scroll view's event belongs to this object, so the handler never outlives it.
    onValueChanged.Add([this](Engine::Vector2 position) { OnScroll(position); });
}

void InfiniteScrollRect::OnStartPage(int index) {
    mFirstIndex = index;
    mLastIndex = index + mViewCount;
}

void InfiniteScrollRect::OnStartPage(int first, int last) {
    mFirstIndex = first;
    mLastIndex = last;
}

void InfiniteScrollRect::ResetPosition() {
    Engine::RectTransform* c = content();
    if (!c) return;
    Engine::Vector2 position = c->anchoredPosition();
    (horizontal() ? position.x : position.y) = 0.0f;
    c->SetAnchoredPosition(position);
    int n = 0;
    // The map runs in ascending sibling order, so a child put in its place is not pushed out of it
    // by the ones that follow.
    for (auto& [sibling, child] : oriChilds) {
        Engine::RectTransform* item = child.get();
        if (item) item->SetSiblingIndex(sibling);
        mOnItemUpdated.Action(item, n++);
    }
    mFirstIndex = 0;
    mLastIndex = mViewCount;
}

bool InfiniteScrollRect::UpdateItem() {
    Engine::RectTransform* c = content();
    if (!c || c->childCount() < mViewCount) return false;
    MeasureViewBounds();
    UpdateBounds();
    const Engine::Bounds view = mViewBounds;
    const Engine::Bounds contentBox = contentBounds_;
    bool changed = false;
    if (Engine::Application::isPlaying()) {
        if (isHorizontal()) changed = UpdateHorizontal(view, contentBox);
        if (isVertical()) changed = UpdateVertical(view, contentBox);
    }
    if (!changed) return false;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    return true;
}

// Both boxes are copies from before the first move, so acc stands for how far the content's edge
// has moved since. With the view ending at 500, the content at 450 and a step of 100, one move
// makes acc 100 and the loop stops, because 500 is not beyond 550.
bool InfiniteScrollRect::UpdateHorizontal(Engine::Bounds view, Engine::Bounds content) {
    bool endChanged = false;
    bool startChanged = false;
    if (view.max().x > content.max().x) {
        float acc = MoveItemAtEnd();
        while (acc > 0.0f && view.max().x > content.max().x + acc) {
            const float size = MoveItemAtEnd();
            if (size <= 0.0f) break;
            acc += size;
        }
        endChanged = acc > 0.0f;
    }
    if (view.min().x < content.min().x) {
        float acc = MoveItemAtStart();
        while (acc > 0.0f && view.min().x < content.min().x - acc) {
            const float size = MoveItemAtStart();
            if (size <= 0.0f) break;
            acc += size;
        }
        startChanged = acc > 0.0f;
    }
    return endChanged || startChanged;
}

// y grows upwards, so the list's end is at min().y. A view bottom of -600 puts the limit at -900:
// content ending at -850 already gets one move, but the loop adds more only while the view's own
// edge is uncovered.
bool InfiniteScrollRect::UpdateVertical(Engine::Bounds view, Engine::Bounds content) {
    bool endChanged = false;
    bool startChanged = false;
    // The margin scales the view's edge coordinate itself: with a top pivot the start test has
    // none, and the end keeps about half a viewport of content below the view.
    if (content.min().y > 1.5f * view.min().y) {
        float acc = MoveItemAtEnd();
        while (acc > 0.0f && view.min().y < content.min().y - acc) {
            const float size = MoveItemAtEnd();
            if (size <= 0.0f) break;
            acc += size;
        }
        endChanged = acc > 0.0f;
    }
    if (content.max().y < 1.5f * view.max().y) {
        float acc = MoveItemAtStart();
        while (acc > 0.0f && view.max().y > content.max().y + acc) {
            const float size = MoveItemAtStart();
            if (size <= 0.0f) break;
            acc += size;
        }
        startChanged = acc > 0.0f;
    }
    return endChanged || startChanged;
}

// The view is filled with mLastIndex, the first index past the window, before both counters
// advance. With a total of 20 and a window of 15 to 20 nothing moves and 0 comes back; a negative
// total skips that limit.
float InfiniteScrollRect::MoveItemAtEnd() {
    if (mTotalCount >= 0 && mLastIndex >= mTotalCount) return 0.0f;
    float size = 0.0f;
    if (Engine::RectTransform* item = ContentChild(0)) {
        item->SetAsLastSibling();
        mOnItemUpdated.Action(item, mLastIndex);
        ++mFirstIndex;
        ++mLastIndex;
        if (mLastIndex >= mTotalCount) mOnEndScroll.Invoke();
        size = std::max(GetSize(item), 0.0f);
    }
    mThreshold = std::max(mThreshold, size * 1.5f);
    // Without its first child the rest of the row closes up by that child's size, so the content
    // goes the other way by the same amount.
    ShiftContent(-GetVector(size));
    return size;
}

float InfiniteScrollRect::MoveItemAtStart() {
    // A list without end has no start bound either.
    if (mTotalCount >= 0 && mFirstIndex - contentConstraintCount() < 0) return 0.0f;
    float size = 0.0f;
    const Engine::RectTransform* c = content();
    if (Engine::RectTransform* item = c ? ContentChild(c->childCount() - 1) : nullptr) {
        // The counters step back before the callback here, because mFirstIndex is already on show
        // and the view needs the index before it.
        --mFirstIndex;
        --mLastIndex;
        item->SetAsFirstSibling();
        mOnItemUpdated.Action(item, mFirstIndex);
        size = std::max(GetSize(item), 0.0f);
    }
    mThreshold = std::max(mThreshold, size * 1.5f);
    ShiftContent(GetVector(size));
    return size;
}

float InfiniteScrollRect::GetSize(Engine::RectTransform* item) {
    const float spacing = contentSpacing();
    if (Engine::GridLayoutGroup* grid = gridLayout()) {
        if (isHorizontal()) return spacing + grid->cellSize().x;
        if (isVertical()) return spacing + grid->cellSize().y;
        return spacing;
    }
    if (!item) return spacing;
    if (isHorizontal()) return spacing + item->sizeDelta().x;
    if (isVertical()) return spacing + item->sizeDelta().y;
    return spacing;
}

void InfiniteScrollRect::SetNormalizedPosition(float value, int axis) {
    LayoutScrollRect::SetNormalizedPosition(value, axis);
    UpdateItem();
}

void InfiniteScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    LayoutScrollRect::OnBeginDrag(eventData);
    mIsDrag = true;
}

void InfiniteScrollRect::OnEndDrag(Engine::PointerEventData& eventData) {
    // isDrag() already reads false while the base finishes the drag.
    mIsDrag = false;
    LayoutScrollRect::OnEndDrag(eventData);
}

VESK_COMPONENT_FIELDS(InfiniteScrollRect, "InfiniteScrollRect", LayoutScrollRect) {
    f.Field("viewCount", &InfiniteScrollRect::mViewCount);
}
