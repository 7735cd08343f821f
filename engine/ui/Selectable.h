#pragma once

#include "engine/asset/Sprite.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Graphic;
class Image;

// The tint of a selectable's target graphic per state, and the fade between them.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// The sprites a selectable's image shows per state (none: its own sprite).
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// The animator triggers per state; with no animator they are recorded (lastAnimationTrigger).
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string disabledTrigger = "Disabled";
};

// Keyboard and pad navigation between selectables; the game uses none.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::None;
};

// Base of the controls: interactable (also through the canvas groups above), and a look per
// state (normal, highlighted, pressed, disabled) by tint, sprite swap or animation trigger. The
// state follows the pointer: inside and down is pressed; inside, or pressed and still held
// elsewhere, is highlighted.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

    Selectable() = default;
    Selectable(const Selectable& other);
    Selectable& operator=(const Selectable&) = delete;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    virtual bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& value);
    const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
    void SetAnimationTriggers(const AnimationTriggers& value);
    Navigation navigation() const { return navigation_; }
    void SetNavigation(Navigation value) { navigation_ = value; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* value);
    // The target graphic when it is an image.
    Image* image() const;

    SelectionState currentSelectionState() const { return currentSelectionState_; }
    const std::string& lastAnimationTrigger() const { return lastTrigger_; }

    // Makes this the event system's selected object.
    virtual void Select();
    static const std::vector<Selectable*>& allSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnDidApplyAnimationProperties() override;
    void OnTransformParentChanged() override { OnCanvasGroupChanged(); }

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    virtual void InstantClearState();
    void EvaluateAndTransitionToSelectionState(BaseEventData& eventData);
    bool IsPressed() const;
    bool IsHighlighted(BaseEventData& eventData) const;
    void UpdateSelectionState(BaseEventData* eventData);
    void OnSetProperty();

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

private:
    VESK_SERIALIZED(Selectable);

    void InternalEvaluateAndTransitionToSelectionState(bool instant);
    void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);
    void TriggerAnimation(const std::string& trigger);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    AnimationTriggers animationTriggers_;
    Navigation navigation_;
    Ref<Graphic> targetGraphic_;
    bool groupsAllowInteraction_ = true;
    SelectionState currentSelectionState_ = SelectionState::Normal;
    std::string lastTrigger_;
};

}  // namespace Engine
