/*
 * Lets an object react to UI events through a list of entries instead of a class of its own. The
 * component implements the handler interfaces, so ExecuteEvents delivers to it, and each entry
 * pairs one event type with a callback. Because the interfaces are there whatever the list holds,
 * ExecuteEvents counts the event as handled even with no matching entry: a scroll sent up the
 * hierarchy stops at this object and does not reach its ancestors.
 */
#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace Engine {

// The numbers are written out so that inserting or reordering names does not shift the others.
enum class EventTriggerType {
    PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, Drop = 6,
    Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11, InitializePotentialDrag = 12,
    BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16,
};

// Receives every event and runs the callbacks of its entries for that event type, in entry order.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        // An entry whose type is never set answers to clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        EventDataUIEvent callback;
    };

    EventTrigger() = default;
    // The copy keeps the calls set in documents, not the listeners added by code.
    EventTrigger(const EventTrigger& other) : MonoBehaviour(other), triggers_(other.triggers_) {
        for (Entry& e : triggers_) e.callback.RemoveAllListeners();
    }
    // Without assignment, copying goes through the constructor above, which is where the listeners
    // are dropped.
    EventTrigger& operator=(const EventTrigger&) = delete;

    // Gives direct access to the list. Adding or removing entries can move the others, so
    // references to an Entry must not be kept across such a change.
    std::vector<Entry>& triggers() { return triggers_; }
    const std::vector<Entry>& triggers() const { return triggers_; }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

private:
    VESK_SERIALIZED(EventTrigger);

    void Execute(EventTriggerType id, BaseEventData& eventData);

    std::vector<Entry> triggers_;
};

}  // namespace Engine
