#pragma once

#include "club/items/ItemInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/toolkit/IStateHandler.h"

#include <functional>
#include <memory>

class ToolTipUI;

namespace Vesk::UI {
class UIButton;
class UILabel;
class UISpriteAtlas;
class UITexture;
}  // namespace Vesk::UI

// The icon of one item: picture, background, use value and count, and a button whose tap acts
// by the icon's type. Its info may share the item with the inventory.
class ItemIconUI : public UIBase {
public:
    enum class Type { None = 0, Inven = 1, Mail = 2, Campaign = 3 };

    // The item wrapped into the icon's own info.
    void Apply(const std::shared_ptr<ItemBase>& item, Type iconType);
    // Without an info only the interactable state changes.
    void Apply(const ItemInfo* itemInfo, Type iconType);
    void SetFocus(bool value);
    void SetItalic(bool value);
    void SetInteractable(bool value);
    void SetState(Vesk::UI::State state);
    void OnClickItem();
    void OnClickToolTip();

    Engine::Ref<Vesk::UI::UILabel> label_UseValue;
    Engine::Ref<Vesk::UI::UITexture> texture_ItemIcon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_ItemBG;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Selelct;
    Engine::Ref<Vesk::UI::UILabel> label_ItemCount;
    Engine::Ref<Vesk::UI::UIButton> button_Item;
    Engine::Ref<Engine::GameObject> tooltipPivot;
    ItemInfo info;
    std::function<void(const ItemInfo&)> onClickItem;
    Type type = Type::None;
    Engine::Ref<ToolTipUI> toolTipUI;
};

namespace Items {

// A copy of an icon template under the parent (when given) at scale one and anchored position
// zero; none, with the error logged, when the template carries no icon.
ItemIconUI* CreateItemIcon(const Engine::GameObject* prefab, Engine::Transform* parent);

}  // namespace Items
