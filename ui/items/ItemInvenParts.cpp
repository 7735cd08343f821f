/*
 * Implements three parts of the item inventory: category tab, icon list and detail panel. The
 * parts do not call one another; each reports through a callback. The list's callback must be set
 * before its Apply, since a redraw selects an icon by itself and reports it. In the detail panel,
 * Apply shows or hides the groups and fills them, the slider feeds ItemUseGroupUI::ApplyValue, and
 * the resulting itemCount is what OnClickUse passes on.
 */
#include "ui/items/ItemInvenParts.h"

#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tables/Utility.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemDetailTooltipUI.h"
#include "ui/items/ItemIconUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <algorithm>
#include <cmath>

VESK_COMPONENT(ItemInvenCategoryUI, "ItemInvenCategoryUI", UIBase) {
    f.Field("label_Category", &ItemInvenCategoryUI::label_Category);
    f.Field("spriteAtlas_BG", &ItemInvenCategoryUI::spriteAtlas_BG);
}

VESK_COMPONENT(ItemInvenListUI, "ItemInvenListUI", UIBase) {
    f.Field("unitScrollRect", &ItemInvenListUI::unitScrollRect);
    f.Field("label_Notice", &ItemInvenListUI::label_Notice);
}

VESK_TYPE(ItemInvenDetailUI::ItemDetailViewGroupUI, "ItemInvenDetailUI.ItemDetailViewGroupUI", void) {
    f.Field("uiItemIcon", &ItemInvenDetailUI::ItemDetailViewGroupUI::uiItemIcon);
    f.Field("tooltipRoot", &ItemInvenDetailUI::ItemDetailViewGroupUI::tooltipRoot);
    f.Field("label_ItemName", &ItemInvenDetailUI::ItemDetailViewGroupUI::label_ItemName);
    f.Field("label_ItemDesc", &ItemInvenDetailUI::ItemDetailViewGroupUI::label_ItemDesc);
}

VESK_TYPE(ItemInvenDetailUI::ItemUseGroupUI, "ItemInvenDetailUI.ItemUseGroupUI", void) {
    f.Field("slider", &ItemInvenDetailUI::ItemUseGroupUI::slider);
    f.Field("label_SliderValue", &ItemInvenDetailUI::ItemUseGroupUI::label_SliderValue);
    f.Field("label_ValueName", &ItemInvenDetailUI::ItemUseGroupUI::label_ValueName);
    f.Field("label_UseBtn", &ItemInvenDetailUI::ItemUseGroupUI::label_UseBtn);
    f.Field("sliderGroup", &ItemInvenDetailUI::ItemUseGroupUI::sliderGroup);
}

VESK_COMPONENT(ItemInvenDetailUI, "ItemInvenDetailUI", UIBase) {
    f.Field("uiDetailViewGroup", &ItemInvenDetailUI::uiDetailViewGroup);
    f.Field("uiUseGroup", &ItemInvenDetailUI::uiUseGroup);
    f.Field("viewGroupObjs", &ItemInvenDetailUI::viewGroupObjs);
    f.Field("useGroupObjs", &ItemInvenDetailUI::useGroupObjs);
    f.Field("label_Title", &ItemInvenDetailUI::label_Title);
    f.Field("label_Notice", &ItemInvenDetailUI::label_Notice);
    f.Field("label_NotUse", &ItemInvenDetailUI::label_NotUse);
}

namespace {

constexpr int TitleString = 1060002;
constexpr int ListNoticeString = 1060007;
constexpr int DetailNoticeString = 1060008;
constexpr int UseButtonString = 1060009;
constexpr int ValueNameString = 1060010;
constexpr int FocusedColor = 97;
constexpr int UnfocusedColor = 1;
constexpr int FocusedSize = 24;
constexpr int UnfocusedSize = 22;

[[maybe_unused]] const bool invenPartMethods = [] {
    Engine::Methods<ItemInvenCategoryUI>::Register("OnClick", &ItemInvenCategoryUI::OnClick);
    Engine::Methods<ItemInvenDetailUI>::Register("OnClickTooltip", &ItemInvenDetailUI::OnClickTooltip);
    Engine::Methods<ItemInvenDetailUI>::Register("OnClickUse", &ItemInvenDetailUI::OnClickUse);
    return true;
}();

}  // namespace

void ItemInvenCategoryUI::Apply(ItemCategory value, std::function<void(ItemCategory)> onClick) {
    category = value;
    onClickCategory = std::move(onClick);
}

void ItemInvenCategoryUI::SetState(bool focused) {
    if (Vesk::UI::UILabel* label = label_Category.get()) {
        label->SetFontSize(focused ? FocusedSize : UnfocusedSize);
        UIUtil::SetColor(label, focused ? FocusedColor : UnfocusedColor);
    }
    if (spriteAtlas_BG) spriteAtlas_BG->UpdateState(focused ? Vesk::UI::State::Normal : Vesk::UI::State::Disabled, false);
}

void ItemInvenCategoryUI::OnClick() {
    // The callback runs first: the box unfocuses every tab when the category changes, so a focus
    // set earlier would be lost.
    if (onClickCategory) onClickCategory(category);
    SetState(true);
}

void ItemInvenListUI::Init() {
    UIUtil::SetText(label_Notice.get(), ListNoticeString);
    if (Unit::UnitScrollRectUI* scroll = unitScrollRect.get()) {
        scroll->itemResc = UIResc("ItemUI", "ItemIconUI");
        scroll->Init();
    }
}

// Rebuilds the icons, then selects one. The index is kept only while category and item count stay
// the same and the call does not come from the bottom bar: with index 2 of 5 items, using part of
// a stack keeps 2, while using one up leaves 4 items and returns to 0.
void ItemInvenListUI::Apply(ItemCategory value, bool fromBottomBar) {
    if (value != category) selectIndex = 0;
    category = value;
    const auto items = ItemManager::Inst().GetItemBaseList(category);
    lstItemIcons.clear();
    if (unitScrollRect) unitScrollRect->RemoveAll();
    for (const auto& item : items) {
        ItemIconUI* icon = unitScrollRect ? unitScrollRect->AddItem<ItemIconUI>() : nullptr;
        if (!icon) continue;
        icon->Apply(item, ItemIconUI::Type::Inven);
        icon->onClickItem = [this](const ItemInfo& info) { OnClickItem(info); };
        lstItemIcons.emplace_back(icon);
    }
    const int size = static_cast<int>(items.size());
    if (size != currListSize || fromBottomBar) selectIndex = 0;
    UIUtil::SetActive(label_Notice.get(), items.empty());
    if (items.empty()) return;
    currListSize = size;
    for (const auto& icon : lstItemIcons) icon->SetFocus(false);
    // Icons that could not be made are skipped above, so this list can be shorter than items and
    // the index is checked against it.
    if (selectIndex >= static_cast<int>(lstItemIcons.size())) selectIndex = 0;
    // Selecting goes through the icon's own click, so the detail is filled and the focus set
    // exactly as for a tap. With no icons the test fails and nothing is selected.
    if (selectIndex < static_cast<int>(lstItemIcons.size())) lstItemIcons[selectIndex]->OnClickItem();
}

// Called from the tapped icon before it focuses itself, so clearing every focus here leaves just
// that icon marked.
void ItemInvenListUI::OnClickItem(const ItemInfo& info) {
    const int id = info.iBase ? info.iBase->itemID() : 0;
    for (int i = 0; i < static_cast<int>(lstItemIcons.size()); ++i) {
        ItemIconUI* icon = lstItemIcons[i].get();
        if (!icon) continue;
        icon->SetFocus(false);
        if (icon->info.iBase && icon->info.iBase->itemID() == id) selectIndex = i;
    }
    if (onClickItem) onClickItem(info);
}

// Needs a non-null item with a table row, which is what ItemInvenDetailUI::Apply passes.
void ItemInvenDetailUI::ItemDetailViewGroupUI::Apply(const std::shared_ptr<ItemBase>& item) {
    const ItemData* row = item->itemData;
    itemID = item->itemID();
    // Type None disables the icon's button, so the picture in the detail is display only.
    if (uiItemIcon) uiItemIcon->Apply(item, ItemIconUI::Type::None);
    UIUtil::SetText(label_ItemName.get(), row->itemName());
    UIUtil::SetText(label_ItemDesc.get(), row->itemDesc());
    UIUtil::SetActive(tooltipRoot.get(), row->tooltipStringTID > 0);
    // Kept for OnClickTooltip, which opens the tip later without the item.
    itemName = row->itemName();
    tooltipTID = row->tooltipStringTID;
}

void ItemInvenDetailUI::ItemUseGroupUI::Apply(const std::shared_ptr<ItemBase>& item) {
    // A different item drops the old count, and zero makes SetSlider start at the maximum; the
    // same item keeps the count chosen before a redraw.
    if (item->itemID() != itemID) {
        itemID = item->itemID();
        itemCount = 0;
    }
    SetSlider(*item);
    // Reads the count back from the slider, which clamps it: after 8 were chosen and only 3 are
    // left, 3 is applied.
    ApplyValue(slider ? slider->value() : static_cast<float>(itemCount));
}

void ItemInvenDetailUI::ItemUseGroupUI::SetSlider(const ItemBase& item) {
    const int held = item.itemCount;
    const int useMax = item.itemData ? item.itemData->useMax : 0;
    // The limit is useMax, or the held count when useMax is below 1 or larger than it. Holding 25
    // with a useMax of 10 gives 10; holding 3 gives 3; a useMax of 0 gives all 25.
    const int most = (useMax < 1 || useMax > held) ? held : useMax;
    if (Engine::Slider* s = slider.get()) {
        s->SetInteractable(held != 1);
        UIUtil::SetSlider(s, itemCount >= 1 ? itemCount : most, 0, most);
    }
    UIUtil::SetActive(sliderGroup.get(), item.effectType() != ItemEffectType::JokerCard);
}

void ItemInvenDetailUI::ItemUseGroupUI::ApplyValue(float value) {
    // The slider's range starts at 0 but at least one is used, so 0.4 becomes 1 and 3.9 becomes 3.
    const int n = std::max(1, static_cast<int>(std::trunc(value)));
    // Set without notifying, because this method is itself reached from onValueChanged through
    // OnSliderValueChanged and would otherwise be called again.
    if (Engine::Slider* s = slider.get()) s->SetValueWithoutNotify(static_cast<float>(n));
    UIUtil::SetText(label_SliderValue.get(), Manage::Utility::GetNumberString(n));
    itemCount = n;
}

void ItemInvenDetailUI::Init() {
    UIUtil::SetText(label_Title.get(), TitleString);
    UIUtil::SetText(label_Notice.get(), DetailNoticeString);
    UIUtil::SetText(uiUseGroup.label_UseBtn.get(), UseButtonString);
    UIUtil::SetText(uiUseGroup.label_ValueName.get(), ValueNameString);
    if (Engine::Slider* s = uiUseGroup.slider.get()) s->onValueChanged.AddListener(this, &ItemInvenDetailUI::OnSliderValueChanged);
}

void ItemInvenDetailUI::Refresh() {
    UIUtil::SetActive(viewGroupObjs.get(), false);
    UIUtil::SetActive(useGroupObjs.get(), false);
    UIUtil::SetActive(label_NotUse.get(), false);
    UIUtil::SetActive(label_Notice.get(), true);
}

void ItemInvenDetailUI::Apply(const std::shared_ptr<ItemBase>& value) {
    Refresh();
    // An item without a table row counts as no item, which leaves the empty state from Refresh and
    // makes OnClickUse do nothing.
    item = value && value->itemData ? value : nullptr;
    if (!item) return;
    UIUtil::SetActive(viewGroupObjs.get(), true);
    UIUtil::SetActive(label_Notice.get(), false);
    const ItemData& row = *item->itemData;
    // Both conditions count: with a useMin of 10, holding 9 shows the not-usable text instead of
    // the use group, and 10 is enough.
    const bool usable = row.useInvenAttribute == ItemInvenUseMethod::Valid && item->itemCount >= row.useMin;
    UIUtil::SetActive(useGroupObjs.get(), usable);
    if (!usable) {
        UIUtil::SetActive(label_NotUse.get(), true);
        UIUtil::SetText(label_NotUse.get(), row.notUseString);
    }
    uiDetailViewGroup.Apply(item);
    uiUseGroup.Apply(item);
}

void ItemInvenDetailUI::OnSliderValueChanged(float value) { uiUseGroup.ApplyValue(value); }

void ItemInvenDetailUI::OnClickTooltip() {
    ItemDetailViewGroupUI& view = uiDetailViewGroup;
    if (!view.tooltipRoot || view.tooltipTID <= 0) return;
    ToolTipUI* bubble = ToolTipUI::Active(view.tooltipRoot.get(), UIResc("ItemUI", "ItemDetailTooltipUI"),
                                          ToolTipUI::AlignType::DownLeft, true, false, 1);
    view.uiToolTip = bubble;
    auto* tip = bubble ? bubble->gameObject()->GetComponentInChildren<ItemDetailTooltipUI>(true) : nullptr;
    if (!tip) {
        Engine::Debug::LogError("[ItemInvenDetailUI] the tool tip ItemUI/ItemDetailTooltipUI could not be opened");
        return;
    }
    tip->Apply(view.itemName, view.tooltipTID);
    bubble->Active(false);
}

void ItemInvenDetailUI::OnClickUse() {
    const ItemData* row = item ? item->itemData : nullptr;
    // Without a shown item, a positive id and a count there is nothing to send.
    if (!row || row->TID < 1 || uiUseGroup.itemCount <= 0) return;
    if (onClickUse) onClickUse(*row, uiUseGroup.itemCount);
}
