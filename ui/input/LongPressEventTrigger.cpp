/*
 * A pointer press schedules OnLongPress by name after the press time, and lifting or leaving
 * cancels it. If the delay runs out first, the flag is set and the event raised.
 */
#include "ui/input/LongPressEventTrigger.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"

namespace {

// Invoke and CancelInvoke look the method up by this name, so the strings must match. The variable
// exists only to run the registration at program start.
[[maybe_unused]] const bool triggerMethods =
    (Engine::Methods<LongPressEventTrigger>::Register("OnLongPress", &LongPressEventTrigger::OnLongPress), true);

}  // namespace

LongPressEventTrigger::LongPressEventTrigger(const LongPressEventTrigger& other)
    : Engine::MonoBehaviour(other), mOnLongPress(other.mOnLongPress), mPressTime(other.mPressTime) {
    mOnLongPress.RemoveAllListeners();
}

void LongPressEventTrigger::OnPointerDown(Engine::PointerEventData&) {
    isLongPress_ = false;
    // A second press restarts the wait instead of leaving two calls pending.
    CancelInvoke("OnLongPress");
    Invoke("OnLongPress", mPressTime);
}

void LongPressEventTrigger::OnPointerUp(Engine::PointerEventData&) {
    isLongPress_ = false;
    CancelInvoke("OnLongPress");
}

void LongPressEventTrigger::OnPointerExit(Engine::PointerEventData&) { CancelInvoke("OnLongPress"); }

void LongPressEventTrigger::OnLongPress() {
    // Set before the event, so listeners already read isLongPress as true.
    isLongPress_ = true;
    mOnLongPress.Invoke();
    CancelInvoke("OnLongPress");
}

VESK_COMPONENT_FIELDS(LongPressEventTrigger, "LongPressEventTrigger", Engine::MonoBehaviour) {
    f.Field("mOnLongPress", &LongPressEventTrigger::mOnLongPress);
    f.Field("mPressTime", &LongPressEventTrigger::mPressTime);
}
