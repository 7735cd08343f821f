/*
 * Keeps the chosen side in isRight and derives the look from it: SetStartState stores the side,
 * then brings its background forward and sets the theme state. A click goes through the same path
 * with the opposite side and then raises the event.
 */
#include "ui/input/SelectButtonFrameRC.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/ColorSetterUtil.h"

namespace {

[[maybe_unused]] const bool frameMethods =
    (Engine::Methods<SelectButtonFrameRC>::Register("OnClickButton", &SelectButtonFrameRC::OnClickButton), true);

// The selected side's background is drawn over the other one.
void BringForward(const Engine::Ref<Engine::Image>& background) {
    // Siblings are drawn in order, so the last one lies on top.
    if (Engine::Image* image = background.get()) image->transform()->SetAsLastSibling();
}

}  // namespace

void SelectButtonFrameRC::Init() {
    UIBase::Init();
    // A fresh event replaces the old one, so listeners have to be added after Init.
    onButtonAction_ = OnButtonAction{};
}

void SelectButtonFrameRC::SetButtonName(std::string_view left, std::string_view right) {
    UIUtil::SetText(text_LName.get(), left);
    UIUtil::SetText(text_RName.get(), right);
}

// Raises no event, so code can set the side without its listeners taking it for a click.
void SelectButtonFrameRC::SetStartState(bool bRight) {
    isRight = bRight;
    if (isRight) {
        SetRightState();
    } else {
        SetLeftState();
    }
}

// Changes only the look; isRight is left to SetStartState, which keeps both in step.
void SelectButtonFrameRC::SetRightState() {
    BringForward(image_RBG);
    ColorSetterUtil::SetColorSetter(gameObject(), ColorSetter::State::Custom1);
}

void SelectButtonFrameRC::SetLeftState() {
    BringForward(image_LBG);
    ColorSetterUtil::SetColorSetter(gameObject(), ColorSetter::State::Custom0);
}

void SelectButtonFrameRC::OnChangeState() { SetStartState(!isRight); }

void SelectButtonFrameRC::OnClickButton() {
    OnChangeState();
    // Comes after the switch: a click while isRight is false reports true.
    onButtonAction_.Invoke(isRight);
}

VESK_COMPONENT(SelectButtonFrameRC, "SelectButtonFrameRC", UIBase) {
    f.Field("image_LBG", &SelectButtonFrameRC::image_LBG);
    f.Field("image_RBG", &SelectButtonFrameRC::image_RBG);
    f.Field("text_LName", &SelectButtonFrameRC::text_LName);
    f.Field("text_RName", &SelectButtonFrameRC::text_RName);
    f.Field("isRight", &SelectButtonFrameRC::isRight);
}
