/*
 * Looks up the ColorSetter on a widget's object anew at each call and passes the state on. The
 * SetColorSetter forms end in its SetColor, the SetColorSetter_Graphics forms in its
 * SetColorGraphics.
 */
#include "ui/toolkit/ColorSetterUtil.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace {

// Graphic and Selectable pointers both convert to Component, so one lookup with one null check
// serves the four widget overloads.
ColorSetter* SetterOf(const Engine::Component* widget) {
    return widget ? widget->GetComponent<ColorSetter>() : nullptr;
}

}  // namespace

void ColorSetterUtil::SetColorSetter(Engine::GameObject* go, ColorSetter::State state) {
    if (auto* setter = go ? go->GetComponent<ColorSetter>() : nullptr) setter->SetColor(state);
}

void ColorSetterUtil::SetColorSetter(Engine::Graphic* graphic, ColorSetter::State state) {
    if (auto* setter = SetterOf(graphic)) setter->SetColor(state);
}

void ColorSetterUtil::SetColorSetter(Engine::Selectable* selectable, ColorSetter::State state) {
    if (auto* setter = SetterOf(selectable)) setter->SetColor(state);
}

void ColorSetterUtil::SetColorSetter_Graphics(Engine::Selectable* selectable, ColorSetter::State state) {
    if (auto* setter = SetterOf(selectable)) setter->SetColorGraphics(state);
}

void ColorSetterUtil::SetColorSetter_Graphics(Engine::Graphic* graphic, ColorSetter::State state) {
    if (auto* setter = SetterOf(graphic)) setter->SetColorGraphics(state);
}
