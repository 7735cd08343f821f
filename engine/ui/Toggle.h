#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it (within its group's rule) and raises onValueChanged, also
// when the group kept it on. Its graphic (the check mark) fades in while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    Toggle() = default;
    // The copy keeps the calls set in documents, not the listeners added by code.
    Toggle(const Toggle& other)
        : Selectable(other),
          onValueChanged(other.onValueChanged),
          toggleTransition_(other.toggleTransition_),
          graphic_(other.graphic_),
          group_(other.group_),
          isOn_(other.isOn_) {
        onValueChanged.RemoveAllListeners();
    }
    Toggle& operator=(const Toggle&) = delete;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* value);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition value) { toggleTransition_ = value; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    BoolUIEvent onValueChanged;

private:
    VESK_SERIALIZED(Toggle);

    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue);
    void InternalToggle();
    void PlayEffect(bool instant);

    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

}  // namespace Engine
