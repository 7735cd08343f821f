#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

// A button that also recognises a long press: held for pressTime seconds it raises
// onLongPress, and the release that follows raises no click.
class ButtonEx : public Engine::Button {
public:
    ButtonEx() = default;
    // The copy keeps the calls set in documents, not the listeners added by code.
    ButtonEx(const ButtonEx& other);
    ButtonEx& operator=(const ButtonEx&) = delete;

    Engine::VoidUIEvent& onLongPress() { return mOnLongPress; }
    float pressTime() const { return mPressTime; }
    void SetPressTime(float seconds) { mPressTime = seconds; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnLongPress();

private:
    VESK_SERIALIZED(ButtonEx);

    Engine::VoidUIEvent mOnLongPress;
    float mPressTime = 1.0f;
    // True while no press is going on, or after a long press ended one.
    bool isHold = true;
};
