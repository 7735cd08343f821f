#pragma once

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Serialized.h"

namespace Engine {

// Touches first (each finger a pointer: down on its first frame, up when it ends, move and
// drag while it moves), the mouse when there are none and it is in use. A drag starts once the
// pointer has moved the event system's drag threshold from its press; a click is a release on
// the object that took the press, without a drag in between.
class StandaloneInputModule : public BaseInputModule {
public:
    void Process() override;
    void DeactivateModule() override;

    // The mouse counts as present once it was moved, pressed or scrolled; tests of touch input
    // therefore get no hover events from a resting mouse.
    bool mouseInUse() const { return mouseInUse_; }

private:
    VESK_SERIALIZED(StandaloneInputModule);

    bool ProcessTouchEvents();
    void ProcessTouchPress(PointerEventData& pointer, bool pressed, bool released);
    void ProcessMouseEvent();
    void ProcessMousePress(PointerEventData& pointer, PointerEventData::FramePressState state);
    void ProcessMove(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);
    void Press(PointerEventData& pointer, GameObject* currentOverGo);
    void Release(PointerEventData& pointer, GameObject* currentOverGo);
    bool SendUpdateEventToSelectedObject();
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointer);

    bool mouseInUse_ = false;
    Vector2 lastMousePosition_;
};

}  // namespace Engine
