/*
 * Drives a slider and its number label together, so that one call sets range, value and text.
 */
#include "ui/toolkit/BarGraphEx.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISprite.h"

namespace Vesk::UI {

float BarGraphEx::value() const { return slider ? slider->value() : 0.0f; }

void BarGraphEx::SetValue(float min, float max, float value) {
    if (!slider) {
        Engine::Debug::LogError(Text::Format("slider is null : {0}", gameObject()->name()));
        return;
    }
    // Both limits go in before the value. Going from 0..1 to 0..100 with value 50, a slider that
    // clamps would cut 50 to 1 if the value came first.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValue(value);
    // Written from the argument, not read back from the slider.
    UIUtil::SetText(label_Value.get(), Text::Format("{0:0}", value));
}

}  // namespace Vesk::UI

using Vesk::UI::BarGraphEx;

VESK_COMPONENT_FIELDS(Vesk::UI::BarGraphEx, "Vesk.UI.BarGraphEx", UIBase) {
    f.Field("label_Value", &BarGraphEx::label_Value);
    f.Field("slider", &BarGraphEx::slider);
    f.Field("sprite_Fill", &BarGraphEx::sprite_Fill);
    f.Field("sprite_Handle", &BarGraphEx::sprite_Handle);
}
