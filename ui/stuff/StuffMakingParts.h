#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/progression/StuffMakingTBL.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class GameObjectPool;
class ItemBase;
class ToolTipUI;
namespace Engine {
class Button;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
class UITexture;
}  // namespace Vesk::UI

// One material of a recipe: the item, the count held against the count needed.
class StuffMakingUnitUI : public UIBase {
public:
    void Apply(int needCount, const std::shared_ptr<ItemBase>& item);
    void OnClickUnit();
    void OpenToolTip();

    Engine::Ref<Vesk::UI::UITexture> texture_Icon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_IconBG;
    Engine::Ref<Vesk::UI::UILabel> label_Count;
    Engine::Ref<Engine::GameObject> anchorLeft;
    Engine::Ref<Engine::GameObject> anchorRight;
    std::shared_ptr<ItemBase> itemBase;
    bool isSatisfy = false;
    bool isLeft = false;
    std::function<void(int itemID)> onClickUnit;
    Engine::Ref<ToolTipUI> toolTip;
};

// One recipe of the making page: its picture, its materials, its price and the make button.
class StuffMakingItemUI : public UIBase {
public:
    void Init() override;
    void Apply(const StuffMakingData* recipe);
    void OnClickMake();
    void OnToolTip();
    // Every material widget of the item opens its tool tip.
    void OnClickUnit(int itemID);
    bool isSatisfied() const;

    Engine::Ref<Engine::GameObject> unitRoot;
    Engine::Ref<Vesk::UI::UITexture> texture_Stuff;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_StuffBG;
    Engine::Ref<Engine::GameObject> tooltipPivot;
    Engine::Ref<Engine::Button> btn_Make;
    Engine::Ref<Vesk::UI::UILabel> label_Make;
    Engine::Ref<Vesk::UI::UILabel> label_Cost;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Cost;

    const StuffMakingData* makingData = nullptr;
    std::vector<StuffMaterialData> lstMaterial;
    std::vector<Engine::Ref<StuffMakingUnitUI>> lstUnit;
    Engine::Ref<GameObjectPool> goPool;
    std::function<void(const StuffMakingData&)> onClickMake;

private:
    void SetUnitItem();
    void SetStuffBox();
    void SetMakingBTN();
};
