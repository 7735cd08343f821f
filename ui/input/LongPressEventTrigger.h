#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIEvent.h"

// Recognises a long press on an object that is not a button: held for pressTime seconds it
// raises onLongPress, and isLongPress stays true until the pointer goes up.
class LongPressEventTrigger : public Engine::MonoBehaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerExitHandler {
public:
    LongPressEventTrigger() = default;
    // The copy keeps the calls set in documents, not the listeners added by code.
    LongPressEventTrigger(const LongPressEventTrigger& other);
    LongPressEventTrigger& operator=(const LongPressEventTrigger&) = delete;

    Engine::VoidUIEvent& onLongPress() { return mOnLongPress; }
    float pressTime() const { return mPressTime; }
    void SetPressTime(float seconds) { mPressTime = seconds; }
    bool isLongPress() const { return isLongPress_; }
    void SetIsLongPress(bool value) { isLongPress_ = value; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnLongPress();

private:
    VESK_SERIALIZED(LongPressEventTrigger);

    Engine::VoidUIEvent mOnLongPress;
    float mPressTime = 1.0f;
    bool isLongPress_ = false;
};
