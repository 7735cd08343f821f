#pragma once

#include "club/items/ItemInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ItemIconUI;
class ToolTipUI;
namespace Engine {
class Slider;
}
namespace Unit {
class UnitScrollRectUI;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One category tab of the item inventory.
class ItemInvenCategoryUI : public UIBase {
public:
    void Apply(ItemCategory value, std::function<void(ItemCategory)> onClick);
    // Focused: the larger, coloured label and the background in colour.
    void SetState(bool focused);
    // The tab's button: the callback, then the focus.
    void OnClick();

    std::function<void(ItemCategory)> onClickCategory;
    Engine::Ref<Vesk::UI::UILabel> label_Category;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_BG;
    ItemCategory category = ItemCategory::Max;
};

// The icons of the held items of one category; the selection survives a redraw that keeps the
// list's size.
class ItemInvenListUI : public UIBase {
public:
    void Init() override;
    void Apply(ItemCategory value, bool fromBottomBar);
    void OnClickItem(const ItemInfo& info);

    Engine::Ref<Unit::UnitScrollRectUI> unitScrollRect;
    Engine::Ref<Vesk::UI::UILabel> label_Notice;
    std::vector<Engine::Ref<ItemIconUI>> lstItemIcons;
    std::function<void(const ItemInfo&)> onClickItem;
    ItemCategory category = ItemCategory::Max;
    int selectIndex = 0;
    int currListSize = 0;
};

// The selected item's picture, name, description and tool tip, and the count to use.
class ItemInvenDetailUI : public UIBase {
public:
    struct ItemDetailViewGroupUI {
        void Apply(const std::shared_ptr<ItemBase>& item);

        Engine::Ref<ItemIconUI> uiItemIcon;
        Engine::Ref<Engine::GameObject> tooltipRoot;
        Engine::Ref<Vesk::UI::UILabel> label_ItemName;
        Engine::Ref<Vesk::UI::UILabel> label_ItemDesc;
        Engine::Ref<ToolTipUI> uiToolTip;
        int itemID = 0;
        std::string itemName;
        int tooltipTID = 0;
    };

    struct ItemUseGroupUI {
        void Apply(const std::shared_ptr<ItemBase>& item);
        void SetSlider(const ItemBase& item);
        void ApplyValue(float value);

        Engine::Ref<Engine::Slider> slider;
        Engine::Ref<Vesk::UI::UILabel> label_SliderValue;
        Engine::Ref<Vesk::UI::UILabel> label_ValueName;
        Engine::Ref<Vesk::UI::UILabel> label_UseBtn;
        Engine::Ref<Engine::GameObject> sliderGroup;
        int itemID = 0;
        int itemCount = 0;
    };

    void Init() override;
    void Apply(const std::shared_ptr<ItemBase>& item);
    // Hides both groups and the "not usable" text; the notice shows.
    void Refresh();
    void OnClickTooltip();
    void OnClickUse();
    void OnSliderValueChanged(float value);

    ItemDetailViewGroupUI uiDetailViewGroup;
    ItemUseGroupUI uiUseGroup;
    Engine::Ref<Engine::GameObject> viewGroupObjs;
    Engine::Ref<Engine::GameObject> useGroupObjs;
    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Notice;
    Engine::Ref<Vesk::UI::UILabel> label_NotUse;
    // The use of the shown item, with the chosen count.
    std::function<void(const ItemData& row, int count)> onClickUse;
    std::shared_ptr<ItemBase> item;
};
