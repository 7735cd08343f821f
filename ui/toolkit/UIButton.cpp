/*
 * Shows a button's state on the targets listed in mColorOptions. Selection changes of the engine
 * button arrive through DoStateTransition and go to PressOptions::ShowTransition, while pointer
 * presses and releases go through OnEvent to PressOptions::ShowPress and the optional scale tween.
 * As a state handler, the button also forwards a state it is given to its targets and, on request,
 * to its children.
 */
#include "ui/toolkit/UIButton.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/toolkit/PressOptions.h"
#include "ui/framework/UIUtil.h"

namespace Vesk::UI {

// An option without a target, or whose target has no state handler, is skipped. The handler is
// passed false for applyChild, so the target is not asked to carry the state on to its own
// children.
void UIButton::ColorOptions::UpdateState(State state) const {
    if (!mTarget) return;
    if (auto* handler = mTarget->GetComponent<IStateHandler>()) handler->UpdateState(state, false);
}

void UIButton::ColorOptions::UpdateState(int state) const {
    if (!mTarget) return;
    if (auto* handler = mTarget->GetComponent<IStateHandler>()) handler->UpdateState(state, false);
}

void UIButton::ColorOptions::Apply(const ColorUnit& unit) const { unit.Set(mTarget.get()); }

// scaleTween_ is left out, so a copy starts with a default tween and not with the one that belongs
// to the source.
UIButton::UIButton(const UIButton& other)
    : Engine::Button(other), mColorOptions(other.mColorOptions), mUseTween(other.mUseTween) {}

// The base transition runs outside play as well; the listed targets change only in play.
void UIButton::DoStateTransition(SelectionState state, bool instant) {
    Engine::Button::DoStateTransition(state, instant);
    if (Engine::Application::isPlaying()) PressOptions::ShowTransition(mColorOptions, state);
}

void UIButton::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerDown(eventData);
    OnEvent(SelectionState::Pressed);
}

void UIButton::OnPointerUp(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerUp(eventData);
    OnEvent(SelectionState::Normal);
}

// Both pointer handlers end here after the engine button has handled the event. A button that is
// not interactable shows neither the press nor the scale change.
void UIButton::OnEvent(SelectionState transition) {
    if (!IsInteractable() || !Engine::Application::isPlaying()) return;
    PressOptions::ShowPress(mColorOptions, transition);
    DoScale(transition == SelectionState::Pressed ? 0.95f : 1.0f);
}

void UIButton::DoScale(float scale) {
    if (mUseTween) PressOptions::ScaleTo(scaleTween_, *transform(), scale);
}

// The targets come before the children, so an object reached both ways gets the state twice, with
// the same value.
void UIButton::UpdateState(State state, bool applyChild) {
    for (const ColorOptions& option : mColorOptions) option.UpdateState(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

void UIButton::UpdateState(int state, bool applyChild) {
    for (const ColorOptions& option : mColorOptions) option.UpdateState(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

}  // namespace Vesk::UI

using Vesk::UI::UIButton;

VESK_TYPE(UIButton::ColorOptions, "Vesk.UI.UIButton.ColorOptions", void) {
    f.Field("mTarget", &UIButton::ColorOptions::mTarget);
    f.Field("mNormal", &UIButton::ColorOptions::mNormal);
    f.Field("mPressed", &UIButton::ColorOptions::mPressed);
    f.Field("mDisable", &UIButton::ColorOptions::mDisable);
}

VESK_TYPE(UIButton::ButtonOptions, "Vesk.UI.UIButton.ButtonOptions", void) {
    f.Field("mState", &UIButton::ButtonOptions::mState);
    f.Field("mID", &UIButton::ButtonOptions::mID);
    f.Field("mAlpha", &UIButton::ButtonOptions::mAlpha);
    f.Field("mAtlasSprite", &UIButton::ButtonOptions::mAtlasSprite);
}

VESK_COMPONENT_FIELDS(Vesk::UI::UIButton, "Vesk.UI.UIButton", Engine::Button) {
    f.Field("mColorOptions", &UIButton::mColorOptions);
    f.Field("mUseTween", &UIButton::mUseTween);
}
