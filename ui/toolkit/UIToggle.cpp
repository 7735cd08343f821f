/*
 * Shows a toggle's presses and its value on the targets listed in mColorOptions. Pointer events
 * and the value listener added in Awake all end in OnEvent, which updates the targets and the
 * optional scale; selection changes take a separate path through DoStateTransition. OnDestroy
 * removes the listener again.
 */
#include "ui/toolkit/UIToggle.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/toolkit/PressOptions.h"

namespace Vesk::UI {

void UIToggle::ColorOptions::UpdateState(State state) const {
    if (!mTarget) return;
    if (auto* handler = mTarget->GetComponent<IStateHandler>()) handler->UpdateState(state, false);
}

void UIToggle::ColorOptions::Apply(const ColorUnit& unit) const { unit.Set(mTarget.get()); }

// Neither the listener token nor the tween is copied: the copy gets its own token when its Awake
// subscribes.
UIToggle::UIToggle(const UIToggle& other)
    : Engine::Toggle(other), mColorOptions(other.mColorOptions), mUseTween(other.mUseTween) {}

void UIToggle::Awake() {
    Engine::Toggle::Awake();
    if (Engine::Application::isPlaying()) onToggleToken_ = onValueChanged.AddListener(this, &UIToggle::OnToggle);
}

// The listener is bound to this object, so it has to go before the object does. Outside play Awake
// adds none, and the token passed is then still the default one.
void UIToggle::OnDestroy() {
    onValueChanged.RemoveListener(onToggleToken_);
    Engine::Toggle::OnDestroy();
}

void UIToggle::DoStateTransition(SelectionState state, bool instant) {
    Engine::Toggle::DoStateTransition(state, instant);
    if (Engine::Application::isPlaying()) PressOptions::ShowTransition(mColorOptions, state);
}

void UIToggle::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Toggle::OnPointerDown(eventData);
    OnEvent(SelectionState::Pressed);
}

// Tapping a toggle that is off shows Pressed, then Normal on release as isOn() is still false, and
// then Pressed again when the click turns it on through OnToggle. Tapping one that is on shows
// Pressed until the click turns it off.
void UIToggle::OnPointerUp(Engine::PointerEventData& eventData) {
    Engine::Toggle::OnPointerUp(eventData);
    // The click that flips the toggle comes after the release.
    OnEvent(isOn() ? SelectionState::Pressed : SelectionState::Normal);
}

void UIToggle::OnToggle(bool on) { OnEvent(on ? SelectionState::Pressed : SelectionState::Normal); }

// The guard covers the pointer path and the value path alike.
void UIToggle::OnEvent(SelectionState transition) {
    if (!IsInteractable() || !Engine::Application::isPlaying()) return;
    PressOptions::ShowPress(mColorOptions, transition);
    // A toggle that is on reports Pressed, so with the tween it stays at 0.95 after the release
    // and returns to 1.0 when turned off.
    DoScale(transition == SelectionState::Pressed ? 0.95f : 1.0f);
}

void UIToggle::DoScale(float scale) {
    if (mUseTween) PressOptions::ScaleTo(scaleTween_, *transform(), scale);
}

}  // namespace Vesk::UI

using Vesk::UI::UIToggle;

VESK_TYPE(UIToggle::ColorOptions, "Vesk.UI.UIToggle.ColorOptions", void) {
    f.Field("mTarget", &UIToggle::ColorOptions::mTarget);
    f.Field("mNormal", &UIToggle::ColorOptions::mNormal);
    f.Field("mPressed", &UIToggle::ColorOptions::mPressed);
    f.Field("mDisable", &UIToggle::ColorOptions::mDisable);
}

VESK_TYPE(UIToggle::ButtonOptions, "Vesk.UI.UIToggle.ButtonOptions", void) {
    f.Field("mState", &UIToggle::ButtonOptions::mState);
    f.Field("mID", &UIToggle::ButtonOptions::mID);
    f.Field("mAlpha", &UIToggle::ButtonOptions::mAlpha);
    f.Field("mAtlasSprite", &UIToggle::ButtonOptions::mAtlasSprite);
}

VESK_COMPONENT_FIELDS(Vesk::UI::UIToggle, "Vesk.UI.UIToggle", Engine::Toggle) {
    f.Field("mColorOptions", &UIToggle::mColorOptions);
    f.Field("mUseTween", &UIToggle::mUseTween);
}
