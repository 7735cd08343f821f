/*
 * Caches the item's rect transform and records the list and row it was last bound to, which lets
 * the list's Find match an item by row.
 */
#include "ui/scroll/RecyclingListViewItem.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/scroll/RecyclingListView.h"

Engine::RectTransform* RecyclingListViewItem::RectTransform() {
    // The cast gives null for a plain transform, so callers check the result.
    if (!rectTransform_) rectTransform_ = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
    return rectTransform_.get();
}

void RecyclingListViewItem::NotifyCurrentAssignment(RecyclingListView* list, int row) {
    parentList = Engine::Ref<RecyclingListView>(list);
    currentIndex = row;
}

void RecyclingListViewItem::Awake() { RectTransform(); }

VESK_COMPONENT(RecyclingListViewItem, "RecyclingListViewItem", Engine::MonoBehaviour) {}
