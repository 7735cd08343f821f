#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

class ColorSetter;

namespace Engine {
class Image;
class Toggle;
}  // namespace Engine

// The look of one entry of an open drop-down list: its selection line and text colour follow
// the entry's toggle on its own object.
class DropdownItemBG : public Engine::MonoBehaviour {
public:
    void OnValueChanged(bool isOn);

    void Awake() override;
    void OnDestroy() override;

    // Kept for the templates; the operations do not read it.
    Engine::Ref<ColorSetter> colorSetter;
    Engine::Ref<ColorSetter> textColor;
    Engine::Ref<Engine::Image> image_Line;

private:
    Engine::Ref<Engine::Toggle> toggle_;
};
