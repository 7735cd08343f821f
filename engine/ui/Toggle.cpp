/*
 * Keeps an on/off state in step with its group, its graphic and its listeners. Clicks and submits
 * pass through InternalToggle to Set, which lets the group rule on the change before the graphic
 * fades and the event is raised. OnEnable joins the group remembered in group_, and OnDisable
 * leaves it without forgetting it.
 */
#include "engine/ui/Toggle.h"

#include "engine/log/Exception.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace Engine {

void Toggle::Set(bool value, bool sendCallback) {
    // Also ends the round trip through the group, which switches off members that may be off
    // already.
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && IsActive()) {
        // isOn_ is stored first, so AnyTogglesOn sees the new state. Switching off the last one
        // finds none on and turns it back on; one switched off by the group finds the newcomer on
        // and stays off.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(*this);
        }
    }
    // Sent even when the group kept this toggle on: drop-downs rely on it.
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void Toggle::SetGraphic(Graphic* value) {
    graphic_ = Ref<Graphic>(value);
    PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    ToggleGroup* oldGroup = group_.get();
    if (oldGroup) oldGroup->UnregisterToggle(*this);
    // Left alone on enable and disable, so the group survives a disabled spell.
    if (setMemberValue) group_ = Ref<ToggleGroup>(newGroup);
    // Registration comes first because NotifyToggleOn throws for a toggle it does not know.
    if (newGroup && IsActive()) newGroup->RegisterToggle(*this);
    if (newGroup && newGroup != oldGroup && isOn_ && IsActive()) newGroup->NotifyToggleOn(*this);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

VESK_REGISTER_ENUM(Toggle::ToggleTransition, "Engine.Toggle.ToggleTransition", {"None", Toggle::ToggleTransition::None},
                   {"Fade", Toggle::ToggleTransition::Fade})

VESK_COMPONENT_FIELDS(Engine::Toggle, "Engine.Toggle", Engine::Selectable) {
    f.Field("toggleTransition", &Toggle::toggleTransition_);
    f.Field("graphic", &Toggle::graphic_);
    f.Field("group", &Toggle::group_);
    f.Field("isOn", &Toggle::isOn_);
    f.Field("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace Engine
