#pragma once

#include "ui/toolkit/ColorSetter.h"

namespace Engine {
class GameObject;
class Graphic;
class Selectable;
}  // namespace Engine

// Reaches the colour setter on a widget's object; nothing without the widget or a setter.
class ColorSetterUtil {
public:
    ColorSetterUtil() = delete;

    static void SetColorSetter(Engine::GameObject* go, ColorSetter::State state);
    static void SetColorSetter(Engine::Graphic* graphic, ColorSetter::State state);
    static void SetColorSetter(Engine::Selectable* selectable, ColorSetter::State state);
    static void SetColorSetter_Graphics(Engine::Selectable* selectable, ColorSetter::State state);
    static void SetColorSetter_Graphics(Engine::Graphic* graphic, ColorSetter::State state);
};
