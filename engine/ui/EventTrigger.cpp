/*
 * Turns the event handler calls of one component into callbacks that are set up as data. Each
 * override passes its own event type to Execute, which runs the entries with that type. The rest
 * describes the event types, the entries and the component to the serializer, so that the list can
 * come from a document.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/EventData.h"

namespace Engine {

// Walks the whole list, since several entries may share a type: with click, drag, click, a
// PointerClick runs entries 0 and 2. It does not look at eventData.used(), so a callback that
// calls Use() does not keep later entries from running.
void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
    // By index: a callback may add entries.
    for (size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].eventID != id) continue;
        triggers_[i].callback.Invoke(eventData);
    }
}

// Pointer events are passed on as BaseEventData, so a callback that needs the position or button
// has to cast back to PointerEventData.
void EventTrigger::OnPointerEnter(PointerEventData& e) { Execute(EventTriggerType::PointerEnter, e); }
void EventTrigger::OnPointerExit(PointerEventData& e) { Execute(EventTriggerType::PointerExit, e); }
void EventTrigger::OnPointerDown(PointerEventData& e) { Execute(EventTriggerType::PointerDown, e); }
void EventTrigger::OnPointerUp(PointerEventData& e) { Execute(EventTriggerType::PointerUp, e); }
void EventTrigger::OnPointerClick(PointerEventData& e) { Execute(EventTriggerType::PointerClick, e); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) { Execute(EventTriggerType::InitializePotentialDrag, e); }
void EventTrigger::OnBeginDrag(PointerEventData& e) { Execute(EventTriggerType::BeginDrag, e); }
void EventTrigger::OnDrag(PointerEventData& e) { Execute(EventTriggerType::Drag, e); }
void EventTrigger::OnEndDrag(PointerEventData& e) { Execute(EventTriggerType::EndDrag, e); }
void EventTrigger::OnDrop(PointerEventData& e) { Execute(EventTriggerType::Drop, e); }
void EventTrigger::OnScroll(PointerEventData& e) { Execute(EventTriggerType::Scroll, e); }
void EventTrigger::OnUpdateSelected(BaseEventData& e) { Execute(EventTriggerType::UpdateSelected, e); }
void EventTrigger::OnSelect(BaseEventData& e) { Execute(EventTriggerType::Select, e); }
void EventTrigger::OnDeselect(BaseEventData& e) { Execute(EventTriggerType::Deselect, e); }
void EventTrigger::OnSubmit(BaseEventData& e) { Execute(EventTriggerType::Submit, e); }
void EventTrigger::OnCancel(BaseEventData& e) { Execute(EventTriggerType::Cancel, e); }

// Each name is paired with its value explicitly. A value added to the enum needs a pair here as
// well to be known by name.
VESK_REGISTER_ENUM(EventTriggerType, "Engine.EventTriggerType", {"PointerEnter", EventTriggerType::PointerEnter},
                   {"PointerExit", EventTriggerType::PointerExit}, {"PointerDown", EventTriggerType::PointerDown},
                   {"PointerUp", EventTriggerType::PointerUp}, {"PointerClick", EventTriggerType::PointerClick},
                   {"Drag", EventTriggerType::Drag}, {"Drop", EventTriggerType::Drop}, {"Scroll", EventTriggerType::Scroll},
                   {"UpdateSelected", EventTriggerType::UpdateSelected}, {"Select", EventTriggerType::Select},
                   {"Deselect", EventTriggerType::Deselect}, {"Move", EventTriggerType::Move},
                   {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
                   {"BeginDrag", EventTriggerType::BeginDrag}, {"EndDrag", EventTriggerType::EndDrag},
                   {"Submit", EventTriggerType::Submit}, {"Cancel", EventTriggerType::Cancel})

VESK_TYPE(EventTrigger::Entry, "Engine.EventTrigger.Entry", void) {
    // An entry is described by the event it waits for and the calls it makes; the component's
    // "triggers" field below is a list of these.
    f.Field("eventID", &EventTrigger::Entry::eventID);
    f.Field("callback", &EventTrigger::Entry::callback);
}

VESK_COMPONENT_FIELDS(Engine::EventTrigger, "Engine.EventTrigger", Engine::MonoBehaviour) {
    f.Field("triggers", &EventTrigger::triggers_);
}

}  // namespace Engine
