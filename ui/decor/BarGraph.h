#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/toolkit/ColorSetter.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

// A value shown on a slider, with the number beside it and theme colours.
class BarGraph : public UIBase {
public:
    // 0 without a slider.
    float value() const;
    // The slider's range and value (which the slider clamps); the text shows the value given,
    // without decimals. Logs and changes nothing without a slider.
    void SetValue(float min, float max, float value);
    void SetColor(ColorSetter::State state);

    Engine::Ref<Engine::Text> text_Value;
    Engine::Ref<Engine::Slider> slider;
};
