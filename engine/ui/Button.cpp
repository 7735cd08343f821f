/*
 * Funnels left clicks and submits into Press, which raises onClick only while the button is active
 * and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Asked again because an onClick listener may just have switched the button off.
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::Button, "Engine.Button", Engine::Selectable) { f.Field("onClick", &Engine::Button::onClick); }
