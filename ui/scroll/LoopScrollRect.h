#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "ui/scroll/LayoutScrollRect.h"

namespace Engine {
class RectTransform;
}

// The endless twin of the infinite scroll view: a fixed set of item views that wrap round
// without end or data indexes. When the content leaves a gap on one side, the view at the
// other end moves over, the content shifts back by its size and the view is announced. It
// also reports drag starts and ends, and refuses drags while blockDrag is set. Items move only
// through the anchored-position path, UpdateItem and the two forced updates.
class LoopScrollRect : public LayoutScrollRect {
public:
    struct ItemUpdateEvent : Engine::Event<Engine::RectTransform*> {};
    using DragEvent = Engine::Event<>;

    LoopScrollRect() = default;
    LoopScrollRect(const LoopScrollRect&) = delete;
    LoopScrollRect& operator=(const LoopScrollRect&) = delete;

    ItemUpdateEvent& onItemUpdated() { return mOnItemUpdated; }
    DragEvent& onDragBegin() { return mOnDragBegin; }
    DragEvent& onDragEnd() { return mOnDragEnd; }

    int totalCount() const { return mTotalCount; }
    void setTotalCount(int value) { mTotalCount = value; }
    float getItemSize() const { return itemSize; }
    void setItemSize(float value) { itemSize = value; }
    bool isBlockDrag() const { return blockDrag; }
    void setBlockDrag(bool value) { blockDrag = value; }
    float getThreshold() const { return threshold; }
    bool isDrag() const { return mIsDrag; }

    // Counts the content's children, gives each a layout element of its own size, and takes
    // the item size from the first.
    void Initialize();
    void InitChildElement();
    bool UpdateItem();
    bool UpdateHorizontal(Engine::Bounds viewBounds, Engine::Bounds contentBounds);
    bool UpdateVertical(Engine::Bounds viewBounds, Engine::Bounds contentBounds);
    float NewItemAtEnd();
    float NewItemAtStart();
    // Within 1 unit of the view's far (near) end, on the last measured boxes.
    bool IsLastItem() const;
    bool IsFirstItem() const;
    // At least one view moves, even when the content covers the viewport.
    void ForceUpdateNextItem();
    void ForceUpdatePrevItem();
    // Spacing plus a grid cell or the item's preferred size.
    float GetSize(Engine::RectTransform* item);

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void SetContentAnchoredPosition(Engine::Vector2 position) override;
    void SetNormalizedPosition(float value, int axis) override;

private:
    VESK_SERIALIZED(LoopScrollRect);

    // The catch-up loops after a side's first move (first): each adds views while the gap
    // stays open; the horizontal ones keep half the first size as a margin.
    float EndLoopHorizontal(const Engine::Bounds& view, const Engine::Bounds& content, float first);
    float StartLoopHorizontal(const Engine::Bounds& view, const Engine::Bounds& content, float first);
    float EndLoopVertical(const Engine::Bounds& view, const Engine::Bounds& content, float first);
    float StartLoopVertical(const Engine::Bounds& view, const Engine::Bounds& content, float first);
    void FinishChange();

    ItemUpdateEvent mOnItemUpdated;
    DragEvent mOnDragBegin;
    DragEvent mOnDragEnd;
    int mTotalCount = 0;
    float itemSize = 0.0f;
    float threshold = 0.0f;
    bool mIsDrag = false;
    bool blockDrag = false;
};
