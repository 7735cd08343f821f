/*
 * Tracks pointer, press and selection flags for a control and turns them into one of four looks,
 * shown by tint, sprite or animation trigger. Event handlers set a flag and call
 * EvaluateAndTransitionToSelectionState, which derives currentSelectionState_ and shows it.
 * Property and group changes skip the deriving step and show the kept state again. Disabled is put
 * on top at display time and never stored, so the state beneath it survives. Enabled instances are
 * also listed in one shared list, which OnEnable and OnDisable keep in step.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine {

namespace {

// The list is created on first call, so it exists however early it is asked for. It holds plain
// pointers in the order of enabling, which makes the removal in OnDisable essential.
std::vector<Selectable*>& All() {
    static std::vector<Selectable*> list;
    return list;
}

}  // namespace

// Only the settings are copied. Pointer, press and selection flags are left at their defaults, and
// the copy enters the shared list through its own OnEnable.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      animationTriggers_(other.animationTriggers_),
      navigation_(other.navigation_),
      targetGraphic_(other.targetGraphic_) {}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    EventSystem* es = EventSystem::current();
    // Runs after interactable_ is already false, so a deselect handled during this call cannot
    // start a highlight or normal transition. A control that cannot be used should not keep the
    // selection.
    if (!interactable_ && es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    // While interaction was off the flags went on changing but the state did not, so it is derived
    // again before being shown.
    if (interactable_) UpdateSelectionState(nullptr);
    OnSetProperty();
}

// Both the control's own switch and the groups' cached answer must allow it.
bool Selectable::IsInteractable() const { return groupsAllowInteraction_ && interactable_; }

void Selectable::SetTransition(Transition value) {
    transition_ = value;
    OnSetProperty();
}

void Selectable::SetColors(const ColorBlock& value) {
    colors_ = value;
    OnSetProperty();
}

void Selectable::SetSpriteState(const SpriteState& value) {
    spriteState_ = value;
    OnSetProperty();
}

void Selectable::SetAnimationTriggers(const AnimationTriggers& value) {
    animationTriggers_ = value;
    OnSetProperty();
}

void Selectable::SetTargetGraphic(Graphic* value) {
    targetGraphic_ = Ref<Graphic>(value);
    OnSetProperty();
}

// Null when the target graphic is of another kind, in which case a sprite swap does nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Leaves a selection change in progress alone, so a call made from inside a selection handler
    // has no effect.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

const std::vector<Selectable*>& Selectable::allSelectables() { return All(); }

void Selectable::Awake() {
    // A graphic that was already assigned wins over the one found on the same object.
    if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    All().push_back(this);
    // Refreshed before the look is chosen, since it decides whether the control shows as Disabled.
    groupsAllowInteraction_ = CanvasGroup::AllowsInteraction(*gameObject());
    currentSelectionState_ = hasSelection_ ? SelectionState::Highlighted : SelectionState::Normal;
    // Instant, so that a control appears in its look rather than fading into it.
    InternalEvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    std::erase(All(), this);
    InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
    const bool allow = CanvasGroup::AllowsInteraction(*gameObject());
    // Group changes that leave the answer as it was cause no new transition.
    if (allow == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allow;
    OnSetProperty();
}

void Selectable::OnDidApplyAnimationProperties() { OnSetProperty(); }

// Shows the kept state again with the current settings and does not look at the pointer flags.
void Selectable::OnSetProperty() { InternalEvaluateAndTransitionToSelectionState(false); }

// Applies the neutral look directly, because DoStateTransition returns early on an inactive
// object, and that is the case when the whole object is being switched off.
void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // The kept state follows the cleared flags: left at Pressed, the next look taken from it
    // (a property change, a group change) would show a press that no finger makes.
    currentSelectionState_ = SelectionState::Normal;
    switch (transition_) {
        case Transition::ColorTint: StartColorTween(Color::white, true); break;
        case Transition::SpriteSwap: DoSpriteSwap(nullptr); break;
        case Transition::Animation: TriggerAnimation(animationTriggers_.normalTrigger); break;
        case Transition::None: break;
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Color tint = Color::black;
    // Stays null for Normal, so a sprite swap then removes the override instead of setting one.
    const std::shared_ptr<Sprite>* sprite = nullptr;
    const std::string* trigger = nullptr;
    switch (state) {
        case SelectionState::Normal:
            tint = colors_.normalColor;
            trigger = &animationTriggers_.normalTrigger;
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            sprite = &spriteState_.highlightedSprite;
            trigger = &animationTriggers_.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            sprite = &spriteState_.pressedSprite;
            trigger = &animationTriggers_.pressedTrigger;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            sprite = &spriteState_.disabledSprite;
            trigger = &animationTriggers_.disabledTrigger;
            break;
    }
    // Nothing is shown on an inactive object; OnEnable shows the state once it is active again.
    if (!gameObject()->activeInHierarchy()) return;
    switch (transition_) {
        // The multiplier scales the tint before the fade: a component of 0.4 with multiplier 2
        // fades to 0.8.
        case Transition::ColorTint: StartColorTween(tint * colors_.colorMultiplier, instant); break;
        case Transition::SpriteSwap: DoSpriteSwap(sprite ? *sprite : nullptr); break;
        case Transition::Animation: TriggerAnimation(trigger ? *trigger : std::string()); break;
        case Transition::None: break;
    }
}

void Selectable::StartColorTween(Color target, bool instant) {
    // A duration of zero makes the change immediate; otherwise the fade time comes from the colour
    // settings.
    if (Graphic* g = targetGraphic_.get()) g->CrossFadeColor(target, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
    if (Image* i = image()) i->SetOverrideSprite(sprite);
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    if (transition_ != Transition::Animation || trigger.empty()) return;
    lastTrigger_ = trigger;
}

// Needs the pointer both held and inside, so sliding off a held control ends the pressed look and
// sliding back restores it.
bool Selectable::IsPressed() const { return IsActive() && isPointerInside_ && isPointerDown_; }

bool Selectable::IsHighlighted(BaseEventData& eventData) const {
    // Pressed and highlighted exclude each other, with pressed taking priority.
    if (!IsActive() || IsPressed()) return false;
    bool selected = hasSelection_;
    if (auto* pointer = dynamic_cast<PointerEventData*>(&eventData)) {
        GameObject* press = pointer->pointerPress();
        // For pointer events, three cases count besides selection: held here but moved outside,
        // hovering with this object as the pressed one, and hovering with nothing pressed.
        // Hovering while another object is held does not highlight.
        selected = selected || (isPointerDown_ && !isPointerInside_ && press == gameObject()) ||
                   (!isPointerDown_ && isPointerInside_ && press == gameObject()) ||
                   (!isPointerDown_ && isPointerInside_ && !press);
    } else {
        // Other events carry no pressed object to compare, so being inside is enough.
        selected = selected || isPointerInside_;
    }
    return selected;
}

// Checks Pressed, then Highlighted, then falls back to Normal. Disabled is never the outcome here.
void Selectable::UpdateSelectionState(BaseEventData* eventData) {
    if (IsPressed()) {
        currentSelectionState_ = SelectionState::Pressed;
        return;
    }
    // Stands in when the caller has no event; not being a pointer event, it takes the simpler
    // hover rule in IsHighlighted.
    BaseEventData none(nullptr);
    if (IsHighlighted(eventData ? *eventData : none)) {
        currentSelectionState_ = SelectionState::Highlighted;
        return;
    }
    currentSelectionState_ = SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(BaseEventData& eventData) {
    // The handlers have already updated their flag by this point, so an inactive or blocked
    // control still knows where the pointer is.
    if (!IsActive() || !IsInteractable()) return;
    UpdateSelectionState(&eventData);
    InternalEvaluateAndTransitionToSelectionState(false);
}

void Selectable::InternalEvaluateAndTransitionToSelectionState(bool instant) {
    // Works on a local copy. A selected control that is blocked shows Disabled while
    // currentSelectionState_ stays Highlighted, and that look returns when a group allows
    // interaction again.
    SelectionState state = currentSelectionState_;
    if (IsActive() && !IsInteractable()) state = SelectionState::Disabled;
    DoStateTransition(state, instant);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    EventSystem* es = EventSystem::current();
    // With navigation mode None a press does not select the control, though it still shows as
    // pressed.
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && es) es->SetSelectedGameObject(gameObject(), &eventData);
    // Set even when the control is not interactable, so that the press is known if interaction
    // returns while the button is held.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState(eventData);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState(eventData);
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState(eventData);
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState(eventData);
}

void Selectable::OnSelect(BaseEventData& eventData) {
    // Selection alone is enough for the highlighted look, which therefore stays after the pointer
    // has left.
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState(eventData);
}

void Selectable::OnDeselect(BaseEventData& eventData) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState(eventData);
}

VESK_REGISTER_ENUM(Selectable::Transition, "Engine.Selectable.Transition", {"None", Selectable::Transition::None},
                   {"ColorTint", Selectable::Transition::ColorTint}, {"SpriteSwap", Selectable::Transition::SpriteSwap},
                   {"Animation", Selectable::Transition::Animation})
VESK_REGISTER_ENUM(Navigation::Mode, "Engine.Navigation.Mode", {"None", Navigation::Mode::None},
                   {"Horizontal", Navigation::Mode::Horizontal}, {"Vertical", Navigation::Mode::Vertical},
                   {"Automatic", Navigation::Mode::Automatic}, {"Explicit", Navigation::Mode::Explicit})

VESK_TYPE(ColorBlock, "Engine.ColorBlock", void) {
    f.Field("normalColor", &ColorBlock::normalColor);
    f.Field("highlightedColor", &ColorBlock::highlightedColor);
    f.Field("pressedColor", &ColorBlock::pressedColor);
    f.Field("disabledColor", &ColorBlock::disabledColor);
    f.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    f.Field("fadeDuration", &ColorBlock::fadeDuration);
}
VESK_TYPE(SpriteState, "Engine.SpriteState", void) {
    // There is no entry for the normal state, which shows the image without an override.
    f.Field("highlightedSprite", &SpriteState::highlightedSprite);
    f.Field("pressedSprite", &SpriteState::pressedSprite);
    f.Field("disabledSprite", &SpriteState::disabledSprite);
}
VESK_TYPE(AnimationTriggers, "Engine.AnimationTriggers", void) {
    f.Field("normalTrigger", &AnimationTriggers::normalTrigger);
    f.Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger);
    f.Field("pressedTrigger", &AnimationTriggers::pressedTrigger);
    f.Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
}
VESK_TYPE(Navigation, "Engine.Navigation", void) { f.Field("mode", &Navigation::mode); }

VESK_COMPONENT_FIELDS(Engine::Selectable, "Engine.Selectable", Engine::UIBehaviour) {
    // Only settings are listed. The pointer, press and selection flags and the group answer belong
    // to the running control and are not stored.
    f.Field("interactable", &Selectable::interactable_);
    f.Field("transition", &Selectable::transition_);
    f.Field("colors", &Selectable::colors_);
    f.Field("spriteState", &Selectable::spriteState_);
    f.Field("animationTriggers", &Selectable::animationTriggers_);
    f.Field("navigation", &Selectable::navigation_);
    f.Field("targetGraphic", &Selectable::targetGraphic_);
}

}  // namespace Engine
