#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Serialized.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class Slider;
}

namespace Vesk::UI {

class UILabel;
class UISprite;

// A panel with a slider and a label showing the slider's value as a whole number.
class BarGraphEx : public UIBase {
public:
    // 0 without a slider.
    float value() const;
    // Sets the slider's minimum, maximum and value in that order; logs and changes nothing
    // without a slider.
    void SetValue(float min, float max, float value);

    Engine::Ref<UILabel> label_Value;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<UISprite> sprite_Fill;
    Engine::Ref<UISprite> sprite_Handle;

private:
    VESK_SERIALIZED(BarGraphEx);
};

}  // namespace Vesk::UI
