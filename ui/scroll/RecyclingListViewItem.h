#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class RectTransform;
}

class RecyclingListView;

// The part of a recycling list's row object that remembers which list placed it and which row
// it shows (-1 until placed).
class RecyclingListViewItem : public Engine::MonoBehaviour {
public:
    RecyclingListViewItem() = default;
    RecyclingListViewItem(const RecyclingListViewItem& other) : MonoBehaviour(other) {}
    RecyclingListViewItem& operator=(const RecyclingListViewItem&) = delete;

    RecyclingListView* ParentList() const { return parentList.get(); }
    int CurrentIndex() const { return currentIndex; }
    // Fetched again when missing.
    Engine::RectTransform* RectTransform();
    void NotifyCurrentAssignment(RecyclingListView* list, int row);

    void Awake() override;

private:
    Engine::Ref<RecyclingListView> parentList;
    int currentIndex = -1;
    Engine::Ref<Engine::RectTransform> rectTransform_;
};
