/*
 * Stores value, minimum and maximum in the component and forwards each to the engine's slider. The
 * setters reach it through Bar, which logs an error naming the object when the reference is empty.
 */
#include "ui/input/SliderUI.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

Engine::Slider* SliderUI::Bar() const {
    if (!slider) Engine::Debug::LogError(Text::Format("slider is null : {0}", gameObject()->name()));
    return slider.get();
}

void SliderUI::SetValue(float v) {
    // Stored before the lookup, so the number is kept even without a slider.
    _value = v;
    if (Engine::Slider* bar = Bar()) bar->SetValue(v);
}

void SliderUI::SetMin(float v) {
    _min = v;
    if (Engine::Slider* bar = Bar()) bar->SetMinValue(v);
}

void SliderUI::SetMax(float v) {
    _max = v;
    if (Engine::Slider* bar = Bar()) bar->SetMaxValue(v);
}

void SliderUI::SetValue(float value, float min, float max) {
    // The range goes first, so that a slider which clamps its value does so against the new
    // limits: moving from 0..1 to 0..100 with value 50 would otherwise end at 1.
    SetMin(min);
    SetMax(max);
    SetValue(value);
}

VESK_COMPONENT(SliderUI, "SliderUI", UIBase) {
    f.Field("slider", &SliderUI::slider);
    f.Field("img_BG", &SliderUI::img_BG);
    f.Field("img_Fill", &SliderUI::img_Fill);
}
