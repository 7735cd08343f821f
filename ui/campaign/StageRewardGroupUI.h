#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>

class GameObjectPool;
class ItemBase;
class StageBoxSetInfo;
class ToolTipUI;
struct ItemUnit;
namespace Engine {
class Image;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
class UITexture;
}  // namespace Vesk::UI

// One item of a stage's reward row, with its name and description on a tap.
class StageRewardItemUI : public UIBase {
public:
    void Apply(const ItemUnit* item);
    void OnClickToolTip();

    Engine::Ref<Vesk::UI::UISpriteAtlas> img_BG;
    Engine::Ref<Vesk::UI::UITexture> texture_Icon;
    Engine::Ref<Vesk::UI::UILabel> label_Count;
    Engine::Ref<Engine::GameObject> goToolTipRoot;
    std::shared_ptr<ItemBase> iBase;
    Engine::Ref<ToolTipUI> uiToolTip;
};

// The stage's rewards: team experience, money and items while the stage is not complete, the
// completed mark once it is.
class StageRewardGroupUI : public UIBase {
public:
    void Init() override;
    void Apply(const StageBoxSetInfo& info);

    Engine::Ref<Engine::GameObject> go_Root;
    Engine::Ref<Engine::GameObject> go_Basic;
    Engine::Ref<Engine::GameObject> go_AddReward;
    Engine::Ref<Engine::GameObject> go_Complete;
    Engine::Ref<Engine::Image> img_MoneyIcon;
    Engine::Ref<Vesk::UI::UILabel> label_BasicReward;
    Engine::Ref<Vesk::UI::UILabel> label_AddReward;
    Engine::Ref<Vesk::UI::UILabel> label_AddMoney;
    Engine::Ref<Vesk::UI::UILabel> label_AddExp;
    Engine::Ref<Vesk::UI::UILabel> label_Complete;
    Engine::Ref<GameObjectPool> goPool;
};
