#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

// A panel around a slider that keeps the value and range it was given; the slider clamps and
// notifies as usual.
class SliderUI : public UIBase {
public:
    float value() const { return _value; }
    void SetValue(float v);
    float min() const { return _min; }
    void SetMin(float v);
    float max() const { return _max; }
    void SetMax(float v);
    // The range first, then the value.
    void SetValue(float value, float min, float max);

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Image> img_BG;
    Engine::Ref<Engine::Image> img_Fill;

private:
    // Logs when the template lacks its slider.
    Engine::Slider* Bar() const;

    float _value = 0.0f;
    float _min = 0.0f;
    float _max = 0.0f;
};
