/*
 * Shows one item as an icon and routes its taps. Both Apply overloads end in the same drawing
 * code, which works from the icon's own info, so later taps need no outside object. The type given
 * to Apply decides whether the button is enabled and what OnClickItem does: call onClickItem, open
 * a tool tip or nothing. CreateItemIcon makes such icons from a template.
 */
#include "ui/items/ItemIconUI.h"

#include "base/SpriteAtlasType.h"
#include "base/assets/AssetSource.h"
#include "engine/asset/Texture.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "tables/Utility.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/toolkit/UITexture.h"

VESK_COMPONENT(ItemIconUI, "ItemIconUI", UIBase) {
    f.Field("label_UseValue", &ItemIconUI::label_UseValue);
    f.Field("texture_ItemIcon", &ItemIconUI::texture_ItemIcon);
    f.Field("spriteAtlas_ItemBG", &ItemIconUI::spriteAtlas_ItemBG);
    f.Field("spriteAtlas_Selelct", &ItemIconUI::spriteAtlas_Selelct);
    f.Field("label_ItemCount", &ItemIconUI::label_ItemCount);
    f.Field("button_Item", &ItemIconUI::button_Item);
    f.Field("tooltipPivot", &ItemIconUI::tooltipPivot);
}

namespace {

constexpr int ToolTipString = 1000016;

// The initializer runs the registration during static initialization; the bool exists only to
// trigger it.
[[maybe_unused]] const bool itemIconMethods = [] {
    Engine::Methods<ItemIconUI>::Register("OnClickItem", &ItemIconUI::OnClickItem);
    Engine::Methods<ItemIconUI>::Register("OnClickToolTip", &ItemIconUI::OnClickToolTip);
    return true;
}();

}  // namespace

void ItemIconUI::Apply(const std::shared_ptr<ItemBase>& item, Type iconType) {
    info.SetItemBase(item);
    // Passing the icon's own info lets the other overload skip its copy.
    Apply(&info, iconType);
}

void ItemIconUI::Apply(const ItemInfo* itemInfo, Type iconType) {
    type = iconType;
    // Runs before the null check, so a call without an info still enables or disables the button,
    // and type None also closes an open tip.
    SetInteractable(type != Type::None);
    if (!itemInfo) return;
    if (itemInfo != &info) info = *itemInfo;
    if (texture_ItemIcon) {
        // A missing picture keeps the one shown.
        if (auto texture = Assets::LoadAsset<Engine::Texture>("Texture/ItemIcon", info.itemIcon())) {
            UIUtil::SetRawImage(texture_ItemIcon.get(), texture);
        }
    }
    UIUtil::SetText(label_UseValue.get(), info.useValue());
    UIUtil::SetSpritePatchImage(spriteAtlas_ItemBG.get(), SpriteAtlasType::Item, info.itemBG(), false);
    UIUtil::SetText(label_ItemCount.get(), Manage::Utility::GetNumberString(info.itemCount()));
}

void ItemIconUI::SetFocus(bool value) { UIUtil::SetActive(spriteAtlas_Selelct.get(), value); }

void ItemIconUI::SetItalic(bool value) {
    UIUtil::SetTextFontStyle(label_ItemCount.get(), value ? Engine::FontStyle::Italic : Engine::FontStyle::Normal);
}

void ItemIconUI::SetInteractable(bool value) {
    UIUtil::SetButtonEnabled(button_Item.get(), value);
    // A disabled icon takes no taps, so its open tip would never close by one.
    if (!value && toolTipUI) {
        toolTipUI->Close(true);
        toolTipUI = nullptr;
    }
}

void ItemIconUI::SetState(Vesk::UI::State state) { UIUtil::UpdateChildState(transform(), state, true); }

void ItemIconUI::OnClickItem() {
    switch (type) {
        case Type::Inven:
            // The callback comes before the focus: ItemInvenListUI's handler clears the focus of
            // every icon, so the opposite order would leave the tapped one unmarked.
            if (onClickItem) onClickItem(info);
            SetFocus(true);
            break;
        case Type::Mail: OnClickToolTip(); break;
        case Type::Campaign:
            if (onClickItem) onClickItem(info);
            break;
        case Type::None: break;
    }
}

// Needs a pivot and a table row, otherwise nothing opens. The tip is kept in toolTipUI so that
// SetInteractable can close it later.
void ItemIconUI::OnClickToolTip() {
    const ItemData* row = info.itemData();
    if (!tooltipPivot || !row) return;
    const std::string text = Manage::Utility::GetStringFormat(ToolTipString, row->itemName(), row->itemDesc());
    toolTipUI = ToolTipUI::Active(tooltipPivot.get(), std::string_view(text), ToolTipUI::AlignType::UpCenter, true, true, 1);
}

namespace Items {

ItemIconUI* CreateItemIcon(const Engine::GameObject* prefab, Engine::Transform* parent) {
    Engine::GameObject* copy = prefab ? Engine::Object::Instantiate(prefab) : nullptr;
    ItemIconUI* icon = copy ? copy->GetComponent<ItemIconUI>() : nullptr;
    if (!icon) {
        Engine::Debug::LogError("[Item] CreateItemIcon : the template has no ItemIconUI");
        // The copy already exists when it turns out to lack the component, so it is destroyed
        // rather than left behind without an owner.
        if (copy) Engine::Object::Destroy(copy);
        return nullptr;
    }
    Engine::Transform* t = copy->transform();
    // With false the copy keeps its local placement under the new parent; scale and anchored
    // position are set after that, so the template's own values do not carry over.
    if (parent) t->SetParent(parent, false);
    t->SetLocalScale(Engine::Vector3::one);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) rect->SetAnchoredPosition(Engine::Vector2::zero);
    return icon;
}

}  // namespace Items
