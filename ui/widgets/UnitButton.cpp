/*
 * Fills a button with a caption, an optional price, an action and a click sound. Init connects the
 * two click handlers; each Apply then only swaps the stored action and sound, which the handlers
 * read at the click, so one button can be reused without touching its listeners. Both Apply
 * overloads store first, then set the texts and the visibility of the price, and rebuild the
 * layouts at the end.
 */
#include "ui/widgets/UnitButton.h"

#include "base/sound/UISoundPlayer.h"
#include "ui/framework/UIUtility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"

#include <initializer_list>

VESK_COMPONENT(Unit::UnitButton, "Unit.UnitButton", UIBase) {
    f.Field("button_Object", &Unit::UnitButton::button_Object);
    f.Field("rt_Layout", &Unit::UnitButton::rt_Layout);
    f.Field("text_Name", &Unit::UnitButton::text_Name);
    f.Field("go_MoneyGroup", &Unit::UnitButton::go_MoneyGroup);
    f.Field("image_MoneyIcon", &Unit::UnitButton::image_MoneyIcon);
    f.Field("text_MoneyText", &Unit::UnitButton::text_MoneyText);
    f.Field("uiSound", &Unit::UnitButton::uiSound);
}

namespace Unit {

namespace {

// Works through the rects in the given order and skips null ones, so callers can pass unset
// references straight in.
void Rebuild(std::initializer_list<Engine::RectTransform*> rects) {
    for (Engine::RectTransform* rect : rects) {
        if (rect) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

// Null when the widget is unset or its transform is not a RectTransform; Rebuild skips such an
// entry.
Engine::RectTransform* RectOf(Engine::Component* widget) {
    return widget ? dynamic_cast<Engine::RectTransform*>(widget->transform()) : nullptr;
}

}  // namespace

void UnitButton::Init() {
    UIBase::Init();
    if (!button_Object) return;
    // Without this a second Init would add both handlers again, and one click would run the action
    // twice.
    button_Object->onClick.RemoveAllListeners();
    // The action first: a sound that follows can tell what the action opened.
    button_Object->onClick.AddListener(this, &UnitButton::OnClickButton);
    button_Object->onClick.AddListener(this, &UnitButton::OnClickSound);
}

void UnitButton::Apply(std::string_view caption, std::function<void()> action, UIEffectSound sound) {
    uiSound = sound;
    onAction = std::move(action);
    UIUtil::SetText(text_Name.get(), caption);
    // A reused button may still show the price of an earlier Apply.
    ShowPrice(false);
    Rebuild({RectOf(text_Name.get()), rt_Layout.get()});
}

void UnitButton::Apply(std::string_view caption, MoneyType type, int amount, std::function<void()> action,
                       UIEffectSound sound) {
    uiSound = sound;
    onAction = std::move(action);
    UIUtil::SetText(text_Name.get(), caption);
    // An amount of 0 still shows the price; only the overload without an amount hides it.
    ShowPrice(true);
    Manage::Utility::SetMoneyIcon(image_MoneyIcon.get(), type, true);
    UIUtil::SetText(text_MoneyText.get(), Manage::Utility::GetNumberString(amount));
    // Stays last so that the layouts are computed from the new texts and the price parts now
    // shown.
    Rebuild({RectOf(text_MoneyText.get()), RectOf(text_Name.get()), rt_Layout.get()});
}

void UnitButton::ShowPrice(bool value) {
    UIUtil::SetActive(go_MoneyGroup.get(), value);
    UIUtil::SetActive(image_MoneyIcon.get(), value);
    UIUtil::SetActive(text_MoneyText.get(), value);
}

void UnitButton::SetEnable(bool value) { UIUtil::SetButtonEnabled(button_Object.get(), value); }

void UnitButton::OnClickButton() {
    if (onAction) onAction();
}

void UnitButton::OnClickSound() { UISound::Play(uiSound); }

}  // namespace Unit
