/*
 * Makes a toggle also recolour its text and show or hide a linked object, both through OnToggle.
 */
#include "ui/widgets/ToggleEx.h"

#include "engine/loop/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(ToggleEx, "ToggleEx", Engine::Toggle) {
    f.Field("mTextColor", &ToggleEx::mTextColor);
    f.Field("mObject", &ToggleEx::mObject);
    f.Field("mOffState", &ToggleEx::mOffState);
    f.Field("mOnState", &ToggleEx::mOnState);
}

void ToggleEx::SetIsOn(bool value) {
    // OnToggle runs even for an unchanged value, so colour and linked object are brought into line
    // with it.
    if (Engine::Toggle::isOn() != value) Engine::Toggle::SetIsOn(value);
    OnToggle(value);
}

void ToggleEx::OnToggle(bool on) {
    isInit = true;
    if (mTextColor) mTextColor->SetColor(on ? mOnState : mOffState);
    Engine::GameObject* linked = mObject.get();
    if (!linked || linked->activeSelf() == on) return;
    if (auto* screen = linked->GetComponent<UIBase>()) {
        screen->SetActive(on);
    } else {
        linked->SetActive(on);
    }
}

void ToggleEx::Start() {
    Engine::Toggle::Start();
    if (Engine::Application::isPlaying()) onValueChanged.AddListener(this, &ToggleEx::OnToggle);
    // Draws the off look only if nothing has toggled yet; a state set before Start is kept.
    if (!isInit) OnToggle(false);
}
