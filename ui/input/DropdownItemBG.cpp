/*
 * Awake subscribes OnValueChanged to the toggle found on the same object, and OnDestroy takes that
 * listener off again. In between, each change of the toggle repaints the entry through the two
 * optional references.
 */
#include "ui/input/DropdownItemBG.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/ColorSetter.h"
#include "ui/toolkit/ColorSetterUtil.h"

void DropdownItemBG::Awake() {
    // Without a toggle the reference stays empty, and both the subscription and its removal are
    // skipped.
    toggle_ = Engine::Ref<Engine::Toggle>(GetComponent<Engine::Toggle>());
    if (Engine::Toggle* toggle = toggle_.get()) toggle->onValueChanged.AddListener(this, &DropdownItemBG::OnValueChanged);
}

void DropdownItemBG::OnDestroy() {
    if (Engine::Toggle* toggle = toggle_.get()) toggle->onValueChanged.RemoveListener(this, &DropdownItemBG::OnValueChanged);
}

void DropdownItemBG::OnValueChanged(bool isOn) {
    // Switched on gives Custom1 and a visible line; switched off gives Custom0 and a hidden one.
    const ColorSetter::State state = isOn ? ColorSetter::State::Custom1 : ColorSetter::State::Custom0;
    if (Engine::Image* line = image_Line.get()) {
        UIUtil::SetActive(line->gameObject(), isOn);
        ColorSetterUtil::SetColorSetter_Graphics(line, state);
    }
    if (ColorSetter* text = textColor.get()) text->SetColor(state);
}

VESK_COMPONENT(DropdownItemBG, "DropdownItemBG", Engine::MonoBehaviour) {
    f.Field("colorSetter", &DropdownItemBG::colorSetter);
    f.Field("textColor", &DropdownItemBG::textColor);
    f.Field("image_Line", &DropdownItemBG::image_Line);
}
