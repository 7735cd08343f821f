/*
 * Tells a long press from a click with one delayed call and the isHold flag. A press clears the
 * flag and schedules OnLongPress; a click, release or exit before it fires cancels the call and
 * takes the base button's path. Once it has fired, isHold stays true until the next press, and
 * those handlers only clear the visual state.
 */
#include "ui/input/ButtonEx.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"

namespace {

// Invoke and CancelInvoke find the method by this string, so it must match the one they pass.
[[maybe_unused]] const bool buttonExMethods = (Engine::Methods<ButtonEx>::Register("OnLongPress", &ButtonEx::OnLongPress), true);

}  // namespace

ButtonEx::ButtonEx(const ButtonEx& other) : Engine::Button(other), mOnLongPress(other.mOnLongPress), mPressTime(other.mPressTime) {
    mOnLongPress.RemoveAllListeners();
}

void ButtonEx::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerDown(eventData);
    isHold = false;
    // A new press starts over, also when the last one never saw its release.
    CancelInvoke("OnLongPress");
    Invoke("OnLongPress", mPressTime);
}

void ButtonEx::OnPointerClick(Engine::PointerEventData& eventData) {
    if (isHold) {
        InstantClearState();
        return;
    }
    Engine::Button::OnPointerClick(eventData);
    CancelInvoke("OnLongPress");
}

void ButtonEx::OnPointerUp(Engine::PointerEventData& eventData) {
    if (isHold) {
        InstantClearState();
        return;
    }
    Engine::Button::OnPointerUp(eventData);
    CancelInvoke("OnLongPress");
}

void ButtonEx::OnPointerExit(Engine::PointerEventData& eventData) {
    if (isHold) {
        InstantClearState();
        return;
    }
    // The press ends here; the hover stays until the pointer really leaves.
    Engine::Button::OnPointerUp(eventData);
    CancelInvoke("OnLongPress");
}

void ButtonEx::OnLongPress() {
    isHold = true;
    // Drops a call still pending when this is run directly, so one press does not raise the event
    // twice.
    CancelInvoke("OnLongPress");
    mOnLongPress.Invoke();
}

VESK_COMPONENT_FIELDS(ButtonEx, "ButtonEx", Engine::Button) {
    f.Field("mOnLongPress", &ButtonEx::mOnLongPress);
    f.Field("mPressTime", &ButtonEx::mPressTime);
}
