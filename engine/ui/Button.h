#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A selectable that raises onClick when clicked (or submitted) while active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    // The copy keeps the calls set in documents, not the listeners added by code.
    Button(const Button& other) : Selectable(other), onClick(other.onClick) { onClick.RemoveAllListeners(); }
    Button& operator=(const Button&) = delete;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    VoidUIEvent onClick;

protected:
    void Press();

private:
    VESK_SERIALIZED(Button);
};

}  // namespace Engine
