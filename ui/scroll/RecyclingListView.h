#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Serialized.h"
#include "ui/scroll/RecyclingListViewItem.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class ScrollRect;
}

// A long list of rows in the scroll view on the same object, shown by a small ring of item
// objects: enough to cover the viewport plus a spare row at each end. Items leaving the view
// move to the other end and are re-bound to their new row through ItemCallback. The list
// scrolls along exactly one axis; with neither or both (Disable) it builds no ring. The ring
// owns no objects: its clones are children of the content and are never destroyed here.
class RecyclingListView : public Engine::MonoBehaviour {
public:
    enum class ScrollDirection { Vertical = 0, Horizontal = 1, Disable = 2 };
    using ItemDelegate = std::function<void(RecyclingListViewItem* item, int rowIndex)>;

    static constexpr int aboveBelow = 1;

    RecyclingListView() = default;
    RecyclingListView(const RecyclingListView&) = delete;
    RecyclingListView& operator=(const RecyclingListView&) = delete;

    int Count() const { return count; }
    // A new count resizes the content, returns to the start and re-binds every slot.
    void SetCount(int value);

    virtual void Refresh();
    // Re-binds, in place, the rows of that range that the ring holds.
    virtual void Refresh(int indexStart, int count);
    virtual void Refresh(RecyclingListViewItem* item);
    virtual void Clear() { SetCount(0); }
    virtual void ScrollToIndex(int index);
    void ScrollToIndexWithTween(int idx);
    // The normalised position that centres the row as far as the content allows; -1 with Disable.
    float GetScrollNormalizedPosition(int index);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    virtual void DisableAllChildren();

    // Searches over the ring in array order; an item of another class is skipped.
    template <class T>
    T* Find(int idx) const {
        return Find<T>([idx](const T* item) { return item->CurrentIndex() == idx; });
    }
    template <class T>
    T* Find(const std::function<bool(const T*)>& match) const;
    // None, not an empty list, when nothing matches.
    template <class T>
    std::optional<std::vector<T*>> FindAll(const std::function<bool(const T*)>& match) const;

    const std::vector<Engine::Ref<RecyclingListViewItem>>& childItems() const { return childItems_; }
    int childBufferStart() const { return childBufferStart_; }
    int sourceDataIndexStart() const { return sourceDataIndexStart_; }
    Engine::ScrollRect* scrollRect();
    float GetInterval() const;
    float ViewportSize() const;

    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<RecyclingListViewItem> ChildObj;
    float Padding = 15.0f;
    bool InvertDirection = false;
    ScrollDirection Direction = ScrollDirection::Disable;
    ItemDelegate ItemCallback;
    float scrollDuration = 1.0f;

protected:
    virtual bool CheckChildItems();
    virtual void OnScrollChanged(Engine::Vector2 normalisedPos);
    virtual void ReorganiseContent(bool clearContents);
    virtual void UpdateChild(RecyclingListViewItem* child, int idx);
    virtual void UpdateContentSize();

private:
    VESK_SERIALIZED(RecyclingListView);

    Engine::Task PlayTween(float from, float to);
    int WrapChildIndex(int idx) const;
    float TemplateLength() const;
    float AxisPosition();
    void SetAxisPosition(float value);
    bool HasAxis() const;

    int count = 0;
    Engine::Ref<Engine::ScrollRect> scrollRect_;
    bool scrollFetched_ = false;
    std::vector<Engine::Ref<RecyclingListViewItem>> childItems_;
    int childBufferStart_ = 0;
    int sourceDataIndexStart_ = 0;
    bool ignoreScrollChange = false;
    float previousBuildSize = 0.0f;
    Engine::EventToken scrollToken_;
};

template <class T>
T* RecyclingListView::Find(const std::function<bool(const T*)>& match) const {
    for (const auto& slot : childItems_) {
        T* item = dynamic_cast<T*>(slot.get());
        if (item && match(item)) return item;
    }
    return nullptr;
}

template <class T>
std::optional<std::vector<T*>> RecyclingListView::FindAll(const std::function<bool(const T*)>& match) const {
    std::vector<T*> found;
    for (const auto& slot : childItems_) {
        T* item = dynamic_cast<T*>(slot.get());
        if (item && match(item)) found.push_back(item);
    }
    if (found.empty()) return std::nullopt;
    return found;
}
