#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/ColorSetter.h"

// A toggle that recolours its caption by its on and off states and shows a linked object only
// while on. An untouched toggle starts with its off look, whatever its state.
class ToggleEx : public Engine::Toggle {
public:
    bool isOn() const { return Engine::Toggle::isOn(); }
    // Applies the look also when the value does not change.
    void SetIsOn(bool value);
    void OnToggle(bool on);
    void Start() override;

    Engine::Ref<ColorSetter> mTextColor;
    Engine::Ref<Engine::GameObject> mObject;
    ColorSetter::State mOffState = ColorSetter::State::Custom0;
    ColorSetter::State mOnState = ColorSetter::State::Custom1;
    bool isInit = false;
};
