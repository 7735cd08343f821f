/*
 * Fills one scroll item in either of two layouts, a plain name or a cost with a money icon, and
 * colours it by state. The full Apply stores the type and state before it calls ApplyColor, which
 * reads both to choose the widgets and the colour setter. The other Apply takes over another
 * item's value and text through NameText.
 */
#include "ui/scroll/UnitFluidScrollItemUI.h"

#include "ui/framework/UIUtility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/ColorSetterUtil.h"

namespace Unit {

namespace {

ColorSetter::State SetterState(UnitFluidScrollItemUI::State state) {
    switch (state) {
        case UnitFluidScrollItemUI::State::NonSelected: return ColorSetter::State::Custom0;
        case UnitFluidScrollItemUI::State::Selected: return ColorSetter::State::Custom1;
        case UnitFluidScrollItemUI::State::Disable: return ColorSetter::State::Custom2;
    }
    // Reached only by a value outside the enum.
    return ColorSetter::State::Normal;
}

void Show(Engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

}  // namespace

void UnitFluidScrollItemUI::Apply(const std::string& text, int UID, ItemType type, MoneyType money, State state) {
    value_ = UID;
    state_ = state;
    moneyType_ = money;
    itemType = type;
    // Both groups are set on each call, so an item reused with another type drops its former
    // layout.
    Show(group_Cost.get(), type == ItemType::Cost);
    Show(group_Default.get(), type == ItemType::Default);
    if (type == ItemType::Default) UIUtil::SetText(text_DefaultName.get(), text);
    if (type == ItemType::Cost) {
        Manage::Utility::SetMoneyIcon(image_Cost.get(), money, true);
        UIUtil::SetText(text_Cost.get(), text);
    }
    ApplyColor();
}

// Copies the value and the visible text only; type, state and money type stay this item's own, and
// so does the colour drawn from them.
void UnitFluidScrollItemUI::Apply(const UnitFluidScrollItemUI& itemUI) {
    value_ = itemUI.value_;
    UIUtil::SetText(text_DefaultName.get(), itemUI.NameText());
    ApplyColor();
}

void UnitFluidScrollItemUI::ApplyColor() {
    const ColorSetter::State setter = SetterState(state_);
    if (itemType == ItemType::Cost) {
        ColorSetterUtil::SetColorSetter(image_Cost.get(), setter);
        ColorSetterUtil::SetColorSetter(text_Cost.get(), setter);
    } else if (itemType == ItemType::Default) {
        ColorSetterUtil::SetColorSetter(text_DefaultName.get(), setter);
    }
}

// Reads the label that the current type shows, so the text widgets are the only store of the text.
// A missing label gives an empty string.
std::string UnitFluidScrollItemUI::NameText() const {
    const Engine::Text* label = itemType == ItemType::Cost      ? text_Cost.get()
                                : itemType == ItemType::Default ? text_DefaultName.get()
                                                                : nullptr;
    return label ? label->text() : std::string();
}

}  // namespace Unit

VESK_REGISTER_ENUM(Unit::UnitFluidScrollItemUI::ItemType, "Unit.UnitFluidScrollItemUI.ItemType",
                   {"Default", Unit::UnitFluidScrollItemUI::ItemType::Default},
                   {"Cost", Unit::UnitFluidScrollItemUI::ItemType::Cost})

VESK_COMPONENT(Unit::UnitFluidScrollItemUI, "Unit.UnitFluidScrollItemUI", Unit::UnitLoopScrollItem) {
    f.Field("text_DefaultName", &Unit::UnitFluidScrollItemUI::text_DefaultName);
    f.Field("text_Cost", &Unit::UnitFluidScrollItemUI::text_Cost);
    f.Field("image_Cost", &Unit::UnitFluidScrollItemUI::image_Cost);
    f.Field("group_Default", &Unit::UnitFluidScrollItemUI::group_Default);
    f.Field("group_Cost", &Unit::UnitFluidScrollItemUI::group_Cost);
    // Sets the layout assumed until the full Apply replaces it.
    f.Field("itemType", &Unit::UnitFluidScrollItemUI::itemType);
}
