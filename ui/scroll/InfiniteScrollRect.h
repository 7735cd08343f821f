#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "ui/scroll/LayoutScrollRect.h"

#include <map>

namespace Engine {
class RectTransform;
}

// A scroll view that shows a long list (a total count, negative for no end) through a fixed set
// of item views: a view that leaves one end is moved to the other, the content shifts back by
// its size so nothing jumps, and the owner is asked to fill it for its new data index. The
// owner makes the views under the content; this never creates or destroys one.
class InfiniteScrollRect : public LayoutScrollRect {
public:
    // (item view, data index): the view must now show that index.
    struct ItemUpdateEvent : Engine::Event<Engine::RectTransform*, int> {
        void Action(Engine::RectTransform* item, int realIndex) { Invoke(item, realIndex); }
    };
    using EndScroll = Engine::Event<>;

    InfiniteScrollRect() = default;
    InfiniteScrollRect(const InfiniteScrollRect&) = delete;
    InfiniteScrollRect& operator=(const InfiniteScrollRect&) = delete;

    ItemUpdateEvent& onItemUpdated() { return mOnItemUpdated; }
    EndScroll& onEndScroll() { return mOnEndScroll; }

    int viewCount() const { return mViewCount; }
    void setViewCount(int value) { mViewCount = value; }
    int totalCount() const { return mTotalCount; }
    void setTotalCount(int value) { mTotalCount = value; }
    float threshold() const { return mThreshold; }
    void setThreshold(float value) { mThreshold = value; }
    int firstIndex() const { return mFirstIndex; }
    void setFirstIndex(int value) { mFirstIndex = value; }
    int lastIndex() const { return mLastIndex; }
    void setLastIndex(int value) { mLastIndex = value; }
    bool isDrag() const { return mIsDrag; }
    void setIsDrag(bool value) { mIsDrag = value; }
    bool isInit() const { return mInit; }
    void setInit(bool value) { mInit = value; }

    // Arms the view: counts, the first window, and one more scroll listener per call.
    void OnStart(int initCount, int totalCount);
    void Resize(int totalCount) { mTotalCount = totalCount; }
    void OnStartPage(int index);
    void OnStartPage(int first, int last);
    // Back to the first window: the recorded children in their first order, filled 0, 1, ...
    void ResetPosition();
    bool UpdateItem();
    bool UpdateHorizontal(Engine::Bounds viewBounds, Engine::Bounds contentBounds);
    bool UpdateVertical(Engine::Bounds viewBounds, Engine::Bounds contentBounds);
    float MoveItemAtEnd();
    float MoveItemAtStart();
    // One move's step along the axis: spacing plus a grid cell or the item's own size.
    float GetSize(Engine::RectTransform* item);
    void OnScroll(Engine::Vector2) { UpdateItem(); }
    // Records the children present the first time only.
    void Initialize();

    void Awake() override;
    void OnEnable() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    using Engine::ScrollRect::OnScroll;

    // The content's children as first found, by sibling index.
    std::map<int, Engine::Ref<Engine::RectTransform>> oriChilds;

protected:
    void SetNormalizedPosition(float value, int axis) override;

private:
    VESK_SERIALIZED(InfiniteScrollRect);

    ItemUpdateEvent mOnItemUpdated;
    EndScroll mOnEndScroll;
    int mViewCount = 0;
    int mTotalCount = 0;
    float mThreshold = 0.0f;
    int mFirstIndex = 0;
    int mLastIndex = 0;
    bool mIsDrag = false;
    bool mInit = false;
};
