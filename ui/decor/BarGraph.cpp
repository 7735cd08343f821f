/*
 * Passes a range and a value to a slider, prints the number beside it and colours the parts by
 * state. The value is stored in the slider alone, and value() reads it back from there.
 */
#include "ui/decor/BarGraph.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"

float BarGraph::value() const { return slider ? slider->value() : 0.0f; }

void BarGraph::SetValue(float min, float max, float value) {
    Engine::Slider* bar = slider.get();
    if (!bar) {
        Engine::Debug::LogError(Text::Format("slider is null : {0}", gameObject()->name()));
        return;
    }
    // The range goes in before the value, because the slider clamps to its current limits: with an
    // old range of 0 to 1, a 50 set first would be cut to 1.
    bar->SetMinValue(min);
    bar->SetMaxValue(max);
    bar->SetValue(value);
    // Prints the argument, not the slider's value: 120 on a range of 0 to 100 reads "120" while
    // the bar stops at 100.
    if (text_Value) UIUtil::SetText(text_Value.get(), Text::Format("{0:0}", value));
}

void BarGraph::SetColor(ColorSetter::State state) {
    // The text is coloured even when there is no slider.
    if (text_Value) ColorSetter::SetColor(text_Value->gameObject(), state);
    Engine::Slider* bar = slider.get();
    if (!bar) return;
    if (Engine::RectTransform* fill = bar->fillRect()) ColorSetter::SetColor(fill->gameObject(), state);
    if (Engine::RectTransform* handle = bar->handleRect()) ColorSetter::SetColor(handle->gameObject(), state);
}

VESK_COMPONENT(BarGraph, "BarGraph", UIBase) {
    f.Field("text_Value", &BarGraph::text_Value);
    f.Field("slider", &BarGraph::slider);
}
